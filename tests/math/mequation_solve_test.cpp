// Solving an equation in one variable, the extraneous-root check, the
// excluded values of its sides and rearranging for one letter.

#include "expressiontesting.h"
#include "solvingtesting.h"

#include "math/mequation.h"
#include "math/msimpleinterval.h"
#include "math/msolutionset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mequation_solve_test {

namespace {

// An equation and the values its solve must list, in any order.
struct RootsCase {
    const char* equation;
    std::vector<double> roots;
};

void expectSolvedTo(const std::vector<RootsCase>& cases)
{
    for (const RootsCase& c : cases) {
        MSolutionSet set;
        EXPECT_TRUE(MEquation(c.equation).solve(set, nullptr, 1)) << c.equation;
        EXPECT_TRUE(lists(set, c.roots)) << c.equation;
    }
}

} // namespace

TEST(MEquationSolveTest, EquationsOfTheTopicShapes)
{
    expectSolvedTo({
        { "2x + 3 = 11", { 4 } },
        { "x + 1 = x", {} },
        { "x^2 - 5x + 6 = 0", { 2, 3 } },
        { "x^2 = 2x - 1", { 1 } },
        { "x^2 + 4 = 0", {} },
        { "x^3 = 8", { 2 } },
        { "x^4 = 81", { 3, -3 } },
        { "x^3 + 8 = 0", { -2 } },
        { "x^5 = 32", { 2 } },
        { "2x^5 + 64 = 0", { -2 } },
        { "2x^2 - x - 3 = 0", { 1.5, -1 } },
        { "x + 6/x = 5", { 2, 3 } },
        // pi is a number, not a second variable.
        { "pi*x = 1", { 1 / M_PI } },
        { "x^2 = pi", { std::sqrt(M_PI), -std::sqrt(M_PI) } },
        { "x^3 = pi", { std::cbrt(M_PI) } },
        { "x(x - 1)(x + 2) = 0", { 0, 1, -2 } },
        { "1/x = 0", {} },
        { "(x^2 - 1)/(x - 1) = 0", { -1 } },
        { "x/(x - 2) = 3", { 3 } },
        { "sqrt(x) = -2", {} },
        { "sqrt(x + 3) = x - 3", { 6 } },
        { "abs(2x - 1) = 5", { 3, -2 } },
        { "abs(x) = -1", {} },
        { "2^x = 16", { 4 } },
        { "log(3, x) = 2", { 9 } },
    });
}

TEST(MEquationSolveTest, IdentitiesMultiplicitiesAndRefusals)
{
    MSolutionSet all;
    ASSERT_TRUE(MEquation("x = x").solve(all, nullptr, 1));
    EXPECT_EQ(all.kind(), kSolutionAllReals);

    // No variable, or two: refused, and what the set held is no answer.
    for (const char* refused : { "2 = 2", "x + y = 1" }) {
        MSolutionSet s;
        s.addSolution(MExpression(5), 1);
        EXPECT_FALSE(MEquation(refused).solve(s, nullptr, 1)) << refused;
        EXPECT_TRUE(s.isUnsolved()) << refused << " left " << s.toText().constData();
    }

    MSolutionSet four;
    four.setTrackMultiplicity(1);
    ASSERT_TRUE(MEquation("3x^4 = 0").solve(four, nullptr, 1));
    int multiplicity = 0;
    ASSERT_TRUE(four.findMultiplicity(MExpression(0), multiplicity));
    EXPECT_EQ(multiplicity, 4);

    MSolutionSet squared;
    squared.setTrackMultiplicity(1);
    ASSERT_TRUE(MEquation("(x - 3)^2 (x + 1) = 0").solve(squared, nullptr, 1));
    EXPECT_TRUE(lists(squared, { 3, -1 }));
    ASSERT_TRUE(squared.findMultiplicity(MExpression(3), multiplicity));
    EXPECT_EQ(multiplicity, 2);

    // Without the exclude-domain flag the excluded value stays.
    MSolutionSet kept;
    ASSERT_TRUE(MEquation("x^2/x = 0").solve(kept, nullptr, 0));
    MSolutionSet removed;
    ASSERT_TRUE(MEquation("x^2/x = 0").solve(removed, nullptr, 1));
    EXPECT_TRUE(removed.isEmpty()) << removed.toText().constData();

    MExpression unique;
    EXPECT_TRUE(MEquation("3x - 6 = 0").solveUnique(unique, nullptr, 1));
    EXPECT_TRUE(unique.isEquivalentTo(MExpression(2)));
    for (const char* notUnique : { "x^2 = 4", "x = x", "x + 1 = x" }) {
        MExpression untouched(42);
        EXPECT_FALSE(MEquation(notUnique).solveUnique(untouched, nullptr, 1)) << notUnique;
        EXPECT_TRUE(untouched.isEquivalentTo(MExpression(42))) << notUnique;
    }
}

