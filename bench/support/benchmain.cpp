#include "benchmain.h"

#include "ui/staticsetup.h"
#include "util/memorytuning.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <vector>

namespace {

std::vector<void (*)()>& lateRegistrations()
{
    static std::vector<void (*)()> registrations;
    return registrations;
}

} // namespace

void addBenchRegistration(void (*registration)())
{
    lateRegistrations().push_back(registration);
}

int main(int argc, char** argv)
{
    // As the program does, so that figures that allocate show its costs.
    tuneMemoryAllocator();
    runStaticSetUp();
    // Layout and painting need fonts, and topics' options dialogs widgets:
    // a widget application on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    for (void (*registration)() : lateRegistrations())
        registration();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
