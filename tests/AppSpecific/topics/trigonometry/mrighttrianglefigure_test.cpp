// The right-triangle figure of the trigonometry topics: its size, its right
// angle and mark, and its orientations, simple and random.

#include "trigonometrytopics.h"

#include "topics/trigonometry/mrighttrianglefigure.h"

#include "geometry/mlabel.h"
#include "geometry/mtriangle.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <memory>

namespace mrighttrianglefigure_test {

namespace {

// Labels each side with its own length, the legs on sides 1 and 2 and the hypotenuse on side 3, so
// that the geometry check can compare numbers with drawn lengths. The unique_ptr takes over the
// figure that the builder returns.
std::unique_ptr<MTriangle> build(double h, double l1, double l2, const MRightTriangleLayout& layout)
{
    return std::unique_ptr<MTriangle>(buildRightTriangleFigure(
        h, l1, l2,
        [&](MTriangle& t) {
            const double lengths[] = { l1, l2, h };
            for (int side = 1; side <= 3; ++side)
                t.labelSide(side, MLabel(CString(QString::number(lengths[side - 1])), MPoint(0, 0), 68, CString()),
                            0.0, 40, false);
        },
        layout));
}

// The flat side, which way it points, and on which side of it the third vertex lies.
int orientationOf(const MTriangle& t)
{
    // The code packs three facts: side 1 to 3 times 4, plus 2 when the side runs to the right,
    // plus 1 when the third vertex is not above it. Side 3 running right with the vertex above
    // gives 12 + 2 + 0 = 14. The twelve codes are 4 to 15, so -1, for no flat side, cannot clash
    // with them.
    for (int side = 1; side <= 3; ++side) {
        const MPoint a = triangleCorner(t, side);
        const MPoint b = triangleCorner(t, side % 3 + 1);
        const MPoint c = triangleCorner(t, (side + 1) % 3 + 1);
        if (std::fabs(a.y - b.y) > 1e-6)
            continue;
        return side * 4 + (b.x < a.x ? 0 : 2) + (c.y > a.y ? 0 : 1);
    }
    return -1;
}

} // namespace

TEST(RightTriangleFigure, IsDrawn1800WideWithItsRightAngleAtVertexTwo)
{
    struct Case
    {
        double h, l1, l2;
    };
    // A 3-4-5, its mirror, equal legs, a very flat triangle and irrational sides.
    const Case cases[] = { { 5, 3, 4 }, { 5, 4, 3 }, { std::sqrt(2.0), 1, 1 }, { std::sqrt(401.0), 1, 20 },
                           { 12.3, 5, std::sqrt(12.3 * 12.3 - 25) } };
    // Each shape is built with twelve seeds, and every third seed takes the simple orientation. Of
    // the five shapes only the very flat one keeps the full 1800; the check expects the others to
    // be shrunk by the area limit.
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 12; ++seed) {
            threadSrand(seed);
            MRightTriangleLayout layout;
            layout.simple = seed % 3 == 0;
            const auto t = build(c.h, c.l1, c.l2, layout);
            EXPECT_EQ(triangleGeometryProblem(*t, c.h, c.l1, c.l2, 1, layout.simple).toStdString(), "") << c.h << " " << seed;
            // The red mark: a sub-shape after the sides.
            EXPECT_GT(t->elementCount(), 3);
        }
    }
}

TEST(RightTriangleFigure, SimpleOrientationPutsTheMarkedAngleBottomLeft)
{
    MRightTriangleLayout atVertexOne;
    atVertexOne.simple = true;
    MRightTriangleLayout atVertexThree;
    atVertexThree.simple = true;
    // The angle at vertex 3 lies between sides 2 and 3. For it to stand at the bottom left beside
    // the right angle, side 2 has to be the flat one.
    atVertexThree.simpleSide = 2;
    atVertexThree.simpleMirror = false;
    // The second leg is equal, short or long against the first, which puts the angle at vertex 1
    // at 45°, about 17° and about 72°.
    for (const double legs : { 1.0, 0.3, 3.0 }) {
        const double h = std::hypot(1.0, legs);
        EXPECT_EQ(triangleGeometryProblem(*build(h, 1, legs, atVertexOne), h, 1, legs, 1, true).toStdString(), "") << legs;
        EXPECT_EQ(triangleGeometryProblem(*build(h, 1, legs, atVertexThree), h, 1, legs, 3, true).toStdString(), "") << legs;
    }
}

TEST(RightTriangleFigure, RandomOrientationReachesAllTwelveCombinations)
{
    QSet<int> seen;
    MRightTriangleLayout layout;
    threadSrand(5);
    for (int i = 0; i < 400; ++i)
        seen.insert(orientationOf(*build(5, 3, 4, layout)));
    // Checked apart from the count, because eleven real codes together with -1 would also make
    // twelve.
    EXPECT_FALSE(seen.contains(-1));
    EXPECT_EQ(seen.size(), 12);
}

TEST(RightTriangleFigure, EachSideKeepsItsOwnLabelThroughTheTurns)
{
    MRightTriangleLayout layout;
    threadSrand(9);
    // The three lengths differ, so a label that moved to another side during a turn or reflection
    // would show.
    for (int i = 0; i < 20; ++i) {
        const auto t = build(5, 3, 4, layout);
        EXPECT_EQ(sideLabel(*t, 1), "3");
        EXPECT_EQ(sideLabel(*t, 2), "4");
        EXPECT_EQ(sideLabel(*t, 3), "5");
    }
}

}  // namespace mrighttrianglefigure_test
