// The net of the triangular prism: the three lateral faces side by side as
// rectangles of the height's width, the two end triangles folded out against
// them, labels for the sides and the height, and the altitude of one end
// with its right-angle mark. The whole net is turned upright at the end.

#include "geometry/mtriangularprismex.h"

#include "geometry/figurestyles.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mtriangle.h"

#include "math/mmathlist.h"
#include "util/mrandom.h"

#include <array>

namespace {

constexpr int kLargestNetMode = 1;
constexpr double kQuarterTurn = 90;
constexpr double kStraightAngle = 180;
constexpr double kAltitudeBracketSize = 0.7;
constexpr double kAltitudeLabelAt = 0.65;
// The mirror of the second end triangle is the vertical line through the
// middle of the faces; this is how far it reaches.
constexpr double kMirrorLength = 1000;

bool hasContent(const MLabel& label)
{
    return label.content().count() > 0;
}

// The label in the middle of the side, on its left or its right, when it
// has content.
void labelSide(MLineSegment* side, const MLabel& label, bool left, double t = 0.5)
{
    if (side && hasContent(label))
        side->addLabelAt(label, left, t, 0, kPlaceCentreToward, CString(), false);
}

} // namespace

MShape* MTriangularPrismEx::buildNet(const MLabel& label1, const MLabel& label2, const MLabel& label3,
                                     const MLabel& label4, const MLabel& label5, int mode,
                                     MShape** blankCopy) const
{
    if (mode > kLargestNetMode)
        return nullptr;
    const double a = m_sideA;
    const double b = m_sideB;
    const double c = m_sideC;
    const double h = m_prismHeight;

    auto* net = new MShape(CString());
    auto* r3 = new MRectangle(0, h, a + b + c, b + c, CString());
    auto* r2 = new MRectangle(0, h, b + c, c, CString());
    auto* r1 = new MRectangle(0, h, c, 0, CString());
    net->addElement(r3);
    net->addElement(r2);
    net->addElement(r1);
    MShape* blank = nullptr;
    if (blankCopy) {
        blank = new MShape(*net);
        *blankCopy = blank;
    }
    labelSide(r3->sideAt(2), label1, false);
    labelSide(r2->sideAt(2), label2, false);
    labelSide(r1->sideAt(2), label3, false);
    labelSide(r3->sideAt(1), label4, true);

    const MTriangle end(c, a, b, CString());
    const int k1 = mode == 0 ? end.longestSide() : randomInt(1, 3);
    const int k2 = mode == 0 ? end.longestSide() : randomInt(1, 3);

    auto* t1 = new MTriangle(end);
    t1->rotate(MPoint(0, 0), kQuarterTurn);
    if (k1 < 3)
        t1->rotate(t1->vertex(3), t1->angle3() - kStraightAngle);
    if (k1 < 2)
        t1->rotate(t1->vertex(2), t1->angle2() - kStraightAngle);
    net->addElement(t1);
    if (blank)
        blank->addTriangleCopy(*t1);

    auto* t2 = new MTriangle(c, a, b, CString());
    t2->rotate(MPoint(0, 0), kQuarterTurn);
    t2->applyTransform(MSimpleLineSegment(h / 2, 0, h / 2, kMirrorLength, CString()));
    if (k2 < 3)
        t2->rotate(t2->vertex(2), kStraightAngle - t2->angle2());
    if (k2 < 2)
        t2->rotate(t2->vertex(1), kStraightAngle - t2->angle1());
    net->addElement(t2);
    if (blank)
        blank->addTriangleCopy(*t2);

    // The side each triangle is folded at carries no label: its rectangle has one.
    const std::array<const MLabel*, 3> sideLabels = { &label1, &label2, &label3 };
    for (int i = 1; i <= 3; ++i) {
        if (k1 != i)
            labelSide(t1->sideAt(i), *sideLabels[i - 1], true);
        if (k2 != i)
            labelSide(t2->sideAt(i), *sideLabels[i - 1], true);
    }

    if (hasContent(label5)) {
        const double t = MTriangle(base()).altitudeFootRatio(2);
        const MPoint top = t1->vertex(2);
        const MPoint foot = t1->side3()->pointAt(t);
        auto* altitude = new MLineSegment(top, foot, CString());
        setDashedStyle(*altitude, kConstructionColour);
        t1->addElement(altitude);
        const bool nearerFirst = MVector(foot, t1->vertex(1)).length() < MVector(foot, t1->vertex(3)).length();
        altitude->addRightAngleBracket(top, foot, nearerFirst ? t1->vertex(1) : t1->vertex(3), kAltitudeBracketSize,
                                       kConstructionColour, CString());
        labelSide(altitude, label5, nearerFirst, kAltitudeLabelAt);
    }

    net->rotate(MPoint(0, 0), kQuarterTurn);
    if (blank)
        blank->rotate(MPoint(0, 0), kQuarterTurn);
    return net;
}
