// The coordinate plane: its range and mapping, its record, unusable ranges
// and sizes, sample snapping, border clipping, and the axes, grid and
// number labels that the one building pass makes.

#include "geometrytesting.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/morderedpair.h"

#include <QBuffer>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include "support/sourcetree.h"

namespace mgeometrygraph_test {

namespace {

// The plane of most tests: -10..10 both ways on 2 x 2 inches, grid, names
// and numbers.
MGeometryGraph standardGraph(const char* name = "G")
{
    // The two sizes come height first, then width. The four flags after them switch on the axis
    // names, the grid, equal scales and the number labels, and the last argument asks for whole
    // steps. Twenty units on 2880 leave 144 page units for a unit, the factor behind most
    // positions expected below.
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(name), 1, 1, 0);
}

// Searches depth first: an element is tested before its own contents, and the first match in
// drawing order wins. The result still belongs to the shape, so it must not be used once an edit
// has taken it out. Returns null when nothing of that name and type is found.
template <typename T>
T* findNamed(const MShape& shape, const char* name)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (e->name() == name) {
            // A match in name but not in type does not end the search; the element's contents and
            // its later siblings are still tried.
            if (auto* typed = dynamic_cast<T*>(e))
                return typed;
        }
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (T* inner = findNamed<T>(*sub, name))
                return inner;
        }
    }
    return nullptr;
}

// Counts at every depth but leaves out the shape passed in. An element that is both a T and a
// shape counts once itself and then adds whatever it holds.
template <typename T>
int countOf(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<T*>(e))
            ++n;
        if (auto* sub = dynamic_cast<MShape*>(e))
            n += countOf<T>(*sub);
    }
    return n;
}

// The graph part of a record written by hand: the shape record, then the
// given version and fields (names only when asked).
QByteArray graphRecord(int version, bool withNames, int xMin, int xMax)
{
    // The plane's own fields follow the record of its base shape, so a plain shape named G
    // supplies the front part.
    QByteArray bytes = storedForm(MShape(CString("G")));
    QBuffer buffer(&bytes);
    // Append puts the fields behind the shape record; without it they would be written over its
    // start.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    {
        // The inner block ends the archive before the buffer is closed, so nothing is still to be
        // written when the bytes are returned.
        CArchive ar(&buffer, kArchiveStore);
        ar.writeInt32(version);
        // The record holds the width first and then the height, the reverse of the constructor's
        // order. The two differ here so that a swap shows up when they are read back.
        ar.writeDouble(2880);
        ar.writeDouble(1440);
        ar.writeInt32(xMin);
        ar.writeInt32(xMax);
        ar.writeInt32(-5);
        ar.writeInt32(5);
        // Version 1 ends after the range, while version 2 goes on with the two axis names. The
        // caller has to pass a version and a flag that fit each other.
        if (withNames) {
            ar << CString("t");
            ar << CString("v");
        }
    }
    buffer.close();
    return bytes;
}

} // namespace

// Element names are the plane's name, the variable and the value, so the tests address lines and
// labels by text. Page positions are taken from the plane's origin with y growing upwards, which
// is why a label below the x axis has a negative y.
TEST(MGeometryGraphTest, TheStandardPlaneHasItsAxesFirstAndGridLinesEveryTwoUnits)
{
    const MGeometryGraph graph = standardGraph();
    // Stops here if the axes are missing, since the next lines index the first two elements.
    ASSERT_GE(graph.elementCount(), 2);
    EXPECT_EQ(graph.elementAt(0)->name(), "G X-Axis Group");
    EXPECT_EQ(graph.elementAt(1)->name(), "G Y-Axis Group");
    EXPECT_EQ(graph.xAxis(), graph.elementAt(0));
    EXPECT_EQ(graph.yAxis(), graph.elementAt(1));
    for (const char* present : { "G x = 2", "G x = -2", "G x = 10", "G y = -10", "G y = 4" })
        EXPECT_NE(findNamed<MSimpleLineSegment>(graph, present), nullptr) << present;
    // 1 and 3 are no multiples of the step 2, and at 0 the axis itself stands in place of a grid
    // line.
    for (const char* absent : { "G x = 1", "G x = 0", "G y = 0", "G y = 3" })
        EXPECT_EQ(findNamed<MSimpleLineSegment>(graph, absent), nullptr) << absent;
    EXPECT_EQ(graph.xGridStep(), 2);
    EXPECT_EQ(graph.yGridStep(), 2);
    // -6 is a multiple of the y step 2, and 3 is not.
    EXPECT_TRUE(graph.isOnYGridLine(-6));
    EXPECT_FALSE(graph.isOnYGridLine(3));

    // Grid lines span the plane exactly; numbers hang below the x axis and
    // stand left of the y axis.
    const MSimpleLineSegment* line = findNamed<MSimpleLineSegment>(graph, "G x = 2");
    // x = 2 lies at 2 * 144 = 288, and the line runs from y = -10 to y = 10, which is -1440 to
    // 1440.
    expectNear(line->startPoint(), MPoint(288, -1440), 1e-9, "start");
    expectNear(line->endPoint(), MPoint(288, 1440), 1e-9, "end");
    // "-10" is too wide for every step of 288 page units on the x axis,
    // while the y numbers, one line high, fit every step.
    EXPECT_EQ(findNamed<MLabel>(graph, "G x = 2 Label"), nullptr);
    const MLabel* four = findNamed<MLabel>(graph, "G x = 4 Label");
    ASSERT_NE(four, nullptr);
    // 4 * 144 = 576 along the axis, and 7 page units below it.
    expectNear(four->position(), MPoint(576, -7), 1e-9, "x label");
    EXPECT_EQ(four->anchor(), 12);
    EXPECT_NE(findNamed<MLabel>(graph, "G y = 2 Label"), nullptr);
    // The y axis leaves out its zero.
    EXPECT_EQ(findNamed<MLabel>(graph, "G y = 0 Label"), nullptr);
    const MLabel* minusFour = findNamed<MLabel>(graph, "G y = -4 Label");
    ASSERT_NE(minusFour, nullptr);
    // The same gap of 7 page units, this time to the left of the y axis, at -4 * 144 = -576.
    expectNear(minusFour->position(), MPoint(-7, -576), 1e-9, "y label");
    EXPECT_EQ(minusFour->anchor(), 0x42);
    EXPECT_NE(findNamed<MLabel>(graph, "G X-Axis Label"), nullptr);
    EXPECT_NE(findNamed<MLabel>(graph, "G Y-Axis Label"), nullptr);
}

