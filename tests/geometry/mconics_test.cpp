// Conic sections: coefficients and their record, the parabola set through
// points, the derived quantities and equations of the hyperbola, ellipse
// and circle, their fit tests and fitted windows, and their drawings on a
// coordinate plane.

#include "geometrytesting.h"

#include "../ui/referenceimage.h"

#include "geometry/mbezierfigure.h"
#include "geometry/mconicellipse.h"
#include "geometry/mconichyperbola.h"
#include "geometry/mconicparabola.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimpleellipse.h"

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace mconics_test {

namespace {

// The fields stand in the order in which the record stores them, so an initializer reads as A, D,
// C, E, F. { "1", "-4", "0", "1", "1" } is x^2 - 4x + y + 1 = 0, that is y = -x^2 + 4x - 1. They
// are texts because MExpression parses them, which lets a case give a fraction such as 1/4 or a
// letter that has no value.
struct Coefficients
{
    const char* a; // x^2
    const char* d; // x
    const char* c; // y^2
    const char* e; // y
    const char* f; // constant
};

// The record of a conic: base version 2, A, D, C, E, F, B, own version.
QByteArray conicRecord(const Coefficients& k, qint32 baseVersion = 2, qint32 ownVersion = 1)
{
    // The order of the writes is the format itself: moving one shifts whatever is read after it. A
    // base version of 1 leaves out B, so its record goes straight from F to the own version.
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(baseVersion);
        for (const char* text : { k.a, k.d, k.c, k.e, k.f })
            MExpression(text).writeToArchive(ar);
        // B is 7 in every version 2 record made here, although the expected equations have no xy
        // term. The round trip test reads the 7 back, and a version 1 record loaded afterwards
        // must replace it with 0.
        if (baseVersion >= 2)
            MExpression("7").writeToArchive(ar);
        ar.writeInt32(ownVersion);
    });
}

// Conics have no setting operation but the parabola's: they are read.
template <typename T>
std::unique_ptr<T> conicOf(const Coefficients& k)
{
    // EXPECT instead of ASSERT, because a function that returns a value cannot use ASSERT, which
    // leaves with a plain return. A failed load is therefore reported here and the null pointer
    // still goes to the caller.
    auto conic = reloaded<T>(conicRecord(k));
    EXPECT_TRUE(conic);
    return conic;
}

// The number an expression evaluates to, or NaN when it has none. NaN fails both EXPECT_EQ and
// EXPECT_NEAR against any number, so a missing value cannot pass for an expected one.
double valueOf(const MExpression& e)
{
    double v = NAN;
    return e.evaluate(&v) ? v : NAN;
}

std::string textOf(const MEquation& equation)
{
    // Converting to std::string copies the characters, so the returned text does not depend on
    // what toText handed out.
    return equation.toText().constData();
}

// Both sides equivalent to those of the text "left = right" (the sides are
// built, not simplified, so their display text is not compared).
void expectEquation(const MEquation& equation, const char* expected)
{
    const std::string text(expected);
    const size_t at = text.find('=');
    // Stopping here matters: without an equals sign the position is npos, npos + 1 wraps to 0, and
    // both sides would be read from the whole text.
    ASSERT_NE(at, std::string::npos) << expected;
    const MExpression left(text.substr(0, at).c_str());
    const MExpression right(text.substr(at + 1).c_str());
    EXPECT_TRUE(equation.left().isEquivalentTo(left)) << textOf(equation) << " against " << expected;
    EXPECT_TRUE(equation.right().isEquivalentTo(right)) << textOf(equation) << " against " << expected;
}

bool hasQuotient(const MExpression& e)
{
    return e.hasKind(kExpressionQuotient, false);
}

// Recognizes the placeholder 0 = 0 that an invalid conic gives as its equation. A side holding x
// or y has no value, turns into NaN and makes this false, so a real equation is not taken for the
// placeholder.
bool isZeroEquation(const MEquation& equation)
{
    return valueOf(equation.left()) == 0 && valueOf(equation.right()) == 0;
}

// Both members are evaluated first, so a centre or vertex kept as an exact expression can be
// compared with plain numbers. A member without a value fails as NaN.
void expectPairValues(const MOrderedPair& pair, double x, double y, const char* what)
{
    EXPECT_NEAR(valueOf(pair.first()), x, 1e-9) << what;
    EXPECT_NEAR(valueOf(pair.second()), y, 1e-9) << what;
}

// A graph with all display flags on, one page unit per 100th of a unit.
std::unique_ptr<MGeometryGraph> graphOn(int xMin, int xMax, int yMin, int yMax)
{
    // The height is passed before the width: a window of -6..6 by -2..2 gives 400 and then 1200.
    // Both axes thus get the same scale of 100 page units for one unit.
    return std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, 100.0 * (yMax - yMin), 100.0 * (xMax - xMin), 1,
                                            1, 1, 1, CString(), 1, 1, 0);
}

void expectWindow(const MGeometryGraph& graph, int xMin, int xMax, int yMin, int yMax)
{
    int a = 0, b = 0, c = 0, d = 0;
    // getRange fills its four arguments in the order xMin, xMax, yMin, yMax, the order in which
    // this helper takes the expected values.
    graph.getRange(a, b, c, d);
    EXPECT_EQ(a, xMin);
    EXPECT_EQ(b, xMax);
    EXPECT_EQ(c, yMin);
    EXPECT_EQ(d, yMax);
}

// The point at t on a cubic segment, by the Bernstein weights, which add up to 1. At t = 0.5 they
// are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the result is exactly p0 or p3. The units are those of the
// points given, so page points yield a page point.
MPoint bezierAt(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    const double s = 1 - t;
    const double k0 = s * s * s, k1 = 3 * s * s * t, k2 = 3 * s * t * t, k3 = t * t * t;
    return MPoint(k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x, k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y);
}

// The blue, 20 wide curve of a drawn conic with arrowheads at both ends.
void expectDrawnCurve(const MBezierFigure& figure, const char* what)
{
    // The colour value keeps blue in its high byte, so 0xFF0000 is blue and not red; the painting
    // test at the end finds it in qBlue.
    EXPECT_EQ(figure.style().color(), 0xFF0000) << what;
    EXPECT_EQ(figure.style().width(), 20) << what;
    // The count is asserted since the lines below index elements 0 to 2. A failure leaves only
    // this helper, and the calling test goes on.
    ASSERT_EQ(figure.elementCount(), 3) << what << ": the curve and two arrowheads";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(figure.elementAt(i)->style().color(), 0xFF0000) << what;
        EXPECT_EQ(figure.elementAt(i)->style().width(), 20) << what;
    }
    // find gives -1 when the text is missing. The positions count too: the start arrow is element
    // 1 and the end arrow element 2, after the curve itself.
    EXPECT_NE(figure.elementAt(1)->name().find("Start Arrow"), -1) << what;
    EXPECT_NE(figure.elementAt(2)->name().find("End Arrow"), -1) << what;
}

using Maker = std::function<MConicSection*()>;

// Gives one maker for each concrete conic, paired with the type name it must report. A maker
// returns a new object that belongs to the caller, so the tests put it into a unique_ptr at once.
// The order matters to the first test, which matches its list of eccentricities by position.
const std::vector<std::pair<const char*, Maker>>& everyConic()
{
    static const std::vector<std::pair<const char*, Maker>> makers = {
        { "Parabola", [] { return new MParabola; } },
        { "Hyperbola", [] { return new MHyperbola; } },
        { "Ellipse", [] { return new MEllipse; } },
        { "Circle", [] { return new MConicCircle; } },
    };
    return makers;
}

} // namespace

