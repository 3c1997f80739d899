/*
 * Checks exact trigonometry against the numeric library: values at special angles, inverse angles,
 * degrees written as multiples of pi, and the solution families of equations such as sin x = 1/2.
 * Exact results are expressions, evaluated through valueOf and compared within a small tolerance
 * or tested for their form. The solver writes into a RecordingSet, which shows the solutions and
 * also whether the set was cleared. Many outputs are given a wrong value beforehand, so that both
 * a missing write on success and a stray write on refusal are noticed.
 */
#include "math/exacttrig.h"

#include "expressiontesting.h"

#include "util/planegeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace exacttrig_test {

namespace {

// The two operations the solver needs of a solution set, with a marker that
// shows whether it was touched.
struct RecordingSet
{
    std::vector<MExpression> solutions;
    std::vector<int> multiplicities;
    bool cleared = false;

    void clear()
    {
        solutions.clear();
        multiplicities.clear();
        cleared = true;
    }
    int addSolution(const MExpression& e, int multiplicity)
    {
        solutions.push_back(e);
        multiplicities.push_back(multiplicity);
        return 3;
    }
};

// The letter takes the value at during evaluation, which is how expectFamily puts numbers in for
// n. The result stays NAN if evaluate writes nothing, so later comparisons fail as well.
double valueOf(const MExpression& e, char letter = 0, double at = 0)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(&v, letter, at)) << describe(e).constData();
    return v;
}

// Where a function is undefined this seldom gives a clean infinity: the tangent of 90 degrees
// comes out near 1.6e16 because pi/2 is rounded. Callers have to test for a huge size. The default
// branch is the cotangent.
double numericTrig(int code, double degrees)
{
    const double x = degreesToRadians(degrees);
    switch (code) {
    case kTrigSin:
        return std::sin(x);
    case kTrigCos:
        return std::cos(x);
    case kTrigTan:
        return std::tan(x);
    case kTrigCsc:
        return 1 / std::sin(x);
    case kTrigSec:
        return 1 / std::cos(x);
    default:
        return 1 / std::tan(x);
    }
}

bool isUndefinedValue(const MExpression& e)
{
    double v = 0;
    // Asks for a written denominator of 0 as well as a failed evaluation, so an expression that
    // fails for another reason does not pass.
    return e.kind() == kExpressionQuotient && e.child(1).equalsInteger(0) && !e.evaluate(&v);
}

// A family P + period at n = 0 and n = 1 gives P and P + period.
void expectFamily(const MExpression& family, double p, double period)
{
    // Two points are enough, since a family is linear in n: the first fixes the start and the
    // second the period.
    EXPECT_NEAR(valueOf(family, 'n', 0), p, 1e-9) << describe(family).constData();
    EXPECT_NEAR(valueOf(family, 'n', 1), p + period, 1e-9) << describe(family).constData();
}

} // namespace

TEST(ExactTrigTest, EverySpecialAngleMatchesTheNumericValue)
{
    // Every multiple of 7.5 degrees that is special, over two turns and both
    // signs: the exact value agrees with the library's, and where the function
    // is undefined the value is 1/0.
    for (int code = kTrigSin; code <= kTrigCot; ++code) {
        // 7.5 and its multiples are exact in binary, so the angles carry no rounding error and the
        // remainders below can be compared with 0 directly.
        for (double a = -360; a <= 720; a += 7.5) {
            // Special means a multiple of 15 or an odd multiple of 22.5. For 67.5, taking off 22.5
            // leaves 45 and the remainder is 0; for 37.5 it leaves 15, so that angle must be
            // refused.
            const bool special = std::fmod(std::fabs(a), 15) == 0 || std::fmod(std::fabs(a) - 22.5, 45) == 0;
            MExpression e;
            ASSERT_EQ(exactTrigValue(code, e, a, true), special) << code << " " << a;
            if (!special)
                continue;
            const double numeric = numericTrig(code, a);
            // The limit lies far above any defined value at these angles and far below the rounded
            // results at undefined ones, which are about 1e15 or more, or infinite.
            if (std::fabs(numeric) > 1e10) {
                EXPECT_TRUE(isUndefinedValue(e)) << code << " " << a;
                continue;
            }
            EXPECT_NEAR(valueOf(e), numeric, 1e-12) << code << " " << a << " " << describe(e).constData();
        }
    }
}