TEST(MEquationSolveTest, TrigonometricFamiliesAndIntervals)
{
    MEquation equation("sin(x) = 1/2");
    MSolutionSet families;
    ASSERT_TRUE(equation.solve(families, nullptr, 1));
    EXPECT_EQ(families.count(), 2) << families.toText().constData();

    const MSimpleInterval turn(0, 1, 360, 1);
    MSolutionSet inside;
    ASSERT_TRUE(equation.solve(inside, &turn, 1));
    EXPECT_TRUE(lists(inside, { 30, 150 }));

    MSolutionSet cosines;
    ASSERT_TRUE(MEquation("2cos(x) + 1 = 0").solve(cosines, &turn, 1));
    EXPECT_TRUE(lists(cosines, { 120, 240 }));

    // In radians, over one turn with the right end open.
    MExpression left("sin(x)");
    MExpression right("1/2");
    left.setOptionRecursive(kAngleRadians);
    right.setOptionRecursive(kAngleRadians);
    const MSimpleInterval radianTurn(0, 1, 2 * M_PI, 0);
    MSolutionSet radians;
    ASSERT_TRUE(MEquation(left, right).solve(radians, &radianTurn, 1));
    EXPECT_TRUE(lists(radians, { M_PI / 6, 5 * M_PI / 6 }));

    // tan x = 1 between -180 and 180, and a squared sine.
    const MSimpleInterval around(-180, 1, 180, 1);
    MSolutionSet tangents;
    ASSERT_TRUE(MEquation("tan(x) = 1").solve(tangents, &around, 1));
    EXPECT_TRUE(lists(tangents, { 45, -135 }));
    MSolutionSet squares;
    ASSERT_TRUE(MEquation("4sin(x)^2 = 1").solve(squares, &turn, 1));
    EXPECT_TRUE(lists(squares, { 30, 150, 210, 330 }));
}

TEST(MEquationSolveTest, ExtraneousSolutionsAndExcludedValues)
{
    const MEquation radical("sqrt(x) = x - 2");
    MSolutionSet candidates;
    candidates.addSolution(MExpression(4), 1);
    candidates.addSolution(MExpression(1), 1);
    MSolutionSet rejected;
    ASSERT_TRUE(radical.findExtraneousSolutions(candidates, rejected));
    EXPECT_TRUE(listsInOrder(rejected, { 1 }));

    MSolutionSet all;
    all.setKind(kSolutionAllReals);
    EXPECT_FALSE(radical.findExtraneousSolutions(all, rejected));
    EXPECT_FALSE(MEquation("x = y").findExtraneousSolutions(candidates, rejected));

    EXPECT_TRUE(lists(MEquation("1/(x - 1) = 2/(x + 3)").findExcludedValues(), { 1, -3 }));
    EXPECT_TRUE(MEquation("x + 1 = 2").findExcludedValues().isEmpty());
}

// |u| = u holds on the half line u >= 0 and |u| = -u on u <= 0: no solution
// set holds a half line, so the solver says it cannot answer instead of "all
// real numbers". An identity that holds only where its sides are defined is
// refused the same way. Where the sign holds everywhere, or the answer is
// finite, the set stays.
TEST(MEquationSolveTest, HalfLinesAreNotAllRealNumbers)
{
    for (const char* halfLine : { "abs(x + 3) = x + 3", "abs(x - 4) = -x + 4", "abs(2x - 6) = 2x - 6",
                                  "abs(x) = x", "abs(x) = -x", "3abs(x + 1) = 3x + 3", "abs(x + 3) - x = 3",
                                  "abs(5 - x) = 5 - x", "abs(x)/x = 1", "sqrt(x) = sqrt(x)",
                                  "log(2, x) = log(2, x)" }) {
        MSolutionSet set;
        set.addSolution(MExpression(7), 1);
        EXPECT_FALSE(MEquation(halfLine).solve(set, nullptr, 1)) << halfLine << " gave " << set.toText().constData();
        EXPECT_NE(set.kind(), kSolutionAllReals) << halfLine;
    }

    for (const char* everywhere : { "abs(x^2 + 1) = x^2 + 1", "abs(x) = abs(x)", "x = x", "abs(-x^2 - 4) = x^2 + 4" }) {
        MSolutionSet set;
        EXPECT_TRUE(MEquation(everywhere).solve(set, nullptr, 1)) << everywhere;
        EXPECT_EQ(set.kind(), kSolutionAllReals) << everywhere << " gave " << set.toText().constData();
    }

    expectSolvedTo({
        { "abs(x - 4) = 2(x - 4)", { 4 } },
        { "abs(x + 3) = x + 5", { -4 } },
        { "abs(x + 3) = -x - 5", {} },
        { "abs(x + 3) = 3", { 0, -6 } },
    });
}

