// The number line: range and length setters, range fitting, the page
// mapping and tick step, the painted form (pixels and exact geometry), the
// element form and the stored record.

#include "geometrytesting.h"
#include "graphtesting.h"

#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mshape.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "../support/archivetesting.h"

#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace mlinegraph_test {

namespace {

// Checks a number line through its setters and page mapping, then through its two outputs: draw,
// which paints directly, and buildAxis with buildIntervals, which return shapes. Both outputs are
// compared with a reference image and sampled at computed page positions, mostly for the same
// three intervals from sampleLine. The default line, -10 to 10 on 2 inches, underlies most
// expected numbers: 144 page units per step with a margin of 250 at each end. The stored record is
// tested last, with damaged, shortened and altered bytes.
const QColor kIntervalBlue(10, 10, 240);
const QColor kAnswerRed(250, 10, 10);

// Pen position of the painted tests: room for the left arrowhead.
constexpr int kPenX = 60;
constexpr int kImageWidth = 240;
constexpr int kImageHeight = 24;

// Page x of a value inside the range on the default line painted at kPenX.
int paintedX(int value)
{
    // The 2 inches are 2880 page units for 20 steps, and 250 is the margin left of the minimum.
    // For 3 this gives 13 * 144 + 60 + 250 = 2182. Multiplying before dividing keeps the integer
    // result exact.
    return (value + 10) * 2880 / 20 + kPenX + 250;
}

// Searches direct children only and returns the first match, or null. The circles of an interval
// must therefore be looked up in that interval's group. The result points into the shape and must
// not be used after the shape is gone.
MGeometryElement* findByName(const MShape& shape, const char* name)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (shape.elementAt(i)->name() == name)
            return shape.elementAt(i);
    }
    return nullptr;
}

int countNamesEndingWith(const MShape& shape, const char* suffix)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i)
        n += shape.elementAt(i)->name().endsWith(suffix) ? 1 : 0;
    return n;
}

// The intervals cover both kinds of end and both unbounded sides. They leave gaps from -6 to -2
// and from 3 to 5, where the tests look for the bare axis at -4 and 4.
MLineGraph sampleLine()
{
    MLineGraph line;
    line.addInterval(MInterval(0, kIntervalUnboundedLow, -6, 1));
    line.addInterval(MInterval(0, -2, 3, 1));
    line.addInterval(MInterval(1, 5, kIntervalUnboundedHigh, 0));
    return line;
}

} // namespace

TEST(MLineGraphTest, DefaultsAndRefusedSetters)
{
    MLineGraph line;
    EXPECT_EQ(line.min(), -10);
    EXPECT_EQ(line.max(), 10);
    EXPECT_DOUBLE_EQ(line.length(), 2.0);
    EXPECT_EQ(line.colorMode(), 0);
    EXPECT_TRUE(line.intervals().isEmpty());

    // A refused setter returns 0 and must leave all values as they were, which the checks after
    // this group confirm. The minimum has to be strictly below the maximum and the length above
    // zero.
    EXPECT_EQ(line.setLength(0), 0);
    EXPECT_EQ(line.setLength(-1), 0);
    EXPECT_EQ(line.setRange(5, 5), 0);
    EXPECT_EQ(line.setRange(6, 5), 0);
    EXPECT_EQ(line.setRangeAndLength(1, 2, 0), 0);
    EXPECT_EQ(line.setRangeAndLength(2, 1, 3), 0);
    EXPECT_EQ(line.min(), -10);
    EXPECT_EQ(line.max(), 10);
    EXPECT_DOUBLE_EQ(line.length(), 2.0);

    EXPECT_EQ(line.setRange(-3, 7), 1);
    EXPECT_EQ(line.setLength(4.5), 1);
    EXPECT_EQ(line.min(), -3);
    EXPECT_EQ(line.max(), 7);
    EXPECT_DOUBLE_EQ(line.length(), 4.5);
    // A line without a usable length takes no range either.
    MLineGraph flat(0, 10, 0);
    EXPECT_EQ(flat.setRange(1, 2), 0);
    EXPECT_EQ(flat.min(), 0);
}