// An axis runs 170 page units past an edge and carries an arrowhead there. Where the range begins
// at the origin it starts exactly at the origin, with no arrowhead at that end.
TEST(MGeometryGraphTest, AxesOvershootEveryEdgeTheyReachAndStartAtTheOriginOtherwise)
{
    // With all four flags off the building pass makes nothing but the two axes, which the element
    // count below confirms.
    const MGeometryGraph both(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString("B"), 1, 1, 0);
    auto* x = dynamic_cast<MLineSegment*>(both.xAxis());
    auto* y = dynamic_cast<MLineSegment*>(both.yAxis());
    ASSERT_TRUE(x && y);
    expectNear(x->startPoint(), MPoint(-1440 - 170, 0), 1e-9, "x start");
    expectNear(x->endPoint(), MPoint(1440 + 170, 0), 1e-9, "x end");
    expectNear(y->startPoint(), MPoint(0, -1440 - 170), 1e-9, "y start");
    // Each arrowhead is one polygon inside the axis element, so counting polygons counts the ends
    // that overshoot.
    EXPECT_EQ(countOf<MSimplePolygon>(*x), 2);
    EXPECT_EQ(countOf<MSimplePolygon>(*y), 2);
    EXPECT_EQ(x->segment()->style().width(), 14);
    EXPECT_EQ(both.elementCount(), 2);

    // Ten units on 1440 give 144 page units a unit again, but both axes now have the origin at
    // their lower end.
    const MGeometryGraph quadrant(0, 10, 0, 10, 1440, 1440, 0, 0, 0, 0, CString("Q"), 1, 1, 0);
    auto* qx = dynamic_cast<MLineSegment*>(quadrant.xAxis());
    ASSERT_NE(qx, nullptr);
    expectNear(qx->startPoint(), MPoint(0, 0), 1e-9, "quadrant start");
    expectNear(qx->endPoint(), MPoint(1440 + 170, 0), 1e-9, "quadrant end");
    EXPECT_EQ(countOf<MSimplePolygon>(*qx), 1);

    // Works on a copy because the plane under test is const; the count over the whole plane covers
    // both axes at once.
    MGeometryGraph stripped = both;
    stripped.removeAxisArrowheads();
    EXPECT_EQ(countOf<MSimplePolygon>(stripped), 0);
    // A plane made from a name alone has no axes, and removing their arrowheads must cope with
    // that without adding anything.
    MGeometryGraph bare(CString("N"));
    bare.removeAxisArrowheads();
    EXPECT_EQ(bare.elementCount(), 0);
}