// ---- the base ----------------------------------------------------------------

TEST(ConicSectionTest, FreshConicsAreZeroAndInvalidAndDrawNothing)
{
    // In the order of everyConic: the parabola and the circle answer 1 and 0 even without
    // coefficients, while the hyperbola and the ellipse answer -1 for not valid. A conic added to
    // that list needs an entry here as well.
    const double eccentricities[] = { 1, -1, -1, 0 };
    int i = 0;
    for (const auto& entry : everyConic()) {
        std::unique_ptr<MConicSection> conic(entry.second());
        SCOPED_TRACE(entry.first);
        EXPECT_EQ(conic->getTypeName(), CString(entry.first));
        for (const MExpression* k : { &conic->xSquaredCoefficient(), &conic->xCoefficient(),
                                      &conic->ySquaredCoefficient(), &conic->yCoefficient(), &conic->constantTerm(),
                                      &conic->xyCoefficient() })
            EXPECT_EQ(valueOf(*k), 0);
        // Starting from -1 shows that fingerprint writes all three numbers, since the expected
        // result is 0.
        int first = -1, second = -1, third = -1;
        conic->fingerprint(first, second, third);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(third, 0);
        EXPECT_FALSE(conic->isValid());
        EXPECT_TRUE(isZeroEquation(conic->getEquation()));
        // The index moves on inside the check, once for each conic, so this line must run exactly
        // once in every pass.
        EXPECT_EQ(valueOf(conic->getEccentricity()), eccentricities[i++]);
        EXPECT_EQ(conic->makeFittedGraph(2880), nullptr);
        EXPECT_EQ(conic->makeSymmetricGraph(5, 2880), nullptr);
        // The window is a usable one, so the refusal to draw comes from the conic and not from the
        // graph.
        auto graph = graphOn(-5, 5, -5, 5);
        const int before = graph->elementCount();
        EXPECT_EQ(conic->drawOnGraph(graph.get()), nullptr);
        EXPECT_EQ(conic->drawOnGraph(nullptr), nullptr);
        EXPECT_EQ(graph->elementCount(), before);
    }
}

// The parabola's three numbers weigh the coefficients: with A = 1, D = 2, E = -1 and F = 3 the
// first is 100000 * 1 + 100 * 2 = 100200, the second 100 * -1 = -100 and the third 1000 * 3 =
// 3000. The hyperbola builds its numbers from derived values instead.
TEST(ConicSectionTest, FingerprintWeighsTheCoefficients)
{
    struct Case
    {
        Coefficients k;
        int first, second, third;
    };
    // In the second case -3/8 weighs -37.5 and must become -38; adding a half and rounding down
    // would give -37. In the third, A is the letter x, so only D = 1 is left in the first number,
    // which is 100.
    const Case cases[] = {
        { { "1", "2", "0", "-1", "3" }, 100200, -100, 3000 },
        // Halves go away from zero.
        { { "0", "1/4", "0", "-3/8", "1/8" }, 25, -38, 125 },
        // A coefficient without a value counts 0.
        { { "x", "1", "0", "-1", "0" }, 100, -100, 0 },
    };
    for (const Case& c : cases) {
        const auto parabola = conicOf<MParabola>(c.k);
        int first = 0, second = 0, third = 0;
        parabola->fingerprint(first, second, third);
        EXPECT_EQ(first, c.first) << c.k.d;
        EXPECT_EQ(second, c.second) << c.k.d;
        EXPECT_EQ(third, c.third) << c.k.d;
    }
    // The hyperbola's is built from its denominators and centre: x^2 - y^2 = 1
    // has both denominators 1 and centre (0, 0), and opens horizontally.
    const auto hyperbola = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    int first = 0, second = 0, third = 0;
    hyperbola->fingerprint(first, second, third);
    EXPECT_EQ(first, 10010);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
    // (y + 1)^2 - (x - 2)^2 / 4 = 1: denominators 4 (x) and 1 (y), centre (2, -1).
    const auto shifted = conicOf<MHyperbola>({ "-1", "4", "4", "8", "-4" });
    shifted->fingerprint(first, second, third);
    // The y denominator weighs 10 and the x denominator 10000, which gives 40010. The centre
    // follows the same pattern with 10 for y and 1000 for x, so -10 + 2000 = 1990. The third
    // number is 0 because this hyperbola opens up and down.
    EXPECT_EQ(first, 1 * 10 + 4 * 10000);
    EXPECT_EQ(second, -1 * 10 + 2 * 1000);
    EXPECT_EQ(third, 0);
}

TEST(ConicSectionTest, RecordsRoundTripAndOlderOnesLoad)
{
    // A stored conic is int32 2, six expressions, int32 1, for every class.
    for (const auto& entry : everyConic()) {
        SCOPED_TRACE(entry.first);
        std::unique_ptr<MConicSection> conic(entry.second());
        const QByteArray record = conicRecord({ "1", "-2", "4", "0.5", "-3" });
        ASSERT_TRUE(loadInto(*conic, record));
        // The stored bytes are compared with the bytes read, so both version numbers, the order
        // and the form of the expressions must survive, and not merely their values.
        EXPECT_EQ(storeWith([&](CArchive& ar) { conic->Serialize(ar); }), record);
        EXPECT_EQ(valueOf(conic->xyCoefficient()), 7);
        EXPECT_EQ(valueOf(conic->yCoefficient()), 0.5);

        // Version 1 has no B: it loads as 0.
        ASSERT_TRUE(loadInto(*conic, conicRecord({ "2", "0", "0", "-1", "0" }, 1)));
        // The conic held B = 7 from the load before, so a B of 0 after this one shows that an
        // older record resets the coefficient it lacks.
        EXPECT_EQ(valueOf(conic->xSquaredCoefficient()), 2);
        EXPECT_EQ(valueOf(conic->xyCoefficient()), 0);

        // A newer base version is refused before any coefficient is read
        // (the bytes hold nothing after it); so is a newer own version.
        const QByteArray future = storeWith([](CArchive& ar) { ar.writeInt32(3); });
        EXPECT_TRUE(refusesAsFutureVersion(*conic, future));
        // The own version stands at the end of the record, so this refusal comes after six
        // readable expressions, unlike the one above.
        EXPECT_TRUE(refusesAsFutureVersion(*conic, conicRecord({ "1", "0", "0", "-1", "0" }, 2, 2)));
    }
}