TEST(ExactTrigTest, NamedValues)
{
    MExpression e;
    ASSERT_TRUE(exactTrigValue(kTrigTan, e, 90, true));
    EXPECT_TRUE(isUndefinedValue(e));
    ASSERT_TRUE(exactTrigValue(kTrigCos, e, 180, true));
    EXPECT_TRUE(e.equalsInteger(-1));
    ASSERT_TRUE(exactTrigValue(kTrigSin, e, 210, true));
    EXPECT_DOUBLE_EQ(valueOf(e), -0.5);
    ASSERT_TRUE(exactTrigValue(kTrigCos, e, 135, true));
    EXPECT_DOUBLE_EQ(valueOf(e), -std::sqrt(2.0) / 2);
    ASSERT_TRUE(exactTrigValue(kTrigSec, e, 60, true));
    EXPECT_DOUBLE_EQ(valueOf(e), 2);
    ASSERT_TRUE(exactTrigValue(kTrigCot, e, 30, true));
    EXPECT_DOUBLE_EQ(valueOf(e), std::sqrt(3.0));
    ASSERT_TRUE(exactTrigValue(kTrigSin, e, 15, true));
    EXPECT_TRUE(e.isEquivalentTo(MExpression("(sqrt(6) - sqrt(2))/4")));
    ASSERT_TRUE(exactTrigValue(kTrigCos, e, 22.5, true));
    EXPECT_TRUE(e.isEquivalentTo(MExpression("sqrt(2 + sqrt(2))/2")));
    // Radians arrive as doubles with rounding noise.
    ASSERT_TRUE(exactTrigValue(kTrigSin, e, kPi / 6, false));
    EXPECT_DOUBLE_EQ(valueOf(e), 0.5);
    ASSERT_TRUE(exactTrigValue(kTrigCos, e, kPi / 2, false));
    // The library's cosine of this double is about 6e-17, so an exact 0 shows that the angle was
    // matched to 90 degrees first.
    EXPECT_TRUE(e.equalsInteger(0));

    // A refusal leaves the result alone.
    MExpression kept(7);
    // Refused are an angle that is not special, codes 6 and -1, which name no function, and angles
    // that are not finite.
    EXPECT_FALSE(exactTrigValue(kTrigSin, kept, 10, true));
    EXPECT_FALSE(exactTrigValue(6, kept, 30, true));
    EXPECT_FALSE(exactTrigValue(-1, kept, 30, true));
    EXPECT_FALSE(exactTrigValue(kTrigSin, kept, NAN, true));
    EXPECT_FALSE(exactTrigValue(kTrigSin, kept, INFINITY, true));
    EXPECT_TRUE(kept.equalsInteger(7));
}

TEST(ExactTrigTest, FifteenAndHalfAngleTables)
{
    MExpression e;
    // The match is tight: 1e-7 degrees off is already refused. 45 is an even multiple of 22.5 and
    // does not belong to this table either.
    EXPECT_FALSE(exactTrigValueHalfAngle(kTrigSin, 22.5000001, e));
    EXPECT_FALSE(exactTrigValueHalfAngle(kTrigSin, 45, e));
    EXPECT_FALSE(exactTrigValueHalfAngle(9, 22.5, e));
    ASSERT_TRUE(exactTrigValueHalfAngle(kTrigTan, -22.5, e));
    EXPECT_NEAR(valueOf(e), std::tan(degreesToRadians(-22.5)), 1e-12);

    // An error of 1e-13 degrees still counts as 15, but half a degree does not. 30 is refused
    // although it is a multiple of 15, and -15 is treated as 345.
    ASSERT_TRUE(exactTrigValueFifteen(kTrigSin, 14.9999999999999, e));
    EXPECT_NEAR(valueOf(e), std::sin(degreesToRadians(15)), 1e-12);
    ASSERT_TRUE(exactTrigValueFifteen(kTrigCos, -15, e));
    EXPECT_NEAR(valueOf(e), std::cos(degreesToRadians(345)), 1e-12);
    EXPECT_FALSE(exactTrigValueFifteen(kTrigSin, 30, e));
    EXPECT_FALSE(exactTrigValueFifteen(kTrigSin, 15.5, e));
}