// The step is the first on the ladder of its kind that leaves enough page units between
// neighbours. In the rows with a usable ladder the chosen step spans at least 180, whereas a unit
// spanning 144 is passed over.
TEST(MGeometryGraphTest, ChooseAxisStepFollowsTheLaddersOfEachKind)
{
    struct Case {
        double page;
        double range;
        int kind;
        int whole;
        double step;
    };
    // Each row gives the side's length, the number of units on it, the kind and the whole flag.
    // For 1440 and 360 degrees a degree spans 4, so 45 spans 180. For 1440 and 1000 numbers a unit
    // spans 1.44, so 200 spans 288. An unknown kind, an empty side or an empty range falls back to
    // 1.
    const Case cases[] = {
        { 1440, 360, kAxisDegrees, 0, 45 },
        { 1440, 20000, kAxisDegrees, 0, 2880 }, // 720 doubled twice
        { 2880, 20, kAxisNumbers, 0, 2 },
        { 14400, 10, kAxisNumbers, 0, 0.25 },
        { 14400, 10, kAxisNumbers, 1, 1 },
        { 1440, 10, kAxisNumbers, 0, 2 },
        { 1440, 1000, kAxisNumbers, 0, 200 },
        { 1440, 100, kAxisNumbers, 0, 20 },
        { 1440, 6, kAxisRadians, 0, M_PI / 4 },
        { 100, 20, kAxisRadians, 0, 16 * M_PI }, // 2 pi doubled three times
        { 1440, 20, 7, 0, 1 },
        { 0, 20, kAxisNumbers, 0, 1 },
        { 1440, 0, kAxisNumbers, 0, 1 },
        { 1e-300, 2e9, kAxisNumbers, 0, 1e19 }, // the multiplying ladder stops
    };
    for (const Case& c : cases) {
        MExpression out;
        const double step = MGeometryGraph::chooseAxisStep(c.page, c.range, &out, c.kind, c.whole);
        // For this row the step in the table is not compared. It matters just that the ladder ends
        // with a finite number although the side is almost nothing.
        if (c.page == 1e-300) {
            EXPECT_TRUE(std::isfinite(step));
            continue;
        }
        // The tolerance grows with the step, so 0.25 and 2880 are held to the same relative
        // accuracy.
        EXPECT_NEAR(step, c.step, 1e-9 * c.step) << c.page << " " << c.range << " kind " << c.kind;
    }
    // The step also comes back as an expression, so that labels can show an exact fraction of pi
    // instead of a rounded decimal.
    MExpression quarterPi;
    MGeometryGraph::chooseAxisStep(1440, 6, &quarterPi, kAxisRadians, 0);
    // Accepts pi as a variable, as the letters or as the UTF-8 sign, so the check does not hang on
    // one way of writing it.
    EXPECT_TRUE(quarterPi.hasVariables(false) || quarterPi.toText().find("pi") >= 0
                || quarterPi.toText().find("\xCF\x80") >= 0)
        << quarterPi.toText().constData();
    double v = 0;
    // The value is read only after the evaluation has succeeded; otherwise the comparison would
    // test the initial 0.
    ASSERT_TRUE(quarterPi.evaluate(&v));
    EXPECT_NEAR(v, M_PI / 4, 1e-12);
}

TEST(MGeometryGraphTest, FineStepsAreLightBetweenWholeNumbersAndWholeStepsNeverFine)
{
    // 400 page units a unit: a quarter spans 100, a half 200.
    MGeometryGraph fine(-10, 10, -10, 10, 8000, 8000, 0, 1, 0, 1, CString("F"), 1, 1, 0);
    // The quarter's 100 page units are too few and the half's 200 are enough, so the grid settles
    // on halves.
    EXPECT_EQ(fine.xGridStep(), 0.5);
    const MSimpleLineSegment* half = findNamed<MSimpleLineSegment>(fine, "F x = 2.5");
    const MSimpleLineSegment* whole = findNamed<MSimpleLineSegment>(fine, "F x = 3");
    ASSERT_TRUE(half && whole);
    // All three bytes are equal, so both colours are greys: 0xD2 is 210, the lighter one for the
    // half, and 0x64 is 100 for the whole number. This is read before the removal below takes the
    // half line out of the plane.
    EXPECT_EQ(half->style().color(), 0xD2D2D2);
    EXPECT_EQ(whole->style().color(), 0x646464);
    EXPECT_EQ(half->style().width(), 8);

    // Touches the lines of x alone: x = 2.5 goes, while x = 3 and the fractional line y = 2.5
    // stay.
    fine.removeFractionalXGridLines();
    EXPECT_EQ(findNamed<MSimpleLineSegment>(fine, "F x = 2.5"), nullptr);
    EXPECT_NE(findNamed<MSimpleLineSegment>(fine, "F x = 3"), nullptr);
    EXPECT_NE(findNamed<MSimpleLineSegment>(fine, "F y = 2.5"), nullptr);

    // Quarters spanning 425 page units leave room for fractional numbers.
    MGeometryGraph quarters(-2, 2, -2, 2, 6800, 6800, 0, 0, 0, 1, CString("Q"), 1, 1, 0);
    // Counts the x numbers with a fractional value, or those with a whole one, as the argument
    // asks. It collects the labels afresh on each call, so it can be used before and after an
    // edit.
    auto xNumbers = [&](bool fractional) {
        QList<MLabel*> labels;
        quarters.collectLabels(labels);
        int n = 0;
        for (MLabel* label : labels) {
            const CString& name = label->name();
            // Keeps out the numbers of the y axis, whose names have another variable after the
            // plane's name.
            if (name.find("Q x = ") != 0)
                continue;
            // The prefix has six characters, and what follows the number is cut at the next space:
            // "Q x = 0.25 Label" gives 0.25.
            const double v = QString::fromUtf8(name.mid(6).constData()).section(' ', 0, 0).toDouble();
            // The label counts when its being fractional equals the wanted answer; the comparison
            // adds 1 or 0. The small margin keeps rounding in the parsed number from making a
            // whole value look fractional.
            n += (std::abs(v - std::round(v)) > 1e-9) == fractional;
        }
        return n;
    };
    EXPECT_GT(xNumbers(true), 0);
    // Taken before the removal, so that the later comparison shows no whole number was lost with
    // the fractional ones.
    const int wholeNumbers = xNumbers(false);
    EXPECT_GT(wholeNumbers, 0);
    quarters.removeFractionalXNumberLabels();
    EXPECT_EQ(xNumbers(true), 0);
    EXPECT_EQ(xNumbers(false), wholeNumbers);

    // The same plane as F in range, size and grid, but with the last argument set. Halves would
    // fit, yet the step stays at 1.
    const MGeometryGraph whole1(-10, 10, -10, 10, 8000, 8000, 0, 1, 0, 0, CString("W"), 1, 1, 1);
    EXPECT_EQ(whole1.xGridStep(), 1);
    EXPECT_EQ(findNamed<MSimpleLineSegment>(whole1, "W x = 2.5"), nullptr);
}