TEST(ConicSectionTest, AFailedLoadKeepsTheCoefficientsAndALoadDropsTheCaches)
{
    auto hyperbola = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    // Asking for the denominator before any further load is needed: it makes the hyperbola work
    // the value out once. Otherwise the 4 expected after the full load could not tell a dropped
    // cache from one that was not filled yet.
    EXPECT_EQ(valueOf(hyperbola->getXDenominator()), 1);
    const QByteArray wider = conicRecord({ "1", "0", "-1", "0", "-4" });
    // Every cut of the record fails with an exception and changes nothing.
    for (int length = 0; length < wider.size(); ++length) {
        EXPECT_FALSE(loadInto(*hyperbola, wider.left(length))) << length;
        EXPECT_EQ(valueOf(hyperbola->constantTerm()), -1) << length;
        EXPECT_EQ(valueOf(hyperbola->getXDenominator()), 1) << length;
    }
    ASSERT_TRUE(loadInto(*hyperbola, wider));
    // x^2 - y^2 = 4 divided by 4 gives denominators of 4 and a semi-axis of 2. The earlier
    // denominator was 1, so a value kept from before the load would show here.
    EXPECT_EQ(valueOf(hyperbola->getXDenominator()), 4);
    EXPECT_EQ(valueOf(hyperbola->getXSemiAxis()), 2);
    expectPairValues(hyperbola->getCenter(), 0, 0, "centre");

    // Damaged records load or raise, never crash.
    std::mt19937 rng(28);
    for (int i = 0; i < 200; ++i) {
        // A fresh ellipse for each damaged record keeps one load from influencing the next.
        MEllipse ellipse;
        // The result is ignored on purpose, as both outcomes are allowed. The bytes come from a
        // hyperbola's record, which an ellipse can read because the conics share one format. The
        // middle argument runs through 1, 2, 3, 4.
        loadInto(ellipse, mutatedBytes(wider, 1 + i % 4, rng));
    }
}

TEST(ConicSectionTest, GraphsAreMadeOnlyWhenTheConicDraws)
{
    MParabola parabola;
    // The vertex (0, 0) and the point (2, 4) give y = x^2, whose vertex lies well inside -5..5.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(2, 4)));
    // The graph comes back as a plain pointer that the caller owns, hence the unique_ptr. The 5 is
    // half the window's side, and 2880 becomes both the width and the height.
    const std::unique_ptr<MGeometryGraph> graph(parabola.makeSymmetricGraph(5, 2880));
    ASSERT_TRUE(graph);
    expectWindow(*graph, -5, 5, -5, 5);
    EXPECT_EQ(graph->width(), 2880);
    EXPECT_EQ(graph->height(), 2880);
    EXPECT_NE(graph->xName(), CString()) << "axis names shown";
    // A vertex outside the window: no graph comes back.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(7, 0), MPoint(8, 1)));
    EXPECT_EQ(parabola.makeSymmetricGraph(5, 2880), nullptr);
    // The same parabola that was just refused, now in a window that contains its vertex (7, 0).
    // The height, 1440, is passed before the width, 2880.
    const std::unique_ptr<MGeometryGraph> wide(parabola.makeGraph(0, 10, -1, 9, 1440, 2880, MAxesOptions::bare()));
    ASSERT_TRUE(wide);
    expectWindow(*wide, 0, 10, -1, 9);
    EXPECT_EQ(wide->height(), 1440);
    EXPECT_EQ(wide->width(), 2880);
}

// ---- the parabola --------------------------------------------------------------

TEST(ParabolaTest, SetFromAVertexAndAPoint)
{
    MParabola parabola;
    // The leading coefficient is the rise over the squared run: (6 - 2) / (3 - 1)^2 = 1. So y = (x
    // - 1)^2 + 2 = x^2 - 2x + 3, stored with everything on one side as x^2 - 2x - y + 3 = 0, which
    // is why E is -1.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(1, 2), MPoint(3, 6)));
    EXPECT_NEAR(valueOf(parabola.xSquaredCoefficient()), 1, 1e-12);
    EXPECT_NEAR(valueOf(parabola.xCoefficient()), -2, 1e-12);
    EXPECT_EQ(valueOf(parabola.ySquaredCoefficient()), 0);
    EXPECT_EQ(valueOf(parabola.yCoefficient()), -1);
    EXPECT_NEAR(valueOf(parabola.constantTerm()), 3, 1e-12);
    EXPECT_TRUE(parabola.isVertical());
    EXPECT_TRUE(parabola.opensUp());
    EXPECT_FALSE(parabola.opensRight());
    expectPairValues(parabola.getVertex(), 1, 2, "vertex");
    expectEquation(parabola.getVertexFormEquation(), "y = (x - 1)^2 + 2");
    expectEquation(parabola.getEquation(), "y = (x - 1)^2 + 2");
    expectEquation(parabola.getFunctionEquation(), "y = x^2 - 2x + 3");
    // The vertex form keeps its shape: a square plus the vertex's height.
    const MExpression vertexForm = parabola.getVertexFormEquation().right();
    // expectEquation tests for equivalence and not for shape, so the form of the built expression
    // is checked separately.
    ASSERT_EQ(vertexForm.kind(), kExpressionSum);
    EXPECT_TRUE(vertexForm.hasKind(kExpressionPower, true));
    // (4 - 1)^2 + 2 = 11.
    EXPECT_NEAR(parabola.yAt(4), 11, 1e-12);

    // At the origin: no shift, no added constant.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(2, 4)));
    expectEquation(parabola.getVertexFormEquation(), "y = x^2");
    EXPECT_FALSE(parabola.getVertexFormEquation().right().hasKind(kExpressionSum, false)) << "no shift, no constant";
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(2, 2)));
    expectEquation(parabola.getVertexFormEquation(), "y = 0.5x^2");

    // A point straight above the vertex, or three points on a line: refused,
    // and the parabola is left as it was.
    EXPECT_FALSE(parabola.setFromVertexAndPoint(MPoint(1, 2), MPoint(1, 5)));
    // The second and third points share x = 1 but differ in y, so no function of x passes through
    // both.
    EXPECT_FALSE(parabola.setThroughThreePoints(MPoint(0, 0), MPoint(1, 1), MPoint(1, 3)));
    // The square of 1e300 exceeds the range of a double and becomes infinite, so no finite
    // coefficients can come out. This must be refused like the other cases.
    EXPECT_FALSE(parabola.setThroughThreePoints(MPoint(0, 0), MPoint(1e300, 1), MPoint(-1e300, 3)));
    // 0.5 is still the coefficient set from (0, 0) and (2, 2), which proves that none of the three
    // refusals changed anything.
    EXPECT_NEAR(valueOf(parabola.xSquaredCoefficient()), 0.5, 1e-12);
    EXPECT_EQ(valueOf(parabola.constantTerm()), 0);
    // Three points on a slanting line give A = 0: a line, not a parabola.
    ASSERT_TRUE(parabola.setThroughThreePoints(MPoint(0, 1), MPoint(1, 3), MPoint(2, 5)));
    // The points lie on y = 2x + 1. Setting succeeds although the result is no parabola, so a true
    // result from setThroughThreePoints does not replace a call of isValid.
    EXPECT_FALSE(parabola.isValid());
}

