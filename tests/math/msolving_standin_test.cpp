// The temporary solving services behind solution sets and inequalities:
// they go, with this file, when the expression engine's own land.

#include "expressiontesting.h"

#include "math/msolutionset.h"
#include "math/msolving_standin.h"

#include <gtest/gtest.h>

TEST(SolvingStandInTest, LinearRootsAndDegrees)
{
    // In these cases the result is 1 when x has a positive coefficient, 2 when it is negative, as
    // in 3 - 2x, and 0 when the factor is not linear. A degree of -1 marks a text that is no
    // polynomial, such as 1/x.
    struct Case {
        const char* factor;
        int result;
        const char* root;
        int degree;
    };
    const Case cases[] = {
        { "3 - 2x", 2, "3/2", 1 }, { "2x + 1", 1, "-1/2", 1 }, { "x/4 - 1", 1, "4", 1 },
        { "x^2 - 1", 0, nullptr, 2 }, { "7", 0, nullptr, 0 }, { "1/x", 0, nullptr, -1 },
    };
    for (const Case& c : cases) {
        MSolutionSet roots;
        EXPECT_EQ(solvingstandin::solveLinear(MExpression(c.factor), roots), c.result) << c.factor;
        EXPECT_EQ(solvingstandin::getDegree(MExpression(c.factor)), c.degree) << c.factor;
        if (c.root) {
            MExpression root;
            ASSERT_TRUE(roots.solutionAt(0, root)) << c.factor;
            double got = 0;
            double want = 0;
            ASSERT_TRUE(root.evaluate(&got));
            ASSERT_TRUE(MExpression(c.root).evaluate(&want));
            // The root is compared by value, so its written form is free; the next check still
            // demands an exact fraction or integer and no decimal.
            EXPECT_DOUBLE_EQ(got, want) << c.factor;
            EXPECT_TRUE(root.term().coefficient().isFraction() || root.term().coefficient().isIntegerKind());
        }
    }
}

TEST(SolvingStandInTest, SubstitutionAndReplacement)
{
    double v = 0;
    EXPECT_TRUE(solvingstandin::evaluateAt(MExpression("2x + 1"), 3, v));
    EXPECT_EQ(v, 7);
    // The variable is not passed in but found in the expression: with k as 2, 3k + 2 gives 8.
    const MExpression at = solvingstandin::substituteSingleVariable(MExpression("3k + 2"), MExpression(2));
    ASSERT_TRUE(at.evaluate(&v));
    EXPECT_EQ(v, 8);
    MExpression tree("x^2 + x");
    // Both places of x are replaced within the tree itself: 9 + 3 = 12.
    solvingstandin::replaceSubexpression(tree, var('x'), MExpression(3));
    ASSERT_TRUE(tree.evaluate(&v));
    EXPECT_EQ(v, 12);
    MExpression c0;
    // Degree 0 yields the constant 5, while degree 1 of the same text is declined.
    ASSERT_TRUE(solvingstandin::getCoefficientOfDegree(MExpression("5 + 2k"), 0, c0));
    ASSERT_TRUE(c0.evaluate(&v));
    EXPECT_EQ(v, 5);
    EXPECT_FALSE(solvingstandin::getCoefficientOfDegree(MExpression("5 + 2k"), 1, c0));
}
