// An expression read as a function of one variable: the values it excludes
// (a denominator 0, a power 0 to the 0), the holes and vertical asymptotes
// of a rational function, its horizontal asymptote, its value at a point,
// and how it behaves at the ends of a short interval when a graph is drawn
// piece by piece.

#include "mexpression.h"
#include "mexpression_solvinghelpers.h"

#include "math/mequation.h"
#include "math/msolutionset.h"
#include "math/mvariable.h"
#include "math/mvariablelist.h"

#include <cmath>

using namespace solving;

namespace {

// The steps and thresholds of the end classification: a point without a
// value, values on both sides that differ by at least kMinJump and a side
// that changes by at most kMaxSlope between its two nearest samples.
constexpr double kStep = 0.001;
constexpr double kMinJump = 0.05;
constexpr double kMaxSlope = 25;

bool valueAt(const MExpression& e, char letter, double t, double& out)
{
    // The letter is widened through unsigned char, so a letter code above 127 reaches evaluate as
    // a positive variable code rather than a negative int.
    return e.evaluate(&out, static_cast<unsigned char>(letter), t) != 0;
}

} // namespace

// Works bottom up: each child's excluded values are joined into result first, then the node adds
// its own. Only quotients and powers contribute values themselves; terms and invalid nodes end the
// recursion with an empty set.
MSolutionSet& MExpression::findExcludedValues(MSolutionSet& result, const MSimpleInterval* interval) const
{
    result.clear();
    if (m_kind == kExpressionTerm || m_kind == kExpressionInvalid)
        return result;
    for (int k = 0; k < childCount(); ++k) {
        MSolutionSet inner;
        child(k).findExcludedValues(inner, interval);
        result.uniteWith(inner);
    }
    if (m_kind == kExpressionQuotient && childCount() == 2) {
        MSolutionSet zeros;
        // The denominator's zeros are added only when the solver reports success; otherwise result
        // keeps just what the children gave.
        if (MEquation(child(1), MExpression(0)).solve(zeros, interval, 1))
            result.uniteWith(zeros);
    } else if (m_kind == kExpressionPower && childCount() == 2) {
        MSolutionSet baseZeros;
        MSolutionSet exponentZeros;
        child(0).solveForZero(baseZeros, interval);
        child(1).solveForZero(exponentZeros, interval);
        // 0^0 needs base and exponent to vanish at the same value, hence the intersection.
        // (x-2)^(x-2) excludes 2, because both sets hold 2.
        result.uniteWith(intersectSolutionSets(baseZeros, exponentZeros));
    }
    return result;
}

// Compares the zeros z of the simplified denominator with the values x that the unsimplified
// expression excludes. For (x-1)(x+2)/((x-1)(x-3)), x is {1, 3}; once x-1 cancels, z is {3} and
// the numerator zeros c are {-2}, so 3 is an asymptote and 1 a hole. Returns false when one of
// these sets is not a plain list of solutions.
bool MExpression::findHolesAndAsymptotes(MSolutionSet& holes, MSolutionSet& asymptotes,
                                         const MSimpleInterval* interval) const
{
    double constant = 0;
    // A constant has neither holes nor asymptotes. This return and the one for two empty sets
    // leave both output sets as the caller passed them.
    if (evaluate(&constant))
        return true;
    // Only the copy is simplified: cancelling removes the very factors that mark holes, and
    // findExcludedValues below must still see them in this node.
    MExpression copy(*this);
    copy.simplify(kSimplifyAlternative);
    MExpression n;
    MExpression d;
    copy.splitNumeratorDenominator(n, d);
    MSolutionSet z;
    if (d.countVariables(true, true) == 1)
        d.solveForZero(z, interval);
    if (z.kind() != kSolutionList)
        return false;
    MSolutionSet x;
    findExcludedValues(x, interval);
    if (x.kind() != kSolutionList)
        return false;
    if (z.isEmpty() && x.isEmpty())
        return true;
    MSolutionSet c;
    if (n.countVariables(true, true) > 0 && !n.solveForZero(c, interval)) {
        // Without a solver for the numerator, test the candidates one by one.
        c.clear();
        const MSolutionSet candidates = z.unionOf(x);
        for (int k = 0; k < candidates.count(); ++k) {
            MExpression value;
            MExpression at;
            if (candidates.solutionAt(k, value) && n.substituteSingleVariable(at, value).isEquivalentTo(MExpression(0)))
                c.addSolution(value, 1);
        }
    }
    if (c.kind() != kSolutionList)
        return false;
    // Only real values can be places on a graph, so all three sets lose their imaginary solutions
    // before they are compared.
    c.removeImaginarySolutions();
    z.removeImaginarySolutions();
    x.removeImaginarySolutions();
    MSolutionSet vertical = intersectSolutionSets(z, x).differenceOf(c);
    MSolutionSet hole = x.differenceOf(vertical);
    vertical.setEmptySetText("None");
    hole.setEmptySetText("None");
    asymptotes = vertical;
    holes = hole;
    return true;
}