TEST(ParabolaTest, OrientationVertexAndEquationsByCoefficients)
{
    // One set of coefficients with its expected orientation, vertex and two written forms. up and
    // right are both false for a parabola that opens down or left, so they have to be read
    // together with vertical.
    struct Case
    {
        Coefficients k;
        bool valid, vertical, up, right;
        double vx, vy;
        const char* function;
        const char* vertexForm;
    };
    // The first case, x + y = 0, has no squared term: it is not valid, all its flags are false,
    // its vertex is (0, 0) and both equations are 0 = 0. The fourth, x + 2y^2 - 4y + 2 = 0, solved
    // for x gives -2y^2 + 4y - 2, which is -2(y - 1)^2 with its vertex at (0, 1).
    const Case cases[] = {
        { { "0", "1", "0", "1", "0" }, false, false, false, false, 0, 0, "0 = 0", "0 = 0" },
        // y = -x^2 + 4x - 1 = -(x - 2)^2 + 3
        { { "1", "-4", "0", "1", "1" }, true, true, false, false, 2, 3, "y = -x^2 + 4x - 1", "y = -(x - 2)^2 + 3" },
        // x = y^2 + 2: horizontal, opening right.
        { { "0", "-1", "1", "0", "2" }, true, false, false, true, 2, 0, "x = y^2 + 2", "x = y^2 + 2" },
        // x = -2 (y - 1)^2: opening left.
        { { "0", "1", "2", "-4", "2" }, true, false, false, false, 0, 1, "x = -2y^2 + 4y - 2", "x = -2(y - 1)^2" },
    };
    for (const Case& c : cases) {
        const auto p = conicOf<MParabola>(c.k);
        SCOPED_TRACE(c.function);
        EXPECT_EQ(p->isValid(), c.valid);
        EXPECT_EQ(p->isVertical(), c.vertical);
        EXPECT_EQ(p->opensUp(), c.up);
        EXPECT_EQ(p->opensRight(), c.right);
        expectPairValues(p->getVertex(), c.vx, c.vy, "vertex");
        expectEquation(p->getFunctionEquation(), c.function);
        expectEquation(p->getVertexFormEquation(), c.vertexForm);
        // The eccentricity is 1 for the invalid case as well, so it says nothing about validity.
        EXPECT_EQ(valueOf(p->getEccentricity()), 1);
        if (!c.valid) {
            // 99 is a marker that no result could leave by chance: an invalid parabola reports no
            // values and must not touch the outputs.
            double x1 = 99, x2 = 99;
            EXPECT_EQ(p->xValuesAtY(0, &x1, &x2), 0);
            EXPECT_EQ(x1, 99) << "nothing written";
        }
    }
}

TEST(ParabolaTest, FitsInRangeAndFittedWindows)
{
    MParabola parabola;
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(1, 1)));
    // The test looks 2 units to the side of the vertex. For y = x^2 that is the height 4, so
    // limits of 10 and 4 pass and 3 does not.
    EXPECT_TRUE(parabola.fitsInRange(10));
    EXPECT_TRUE(parabola.fitsInRange(4)) << "the test value 4 lies on the edge";
    EXPECT_FALSE(parabola.fitsInRange(3));
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(9, 0), MPoint(10, 1)));
    EXPECT_FALSE(parabola.fitsInRange(10)) << "9 + 2 > 10";
    // A parabola that was not set is not valid and fits no range, however wide.
    EXPECT_FALSE(MParabola().fitsInRange(10));
    // A coefficient without a value: no vertex, no fit, no graph.
    const auto unknown = conicOf<MParabola>({ "1", "z", "0", "-1", "0" });
    // The z in D keeps the vertex from having a value. The answer must be a plain refusal and not
    // a window built from an unknown number.
    EXPECT_FALSE(unknown->fitsInRange(10));
    EXPECT_EQ(unknown->makeFittedGraph(2880), nullptr);

    // y = x^2 + 1: -2..2 by 0..6, then equalized to -3..3 by -1..6.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 1), MPoint(1, 2)));
    std::unique_ptr<MGeometryGraph> graph(parabola.makeFittedGraph(2880));
    ASSERT_TRUE(graph);
    expectWindow(*graph, -3, 3, -1, 6);
    // x = y^2 opening right: -2..2 across, out to ceil(x(2)) + 1 = 5.
    const auto right = conicOf<MParabola>({ "0", "-1", "1", "0", "0" });
    // reset frees the first graph and takes ownership of the new one.
    graph.reset(right->makeFittedGraph(2880));
    ASSERT_TRUE(graph);
    expectWindow(*graph, -1, 5, -3, 3);
}

TEST(ParabolaTest, DrawsOneCurveFromEdgeToEdge)
{
    MParabola parabola;
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(1, 1)));
    auto graph = graphOn(-10, 10, -10, 10);
    // A graph has elements of its own before anything is drawn, so the tests compare with this
    // count. It is also the index at which the next element lands.
    const int before = graph->elementCount();
    MBezierFigure* figure = parabola.drawOnGraph(graph.get());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(graph->elementCount(), before + 1);
    // The returned pointer is the very element the graph now holds, so the test does not delete
    // it.
    EXPECT_EQ(graph->elementAt(before), figure);
    EXPECT_EQ(figure->name(), CString("Parabola Group"));
    EXPECT_EQ(figure->curve()->name(), CString("Parabola"));
    expectDrawnCurve(*figure, "parabola");
    // One segment has four control points, 0 to 3, which the code below reads by index.
    ASSERT_EQ(figure->segmentCount(), 1);
    const MSimpleBezierFigure& curve = *figure->curve();
    // From (-sqrt 10, 10) to (sqrt 10, 10), through the parabola at 0.35 and
    // 0.65 of the way (x = -+0.3 sqrt 10), in page units.
    const double r = std::sqrt(10.0);
    const MPoint p[4] = { curve.pointAt(0), curve.pointAt(1), curve.pointAt(2), curve.pointAt(3) };
    expectNear(p[0], graph->pointToPage(MPoint(-r, 10)), 1e-6, "start");
    expectNear(p[3], graph->pointToPage(MPoint(r, 10)), 1e-6, "end");
    // At 0.35 of the way from -r to r, x is -r + 0.35 * 2r = -0.3r, and y is its square, 0.09 * 10
    // = 0.9. Checking two inner points besides the ends fixes the bend of the curve and not only
    // where it starts and stops.
    expectNear(bezierAt(p[0], p[1], p[2], p[3], 0.35), graph->pointToPage(MPoint(-0.3 * r, 0.9)), 1e-6, "at 0.35");
    expectNear(bezierAt(p[0], p[1], p[2], p[3], 0.65), graph->pointToPage(MPoint(0.3 * r, 0.9)), 1e-6, "at 0.65");

    // The crossings are clamped to the window: y = x^2 / 10 leaves through the sides.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 0), MPoint(10, 10)));
    auto clamped = graphOn(-5, 5, -5, 5);
    figure = parabola.drawOnGraph(clamped.get());
    ASSERT_NE(figure, nullptr);
    // y = x^2 / 10 reaches the top, y = 5, only at about 7.07, beyond the side at 5. The end moves
    // to x = -5, and its height is worked out anew as 25 / 10 = 2.5.
    expectNear(figure->curve()->pointAt(0), clamped->pointToPage(MPoint(-5, 2.5)), 1e-6, "clamped start");

    // A horizontal one: x = y^2 leaves through the right edge.
    const auto sideways = conicOf<MParabola>({ "0", "-1", "1", "0", "0" });
    auto side = graphOn(-4, 4, -4, 4);
    figure = sideways->drawOnGraph(side.get());
    ASSERT_NE(figure, nullptr);
    // A horizontal parabola runs from its lower end to its upper one: y^2 = 4 at the right edge
    // gives -2 first and then 2.
    expectNear(figure->curve()->pointAt(0), side->pointToPage(MPoint(4, -2)), 1e-6, "lower end");
    expectNear(figure->curve()->pointAt(3), side->pointToPage(MPoint(4, 2)), 1e-6, "upper end");
}

