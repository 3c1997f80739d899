#include "ui/mapplication.h"
#include "ui/staticsetup.h"
#include "util/mrandom.h"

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
    // Question draws differ from run to run; worker threads seed their own.
    seedRandomFromClock();
    std::printf("%s\n", qPrintable(application->logFilePath()));
    application->log().add(kLogInfo, CString("Program ending normally."), true);
    return 0;
}