// The kind of an axis decides both its ladder and how its numbers are written: degrees as a number
// with its sign, radians as an expression in pi.
TEST(MGeometryGraphTest, DegreeAxesLabelWithTheSignAndRadianAxesKeepMultiplesOfPi)
{
    const MGeometryGraph degrees(0, 360, -2, 2, 1440, 1440, 0, 0, 0, 1, CString("D"), kAxisDegrees, 1, 0);
    EXPECT_EQ(degrees.xKind(), kAxisDegrees);
    // The grid flag is off, so the step keeps its "none" value of -1 even though the axis has
    // numbers.
    EXPECT_EQ(degrees.xGridStep(), -1);
    // Steps of 45 degrees, labelled every fourth step.
    const MLabel* l = findNamed<MLabel>(degrees, "D x = 180 Label");
    ASSERT_NE(l, nullptr);
    // The label is made of two items, in contrast to the radian labels below, which hold a single
    // expression.
    ASSERT_EQ(l->content().count(), 2);
    EXPECT_NE(l->content().toSourceText().find("\xC2\xB0"), -1) << l->content().toSourceText().constData();

    // Eight units on 1440: pi/4 spans about 141, pi/2 about 283.
    const MGeometryGraph radians(-4, 4, -2, 2, 1440, 1440, 0, 1, 0, 1, CString("R"), kAxisRadians, 1, 0);
    // A unit spans 1440 / 8 = 180 page units here, so pi/4 is too narrow and the grid takes pi/2.
    EXPECT_NEAR(radians.xGridStep(), M_PI / 2, 1e-12);
    int piLabels = 0;
    QList<MLabel*> labels;
    radians.collectLabels(labels);
    for (MLabel* label : labels) {
        if (label->name().find("R x = ") == 0) {
            ++piLabels;
            double value = 0;
            // Gives null when the content is anything but one expression, so this also checks that
            // a radian label carries no extra text.
            MExpression* e = label->content().singleExpression();
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(e->evaluate(&value));
            // Exact multiples, not hundredths.
            EXPECT_NEAR(std::fmod(std::abs(value), M_PI / 2), 0, 1e-9) << label->name().constData();
        }
    }
    // Without this the loop would pass just as well on a plane that had no x labels at all.
    EXPECT_GT(piLabels, 0);
}

// A side longer than any page would carry a label every step; no axis
// gets more labels than a page shows, and they still reach both ends. A
// plane of the whole int range has room for few labels, if any.
TEST(MGeometryGraphTest, NumberLabelsPerAxisStayWithinWhatAPageShows)
{
    struct Case {
        int lo, hi;
        double side;
        int fewest, most;
    };
    // The first plane gives a unit 10 page units, so its side has room for far more numbers than
    // the 144 allowed. In the second the range spans 2^32 - 1 units, more than an int holds, so
    // working out that span in int would overflow.
    const Case cases[] = {
        { -10000, 10000, 200000, 100, 144 },
        { std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1440, 0, 8 },
    };
    for (const Case& c : cases) {
        MGeometryGraph plane(c.lo, c.hi, c.lo, c.hi, c.side, c.side, 0, 0, 0, 1, CString("W"), 1, 1, 0);
        QList<MLabel*> labels;
        plane.collectLabels(labels);
        int xLabels = 0;
        // Starting both ends at 0 is sound because each range has 0 inside it, with labels
        // expected on either side.
        double leftmost = 0;
        double rightmost = 0;
        for (MLabel* label : labels) {
            if (!label->name().startsWith("W x = "))
                continue;
            ++xLabels;
            leftmost = std::min(leftmost, label->position().x);
            rightmost = std::max(rightmost, label->position().x);
        }
        EXPECT_GE(xLabels, c.fewest) << c.hi;
        EXPECT_LE(xLabels, c.most) << c.hi;
        // Only the long side has to be covered: its labels must spread over more than 160000 of
        // 200000 page units. The other plane may have no labels, which leaves both ends at 0.
        if (c.fewest > 0) {
            EXPECT_GT(rightmost - leftmost, c.side * 0.8) << c.hi;
        }
    }
}

// With equal scales the axis whose unit is longer on the page gives way, so the plane shrinks and
// stays within the size asked for.
TEST(MGeometryGraphTest, EqualScaleShrinksTheLargerUnit)
{
    struct Case {
        int yMax;
        double height;
        double width;
        double wantHeight;
        double wantWidth;
    };
    // First row: y has 4000 / 10 = 400 a unit and x has 200, so the height becomes 10 * 200 =
    // 2000. Second row: y has 100 and x 200, so the width becomes 1000. Third row: 2000 / 20 and
    // 1000 / 10 are both 100.
    const Case cases[] = {
        { 10, 4000, 2000, 2000, 2000 }, // y unit larger: height shrinks
        { 10, 1000, 2000, 1000, 1000 }, // y unit smaller: width shrinks
        { 20, 2000, 1000, 2000, 1000 }, // equal units: nothing changes
    };
    for (const Case& c : cases) {
        const MGeometryGraph g(0, 10, 0, c.yMax, c.height, c.width, 0, 0, 1, 0, CString("E"), 1, 1, 0);
        EXPECT_DOUBLE_EQ(g.height(), c.wantHeight) << c.yMax;
        EXPECT_DOUBLE_EQ(g.width(), c.wantWidth) << c.yMax;
    }
}