TEST(MLineGraphTest, TickStepsKeepTicksAtLeastAnEighthOfAnInchApart)
{
    // The expected step is the smallest of 1, 2 or 5 times a power of ten that keeps ticks at
    // least 0.125 inch apart. From -1000 to 1000 on 2 inches, one unit is 0.001 inch: 100 units
    // give 0.1, which is too close, and 200 give 0.2.
    const struct {
        int min;
        int max;
        double length;
        int step;
    } cases[] = {
        { -10, 10, 2.0, 2 },      // one unit is 0.1 inch, two units 0.2
        { 0, 10, 2.0, 1 },
        { 0, 100, 2.0, 10 },      // ten units 0.2 inch; a half would be 0.1
        { -1000, 1000, 2.0, 200 },
        { -5, 5, 0.5, 5 },        // one unit 0.05 inch, ten 0.5: a half 0.25
        { INT_MIN, INT_MAX, 2.0, 500000000 }, // bounded: the step stops growing
    };
    for (const auto& c : cases)
        EXPECT_EQ(MLineGraph(c.min, c.max, c.length).labelStep(), c.step) << c.min << ".." << c.max;
}

TEST(MLineGraphTest, PageMappingPutsUnboundedEndsAtTheLineEnds)
{
    const MLineGraph line;
    // Values near the unbounded ones skip the scale and go to the outer ends, 0 and 3381, beyond
    // the scaled part from 250 to 3130.
    EXPECT_DOUBLE_EQ(line.toPageX(9999999.9), 3381);
    EXPECT_DOUBLE_EQ(line.toPageX(-9999999.9), 0);
    EXPECT_DOUBLE_EQ(line.toPageX(-10), 250);
    EXPECT_DOUBLE_EQ(line.toPageX(0), 1690);
    EXPECT_DOUBLE_EQ(line.toPageX(10), 3130);
    EXPECT_DOUBLE_EQ(line.toPageX(10.005), 3130.72); // within one page unit past max
    // By scale 11 would be at 3274, but it is more than one page unit past the maximum.
    EXPECT_DOUBLE_EQ(line.toPageX(11), 3381);     // beyond: the right end
    EXPECT_EQ(line.lengthToPage(1), 144);
    // One inch is 1440 page units, shared here by three steps.
    EXPECT_EQ(MLineGraph(0, 3, 1.0).lengthToPage(1), 480);
    EXPECT_EQ(MLineGraph(0, 7, 1.0).lengthToPage(1), 206); // 205.7 rounds up
}

TEST(MLineGraphTest, FittingAndWideningTheRange)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 12, 15, 1));
    // Fitting only widens. The high end becomes 15 + 1 = 16, while the low end, 12 - 1 = 11, lies
    // inside the range and leaves -10 alone.
    line.fitRangeToIntervals(1);
    EXPECT_EQ(line.min(), -10);
    EXPECT_EQ(line.max(), 16);

    MLineGraph halfLines;
    halfLines.addInterval(MInterval(0, kIntervalUnboundedLow, -12.5, 0));
    halfLines.addInterval(MInterval(0, 3, kIntervalUnboundedHigh, 0));
    // Unbounded ends are left out of the fit; only -12.5 - 2 and 3 + 2 are considered.
    halfLines.fitRangeToIntervals(2);
    EXPECT_EQ(halfLines.min(), -15); // -14.5 rounded down
    EXPECT_EQ(halfLines.max(), 10);  // 5 lies inside already

    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The 12 added units are split between the two sides at random, so the test checks only
        // the total and that the old range stays covered. Seeding makes each round repeatable.
        threadSrand(seed);
        MLineGraph narrow(-3, 5, 2.0);
        narrow.widenRange(20);
        EXPECT_EQ(narrow.max() - narrow.min(), 20) << seed;
        EXPECT_LE(narrow.min(), -3) << seed;
        EXPECT_GE(narrow.max(), 5) << seed;
    }
    MLineGraph wide(-30, 30, 2.0);
    // A range of 60 is already wider than the 20 asked for and stays as it is.
    wide.widenRange(20);
    EXPECT_EQ(wide.min(), -30);
    EXPECT_EQ(wide.max(), 30);
}

