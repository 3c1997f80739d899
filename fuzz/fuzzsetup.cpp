// The start-up every fuzz target shares: the static set-up and a core
// application for the toolkit's text and translation functions. The loaders'
// log lines are dropped: a run writes millions, and the log file would only
// be trimmed over and over. The sanitizers slow a step of the simplifier
// down ten to forty times, so it gets a hundredth of its work budget: a call
// that runs out of work ends within a few tenths of a second, well inside
// the fuzzer's limit for a slow input.

#include "questions/mdocumentlog.h"
#include "math/msimplifywork.h"
#include "ui/staticsetup.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    static QCoreApplication app(*argc, *argv);
    setDocumentLog(nullptr);
    MSimplifyWork::setBudgetPercent(1);
    return 0;
}