// Absolute values on both sides: every sign case is accounted for, so an
// identity is all real numbers, an answer that holds on an interval or a
// half line is declined, and finite answers are exact.
TEST(MEquationSolveTest, SeveralAbsoluteValues)
{
    for (const char* identity : { "abs(x) = abs(-x)", "abs(x - 1) = abs(1 - x)", "abs(3x - 6) = 3abs(x - 2)",
                                  "2abs(x + 1) = abs(2x + 2)", "abs(x - 1) + 2 = abs(1 - x) + 2", "abs(x) = abs(x)",
                                  "abs(x)+abs(x) = 2abs(x)", "abs(abs(x) - 1) = abs(1 - abs(-x))" }) {
        MSolutionSet set;
        EXPECT_TRUE(MEquation(identity).solve(set, nullptr, 1)) << identity;
        EXPECT_EQ(set.kind(), kSolutionAllReals) << identity << " gave " << set.toText().constData();
    }

    // [0, 2]; [2, 3]; everything outside (2, 3), which agrees at spread-out
    // sample points; |x| >= 1.
    for (const char* interval : { "abs(x) + abs(x - 2) = 2", "abs(x - 2) + abs(x - 3) = 1",
                                  "abs(x - 2) + abs(x - 3) = abs(2x - 5)", "abs(abs(x) - 1) = abs(x) - 1" }) {
        MSolutionSet set;
        EXPECT_FALSE(MEquation(interval).solve(set, nullptr, 1)) << interval << " gave " << set.toText().constData();
        EXPECT_TRUE(set.isUnsolved()) << interval;
    }

    expectSolvedTo({
        { "abs(x - 1) = abs(x + 1)", { 0 } },
        { "abs(2x - 1) = abs(x + 2)", { 3, -1.0 / 3 } },
        { "abs(x + 3) = abs(2x)", { 3, -1 } },
        { "abs(x - 2) + abs(x - 3) = 3", { 1, 4 } },
        { "abs(x) + abs(x - 2) = 1", {} },
        { "abs(x - 1) = abs(x - 1) + 1", {} },
        { "abs(abs(x - 1) - 1) = 1", { 3, -1, 1 } },
        { "abs(x^2 - 4) = abs(x - 2)", { 2, -1, -3 } },
    });
}

// A declined solve leaves a set that claims nothing in any of its forms; the
// next solve into it answers as into a fresh set.
TEST(MEquationSolveTest, DeclinedSolveLeavesNoAnswer)
{
    MSolutionSet set;
    set.addSolution(MExpression(2), 1);
    ASSERT_FALSE(MEquation("abs(x) + abs(x - 2) = 2").solve(set, nullptr, 1));
    EXPECT_TRUE(set.isUnsolved());
    EXPECT_EQ(set.count(), 0);
    EXPECT_STREQ(set.toText().constData(), "");
    EXPECT_STREQ(set.toSourceText().constData(), "");
    EXPECT_STREQ(set.getDelimitedMarkup(0).constData(), "");

    ASSERT_TRUE(MEquation("x + 1 = x").solve(set, nullptr, 1));
    EXPECT_FALSE(set.isUnsolved());
    EXPECT_STREQ(set.toText().constData(), "NO SOLUTIONS");
    EXPECT_STREQ(set.toSourceText().constData(), "No solution.");
}

