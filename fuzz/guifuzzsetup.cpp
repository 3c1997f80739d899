// The start-up of the fuzz targets that measure or paint: a GUI application
// for the fonts. Fonts load their caches on first use; that happens here,
// once, rather than inside the first input (where it would look like a leak).
// The sanitizers slow the simplifier down many times over: a twentieth of its
// work budget ends a call about as soon as in the program.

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
    MSimplifyWork::setBudgetPercent(5);
    MLabel warmUp(MMathObject("Warm up"), MPoint(), 0x44, CString());
    warmUp.bounds();
    return 0;
}
