// The polygon figure: building it vertex by vertex or from a simple polygon,
// access by vertex and side number, its measures, the reflection that keeps
// the sides' direction, and its record (the shape record, version 1, the
// side count).

#include "mpolygon.h"

#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/mtriangle.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/pointgeometry.h"
#include "util/textutilities.h"

// Keeps a closed ring of line segments at the front of the shape's element list and derives
// vertices from it, vertex i being read as the start point of side i. Since each corner is stored
// twice, as one side's end and the next side's start, building and moving vertices update both
// copies. m_sideCount separates the sides from marks and labels further back, so it has to change
// together with the list. Measures and searches go through sideAt or vertex, and loading publishes
// the count only once the stored elements have been checked.
M_IMPLEMENT_SERIAL(MPolygon, MShape, 1)

namespace {

constexpr int kPolygonVersion = 1;
// The name of the scratch polygon the regular polygon is taken from.
constexpr const char* kAssistingName = "Assisting MPolygon::MPolygon";

} // namespace

// ---- construction ----------------------------------------------------------------------

MPolygon::MPolygon(const CString& name) : MShape(name) {}

MPolygon::MPolygon(int vertexCount, double sideLength, const CString& name) : MShape(name)
{
    const MSimplePolygon regular(vertexCount, sideLength, 0, CString(kAssistingName));
    setFromSimplePolygon(regular);
}

MPolygon::MPolygon(const MPolygon& other) : MShape(CString())
{
    // A virtual call inside a constructor resolves to this class's own assign, so a derived
    // override does not run here.
    assign(other);
}

MPolygon& MPolygon::assign(const MPolygon& other)
{
    if (&other == this)
        return *this;
    copyFrom(other);
    // The count is private to this class, so the shape's copyFrom cannot carry it over; without
    // this line the copied sides would be present but unreachable through sideAt.
    m_sideCount = other.m_sideCount;
    return *this;
}

// ---- building ----------------------------------------------------------------------------

MLineSegment* MPolygon::makeSide(int number, const MPoint& from, const MPoint& to) const
{
    return new MLineSegment(from, to, formatCString("%s Side %i", name().constData(), number));
}

void MPolygon::addVertex(const MPoint& point)
{
    // For A, B, C the ring grows as A-A, then A-B, B-A, then A-B, B-C, C-A. A lone vertex is thus
    // a side of no length, which gives the next call a closing side to stretch.
    if (m_sideCount == 0) {
        insertElementAt(0, makeSide(1, point, point));
        m_sideCount = 1;
        return;
    }
    MLineSegment* closing = sideAt(m_sideCount);
    const MPoint first = vertex(1);
    if (closing)
        closing->setEndPoint(point);
    // The index is the old side count, so the new closing side lands right behind the other sides
    // and pushes any marks or labels back by one place.
    insertElementAt(m_sideCount, makeSide(m_sideCount + 1, point, first));
    ++m_sideCount;
}

void MPolygon::addTriangleVertices(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    addVertex(p1);
    addVertex(p2);
    addVertex(p3);
}

void MPolygon::setFromSimplePolygon(const MSimplePolygon& polygon)
{
    removeAllSides();
    const int n = polygon.rawPointCount();
    for (int i = 0; i < n; ++i) {
        MPoint from, to;
        polygon.pointAt(i, from);
        // The modulo joins the last point to the first: with n = 4, i = 3 pairs point 3 with point
        // 0. An empty polygon skips the loop, so there is no division by zero.
        polygon.pointAt((i + 1) % n, to);
        insertElementAt(i, makeSide(i + 1, from, to));
    }
    m_sideCount = n;
}

void MPolygon::removeAllSides()
{
    // Taking element 0 shifts the rest forward, so the same index serves for each side. The loop
    // stops after the sides, which leaves marks and labels in the list.
    for (int i = 0; i < m_sideCount && elementCount() > 0; ++i)
        delete takeElementAt(0);
    m_sideCount = 0;
}

// ---- access --------------------------------------------------------------------------------

MLineSegment* MPolygon::sideAt(int n) const
{
    if (n < 1 || n > m_sideCount)
        return nullptr;
    // The cast gives null if the element in this place is not a line segment, so callers test the
    // result even for a number within range.
    return dynamic_cast<MLineSegment*>(elementAt(n - 1));
}

bool MPolygon::vertexAt(int n, MPoint& out) const
{
    const MLineSegment* side = sideAt(n);
    if (!side)
        return false;
    out = side->startPoint();
    return true;
}

MPoint MPolygon::vertex(int n) const
{
    // vertexAt leaves p untouched when it fails, so a missing vertex comes back as the default
    // point.
    MPoint p;
    vertexAt(n, p);
    return p;
}

void MPolygon::setVertex(int n, const MPoint& point)
{
    MLineSegment* side = sideAt(n);
    if (!side)
        return;
    side->setStartPoint(point);
    // Side 1 is preceded by the last side, which closes the ring. In a one-vertex polygon that is
    // side 1 itself, so both of its ends move.
    if (MLineSegment* previous = sideAt(n == 1 ? m_sideCount : n - 1))
        previous->setEndPoint(point);
}

