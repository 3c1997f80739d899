// The user graph command language on a -10..10 plane: one table of commands
// with the message each leaves and whether it draws, the styles and page
// geometry of what the shape commands build, the names and widths of the
// other forms, and a picture of a few commands against its reference.

#include "geometrytesting.h"

#include "../math/mathtesting.h"
#include "../ui/referenceimage.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/mspiral.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace usergraph_test {

namespace {

// 2880 twips over 20 units: 144 page units to one graph unit.
constexpr double kUnit = 144;
constexpr int kBlue = 0xFF0000; // 0x00BBGGRR

// Both axes span 20 units over 2880 page units with no offset, so the graph point (x, y) lies at
// (144x, 144y) on the page. The expected positions below rely on this. The kind of the x axis is
// the one thing a test can change.
MGeometryGraph plane(int xKind = kAxisNumbers)
{
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString("Paper"), xKind, 1, 0);
}

// What a command draws: nothing; a shape command's object (bearing the
// graph's name); another form's object (bearing the command's name); only
// elements, no object; or anything.
enum Drawn { kNothing, kShape, kObject, kElementsOnly, kAny };

// One row of the table: the command as typed, the exact message it must leave and what it must
// draw. An empty message does not mean that something was drawn: "(50, 50)" and "x^2 + y^2 = 4"
// leave neither a message nor an element.
struct Case
{
    const char* command;
    const char* message;
    Drawn drawn;
};

