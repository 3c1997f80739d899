// The function graph: size and drawability, tick steps, features from
// equations, answer colours, comparison, the record, and the painted
// shading, curves and labels.

#include "geometrytesting.h"
#include "graphtesting.h"

#include "geometry/mgraph.h"

#include "../support/archivetesting.h"

#include "math/mexpression.h"
#include "math/mlinearequation.h"
#include "math/morderedpair.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace mgraph_test {

namespace {

constexpr unsigned kBlue = 0xFF0000; // 0x00BBGGRR
// The same grey as the default shading colour 0xDCDCDC, as 0xDC is 220.
const QColor kShading(220, 220, 220);

// The 1.5-inch graph of -5..5 painted at (0, 0): one unit is 216 page units.
MGraph smallGraph()
{
    return MGraph(-5, 5, -5, 5, 1.5, 1.5);
}
// Page position of an x value, valid for smallGraph alone: -5 lies at the margin of 250, 0 at 1330
// and 5 at 2410.
double gx(double v)
{
    return 250 + 216 * (v + 5);
}
// The graph hangs below its pen, so page y is negative: 5 lies at -250 and -5 at -2410.
double gy(double v)
{
    return -250 - 216 * (5 - v);
}
// The plot takes 1.5 * 1440 = 2160 and the margins twice 250. At 15 page units a pixel, 178 pixels
// cover 2670.
constexpr int kSmallPixels = 178; // 2660 page units

// The relation decides what is shaded. As the shading test shows, 40 takes the side below the
// curve and 50 the side above it, while kFeatureRelationNone shades nothing.
MGraphFunction boundary(const char* function, int relation)
{
    return MGraphFunction(MExpression(function), kBlue, 20, kFeatureStyleSolid, relation);
}

// With a tolerance of 12 the shading reaches up to 232 and white down to 243, so no colour can
// pass as both.
bool shadedAt(const QImage& image, double x, double y)
{
    return isNearColour(colourAt(image, gx(x), gy(y)), kShading, 12);
}

bool whiteAt(const QImage& image, double x, double y)
{
    return isNearColour(colourAt(image, gx(x), gy(y)), Qt::white, 12);
}

} // namespace

TEST(MGraphTest, SizeAndDrawability)
{
    // Supplies a painter for the layout, as this test looks at the returned measures and not at
    // any picture.
    MScratchTwipsPainter scratch;
    const struct {
        MGraph graph;
        int width;
        int height;
    } cases[] = {
        { MGraph(), 4820, 4820 },
        { MGraph(1, 10, -5, 5, 3, 3), 0, 0 },    // the range misses the origin
        { MGraph(-5, 5, -5, -1, 3, 3), 0, 0 },
        { MGraph(2, 2, -5, 5, 3, 3), 0, 0 },     // empty range
        { MGraph(-5, 5, -5, 5, 0, 3), 0, 0 },    // no height
        { MGraph(-5, 5, -5, 5, 3, -1), 0, 0 },
        { MGraph(-5, 5, -5, 5, 1e9, 3), 0, 0 },  // beyond any page
        { MGraph(-5, 5, -5, 5, 3, 1e-300), 0, 0 }, // no room for a sample step
        { MGraph(0, 4, -2, 0, 2, 1.25), 2300, 3380 },
    };
    // A graph that cannot be drawn reports no size at all. One that can adds 500 for its margins:
    // 3 * 1440 + 500 = 4820. In the last row the height of 2 inches gives 3380 and the width of
    // 1.25 gives 2300, with the origin allowed on a corner of the range.
    for (const auto& c : cases) {
        MGraph graph = c.graph;
        MIntPoint pen(10, 20);
        const MTextExtent extent = graph.draw(scratch.painter(), pen, 0);
        EXPECT_EQ(extent.width(), c.width);
        EXPECT_EQ(extent.height(), c.height);
        EXPECT_EQ(extent.depth(), c.height); // the graph hangs below the line
        EXPECT_EQ(pen.x, 10);                // and leaves the pen where it was
    }
}

// An eighth of an inch is 180 page units. For -50..50 on 3 inches a unit has 43.2, so 5 gives 216.
// For -1000..1000 on 3 inches it has 2.16, so 50 gives 108, too little, and 100 gives 216.
TEST(MGraphTest, TickStepsKeepTicksAtLeastAnEighthOfAnInchApart)
{
    const struct {
        MGraph graph;
        int xStep;
        int yStep;
    } cases[] = {
        { MGraph(), 1, 1 }, // one unit spans 0.3 inch
        { MGraph(-50, 50, -10, 10, 1, 3), 5, 5 },
        { MGraph(-100, 100, -1000, 1000, 3, 2), 20, 100 },
    };
    for (const auto& c : cases) {
        int xStep = 0;
        int yStep = 0;
        // Both steps come back through references; the zeros set before the call show that they
        // were written.
        c.graph.chooseLabelSteps(xStep, yStep);
        EXPECT_EQ(xStep, c.xStep);
        EXPECT_EQ(yStep, c.yStep);
    }
}

