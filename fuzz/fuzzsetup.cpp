// The start-up every fuzz target shares: the static set-up and a core
// application for the toolkit's text and translation functions. The loaders'
// log lines are dropped: a run writes millions, and the log file would only
// be trimmed over and over.

#include "document/mdocumentlog.h"
#include "ui/staticsetup.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    static QCoreApplication app(*argc, *argv);
    setDocumentLog(nullptr);
    return 0;
}