TEST(ParabolaTest, TheCurveLeavesTowardWhereItOpens)
{
    // Expected ends of the drawn curve in graph units. The start is the left end of a vertical
    // parabola and the lower end of a horizontal one.
    struct Case
    {
        Coefficients k;
        MPoint start, end;
    };
    const double r13 = std::sqrt(13.0);
    const double r25 = std::sqrt(2.5);
    // The ends follow from the vertex form: -(x - 2)^2 + 3 = -10 gives (x - 2)^2 = 13, -2(y - 1)^2
    // = -10 gives (y - 1)^2 = 5, and y^2 + 2 = 10 gives y^2 = 8. The first two cases are used
    // again by index after the loop, so their places must stay.
    const Case cases[] = {
        // y = -x^2 + 4x - 1 opens down: it meets y = -10 at 2 -+ sqrt 13.
        { { "1", "-4", "0", "1", "1" }, MPoint(2 - r13, -10), MPoint(2 + r13, -10) },
        // x = -2 (y - 1)^2 opens left: it meets x = -10 at 1 -+ sqrt 5, and
        // x = y^2 + 2 opens right, meeting x = 10 at -+ sqrt 8.
        { { "0", "1", "2", "-4", "2" }, MPoint(-10, 1 - std::sqrt(5.0)), MPoint(-10, 1 + std::sqrt(5.0)) },
        { { "0", "-1", "1", "0", "2" }, MPoint(10, -std::sqrt(8.0)), MPoint(10, std::sqrt(8.0)) },
    };
    for (const Case& c : cases) {
        const auto parabola = conicOf<MParabola>(c.k);
        auto graph = graphOn(-10, 10, -10, 10);
        const MBezierFigure* figure = parabola->drawOnGraph(graph.get());
        ASSERT_NE(figure, nullptr) << c.k.d;
        expectDrawnCurve(*figure, c.k.d);
        expectNear(figure->curve()->pointAt(0), graph->pointToPage(c.start), 1e-6, "start");
        expectNear(figure->curve()->pointAt(3), graph->pointToPage(c.end), 1e-6, "end");
    }
    // Crossings beyond a side are moved onto it: on -3..3, -x^2 + 4x - 1
    // meets y = -3 at 2 -+ sqrt 6, and 2 + sqrt 6 becomes 3 (y = 2 there).
    auto narrow = graphOn(-3, 3, -3, 3);
    const auto down = conicOf<MParabola>(cases[0].k);
    const MBezierFigure* figure = down->drawOnGraph(narrow.get());
    ASSERT_NE(figure, nullptr);
    expectNear(figure->curve()->pointAt(0), narrow->pointToPage(MPoint(2 - std::sqrt(6.0), -3)), 1e-6, "crossing");
    // The height belongs to the clamped x and not to the original crossing: -9 + 12 - 1 = 2.
    // Keeping y = -3 would put the end off the parabola.
    expectNear(figure->curve()->pointAt(3), narrow->pointToPage(MPoint(3, 2)), 1e-6, "moved onto the side");
    // x = -2 (y - 1)^2 meets x = -5 at 1 -+ sqrt 2.5.
    auto graph = graphOn(-5, 5, -5, 5);
    const auto left = conicOf<MParabola>(cases[1].k);
    figure = left->drawOnGraph(graph.get());
    ASSERT_NE(figure, nullptr);
    expectNear(figure->curve()->pointAt(0), graph->pointToPage(MPoint(-5, 1 - r25)), 1e-6, "lower");
    expectNear(figure->curve()->pointAt(3), graph->pointToPage(MPoint(-5, 1 + r25)), 1e-6, "upper");
}

TEST(ParabolaTest, DrawingRefusalsAndAVertexOnTheEdge)
{
    MParabola parabola;
    // y = x^2 + 10 on -10..10: the vertex is on the top edge, the only
    // crossing; every point of the one segment is the vertex.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 10), MPoint(1, 11)));
    auto graph = graphOn(-10, 10, -10, 10);
    MBezierFigure* figure = parabola.drawOnGraph(graph.get());
    ASSERT_NE(figure, nullptr);
    // Even with a single crossing the figure keeps one whole segment, so its four points can be
    // read without a special case.
    ASSERT_EQ(figure->segmentCount(), 1);
    for (int i = 0; i < 4; ++i)
        expectNear(figure->curve()->pointAt(i), graph->pointToPage(MPoint(0, 10)), 1e-6, "at the vertex");

    // The vertex outside the window: nothing is added.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, 11), MPoint(1, 12)));
    const int before = graph->elementCount();
    EXPECT_EQ(parabola.drawOnGraph(graph.get()), nullptr);
    // The refusal must leave the graph as it was, still holding the figure drawn before, so the
    // count is compared and not just the null result.
    EXPECT_EQ(graph->elementCount(), before);
}

// ---- the hyperbola ---------------------------------------------------------------

TEST(HyperbolaTest, DerivedQuantitiesAndEquations)
{
    // The first vertex is the right one or the upper one, the second its opposite. The
    // denominators are expected as positive numbers whichever way the hyperbola opens; horizontal
    // says which of the two terms carries the minus sign.
    struct Case
    {
        Coefficients k;
        bool horizontal;
        double xDenominator, yDenominator, focal, eccentricity;
        double v1x, v1y, v2x, v2y;
        const char* equation;
    };
    // The last case traced: completing the squares gives 9(x - 1)^2 - 4(y + 2)^2 = 43 + 9 - 16 =
    // 36, so the denominators are 36 / 9 = 4 and 36 / 4 = 9. The focal distance is sqrt(4 + 9),
    // the eccentricity that divided by 2, and the vertices lie at 1 + 2 and 1 - 2 on the line y =
    // -2.
    const Case cases[] = {
        { { "1", "0", "-1", "0", "-1" }, true, 1, 1, std::sqrt(2.0), std::sqrt(2.0), 1, 0, -1, 0, "x^2 - y^2 = 1" },
        { { "-1", "0", "1", "0", "-4" }, false, 4, 4, std::sqrt(8.0), std::sqrt(2.0), 0, 2, 0, -2,
          "y^2/4 - x^2/4 = 1" },
        // The same as the first, written with the signs the other way round.
        { { "-1", "0", "1", "0", "1" }, true, 1, 1, std::sqrt(2.0), std::sqrt(2.0), 1, 0, -1, 0, "x^2 - y^2 = 1" },
        // (x - 1)^2 / 4 - (y + 2)^2 / 9 = 1: 9x^2 - 18x - 4y^2 - 16y - 43 = 0.
        { { "9", "-18", "-4", "-16", "-43" }, true, 4, 9, std::sqrt(13.0), std::sqrt(13.0) / 2, 3, -2, -1, -2,
          "(x - 1)^2/4 - (y + 2)^2/9 = 1" },
    };
    for (const Case& c : cases) {
        const auto h = conicOf<MHyperbola>(c.k);
        SCOPED_TRACE(c.equation);
        ASSERT_TRUE(h->isValid());
        EXPECT_EQ(h->opensHorizontally(), c.horizontal);
        EXPECT_NEAR(valueOf(h->getXDenominator()), c.xDenominator, 1e-12);
        EXPECT_NEAR(valueOf(h->getYDenominator()), c.yDenominator, 1e-12);
        EXPECT_NEAR(valueOf(h->getXSemiAxis()), std::sqrt(c.xDenominator), 1e-12);
        EXPECT_NEAR(valueOf(h->getYSemiAxis()), std::sqrt(c.yDenominator), 1e-12);
        EXPECT_NEAR(valueOf(h->getFocalDistance()), c.focal, 1e-12);
        EXPECT_NEAR(valueOf(h->getEccentricity()), c.eccentricity, 1e-12);
        // getVertices fills both pairs through its arguments, with no result to test.
        MOrderedPair first, second;
        h->getVertices(first, second);
        expectPairValues(first, c.v1x, c.v1y, "first vertex");
        expectPairValues(second, c.v2x, c.v2y, "second vertex");
        expectEquation(h->getStandardEquation(), c.equation);
        expectEquation(h->getEquation(), c.equation);
    }
    // No denominators of 1 are written; denominators of 4 are.
    const auto unit = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    // expectEquation would accept x^2 / 1 as well, since it tests equivalence, so the absence of a
    // quotient needs its own check.
    EXPECT_FALSE(hasQuotient(unit->getEquation().left()));
    EXPECT_TRUE(hasQuotient(conicOf<MHyperbola>({ "-1", "0", "1", "0", "-4" })->getEquation().left()));
    // The focal distance and eccentricity stay exact: root 2, not 1.414...
    EXPECT_TRUE(unit->getEccentricity().isEquivalentTo(MExpression("sqrt(2)")));
}

