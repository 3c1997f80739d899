#include "ui/mapplication.h"
#include "ui/staticsetup.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    runStaticSetUp();
    QApplication app(argc, argv);
    // Numbers in text are written and read in the C locale.
    std::setlocale(LC_NUMERIC, "C");

    MApplication* application = MApplication::instance();
    application->initialize();
    std::printf("%s\n", qPrintable(application->logFilePath()));
    application->log().add(kLogInfo, CString("Program ending normally."), true);
    return 0;
}