TEST(ExactTrigTest, InverseAngles)
{
    // Every entry of every row gives its angle back, and the numeric inverse
    // agrees with it except for cot of negative values.
    const struct
    {
        int code;
        const char* value;
        // NAN in numeric marks a value for which the numeric inverse must refuse. For cot -1 the
        // two conventions differ by half a turn: the exact angle is 135, the numeric one -45. For
        // cot 0 the exact angle is 90, but there is no numeric one.
        double exact, numeric;
    } cases[] = {
        { kTrigSin, "-sqrt(3)/2", -60, -60 }, { kTrigSin, "1", 90, 90 },
        { kTrigCos, "-1/2", 120, 120 },       { kTrigCos, "-1", 180, 180 },
        { kTrigTan, "-sqrt(3)/3", -30, -30 }, { kTrigTan, "sqrt(3)", 60, 60 },
        { kTrigCsc, "2*sqrt(3)/3", 60, 60 },  { kTrigCsc, "-2", -30, -30 },
        { kTrigSec, "-sqrt(2)", 135, 135 },   { kTrigSec, "2", 60, 60 },
        { kTrigCot, "0", 90, NAN },           { kTrigCot, "-1", 135, -45 },
        { kTrigCot, "-sqrt(3)", 150, -30 },   { kTrigCot, "sqrt(3)/3", 60, 60 },
    };
    for (const auto& c : cases) {
        // Both outputs start wrong, so the checks below hold only if a successful call writes the
        // angle and resets the flag.
        double angle = 999;
        bool bad = true;
        ASSERT_TRUE(inverseTrigExactAngle(c.code, angle, MExpression(c.value), &bad)) << c.value;
        EXPECT_FALSE(bad);
        EXPECT_EQ(angle, c.exact) << c.value;
        double numeric = 999;
        const bool inDomain = inverseTrigOfExpression(c.code, numeric, MExpression(c.value));
        EXPECT_EQ(inDomain, !std::isnan(c.numeric)) << c.value;
        if (inDomain) {
            EXPECT_NEAR(numeric, c.numeric, 1e-9) << c.value;
        }
    }

    double angle = 5;
    EXPECT_FALSE(inverseTrigExactAngle(kTrigSin, angle, MExpression("0.3")));
    EXPECT_EQ(angle, 5);
    bool bad = false;
    EXPECT_FALSE(inverseTrigExactAngle(6, angle, MExpression("1"), &bad));
    EXPECT_TRUE(bad);

    ASSERT_TRUE(inverseTrigDegrees(kTrigCot, angle, -1));
    EXPECT_NEAR(angle, -45, 1e-12);
    angle = 5;
    EXPECT_FALSE(inverseTrigDegrees(kTrigSin, angle, 1.5));
    EXPECT_FALSE(inverseTrigDegrees(kTrigCsc, angle, 0.5));
    // The reciprocal 1e300 would still be finite, yet so small a cotangent is refused just as 0
    // is.
    EXPECT_FALSE(inverseTrigDegrees(kTrigCot, angle, 1e-300));
    EXPECT_FALSE(inverseTrigDegrees(kTrigTan, angle, NAN));
    EXPECT_FALSE(inverseTrigDegrees(kTrigTan, angle, INFINITY));
    EXPECT_EQ(angle, 5);
    EXPECT_FALSE(inverseTrigDegrees(-1, angle, 0.5, &bad));
    EXPECT_TRUE(bad);
    // The flag is still true from the call before, so finding it false shows that success resets
    // it. The secant -2 means a cosine of -1/2, hence 120 degrees.
    ASSERT_TRUE(inverseTrigDegrees(kTrigSec, angle, -2, &bad));
    EXPECT_FALSE(bad);
    EXPECT_NEAR(angle, 120, 1e-12);

    // Failed means the question made no sense, as with a value that has no number or an unknown
    // code. The sine 3 is a proper number outside the domain: the call returns false but clears
    // the flag.
    bool failed = false;
    EXPECT_FALSE(inverseTrigOfExpression(kTrigSin, angle, MExpression("x"), &failed));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(inverseTrigOfExpression(kTrigSin, angle, MExpression("3"), &failed));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(inverseTrigOfExpression(7, angle, MExpression("0.5"), &failed));
    EXPECT_TRUE(failed);
}