TEST(MLineGraphTest, IntervalListsCopyCompareAndAssign)
{
    MLineGraph a = sampleLine();
    MLineGraph reordered;
    for (int i = a.intervals().size() - 1; i >= 0; --i)
        reordered.addInterval(*a.intervals().at(i));
    // The copy was filled from last to first, so this shows that order does not matter.
    EXPECT_EQ(a.hasSameIntervals(reordered), 1);
    reordered.setRange(0, 50); // range, length and mode are not compared
    reordered.setColorMode(kLineGraphAnswer);
    EXPECT_EQ(a.hasSameIntervals(reordered), 1);

    MLineGraph fewer;
    fewer.addInterval(MInterval(0, -2, 3, 1));
    EXPECT_EQ(a.hasSameIntervals(fewer), 0);
    fewer.copyIntervals(fewer); // copying into itself ends
    // Copying adds to the intervals already there, so one becomes two. A loop running up to the
    // growing count would never finish.
    EXPECT_EQ(fewer.intervals().size(), 2);

    MLineGraph copy(a);
    a.deleteAllIntervals();
    // The copy holds its own intervals and is unaffected when the source deletes its list.
    EXPECT_EQ(copy.intervals().size(), 3);
    MLineGraph assigned(0, 1, 1.0);
    assigned.addInterval(MInterval(1, 0, 1, 1));
    assigned.assign(copy);
    EXPECT_EQ(assigned.min(), -10);
    EXPECT_EQ(assigned.hasSameIntervals(copy), 1);
    // Assigning replaces the old interval, unlike copyIntervals; adding would give 4.
    EXPECT_EQ(assigned.intervals().size(), 3);
}

TEST(MLineGraphTest, MeasuringGivesTheLineAndLabelExtent)
{
    MLineGraph line;
    MScratchTwipsPainter scratch;
    MIntPoint pen(100, 0);
    // With 1 as the last argument draw only measures; with 0 it paints and moves the pen.
    const MTextExtent extent = line.draw(scratch.painter(), pen, 1);
    EXPECT_EQ(extent.width(), 3380);
    EXPECT_GT(extent.height(), 104);
    // Three quarters of whatever exceeds 104 counts as depth: a height of 304 would give 150.
    EXPECT_EQ(extent.depth(), (extent.height() - 104) * 3 / 4);
    EXPECT_EQ(pen.x, 100); // measuring does not move the pen

    // Lines that cannot be drawn measure nothing and draw nothing.
    for (MLineGraph broken : { MLineGraph(5, 5, 2.0), MLineGraph(6, 5, 2.0), MLineGraph(0, 5, 0.0),
                               MLineGraph(0, 5, -1.0), MLineGraph(0, 5, 1e9) }) {
        // Both outputs must refuse such a line: draw leaves the pen where it is even in painting
        // mode, and buildAxis returns null.
        MIntPoint at(0, 0);
        const MTextExtent none = broken.draw(scratch.painter(), at, 0);
        EXPECT_EQ(none.width(), 0);
        EXPECT_EQ(none.height(), 0);
        EXPECT_EQ(at.x, 0);
        EXPECT_EQ(broken.buildAxis(0, 255, 7, 0), nullptr);
    }
}

