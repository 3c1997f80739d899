// The expression-level equation solvers of the polynomial shapes (linear,
// quadratic, two-term), of roots and powers with the variable in the
// exponent, and isolate, the shared step that undoes sums, products and
// quotients around one node.
//
// Each solver reads the expression as the left side of expression = 0. The
// solvers that reduce the equation to a simpler one (an absolute value split
// into its two cases, an isolated root raised to its index) hand that
// equation back to MEquation::solve; the equation solver bounds the depth of
// that recursion. The trigonometric and logarithmic solvers are in
// mexpression_solving_functions.cpp, the absolute-value solver in
// mexpression_solving_absolute.cpp.

#include "mexpression.h"
#include "mexpression_solvinghelpers.h"

#include "math/mequation.h"
#include "math/mnumber.h"
#include "math/msolutionset.h"

#include <cmath>

namespace solving {

bool evaluatesBelowZero(const MExpression& e)
{
    double v = 0;
    return e.evaluate(&v) && v < 0 && !isApproxEqual(v, 0, 4);
}

namespace {

bool finiteValueAt(const MExpression& e, char letter, double x, double& v)
{
    return e.evaluate(&v, letter, x) != 0 && std::isfinite(v);
}

bool nearZero(double v)
{
    return isApproxEqual(v, 0, 4);
}

// An even integer, or a constant fraction whose reduced denominator is even
// (x^(1/2), x^(3/4)): the root it stands for needs a base not below 0.
bool isEvenRootIndex(const MExpression& index)
{
    double v = 0;
    if (index.countVariables(false, false) != 0 || !index.evaluate(&v) || !std::isfinite(v))
        return false;
    return isNearInteger(v, 4) && std::llround(v) % 2 == 0;
}

bool hasEvenRootExponent(const MExpression& exponent)
{
    double v = 0;
    if (exponent.countVariables(false, false) != 0 || !exponent.evaluate(&v) || !std::isfinite(v)
        || isNearInteger(v, 4))
        return false;
    // The smallest denominator that makes the exponent whole, looked for
    // among the small ones the topics write.
    for (int q = 2; q <= 64; ++q) {
        if (isNearInteger(v * q, 4))
            return q % 2 == 0;
    }
    return false;
}

} // namespace

bool isDefinedAt(const MExpression& e, char letter, double x)
{
    double v = 0;
    switch (e.kind()) {
    case kExpressionRoot:
        if (e.childCount() == 2 && isEvenRootIndex(e.child(0))
            && (!finiteValueAt(e.child(1), letter, x, v) || (v < 0 && !nearZero(v))))
            return false;
        break;
    case kExpressionPower:
        if (e.childCount() == 2 && hasEvenRootExponent(e.child(1))
            && (!finiteValueAt(e.child(0), letter, x, v) || (v < 0 && !nearZero(v))))
            return false;
        break;
    case kExpressionLog: {
        double base = 0;
        if (e.childCount() == 2
            && (!finiteValueAt(e.child(0), letter, x, base) || base <= 0 || nearZero(base) || isApproxEqual(base, 1, 4)
                || !finiteValueAt(e.child(1), letter, x, v) || v <= 0 || nearZero(v)))
            return false;
        break;
    }
    case kExpressionQuotient:
        if (e.childCount() == 2 && (!finiteValueAt(e.child(1), letter, x, v) || nearZero(v)))
            return false;
        break;
    default:
        break;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (!isDefinedAt(e.child(k), letter, x))
            return false;
    }
    return true;
}

} // namespace solving

using namespace solving;

int MExpression::solveLinear(MSolutionSet& set) const
{
    // pi and e are numbers here, as everywhere in the one-variable solver:
    // pi x - 1 is linear.
    if ((m_kind != kExpressionTerm && m_kind != kExpressionSum) || getDegree(true, true) != 1)
        return 0;
    MExpression b;
    MExpression a;
    getCoefficientOfDegree(b, 0, true, true);
    getCoefficientOfDegree(a, 1, true, true);
    set.addSolution(simplified(quotient(negation(b), a), kSimplifyStandard), 1);
    a.simplifyNode(nullptr);
    if (a.isConstantTerm(true, true) && a.term().coefficient().isNegative())
        return 2;
    return 1;
}

