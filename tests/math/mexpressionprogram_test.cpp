#include "treetesting.h"
#include "math/mexpression.h"
#include "math/mexpressionprogram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace mexpressionprogram_test {

namespace {

// Samples over [-6, 6] on a step that is not a binary fraction, with the
// points where the trees below fail or bend (0, 2, -2, 1/2) exactly.
std::vector<double> samples()
{
    std::vector<double> xs{ 0.0, 2.0, -2.0, 0.5, -0.5, 1.0, -1.0, 1e-300, -1e300 };
    for (double x = -6; x <= 6; x += 0.037)
        xs.push_back(x);
    return xs;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The program's answer at every sample is the tree's, bit for bit.
void expectSameAsTree(const MExpression& e, char letter, const char* what)
{
    const MExpressionProgram program(e, letter);
    ASSERT_TRUE(program.isCompiled()) << what;
    int valued = 0;
    for (double x : samples()) {
        double fromTree = 0;
        double fromProgram = 0;
        const bool treeOk = e.evaluate(&fromTree, static_cast<unsigned char>(letter), x) != 0;
        const bool programOk = program.evaluate(x, fromProgram);
        ASSERT_EQ(treeOk, programOk) << what << " at " << x;
        if (treeOk) {
            ++valued;
            EXPECT_TRUE(sameBits(fromTree, fromProgram)) << what << " at " << x << ": " << fromTree << " vs "
                                                         << fromProgram;
        }
    }
    EXPECT_GT(valued, 0) << what;
}

MExpression unsimplifiedTerm(int coefficient, std::initializer_list<std::pair<int, int>> variables)
{
    MTerm t{ MNumber(coefficient) };
    for (const auto& v : variables)
        t.variables().append(MVariable(quint8(v.first), v.second));
    t.setSimplified(false);
    return MExpression(t);
}

} // namespace

TEST(ExpressionProgramTest, ValuesEveryCompiledTreeAsTheTreeDoesToTheLastBit)
{
    const char* texts[] = {
        "2/3x+1",     "-5/7x-13/3", "(x-1)/(x+2)",   "x^2-3x+5",    "abs(x-2)+1", "-abs(2x+3)/4",
        "(x^2-4)/(x-2)", "x^(1/3)", "x^(-2)+1",      "2^x",         "3/(x^2+1)",  "(2x-1)(x+3)(x-5)",
        "e x+e",      "x^3/7-x/3",  "(x+1)^(2/3)",   "1/x",         "0.1x+0.2",   "x^0.5",
    };
    for (const char* text : texts)
        expectSameAsTree(ex(text), 'x', text);
}

TEST(ExpressionProgramTest, ReadsTermsThatAreNotSimplifiedAsTheirSimplifiedCopies)
{
    // 6 x x^-1 y^0 - 4 x^2 x, 2 x^2 e / (3 x) and 2 pi x - pi^-2 e^2, nothing
    // simplified.
    const MExpression sum = nary(kExpressionSum, { unsimplifiedTerm(6, { { 'x', 1 }, { 'x', -1 }, { 'y', 0 } }),
                                                  unsimplifiedTerm(-4, { { 'x', 2 }, { 'x', 1 } }) });
    expectSameAsTree(sum, 'x', "unsimplified sum");
    const MExpression quotient = nary(kExpressionQuotient, { unsimplifiedTerm(2, { { 'x', 2 }, { 'e', 1 } }),
                                                            unsimplifiedTerm(3, { { 'x', 1 } }) });
    expectSameAsTree(quotient, 'x', "unsimplified quotient");
    const MExpression withPi = nary(kExpressionSum, { unsimplifiedTerm(2, { { kNamedPi, 1 }, { 'x', 1 } }),
                                                     unsimplifiedTerm(-1, { { kNamedPi, -2 }, { 'e', 2 } }) });
    expectSameAsTree(withPi, 'x', "pi and e");
}

TEST(ExpressionProgramTest, FailsWhereTheTreeFailsForAnotherLetterOrAnEmptyNode)
{
    // y is not bound: the tree has no value anywhere, nor has the program.
    const MExpression other = ex("x+y");
    const MExpressionProgram program(other, 'x');
    ASSERT_TRUE(program.isCompiled());
    double v = 0;
    EXPECT_FALSE(program.evaluate(1.5, v));
    EXPECT_FALSE(other.evaluate(&v, 'x', 1.5));
    // Bound to t, x is the letter that is not bound.
    const MExpression inT = ex("3x+1");
    const MExpressionProgram boundT(inT, 't');
    ASSERT_TRUE(boundT.isCompiled());
    EXPECT_FALSE(boundT.evaluate(1.5, v));
    const MExpression lonePower = nary(kExpressionPower, { ex("x") });
    const MExpressionProgram power(lonePower, 'x');
    ASSERT_TRUE(power.isCompiled());
    EXPECT_FALSE(power.evaluate(2, v));
    EXPECT_FALSE(lonePower.evaluate(&v, 'x', 2));
}

TEST(ExpressionProgramTest, LeavesTreesOfOtherKindsToTheTree)
{
    const MExpressionProgram trig(ex("sin(x)+1"), 'x');
    EXPECT_FALSE(trig.isCompiled());
    double v = 0;
    EXPECT_FALSE(trig.evaluate(0, v));
    const MExpressionProgram empty;
    EXPECT_FALSE(empty.isCompiled());
    // 1 + (1 + (1 + ...)) forty deep keeps a value waiting at every level,
    // more than the program's stack holds.
    MExpression deep = ex("x");
    for (int k = 0; k < 40; ++k)
        deep = nary(kExpressionSum, { ex("1"), deep });
    const MExpressionProgram nested(deep, 'x');
    EXPECT_FALSE(nested.isCompiled());
    // ((x + 1) + 1) + ... keeps at most two.
    MExpression wide = ex("x");
    for (int k = 0; k < 40; ++k)
        wide = nary(kExpressionSum, { wide, ex("1") });
    const MExpressionProgram leftNested(wide, 'x');
    EXPECT_TRUE(leftNested.isCompiled());
    double a = 0;
    double b = 0;
    ASSERT_TRUE(leftNested.evaluate(2, a));
    ASSERT_TRUE(wide.evaluate(&b, 'x', 2));
    EXPECT_TRUE(sameBits(a, b));
}

} // namespace mexpressionprogram_test
