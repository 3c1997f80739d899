#include "catalogue/malgebra1catalogue.h"

#include "ui/mapplication.h"
#include "ui/staticsetup.h"
#include "ui/translation.h"
#include "util/mrandom.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace {

int runProgram(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers in text are written and read in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // Without it the source texts stay in force.
    loadTranslation(QStringLiteral("common_en"));

    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);

    MApplication* application = MApplication::instance();
    application->initialize();
    // Question draws differ from run to run; worker threads seed their own.
    seedRandomFromClock();

    // Until the main window is built the program reports where its log is
    // and ends.
    std::printf("%s\n", qPrintable(application->logFilePath()));
    application->log().add(kLogInfo, CString("Program ending normally."), true);

    // The application object outlives the Qt application: what it keeps on
    // the Qt application goes first, in order.
    application->shutdown();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    runStaticSetUp();
    return runProgram(argc, argv);
}
