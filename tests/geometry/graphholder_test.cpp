// Function graphs and number lines held by math objects (kinds 608 and
// 708), and a compound inequality's solution shown on a number line.

#include "geometrytesting.h"
#include "graphtesting.h"

#include "questions/questiongraphs.h"
#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"

#include "../support/archivetesting.h"

#include "math/mcompoundinequality.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include "support/sourcetree.h"

namespace {

// The stored objects seed the fuzz target of graph records.
void writeFuzzSeed(const char* name, const QByteArray& bytes)
{
    // Does nothing in an ordinary run; the seeds are written only when the variable equals 1.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") != 1)
        return;
    QDir().mkpath(sourceTreePath("/fuzz/corpus/graph"));
    QFile seed(sourceTreePath("/fuzz/corpus/graph/") + QLatin1String(name));
    // A failed assertion leaves this helper only, and the test that called it goes on.
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly) && seed.write(bytes) == bytes.size());
}

// The record of a math object holding the line: there is no constructor
// for the kind, so number lines enter by loading (or copying).
MMathObject holding(const MLineGraph& line)
{
    // Serialize loads as well as stores and so cannot be const, which is why the const line is
    // copied first.
    MLineGraph copy(line);
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        // The order is the holder's version, its kind, the line's own record and then five
        // integers, 0, 0, 400, 0, 0. It must follow what MMathObject reads for this kind, or the
        // load below fails and an empty object is returned.
        ar.writeInt32(3);
        ar.writeInt32(kMathObjectLineGraph);
        copy.Serialize(ar);
        for (int i = 0; i < 5; ++i)
            ar.writeInt32(i == 2 ? 400 : 0);
    });
    MMathObject object;
    EXPECT_TRUE(loadInto(object, bytes));
    return object;
}

MGraph sampleGraph()
{
    MGraph graph;
    graph.addFunction(MGraphFunction(MExpression("x"), 0xFF0000, 20, kFeatureStyleSolid, 40));
    return graph;
}

} // namespace

TEST(GraphHolderTest, AFunctionGraphIsHeldCopiedComparedAndStored)
{
    MMathObject object{ sampleGraph() };
    EXPECT_EQ(object.type(), kMathObjectGraph);
    auto* held = static_cast<MGraph*>(object.getObject());
    ASSERT_TRUE(held);
    EXPECT_EQ(object.getHash(), 608);
    EXPECT_EQ(object.toText(), "(GRAPH)");
    EXPECT_EQ(object.toSourceText(), "Internal error 76.");
    EXPECT_FALSE(object.canWriteMarkup(0));
    EXPECT_FALSE(object.isTextRepresentable());

    MMathObject copy(object);
    // The copy must own a graph of its own. The colour change further down relies on this: made on
    // the copy, it may not show in the first object.
    EXPECT_NE(copy.getObject(), object.getObject());
    EXPECT_TRUE(copy.isEqual(object));
    MGraph other;
    // Differs from the sample graph only in the last argument, 50 for 40, so equality has to look
    // at that too.
    other.addFunction(MGraphFunction(MExpression("x"), 0xFF0000, 20, kFeatureStyleSolid, 50));
    EXPECT_FALSE(MMathObject(other).isEqual(object));

    copy.setAnswerColors();
    EXPECT_EQ(static_cast<MGraph*>(copy.getObject())->answerColorMode(), 1);
    EXPECT_EQ(held->answerColorMode(), 0);

    const auto back = roundTrip(object);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), kMathObjectGraph);
    EXPECT_TRUE(back->isEqual(object));
    // Compares the stored bytes as well, which shows up differences that isEqual might pass over.
    EXPECT_EQ(storedForm(*back), storedForm(object));
    MGraph rich = sampleGraph();
    rich.addVerticalLine(MVerticalLine(2, 0xFF, 20, kFeatureStyleSolid, 60));
    rich.addPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression("2/3")), 0xFF, 20, kFeatureStyleSolid));
    writeFuzzSeed("function-graph", storedForm(MMathObject(rich)));
}