// An equation ax + by = c is solved for y where b is not 0. With b = 0 it turns into a vertical
// line at c / a, and with both 0 it adds no feature.
TEST(MGraphTest, LinearEquationsBecomeCurvesOrVerticalLines)
{
    MGraph graph;
    graph.addLinearEquation(MLinearEquation(1, 0, 3, 0));  // x = 3
    graph.addLinearEquation(MLinearEquation(2, 1, 4, 0));  // 2x + y = 4
    graph.addLinearEquation(MLinearEquation(0, 0, 5, 0));  // nothing to draw
    ASSERT_EQ(graph.verticalLines().size(), 1);
    EXPECT_DOUBLE_EQ(graph.verticalLines().at(0)->x(), 3);
    EXPECT_EQ(graph.verticalLines().at(0)->color(), 0xD20000u);
    EXPECT_EQ(graph.verticalLines().at(0)->width(), 25);
    EXPECT_EQ(graph.verticalLines().at(0)->relation(), kFeatureRelationNone);
    ASSERT_EQ(graph.functions().size(), 1);
    const MGraphFunction* line = graph.functions().at(0);
    // Compared as expressions and not as text, so the way the solved form is written down does not
    // matter.
    EXPECT_TRUE(line->function().isEquivalentTo(MExpression("-2x + 4")));
    EXPECT_EQ(line->color(), 0xD20000u);
    EXPECT_EQ(line->style(), kFeatureStyleSolid);
}

// Switching the mode on overwrites the colours of the features present at that moment. It is a
// one-way change: the former colours are not kept, so switching off cannot bring them back.
TEST(MGraphTest, AnswerColoursApplyOnceWhenSwitchedOn)
{
    MGraph graph;
    graph.addFunction(boundary("x", 40));
    graph.addVerticalLine(MVerticalLine(2, kBlue, 20, kFeatureStyleSolid, 60));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), kBlue, 20, kFeatureStyleSolid));
    graph.setAnswerColorMode(1);
    // With red in the low byte these are three slightly different reds, one for each kind of
    // feature.
    EXPECT_EQ(graph.functions().at(0)->color(), 0x0A0AFFu);
    EXPECT_EQ(graph.verticalLines().at(0)->color(), 0x0505F0u);
    EXPECT_EQ(graph.points().at(0)->color(), 0x0000FFu);
    EXPECT_EQ(graph.shadingColor(), 0xC8C8FF);
    // Switching on again changes nothing; a feature changed since stays.
    graph.functions().at(0)->setColor(kBlue);
    // The mode is on already, so this call must not recolour the function that was just set back
    // to blue.
    graph.setAnswerColorMode(1);
    EXPECT_EQ(graph.functions().at(0)->color(), kBlue);
    // Switching off restores nothing.
    graph.setAnswerColorMode(0);
    EXPECT_EQ(graph.answerColorMode(), 0);
    EXPECT_EQ(graph.shadingColor(), 0xC8C8FF);
    EXPECT_EQ(graph.points().at(0)->color(), 0x0000FFu);
}

// Two graphs match when each has the same features, in whatever order they were added.
TEST(MGraphTest, FeaturesCompareAsSetsAndCopyDeeply)
{
    MGraph a;
    a.addFunction(boundary("x", 40));
    a.addFunction(boundary("-x", 50));
    a.addVerticalLine(MVerticalLine(2, kBlue, 20, kFeatureStyleSolid, 60));
    MGraph b(-10, 10, -10, 10, 2, 2); // range and size are not compared
    b.addVerticalLine(MVerticalLine(2, kBlue, 20, kFeatureStyleSolid, 60));
    b.addFunction(boundary("-x", 50));
    b.addFunction(boundary("x", 40));
    EXPECT_EQ(a.hasSameFeatures(b), 1);
    // One extra point breaks the match as a whole and that of the points, while the functions
    // still match on their own.
    b.addPoint(MGraphPoint());
    EXPECT_EQ(a.hasSameFeatures(b), 0);
    EXPECT_EQ(a.hasSameFunctions(b), 1);
    EXPECT_EQ(a.hasSamePoints(b), 0);

    MGraph copy(a);
    // Emptying the source shows that the copy holds features of its own and no shared pointers.
    a.deleteAllFeatures();
    EXPECT_EQ(copy.functions().size(), 2);
    EXPECT_EQ(copy.verticalLines().size(), 1);
    a.copyFeatures(copy);
    EXPECT_EQ(a.hasSameFeatures(copy), 1);
    // Copying from itself must not clear the lists before reading them, or both functions would be
    // lost.
    a.copyFeatures(a);
    EXPECT_EQ(a.functions().size(), 2);
}

