// The circle figure: it keeps its circle as element 0 through copies and
// loads. Its record is the shape record, then version 1.

#include "mcircle.h"

#include "geometry/msimplecircle.h"

M_IMPLEMENT_SERIAL(MCircle, MShape, 1)

namespace {

constexpr int kFigureVersion = 1;

} // namespace

MCircle::MCircle(const CString& name) : MShape(name + kGroupSuffix)
{
    m_circle = new MSimpleCircle(name);
    addElement(m_circle);
}

MCircle::MCircle(double cx, double cy, double radius, const CString& name) : MShape(name + kGroupSuffix)
{
    m_circle = new MSimpleCircle(cx, cy, radius, name);
    addElement(m_circle);
}

MCircle::MCircle(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    m_circle = dynamic_cast<MSimpleCircle*>(elementAt(0));
}

MCircle::MCircle(const MCircle& other) : MCircle(static_cast<const MShape&>(other)) {}

void MCircle::Serialize(CArchive& ar)
{
    serializeWithOwnElement(ar, m_circle, kFigureVersion);
}
