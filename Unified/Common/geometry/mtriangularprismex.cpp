// The triangular prism: its 3-D view over the triangle of its three sides,
// turned so that the prism stands on a corner at a slightly random angle,
// and its record (the prism record, version 1, the sides and the height).

#include "mtriangularprismex.h"

#include "geometry/mtriangle.h"

#include "foundation/carchive.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

M_IMPLEMENT_SERIAL(MTriangularPrismEx, MPrism, 1)

namespace {

constexpr int kTriangularPrismVersion = 1;
// The view from above: degrees about the x axis.
constexpr int kMinViewX = 45;
constexpr int kMaxViewX = 75;
// The triangle's corner at vertex 1 may turn by up to this share of its angle.
constexpr double kTurnShare = 1.0 / 3;

} // namespace

MTriangularPrismEx::MTriangularPrismEx() : MPrismEx(exSolidName(CString())) {}

MTriangularPrismEx::MTriangularPrismEx(double sideA, double sideB, double sideC, double prismHeight,
                                       const CString& name)
    : MPrismEx(name), m_sideA(sideA), m_sideB(sideB), m_sideC(sideC), m_prismHeight(prismHeight)
{
    build();
}

void MTriangularPrismEx::build()
{
    MTriangle triangle(m_sideC, m_sideA, m_sideB, CString());
    const double g = triangle.angle1();
    const int reach = roundToInt(g * kTurnShare);
    const int r = randomInt(-reach, reach);
    triangle.rotate(MPoint(0, 0), roundToInt(r + 90 - g / 2));
    MPrism::build(triangle, m_prismHeight, randomInt(kMinViewX, kMaxViewX), 0, CString());
}

void MTriangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersion(ar, kTriangularPrismVersion);
    if (ar.isStoring())
        ar.writeDouble(m_sideA).writeDouble(m_sideB).writeDouble(m_sideC).writeDouble(m_prismHeight);
    else
        ar.readDouble(m_sideA).readDouble(m_sideB).readDouble(m_sideC).readDouble(m_prismHeight);
}
