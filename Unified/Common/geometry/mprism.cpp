// The prism's 3-D view and the records of the prism classes.
//
// The view turns the base about the x axis or the y axis and projects it in
// perspective; the top is the projected base moved by the projection of the
// height. Which edges the solid hides follows from the projected base alone:
// looking along x (a turn about x) the far side runs from the leftmost to the
// rightmost vertex, looking along y from the bottom to the top vertex, and
// walking the vertex numbers upwards from the one to the other meets the
// hidden lateral edges (strictly between) and base sides (from the first).
// That holds for the convex, clockwise bases the builders give.

#include "mprism.h"

#include "geometry/figurestyles.h"
#include "geometry/mlinesegment.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

M_IMPLEMENT_SERIAL(MPrism, MShape, 1)
M_IMPLEMENT_SERIAL(MRectangularPrism, MPrism, 1)
M_IMPLEMENT_SERIAL(MRectangularPrismEx, MPrism, 1)
M_IMPLEMENT_SERIAL(MPolygonPrismEx, MPrism, 1)

namespace {

constexpr int kPrismVersion = 1;
constexpr double kFuzz = 4;
// The viewing angles drawn when the caller gives none.
constexpr int kRandomTurnChance = 50;
constexpr int kMinTurnX = 20;
constexpr int kMaxTurnX = 65;
constexpr int kMinTurnY = -50;
constexpr int kMaxTurnY = -20;
// A prism seen along y is tilted by this much to look less flat.
constexpr double kTiltAfterTurnY = 8;

bool isZeroWithinFuzz(double angle)
{
    return isApproxEqual(angle, 0, kFuzz);
}

} // namespace

CString exSolidName(const CString& name)
{
    return name + " Ex";
}

// ---- prism ----------------------------------------------------------------------------

MPrism::MPrism(const CString& name) : MShape(name) {}

MPrism::MPrism(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* prism = dynamic_cast<const MPrism*>(&other)) {
        m_height = prism->m_height;
        m_rotationX = prism->m_rotationX;
        m_rotationY = prism->m_rotationY;
        m_base.assign(prism->m_base);
    }
}

MPrism::MPrism(const MPrism& other) : MPrism(static_cast<const MShape&>(other)) {}

MPrism::~MPrism() = default;

MPolygon* MPrism::projectedBase() const
{
    return dynamic_cast<MPolygon*>(elementAt(0));
}

void MPrism::build(const MPolygon& basePolygon, double height, double angle1, double angle2, const CString& name)
{
    m_height = height;
    if (!isZeroWithinFuzz(angle2)) {
        m_rotationX = 0;
        m_rotationY = angle2;
    } else if (!isZeroWithinFuzz(angle1)) {
        m_rotationX = angle1;
        m_rotationY = 0;
    } else if (randomChance(kRandomTurnChance)) {
        m_rotationX = randomInt(kMinTurnX, kMaxTurnX);
        m_rotationY = 0;
    } else {
        m_rotationX = 0;
        m_rotationY = randomInt(kMinTurnY, kMaxTurnY);
    }
    m_base.assign(basePolygon);

    auto* bottom = new MPolygon(basePolygon);
    bottom->setName(name + " Base");
    bottom->rotate3D(0, m_rotationX, m_rotationY);
    const MPoint lift = projectCoordinates(0, 0, 0, m_height, m_rotationX, m_rotationY);
    auto* top = new MPolygon(*bottom);
    top->setName(name + " Top");
    top->translate(lift.x, lift.y);
    addElement(bottom);
    addElement(top);

    const int n = bottom->sideCount();
    for (int i = 1; i <= n; ++i) {
        auto* edge = new MLineSegment(bottom->vertex(i), top->vertex(i),
                                      formatCString("%s Edge %i", MShape::name().constData(), i));
        addElement(edge);
        if (isHiddenVertex(i))
            setDashedStyle(*edge, kHiddenEdgeColour);
    }
    for (int j = 1; j <= n; ++j) {
        if (isHiddenBaseSide(j))
            setDashedStyle(*bottom->sideAt(j), kHiddenEdgeColour);
    }
    if (!isZeroWithinFuzz(m_rotationY))
        rotate(MPoint(0, 0), kTiltAfterTurnY);
}

bool MPrism::hiddenWalk(int& s, int& e, int& n) const
{
    const MPolygon* bottom = projectedBase();
    if (!bottom)
        return false;
    n = bottom->sideCount();
    if (!isZeroWithinFuzz(m_rotationX)) {
        s = bottom->leftmostVertex();
        e = bottom->rightmostVertex();
    } else {
        s = bottom->bottomVertex();
        e = bottom->topVertex();
    }
    return s != e;
}

bool MPrism::isHiddenVertex(int i) const
{
    int s = 0, e = 0, n = 0;
    if (!hiddenWalk(s, e, n) || i < 1 || i > n)
        return false;
    return s < e ? s < i && i < e : i < e || i > s;
}

bool MPrism::isHiddenBaseSide(int j) const
{
    int s = 0, e = 0, n = 0;
    if (!hiddenWalk(s, e, n) || j < 1 || j > n)
        return false;
    return s < e ? s <= j && j < e : j < e || j >= s;
}

void MPrism::Serialize(CArchive& ar)
{
    // A built prism that is loaded holds the stored elements alone.
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kPrismVersion);
    if (ar.isStoring())
        ar.writeDouble(m_height).writeDouble(m_rotationX).writeDouble(m_rotationY);
    else
        ar.readDouble(m_height).readDouble(m_rotationX).readDouble(m_rotationY);
    m_base.Serialize(ar);
}

// ---- rectangular prism -------------------------------------------------------------------

MRectangularPrism::MRectangularPrism() : MPrism(CString()) {}

MRectangularPrism::MRectangularPrism(const MShape& other) : MPrism(other) {}

MRectangularPrism::MRectangularPrism(const MRectangularPrism& other) : MPrism(other) {}

void MRectangularPrism::Serialize(CArchive& ar)
{
    serializeVersion(ar, kPrismVersion);
    MPrism::Serialize(ar);
}

// ---- the "Ex" prisms -----------------------------------------------------------------------

MPrismEx::MPrismEx(const CString& name) : MPrism(name) {}

void MPrismEx::applyTransform(const MSimpleLineSegment& mirror)
{
    MShape::applyTransform(mirror);
    const int n = base().sideCount();
    for (int i = 2; i <= n + 1; ++i) {
        if (auto* edge = dynamic_cast<MLineSegment*>(elementAt(i)))
            edge->reverse();
    }
}

MRectangularPrismEx::MRectangularPrismEx(const CString& name) : MPrismEx(exSolidName(name)) {}

void MRectangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersion(ar, kPrismVersion);
    m_values.serialize(ar);
}

MPolygonPrismEx::MPolygonPrismEx(const CString& name) : MPrismEx(exSolidName(name)) {}

void MPolygonPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersion(ar, kPrismVersion);
    if (ar.isStoring())
        ar.writeInt32(m_count);
    else
        ar.readInt32(m_count);
    m_values.serialize(ar);
}