TEST(ExactTrigTest, RadianForms)
{
    MExpression e;
    EXPECT_DOUBLE_EQ(valueOf(degreesToRadianExpression(e, 45)), kPi / 4);
    // The tiny error is rounded away, so the result is the form for 30 degrees, pi/6.
    EXPECT_DOUBLE_EQ(valueOf(degreesToRadianExpression(e, 29.9999999999999)), kPi / 6);
    // Whole degrees give a multiple of pi, not a decimal.
    EXPECT_TRUE(e.hasVariables(false));
    EXPECT_DOUBLE_EQ(valueOf(degreesToRadianExpression(e, 150)), 5 * kPi / 6);
    EXPECT_NEAR(valueOf(degreesToRadianExpression(e, 12.5)), 12.5 * kPi / 180, 1e-15);
}

TEST(ExactTrigTest, SolutionFamiliesInDegrees)
{
    const struct
    {
        int code;
        const char* value;
        // Each pair is a start and a period in degrees, in the order the solver must add them. The
        // sine 1/2 gives 30 and 180 - 30 = 150, each with period 360. For 0 the starts 0 and 180
        // merge into one family of period 180, and for -1 both fall on 270.
        std::vector<std::pair<double, double>> families;
    } cases[] = {
        { kTrigSin, "1/2", { { 30, 360 }, { 150, 360 } } },
        { kTrigSin, "0", { { 0, 180 } } },
        { kTrigSin, "-1", { { 270, 360 } } },
        { kTrigCos, "1", { { 0, 360 } } },
        { kTrigCos, "0", { { 90, 180 } } },
        { kTrigCos, "-1/2", { { 120, 360 }, { 240, 360 } } },
        { kTrigTan, "-1", { { 315, 180 } } },
        { kTrigTan, "0", { { 0, 180 } } },
        { kTrigCot, "-1", { { 135, 180 } } },
        { kTrigCot, "0", { { 90, 180 } } },
        { kTrigCsc, "2", { { 30, 360 }, { 150, 360 } } },
        { kTrigSec, "-2", { { 120, 360 }, { 240, 360 } } },
        // Not special: numeric angles.
        { kTrigSin, "0.3", { { 17.457603123722095, 360 }, { 162.5423968762779, 360 } } },
    };
    for (const auto& c : cases) {
        RecordingSet set;
        // Starts true so that the check below proves a successful solve resets it.
        bool error = true;
        ASSERT_TRUE(solveTrigEquation(c.code, MExpression(c.value), set, true, 0, 'n', &error)) << c.value;
        EXPECT_FALSE(error);
        EXPECT_TRUE(set.cleared);
        ASSERT_EQ(set.solutions.size(), c.families.size()) << c.code << " " << c.value;
        for (size_t k = 0; k < c.families.size(); ++k) {
            expectFamily(set.solutions[k], c.families[k].first, c.families[k].second);
            EXPECT_EQ(set.multiplicities[k], 1);
        }
    }
    // The period stands alone when P is 0, and P + period is one sum node.
    RecordingSet set;
    ASSERT_TRUE(solveTrigEquation(kTrigSin, MExpression("0"), set, true, 0, 'n'));
    EXPECT_NE(set.solutions[0].kind(), kExpressionSum);
    // The same set is used again without emptying it, so index 0 is the new solution only because
    // the solver clears the set first. The letter passed in is the one that appears in the family.
    ASSERT_TRUE(solveTrigEquation(kTrigTan, MExpression("-1"), set, true, 0, 'k'));
    ASSERT_EQ(set.solutions[0].kind(), kExpressionSum);
    EXPECT_TRUE(set.solutions[0].child(0).equalsInteger(315));
    EXPECT_TRUE(set.solutions[0].hasVariable('k'));
}