// Compares the degrees e of the numerator and f of the denominator. Returns 1 with the asymptote
// in result, -1 when the numerator's degree is higher or both are constant, and 0 when the
// expression is not a ratio of polynomials. result is written only when 1 is returned.
int MExpression::findHorizontalAsymptote(MExpression& result) const
{
    MExpression copy(*this);
    copy.simplify(kSimplifyStandard);
    // An expression that is not a quotient counts as divided by 1, so x^2 has degrees 2 and 0 and
    // gives -1.
    MExpression d(1);
    if (copy.m_kind == kExpressionQuotient && copy.childCount() == 2)
        d = copy.child(1);
    MExpression n(copy);
    n.replaceByNumerator();
    if (!n.isPolynomial() || !d.isPolynomial())
        return 0;
    const int e = n.getDegree(false, false);
    const int f = d.getDegree(false, false);
    if (e < 0 || f < 0)
        return 0;
    if ((e == 0 && f == 0) || f < e)
        return -1;
    if (e < f) {
        result = MExpression(0);
        return 1;
    }
    MExpression top;
    MExpression bottom;
    n.getCoefficientOfDegree(top, e, true, true);
    d.getCoefficientOfDegree(bottom, f, true, true);
    // With equal degrees the limit is the ratio of the leading coefficients: (6x^2+1)/(3x^2-x)
    // gives 6/3 = 2.
    result = simplified(quotient(top, bottom), kSimplifyStandard);
    return 1;
}

// An expression without variables is returned as a plain copy, and one with two or more gives 0.
// value must not be the same object as result, because result is overwritten before value is read.
MExpression& MExpression::substituteSingleVariable(MExpression& result, const MExpression& value) const
{
    const int count = countVariables(true, true);
    if (count >= 2) {
        result = MExpression(0);
        return result;
    }
    result = *this;
    if (count == 1) {
        int n = 0;
        char letters[257] = {};
        getVariableLetters(n, letters, true, true);
        if (n >= 1)
            result.substituteVariable(letters[0], value, 0);
    }
    return result;
}

// A letter of 0 asks for the expression's own single variable; two or more are refused as
// ambiguous. A constant keeps the letter 0 and is evaluated anyway, but x must still be non-null.
bool MExpression::evaluateAt(const double* x, double* result, char letter) const
{
    if (!x || !result)
        return false;
    if (letter == 0) {
        const int count = countVariables(true, true);
        if (count >= 2)
            return false;
        if (count == 1) {
            letter = getSingleVariable();
            if (!letter)
                return false;
        }
    }
    return evaluate(result, static_cast<unsigned char>(letter), *x) != 0;
}

// A result of 0 means that there are several variables and none can be chosen, so callers must
// test for it.
char MExpression::getVariableOrDefault(char defaultLetter) const
{
    const int count = countVariables(true, true);
    if (count == 0)
        return defaultLetter;
    if (count >= 2)
        return 0;
    return getSingleVariable();
}

