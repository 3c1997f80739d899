// The builders draw from the shared expression makers (math/questionbuilders.h):
// randomLinearExpression, randomTwoPartSum (like terms) and
// randomDistributiveExpression (shapes 0 like terms, 1 one product, 2 a
// product and a like term, 3 two products). A solution t is substituted
// into L to give the number side, or, with the variable on both sides, R is
// a multiple of x (or like terms) plus the constant that makes both sides
// agree at t. Whether an equation is an identity or has no solution is read
// from L - R: without a variable it is one or the other.
//
// Sizes |v| compare the value truncated toward zero. Each loop turn spends
// one attempt of the question's budget.

#include "mmultistepbuilders.h"

#include "math/mequation.h"
#include "math/msimplifymode.h"
#include "math/mexpression.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"

#include <cmath>
#include <cstdlib>

namespace {


constexpr int kSpecialChance = 10;
constexpr int kNoSolutionChance = 50;
constexpr int kLinearLeftChance = 60;
constexpr int kUnitLeadPercent = 35;
constexpr int kMultipleRightChance = 70;
constexpr int kConstantFirstChance = 70;
constexpr int kRightTries = 11;
constexpr int kOneProductChance = 60;
constexpr int kSolutionDraws = 20;
constexpr int kTwiceSolutionDraws = 50;
constexpr int kTwoProductsOnLeftChance = 80;
constexpr int kAddConstantChance = 50;
// The shares of the both-sides special shapes: one product, product and term, two products.
constexpr int kSpecialShapeOne = 48;
constexpr int kSpecialShapeTwo = 32;

// The whole part of the value without its sign: -7.9 gives 7 and so passes a limit of 7. An
// expression without a value counts as the largest int, which an upper limit refuses.
int truncatedSize(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v))
        return INT32_MAX;
    return std::abs(truncToInt(std::trunc(v)));
}

using topicexpr::builtSum;
using topicexpr::simplified;
using topicexpr::simplifiedAt;

// a - b, simplified.
MExpression simplifiedDifference(const MExpression& a, const MExpression& b)
{
    return simplified(topicexpr::difference(a, b));
}

// w x with w's numeric fraction as the coefficient.
MExpression multipleOf(const MExpression& x, const MExpression& w)
{
    MExpression product(kExpressionProduct, w, x);
    product.simplify(kSimplifyStandard);
    product.extractFractionCoefficients(false);
    return product;
}

// e + R (70 %) or R + e, normalised; R unchanged when e is 0.
void addConstantSide(MExpression& right, const MExpression& e)
{
    if (!e.isEquivalentTo(MExpression(0)))
        right = randomChance(kConstantFirstChance) ? builtSum(e, right) : builtSum(right, e);
    right.simplify(kSimplifyTidyTerms);
}

bool isIntegerZero(const MExpression& e)
{
    return e.equalsInteger(0);
}

} // namespace

// The copy is taken before simplifying, so the map keeps the side as it was drawn, brackets
// included. For 2.5x + 3 the derivative is 2.5 and the key 2500. A later side of the same slope
// does not replace the first.
bool recordLinearCoefficient(QHash<int, MExpression>& map, MExpression& expression, char letter, int& key)
{
    const MExpression copy = expression;
    expression.simplify(kSimplifyStandard);
    expression.takeDerivative(letter, 0, 0);
    double value = 0;
    if (!expression.evaluate(&value))
        return false;
    // Rounding lets slopes closer than a thousandth share a key, so an equal key only suggests
    // equal slopes; the caller has to test the difference of the sides.
    key = roundToInt(value * 1000);
    if (!map.contains(key))
        map.insert(key, copy);
    return true;
}