TEST(MLineGraphTest, PaintedLineMatchesItsReferenceAndItsGeometry)
{
    MLineGraph line = sampleLine();
    const QImage image = printedImage(line, kImageWidth, kImageHeight, MIntPoint(kPenX, 0));
    expectMatchesGeometryReference(image, "numberline.png");

    // The axis and a tick in black; the interval segment in blue on the line.
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(-4), -110), Qt::black, 60));
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(0) + 8, -72), kIntervalBlue));
    // The open end at -2: a white middle inside a blue ring.
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(-2), -72), Qt::white));
    // 51 across and 51 up is about 72 from the centre, which lands on the ring instead of its
    // white middle.
    EXPECT_TRUE(isBluish(colourAt(image, paintedX(-2) - 51, -72 + 51)));
    // The closed end at 3 is filled.
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(3), -72), kIntervalBlue));
    // The sample lies 40 above the line, so the blue comes from the dot and not from the segment.
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(3) + 40, -72 + 40), kIntervalBlue));
    // [5, unbounded) runs to the right end of the line and ends in an arrow.
    EXPECT_TRUE(isNearColour(colourAt(image, kPenX + 3380 - 10, -72), kIntervalBlue));
    // 42 above the line and 60 before its end is a spot that the arrowhead covers.
    EXPECT_TRUE(isNearColour(colourAt(image, kPenX + 3380 - 60, -30), kIntervalBlue, 80));
    // Between the intervals the line is black.
    EXPECT_TRUE(isNearColour(colourAt(image, paintedX(4), -72), Qt::black, 60));

    // The pen moves on by the width.
    MScratchTwipsPainter scratch;
    MIntPoint pen(0, 0);
    line.draw(scratch.painter(), pen, 0);
    EXPECT_EQ(pen.x, 3380);
}

TEST(MLineGraphTest, AnIntervalEntirelyLeftOfTheRangePaintsNothing)
{
    MLineGraph bare;
    MLineGraph outside;
    // Neither interval touches -10 to 10. The page mapping alone would not hide them, since it
    // puts 11 at the right end of the line, so the images must match pixel for pixel.
    outside.addInterval(MInterval(0, kIntervalUnboundedLow, -20, 1));
    outside.addInterval(MInterval(1, 11, 12, 1));
    EXPECT_EQ(printedImage(bare, kImageWidth, kImageHeight, MIntPoint(kPenX, 0)),
              printedImage(outside, kImageWidth, kImageHeight, MIntPoint(kPenX, 0)));
}

TEST(MLineGraphTest, AnswerModesColourTheIntervalsAndTheAxis)
{
    for (int mode : { kLineGraphAnswer, kLineGraphAnswerIntervals }) {
        MLineGraph line = sampleLine();
        line.setColorMode(mode);
        const QImage image = printedImage(line, kImageWidth, kImageHeight, MIntPoint(kPenX, 0));
        EXPECT_TRUE(isNearColour(colourAt(image, paintedX(3), -72), kAnswerRed)) << mode;
        // Both modes turn the intervals red, but only kLineGraphAnswer colours the axis too. The
        // sample at 4 lies in a gap, where nothing covers the axis.
        const QColor axis = mode == kLineGraphAnswer ? QColor(210, 4, 4) : QColor(Qt::black);
        EXPECT_TRUE(isNearColour(colourAt(image, paintedX(4), -72), axis, 60)) << mode;
    }
}

