// The read-back of figures built by the math objects themselves: a plotted
// line, a shaded inequality (on the plane and on the compact graph) and
// number lines of compound inequalities.

#include "figurereadback.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mgraph.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "geometry/mshape.h"
#include "math/mcompoundinequality.h"
#include "math/mgraphfeature.h"
#include "math/minequality.h"
#include "math/mlinearequation.h"
#include "math/mmathobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace figurereadback_test {

namespace {

// Serves as both width and height, so x and y share one scale: 20 units over 2880 is 144 to a
// unit.
constexpr double kSide = 2880;

MGeometryGraph plane()
{
    return MGeometryGraph(-10, 10, -10, 10, kSide, kSide, 1, 1, 1, 1, CString(), kAxisNumbers, kAxisNumbers, 1);
}

} // namespace

// The expected points follow from y = 2x - 1: x = 0 gives -1, 1 gives 1 and 4 gives 7.
TEST(FigureReadBack, ThePlottedLineOfY2xMinus1PassesThroughItsPoints)
{
    const MLinearEquation line(MExpression(2), MExpression(-1));
    const std::unique_ptr<MGeometryGraph> graph(
        line.makeGraph(kSide, kSide, 0, -10, 10, -10, 10, MAxesOptions(), CString()));
    ASSERT_TRUE(graph);
    const MPlaneReadBack read = readPlane(*graph);
    // Without a curve the refusals below would hold for an empty reading too.
    ASSERT_FALSE(read.curves.isEmpty());
    EXPECT_TRUE(read.passesThrough({ 0, -1 }, 0.05));
    EXPECT_TRUE(read.passesThrough({ 1, 1 }, 0.05));
    EXPECT_TRUE(read.passesThrough({ 4, 7 }, 0.05));
    // Not the axes, not another line.
    EXPECT_FALSE(read.passesThrough({ 0, 1 }, 0.05));
    // On the x axis, while the line stands at 5 for x = 3: an axis taken for a curve would fail
    // here.
    EXPECT_FALSE(read.passesThrough({ 3, 0 }, 0.05));
    // A near miss: 0.2 above the line is about 0.09 from it at its slope of 2, still more than the
    // 0.05 allowed.
    EXPECT_FALSE(read.passesThrough({ 1, 1.2 }, 0.05));
}

// The boundary is y = x + 1, so a point is inside when its y is less than its x plus 1.
TEST(FigureReadBack, ThePlottedInequalityShadesItsSide)
{
    MGeometryGraph graph = plane();
    const MInequality inequality("y < x + 1");
    ASSERT_TRUE(graph.plotInequality(&inequality, 0, 0, 0xFF0000, 80, MCurveOptions::bare().step(0)));
    const MPlaneReadBack read = readPlane(graph);
    EXPECT_TRUE(read.passesThrough({ 0, 1 }, 0.05));
    EXPECT_TRUE(read.passesThrough({ -3, -2 }, 0.05));
    // Inside the shaded side but off the boundary, which is at 2 for x = 1: shading must not count
    // as a curve.
    EXPECT_FALSE(read.passesThrough({ 1, 1 }, 0.05));
    // With no shading read, every outside point below would pass for nothing.
    ASSERT_FALSE(read.shading.isEmpty());
    for (const QPointF& inside : { QPointF(1, 1), QPointF(0.5, -3), QPointF(-4, -9), QPointF(8.3, 2) })
        EXPECT_TRUE(read.isShaded(inside)) << inside.x() << ", " << inside.y();
    // The closest of these is (1, 2.2), just 0.2 above the boundary's 2.
    for (const QPointF& outside : { QPointF(0, 3), QPointF(-5, 0), QPointF(1, 2.2), QPointF(-9.5, 9) })
        EXPECT_FALSE(read.isShaded(outside)) << outside.x() << ", " << outside.y();
}

TEST(FigureReadBack, TheCompactGraphShowsItsFeatures)
{
    MGraph graph(-10, 10, -10, 10, 3, 3);
    graph.addFunction(MGraphFunction(MExpression("x + 1"), 0, 18, kFeatureStyleDashed, kRelationLess));
    graph.addVerticalLine(MVerticalLine(4, 0, 18, kFeatureStyleSolid, kFeatureRelationNone));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(2), MExpression(3)), 0, 18, kFeatureStyleSolid));
    const MPlaneReadBack read = readPlane(graph);
    EXPECT_TRUE(read.passesThrough({ 0, 1 }, 0.05));
    // The function is at 5 for x = 4, so only the vertical line can pass through here.
    EXPECT_TRUE(read.passesThrough({ 4, -7 }, 0.05));
    EXPECT_TRUE(read.hasPoint({ 2, 3 }, 0.01));
    // The same numbers swapped, to catch x and y exchanged in the reading.
    EXPECT_FALSE(read.hasPoint({ 3, 2 }, 0.01));
    EXPECT_TRUE(read.isShaded({ 1, 1 }));
    EXPECT_FALSE(read.isShaded({ 0, 3 }));
}

