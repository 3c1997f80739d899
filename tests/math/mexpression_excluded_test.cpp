// Excluded values, holes and asymptotes, and the expression read as a
// function of one variable.

#include "expressiontesting.h"
#include "solvingtesting.h"

#include "math/msimpleinterval.h"
#include "math/msolutionset.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

namespace mexpression_excluded_test {

TEST(MExpressionExcludedTest, ExcludedValuesOfDenominatorsAndZeroToTheZero)
{
    struct Case {
        const char* expression;
        std::vector<double> excluded;
    };
    // Values are excluded by the expression as written, before cancelling: (x + 1)/(x^2 - 1) loses
    // both 1 and -1. For sqrt(1/(x - 5)) only the zero of the denominator is listed, not the range
    // where the radicand is negative.
    const Case cases[] = {
        { "1/(x - 2)", { 2 } },
        { "(x + 1)/(x^2 - 1)", { 1, -1 } },
        { "x^x", { 0 } },
        { "x^2 + 1", {} },
        { "3 + 1/x + 2/(x + 4)", { 0, -4 } },
        { "sqrt(1/(x - 5))", { 5 } },
    };
    for (const Case& c : cases) {
        MSolutionSet excluded;
        MExpression(c.expression).findExcludedValues(excluded, nullptr);
        EXPECT_TRUE(lists(excluded, c.excluded)) << c.expression;
    }
    // The interval turns periodic zeros of a denominator into the members
    // inside it (degrees, both ends closed).
    MSolutionSet inside;
    // The sine is zero at 0, 180 and 360 degrees within this turn. The first and last are reported
    // because the ends belong to the interval.
    const MSimpleInterval turn(0, 1, 360, 1);
    MExpression("1/sin(x)").findExcludedValues(inside, &turn);
    EXPECT_TRUE(listsInOrder(inside, { 0, 180, 360 }));
    MExpression member;
    ASSERT_TRUE(inside.solutionAt(1, member));
    // A member worked out from the period must be stored as a plain term, not as an unfinished sum
    // or product.
    EXPECT_EQ(member.kind(), kExpressionTerm) << member.toText().constData();
}

TEST(MExpressionExcludedTest, HolesAndVerticalAsymptotes)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    // The factor x + 1 cancels, so the graph only misses a point at -1. The factor x - 3 stays in
    // the denominator and gives the asymptote at 3.
    const MExpression rational("((x + 1)(x - 2))/((x + 1)(x - 3))");
    ASSERT_TRUE(rational.findHolesAndAsymptotes(holes, asymptotes, nullptr));
    EXPECT_TRUE(lists(asymptotes, { 3 }));
    EXPECT_TRUE(lists(holes, { -1 }));
    // The text for an empty set is checked although both sets have members here.
    EXPECT_EQ(CString(holes.emptySetText()), CString("None"));
    EXPECT_EQ(CString(asymptotes.emptySetText()), CString("None"));

    MSolutionSet noHoles;
    MSolutionSet one;
    ASSERT_TRUE(MExpression("1/(x - 4)").findHolesAndAsymptotes(noHoles, one, nullptr));
    EXPECT_TRUE(lists(one, { 4 }));
    EXPECT_TRUE(noHoles.isEmpty());

    // A constant, and a polynomial without excluded values, leave both untouched.
    for (const char* untouched : { "3/5", "x^2 + 1" }) {
        MSolutionSet h;
        MSolutionSet a;
        // Each set starts with a marker value. Finding just 9 and 8 afterwards shows that the call
        // neither cleared the sets nor added to them, although it returned true.
        h.addSolution(MExpression(9), 1);
        a.addSolution(MExpression(8), 1);
        EXPECT_TRUE(MExpression(untouched).findHolesAndAsymptotes(h, a, nullptr)) << untouched;
        EXPECT_TRUE(listsInOrder(h, { 9 })) << untouched;
        EXPECT_TRUE(listsInOrder(a, { 8 })) << untouched;
    }
}

TEST(MExpressionExcludedTest, HorizontalAsymptote)
{
    struct Case {
        const char* expression;
        int result;
        double value;
    };
    // Equal degrees give the ratio of the leading coefficients, 2/1 = 2 and 3/6 = 0.5. A smaller
    // degree on top gives 0. The result -1 covers x^2/x and the constant 3/5, and 0 is returned
    // for sin(x)/x, which is no quotient of polynomials.
    const Case cases[] = {
        { "(2x^2 + 1)/(x^2 - 4)", 1, 2 }, { "x/(x^2 + 1)", 1, 0 }, { "x^2/x", -1, 0 },
        { "3/5", -1, 0 },                 { "(3x - 1)/(6x + 5)", 1, 0.5 },
        { "sin(x)/x", 0, 0 },
    };
    for (const Case& c : cases) {
        // No case expects 77, so a result that was reported but not written is noticed.
        MExpression result(77);
        EXPECT_EQ(MExpression(c.expression).findHorizontalAsymptote(result), c.result) << c.expression;
        double v = 0;
        // The value column is only a filler for the other two results, so it is compared only when
        // an asymptote was found.
        if (c.result == 1) {
            ASSERT_TRUE(result.evaluate(&v)) << c.expression;
            EXPECT_DOUBLE_EQ(v, c.value) << c.expression;
        }
    }
}

