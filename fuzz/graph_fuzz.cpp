// Reads arbitrary bytes as a stored math object, the form in which function
// graphs and number lines reach questions. Every input must either load or
// raise an MException; a graph or number line that loads is measured and
// painted on a small image, copied and stored again.

#include "foundation/carchive.h"
#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"
#include "geometry/mshape.h"
#include "math/mmathobject.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MMathObject object;
    {
        CArchive ar(&buffer, kArchiveLoad);
        try {
            object.Serialize(ar);
        } catch (const MException&) {
            return 0;
        }
    }
    if (object.type() != kMathObjectGraph && object.type() != kMathObjectLineGraph)
        return 0;
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint pen(0, 0);
        object.draw(&painter, pen, 1);
        object.draw(&painter, pen, 0);
    }
    if (object.type() == kMathObjectLineGraph) {
        auto* line = static_cast<MLineGraph*>(object.getObject());
        delete line->buildAxis(0, 255, 7, 0);
        delete line->buildIntervals(0xFF0000, 255);
    }
    const MMathObject copy(object);
    MGeometryElement::toByteArray(&copy);
    return 0;
}