TEST(HyperbolaTest, InvalidHyperbolasGivePlaceholders)
{
    // Each case breaks one condition for a hyperbola: squared terms of opposite sign, neither of
    // them 0, and a constant that is not 0 once the squares are completed. In the last case x^2 =
    // y^2 is the pair of lines y = x and y = -x.
    const Coefficients invalid[] = {
        { "1", "0", "1", "0", "-1" },  // same signs
        { "0", "0", "-1", "0", "-1" }, // A = 0
        { "1", "0", "0", "-1", "0" },  // C = 0
        { "1", "0", "-1", "0", "0" },  // N = 0: two crossing lines
    };
    for (const Coefficients& k : invalid) {
        const auto h = conicOf<MHyperbola>(k);
        SCOPED_TRACE(k.a);
        EXPECT_FALSE(h->isValid());
        EXPECT_FALSE(h->opensHorizontally());
        expectPairValues(h->getCenter(), 0, 0, "centre");
        // The pair starts with values that no case would produce, so it shows whether getVertices
        // wrote to it. For an invalid hyperbola it must leave its arguments alone, so a caller has
        // to set them or test isValid first.
        MOrderedPair first(MExpression(5), MExpression(6)), second;
        h->getVertices(first, second);
        expectPairValues(first, 5, 6, "left unchanged");
        EXPECT_TRUE(isZeroEquation(h->getEquation()));
        EXPECT_EQ(valueOf(h->getEccentricity()), -1);
        EXPECT_EQ(h->makeFittedGraph(2880), nullptr);
        auto graph = graphOn(-5, 5, -5, 5);
        EXPECT_EQ(h->drawOnGraph(graph.get()), nullptr);
    }
}

TEST(HyperbolaTest, FitsInRangeAndFittedWindow)
{
    const auto h = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    // The comparison is strict: a limit equal to the reach of 3 already fails, whereas the ellipse
    // accepts equality, as its own test shows.
    EXPECT_TRUE(h->fitsInRange(4));
    EXPECT_FALSE(h->fitsInRange(3)) << "3 < 3 fails";
    const std::unique_ptr<MGeometryGraph> graph(h->makeFittedGraph(2880));
    ASSERT_TRUE(graph);
    expectWindow(*graph, -4, 4, -4, 4);
    double y1 = 0, y2 = 0;
    // The result counts the real solutions of x^2 - y^2 = 1: at x = 0 it needs y^2 = -1, so none;
    // at x = 1 the two fall together at y = 0 and count once; at y = 0 there are x = 1 and x = -1.
    EXPECT_EQ(h->yValuesAtX(0, &y1, &y2), 0);
    EXPECT_EQ(h->yValuesAtX(1, &y1, &y2), 1);
    EXPECT_EQ(h->xValuesAtY(0, &y1, &y2), 2);
    // The gradient of x^2 - y^2 at (1, 0) is (2, 0), and a quarter turn makes it (0, -2). The
    // vector is not scaled to length 1, and the tolerance of 0 asks for the exact result.
    expectNear(h->tangentAt(MPoint(1, 0)), MVector(0, -2), 0, "tangent");
}

TEST(HyperbolaTest, DrawsTwoBranchesOfFittedSegments)
{
    // The coefficients appear twice, as texts for the record and as numbers for the check of the
    // points. The two sets must agree, or the curve is measured against another equation.
    struct Case
    {
        Coefficients k;
        int xMin, xMax, yMin, yMax;
        // On the curve: A x^2 + D x + C y^2 + E y + F = 0 with these.
        double a, d, c, e, f;
    };
    // The cases cover both directions of opening, each written with either choice of signs. In the
    // window of -6..6 by -2..2 the branches reach y = 2 at x = sqrt 5, about 2.24, so they end on
    // the top and bottom edges instead of the sides.
    const Case cases[] = {
        { { "1", "0", "-1", "0", "-1" }, -4, 4, -4, 4, 1, 0, -1, 0, -1 },
        { { "-1", "0", "1", "0", "1" }, -4, 4, -4, 4, -1, 0, 1, 0, 1 },
        { { "-1", "0", "1", "0", "-4" }, -5, 5, -5, 5, -1, 0, 1, 0, -4 },
        { { "1", "0", "-1", "0", "4" }, -5, 5, -5, 5, 1, 0, -1, 0, 4 },
        // Leaving through the top and bottom edges.
        { { "1", "0", "-1", "0", "-1" }, -6, 6, -2, 2, 1, 0, -1, 0, -1 },
        // Centred at (1, -2) with semi-axes 2 and 3, in a window off centre.
        { { "9", "-18", "-4", "-16", "-43" }, -4, 7, -8, 3, 9, -18, -4, -16, -43 },
    };
    for (const Case& c : cases) {
        const auto h = conicOf<MHyperbola>(c.k);
        SCOPED_TRACE(std::string(c.k.a) + " " + c.k.f);
        auto graph = graphOn(c.xMin, c.xMax, c.yMin, c.yMax);
        const int before = graph->elementCount();
        // One group is added to the graph, and the two branches are its elements, so the graph's
        // count grows by 1 and not by 2.
        MShape* group = h->drawOnGraph(graph.get());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(graph->elementCount(), before + 1);
        ASSERT_EQ(group->elementCount(), 2);
        for (int b = 0; b < 2; ++b) {
            auto* branch = dynamic_cast<MBezierFigure*>(group->elementAt(b));
            ASSERT_NE(branch, nullptr);
            // Segments share their end points, so 32 of them use 3 * 32 + 1 = 97 points, and 96 is
            // the index of the last.
            EXPECT_EQ(branch->segmentCount(), 32);
            expectDrawnCurve(*branch, "branch");
            // Every segment passes through the curve halfway: none fell back
            // to a straight cubic.
            const MSimpleBezierFigure& curve = *branch->curve();
            for (int s = 0; s < 32; ++s) {
                // Segment s owns the points 3s to 3s + 3. Its middle, at t = 0.5, is computed in
                // page units and must be turned back into graph units before it is put into the
                // equation.
                MPoint m = bezierAt(curve.pointAt(3 * s), curve.pointAt(3 * s + 1), curve.pointAt(3 * s + 2),
                                    curve.pointAt(3 * s + 3), 0.5);
                graph->pointToGraph(&m);
                EXPECT_NEAR(c.a * m.x * m.x + c.d * m.x + c.c * m.y * m.y + c.e * m.y + c.f, 0, 1e-6)
                    << "segment " << s;
            }
            // Both ends lie on the window's edges.
            for (MPoint end : { curve.pointAt(0), curve.pointAt(96) }) {
                // pointToGraph changes the point in place, which is fine here because the loop
                // works on a copy.
                graph->pointToGraph(&end);
                const bool onEdge = std::abs(end.x - c.xMin) < 1e-9 || std::abs(end.x - c.xMax) < 1e-9
                    || std::abs(end.y - c.yMin) < 1e-9 || std::abs(end.y - c.yMax) < 1e-9;
                EXPECT_TRUE(onEdge) << end.x << ", " << end.y;
            }
        }
    }
}