TEST(FigureReadBack, TheNumberLineOfACompoundShowsItsEnds)
{
    struct Case
    {
        const char* compound;
        // Each entry gives low, high, lowArrow, highArrow, lowClosed, highClosed, with the pieces
        // in the order they are read.
        QList<MNumberLineInterval> expected;
    };
    // Fills the place of an end that has an arrow; the loop below never compares it.
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        { "-2 < x <= 3", { { -2, 3, false, false, false, true } } },
        { "x < -1 or x >= 4", { { -inf, -1, true, false, false, false }, { 4, inf, false, true, true, false } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compound);
        const MCompoundInequality compound(c.compound);
        MLineGraph line;
        MMathObject solved;
        ASSERT_TRUE(compound.makeNumberLine(line, solved));
        const QList<MNumberLineInterval> read = readNumberLine(line);
        // Stops here on a mismatch, because the loop indexes both lists by the same i.
        ASSERT_EQ(read.size(), c.expected.size());
        for (int i = 0; i < read.size(); ++i) {
            const MNumberLineInterval& got = read.at(i);
            const MNumberLineInterval& want = c.expected.at(i);
            EXPECT_EQ(got.lowArrow, want.lowArrow) << i;
            EXPECT_EQ(got.highArrow, want.highArrow) << i;
            // An end with an arrow has no value or closedness to compare, so just its arrow is
            // checked.
            if (!want.lowArrow) {
                EXPECT_NEAR(got.low, want.low, 1e-9) << i;
                EXPECT_EQ(got.lowClosed, want.lowClosed) << i;
            }
            if (!want.highArrow) {
                EXPECT_NEAR(got.high, want.high, 1e-9) << i;
                EXPECT_EQ(got.highClosed, want.highClosed) << i;
            }
        }
    }
}

TEST(FigureReadBack, ANumberLinePictureReadsBackItsExactEndsThroughItsTicks)
{
    // Ranges whose ends are not ticks, lengths of the topics' lines, ends of three places.
    const struct
    {
        int min, max;
        double inches;
    } lines[] = { { -7, 7, 2.1 }, { -13, 9, 1.3 }, { 3, 17, 2.0 }, { -48, 55, 2.25 } };
    for (const auto& l : lines) {
        MLineGraph line(l.min, l.max, l.inches);
        // For -7 to 7 the ends are -5.875 and 4.625, between whole numbers, so an end snapped to
        // one would miss by far more than 1e-9.
        const double low = l.min + 1.125;
        const double high = l.max - 2.375;
        line.addInterval(MInterval(1, low, high, 0));
        // Lies left of the first interval (up to -6.5 for -7 to 7) yet is added second: the checks
        // below expect the pieces in the order added, not from left to right.
        line.addInterval(MInterval(0, kIntervalUnboundedLow, l.min + 0.5, 0));
        std::unique_ptr<MShape> picture(line.buildAxis(0, 255, 7.0, 0));
        ASSERT_NE(picture, nullptr);
        std::unique_ptr<MShape> red(line.buildIntervals(0x0000FF, 255));
        // The answer drawn over a bare axis reads through that axis.
        QList<MNumberLineInterval> over;
        // Must come before the intervals are added to the picture, while it is still the bare
        // axis.
        ASSERT_TRUE(readNumberLinePicture(*red, *picture, over));
        picture->addElement(line.buildIntervals(0xFF0000, 255));
        QList<MNumberLineInterval> read;
        // Here one shape is both the drawing and its own scale, so the axis parts must not be read
        // as pieces.
        ASSERT_TRUE(readNumberLinePicture(*picture, *picture, read));
        for (const QList<MNumberLineInterval>& pieces : { read, over }) {
            ASSERT_EQ(pieces.size(), 2);
            EXPECT_NEAR(pieces[0].low, low, 1e-9);
            EXPECT_NEAR(pieces[0].high, high, 1e-9);
            EXPECT_TRUE(pieces[0].lowClosed);
            EXPECT_FALSE(pieces[0].highClosed);
            EXPECT_TRUE(pieces[1].lowArrow);
            EXPECT_TRUE(std::isinf(pieces[1].low));
            EXPECT_NEAR(pieces[1].high, l.min + 0.5, 1e-9);
        }
    }
    // A shape without ticks has no scale.
    QList<MNumberLineInterval> none;
    // Failure is told by the return value alone; what the list then holds is not checked.
    EXPECT_FALSE(readNumberLinePicture(MShape(), MShape(), none));
}

}  // namespace figurereadback_test