// The rows also fix limits and the order of the checks. A circle may touch the edge, as with
// radius 10 about the origin, but radius 6 about (5, 0) reaches x = 11 and is refused. A centre
// off the graph is reported as such, before the circle as a whole. A space before the bracket of a
// shape command gives the usage message even with the right number of values. "1e12" is not read
// as a power of ten, so the row for a too large angle writes 10^12.
const Case kCases[] = {
    // Shapes: the keyword is the call's name, in any case, long forms too.
    { "line(1, 2, 3)", "line(x1, y1, x2, y2)\nExactly four values required.", kNothing },
    { "line(1, 2, 3, a)", "Could not approximate a", kNothing },
    { "line (1, 2, 3, 4)", "line(x1, y1, x2, y2)\nExactly four values required.", kNothing },
    { "line()", "line(x1, y1, x2, y2)\nExactly four values required.", kNothing },
    { "LINE(0, 0, 4sqrt(2), 4sqrt(2))", "", kShape },
    { "line(-11, 0, 1, 0)", "First point is not on graph", kNothing },
    { "line(0, 0, 1, 10.5)", "Second point is not on graph", kNothing },
    { "rectangle(-1, -1, 3, 5)", "", kShape },
    { "rect(1, 2)", "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.", kNothing },
    { "rect(0, 0, 20, 1)", "Second point is not on graph", kNothing },
    { "triangle(4, 4, 5, -5, -3, 3)", "", kShape },
    { "triangle(1, 1, 2)", "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.", kNothing },
    { "triangle(4, 4, 5, -5, -3, 30)", "Third point is not on graph", kNothing },
    { "circle(2, 1, 3)", "", kShape },
    { "circle(0, 0, 10)", "", kShape },
    { "circle(20, 0, 1)", "Center is not on graph", kNothing },
    { "circle(0, 0, 0)", "Radius must be positive", kNothing },
    { "circle(5, 0, 6)", "Circle goes off graph", kNothing },
    { "circle(1, 2)", "circle(xCenter, yCenter, radius)\nExactly three values required.", kNothing },
    { "ellipse(0, 0, 3, 2)", "", kShape },
    { "ellipse(0, 0, 3, 0)", "Radii must be positive", kNothing },
    { "ellipse(0, 0, 11, 1)", "Ellipse goes off graph", kNothing },
    { "ellipse(0, 20, 1, 1)", "Center is not on graph", kNothing },
    { "arc(2, 2, 5, 180, 270)", "", kShape },
    { "arc(20, 20, 1, 0, 90)", "Arc goes off graph", kNothing },
    { "arc(0, 0, -1, 0, 90)", "Radius must be positive", kNothing },
    { "arc(0, 0, 1, 0, 1e12)", "Could not approximate e12", kNothing },
    { "arc(0, 0, 1, 0, 10^12)",
      "arc(xCenter, yCenter, radius, startAngle, endAngle)\n"
      "The angles must differ by more than 0 and at most 3600 degrees.",
      kNothing },
    { "arc(0, 0, 1, 45, 45)",
      "arc(xCenter, yCenter, radius, startAngle, endAngle)\n"
      "The angles must differ by more than 0 and at most 3600 degrees.",
      kNothing },
    { "arc", "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.", kNothing },
    // Inverse trigonometric functions are math, not arcs.
    { "arctan(x)", "", kObject },
    { "arcsin(x)", "", kAny },
    { "arccos(x)", "", kAny },
    // Systems.
    { "system(y < x+1, y >= -2x)", "", kObject },
    { "system(y < x+1)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required.", kNothing },
    { "system (y < 1, y > 0)", "system(inequality1, inequality2, ...)", kNothing },
    { "system(y < 1,, y > 0)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required.",
      kNothing },
    { "system(y < 1, y < 2 +)", "' y < 2 +' contains an error", kNothing },
    { "system(y < 1, 2x)",
      "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.", kNothing },
    { "systemx(1)", "", kAny },
    // Functions over a domain and piecewise functions draw without an object.
    { "function(x^2, x > 0)", "", kElementsOnly },
    { "function(x^2, x > 100)", "", kNothing },
    { "function(x^2)", "function(expression, domain)", kNothing },
    { "function x^2", "function(expression, domain)", kNothing },
    { "Function(x^2, x > 0)", "", kAny },
    { "piecewise [x] if [x < 0], [x^2] if [x >= 0]", "", kElementsOnly },
    { "[piecewise [x] if [x < 0], [x^2] if [x >= 0]]", "", kElementsOnly },
    { "piecewise", "piecewise [func1] if [cond1], [func2] if [cond2], ...", kNothing },
    // Shading between curves.
    { "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", "", kObject },
    { "shadebetween(e^-xx, 0)", "", kObject },
    { "ShadeBetween(y = x^2, 0)", "", kObject },
    { "shadebetween(e^-xx, 0, 1)",
      "ShadeBetween(func1, func2, [start, stop])\n"
      "Exactly two expressions/equations required.  Start and stop are optional.",
      kNothing },
    { "shadebetween(x, y)", "Both parts must be a function of x, or both a function of y", kNothing },
    { "ShadeBetween (x, 0)", "ShadeBetween(func1, func2, [start, stop])", kNothing },
    { "shadebetween(y < 1, x)", "First parameter must be an expression or equation", kNothing },
    { "shadebetween(x, y > 1)", "Second parameter must be an expression or equation", kNothing },
    { "shadebetween(x, xy)", "Too many variables", kNothing },
    { "shadebetween(x + y = 1, x)", "Isolate x or y on one side", kNothing },
    { "shadebetween(y = xz, 0)", "Too many variables in first parameter", kNothing },
    { "shadebetween(0, x = yz)", "Too many variables in second parameter", kNothing },
    { "shadebetween(x, 0, a, 1)", "Could not approximate 'a'", kNothing },
    // Plotted math objects.
    { "xx - 2", "", kObject },
    { "x = (y+2)(y-1)(y-3)/2", "", kObject },
    { "y < -x/2 + 1", "", kObject },
    { "(1, 1)", "", kObject },
    { "(50, 50)", "", kNothing },
    { "x = 3", "", kObject },
    { "2x + 3y = 6", "", kObject },
    { "x^2 + y^2 = 4", "", kNothing },
    { "-2 < x < 3", "", kNothing },
    { "y ~= 2", "", kNothing },
    { "", "", kNothing },
};

