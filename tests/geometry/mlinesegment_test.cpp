// The segment figure: names, arrowheads with and without shortening, labels
// beside it, the length label, perpendiculars with their bracket, arcs and
// circles held the same way, and reloading them.

#include "geometrytesting.h"

#include "geometry/marc.h"
#include "geometry/mcircle.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/mmathobject.h"

#include <gtest/gtest.h>

namespace mlinesegment_test {

namespace {

// An arrowhead keeps its tip as the first point of its list, so this reads just that one. The
// result of firstPoint is ignored: callers pass a head that has points.
MPoint tipOf(const MSimplePolygon* head)
{
    MPoint tip;
    head->firstPoint(tip);
    return tip;
}

} // namespace

TEST(MLineSegmentTest, NamesComeFromTheFigureName)
{
    MLineSegment figure(0, 0, 100, 0, CString("AB"));
    EXPECT_EQ(figure.name(), CString("AB Group"));
    EXPECT_EQ(figure.segment()->name(), CString("AB"));
    EXPECT_EQ(figure.addStartArrow(1, false)->name(), CString("AB Group Point 1 Arrow"));
    EXPECT_EQ(figure.addEndArrow(1, false)->name(), CString("AB Group Point 2 Arrow"));
    EXPECT_EQ(figure.addLengthLabel(true, 0, 1, 0)->name(), CString("AB Group Label"));
    // An empty figure name gives plain "Group", with no leading space.
    EXPECT_EQ(MLineSegment(CString()).name(), CString("Group"));

    const std::unique_ptr<MLineSegment> back = roundTrip(figure);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->elementCount(), figure.elementCount());
    // After loading, segment() has to refer to the loaded element 0. If the loader kept a segment
    // of its own beside the stored one, the counts compared here and after the second round trip
    // would grow.
    ASSERT_EQ(back->segment(), back->elementAt(0));
    EXPECT_EQ(back->segment()->getRuntimeClass()->className(), CString("MSimpleLineSegment"));
    EXPECT_EQ(back->segment()->name(), CString("AB"));
    // Stored and loaded again, it still holds one segment.
    const std::unique_ptr<MLineSegment> again = roundTrip(*back);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->elementCount(), figure.elementCount());
}

TEST(MLineSegmentTest, ArrowheadsStandBeyondTheEndsOrShortenThem)
{
    MLineSegment shortened(0, 0, 1000, 0, CString());
    expectNear(tipOf(shortened.addStartArrow(1, true)), MPoint(18, 0), 1e-9, "18 inside the old start");
    // Shortening moves the segment's end to 35.5, which lies 17.5 behind the tip at 18. The
    // unshortened head below stands out by that same 17.5, to x = -17.5, and leaves the start
    // alone.
    expectNear(shortened.startPoint(), MPoint(35.5, 0), 1e-9, "start moved in");
    // The far end mirrors the near one: 1000 - 18 = 982. The start moved in by the first head does
    // not shift it.
    expectNear(tipOf(shortened.addEndArrow(1, true)), MPoint(982, 0), 1e-9, "end tip");

    MLineSegment plain(0, 0, 1000, 0, CString());
    expectNear(tipOf(plain.addStartArrow(1, false)), MPoint(-17.5, 0), 1e-9, "outside the start");
    expectNear(plain.startPoint(), MPoint(0, 0), 0, "start kept");

    // A segment of zero length has no direction to lay a head along. Both heads are still added,
    // as elements 1 and 2 behind the segment, but all their points fall on (50, 50).
    MLineSegment point(50, 50, 50, 50, CString());
    point.addArrows(1, false);
    ASSERT_EQ(point.elementCount(), 3);
    for (int i = 1; i < 3; ++i) {
        const auto* head = static_cast<const MSimplePolygon*>(point.elementAt(i));
        for (int k = 0; k < head->rawPointCount(); ++k) {
            MPoint p;
            head->pointAt(k, p);
            expectNear(p, MPoint(50, 50), 0, "collapsed head");
        }
    }
    // Without a segment nothing is added.
    MLineSegment empty(CString("E"));
    EXPECT_EQ(empty.addStartArrow(1, true), nullptr);
    EXPECT_EQ(empty.addPerpendicular(100, 100, 0.5, true, CString()), nullptr);
    EXPECT_EQ(empty.length(), 0);
}