bool MPolygon::angleVertices(int n, MPoint& a, MPoint& v, MPoint& b) const
{
    if (m_sideCount < 3 || n < 1 || n > m_sideCount)
        return false;
    a = vertex(n == 1 ? m_sideCount : n - 1);
    v = vertex(n);
    b = vertex(n == m_sideCount ? 1 : n + 1);
    return true;
}

double MPolygon::angleAt(int n) const
{
    MPoint a, v, b;
    if (!angleVertices(n, a, v, b))
        return 0;
    return angleBetween(a, v, b);
}

bool MPolygon::isReflexVertex(int n) const
{
    if (m_sideCount == 3 || n < 1 || n > m_sideCount)
        return false;
    // In the clockwise polygon (0,0), (0,10), (5,2), (10,10), (10,0), vertex 3 has neighbours with
    // midpoint (5,10). That lies left of the side from (5,2) to (10,10), so the vertex is reflex.
    const MPoint m = midpoint(vertex(n == 1 ? m_sideCount : n - 1), vertex(n == m_sideCount ? 1 : n + 1));
    const MLineSegment* side = sideAt(n);
    const MLineSegment* previous = sideAt(n == 1 ? m_sideCount : n - 1);
    return (side && side->isLeftOfLine(m)) || (previous && previous->isLeftOfLine(m));
}

// The first vertex found is taken unconditionally; after that the strict comparisons passed in
// replace it only for a truly better one, which is what settles ties.
template <typename Better>
int MPolygon::extremeVertex(Better better) const
{
    int best = 0;
    MPoint bestPoint;
    for (int i = 1; i <= m_sideCount; ++i) {
        MPoint p;
        if (!vertexAt(i, p))
            continue;
        if (best == 0 || better(p, bestPoint)) {
            best = i;
            bestPoint = p;
        }
    }
    return best;
}

int MPolygon::leftmostVertex() const
{
    return extremeVertex([](const MPoint& p, const MPoint& q) { return p.x < q.x; });
}

int MPolygon::rightmostVertex() const
{
    return extremeVertex([](const MPoint& p, const MPoint& q) { return p.x > q.x; });
}

int MPolygon::topVertex() const
{
    return extremeVertex([](const MPoint& p, const MPoint& q) { return p.y > q.y; });
}

int MPolygon::bottomVertex() const
{
    return extremeVertex([](const MPoint& p, const MPoint& q) { return p.y < q.y; });
}

int MPolygon::longestSide() const
{
    int best = 0;
    double bestLength = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* side = sideAt(i);
        if (side && (best == 0 || side->length() > bestLength)) {
            best = i;
            bestLength = side->length();
        }
    }
    return best;
}

// ---- measures ------------------------------------------------------------------------------

double MPolygon::perimeter() const
{
    double sum = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        if (const MLineSegment* side = sideAt(i))
            sum += side->length();
    }
    return sum;
}

double MPolygon::area() const
{
    if (m_sideCount < 3)
        return 0;
    // One scratch triangle, its vertices moved onto each fan triangle.
    MTriangle fan{ CString() };
    const MPoint first = vertex(1);
    fan.addTriangleVertices(first, first, first);
    double sum = 0;
    // Triangle i joins vertices 1, i and i + 1, so n sides give n - 2 triangles. A square of side
    // 10 adds 50 for vertices 1, 2, 3 and 50 for 1, 3, 4.
    for (int i = 2; i < m_sideCount; ++i) {
        fan.setVertex2(vertex(i));
        fan.setVertex3(vertex(i + 1));
        sum += fan.area();
    }
    return sum;
}

MPoint MPolygon::centroid() const
{
    if (m_sideCount == 0)
        return MPoint();
    double x = 0;
    double y = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MPoint p = vertex(i);
        x += p.x;
        y += p.y;
    }
    return MPoint(x / m_sideCount, y / m_sideCount);
}

// ---- transforms ------------------------------------------------------------------------------

void MPolygon::applyTransform(const MSimpleLineSegment& mirror)
{
    MShape::applyTransform(mirror);
    // Mirroring swaps left and right, which would leave a clockwise polygon's interior on the left
    // of its sides. Reversing them brings it back to the right, so labelSide still places labels
    // outside.
    for (int i = 1; i <= m_sideCount; ++i) {
        if (MLineSegment* side = sideAt(i))
            side->reverse();
    }
}

// ---- archive ----------------------------------------------------------------------------------

void MPolygon::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        serializeFigureRecord(ar, kPolygonVersion);
        ar.writeInt32(m_sideCount);
        return;
    }
    // The side count speaks of the stored elements alone.
    deleteAllElements();
    // Cleared before reading, so that if an exception ends the load, no side number refers to an
    // element that was not checked.
    m_sideCount = 0;
    serializeFigureRecord(ar, kPolygonVersion);
    qint32 count = 0;
    ar.readInt32(count);
    // Checked before the loop, since the count comes from the archive and is used to index the
    // elements just read.
    if (count < 0 || count > elementCount())
        throw MArchiveException(QStringLiteral("A stored polygon counts more sides than it holds"));
    for (int i = 0; i < count; ++i) {
        const auto* side = dynamic_cast<const MLineSegment*>(elementAt(i));
        if (!side || !side->segment())
            throw MArchiveException(QStringLiteral("A stored polygon's side is not a line segment"));
    }
    m_sideCount = count;
}