TEST(UserGraphCommandTest, EachCommandLeavesItsOneMessage)
{
    for (const Case& c : kCases) {
        // A new plane for each row keeps the drawings of earlier commands out of the element
        // count.
        MGeometryGraph graph = plane();
        // The arc is a figure of its own, named with the group suffix.
        const CString kShapeName = c.command[0] == 'a' ? "Paper Group" : "Paper";
        const int before = graph.elementCount();
        // Starting from other text shows that a command which succeeds clears the message and does
        // not just leave it alone.
        CString message("stale");
        MGeometryElement* drawn =
            graph.drawCommand(c.command, kBlue, 1.0, CString("N"), message);
        EXPECT_EQ(message, c.message) << c.command;
        // The count is checked as well as the returned pointer, so a refused command that had
        // already added some elements would fail.
        const int added = graph.elementCount() - before;
        switch (c.drawn) {
        case kNothing:
            EXPECT_EQ(drawn, nullptr) << c.command;
            EXPECT_EQ(added, 0) << c.command;
            break;
        case kShape:
        case kObject:
            ASSERT_NE(drawn, nullptr) << c.command;
            EXPECT_GT(added, 0) << c.command;
            // A shape ignores the "N" passed in and bears the graph's name, while the other forms
            // take "N". The arctan row also starts with an 'a' but is of kind kObject, so the name
            // with the suffix is not used for it.
            EXPECT_EQ(drawn->name(), c.drawn == kShape ? kShapeName : "N") << c.command;
            break;
        case kElementsOnly:
            EXPECT_EQ(drawn, nullptr) << c.command;
            EXPECT_GT(added, 0) << c.command;
            break;
        // Whether these rows draw is left open; their message has already been checked above.
        case kAny:
            break;
        }
    }
}

TEST(UserGraphCommandTest, ShapeCommandsBuildStyledElementsInPageUnits)
{
    MGeometryGraph graph = plane();
    CString message;

    auto* circle = dynamic_cast<MShape*>(graph.drawCommand("circle(2, 1, 3)", kBlue, 1.5, "C", message));
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->elementCount(), 1);
    auto* ellipse = dynamic_cast<MSimpleEllipse*>(circle->elementAt(0));
    ASSERT_NE(ellipse, nullptr);
    // A width factor of 1 gives 20, so 1.5 gives 30.
    EXPECT_EQ(ellipse->style().width(), 30);
    EXPECT_EQ(ellipse->style().color(), kBlue);
    EXPECT_EQ(ellipse->style().alpha(), 255);
    EXPECT_EQ(ellipse->style().lineStyle(), 0);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    ASSERT_TRUE(ellipse->getBounds(0, 0, xMin, xMax, yMin, yMax, 0));
    // Centre (2, 1) and radius 3 give x from -1 to 5 and y from -2 to 4, in page units -144 to 720
    // and -288 to 576. The bounds are whole numbers, hence the slack of 2.
    EXPECT_NEAR(xMin, -1 * kUnit, 2);
    EXPECT_NEAR(xMax, 5 * kUnit, 2);
    EXPECT_NEAR(yMin, -2 * kUnit, 2);
    EXPECT_NEAR(yMax, 4 * kUnit, 2);

    auto* rect = dynamic_cast<MShape*>(graph.drawCommand("rectangle(-1, -1, 3, 5)", kBlue, 1, "", message));
    ASSERT_NE(rect, nullptr);
    auto* polygon = dynamic_cast<MSimplePolygon*>(rect->elementAt(0));
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->filled(), 0);
    // The two corners given are opposite ones. The polygon starts at the first and goes round by
    // (3, -1), so the order of the points matters here and not just the set of them.
    const MPoint corners[] = { { -1, -1 }, { 3, -1 }, { 3, 5 }, { -1, 5 } };
    MPoint p;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(polygon->pointAt(k, p));
        expectNear(p, MPoint(corners[k].x * kUnit, corners[k].y * kUnit), 1e-6, "corner");
    }
    // There are exactly four points; the first is not repeated to close the outline.
    EXPECT_FALSE(polygon->pointAt(4, p));

    auto* line = dynamic_cast<MShape*>(graph.drawCommand("line(0, 0, 11/4, -2)", kBlue, 1, "", message));
    ASSERT_NE(line, nullptr);
    auto* segment = dynamic_cast<MSimpleLineSegment*>(line->elementAt(0));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->style().width(), 20);

    // The arc is the spiral itself, its elements styled like it.
    auto* arc = dynamic_cast<MSpiral*>(graph.drawCommand("arc(2, 2, 5, 180, 270)", kBlue, 1, "", message));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->name(), "Paper Group");
    ASSERT_GT(arc->elementCount(), 0);
    EXPECT_EQ(arc->elementAt(0)->style().color(), kBlue);
    EXPECT_EQ(arc->elementAt(0)->style().width(), 20);
    ASSERT_TRUE(arc->getBounds(0, 0, xMin, xMax, yMin, yMax, 0));
    // From 180 to 270 degrees the arc runs from (-3, 2) to (2, -3), a quarter of the circle of
    // radius 5 about (2, 2). Its box is therefore -3 to 2 both ways, -432 to 288 on the page. A
    // full circle would reach 7.
    EXPECT_NEAR(xMin, -3 * kUnit, 3);
    EXPECT_NEAR(xMax, 2 * kUnit, 3);
    EXPECT_NEAR(yMin, -3 * kUnit, 3);
    EXPECT_NEAR(yMax, 2 * kUnit, 3);
}