TEST(HyperbolaTest, AVertexOnTheWindowEdgeDrawsNothing)
{
    const auto h = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    // The vertices are (1, 0) and (-1, 0), and the second lies exactly on the left edge. One
    // vertex on the edge is enough to refuse the whole hyperbola, although the right branch has
    // room.
    auto graph = graphOn(-1, 4, -1, 4);
    const int before = graph->elementCount();
    EXPECT_EQ(h->drawOnGraph(graph.get()), nullptr);
    EXPECT_EQ(graph->elementCount(), before);
    // In -1..1 both vertices touch the sides. As nothing can be drawn, no graph comes back either.
    EXPECT_EQ(h->makeSymmetricGraph(1, 1440), nullptr);
}

// ---- the ellipse and the circle -----------------------------------------------------

TEST(EllipseTest, DerivedQuantitiesAndEquations)
{
    // h and k2 are the expected centre. majorHorizontal is false when both denominators are equal,
    // as in the third case, since neither axis is then the longer one.
    struct Case
    {
        Coefficients k;
        double xDenominator, yDenominator;
        bool majorHorizontal;
        double focal, eccentricity;
        double h, k2;
        const char* equation;
    };
    const double r3 = std::sqrt(3.0);
    // The first case, x^2 + 4y^2 = 4, divided by 4 has the denominators 4 and 1, so the focal
    // distance is sqrt(4 - 1) and the eccentricity sqrt(3) / 2. In the third, (x - 1)^2 + y^2 = 4
    // is a circle that MEllipse accepts, with focal distance and eccentricity 0.
    const Case cases[] = {
        { { "1", "0", "4", "0", "-4" }, 4, 1, true, r3, r3 / 2, 0, 0, "x^2/4 + y^2 = 1" },
        { { "4", "0", "1", "0", "-4" }, 1, 4, false, r3, r3 / 2, 0, 0, "x^2 + y^2/4 = 1" },
        { { "1", "-2", "1", "0", "-3" }, 4, 4, false, 0, 0, 1, 0, "(x - 1)^2/4 + y^2/4 = 1" },
    };
    for (const Case& c : cases) {
        const auto e = conicOf<MEllipse>(c.k);
        SCOPED_TRACE(c.equation);
        ASSERT_TRUE(e->isValid());
        EXPECT_NEAR(valueOf(e->getXDenominator()), c.xDenominator, 1e-12);
        EXPECT_NEAR(valueOf(e->getYDenominator()), c.yDenominator, 1e-12);
        EXPECT_NEAR(valueOf(e->getXSemiAxis()), std::sqrt(c.xDenominator), 1e-12);
        EXPECT_NEAR(valueOf(e->getYSemiAxis()), std::sqrt(c.yDenominator), 1e-12);
        EXPECT_EQ(e->isMajorAxisHorizontal(), c.majorHorizontal);
        EXPECT_NEAR(valueOf(e->getFocalDistance()), c.focal, 1e-12);
        EXPECT_NEAR(valueOf(e->getEccentricity()), c.eccentricity, 1e-12);
        expectPairValues(e->getCenter(), c.h, c.k2, "centre");
        expectEquation(e->getEquation(), c.equation);
    }
    const auto first = conicOf<MEllipse>(cases[0].k);
    // The eccentricity stays an exact root and is not rounded to 0.866; the comparison by value
    // above could not tell the two apart.
    EXPECT_TRUE(first->getEccentricity().isEquivalentTo(MExpression("sqrt(3)/2")));
}

TEST(EllipseTest, TheCircleAndInvalidCases)
{
    const auto circle = conicOf<MConicCircle>({ "1", "-2", "1", "0", "-3" });
    ASSERT_TRUE(circle->isValid());
    expectPairValues(circle->getCenter(), 1, 0, "centre");
    // Completing the square in x^2 - 2x + y^2 - 3 = 0 gives (x - 1)^2 + y^2 = 3 + 1 = 4.
    EXPECT_EQ(valueOf(circle->getRadiusSquared()), 4);
    EXPECT_EQ(valueOf(circle->getRadius()), 2);
    expectEquation(circle->getEquation(), "(x - 1)^2 + y^2 = 4");
    // (x + s)^2 with s = -1, then y^2 unshifted.
    const MExpression left = circle->getEquation().left();
    // The sum must have exactly two children in the order x, y. Only the shifted square contains
    // an inner sum; y^2 is written without adding 0.
    ASSERT_EQ(left.kind(), kExpressionSum);
    ASSERT_EQ(left.childCount(), 2);
    EXPECT_TRUE(left.child(0).hasKind(kExpressionSum, false));
    EXPECT_FALSE(left.child(1).hasKind(kExpressionSum, false));
    EXPECT_EQ(valueOf(circle->getEccentricity()), 0);

    // Unequal squared coefficients make an ellipse, not a circle, so MConicCircle must call this
    // invalid.
    const auto uneven = conicOf<MConicCircle>({ "1", "0", "2", "0", "-1" });
    EXPECT_FALSE(uneven->isValid());
    // x^2 + y^2 = -1 has no real points. The squared terms are fit for a circle, so only the
    // negative right side makes it invalid.
    const Coefficients noPoints = { "1", "0", "1", "0", "1" };
    const auto imaginaryCircle = conicOf<MConicCircle>(noPoints);
    const auto imaginaryEllipse = conicOf<MEllipse>(noPoints);
    EXPECT_FALSE(imaginaryCircle->isValid());
    EXPECT_FALSE(imaginaryEllipse->isValid());
    EXPECT_EQ(valueOf(imaginaryCircle->getRadiusSquared()), -1) << "computed all the same";
    // The casts give the list one common element type; a range loop cannot deduce it from pointers
    // to different classes.
    for (const MConicSection* conic : { static_cast<const MConicSection*>(uneven.get()),
                                        static_cast<const MConicSection*>(imaginaryCircle.get()),
                                        static_cast<const MConicSection*>(imaginaryEllipse.get()) }) {
        EXPECT_TRUE(isZeroEquation(conic->getEquation()));
    }
    // Here the two classes differ: an invalid ellipse answers -1, but a circle answers 0 whether
    // it is valid or not.
    EXPECT_EQ(valueOf(imaginaryEllipse->getEccentricity()), -1);
    EXPECT_EQ(valueOf(imaginaryCircle->getEccentricity()), 0);
    expectPairValues(imaginaryEllipse->getCenter(), 0, 0, "centre");
    expectPairValues(uneven->getCenter(), 0, 0, "centre");
    EXPECT_EQ(imaginaryEllipse->makeFittedGraph(2880), nullptr);
    EXPECT_EQ(uneven->makeFittedGraph(2880), nullptr);
    // Different signs make no ellipse.
    EXPECT_FALSE(conicOf<MEllipse>({ "1", "0", "-1", "0", "-1" })->isValid());
}