// Draws a left side, finds a right side that agrees with it at a random t, and then sorts the pair
// by whether L - R still has a variable. Special pairs are not built on purpose here: the loop
// waits until the variable cancels by chance and then adjusts the constant.
bool makeSidesNoDistribution(const MExpression& x, int n, int kind, bool bothSides, bool identities, MExpression& left,
                             MExpression& right, int signature[6], MAttemptBudget& budget)
{
    // Both choices are made once, before the loop, so every retry looks for the same sort of
    // equation.
    const bool special = identities && randomChance(kSpecialChance);
    const bool noSolution = randomChance(kNoSolutionChance);
    while (budget.spend()) {
        if (bothSides) {
            if (randomChance(kLinearLeftChance))
                left = randomLinearExpression(x, n, kind, &signature[0], &signature[1], kUnitLeadPercent);
            else
                left = randomTwoPartSum(x, n, kind, signature, true);
            bool found = false;
            // Each t gets up to kRightTries right sides before a new one is drawn; the left side
            // stays until the budget ends.
            while (!found && budget.spend()) {
                const MExpression t = randomNumber(-n, n, kind);
                const MExpression g = simplifiedAt(left, t);
                for (int attempt = 0; attempt < kRightTries && !found; ++attempt) {
                    int drawn[4] = {};
                    if (randomChance(kMultipleRightChance)) {
                        const MExpression w = randomNumberWithValue(-n, n, kind, &drawn[0], true);
                        right = multipleOf(x, w);
                    } else {
                        right = randomTwoPartSum(x, n, kind, drawn, true);
                    }
                    // The constant that R lacks at t. With L = 2x + 3 and t = 4, g is 11; R = 5x
                    // gives 20, so e is -9, and 5x - 9 is 11 at 4 as well.
                    const MExpression e = simplifiedDifference(g, simplifiedAt(right, t));
                    if (truncatedSize(e) > 2 * n)
                        continue;
                    addConstantSide(right, e);
                    // Copied only once the right side is accepted, so refused draws leave no
                    // trace. A single multiple of x fills drawn[0] alone, and the other two
                    // entries become 0.
                    signature[3] = drawn[0];
                    signature[4] = drawn[1];
                    signature[5] = drawn[2];
                    found = true;
                }
            }
            if (!found)
                return false;
        } else {
            left = randomTwoPartSum(x, n, kind, signature, true);
            bool found = false;
            while (!found && budget.spend()) {
                const MExpression t = randomNumberWithValue(-n, n, kind, &signature[4]);
                right = simplifiedAt(left, t);
                // The number side is L(t) itself, so its size can only be steered by drawing
                // another t.
                found = truncatedSize(right) <= 3 * n;
            }
            if (!found)
                return false;
        }
        const MExpression o = simplifiedDifference(left, right);
        const bool hasVariable = o.hasVariables(false);
        // Both sides were made to agree at t, so once the variable cancels, the difference is
        // expected to be 0. A pair without solution therefore needs a further constant on one
        // side.
        if (!hasVariable && special) {
            const bool zero = isIntegerZero(o);
            if (noSolution) {
                if (zero) {
                    right.addInPlace(randomNumber(-n, n, kind, true));
                    right.simplify(kSimplifyNormalise);
                }
            } else {
                if (!zero) {
                    // R + (L - R) is L, so adding the difference turns the pair into an identity.
                    right.addInPlace(o);
                    right.simplify(kSimplifyNormalise);
                }
                // 2x + 6 = 2x + 6 is no question.
                if (left.isStructurallyEqual(right))
                    continue;
            }
        }
        // A special call accepts only a pair whose variable cancelled, an ordinary call only one
        // that kept it; anything else costs another turn.
        if (special ? !hasVariable : hasVariable)
            return true;
    }
    return false;
}

// Unlike makeSidesNoDistribution, this one gives up a left side after kSolutionDraws solutions and
// draws a new one. Identities are not aimed for: they arise when the random multiple of x happens
// to have the slope of the left side.
bool makeSidesDistributeOnce(const MExpression& x, int n, int kind, bool bothSides, bool identities, MExpression& left,
                             MExpression& right, int signature[6], MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int shape = randomChance(kOneProductChance) ? 1 : 2;
        left = randomDistributiveExpression(x, shape, n, signature, kind, MFactorOptions().inFront());
        bool found = false;
        // The bound matters because some left sides can never qualify: with n = 10, 2(x + 3)
        // reaches at most 26, far from the 100 that the one-sided form must exceed.
        for (int draws = 0; !found && draws < kSolutionDraws && budget.spend(); ++draws) {
            const MExpression t = randomNumber(-n, n, kind);
            if (!bothSides) {
                // Larger than ten times the largest number, as the topic insists.
                right = simplifiedAt(left, t);
                found = truncatedSize(right) > 10 * n;
                continue;
            }
            const MExpression g = simplifiedAt(left, t);
            for (int attempt = 0; attempt < kRightTries && !found; ++attempt) {
                // Each try overwrites signature[4], so it ends up holding the multiple that was
                // accepted.
                const MExpression w = randomNumberWithValue(-n, n, kind, &signature[4], true);
                right = multipleOf(x, w);
                const MExpression e = simplifiedDifference(g, simplifiedAt(right, t));
                if (truncatedSize(e) > 5 * n)
                    continue;
                addConstantSide(right, e);
                found = true;
            }
        }
        if (!found)
            continue;
        const MExpression o = simplifiedDifference(left, right);
        if (o.getDegree(false, false) != 0)
            return true;
        if (!identities)
            continue;
        // The slopes matched: an identity, or with a constant added no solution.
        if (randomChance(kAddConstantChance)) {
            // With L = 2(x + 3) and a multiple of 2, R came out as 2x + 6, an identity; adding 4
            // gives 2x + 10, which no x satisfies.
            right.addInPlace(randomNumber(-n, n, kind, true));
            right.simplify(kSimplifyStandard);
        }
        return true;
    }
    return false;
}

