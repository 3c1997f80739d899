// Feeds arbitrary bytes to the user graph command language: as one command
// text drawn on a plane, and as a stored user graph list that, when it
// loads, is drawn whole. The plane is the -10..10 one for most inputs and,
// by the input's length, one of varied range and axes (tiny, lopsided,
// degrees and radians, the whole int range) with number labels, so that
// commands meet the scales and labels the program's planes have. Every input must draw, or be refused with one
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
#include <limits>

namespace {

// Lists longer than this are loaded but not drawn: each command may plot a
// curve, and the run is about the reader and the interpreter, not volume.
constexpr int kMaxDrawnListLength = 4;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

struct Plane
{
    int xMin, xMax, yMin, yMax;
    double height, width;
    int numberLabels, xKind, yKind, wholeSteps;
};

// The fixed plane, without labels, as often as all the others together.
const Plane kFixed = { -10, 10, -10, 10, 1440, 1440, 0, 1, 1, 0 };
const Plane kPlanes[] = {
    kFixed,
    { -1, 1, -1, 1, 1440, 1440, 1, 1, 1, 0 },
    kFixed,
    { -1000, 50, -3, 200000, 2880, 1440, 1, 1, 1, 1 },
    kFixed,
    { -720, 720, -7, 7, 1440, 2880, 1, 2, 3, 0 },
    kFixed,
    { kLeast, kMost, kLeast, kMost, 1440, 1440, 1, 1, 1, 0 },
};

MGeometryGraph plane(size_t inputSize)
{
    const Plane& p = kPlanes[inputSize % (sizeof(kPlanes) / sizeof(kPlanes[0]))];
    return MGeometryGraph(p.xMin, p.xMax, p.yMin, p.yMax, p.height, p.width, 0, 1, 0, p.numberLabels, CString("F"),
                          p.xKind, p.yKind, p.wholeSteps);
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
        MGeometryGraph graph = plane(size);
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
        MGeometryGraph graph = plane(size);
        list.drawAll(&graph);
        paintSmall(graph);
    }
    return 0;
}