TEST(MGraphTest, RecordRoundTripsWithoutAnswerModeOrShading)
{
    // All four range ends and both sizes differ, so two fields read in the wrong order would show.
    MGraph graph(-4, 6, -3, 8, 2.5, 2.0);
    graph.setShowGrid(0);
    graph.addFunction(boundary("x^2 - 1", 70));
    graph.addVerticalLine(MVerticalLine(-1.5, kBlue, 20, kFeatureStyleDashed, 90));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), kBlue, 20, kFeatureStyleSolid));
    // Recolours the features before storing. The new colours are part of the record, but the mode
    // and the shading colour are not, so the reloaded graph has the defaults for both.
    graph.setAnswerColorMode(1);
    const QByteArray bytes = storedForm(graph);
    const auto back = reloaded<MGraph>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->xMin(), -4);
    EXPECT_EQ(back->yMax(), 8);
    EXPECT_DOUBLE_EQ(back->height(), 2.5);
    EXPECT_DOUBLE_EQ(back->width(), 2.0);
    EXPECT_EQ(back->showGrid(), 0);
    EXPECT_EQ(back->showNumbers(), 1);
    EXPECT_EQ(back->hasSameFeatures(graph), 1);
    EXPECT_EQ(back->answerColorMode(), 0);
    EXPECT_EQ(back->shadingColor(), 0xDCDCDC);
    EXPECT_EQ(storedForm(*back), bytes);

    QByteArray newer = bytes;
    // The record opens with its version, so raising the first byte turns it into one from a newer
    // program.
    newer[0] = 2;
    bool refused = false;
    loadWith(newer, [&](CArchive& ar) {
        MGraph fresh;
        try {
            fresh.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);

    // A cut record must fail without leaving half of it behind: the target still has no functions
    // and the default lower end of -5, not the -4 that was stored.
    for (int n = 0; n < bytes.size(); ++n) {
        MGraph target;
        EXPECT_FALSE(loadInto(target, bytes.left(n))) << n;
        EXPECT_TRUE(target.functions().isEmpty()) << n;
        EXPECT_EQ(target.xMin(), -5) << n;
    }
    std::mt19937 rng(20261215);
    // The result is ignored, since an altered record may load or be refused; what counts is that
    // every round comes back.
    for (int round = 0; round < 500; ++round) {
        MGraph target;
        loadInto(target, mutatedBytes(bytes, 1 + round % 3, rng));
    }
}

TEST(MGraphTest, InequalitiesShadeTheirSidesAndIntersect)
{
    MGraph below = smallGraph();
    below.addFunction(boundary("x", 40));
    QImage image = printedImage(below, kSmallPixels, kSmallPixels);
    // The probes sit on half units, away from the lines drawn at whole ones. Here -2.5 is below x
    // = 3.5, and in the next probe -3.5 is below -1.5.
    EXPECT_TRUE(shadedAt(image, 3.5, -2.5));
    EXPECT_TRUE(shadedAt(image, -1.5, -3.5));
    EXPECT_TRUE(whiteAt(image, -2.5, 3.5));

    MGraph both = below;
    both.addFunction(boundary("-x", 50));
    image = printedImage(both, kSmallPixels, kSmallPixels);
    // Only the overlap of both sides is shaded: 0.5 is below 3.5 and above -3.5. The next probe,
    // (0.5, -3.5), is below y = x but not above y = -x, so it stays white.
    EXPECT_TRUE(shadedAt(image, 3.5, 0.5));
    EXPECT_TRUE(whiteAt(image, 0.5, -3.5));
    EXPECT_TRUE(whiteAt(image, -2.5, 3.5));

    MGraph left = smallGraph();
    // For a vertical line the relation 60 takes the left side, here x below 2.
    left.addVerticalLine(MVerticalLine(2, kBlue, 20, kFeatureStyleSolid, 60));
    image = printedImage(left, kSmallPixels, kSmallPixels);
    EXPECT_TRUE(shadedAt(image, -3.5, 3.5));
    EXPECT_TRUE(whiteAt(image, 3.5, 3.5));

    MGraph corner = left;
    corner.addFunction(boundary("x", 40));
    image = printedImage(corner, kSmallPixels, kSmallPixels);
    // (1.5, -0.5) is left of 2 and below y = x. The other two probes each fail one condition: 3.5
    // is right of the line, and 0.5 is above -1.5.
    EXPECT_TRUE(shadedAt(image, 1.5, -0.5));
    EXPECT_TRUE(whiteAt(image, 3.5, -0.5));
    EXPECT_TRUE(whiteAt(image, -1.5, 0.5));

    // A plain curve shades nothing.
    MGraph plain = smallGraph();
    plain.addFunction(boundary("x", kFeatureRelationNone));
    image = printedImage(plain, kSmallPixels, kSmallPixels);
    EXPECT_TRUE(whiteAt(image, 3.5, -2.5));
}

TEST(MGraphTest, PaintedGraphMatchesItsReference)
{
    MGraph graph = smallGraph();
    graph.addFunction(boundary("x", 40));
    graph.addFunction(MGraphFunction(MExpression("x^2/2 - 3"), 0x00A000, 20, kFeatureStyleSolid, 90));
    graph.addVerticalLine(MVerticalLine(3, 0x0000FF, 20, kFeatureStyleSolid, 60));
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(-2), MExpression(3)), kBlue, 20, kFeatureStyleSolid));
    const QImage image = printedImage(graph, kSmallPixels, kSmallPixels);
    // The picture as a whole is compared with the stored one; the probes after it name the details
    // that matter most.
    expectMatchesGeometryReference(image, "functiongraph.png");
    // The point is filled and outlined in its one colour.
    EXPECT_TRUE(isNearColour(colourAt(image, gx(-2) + 1, gy(3) - 1), QColor(0, 0, 255)));
    // The curve x^2/2 - 3 passes through (2, -1) in green.
    EXPECT_TRUE(isNearColour(colourAt(image, gx(2), gy(-1)), QColor(0, 160, 0), 90));
    // Axes span the whole graph, margins included.
    EXPECT_TRUE(isNearColour(colourAt(image, 40, gy(0)), Qt::black, 90));
    // 40 page units from the edge is well inside the margin of 250, so ink there shows that the
    // axis runs beyond the plot.
    EXPECT_TRUE(isNearColour(colourAt(image, gx(0), -40), Qt::black, 90));
}