TEST(UserGraphCommandTest, WidthFactorsOutsideTheUsableRangeAreHeld)
{
    struct Factor
    {
        double given;
        int width;
    };
    // The width is 20 times the factor: 0.65 gives 13. A huge finite factor is held at 400, a
    // negative one at 0. NaN and infinity count as a factor of 1, so infinity gives 20 and not the
    // upper limit.
    const Factor kFactors[] = { { 0.65, 13 }, { 1e300, 400 }, { NAN, 20 }, { INFINITY, 20 }, { -3, 0 } };
    for (const Factor& f : kFactors) {
        MGeometryGraph graph = plane();
        CString message;
        auto* shape = dynamic_cast<MShape*>(
            graph.drawCommand("line(0, 0, 1, 1)", kBlue, f.given, "", message));
        ASSERT_NE(shape, nullptr) << f.given;
        EXPECT_EQ(shape->elementAt(0)->style().width(), f.width) << f.given;
    }
}

TEST(UserGraphCommandTest, NumberArgumentsFollowTheAngleUnitOfTheXAxis)
{
    // sin(90) is 1 in degrees; in radians it is about 0.894.
    for (int kind : { kAxisNumbers, kAxisRadians }) {
        MGeometryGraph graph = plane(kind);
        CString message;
        auto* shape = dynamic_cast<MShape*>(
            graph.drawCommand("line(0, 0, 5sin(90), 0)", kBlue, 1, "", message));
        ASSERT_NE(shape, nullptr);
        auto* segment = dynamic_cast<MSimpleLineSegment*>(shape->elementAt(0));
        ASSERT_NE(segment, nullptr);
        // std::sin takes radians, so this is the value for the radian axis: about 4.47 units, or
        // 644 on the page. The plain axis reads 90 as degrees and ends at 5 units, or 720.
        const double expected = kind == kAxisRadians ? 5 * std::sin(90.0) : 5;
        EXPECT_NEAR(segment->endPoint().x, expected * kUnit, 1e-6) << kind;
    }
}