TEST(GraphHolderTest, AHeldGraphHangsBelowTheLineAndMovesThePen)
{
    MMathObject object{ sampleGraph() };
    MScratchTwipsPainter scratch;
    MIntPoint pen(100, 0);
    // With 1 as the last argument draw only measures and leaves the pen at 100. With 0, below, it
    // paints and moves the pen by the width, to 100 + 4820 = 4920. Height and depth are equal, so
    // no part of the graph rises above the line.
    const MTextExtent measured = object.draw(scratch.painter(), pen, 1);
    EXPECT_EQ(measured.width(), 4820);
    EXPECT_EQ(measured.height(), 4820);
    EXPECT_EQ(measured.depth(), 4820);
    EXPECT_EQ(pen.x, 100);
    object.draw(scratch.painter(), pen, 0);
    EXPECT_EQ(pen.x, 4920);
}

TEST(GraphHolderTest, ANumberLineIsHeldCopiedComparedAndStored)
{
    MLineGraph line;
    line.addInterval(MInterval(0, -2, 3, 1));
    MMathObject object = holding(line);
    ASSERT_EQ(object.type(), kMathObjectLineGraph);
    auto* held = static_cast<MLineGraph*>(object.getObject());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->hasSameIntervals(line), 1);
    EXPECT_EQ(object.getHash(), 708);
    EXPECT_EQ(object.toText(), "(LINE GRAPH)");
    EXPECT_FALSE(object.isTextRepresentable());

    MMathObject copy(object);
    EXPECT_NE(copy.getObject(), object.getObject());
    EXPECT_TRUE(copy.isEqual(object));
    MLineGraph other;
    // Only the first argument differs from the interval above, 1 for 0, with the same ends.
    other.addInterval(MInterval(1, -2, 3, 1));
    EXPECT_FALSE(holding(other).isEqual(object));

    copy.setAnswerColors();
    EXPECT_EQ(static_cast<MLineGraph*>(copy.getObject())->colorMode(), kLineGraphAnswer);
    EXPECT_EQ(held->colorMode(), 0);

    const auto back = roundTrip(object);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(object));
    EXPECT_EQ(storedForm(*back), storedForm(object));
    writeFuzzSeed("number-line", storedForm(object));

    // A damaged line inside the record leaves the object as it was.
    QByteArray damaged = storedForm(object);
    // The holder's version and kind, the line's version, then min and max:
    // max made equal to min.
    for (int i = 0; i < 4; ++i)
        damaged[16 + i] = damaged[12 + i];
    // The target starts as text, so a kind or content taken over before the failure would show in
    // toText.
    MMathObject target("kept");
    EXPECT_FALSE(loadInto(target, damaged));
    EXPECT_EQ(target.toText(), "kept");
}

TEST(GraphHolderTest, AHeldNumberLineStandsOnTheBaseline)
{
    MMathObject object = holding(MLineGraph());
    MScratchTwipsPainter scratch;
    MIntPoint pen(0, 0);
    const MTextExtent measured = object.draw(scratch.painter(), pen, 1);
    EXPECT_EQ(measured.width(), 3380);
    EXPECT_EQ(pen.x, 0);

    // Painted, the line lies 72 below its top, which is raised by the ascent.
    const int pixels = 30;
    // Puts the top of the graph one pixel below the image's edge, at y = -15, whatever the ascent.
    // The line then lies at -15 - 72 = -87, in pixel row 5.
    MIntPoint at(60, -measured.ascent() - 15);
    const QImage image = printedImage(object, 240, pixels, at);
    const double lineY = at.y + measured.ascent() - 72;
    // 1690 is half the width of 3380, so this is the middle of the line. The second probe, 60
    // higher, falls in row 1 and must be white.
    EXPECT_TRUE(isInked(image, 60 + 1690, lineY));
    EXPECT_FALSE(isInked(image, 60 + 1690 + 40, lineY + 60));
    object.draw(scratch.painter(), pen, 0);
    EXPECT_EQ(pen.x, 3380);
}

