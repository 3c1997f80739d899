/*
 * Builds the quadratic roots and the point distance as raw expression trees, reads the top
 * coefficients of polynomials as ints, and converts a pair of answers to decimals or mixed
 * numbers. The tree builders leave simplifying to the caller. The other two simplify first:
 * coefficient reading works on a copy, the answer pair is changed in place.
 */
#include "answerhelpers.h"

#include "math/expressionshorthands.h"
#include "math/expressionvalues.h"
#include "math/mexpression.h"
#include "math/morderedpair.h"

#include "util/numerichelpers.h"

#include <cmath>

using namespace expressionshorthands;

namespace {


MExpression squared(const MExpression& a)
{
    return power(a, 2);
}

// Any output may be null and is then skipped. The rest are zeroed first, so a degree the loop
// never reaches still reads 0.
void readLeadingCoefficients(const MExpression& e, int* c0, int* c1, int* c2)
{
    int* outputs[3] = { c0, c1, c2 };
    for (int* out : outputs) {
        if (out)
            *out = 0;
    }
    MExpression copy(e);
    copy.simplify(kSimplifyStandard);
    const int degree = copy.getDegree(false, false);
    if (degree >= 0) {
        // For 4x + 7 the degree is 1: c0 gets 4, c1 gets 7, and the loop stops before degree -1,
        // leaving c2 at 0.
        for (int k = 0; k < 3 && degree - k >= 0; ++k) {
            MExpression coefficient;
            if (outputs[k])
                *outputs[k] = truncatedValue(copy.getCoefficientOfDegree(coefficient, degree - k, false, false));
        }
    }
}

// An expression without a finite value stays exact; 2/3 becomes 0.667.
void replaceByRoundedValue(MExpression& e)
{
    double v = 0;
    if (e.evaluate(&v) && isFiniteNumber(v))
        e = MExpression(roundToFraction(v, 1000));
}

} // namespace

void quadraticFormulaRoots(MExpression& plusRoot, MExpression& minusRoot, const MExpression& a,
                           const MExpression& b, const MExpression& c)
{
    const MExpression denominator = product(MExpression(2), a);
    // With a = 1, b = -3, c = 2 this is 9 - 8, so the roots come to (3 + 1)/2 = 2 and (3 - 1)/2 =
    // 1.
    const MExpression discriminant = difference(product(b, b), product(product(MExpression(4), a), c));
    MExpression root;
    buildRoot(root, MExpression(2), discriminant);
    const MExpression minusB = negation(b);
    plusRoot = MExpression(kExpressionQuotient, sum(minusB, root), denominator);
    minusRoot = MExpression(kExpressionQuotient, difference(minusB, root), denominator);
}

MExpression distanceExpression(const MOrderedPair& p, const MOrderedPair& q)
{
    const MExpression dx = difference(q.first(), p.first());
    const MExpression dy = difference(q.second(), p.second());
    MExpression result;
    buildRoot(result, MExpression(2), MExpression(kExpressionSum, squared(dx), squared(dy)));
    return result;
}

void leadingCoefficients(const MExpression& p, const MExpression& q, int* p0, int* p1, int* p2,
                         int* q0, int* q1, int* q2)
{
    readLeadingCoefficients(p, p0, p1, p2);
    readLeadingCoefficients(q, q0, q1, q2);
}

void approximateAnswerPair(MExpression& first, MExpression& second, bool approximateWhenRoot,
                           bool approximate, bool mixedNumbers)
{
    first.simplify(kSimplifyStandard);
    second.simplify(kSimplifyStandard);
    // Tested after simplifying, so only a root that survives counts. A root in the second answer
    // alone does not trigger rounding.
    if (approximate || (approximateWhenRoot && first.hasNodeOfKind(kExpressionRoot))) {
        replaceByRoundedValue(first);
        replaceByRoundedValue(second);
    }
    if (mixedNumbers) {
        first.makeMixedNumbers(100);
        second.makeMixedNumbers(100);
    }
}