// The first leaf at any depth, or null.
const MGeometryElement* firstLeaf(const MShape& shape)
{
    for (int k = 0; k < shape.elementCount(); ++k) {
        const MGeometryElement* e = shape.elementAt(k);
        const auto* sub = dynamic_cast<const MShape*>(e);
        if (!sub)
            return e;
        // A nested shape without any leaf gives null, and the search goes on with the next element
        // instead of stopping there.
        if (const MGeometryElement* leaf = firstLeaf(*sub))
            return leaf;
    }
    return nullptr;
}

TEST(UserGraphCommandTest, NamedFormsNameAndScaleWhatTheyDraw)
{
    // Shading between curves is fill alone, width 0 at any factor.
    struct Named
    {
        const char* command;
        bool stroked;
    };
    // One command of each form that returns an object: a system, shading between curves, a
    // function and a point.
    const Named kNamed[] = {
        { "system(y < x+1, y >= -2x)", true }, { "shadebetween(e^-xx, 0)", false }, { "xx - 2", true }, { "(1, 1)", true }
    };
    for (const Named& n : kNamed) {
        const char* const command = n.command;
        int widths[2] = {};
        // Draws the command with factor 1 and then 2, each time on a new plane, so that the second
        // drawing does not depend on the first.
        for (int k = 0; k < 2; ++k) {
            MGeometryGraph graph = plane();
            CString message;
            auto* drawn = dynamic_cast<MShape*>(
                graph.drawCommand(command, 0x00AA00, k + 1, "  Mine\n", message));
            ASSERT_NE(drawn, nullptr) << command;
            // The name was passed with blanks before it and a line break after it; both are
            // trimmed.
            EXPECT_EQ(drawn->name(), "Mine") << command;
            EXPECT_EQ(message, "") << command;
            ASSERT_NE(firstLeaf(*drawn), nullptr) << command;
            widths[k] = firstLeaf(*drawn)->style().width();
        }
        // This keeps the next check from passing on zeros: twice 0 is 0, which is right for the
        // shading alone.
        EXPECT_EQ(widths[0] > 0, n.stroked) << command;
        EXPECT_EQ(widths[1], 2 * widths[0]) << command;
    }
    // A plotted inequality is recoloured with its shading's alpha kept.
    MGeometryGraph graph = plane();
    CString message;
    auto* inequality =
        dynamic_cast<MShape*>(graph.drawCommand("y < 2", 0x00AA00, 1, "", message));
    ASSERT_NE(inequality, nullptr);
    QList<const MGeometryElement*> leaves;
    // The function calls itself for nested shapes, so it needs a named std::function type; a
    // lambda declared with auto could not refer to itself in its own body.
    std::function<void(const MShape&)> collect = [&](const MShape& s) {
        for (int k = 0; k < s.elementCount(); ++k) {
            if (auto* sub = dynamic_cast<const MShape*>(s.elementAt(k)))
                collect(*sub);
            else
                leaves.append(s.elementAt(k));
        }
    };
    collect(*inequality);
    bool translucent = false;
    for (const MGeometryElement* leaf : leaves) {
        EXPECT_EQ(leaf->style().color(), 0x00AA00);
        // One leaf with alpha 50 is enough, since the other parts of the inequality may be opaque.
        // The colour, by contrast, must be the new one on every leaf.
        translucent = translucent || leaf->style().alpha() == 50;
    }
    EXPECT_TRUE(translucent);
}

TEST(UserGraphCommandTest, DrawingAFunctionCommandTwiceAddsNothingTheSecondTime)
{
    MGeometryGraph graph = plane();
    CString message;
    const int axes = graph.leafElementCount();
    EXPECT_EQ(graph.drawCommand("function(x^2, x > 0)", kBlue, 1, "", message), nullptr);
    const int once = graph.leafElementCount();
    // Without this check the test would also pass if neither call drew anything.
    EXPECT_GT(once, axes);
    EXPECT_EQ(graph.drawCommand("function(x^2, x > 0)", kBlue, 1, "", message), nullptr);
    // Repeating the command is not an error: it adds nothing and says nothing.
    EXPECT_EQ(message, "");
    EXPECT_EQ(graph.leafElementCount(), once);
}