TEST(MLineGraphTest, TheAxisAsElementsNamesTicksAndLabels)
{
    const MLineGraph line;
    // The caller owns the returned shape. The last argument is the overhang, by which the axis
    // extends past each end of the line.
    const std::unique_ptr<MShape> axis(line.buildAxis(0, 255, 7, 100));
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->name(), "Line Graph");
    EXPECT_EQ(axis->layoutMode(), 3);
    auto* segment = dynamic_cast<MLineSegment*>(axis->elementAt(0));
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->name(), "Axis Group");
    EXPECT_EQ(segment->elementCount(), 3); // the segment and two arrowheads
    EXPECT_EQ(segment->segment()->style().width(), 24);
    // From -overhang to the far end plus the overhang, less the arrowheads.
    EXPECT_LT(segment->startPoint().x, 0);
    EXPECT_GT(segment->startPoint().x, -100);
    EXPECT_GT(segment->endPoint().x, 3380);
    EXPECT_LT(segment->endPoint().x, 3480);

    // The step is 2, so ticks run from -10 to 10 at every even number.
    EXPECT_EQ(countNamesEndingWith(*axis, " Tick"), 11);
    auto* tick = dynamic_cast<MSimpleLineSegment*>(findByName(*axis, "x = 4 Tick"));
    ASSERT_TRUE(tick);
    // 250 + 14 * 144 = 2266. In this form the axis lies at y = 0, so the tick reaches 48 to either
    // side of it.
    EXPECT_DOUBLE_EQ(tick->startPoint().x, 2266);
    EXPECT_DOUBLE_EQ(tick->startPoint().y, 48);
    EXPECT_DOUBLE_EQ(tick->endPoint().y, -48);
    EXPECT_EQ(tick->style().width(), 16);

    // How many labels fit depends on the measured text, so only limits are checked.
    const int labels = countNamesEndingWith(*axis, " Label");
    EXPECT_GE(labels, 2);
    EXPECT_LE(labels, 11);
    auto* zero = dynamic_cast<MLabel*>(findByName(*axis, "x = 0 Label"));
    ASSERT_TRUE(zero);
    EXPECT_DOUBLE_EQ(zero->position().x, 1690);
    // The label point is 16 below the lower end of the tick. Anchor 12 is 0x0C, which hangs the
    // text centred under that point.
    EXPECT_DOUBLE_EQ(zero->position().y, -64);
    EXPECT_EQ(zero->anchor(), 12);
    // Labels stand on every k-th tick only: a narrow line labels fewer.
    const std::unique_ptr<MShape> narrow(MLineGraph(-10, 10, 0.6).buildAxis(0, 255, 7, 0));
    ASSERT_TRUE(narrow);
    EXPECT_LT(countNamesEndingWith(*narrow, " Label"), countNamesEndingWith(*narrow, " Tick"));
}

