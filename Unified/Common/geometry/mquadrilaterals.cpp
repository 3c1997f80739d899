// The quadrilateral classes: the rectangle and square builders, the copy
// constructors (from any shape: the polygon copy when it is a polygon, the
// shape copy otherwise), and the records, each with its own version ahead of
// its base's.

#include "mquadrilaterals.h"

M_IMPLEMENT_SERIAL(MRectangle, MPolygon, 1)
M_IMPLEMENT_SERIAL(MSquare, MRectangle, 1)
M_IMPLEMENT_SERIAL(MTrapezoid, MPolygon, 1)
M_IMPLEMENT_SERIAL(MParallelogram, MPolygon, 1)
M_IMPLEMENT_SERIAL(MRhombus, MParallelogram, 1)
M_IMPLEMENT_SERIAL(MQuadrilateral, MPolygon, 1)
M_IMPLEMENT_SERIAL(MKite, MPolygon, 1)

namespace {

constexpr int kQuadrilateralVersion = 1;

// The polygon copy of a polygon; any other shape copies its elements, style
// and name without sides.
void copyInto(MPolygon& target, const MShape& other)
{
    if (const auto* polygon = dynamic_cast<const MPolygon*>(&other))
        target.assign(*polygon);
    else
        target.copyFrom(other);
}

} // namespace

// ---- rectangle and square ------------------------------------------------------------

MRectangle::MRectangle(const CString& name) : MPolygon(name) {}

MRectangle::MRectangle(double height, double width, const CString& name) : MPolygon(name)
{
    for (const MPoint& p : { MPoint(0, 0), MPoint(0, height), MPoint(width, height), MPoint(width, 0) })
        addVertex(p);
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, const CString& name) : MPolygon(name)
{
    for (const MPoint& p : { MPoint(x1, y1), MPoint(x2, y1), MPoint(x2, y2), MPoint(x1, y2) })
        addVertex(p);
}

MRectangle::MRectangle(const MShape& other) : MPolygon(CString())
{
    copyInto(*this, other);
}

MRectangle::MRectangle(const MRectangle& other) : MRectangle(static_cast<const MShape&>(other)) {}

void MRectangle::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MPolygon::Serialize(ar);
}

MSquare::MSquare() : MRectangle(CString()) {}

MSquare::MSquare(double side, const CString& name) : MRectangle(side, side, name) {}

void MSquare::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MRectangle::Serialize(ar);
}

// ---- trapezoid, parallelogram, rhombus ------------------------------------------------------

MTrapezoid::MTrapezoid() : MPolygon(CString()) {}

MTrapezoid::MTrapezoid(const MShape& other) : MPolygon(CString())
{
    copyInto(*this, other);
}

MTrapezoid::MTrapezoid(const MTrapezoid& other) : MTrapezoid(static_cast<const MShape&>(other)) {}

void MTrapezoid::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MPolygon::Serialize(ar);
}

MParallelogram::MParallelogram(const CString& name) : MPolygon(name) {}

MParallelogram::MParallelogram(const MShape& other) : MPolygon(CString())
{
    copyInto(*this, other);
}

MParallelogram::MParallelogram(const MParallelogram& other) : MParallelogram(static_cast<const MShape&>(other)) {}

void MParallelogram::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MPolygon::Serialize(ar);
}

MRhombus::MRhombus() : MParallelogram(CString()) {}

void MRhombus::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MParallelogram::Serialize(ar);
}

// ---- quadrilateral and kite ------------------------------------------------------------------

MQuadrilateral::MQuadrilateral() : MPolygon(CString()) {}

void MQuadrilateral::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MPolygon::Serialize(ar);
}

MKite::MKite() : MPolygon(CString()) {}

void MKite::Serialize(CArchive& ar)
{
    serializeVersion(ar, kQuadrilateralVersion);
    MPolygon::Serialize(ar);
}