TEST(EllipseTest, FitTestsWindowsAndDrawing)
{
    // One record is read as both classes, so the loops below can ask the same of MConicCircle and
    // MEllipse through their common base.
    const Coefficients unit = { "1", "0", "1", "0", "-1" };
    const auto circle = conicOf<MConicCircle>(unit);
    const auto ellipse = conicOf<MEllipse>(unit);
    for (const MConicSection* conic : { static_cast<const MConicSection*>(circle.get()),
                                        static_cast<const MConicSection*>(ellipse.get()) }) {
        SCOPED_TRACE(conic->getTypeName().constData());
        EXPECT_TRUE(conic->fitsInRange(3));
        // The test keeps one unit free round the curve: radius 1 plus 1 is 2, which passes at the
        // limit 2 and fails at 1.
        EXPECT_TRUE(conic->fitsInRange(2)) << "2 <= 2";
        EXPECT_FALSE(conic->fitsInRange(1));
    }
    for (MConicSection* conic : { static_cast<MConicSection*>(circle.get()), static_cast<MConicSection*>(ellipse.get()) }) {
        SCOPED_TRACE(conic->getTypeName().constData());
        // Touching the edges is allowed.
        auto graph = graphOn(-1, 1, -1, 1);
        const int before = graph->elementCount();
        auto* shape = dynamic_cast<MShape*>(conic->drawOnGraph(graph.get()));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(graph->elementCount(), before + 1);
        // The graph receives a group with a single element, the ellipse itself, so the drawing is
        // reached through elementAt(0).
        ASSERT_EQ(shape->elementCount(), 1);
        auto* drawn = dynamic_cast<MSimpleEllipse*>(shape->elementAt(0));
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->style().color(), 0xFF0000);
        EXPECT_EQ(drawn->style().width(), 20);
        // The size covers the whole axis and not half of it: a radius of 1 gives a length of 2,
        // converted to page units.
        EXPECT_NEAR(drawn->width(), graph->xLengthToPage(2), 1e-9);
        EXPECT_NEAR(drawn->height(), graph->yLengthToPage(2), 1e-9);
        expectNear(drawn->center(), MPoint(0, 0), 1e-9, "centre");
        // Beyond the window: nothing added.
        auto small = graphOn(-1, 1, 0, 1);
        const int smallBefore = small->elementCount();
        // The circle reaches down to y = -1 while this window starts at 0, so it is refused as a
        // whole and not clipped.
        EXPECT_EQ(conic->drawOnGraph(small.get()), nullptr);
        EXPECT_EQ(small->elementCount(), smallBefore);
        // The fitted window: -2..2 both ways.
        const std::unique_ptr<MGeometryGraph> fitted(conic->makeFittedGraph(2880));
        ASSERT_TRUE(fitted);
        expectWindow(*fitted, -2, 2, -2, 2);
    }
    // x^2/4 + y^2 = 1 centred at (1, 0): -2..4 by -2..2, equalized.
    const auto wide = conicOf<MEllipse>({ "1", "-2", "4", "0", "-3" });
    const std::unique_ptr<MGeometryGraph> fitted(wide->makeFittedGraph(2880));
    ASSERT_TRUE(fitted);
    // The extents 1 - 2 to 1 + 2 and -1 to 1 grow by one unit on each side to -2..4 and -2..2. The
    // height of 4 is then widened to the width of 6, giving -3..3.
    expectWindow(*fitted, -2, 4, -3, 3);
    auto graph = graphOn(-5, 5, -5, 5);
    auto* shape = wide->drawOnGraph(graph.get());
    ASSERT_NE(shape, nullptr);
    auto* drawn = dynamic_cast<MSimpleEllipse*>(shape->elementAt(0));
    ASSERT_NE(drawn, nullptr);
    // The centre is off the origin here, so forgetting the conversion to page units would show,
    // which it cannot for the unit circle.
    expectNear(drawn->center(), graph->pointToPage(MPoint(1, 0)), 1e-9, "centre");
    EXPECT_NEAR(drawn->width(), graph->xLengthToPage(4), 1e-9);
    EXPECT_NEAR(drawn->height(), graph->yLengthToPage(2), 1e-9);
}

// ---- painting ------------------------------------------------------------------------

TEST(ConicPaintingTest, AParabolaAndAHyperbolaOnAPlaneMatchTheirReference)
{
    // -5..5 on 2 x 2 inches; the picture has a margin of 210 page units round
    // the plane for the overshooting axes, 15 page units a pixel.
    MGeometryGraph graph(-5, 5, -5, 5, 2880, 2880, 1, 1, 1, 1, CString("P"), 1, 1, 0);
    MParabola parabola;
    // The rise of 2 over a run of 2 gives 2 / 4, so the curve is y = x^2 / 2 - 4.
    ASSERT_TRUE(parabola.setFromVertexAndPoint(MPoint(0, -4), MPoint(2, -2)));
    ASSERT_NE(parabola.drawOnGraph(&graph), nullptr);
    const auto hyperbola = conicOf<MHyperbola>({ "1", "0", "-1", "0", "-1" });
    ASSERT_NE(hyperbola->drawOnGraph(&graph), nullptr);
    // 220 pixels of 15 page units are 3300, which is the plane's 2880 and a margin of 210 on both
    // sides. The origin at 1650 is half of that. These numbers depend on each other and must
    // change together.
    constexpr int kSide = 220;
    const MIntPoint origin(1650, -1650);
    const QImage painted = paintedImage(graph, kSide, kSide, origin).convertToFormat(QImage::Format_RGB32);
    expectMatchesReferenceIn("geometry/references", painted, "conics.png");

    // Turns graph units into a pixel: 2880 page units for 10 units make 288 each, and y changes
    // its sign because page y grows upward and pixel rows grow downward. For (0, -4) the column is
    // 1650 / 15 = 110 and the row (1650 + 1152) / 15 = 186.8, rounded down to 186.
    auto pixelAt = [&](double gx, double gy) {
        const int px = int(std::floor((origin.x + gx * 288) / 15));
        const int py = int(std::floor(-(origin.y + gy * 288) / 15));
        return painted.pixel(px, py);
    };
    // Blue where the curves pass: the parabola's vertex and a point of it,
    // the hyperbola's vertices and a point (sqrt 10, 3) of it.
    for (const MPoint& p : { MPoint(0, -4), MPoint(2, -2), MPoint(1, 0), MPoint(-1, 0), MPoint(std::sqrt(10.0), 3) }) {
        const QRgb ink = pixelAt(p.x, p.y);
        // Bounds are used instead of the exact colour, so a pixel that is not pure blue can still
        // pass. These checks do not depend on the reference picture.
        EXPECT_GT(qBlue(ink), 180) << p.x << ", " << p.y;
        EXPECT_LT(qRed(ink), 100) << p.x << ", " << p.y;
    }
    // Off the curves, between grid lines: no blue.
    for (const MPoint& p : { MPoint(0.5, 2.5), MPoint(2.5, -0.5), MPoint(-3.5, 3.5) }) {
        const QRgb ground = pixelAt(p.x, p.y);
        // Blue alone proves nothing, as a white ground is high in blue too; only high blue
        // together with low red marks the ink of a curve.
        EXPECT_FALSE(qBlue(ground) > 180 && qRed(ground) < 100) << p.x << ", " << p.y;
    }
}

}  // namespace mconics_test
