// The triangular prism's net: the three faces side by side, the end
// triangles folded out at the side they share with a face (which then
// carries no label of its own), the labels and the altitude, the blank copy,
// and the refused mode.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mtriangle.h"
#include "geometry/mtriangularprismex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace mtriangularprismnet_test {

namespace {

// Sides a, b, c and the height of the prisms below.
struct Sides {
    double a, b, c, h;
};

int labelCount(const MShape& shape)
{
    QList<MLabel*> labels;
    shape.collectLabels(labels);
    return labels.size();
}

// After the final quarter turn the faces lie along y from 0 to h with x
// from -(a + b + c) to 0; the face of side a spans x in [-(a + b + c),
// -(b + c)], that of b [-(b + c), -c] and that of c [-c, 0]. Expects the
// triangle's side k on the edge y = edgeY over the range of its face.
void expectFoldedAt(const MTriangle& t, int k, const Sides& s, double edgeY, const char* what)
{
    const MLineSegment* side = t.sideAt(k);
    ASSERT_NE(side, nullptr) << what;
    const double lo[] = { -(s.a + s.b + s.c), -(s.b + s.c), -s.c };
    const double hi[] = { -(s.b + s.c), -s.c, 0 };
    EXPECT_NEAR(side->startPoint().y, edgeY, 1e-6) << what;
    EXPECT_NEAR(side->endPoint().y, edgeY, 1e-6) << what;
    EXPECT_NEAR(std::min(side->startPoint().x, side->endPoint().x), lo[k - 1], 1e-6) << what;
    EXPECT_NEAR(std::max(side->startPoint().x, side->endPoint().x), hi[k - 1], 1e-6) << what;
}

} // namespace

TEST(MTriangularPrismNetTest, EndsFoldOutAtTheLongestSide)
{
    // The longest of the three sides in each place.
    const Sides cases[] = { { 700, 1680, 1820, 1400 }, { 1820, 700, 1680, 900 }, { 700, 1820, 1680, 1200 } };
    const int longest[] = { 3, 1, 2 };
    for (int n = 0; n < 3; ++n) {
        const Sides& s = cases[n];
        const MTriangularPrismEx prism(s.a, s.b, s.c, s.h, CString("P"));
        MShape* blank = nullptr;
        const std::unique_ptr<MShape> net(prism.buildNet(textLabel("a"), textLabel("b"), textLabel("c"),
                                                         textLabel("h"), textLabel("x"), 0, &blank));
        const std::unique_ptr<MShape> blankNet(blank);
        ASSERT_TRUE(net && blankNet) << n;
        ASSERT_EQ(net->elementCount(), 5) << n;
        const auto* r1 = dynamic_cast<const MRectangle*>(net->elementAt(2));
        const auto* t1 = dynamic_cast<const MTriangle*>(net->elementAt(3));
        const auto* t2 = dynamic_cast<const MTriangle*>(net->elementAt(4));
        ASSERT_TRUE(r1 && t1 && t2) << n;
        expectNear(r1->vertex(1), MPoint(-s.c, 0), 1e-9, "face c turned upright");
        expectNear(r1->vertex(3), MPoint(0, s.h), 1e-9, "face c turned upright");
        expectFoldedAt(*t1, longest[n], s, 0, "first end");
        expectFoldedAt(*t2, longest[n], s, s.h, "second end");
        // The folded sides carry no label; the others one each.
        for (int i = 1; i <= 3; ++i) {
            const int expected = i == longest[n] ? 1 : 2;
            EXPECT_EQ(t2->sideAt(i)->elementCount(), expected) << n << " side " << i;
        }
        // 4 on the faces, 2 on each end, 1 on the altitude.
        EXPECT_EQ(labelCount(*net), 9) << n;

        ASSERT_EQ(blankNet->elementCount(), 5) << n;
        EXPECT_EQ(labelCount(*blankNet), 0) << n;
        const auto* blankT1 = dynamic_cast<const MTriangle*>(blankNet->elementAt(3));
        ASSERT_NE(blankT1, nullptr);
        EXPECT_EQ(blankT1->elementCount(), 3) << "no altitude in the blank copy";
        for (int v = 1; v <= 3; ++v)
            expectNear(blankT1->vertex(v), t1->vertex(v), 1e-9, "blank copy turned like the net");
    }
}

TEST(MTriangularPrismNetTest, AltitudeOfTheFirstEnd)
{
    const Sides s = { 700, 1680, 1820, 1400 };
    const MTriangularPrismEx prism(s.a, s.b, s.c, s.h, CString("P"));
    const std::unique_ptr<MShape> net(prism.buildNet(textLabel("a"), textLabel("b"), textLabel("c"),
                                                     textLabel("h"), textLabel("x"), 0, nullptr));
    ASSERT_TRUE(net);
    const auto* t1 = static_cast<const MTriangle*>(net->elementAt(3));
    ASSERT_EQ(t1->elementCount(), 4);
    const auto* altitude = dynamic_cast<const MLineSegment*>(t1->elementAt(3));
    ASSERT_NE(altitude, nullptr);
    expectNear(altitude->startPoint(), t1->vertex(2), 1e-9, "from the apex");
    // Perpendicular to side 3 and ending on it.
    const MVector along = t1->side3()->direction();
    const MVector up = altitude->direction();
    EXPECT_NEAR(along.x * up.x + along.y * up.y, 0, 1e-9);
    EXPECT_NEAR(t1->side3()->distanceToLine(altitude->endPoint()), 0, 1e-6);
    EXPECT_EQ(altitude->segment()->style().color(), 0x0000FF);
    EXPECT_EQ(altitude->segment()->style().lineStyle(), 1);
    EXPECT_EQ(labelCount(*altitude), 1);
    // The altitude also holds its right-angle bracket.
    EXPECT_GE(altitude->elementCount(), 3);
}

TEST(MTriangularPrismNetTest, EmptyLabelsAreSkippedAndBadModesRefused)
{
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, CString("P"));
    const MLabel empty;
    const std::unique_ptr<MShape> bare(prism.buildNet(empty, empty, empty, empty, empty, 0, nullptr));
    ASSERT_TRUE(bare);
    EXPECT_EQ(labelCount(*bare), 0);
    EXPECT_EQ(static_cast<MShape*>(bare->elementAt(3))->elementCount(), 3); // no altitude

    MShape sentinel;
    MShape* blank = &sentinel;
    EXPECT_EQ(prism.buildNet(textLabel("a"), empty, empty, empty, empty, 2, &blank), nullptr);
    EXPECT_EQ(blank, &sentinel);

    // Random folds: each end still has exactly one unlabelled side.
    for (int mode : { 1, -3 }) {
        const std::unique_ptr<MShape> net(prism.buildNet(textLabel("a"), textLabel("b"), textLabel("c"), empty,
                                                         empty, mode, nullptr));
        ASSERT_TRUE(net) << mode;
        EXPECT_EQ(labelCount(*net), 3 + 2 + 2) << mode;
    }
}

}  // namespace mtriangularprismnet_test