TEST(ExactTrigTest, SolutionFamiliesInRadiansAndRounded)
{
    RecordingSet set;
    ASSERT_TRUE(solveTrigEquation(kTrigSin, MExpression("1/2"), set, false, 0, 'n'));
    ASSERT_EQ(set.solutions.size(), 2u);
    expectFamily(set.solutions[0], kPi / 6, 2 * kPi);
    expectFamily(set.solutions[1], 5 * kPi / 6, 2 * kPi);
    // The exact forms are multiples of pi, not decimals.
    EXPECT_TRUE(set.solutions[0].child(0).hasVariables(false));

    ASSERT_TRUE(solveTrigEquation(kTrigCos, MExpression("0"), set, false, 0, 'n'));
    ASSERT_EQ(set.solutions.size(), 1u);
    expectFamily(set.solutions[0], kPi / 2, kPi);

    // Rounded to tenths: asin(0.3) = 17.4576... degrees.
    ASSERT_TRUE(solveTrigEquation(kTrigSin, MExpression("0.3"), set, true, 10, 'n'));
    ASSERT_EQ(set.solutions.size(), 2u);
    // The argument 10 keeps one decimal: 17.4576 times 10 rounds to 175, which gives 17.5. An
    // argument of 0, as in the calls above, leaves the angle unrounded.
    expectFamily(set.solutions[0], 17.5, 360);
    expectFamily(set.solutions[1], 162.5, 360);
    ASSERT_TRUE(solveTrigEquation(kTrigSin, MExpression("0.3"), set, false, 100, 'n'));
    // In radians the angle is 0.3047 and becomes 0.30 at hundredths. The period is not rounded:
    // expectFamily would notice 6.28 in place of 2 pi.
    expectFamily(set.solutions[0], 0.3, 2 * kPi);
}

TEST(ExactTrigTest, NoSolutionOrErrorLeavesTheSetAlone)
{
    const struct
    {
        int code;
        const char* value;
        // Tells two refusals apart. A value outside the range, such as cosine 2 or cosecant 1/2,
        // is a proper equation without solutions, so error is false. A value without a number,
        // such as x or 1/0, or an unknown code sets it.
        bool error;
    } cases[] = {
        { kTrigCos, "2", false },
        { kTrigSin, "-3/2", false },
        { kTrigCsc, "1/2", false },
        { kTrigSin, "x", true },
        { kTrigSin, "1/0", true },
        { 6, "1/2", true },
        { -1, "0", true },
    };
    for (const auto& c : cases) {
        RecordingSet set;
        set.solutions.push_back(MExpression(42));
        // Starts as the opposite of what is expected, so the solver has to write the flag in both
        // kinds of refusal.
        bool error = !c.error;
        EXPECT_FALSE(solveTrigEquation(c.code, MExpression(c.value), set, true, 0, 'n', &error)) << c.value;
        EXPECT_EQ(error, c.error) << c.code << " " << c.value;
        // Clearing has to wait until the solver knows it has a solution; otherwise the 42 put in
        // beforehand would be lost on a refusal.
        EXPECT_FALSE(set.cleared);
        ASSERT_EQ(set.solutions.size(), 1u);
        EXPECT_TRUE(set.solutions[0].equalsInteger(42));
    }
}

}  // namespace exacttrig_test
