// Feeds arbitrary bytes to the user graph command language: as one command
// text drawn on a -10..10 plane, and as a stored user graph list that, when
// it loads, is drawn whole. Every input must draw, or be refused with one
// message (or an MException for the stored form), without a crash, a hang
// or an allocation the input size does not justify. What is drawn is
// measured and painted on a small image.

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/musergraphelement.h"
#include "math/mmathobject.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

// Lists longer than this are loaded but not drawn: each command may plot a
// curve, and the run is about the reader and the interpreter, not volume.
constexpr int kMaxDrawnListLength = 4;

MGeometryGraph plane()
{
    return MGeometryGraph(-10, 10, -10, 10, 1440, 1440, 0, 1, 0, 0, CString("F"), 1, 1, 0);
}

void paintSmall(MGeometryGraph& graph)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    graph.paint(&painter, MIntPoint(360, -360), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        MGeometryGraph graph = plane();
        CString message;
        graph.drawCommand(CString(bytes), 0xFF0000, 1.0, CString("N"), message);
        paintSmall(graph);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MUserGraphElementList list;
    try {
        CArchive ar(&buffer, kArchiveLoad);
        list.Serialize(ar);
    } catch (const MException&) {
        return 0;
    }
    if (list.count() <= kMaxDrawnListLength) {
        MGeometryGraph graph = plane();
        list.drawAll(&graph);
        paintSmall(graph);
    }
    return 0;
}