// Edits find their lines by name, and an empty plane name leaves no prefix to match. The edit must
// then leave everything in place rather than pick elements by a half-empty pattern.
TEST(MGeometryGraphTest, AnEmptyNameStillFindsTheAxesAndEditsNothingByMistake)
{
    MGeometryGraph graph(-10, 10, -10, 10, 8000, 8000, 0, 1, 0, 0, CString(), 1, 1, 0);
    // With no plane name the separating space is dropped too, and the axis is still found.
    EXPECT_EQ(graph.elementAt(0)->name(), "X-Axis Group");
    EXPECT_NE(graph.xAxis(), nullptr);
    // Range, size and grid are those of the plane F above, whose step is a half, so the call has
    // fractional lines it could wrongly take.
    const int before = graph.elementCount();
    graph.removeFractionalXGridLines();
    EXPECT_EQ(graph.elementCount(), before);
}

TEST(MGeometryGraphTest, GridEditsByName)
{
    MGeometryGraph graph = standardGraph();
    // The pointer is kept across the edit on purpose: extending changes the line in place, so the
    // same element shows the new ends.
    MSimpleLineSegment* row = findNamed<MSimpleLineSegment>(graph, "G y = 2");
    ASSERT_NE(row, nullptr);
    // The first amount goes to the left end and the second to the right: -1440 - 100 = -1540 and
    // 1440 + 50 = 1490. The line's height of 2 * 144 = 288 does not change.
    graph.extendHorizontalGridLines(100, 50);
    expectNear(row->startPoint(), MPoint(-1540, 288), 1e-9, "start");
    expectNear(row->endPoint(), MPoint(1490, 288), 1e-9, "end");
    // A vertical line keeps its lower end, since the edit is limited to the horizontal ones.
    EXPECT_EQ(findNamed<MSimpleLineSegment>(graph, "G x = 2")->startPoint().y, -1440);

    MShape columns;
    graph.moveXGridLinesTo(&columns);
    // The even numbers from -10 to 10 without 0 make ten lines.
    EXPECT_EQ(columns.elementCount(), 10);
    MShape xNumbers;
    graph.moveXNumberLabelsTo(&xNumbers);
    EXPECT_GT(xNumbers.elementCount(), 0);
    EXPECT_EQ(findNamed<MLabel>(graph, "G x = 2 Label"), nullptr);
    EXPECT_NE(findNamed<MLabel>(graph, "G y = 2 Label"), nullptr);
    // A null target is allowed: the labels leave the plane and go to no other shape.
    graph.moveYNumberLabelsTo(nullptr);
    EXPECT_EQ(findNamed<MLabel>(graph, "G y = 2 Label"), nullptr);
}

TEST(MGeometryGraphTest, MappingAndContainment)
{
    MGeometryGraph graph(CString("M"));
    // 2880 page units for 20 units of x and 1440 for 10 of y give 144 both ways. The two sides
    // differ, so mixing up height and width would show.
    ASSERT_TRUE(graph.setRangeAndSize(-10, 10, -5, 5, 1440, 2880));
    EXPECT_DOUBLE_EQ(graph.xLengthToPage(1), 144);
    EXPECT_DOUBLE_EQ(graph.yLengthToPage(1), 144);
    MPoint p(3, -2);
    // 3 * 144 = 432 and -2 * 144 = -288. This direction returns a new point and leaves its
    // argument as it was.
    expectNear(graph.pointToPage(p), MPoint(432, -288), 1e-9, "to page");
    expectNear(p, MPoint(3, -2), 0, "argument kept");
    MPoint q(432, -288);
    // The way back works through the pointer and returns the result as well, so a caller who still
    // needs the page point has to copy it first.
    expectNear(graph.pointToGraph(&q), MPoint(3, -2), 1e-12, "to graph");
    expectNear(q, MPoint(3, -2), 1e-12, "argument changed");
    MVector v(1, 1);
    expectNear(graph.vectorToPage(&v), MPoint(144, 144), 1e-12, "vector");

    struct Case {
        double x, y;
        int inside;
    };
    // The edges belong to the plane and there is no tolerance beyond them: 10 is inside and
    // 10.000001 is not. Being outside in one coordinate is enough.
    for (const Case& c : { Case{ 10, 5, 1 }, Case{ -10, -5, 1 }, Case{ 10.000001, 0, 0 }, Case{ 0, -5.1, 0 } }) {
        EXPECT_EQ(graph.containsXY(&c.x, &c.y), c.inside) << c.x << "," << c.y;
        const MPoint at(c.x, c.y);
        EXPECT_EQ(graph.containsPoint(&at), c.inside);
        // A point outside gives null and adds no element, so the four rows leave two dots behind.
        EXPECT_EQ(graph.addPoint(at) != nullptr, c.inside != 0);
    }
    // The plane began without elements, so the first one is the dot of the first row, (10, 5), at
    // 10 * 144 and 5 * 144.
    auto* dot = dynamic_cast<MPointElement*>(graph.elementAt(0));
    ASSERT_NE(dot, nullptr);
    expectNear(dot->point(), MPoint(1440, 720), 1e-9, "edge dot");
}