TEST(MExpressionExcludedTest, OneVariableEvaluationAndSubstitution)
{
    double v = 0;
    const double three = 3;
    // With 0 for the letter the expression must supply its own variable. That works for 2x and for
    // a constant, but fails for x y, where the choice would be ambiguous.
    EXPECT_TRUE(MExpression("2x").evaluateAt(&three, &v, 0));
    EXPECT_EQ(v, 6);
    EXPECT_TRUE(MExpression("2x + 1").evaluateAt(&three, &v, 'x'));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(MExpression("x y").evaluateAt(&three, &v, 0));
    EXPECT_TRUE(MExpression("4").evaluateAt(&three, &v, 0));
    EXPECT_EQ(v, 4);

    MExpression at;
    // The call returns an expression that can be evaluated at once: 3 * 2 + 2 = 8.
    ASSERT_TRUE(MExpression("3k + 2").substituteSingleVariable(at, MExpression(2)).evaluate(&v));
    EXPECT_EQ(v, 8);
    ASSERT_TRUE(MExpression("x^2 + x").substituteSingleVariable(at, MExpression(3)).evaluate(&v));
    EXPECT_EQ(v, 12);
    // With two variables there is no single one to replace, and the result is the constant 0, not
    // the expression unchanged.
    EXPECT_TRUE(MExpression("x + y").substituteSingleVariable(at, MExpression(3)).isEquivalentTo(MExpression(0)));
    // pi is a constant, not the variable.
    ASSERT_TRUE(MExpression("pi*x").substituteSingleVariable(at, MExpression(2)).evaluate(&v));
    EXPECT_NEAR(v, 2 * 3.14159265358979, 1e-9);

    // Three outcomes are covered: the default when there is no variable, 0 when there are several,
    // and the letter itself when there is exactly one. In the last case pi does not count.
    EXPECT_EQ(MExpression("5").getVariableOrDefault('x'), 'x');
    EXPECT_EQ(MExpression("x y").getVariableOrDefault('x'), 0);
    EXPECT_EQ(MExpression("3t + pi").getVariableOrDefault('x'), 't');

    MExpression variable;
    MExpression("3t^2 + pi").getVariableExpression(variable, MVariable('x', 1));
    // The result is the bare variable t, without the exponent 2 it has in the expression.
    EXPECT_TRUE(variable.isEquivalentTo(var('t'))) << variable.toText().constData();
    MExpression("7").getVariableExpression(variable, MVariable('x', 1));
    EXPECT_TRUE(variable.isEquivalentTo(var('x')));
}

TEST(MExpressionExcludedTest, EndsOfAPieceNextToAGapOrAStep)
{
    // Neither code is ever expected to be -1, so an output that was not written shows up.
    int left = -1;
    int right = -1;
    // |x - 2|/(x - 2) has no value at 2 and jumps there from -1 to 1.
    const MExpression jump("abs(x - 2)/(x - 2)");
    // The first output belongs to the first end and the second to the other. The gap at 2 marks
    // whichever end lies there with the code 2, and the end on the smooth side gets 0.
    EXPECT_TRUE(jump.classifyNearPoint(1.5, 2, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 2);
    EXPECT_TRUE(jump.classifyNearPoint(2, 2.5, 'x', &left, &right));
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 0);
    // A step of the greatest integer between the ends: the side farther from
    // its argument's value gets the code 1.
    EXPECT_TRUE(MExpression("floor(x)").classifyNearPoint(1.5, 0.2, 'x', &left, &right));
    // The ends may come in falling order. The floor is 1 at 1.5 and 0 at 0.2, so the step at 1
    // lies between them, and the mark goes to the first end.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    EXPECT_TRUE(MExpression("floor(x)").classifyNearPoint(0.8, 1.1, 'x', &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    // The floor is 1 at both 1.2 and 1.7, so there is no step between them.
    EXPECT_FALSE(MExpression("floor(x)").classifyNearPoint(1.2, 1.7, 'x', &left, &right));
    // A smooth piece has nothing to mark, nor has an asymptote, whose near
    // side is too steep to be the end of a piece.
    EXPECT_FALSE(MExpression("1/(x - 2)").classifyNearPoint(1.5, 2, 'x', &left, &right));
    EXPECT_FALSE(MExpression("x^2").classifyNearPoint(1, 2, 'x', &left, &right));
}

}  // namespace mexpression_excluded_test
