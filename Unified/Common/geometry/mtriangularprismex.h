#pragma once

// MTriangularPrismEx: the prism over a triangle of three given sides, the
// one solid with builders here: its 3-D view (made by the constructor) and
// its net, the unfolded surface with the sides, the height and the altitude
// of the end triangle marked (mtriangularprismex_net.cpp).

#include "geometry/mprism.h"

class MLabel;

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

    // The net as a new shape owned by the caller, or null for a mode above 1.
    // labels 1 to 3 mark the sides a, b and c, label 4 the height and label 5
    // the altitude of an end triangle; a label without content is not placed.
    // Mode 0 folds both end triangles out at the longest side, mode 1 (or a
    // negative one) at sides drawn at random. blankCopy, when given,
    // receives the same net without labels and without the altitude, also
    // owned by the caller.
    MShape* buildNet(const MLabel& label1, const MLabel& label2, const MLabel& label3, const MLabel& label4,
                     const MLabel& label5, int mode, MShape** blankCopy) const;

    // The prism record, version 1, the three sides and the height.
    void Serialize(CArchive& ar) override;

private:
    void build();

    double m_sideA = 0;
    double m_sideB = 0;
    double m_sideC = 0;
    double m_prismHeight = 0;
};