// A candidate at which a side has no real value is rejected before the two
// sides are compared: at x = -12 both sides of sqrt(2x + 6) = sqrt(x - 6)
// are the root of -18.
TEST(MEquationSolveTest, CandidatesOutsideTheDomainAreRejected)
{
    expectSolvedTo({
        { "sqrt(2x + 6) = sqrt(x - 6)", {} },
        { "sqrt(3x + 1) = sqrt(x - 7)", {} },
        { "sqrt(x - 5) = sqrt(2x - 1)", {} },
        { "sqrt(2x + 6) = sqrt(x + 9)", { 3 } },
        { "sqrt(4x + 8) = sqrt(x + 2)", { -2 } },
        { "log(2, x - 5) = log(2, 2x - 1)", {} },
        { "log(3, x + 2) = log(3, 2x)", { 2 } },
        { "root(3, x - 9) = root(3, 2x)", { -9 } },
    });

    struct Check {
        const char* equation;
        double candidate;
        bool rejected;
    };
    const Check checks[] = {
        { "sqrt(2x + 6) = sqrt(x - 6)", -12, true },
        { "sqrt(x) = sqrt(x)", -4, true },
        { "sqrt(x) = sqrt(x)", 4, false },
        { "1/(x - 2) = 1/(x - 2)", 2, true },
        { "1/(x - 2) = 1/(x - 2)", 3, false },
        { "log(10, x) = log(10, x)", 0, true },
        { "x^(1/2) = x^(1/2)", -1, true },
        { "x^(1/3) = x^(1/3)", 8, false },
    };
    for (const Check& c : checks) {
        MSolutionSet candidates;
        candidates.addSolution(MExpression(c.candidate), 1);
        MSolutionSet rejected;
        ASSERT_TRUE(MEquation(c.equation).findExtraneousSolutions(candidates, rejected)) << c.equation;
        EXPECT_EQ(rejected.count(), c.rejected ? 1 : 0) << c.equation << " at " << c.candidate;
    }
}

TEST(MEquationSolveTest, SolveForOneLetter)
{
    struct Case {
        const char* equation;
        char letter;
        const char* left;
        const char* right; // null: refused
    };
    const Case cases[] = {
        { "2x + 3y = 6", 'y', "y", "(6 - 2x)/3" },
        { "x y = 1", 'x', "x", "1/y" },
        { "x y + x = 3", 'x', "x", "3/(y + 1)" },
        { "x^2 = 2y", 'x', "x^2", "2y" },
        { "x^2 + x = 1", 'x', nullptr, nullptr },
        { "a/b = c", 'a', "a", "b c" },
        { "y = 3", 'x', nullptr, nullptr },
    };
    for (const Case& c : cases) {
        MEquation out("q = 7");
        const bool solved = MEquation(c.equation).solveForVariable(c.letter, out, 600);
        EXPECT_EQ(solved, c.right != nullptr) << c.equation;
        if (!c.right) {
            EXPECT_TRUE(out.left().isEquivalentTo(MExpression("q"))) << c.equation;
            continue;
        }
        EXPECT_TRUE(out.left().isEquivalentTo(MExpression(c.left))) << c.equation << ": " << out.toText().constData();
        EXPECT_TRUE(out.right().isEquivalentTo(MExpression(c.right)))
            << c.equation << ": " << out.toText().constData();
    }
}

TEST(MEquationSolveTest, RunawayNestingFailsInsteadOfOverflowing)
{
    // Every absolute value doubles the cases; the bound on nested solves
    // ends the search, and the cut-short solve reports failure.
    std::string text = "x";
    for (int k = 0; k < 12; ++k)
        text = "abs(" + text + " - 1)";
    MSolutionSet s;
    EXPECT_FALSE(MEquation(MExpression(text.c_str()), MExpression(1)).solve(s, nullptr, 1));
    // The next solve starts with a fresh budget.
    MSolutionSet small;
    EXPECT_TRUE(MEquation("abs(abs(x - 1) - 1) = 1").solve(small, nullptr, 1));
    EXPECT_TRUE(lists(small, { 3, -1, 1 }));
}

// e is a number for the degree, yet stays itself inside logarithms and in the
// base of a power whose exponent holds the variable.
TEST(MEquationSolveTest, DegreeKeepsEInLogarithmsAndPowers)
{
    EXPECT_EQ(MExpression("x - log(e, 5)").getDegree(true, true), 1);
    EXPECT_EQ(MExpression("e^x - 5").getDegree(true, true), -1);
    MSolutionSet s;
    ASSERT_TRUE(MEquation("e^x = 5").solve(s, nullptr, 1));
    EXPECT_TRUE(lists(s, { std::log(5.0) }));
}

}  // namespace mequation_solve_test