MExpression& MExpression::getVariableExpression(MExpression& result, const MVariable& defaultVariable) const
{
    MVariableList all;
    collectVariables(all);
    auto isConstantLetter = [](const MVariable& v) { return v.isPlain('e') || v.isPlain(kNamedPi); };
    int chosen = -1;
    for (int k = 0; k < all.count() && chosen < 0; ++k) {
        if (!isConstantLetter(all.at(k)) && all.at(k).exponent() != 0)
            chosen = k;
    }
    // Variables with exponent 0 are taken only when the first pass found nothing better.
    for (int k = 0; k < all.count() && chosen < 0; ++k) {
        if (!isConstantLetter(all.at(k)))
            chosen = k;
    }
    MVariable variable(chosen >= 0 ? all.at(chosen) : defaultVariable);
    // Only the variable itself is wanted, so a variable found as x^3 gives x.
    variable.setExponent(1);
    result = MExpression(MTerm(variable));
    return result;
}

// Tests the upper end for a gap, then the lower end, then looks for a jump of the greatest-integer
// function. a and b may come in either order, and either code pointer may be null. The codes are
// written only when true is returned.
bool MExpression::classifyNearPoint(double a, double b, char letter, int* leftCode, int* rightCode) const
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    auto gapAt = [this, letter](double end, double inward, double otherEnd) {
        double at = 0;
        double before = 0;
        double after = 0;
        double nearer = 0;
        double other = 0;
        if (valueAt(*this, letter, end, at))
            return false;
        // A small difference means a removable hole: (x^2-1)/(x-1) gives 1.999 and 2.001 around 1,
        // which is below the threshold, while |x|/x jumps from -1 to 1 at 0.
        if (!valueAt(*this, letter, end - kStep, before) || !valueAt(*this, letter, end + kStep, after)
            || std::fabs(after - before) < kMinJump)
            return false;
        const double inside = inward < 0 ? before : after;
        // A steep side points to a vertical asymptote instead of a jump. For 1/x below 0 the
        // samples are -1000 and -500, and their difference of 500 is rejected.
        if (!valueAt(*this, letter, end + 2 * kStep * inward, nearer) || std::fabs(inside - nearer) > kMaxSlope)
            return false;
        return valueAt(*this, letter, otherEnd, other);
    };
    if (gapAt(hi, -1, lo)) {
        if (leftCode)
            *leftCode = 0;
        if (rightCode)
            *rightCode = 2;
        return true;
    }
    if (gapAt(lo, 1, hi)) {
        if (leftCode)
            *leftCode = 2;
        if (rightCode)
            *rightCode = 0;
        return true;
    }
    return classifyFloorJump(lo, hi, letter, leftCode, rightCode);
}

bool MExpression::classifyFloorJump(double lo, double hi, char letter, int* leftCode, int* rightCode) const
{
    if (m_kind != kExpressionGreatestInteger) {
        for (int k = 0; k < childCount(); ++k) {
            // Goes back to the full classification for the child, so gaps and greatest-integer
            // jumps deeper in the tree are found too. The first child that is classified decides.
            if (child(k).classifyNearPoint(lo, hi, letter, leftCode, rightCode))
                return true;
        }
        return false;
    }
    double a = 0;
    double b = 0;
    if (!valueAt(*this, letter, lo, a) || !valueAt(*this, letter, hi, b) || isApproxEqual(a, b, 4.0))
        return false;
    int left = 2;
    int right = 2;
    double gLo = 0;
    double gHi = 0;
    if (childCount() == 1 && valueAt(child(0), letter, lo, gLo) && valueAt(child(0), letter, hi, gHi)) {
        // Code 1 goes to the end where the argument lies closer to its floor. For the floor of x
        // from 1.9 to 2 the distances are 0.9 and 0, so the right end gets 1; a tie also goes to
        // the right.
        if (std::fabs(b - gHi) > std::fabs(a - gLo)) {
            left = 1;
            right = 0;
        } else {
            left = 0;
            right = 1;
        }
    }
    if (leftCode)
        *leftCode = left;
    if (rightCode)
        *rightCode = right;
    return true;
}