// With the variable on one side this works backwards from a solution. On both sides the two sides
// are drawn independently, and the equation is solved to see whether its solution is presentable.
bool makeSidesDistributeTwice(const MExpression& x, int n, int kind, bool bothSides, bool identities,
                              MExpression& left, MExpression& right, int signature[6], MAttemptBudget& budget)
{
    if (identities && randomChance(kSpecialChance))
        return makeSidesIdentityOrNoSolution(x, n, kind, bothSides, left, right, signature, budget);
    while (budget.spend()) {
        if (!bothSides) {
            left = randomDistributiveExpression(x, 3, n, signature, kind, MFactorOptions().inFront());
            bool found = false;
            for (int draws = 0; !found && draws < kTwiceSolutionDraws && budget.spend(); ++draws) {
                right = simplifiedAt(left, randomNumber(-n, n, kind));
                found = truncatedSize(right) <= 10 * n;
            }
            if (!found)
                continue;
        } else {
            bool found = false;
            while (!found && budget.spend()) {
                // Either choice puts two products into the equation: both on the left with like
                // terms on the right, or one on each side.
                int leftShape = 3;
                int rightShape = 0;
                if (randomChance(kTwoProductsOnLeftChance)) {
                    leftShape = randomChance(kOneProductChance) ? 1 : 2;
                    rightShape = randomInt(1, 2);
                }
                left = randomDistributiveExpression(x, leftShape, n, signature, kind, MFactorOptions().inFront());
                // The right side records into its own array, as it would otherwise overwrite the
                // left side's values; its first two go to the last two places.
                int rightRecord[6] = {};
                right = randomDistributiveExpression(x, rightShape, n, rightRecord, kind, MFactorOptions().inFront());
                signature[4] = rightRecord[0];
                signature[5] = rightRecord[1];
                MSolutionSet solutions;
                // Stays 1 when the solver lists no solution. That passes the filter below, and the
                // degree test after the branch then turns down a pair whose variable cancelled.
                MExpression v(1);
                if (simplifiedDifference(left, right).solveLinear(solutions) && solutions.count() > 0) {
                    solutions.solutionAt(0, v);
                    v.simplify(kSimplifyStandard);
                }
                // 2(x + 3) = 7(x - 1) has the solution 13/5: refused for integers, accepted for
                // decimals as 2.6 if n is at least 1. Fractions are held to the size limit alone.
                found = truncatedSize(v) <= 2 * n && (kind != kRandomInteger || v.isExactInteger())
                    && (kind != kRandomDecimal || v.getMaxDecimalPlaces() <= 3);
            }
            if (!found)
                return false;
        }
        if (simplifiedDifference(left, right).getDegree(false, false) != 0)
            return true;
    }
    return false;
}