TEST(MGraphTest, TheLabelBelowTheOriginGivesWayToTheXLabels)
{
    // Whether one and a half label heights fit into the label spacing
    // decides; the height comes from the font itself. Two heights of graph:
    // a spacing between 4/3 and 3/2 label heights, and one of two heights.
    const int h = textRunHeight(newSymbolFont());
    const struct {
        int spacing;
        bool omitted;
    } cases[] = { { (8 * h / 6 + 3 * h / 2) / 2 + 1, true }, { 2 * h, false } };
    // For a label height of 240 the first spacing is (320 + 360) / 2 + 1 = 341, below the 360 that
    // one and a half heights need. The second is 480 and leaves room.
    for (const auto& c : cases) {
        // Ten units of the wanted spacing, turned into inches because that is what the constructor
        // takes.
        const double inches = c.spacing * 10 / 1440.0;
        MGraph graph(-5, 5, -5, 5, inches, 1.5);
        graph.setShowGrid(0);
        const int hp = int(inches * 1440);
        // The picture has to hold the larger side plus both margins; the added pixel makes up for
        // the division rounding down.
        const int pixels = (std::max(hp, 2160) + 500) / 15 + 1;
        const QImage image = printedImage(graph, pixels, pixels);
        const int axisX = 5 * 2160 / 10 + 250;
        // Looks for ink beside the y axis at the height of tick t. Ticks count upwards from the
        // lower edge, so t = -5 lies at -250 - hp and t = 5 at -250.
        auto inkedLeftOfAxisAt = [&](int t) {
            const int tickY = -250 - hp + (t + 5) * hp / 10;
            // Stopping 60 short of the axis keeps its line out of the search, and a third of a
            // label height up and down keeps the neighbouring labels out.
            for (int x = axisX - 250; x <= axisX - 60; x += 5) {
                for (int y = tickY - h / 3; y <= tickY + h / 3; y += 5) {
                    if (isInked(image, x, y))
                        return true;
                }
            }
            return false;
        };
        // Only the label at -1 may give way; those at -2 and 1 must be there with either spacing.
        EXPECT_EQ(inkedLeftOfAxisAt(-1), !c.omitted) << c.spacing << " per unit, label height " << h;
        EXPECT_TRUE(inkedLeftOfAxisAt(-2)) << c.spacing;
        EXPECT_TRUE(inkedLeftOfAxisAt(1)) << c.spacing;
    }
}

}  // namespace mgraph_test