TEST(GraphHolderTest, CompoundSolutionsFillTheNumberLine)
{
    // The kind expected is that of the simplified solution. Two bounds meeting at 4 leave an
    // equation, x > 2 and x > 5 leave one inequality, and both "everything" and "nothing" come out
    // as solution sets, told apart by their one or no interval.
    const struct {
        const char* text;
        int type;
        int intervals;
    } cases[] = {
        { "-2 < x <= 3", kMathObjectCompoundInequality, 1 },
        { "x < -1 or x > 3", kMathObjectCompoundInequality, 2 },
        { "x >= 4 and x <= 4", kMathObjectEquation, 1 },
        { "x > 2 and x > 5", kMathObjectInequality, 1 },
        { "x <= 4 or x > 4", kMathObjectSolutionSet, 1 },
        { "x > 4 and x < 4", kMathObjectSolutionSet, 0 },
    };
    // The range is chosen with random margins, so the cases are run under several seeds.
    for (unsigned seed : { 1u, 7u, 99u }) {
        threadSrand(seed);
        for (const auto& c : cases) {
            MLineGraph line;
            line.addInterval(MInterval(1, 100, 200, 1)); // replaced
            MMathObject solution;
            EXPECT_TRUE(MCompoundInequality(c.text).makeNumberLine(line, solution)) << c.text;
            EXPECT_EQ(solution.type(), c.type) << c.text;
            EXPECT_EQ(line.intervals().size(), c.intervals) << c.text;
            // Holds even for the case without an interval, where no end is there to set the range.
            EXPECT_LT(line.min(), line.max()) << c.text;
        }
    }

    threadSrand(3);
    MLineGraph line;
    MMathObject solution;
    ASSERT_TRUE(MCompoundInequality("-2 < x <= 3").makeNumberLine(line, solution));
    ASSERT_EQ(line.intervals().size(), 1);
    const MInterval& interval = *line.intervals().at(0);
    EXPECT_TRUE(interval.isEqual(MInterval(0, -2, 3, 1)));
    // The range keeps a margin of 1 to 3 on each side.
    EXPECT_GE(line.min(), -5);
    // With the ends -2 and 3 the lower limit falls from -5 to -3 and the upper from 4 to 6.
    EXPECT_LE(line.min(), -3);
    EXPECT_GE(line.max(), 4);
    EXPECT_LE(line.max(), 6);

    MLineGraph split;
    ASSERT_TRUE(MCompoundInequality("x < -1 or x > 3").makeNumberLine(split, solution));
    ASSERT_EQ(split.intervals().size(), 2);
    // Exactly one of the two intervals runs on to the right; which comes first is left open.
    EXPECT_TRUE(split.intervals().at(0)->isHighUnbounded() != split.intervals().at(1)->isHighUnbounded());
    // The lower limit lies 3 to 5 below the leftmost end, -1, more than for the single interval
    // above.
    EXPECT_GE(split.min(), -6);
    EXPECT_LE(split.min(), -4);
}

TEST(GraphHolderTest, TheNumberLineOfACompoundPaintsAnOpenAndAFilledEnd)
{
    // The fixed seed gives the same range on each run, which the reference picture needs.
    threadSrand(11);
    MLineGraph line;
    MMathObject solution;
    ASSERT_TRUE(MCompoundInequality("-2 < x <= 3").makeNumberLine(line, solution));
    constexpr int kPenX = 60;
    const QImage image = printedImage(line, 240, 24, MIntPoint(kPenX, 0));
    const int span = line.max() - line.min();
    // The axis is 2880 long with 250 kept free at each side, which adds up to the width of 3380.
    // Positions follow from the line's own range: with a range of -4 to 5, the value 3 lies at 7 x
    // 2880 / 9 + 310 = 2550.
    auto pageX = [&](int v) { return (v - line.min()) * 2880 / span + kPenX + 250; };
    const QColor blue(10, 10, 240);
    // The open circle at -2: white inside, a blue ring.
    EXPECT_TRUE(isNearColour(colourAt(image, pageX(-2), -72), Qt::white));
    // 51 left and 51 up is about 72 from the centre, on the ring and away from both the axis and
    // the interval.
    EXPECT_TRUE(isBluish(colourAt(image, pageX(-2) - 51, -72 + 51)));
    // The filled circle at 3.
    EXPECT_TRUE(isNearColour(colourAt(image, pageX(3), -72), blue));
    EXPECT_TRUE(isNearColour(colourAt(image, pageX(3) - 40, -72 - 40), blue));
    // Between them the thick interval.
    EXPECT_TRUE(isNearColour(colourAt(image, pageX(0) + 8, -72 + 20), blue));
    expectMatchesGeometryReference(image, "compound_numberline.png");
}