// On both sides it gathers drawn sides by slope until a left and a right one match, then corrects
// the constant. On one side it draws two products whose variable cancels, or cancels it with an
// extra term, and sets a number against the constant left over.
bool makeSidesIdentityOrNoSolution(const MExpression& x, int n, int kind, bool bothSides, MExpression& left,
                                   MExpression& right, int signature[6], MAttemptBudget& budget)
{
    const bool noSolution = randomChance(kNoSolutionChance);
    const char letter = x.getSingleVariable();
    // The limit starts at n and is loosened at each refusal, so a hard combination does not use up
    // the budget. It keeps its growth over the outer turns.
    double limit = n;
    double p = 1;
    while (budget.spend()) {
        if (bothSides) {
            // The maps grow through the inner loop, so a new side can match one drawn many turns
            // earlier. They start empty in each outer turn because the shapes change.
            QHash<int, MExpression> leftMap;
            QHash<int, MExpression> rightMap;
            const int h = randomOfThree(kSpecialShapeOne, kSpecialShapeTwo);
            const int leftShape = h + 1;
            const int rightShape = h == 2 ? 0 : randomInt(1, 2);
            MExpression c;
            bool paired = false;
            while (!paired && budget.spend()) {
                left = randomDistributiveExpression(x, leftShape, n, signature, kind, MFactorOptions().inFront());
                right = randomDistributiveExpression(x, rightShape, n, signature, kind, MFactorOptions().inFront());
                int leftKey = 0;
                int rightKey = 0;
                // From here left and right hold derivatives and no longer the drawn sides, which
                // must be fetched back from the maps before use.
                const bool leftRecorded = recordLinearCoefficient(leftMap, left, letter, leftKey);
                const bool rightRecorded = recordLinearCoefficient(rightMap, right, letter, rightKey);
                // Two sides of equal slope, from the pairs seen so far.
                if (leftRecorded && rightRecorded && leftMap.contains(rightKey) && rightMap.contains(rightKey)) {
                    left = leftMap.value(rightKey);
                    right = rightMap.value(rightKey);
                } else if (leftRecorded && rightRecorded && rightMap.contains(leftKey) && leftMap.contains(leftKey)) {
                    // The mirrored case: the new left side's slope was already seen on the right.
                    left = leftMap.value(leftKey);
                    right = rightMap.value(leftKey);
                } else {
                    continue;
                }
                c = simplifiedDifference(left, right);
                if (c.getDegree(false, false) != 0)
                    continue;
                double size = 0;
                // Only an identity has to take c into its right side, so only then is its size
                // limited. With n = 20, a c of 30 is refused and the limit rises to 21.
                if (!noSolution && c.getConstantValue(&size) && std::fabs(size) > limit) {
                    limit *= 1.05;
                    continue;
                }
                paired = true;
            }
            if (!paired)
                return false;
            const bool zero = isIntegerZero(c);
            // Equal slopes with different constants already have no solution; only an exact match
            // must be shifted. For an identity it is the reverse, and the difference is added.
            if (noSolution && zero) {
                right.addInPlace(randomNumber(-n, n, kind, true));
                right.simplify(kSimplifyNormalise);
            } else if (!noSolution && !zero) {
                right.addInPlace(c);
                right.simplify(kSimplifyNormalise);
            }
            // The sides may come from different draws, so the recorded numbers need not describe
            // them; the hashes do. Ordering them gives a pair and its mirror image the same
            // signature.
            signature[0] = left.computeHash();
            signature[1] = right.computeHash();
            for (int i = 2; i < 6; ++i)
                signature[i] = kSpecialPairMark;
            orderInts(signature[0], signature[1]);
        } else {
            MExpression f;
            bool constant = false;
            while (!constant && budget.spend()) {
                left = randomDistributiveExpression(x, 3, n, signature, kind, MFactorOptions().inFront());
                // The chance of forcing the cancellation starts near 1 percent and creeps towards
                // 100, so the early draws mostly wait for products that cancel by themselves.
                p += (100 - p) * 0.0001;
                if (randomChance(int(p))) {
                    MExpression d = left;
                    d.takeDerivative(letter, 0, 0);
                    d.simplify(kSimplifyStandard);
                    double slope = 0;
                    d.getConstantValue(&slope);
                    if (std::fabs(slope) > limit) {
                        limit *= 1.1;
                    } else if (d.getMaxDecimalPlaces() < 2) {
                        // Cancel the x-terms: L - (d x).
                        MExpression cancel = multipleOf(x, d);
                        // 2(x + 3) + 3(x - 1) has slope 5; adding -5x leaves the constant 3.
                        cancel.negateAndSimplify(kSimplifyStandard, nullptr);
                        cancel.extractFractionCoefficients(false);
                        left.addInPlace(cancel);
                        left.simplify(kSimplifyNormalise);
                    }
                }
                // Tested on every draw, so a left side that cancelled without the extra term is
                // accepted too.
                f = simplified(left);
                constant = f.getDegree(false, false) == 0;
            }
            if (!constant)
                return false;
            if (!noSolution) {
                right = f;
            } else {
                bool differs = false;
                while (!differs && budget.spend()) {
                    // Any number other than the constant makes the equation false for every x, as
                    // 3 = 7 does.
                    right = randomNumber(-n, n, kind);
                    differs = !right.isEquivalentTo(f);
                }
                if (!differs)
                    return false;
            }
        }
        // The finished pair must also look special to the equation solver itself: no solutions, or
        // all real numbers. If the solver disagrees, the pair is dropped and another turn begins.
        MSolutionSet solutions;
        const bool solved = MEquation(left, right).solve(solutions, nullptr, 1);
        if (solved && (noSolution ? solutions.isEmpty() : solutions.kind() == kSolutionAllReals))
            return true;
    }
    return false;
}

namespace {

// The order is tied to the option's positions: moving or inserting an entry changes the number
// that an existing position gives.
const int kLargestNumbers[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100 };
constexpr int kLargestNumberFallback = 13;

} // namespace

// The builders scale their limits by this number: for 20, the no-distribution builder allows an
// added constant up to 40 and a lone number side up to 60.
int multiStepLargestNumber(int position)
{
    return sizeTableEntry(kLargestNumbers, position, kLargestNumberFallback);
}
