// The pyramid classes: copies, the apex, the scaling of the "Ex" pyramids
// and the records, each as stored.

#include "mpyramid.h"

#include "geometry/mlinesegment.h"
#include "geometry/mprism.h"

#include "foundation/carchive.h"

// Restores, copies and scales pyramid figures whose drawn elements sit beside the numbers and base
// polygon they came from. The same Serialize bodies write and read the records, so the order of
// their calls is the file format. The rectangular pyramid puts its version in front of the shared
// pyramid record, while the Ex classes append theirs and their extra fields behind it. MPyramidEx
// is not registered, so its subclasses name MPyramid as their archive base.
M_IMPLEMENT_SERIAL(MPyramid, MShape, 1)
M_IMPLEMENT_SERIAL(MRectangularPyramid, MPyramid, 1)
M_IMPLEMENT_SERIAL(MTriangularPyramidEx, MPyramid, 1)
M_IMPLEMENT_SERIAL(MRectangularPyramidEx, MPyramid, 1)
M_IMPLEMENT_SERIAL(MPolygonPyramidEx, MPyramid, 1)

namespace {

// Shared by five Serialize methods, so raising it changes the version written for the plain,
// rectangular and Ex pyramids together.
constexpr int kPyramidVersion = 1;

void serializeInt32(CArchive& ar, qint32& value)
{
    if (ar.isStoring())
        ar.writeInt32(value);
    else
        ar.readInt32(value);
}

} // namespace

// ---- pyramid ----------------------------------------------------------------------------

MPyramid::MPyramid(const CString& name) : MShape(name) {}

// A source that is no pyramid gives its drawn shape but leaves the height and parameter 0 and the
// base empty.
MPyramid::MPyramid(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* pyramid = dynamic_cast<const MPyramid*>(&other)) {
        m_height = pyramid->m_height;
        m_parameter = pyramid->m_parameter;
        m_base.assign(pyramid->m_base);
    }
}

// The cast picks the MShape overload; without it this constructor would delegate to itself.
MPyramid::MPyramid(const MPyramid& other) : MPyramid(static_cast<const MShape&>(other)) {}

MPyramid::~MPyramid() = default;

MPoint MPyramid::apex() const
{
    const auto* edge = dynamic_cast<const MLineSegment*>(elementAt(1));
    return edge ? edge->endPoint() : MPoint();
}

void MPyramid::Serialize(CArchive& ar)
{
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kPyramidVersion);
    if (ar.isStoring())
        ar.writeDouble(m_height).writeDouble(m_parameter);
    else
        ar.readDouble(m_height).readDouble(m_parameter);
    m_base.Serialize(ar);
}

MRectangularPyramid::MRectangularPyramid() : MPyramid(CString()) {}

MRectangularPyramid::MRectangularPyramid(const MShape& other) : MPyramid(other) {}

MRectangularPyramid::MRectangularPyramid(const MRectangularPyramid& other) : MPyramid(other) {}

void MRectangularPyramid::Serialize(CArchive& ar)
{
    serializeVersion(ar, kPyramidVersion);
    MPyramid::Serialize(ar);
}

// ---- the "Ex" pyramids ---------------------------------------------------------------------

MPyramidEx::MPyramidEx(const CString& name) : MPyramid(name) {}

// Height 10 scaled by 2 becomes 20 along with the figure; the rectangular and polygon variants do
// not override this, so their stored values keep their size.
void MPyramidEx::scale(double factor)
{
    setHeight(height() * factor);
    MShape::scale(factor);
}

MTriangularPyramidEx::MTriangularPyramidEx(const CString& name) : MPyramidEx(exSolidName(name)) {}

void MTriangularPyramidEx::scale(double factor)
{
    m_values.scale(factor);
    MPyramidEx::scale(factor);
}

void MTriangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersion(ar, kPyramidVersion);
    m_values.serialize(ar);
}

MRectangularPyramidEx::MRectangularPyramidEx(const CString& name) : MPyramidEx(exSolidName(name)) {}

void MRectangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersion(ar, kPyramidVersion);
    m_values.serialize(ar);
    serializeInt32(ar, m_flag);
}

MPolygonPyramidEx::MPolygonPyramidEx(const CString& name) : MPyramidEx(exSolidName(name)) {}

void MPolygonPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersion(ar, kPyramidVersion);
    serializeInt32(ar, m_count);
    m_values.serialize(ar);
    serializeInt32(ar, m_flag);
}
