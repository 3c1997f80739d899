// The start-up of the fuzz targets that measure or paint: a GUI application
// for the fonts. Fonts load their caches on first use; that happens here,
// once, rather than inside the first input (where it would look like a leak).
// The sanitizers slow a step of the simplifier down ten to forty times: a
// hundredth of its work budget ends a call that runs out of work within a
// few tenths of a second.

#include "geometry/mlabel.h"
#include "math/mmathobject.h"
#include "math/msimplifywork.h"
#include "ui/staticsetup.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    MSimplifyWork::setBudgetPercent(1);
    MLabel warmUp(MMathObject("Warm up"), MPoint(), 0x44, CString());
    warmUp.bounds();
    return 0;
}