// A range needs its lower end strictly below its upper end, and both sizes must be positive. A
// plane that lacks this must still answer its calls, with nothing or with zero.
TEST(MGeometryGraphTest, EmptyRangesAndSizesAreRefusedAndDrawNothing)
{
    MGeometryGraph graph(CString("U"));
    EXPECT_FALSE(graph.setRange(5, 5, 0, 1));
    EXPECT_FALSE(graph.setRange(0, 1, 3, -3));
    EXPECT_FALSE(graph.setSize(0, 100));
    EXPECT_FALSE(graph.setSize(100, -1));
    // NaN fails every ordered comparison, so a test for "zero or less" alone would let it through.
    EXPECT_FALSE(graph.setSize(NAN, 100));
    EXPECT_FALSE(graph.isUsable());

    // All four flags are on, yet an empty x range keeps even the axes from being built.
    MGeometryGraph empty(3, 3, -1, 1, 1440, 1440, 1, 1, 1, 1, CString("U"), 1, 1, 0);
    EXPECT_EQ(empty.elementCount(), 0);
    EXPECT_EQ(empty.size(), MIntPoint(0, 0));
    // The point lies on the one x value the range has, and is still refused because there is no
    // unit to map it with.
    EXPECT_EQ(empty.addPoint(MPoint(3, 0)), nullptr);
    const MExpression x("x");
    EXPECT_EQ(empty.plotFunction(&x, 0xFF0000, 0xFF0000, MCurveOptions::bare()), nullptr);

    // A record with an empty range loads, keeps its elements and draws nothing.
    MGeometryGraph loaded{ CString() };
    // Loading is more lenient than setRange: an empty range is no reason to refuse the record, it
    // just leaves the plane unusable.
    ASSERT_TRUE(loadInto(loaded, graphRecord(2, true, 4, 4)));
    EXPECT_FALSE(loaded.isUsable());
    EXPECT_EQ(loaded.size(), MIntPoint(0, 0));
    const QImage image = paintedImage(loaded, 20, 20, MIntPoint(150, -150));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(MGeometryGraphTest, RecordsRoundTripAndOlderRecordsGetTheDefaultNames)
{
    MGeometryGraph graph = standardGraph();
    // Uses a name other than the default, so that the check on the copy cannot pass by falling
    // back to x.
    graph.setXName(CString("t"));
    const MExpression square("x^2");
    ASSERT_NE(graph.plotFunction(&square, 0xFF0000, 0xFF0000, MCurveOptions::bare()), nullptr);
    std::unique_ptr<MGeometryGraph> copy = roundTrip(graph);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->elementCount(), graph.elementCount());
    EXPECT_TRUE(copy->isEquivalent(graph));
    EXPECT_EQ(copy->xName(), "t");
    EXPECT_EQ(copy->yName(), "y");
    int r[4];
    copy->getRange(r[0], r[1], r[2], r[3]);
    EXPECT_EQ(r[0], -10);
    EXPECT_EQ(r[3], 10);
    EXPECT_EQ(copy->width(), 2880);
    // Kinds and steps are not stored.
    EXPECT_EQ(copy->xGridStep(), -1);
    // Storing the copy again gives the same bytes, which also covers fields that have no check of
    // their own.
    EXPECT_EQ(storedForm(*copy), storedForm(graph));

    MGeometryGraph old{ CString() };
    // A version 1 record has no names, so the plane has to fill in x and y itself.
    ASSERT_TRUE(loadInto(old, graphRecord(1, false, -3, 3)));
    EXPECT_EQ(old.xName(), "x");
    EXPECT_EQ(old.yName(), "y");
    EXPECT_EQ(old.width(), 2880);
    EXPECT_EQ(old.height(), 1440);
    MGeometryGraph named{ CString() };
    ASSERT_TRUE(loadInto(named, graphRecord(2, true, -3, 3)));
    EXPECT_EQ(named.xName(), "t");
    MGeometryGraph future{ CString() };
    // Version 3 is newer than the reader knows, so the load must fail instead of guessing at the
    // layout.
    EXPECT_FALSE(loadInto(future, graphRecord(3, true, -3, 3)));
}

TEST(MGeometryGraphTest, CopiesAreDeepAndAssignmentReplacesTheElements)
{
    const MGeometryGraph graph = standardGraph();
    MGeometryGraph copy(graph);
    EXPECT_EQ(copy.elementCount(), graph.elementCount());
    // Different pointers show that the copy has elements of its own, and the next line that they
    // keep their class.
    EXPECT_NE(copy.elementAt(0), graph.elementAt(0));
    EXPECT_NE(dynamic_cast<MLineSegment*>(copy.elementAt(0)), nullptr);
    // A direct copy carries the grid step along, unlike a trip through the record.
    EXPECT_EQ(copy.xGridStep(), 2);
    // Starts with another range, size and name, so anything left over after the assignment would
    // be seen.
    MGeometryGraph other(0, 5, 0, 5, 1440, 1440, 0, 0, 0, 0, CString("O"), 1, 1, 0);
    other = graph;
    EXPECT_EQ(other.elementCount(), graph.elementCount());
    EXPECT_EQ(other.name(), "G");
    // A figure holding a graph copies it as a graph.
    std::unique_ptr<MShape> byClass(copyShapeByClass(graph));
    auto* asGraph = dynamic_cast<MGeometryGraph*>(byClass.get());
    ASSERT_NE(asGraph, nullptr);
    EXPECT_EQ(asGraph->width(), 2880);
}

