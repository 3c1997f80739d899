#pragma once

// MTriangularPrismEx: the prism over a triangle of three given sides, the
// one solid with a builder here: its 3-D view, made by the constructor.

#include "geometry/mprism.h"

class MTriangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MTriangularPrismEx)
public:
    // Named " Ex" (trimmed), every field 0, nothing drawn.
    MTriangularPrismEx();
    // The 3-D view of the triangle of the sides a, b and c lifted to the
    // height, turned by a random angle about x (45 to 75 degrees).
    MTriangularPrismEx(double sideA, double sideB, double sideC, double prismHeight, const CString& name);

    double sideA() const { return m_sideA; }
    double sideB() const { return m_sideB; }
    double sideC() const { return m_sideC; }
    double prismHeight() const { return m_prismHeight; }

    // The prism record, version 1, the three sides and the height.
    void Serialize(CArchive& ar) override;

private:
    void build();

    double m_sideA = 0;
    double m_sideB = 0;
    double m_sideC = 0;
    double m_prismHeight = 0;
};