TEST(MLineGraphTest, IntervalsAsElementsHaveDotsRingsAndArrows)
{
    MLineGraph line;
    line.addInterval(MInterval(0, -2, 3, 1));
    line.addInterval(MInterval(0, kIntervalUnboundedLow, -6, 0));
    const std::unique_ptr<MShape> intervals(line.buildIntervals(0xFF0000, 255));
    ASSERT_TRUE(intervals);
    EXPECT_EQ(intervals->name(), "Intervals");
    // Elements follow the order in which the intervals were added, and their names count from 1.
    ASSERT_EQ(intervals->elementCount(), 2);

    auto* first = dynamic_cast<MLineSegment*>(intervals->elementAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Interval 1 Group");
    EXPECT_EQ(first->segment()->style().width(), 50);
    auto* ring = dynamic_cast<MSimpleCircle*>(findByName(*first, "Open Circle"));
    auto* dot = dynamic_cast<MSimpleCircle*>(findByName(*first, "Closed Circle"));
    ASSERT_TRUE(ring);
    ASSERT_TRUE(dot);
    // 250 + 8 * 144 = 1402 for -2; the dot at 3 is five steps further on, at 2122.
    EXPECT_DOUBLE_EQ(ring->center().x, 1402);
    EXPECT_DOUBLE_EQ(ring->radius(), 60 * lineThicknessFactor());
    EXPECT_EQ(ring->style().width(), 24);
    EXPECT_DOUBLE_EQ(dot->center().x, 2122);
    EXPECT_DOUBLE_EQ(dot->radius(), 36);
    EXPECT_EQ(dot->style().width(), 72);
    // The segment stops at the ring and runs into the dot.
    EXPECT_DOUBLE_EQ(first->startPoint().x, 1402 + 60 * lineThicknessFactor());
    EXPECT_DOUBLE_EQ(first->endPoint().x, 2122);

    auto* second = dynamic_cast<MLineSegment*>(intervals->elementAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "Interval 2 Group");
    int arrows = 0;
    for (int i = 0; i < second->elementCount(); ++i)
        arrows += dynamic_cast<MSimplePolygon*>(second->elementAt(i)) ? 1 : 0;
    // Only the unbounded end has an arrowhead; the end at -6 is open and has a ring.
    EXPECT_EQ(arrows, 1);
    EXPECT_TRUE(findByName(*second, "Open Circle"));
    EXPECT_FALSE(findByName(*second, "Closed Circle"));
    // A line without intervals gives an empty shape, not null as an undrawable axis does.
    EXPECT_EQ(std::unique_ptr<MShape>(MLineGraph().buildIntervals(0, 255))->elementCount(), 0);
}

TEST(MLineGraphTest, TheElementFormMatchesItsReference)
{
    MLineGraph line = sampleLine();
    MShape picture;
    MShape* axis = line.buildAxis(0, 255, 7, 0);
    ASSERT_TRUE(axis);
    axis->addElement(line.buildIntervals(0xFF0000, 255));
    // Moving the axis after the intervals were added to it shifts both together and keeps them
    // aligned.
    axis->translate(60, -120);
    picture.addElement(axis);
    const QImage image = paintedImage(picture, kImageWidth, kImageHeight, MIntPoint()).convertToFormat(QImage::Format_RGB32);
    expectMatchesGeometryReference(image, "numberline_elements.png");
    // The closed dot at 3 (page x 2122 + 60) and the ring's white middle at -2.
    EXPECT_TRUE(isNearColour(colourAt(image, 2182, -120), QColor(0, 0, 255)));
    // The sample is taken off centre to miss the axis. Here the ring does not cover the axis,
    // whereas in the painted form its middle is white.
    EXPECT_TRUE(isNearColour(colourAt(image, 1462 + 30, -120 + 30), Qt::white));
    EXPECT_TRUE(isNearColour(colourAt(image, 1462, -120), Qt::black, 60)); // the axis shows through
}

TEST(MLineGraphTest, RecordRoundTripsAndRefusesUnusableLines)
{
    MLineGraph line = sampleLine();
    // Values other than the defaults are stored, so that a load which skipped a field would be
    // noticed.
    line.setRangeAndLength(-7, 9, 3.5);
    line.setColorMode(kLineGraphAnswerIntervals);
    const QByteArray bytes = storedForm(line);
    const auto back = reloaded<MLineGraph>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->min(), -7);
    EXPECT_EQ(back->max(), 9);
    EXPECT_DOUBLE_EQ(back->length(), 3.5);
    EXPECT_EQ(back->colorMode(), kLineGraphAnswerIntervals);
    EXPECT_EQ(back->hasSameIntervals(line), 1);
    EXPECT_EQ(storedForm(*back), bytes);

    QByteArray newer = bytes;
    newer[0] = 2;
    bool refused = false;
    loadWith(newer, [&](CArchive& ar) {
        MLineGraph fresh;
        try {
            // Serialize is called directly so that the exception type can be seen here.
            fresh.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);

    for (const auto& bad : { std::make_tuple(5, 5, 2.0), std::make_tuple(0, 5, 0.0),
                             std::make_tuple(0, 5, 1e12) }) {
        // The record is complete and has the current version and no intervals, so the refusal can
        // only come from its range or length.
        const QByteArray damaged = storeWith([&](CArchive& ar) {
            ar.writeInt32(1);
            ar.writeInt32(std::get<0>(bad));
            ar.writeInt32(std::get<1>(bad));
            ar.writeDouble(std::get<2>(bad));
            ar.writeInt32(0);
            ar.writeCount(0);
        });
        // The target starts with three intervals and the default range, to show that a refused
        // load changes neither.
        MLineGraph target = sampleLine();
        EXPECT_FALSE(loadInto(target, damaged));
        EXPECT_EQ(target.min(), -10);
        EXPECT_EQ(target.intervals().size(), 3);
    }
    // Every truncation is refused and leaves the line whole.
    for (int n = 0; n < bytes.size(); ++n) {
        // An empty target exposes a load that adds intervals as it reads: bytes ending in the
        // second interval would leave the first behind.
        MLineGraph target;
        EXPECT_FALSE(loadInto(target, bytes.left(n))) << n;
        EXPECT_TRUE(target.intervals().isEmpty()) << n;
    }
    // The fixed seed gives the same 500 altered records on every run. Some may still load, so the
    // result is ignored; the point is that each load returns.
    std::mt19937 rng(20261215);
    for (int round = 0; round < 500; ++round) {
        MLineGraph target;
        loadInto(target, mutatedBytes(bytes, 1 + round % 3, rng));
    }
}

}  // namespace mlinegraph_test