// Sampling should land on round values, where breaks and corners of a function tend to lie. When a
// step would jump over such a multiple, the sample stops on it instead.
TEST(MGeometryGraphTest, AdvanceSampleSnapsOntoTheMultipleItWouldStepOver)
{
    // The x axis has numbers and the y axis degrees, so the useX flag also picks the set of
    // multiples.
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), kAxisNumbers, kAxisDegrees, 0);
    struct Case {
        int useX;
        double value;
        double step;
        double want;
    };
    // From 0.3 a step of 0.4 would reach 0.7 and pass 0.5, so it stops at 0.5. From 0.1 a step of
    // 0.15 would reach 0.25 and stops at 0.2. In degrees, 15 + 20 = 35 passes 30, while 5 + 20 =
    // 25 does not reach it.
    const Case cases[] = {
        { 1, 0.3, 0.4, 0.5 },   // a step of 0.4 snaps onto halves
        { 1, 0.1, 0.4, 0.5 },   // the new value is the multiple: unchanged
        { 1, 0.5, 0.4, 0.9 },   // the nearest multiple (1) is past the new value
        { 1, 0.3, 5, 5.3 },     // no candidate for a step of 5
        { 1, 0.1, 0.15, 0.2 },  // snaps to fifths
        { 0, 15, 20, 30 },      // degrees: the first candidate above 20 / 0.9
        { 0, 5, 20, 25 },
    };
    for (const Case& c : cases) {
        double value = c.value;
        // A value no row starts from, so the check below proves that the call writes the old
        // sample here.
        double previous = -1;
        graph.advanceSample(value, previous, c.step, c.useX);
        EXPECT_DOUBLE_EQ(previous, c.value);
        EXPECT_NEAR(value, c.want, 1e-12) << c.value << " + " << c.step;
    }
}

// An edge counts as crossed when the two ends lie strictly on opposite sides of it; an end on the
// edge does not count.
TEST(MGeometryGraphTest, ClipToBorderNeedsAStrictStraddle)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
    double x = 99, y = 99;
    // Ends exactly on x = 10: only the top edge is crossed.
    ASSERT_EQ(graph.clipToBorder(5, 5, 10, 12, x, y), 1);
    EXPECT_DOUBLE_EQ(y, 10);
    // The segment climbs 7 and meets y = 10 after 5 of them, so x is 5 + 5/7 * 5, about 8.57.
    EXPECT_DOUBLE_EQ(x, 5 + 5.0 / 7 * 5);
    ASSERT_EQ(graph.clipToBorder(0, 0, 20, 5, x, y), 1);
    // x = 10 is half of the way to 20, and half of the way to y = 5 is 2.5.
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 2.5);
    // Recognizable values show that the outputs are left alone when no edge is crossed.
    x = y = 99;
    EXPECT_EQ(graph.clipToBorder(-3, -3, 3, 3, x, y), 0);
    EXPECT_EQ(x, 99);
    // The distance is measured on the page: from 9 to the edge is 1 * 144, within 180, while from
    // 8.7 it is 1.3 * 144 = 187.2, which is too far.
    EXPECT_EQ(graph.isNearBorder(MPoint(9, 0), 180), 1);
    EXPECT_EQ(graph.isNearBorder(MPoint(8.7, 0), 180), 0);
    EXPECT_EQ(graph.isNearBorder(MPoint(0, -9), 180), 1);
}