TEST(GraphHolderTest, QuestionsFindMeasureAndPaintTheirGraphs)
{
    MMathList list;
    list.append(MMathObject("text"));
    list.append(MMathObject(sampleGraph()));
    MLineGraph line;
    list.append(holding(line));
    // Null comes back for an element of another kind as well as for an index outside the list, as
    // 7 and -1 show below.
    EXPECT_EQ(graphInList(list, 0), nullptr);
    ASSERT_NE(graphInList(list, 1), nullptr);
    EXPECT_EQ(graphInList(list, 1)->functions().size(), 1);
    EXPECT_EQ(numberLineInList(list, 1), nullptr);
    EXPECT_NE(numberLineInList(list, 2), nullptr);
    EXPECT_EQ(graphInList(list, 7), nullptr);
    EXPECT_EQ(numberLineInList(list, -1), nullptr);

    EXPECT_EQ(questionGraphSize(graphInList(list, 1)), QSize(4820, 4820));
    EXPECT_EQ(questionGraphSize(nullptr), QSize(0, 0));
    EXPECT_EQ(questionNumberLineSize(&line).width(), 3380);
    EXPECT_EQ(questionNumberLineSize(nullptr), QSize(0, 0));

    // Revealed, the line shows the answer's intervals in the answer red.
    MLineGraph answer;
    answer.addInterval(MInterval(1, 2, 5, 1));
    QImage image(240, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        paintQuestionNumberLine(&painter, MIntPoint(60, 0), &line, &answer);
    }
    // The empty line has the range -10 to 10, so 4 lies at 14 x 2880 / 20 + 310 = 2326, within the
    // answer's interval from 2 to 5.
    const int atFour = (4 + 10) * 2880 / 20 + 60 + 250;
    EXPECT_TRUE(isNearColour(colourAt(image, atFour, -72), QColor(250, 10, 10)));
    // The answer is painted only; the question's own line must stay empty.
    EXPECT_TRUE(line.intervals().isEmpty());

    // A graph shown with the answer's features takes the answer colours.
    MGraph bare(-5, 5, -5, 5, 1.5, 1.5);
    MGraph features;
    features.addFunction(MGraphFunction(MExpression("x"), 0xFF0000, 20, kFeatureStyleSolid, 40));
    // The graph is 1.5 inches, or 2160 units, wide for ten steps, so a step is 216. With 250 on
    // each side that makes 2660, which fits into 178 x 15 = 2670. The point probed below is 8.5
    // steps right of -5 and 7.5 down from 5, which is (3.5, -2.5), under y = x.
    QImage graphImage(178, 178, QImage::Format_RGB32);
    graphImage.fill(Qt::white);
    {
        QPainter painter(&graphImage);
        setUpTwipsPainter(&painter, 0, 1.0);
        paintQuestionGraph(&painter, MIntPoint(0, 0), &bare, &features);
    }
    // Answer shading 0xC8C8FF read as red, green, blue, below y = x.
    EXPECT_TRUE(isNearColour(colourAt(graphImage, 250 + 216 * 8.5, -250 - 216 * 7.5), QColor(200, 200, 255), 12));
    EXPECT_TRUE(bare.functions().isEmpty());
}
