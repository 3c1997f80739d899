/*
 * Prepares the process around constructing QApplication, whose constructor reads the platform
 * variable.
 */
#include "kitprogram.h"

#include "ui/staticsetup.h"

#include <clocale>

std::unique_ptr<QApplication> startKitProgram(int& argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app(new QApplication(argc, argv));
    // Must follow the constructor, which on Unix adopts the environment's locale.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}
