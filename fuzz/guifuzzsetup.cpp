// The start-up of the fuzz targets that measure or paint: a GUI application
// for the fonts. Fonts load their caches on first use; that happens here,
// once, rather than inside the first input (where it would look like a leak).

#include "geometry/mlabel.h"
#include "math/mmathobject.h"
#include "ui/staticsetup.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    runStaticSetUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    MLabel warmUp(MMathObject("Warm up"), MPoint(), 0x44, CString());
    warmUp.bounds();
    return 0;
}