bool MExpression::solveQuadratic(MSolutionSet& set, bool complexSolutions) const
{
    // pi and e are numbers: x^2 - pi has the roots plus and minus root pi.
    if ((m_kind != kExpressionTerm && m_kind != kExpressionSum) || getDegree(true, true) != 2)
        return false;
    MExpression c[3];
    for (int k = 0; k < 3; ++k) {
        getCoefficientOfDegree(c[k], k, true, true);
        c[k].normalizeStructure();
    }
    MExpression discriminant = difference(product(c[1], c[1]), product(product(MExpression(4), c[2]), c[0]));
    discriminant.simplifyNode(nullptr);
    // Imaginary roots do not belong in a set of real numbers.
    if (!complexSolutions && evaluatesBelowZero(discriminant))
        return true;
    MExpression root;
    buildSquareRoot(root, discriminant);
    const MExpression twoA = product(MExpression(2), c[2]);
    const MExpression minusB = negation(c[1]);
    set.addSolution(simplified(quotient(sum(minusB, root), twoA), kSimplifyStandard), 1);
    set.addSolution(simplified(quotient(difference(minusB, root), twoA), kSimplifyStandard), 1);
    return true;
}

bool MExpression::solveBinomial(MSolutionSet& set, bool complexSolutions) const
{
    if (m_kind != kExpressionSum || countTerms() != 2 || childCount() != 2)
        return false;
    int e = child(0).getDegree(true, true);
    int g = child(1).getDegree(true, true);
    if (e < g)
        std::swap(e, g);
    if (g != 0 || e < 1)
        return false;
    MExpression b;
    MExpression c;
    getCoefficientOfDegree(b, 0, true, true);
    getCoefficientOfDegree(c, e, true, true);
    const MExpression value = quotient(negation(b), c);
    // An even root of a negative number has no real value.
    if (e % 2 == 0 && !complexSolutions && evaluatesBelowZero(value))
        return true;
    MExpression root;
    buildRoot(root, MExpression(e), value);
    const MExpression first = simplified(root, kSimplifyStandard);
    set.addSolution(first, 1);
    if (e % 2 == 0)
        set.addSolution(simplified(negation(first), kSimplifyStandard), 1);
    return true;
}

bool MExpression::isolate(const MExpression& target, MExpression& right) const
{
    switch (m_kind) {
    case kExpressionSum: {
        MExpression k(0);
        MExpression rest(right);
        bool found = false;
        for (int i = 0; i < childCount(); ++i) {
            const MExpression& s = child(i);
            if (s.containsEquivalent(target)) {
                MExpression share = quotient(s, target);
                share.simplifyQuotient(nullptr);
                k = found ? sum(k, share) : share;
                found = true;
            } else {
                rest = difference(rest, s);
            }
        }
        if (!found)
            return false;
        right = quotient(rest, k);
        return true;
    }
    case kExpressionProduct:
    case kExpressionTerm: {
        if (!containsEquivalent(target))
            return false;
        MExpression share = quotient(*this, target);
        share.simplifyQuotient(nullptr);
        right = quotient(right, share);
        return true;
    }
    case kExpressionQuotient: {
        if (childCount() != 2)
            return false;
        const bool inNumerator = child(0).containsEquivalent(target);
        const bool inDenominator = child(1).containsEquivalent(target);
        if (inNumerator && !inDenominator) {
            right = product(right, child(1));
            return child(0).isolate(target, right);
        }
        if (inDenominator && !inNumerator) {
            right = quotient(child(0), right);
            return child(1).isolate(target, right);
        }
        return isEquivalentTo(target);
    }
    default:
        return isEquivalentTo(target);
    }
}

int MExpression::solveRadicalEquation(MSolutionSet& set) const
{
    set.clear();
    MExpression root;
    MExpression r(0);
    if (!findKind(kExpressionRoot, root, false) || root.childCount() != 2 || !isolate(root, r))
        return 0;
    const MExpression& n = root.child(0);
    const MExpression& x = root.child(1);
    MExpression left;
    if (x.m_kind == kExpressionPower && x.childCount() == 2) {
        r = power(r, quotient(n, x.child(1)));
        left = x.child(0);
    } else {
        r = power(r, n);
        left = x;
    }
    return MEquation(left, r).solve(set, nullptr, 0) ? 1 : 0;
}

int MExpression::solvePowerEquation(MSolutionSet& set) const
{
    set.clear();
    MExpression power;
    MExpression r(0);
    if (!findKind(kExpressionPower, power, false) || power.childCount() != 2 || !isolate(power, r)
        || r.countVariables(true, true) != 0)
        return 0;
    MExpression logarithm;
    buildLog(logarithm, power.child(0), r);
    return MEquation(power.child(1), logarithm).solve(set, nullptr, 1) ? 1 : 0;
}

bool MExpression::solveForZero(MSolutionSet& set, const MSimpleInterval* interval) const
{
    return MEquation(*this, MExpression(0)).solve(set, interval, 1);
}

int MExpression::solveEqualsZero(MSolutionSet& set, const MSimpleInterval* interval) const
{
    return solveForZero(set, interval) ? 1 : 0;
}
