#include "programstart.h"

#include "catalogue/malgebra1catalogue.h"
#include "customquestions/installcustomquestions.h"
#include "topics/algebra1topics.h"

#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/msignalquit.h"
#include "ui/staticsetup.h"
#include "ui/translation.h"
#include "util/memorytuning.h"
#include "util/mrandom.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

namespace {

void noteStep(MStartupObserver* observer, const char* step)
{
    if (observer)
        observer->stepDone(step);
}

int runApplication(int argc, char* argv[], MStartupObserver* observer)
{
    tuneMemoryAllocator();
    // The program paints nothing with OpenGL; without this the X11 platform
    // probes and loads a GL driver (about 44 MB) before the first window.
    // A user's own choice of integration stays in force.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // TERM and INT (Ctrl+C) quit as Exit does, once the window is there.
    MSignalQuit signalQuit;
    // Numbers in text are written and read in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    noteStep(observer, "application");
    // Without it the source texts stay in force.
    loadTranslation(QStringLiteral("common_en"));

    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    noteStep(observer, "catalogue");

    MApplication* application = MApplication::instance();
    application->initialize();
    // Question draws differ from run to run; worker threads seed their own.
    seedRandomFromClock();
    noteStep(observer, "initialize");

    int result = 0;
    {
        MainWindow window;
        application->setMainWindow(&window);
        QObject::connect(&signalQuit, &MSignalQuit::quitRequested, &window, &MainWindow::quitOnSignal);
        QObject::connect(&window, &MainWindow::closedToQuit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        noteStep(observer, "window");
        if (observer)
            observer->windowBuilt(window);
        // After the settings that the window's constructor queued.
        QTimer::singleShot(0, &window, &MainWindow::applicationStartup);
        result = app.exec();
        application->setMainWindow(nullptr);
    }

    // The application object outlives the Qt application: what it keeps on
    // the Qt application goes first, in order.
    application->shutdown();
    return result;
}

} // namespace

int runProgram(int argc, char* argv[], MStartupObserver* observer)
{
    runStaticSetUp();
    // The custom question set's row comes before the topics' in the table.
    installCustomQuestions();
    // The topics' class records, after the shared ones, in the table's order.
    registerAlgebra1Topics();
    noteStep(observer, "static set-up");
    return runApplication(argc, argv, observer);
}