TEST(MGeometryGraphTest, PointsPairsAndBreakMarks)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), kAxisRadians, kAxisNumbers, 0);
    // Both coordinates use the x axis's unit.
    const MOrderedPair pair{ MExpression("pi"), MExpression("2*sin(pi/2)") };
    // The coordinates are evaluated first: pi and 2 * sin(pi/2) = 2, each then scaled by 144.
    MPointElement* dot = graph.plotOrderedPair(&pair);
    ASSERT_NE(dot, nullptr);
    expectNear(dot->point(), MPoint(M_PI * 144, 2 * 144), 1e-6, "pair");
    const MOrderedPair outside{ MExpression(11), MExpression(0) };
    EXPECT_EQ(graph.plotOrderedPair(&outside), nullptr);
    // The coordinate x has no value without a variable to put in, so there is no place for a dot
    // and the result is null.
    const MOrderedPair undefinedPair{ MExpression("x"), MExpression(0) };
    EXPECT_EQ(graph.plotOrderedPair(&undefinedPair), nullptr);

    MShape* open = graph.plotOpenOrderedPair(MOrderedPair(MExpression(1), MExpression(2)), 0x0000FF);
    ASSERT_NE(open, nullptr);
    // An open dot is a shape of two parts. The almost white fill comes first, so the outline in
    // the asked colour is painted over it.
    ASSERT_EQ(open->elementCount(), 2);
    auto* fill = dynamic_cast<MPointElement*>(open->elementAt(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->style().color(), 0xFFFEFE);
    EXPECT_EQ(fill->style().width(), 80);
    EXPECT_EQ(open->elementAt(1)->style().color(), 0x0000FF);

    MExpression f("x");
    // The guards are passed by address, so a null pointer can stand for an absent one.
    const int guard = 1;
    int before = graph.elementCount();
    // End B open, but the range ends there: nothing.
    graph.addBreakMarks(&f, 1, 'x', 3, 2, 0xFF0000, &guard, &guard, 2, 0, 3);
    EXPECT_EQ(graph.elementCount(), before);
    // One guard is missing, and that alone keeps the marks away although the range now reaches
    // past both ends.
    graph.addBreakMarks(&f, 1, 'x', 3, 2, 0xFF0000, &guard, nullptr, 1, 0, 5);
    EXPECT_EQ(graph.elementCount(), before);
    graph.addBreakMarks(&f, 1, 'x', 3, 2, 0xFF0000, &guard, &guard, 1, 0, 5);
    ASSERT_EQ(graph.elementCount(), before + 2);
    // The marks are appended in order, the filled dot before the open one. As f(x) = x, the mark
    // at 2 is the point (2, 2), which is 288 both ways on the page.
    auto* filled = dynamic_cast<MPointElement*>(graph.elementAt(before));
    ASSERT_NE(filled, nullptr);
    expectNear(filled->point(), MPoint(288, 288), 1e-9, "filled at A");
    EXPECT_EQ(filled->style().color(), 0xFF0000);
    EXPECT_NE(dynamic_cast<MShape*>(graph.elementAt(before + 1)), nullptr);
}

namespace {

// Answers true only when the bytes load and the object is a plane. An MException or an object of
// another class gives false, while any other kind of exception is not caught here.
bool loadsAsGraph(const QByteArray& bytes)
{
    bool loaded = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            // The object read belongs to the caller, and the smart pointer frees it on every way
            // out of the block.
            std::unique_ptr<CObject> object(ar.ReadObject(MShape::classRecord()));
            loaded = dynamic_cast<MGeometryGraph*>(object.get()) != nullptr;
        } catch (const MException&) {
        }
    });
    return loaded;
}

// A small plane with a line, a dot and a shaded inequality.
QByteArray storedPlane()
{
    // Kept small because the tests below load it again for each prefix and for a thousand altered
    // copies.
    MGeometryGraph graph(-2, 2, -2, 2, 720, 720, 1, 1, 0, 0, CString("S"), 1, 1, 0);
    const MExpression line("x/2");
    graph.plotFunction(&line, 0xFF0000, 0xFF0000, MCurveOptions::bare());
    graph.addPoint(MPoint(1, 1));
    // Stored as an object, because the readers below go through ReadObject and expect it to tell
    // them the class.
    return storeObject(&graph);
}

} // namespace

TEST(MGeometryGraphTest, EveryTruncationOfAStoredPlaneIsRefused)
{
    const QByteArray valid = storedPlane();
    // The full record must load first; otherwise the refusals below could come from a broken
    // record and prove nothing.
    ASSERT_TRUE(loadsAsGraph(valid));
    // The same plane seeds the fuzz target of figure files.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        QFile seed(sourceTreePath("/fuzz/corpus/figure/plane"));
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly) && seed.write(valid) == valid.size());
    }
    // Tries each proper prefix, from no bytes at all up to all but the last one.
    for (int n = 0; n < valid.size(); ++n)
        EXPECT_FALSE(loadsAsGraph(valid.left(n))) << "truncated to " << n;
}

// An altered record may be refused or may load with odd values. In the second case the plane must
// still cope with measuring, plotting and adding a point.
TEST(MGeometryGraphTest, MutationsOfAStoredPlaneLoadOrThrowAndWhatLoadsIsSafeToUse)
{
    const QByteArray valid = storedPlane();
    // A fixed seed makes each run produce the same records, so a failing round can be repeated.
    std::mt19937 rng(20261215);
    int loaded = 0;
    for (int round = 0; round < 1000; ++round) {
        // Runs through strengths 1 to 4 in turn, so both light and heavier damage occur.
        const QByteArray bytes = mutatedBytes(valid, 1 + round % 4, rng);
        loadWith(bytes, [&](CArchive& ar) {
            try {
                std::unique_ptr<CObject> object(ar.ReadObject(MShape::classRecord()));
                auto* graph = dynamic_cast<MGeometryGraph*>(object.get());
                // The damage may have changed what kind of object is read; that is no failure,
                // there is just no plane to use.
                if (!graph)
                    return;
                ++loaded;
                // Whatever range and size came back, the graph maps, plots
                // and measures without harm.
                graph->bounds();
                const MExpression square("x^2");
                graph->plotFunction(&square, 0xFF0000, 0xFF0000, MCurveOptions());
                graph->addPoint(MPoint(0, 0));
            } catch (const MException&) {
            }
        });
    }
    // If no altered record loaded, the calls above would never have run and the test would pass
    // empty.
    EXPECT_GT(loaded, 0);
}

}  // namespace mgeometrygraph_test