TEST(UserGraphCommandTest, AFunctionWhoseExpressionHoldsACommaStaysWhole)
{
    // The comma of the root's index list is inside brackets: the function is
    // read whole and drawn over its domain.
    MGeometryGraph graph = plane();
    const int axes = graph.leafElementCount();
    CString message;
    // Cut at every comma, the arguments would be three pieces, "root(x", "3)" and "x > 1", and the
    // command would leave a message. The null result is the normal one for this form, so the
    // element count below has to show that it drew.
    EXPECT_EQ(graph.drawCommand("function(root(x, 3), x > 1)", kBlue, 1, "", message),
              nullptr);
    EXPECT_EQ(message, "");
    EXPECT_GT(graph.leafElementCount(), axes);
}

TEST(UserGraphCommandTest, APictureOfAFewCommandsMatchesItsReference)
{
    // -10..10 on 1440 x 1440 twips (96 pixels), axes and grid included.
    MGeometryGraph graph(-10, 10, -10, 10, 1440, 1440, 0, 1, 1, 0, CString(), 1, 1, 0);
    CString message;
    const char* const kCommands[] = { "circle(2, 1, 3)", "rectangle(-8, -8, -2, -4)", "arc(2, 2, 5, 180, 270)",
                                      "line(-9, 9, 9, 9)", "system(y < -x - 4, y > 2x - 12)" };
    for (const char* command : kCommands) {
        graph.drawCommand(command, kBlue, 1, "", message);
        EXPECT_EQ(message, "") << command;
    }
    constexpr int kSide = 110; // pixels, 15 page units each
    // The picture is 110 x 15 = 1650 page units wide, so 825 puts the graph's centre in the middle
    // and leaves 7 pixels around its 96. The y is negative because the page's y runs up and the
    // image's runs down.
    const MIntPoint origin(825, -825);
    const QImage painted = paintedImage(graph, kSide, kSide, origin).convertToFormat(QImage::Format_RGB32);
    expectMatchesReferenceIn("geometry/references", painted, "usergraph.png");

    // Exact geometry: the circle's rightmost and leftmost points, the line
    // at y = 9 and the middle of the arc are blue; the circle's inside is
    // not inked.
    auto pixelAt = [&](double gx, double gy) {
        // For the point (5, 1) this gives (825 + 360) / 15 = 79 across and (825 - 72) / 15 = 50.2,
        // so row 50.
        const int px = int(std::floor((origin.x + gx * 72) / 15));
        const int py = int(std::floor(-(origin.y + gy * 72) / 15));
        return painted.pixel(px, py);
    };
    // Halfway between 180 and 270 degrees is 225, where sine and cosine are both -1/sqrt(2). The
    // point is about (-1.54, -1.54).
    const double arcMiddle = 2 - 5 / std::sqrt(2.0);
    for (const auto& at : { MPoint(5, 1), MPoint(0, 9), MPoint(-1, 1), MPoint(arcMiddle, arcMiddle) }) {
        const QRgb inked = pixelAt(at.x, at.y);
        EXPECT_GT(qBlue(inked), 150) << at.x << ", " << at.y;
        // White paper is high in blue as well, so low red is what shows the ink. The limits leave
        // room for smoothed edges.
        EXPECT_LT(qRed(inked), 150) << at.x << ", " << at.y;
    }
    // The point is close to the circle's centre (2, 1) but not on whole coordinates, and it lies
    // outside the shaded system, as 0.7 is not below -2.3 - 4. High red there means that the
    // circle was not filled with blue.
    EXPECT_GT(qRed(pixelAt(2.3, 0.7)), 200);
}

} // namespace

}  // namespace usergraph_test