TEST(MLineSegmentTest, PerpendicularsCarryABracketOnALongArm)
{
    MLineSegment base(0, 0, 1000, 0, CString());
    // The foot lies at 0.25 * 1000 = 250 along the base. The first length goes to the left of its
    // direction and the second to the right, so the figure runs from y = -100 up to y = 300.
    MLineSegment* p = base.addPerpendicular(300, 100, 0.25, true, CString("P"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), CString("P Group"));
    expectNear(p->startPoint(), MPoint(250, -100), 1e-9, "from the right");
    expectNear(p->endPoint(), MPoint(250, 300), 1e-9, "to the left");
    ASSERT_EQ(base.elementCount(), 3);
    // Element 1 is the perpendicular and element 2 its bracket, which belongs to the base figure
    // and not to the perpendicular. The bracket's sides are 140 long: 250 + 140 = 390 along the
    // base, then up to y = 140.
    const auto* bracket = dynamic_cast<const MShape*>(base.elementAt(2));
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->name(), CString("P Right Angle Bracket"));
    const auto* leg = static_cast<const MSimpleLineSegment*>(bracket->elementAt(0));
    expectNear(leg->startPoint(), MPoint(390, 0), 1e-9, "towards the end of the base");
    expectNear(leg->endPoint(), MPoint(390, 140), 1e-9, "the bracket's corner");

    MLineSegment other(0, 0, 1000, 0, CString());
    other.addPerpendicular(200, 100, 0.75, true, CString("Q"));
    EXPECT_EQ(other.elementCount(), 2); // 200 is not longer than 210
}

TEST(MLineSegmentTest, LabelsBesideTheSegment)
{
    MLineSegment figure(0, 0, 1234, 0, CString("S"));
    const MLabel* length = figure.addLengthLabel(true, 0, 0.1, 100);
    // The text is the length times the factor, divided by 10: 1234 * 0.1 / 10 = 12.34, shown as
    // 12.3.
    ASSERT_EQ(length->content().count(), 1);
    EXPECT_EQ(length->content().at(0)->toText(), CString("12.3"));
    EXPECT_EQ(length->anchor(), 0x80);
    expectNear(length->position(), MPoint(617, 50), 1e-9, "50 above the middle");

    // Passing false puts the label on the right of the segment, below it here as the segment runs
    // along +x. The last argument adds the dot, which is why the count below rises by two for this
    // call.
    const MLabel* below = figure.addLabelAt(textLabel("x"), false, 0.5, 20, kPlaceChosenAnchor, CString("x"), true);
    expectNear(below->position(), MPoint(617, -70), 1e-9, "on the right side");
    EXPECT_EQ(below->anchor(), 0x0C);
    EXPECT_EQ(figure.elementCount(), 4); // segment, label, dot, label
}

TEST(MArcFigureTest, SidesAndReloads)
{
    MArc arc(MPoint(0, 0), 1000, 0, 90, false, CString("A"));
    MLineSegment* start = arc.addStartSide();
    MLineSegment* end = arc.addEndSide();
    EXPECT_EQ(start->name(), CString("A Group Start Side Group"));
    expectNear(start->endPoint(), MPoint(1000, 0), 1e-9, "start side");
    expectNear(end->endPoint(), MPoint(0, 1000), 1e-9, "end side");

    // A copy has to point arc() at its own element 0. A pointer merely copied would still lead
    // into the source figure and dangle once that is gone.
    MArc copy(arc);
    EXPECT_EQ(copy.arc(), copy.elementAt(0));
    EXPECT_NE(copy.arc(), arc.arc());
    const std::unique_ptr<MArc> back = roundTrip(arc);
    ASSERT_TRUE(back);
    // The three elements are the arc and its two sides.
    EXPECT_EQ(back->elementCount(), 3);
    EXPECT_EQ(back->arc(), back->elementAt(0));
    EXPECT_DOUBLE_EQ(back->arc()->endAngle(), 90);

    MCircle circle(1, 2, 3, CString("C"));
    const std::unique_ptr<MCircle> circleBack = roundTrip(circle);
    ASSERT_TRUE(circleBack);
    EXPECT_EQ(circleBack->elementCount(), 1);
    EXPECT_DOUBLE_EQ(circleBack->circle()->radius(), 3);
}

}  // namespace mlinesegment_test
