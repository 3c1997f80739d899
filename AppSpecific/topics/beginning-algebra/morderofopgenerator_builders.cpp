// The expression builders of "Order of operations".
//
// The numeric builder splits its operations between a left and a right part
// and recurses. With integers a quotient first builds its divisor, then asks
// for a dividend whose value is the divisor times a random quotient; such a
// target is reached by splitting it again: as a product with a small prime
// factor, as a sum or as a difference of two targets (with no negatives at
// any step, a sum is split into two positive parts and a difference keeps
// the larger part first), or as a perfect square. So every integer quotient
// is exact, whatever lies below it.
//
// The algebraic builder makes the same shapes from the three letters and
// integer constants; with integers a quotient divides by one of 6, 3, 4, 2, 5
// that divides the dividend's value at the chosen values.
//
// Every redraw is bounded; at a bound the builder marks its build failed
// (buildFailed) and returns what it has, which the question maker refuses.

#include "morderofopgenerator.h"

#include "topicsupport/topicexpressions.h"

#include "math/expressionvalues.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicvalues.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>

namespace {

using topicexpr::builtPower;
using topicexpr::builtProduct;
using topicexpr::builtQuotient;
using topicexpr::builtSum;
using topicexpr::difference;

// More operations than this give the constant 1.
constexpr int kMostOperations = 20;
// Percent chances: a power at a node of at most two operations, its
// exponent 2 (else 3), an absolute value there, a leaf that is a letter.
constexpr int kNumericPowerChance = 10;
constexpr int kAlgebraicPowerChance = 15;
constexpr int kSquareChance = 70;
constexpr int kAbsoluteValueChance = 15;
constexpr int kLetterLeafChance = 75;
constexpr int kPowerAndBarsMostOperations = 2;
// The prime factors tried for a product split of a target, in order.
const int kSplitPrimes[] = { 2, 3, 5, 7, 11, 13 };
// The constant divisors of an algebraic integer quotient, in order.
const int kAlgebraicDivisors[] = { 6, 3, 4, 2, 5 };
// Bound of every redraw loop of the builders.
constexpr int kMaxRedraws = 1000;

const int kLargestNumbers[] = { 4, 6, 10, 15, 20, 30 };
constexpr int kLargestNumberFallback = 10;

// A difference puts the factor -1 before a power or a group it subtracts;
// that factor is the difference's own sign ("x - z²", "-(x - y)"), so its
// product leaves the 1 out: no parentheses for it, and a product sign in
// place of juxtaposition, which would lose the sign of a leading -1.
void leaveOutUnitFactors(MExpression& e)
{
    for (int i = 0; i < e.childCount(); ++i)
        leaveOutUnitFactors(e.child(i));
    if (e.kind() != kExpressionProduct || e.childCount() < 2)
        return;
    const MExpression& first = e.child(0);
    if (first.kind() != kExpressionTerm || !first.term().equalsInteger(-1))
        return;
    e.setOption(kNoNegativeParens, true);
    if (e.productSign() == kProductJuxtaposition)
        e.setOption(kProductTimes, true);
}

MExpression absoluteValueOf(const MExpression& a)
{
    MExpression result;
    MExpression::buildAbsoluteValue(result, a);
    return result;
}

int randomExponent()
{
    return randomChance(kSquareChance) ? 2 : 3;
}

} // namespace

// --- numbers ----------------------------------------------------------------------------

void MOrderOfOpGenerator::numberRangeOf(int sizeIndex, bool avoidNegatives, int& lo, int& hi)
{
    hi = sizeTableEntry(kLargestNumbers, sizeIndex, kLargestNumberFallback);
    lo = avoidNegatives ? 1 : -hi;
}

void MOrderOfOpBuilder::getNumberRange(int& lo, int& hi) const
{
    MOrderOfOpGenerator::numberRangeOf(m_options.m_nNumberSize, m_options.m_bAvoidNegatives != 0, lo, hi);
}

MExpression MOrderOfOpBuilder::randomOperand(int bound) const
{
    int lo = 0;
    int hi = 0;
    getNumberRange(lo, hi);
    const int top = bound != 0 ? bound : hi;
    return randomNumber(lo, top, numberFormatToKind(numberFormat()), true);
}

// --- the numeric builder -------------------------------------------------------------------

MExpression MOrderOfOpBuilder::buildExpression(int n, int t, bool D, bool B)
{
    if (n > kMostOperations)
        return MExpression(1);
    if (n <= 0)
        return t != 0 ? MExpression(t) : randomOperand(0);
    const MOrderOfOpFields& o = m_options;
    const bool avoid = o.m_bAvoidNegatives != 0;
    int lo = 0;
    int hi = 0;
    getNumberRange(lo, hi);

    if (randomChance(kNumericPowerChance) && n <= kPowerAndBarsMostOperations) {
        if (t == 0)
            return builtPower(buildExpression(n - 1, kAnyValue, D, false), randomExponent());
        if (isPerfectSquare(t))
            return builtPower(MExpression(roundToInt(std::sqrt(double(t)))), 2);
    }

    const int k = randomInt(0, n - 1);
    const int r = n - 1 - k;

    if (t != 0) {
        int c = threadRand() % 3;
        if (c == 0) {
            for (int p : kSplitPrimes) {
                if (t % p == 0 && t != p && t != -p)
                    return builtProduct(buildExpression(k, t / p, false, false), MExpression(p));
            }
            c = 1;
        }
        if (c == 1 && t == 1 && avoid)
            c = 2;
        if (c == 1) {
            int s = 0;
            if (avoid) {
                s = truncatedValue(randomOperand(t - 1));
            } else {
                s = truncatedValue(randomOperand(0));
                for (int draw = 0; s == t; ++draw) {
                    if (draw >= kMaxRedraws) {
                        m_failed = true;
                        break;
                    }
                    s = truncatedValue(randomOperand(0));
                }
            }
            const MExpression right = buildExpression(r, s, false, false);
            const MExpression left = buildExpression(k, t - s, false, false);
            return builtSum(left, right);
        }
        int s = truncatedValue(randomOperand(0));
        for (int draw = 0; s == -t; ++draw) {
            if (draw >= kMaxRedraws) {
                m_failed = true;
                break;
            }
            s = truncatedValue(randomOperand(0));
        }
        const MExpression right = buildExpression(r, s, false, false);
        const MExpression left = buildExpression(k, s + t, false, false);
        return difference(left, right);
    }

    if (o.m_bUseAbsoluteValue && n <= kPowerAndBarsMostOperations) {
        if (randomChance(kAbsoluteValueChance) && !B)
            return absoluteValueOf(buildExpression(n - 1, kAnyValue, D, true));
    }

    switch (randomInt(0, D ? 2 : 3)) {
    case 0: {
        const MExpression left = buildExpression(k, kAnyValue, D, false);
        const MExpression right = buildExpression(r, kAnyValue, D, false);
        return builtSum(left, right);
    }
    case 1: {
        const MExpression left = buildExpression(k, kAnyValue, D, false);
        const MExpression right = buildExpression(r, kAnyValue, D, false);
        if (avoid && topicvalue::orZero(right) > topicvalue::orZero(left))
            return difference(right, left);
        return difference(left, right);
    }
    case 2: {
        // No factor of 1 (and no plain left factor of -1): it would be no operation.
        auto isUnit = [](const MExpression& e, bool orMinusOne) {
            const double v = topicvalue::orZero(e);
            return isApproxEqual(v, 1.0, 4.0) || (orMinusOne && isApproxEqual(v, -1.0, 4.0));
        };
        MExpression left = buildExpression(k, kAnyValue, D, false);
        for (int draw = 0; k == 0 && isUnit(left, true); ++draw) {
            if (draw >= kMaxRedraws) {
                m_failed = true;
                break;
            }
            left = buildExpression(k, kAnyValue, D, false);
        }
        MExpression right = buildExpression(r, kAnyValue, D, false);
        for (int draw = 0; r == 0 && isUnit(right, false); ++draw) {
            if (draw >= kMaxRedraws) {
                m_failed = true;
                break;
            }
            right = buildExpression(r, kAnyValue, D, false);
        }
        return builtProduct(left, right);
    }
    default: {
        if (numberFormat() == kNumberIntegers) {
            // A divisor in the range, neither 0 nor 1, then a dividend built to a multiple of it.
            auto unsuitable = [lo, hi](const MExpression& e) {
                const int v = truncatedValue(e);
                return e.isEquivalentTo(MExpression(0)) || e.isEquivalentTo(MExpression(1)) || v < lo || v > hi;
            };
            MExpression right = buildExpression(r, kAnyValue, true, false);
            for (int draw = 0; unsuitable(right); ++draw) {
                if (draw >= kMaxRedraws) {
                    m_failed = true;
                    break;
                }
                right = buildExpression(r, kAnyValue, true, false);
            }
            const MExpression q = randomOperand(0);
            const MExpression left = buildExpression(k, truncatedValue(q) * truncatedValue(right), true, false);
            return builtQuotient(left, right);
        }
        MExpression right = buildExpression(r, kAnyValue, true, false);
        for (int draw = 0; right.isEquivalentTo(MExpression(0)) || right.equalsInteger(1); ++draw) {
            if (draw >= kMaxRedraws) {
                m_failed = true;
                break;
            }
            right = buildExpression(r, kAnyValue, true, false);
        }
        const MExpression left = buildExpression(k, kAnyValue, true, false);
        return builtQuotient(left, right);
    }
    }
}

// --- the algebraic builder -------------------------------------------------------------------

void MOrderOfOpBuilder::chooseVariables(MExpression& X, MExpression& x0, MExpression& Y, MExpression& y0,
                                        MExpression& Z, MExpression& z0) const
{
    randomVariableTriple(X, Y, Z);
    x0 = randomOperand(0);
    y0 = randomOperand(0);
    z0 = randomOperand(0);
}

MExpression MOrderOfOpBuilder::randomAlgebraicLeaf(const MExpression& X, const MExpression& Y,
                                                   const MExpression& Z) const
{
    if (randomChance(kLetterLeafChance)) {
        switch (randomInt(1, 3)) {
        case 1:
            return X;
        case 2:
            return Y;
        default:
            return Z;
        }
    }
    int lo = 0;
    int hi = 0;
    getNumberRange(lo, hi);
    return MExpression(randomInt(lo, hi, true));
}

bool MOrderOfOpBuilder::evaluateWithValues(MExpression e, MExpression X, MExpression x0, MExpression Y,
                                           MExpression y0, MExpression Z, MExpression z0, double& value)
{
    const MExpression* letters[] = { &X, &Y, &Z };
    const MExpression* values[] = { &x0, &y0, &z0 };
    for (int i = 0; i < 3; ++i)
        e.substituteVariable(letters[i]->toText().getAt(0), *values[i], 0);
    e.simplify(kSimplifyStandard);
    return e.evaluate(&value) != 0;
}

MExpression MOrderOfOpBuilder::buildAlgebraicExpression(int n, MExpression X, MExpression x0, MExpression Y,
                                                        MExpression y0, MExpression Z, MExpression z0, bool D,
                                                        bool B)
{
    if (n <= 0)
        return randomAlgebraicLeaf(X, Y, Z);
    if (n > kMostOperations)
        return MExpression(1);
    const MOrderOfOpFields& o = m_options;
    const bool avoid = o.m_bAvoidNegatives != 0;
    auto alg = [&](int operations, bool noDivision, bool noBars) {
        return buildAlgebraicExpression(operations, X, x0, Y, y0, Z, z0, noDivision, noBars);
    };
    auto valueAt = [&](const MExpression& e, double& v) { return evaluateWithValues(e, X, x0, Y, y0, Z, z0, v); };

    if (o.m_bUseAbsoluteValue && n <= kPowerAndBarsMostOperations) {
        if (randomChance(kAbsoluteValueChance) && !B)
            return absoluteValueOf(alg(n - 1, D, true));
    }
    if (n <= kPowerAndBarsMostOperations && randomChance(kAlgebraicPowerChance))
        return builtPower(alg(n - 1, D, true), randomExponent());

    const int k = randomInt(0, n - 1);
    const int r = n - 1 - k;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        int operation = randomInt(0, 5);
        for (int draw = 0; operation > 3; ++draw)
            operation = draw < kMaxRedraws ? randomInt(0, 5) : 0;
        switch (operation) {
        case 0: {
            const MExpression left = alg(k, D, B);
            const MExpression right = alg(r, D, B);
            return builtSum(left, right);
        }
        case 1: {
            MExpression left;
            MExpression right;
            for (int draw = 0;; ++draw) {
                left = alg(k, D, B);
                right = alg(r, D, B);
                double vL = 0;
                double vR = 0;
                const bool fails = !valueAt(left, vL) || !valueAt(right, vR);
                if (!fails && !(avoid && vR > vL))
                    break;
                if (draw >= kMaxRedraws) {
                    m_failed = true;
                    break;
                }
            }
            return difference(left, right);
        }
        case 2: {
            MExpression left;
            MExpression right;
            for (int draw = 0;; ++draw) {
                left = alg(k, D, B);
                right = alg(r, D, B);
                double vL = 0;
                double vR = 0;
                const bool unitLeft = valueAt(left, vL) && truncToInt(std::trunc(vL)) == 1;
                const bool unitRight = valueAt(right, vR) && truncToInt(std::trunc(vR)) == 1;
                if (!unitLeft && !unitRight)
                    break;
                if (draw >= kMaxRedraws) {
                    m_failed = true;
                    break;
                }
            }
            return builtProduct(left, right);
        }
        default: {
            if (D)
                continue;
            if (numberFormat() == kNumberIntegers) {
                if (r != 0)
                    continue;
                const MExpression left = alg(k, true, B);
                double vL = 0;
                valueAt(left, vL);
                const int w = truncToInt(std::trunc(vL));
                for (int divisor : kAlgebraicDivisors) {
                    if (w % divisor == 0)
                        return builtQuotient(left, MExpression(divisor));
                }
                continue;
            }
            const MExpression left = alg(k, true, B);
            const MExpression right = alg(r, true, B);
            return builtQuotient(left, right);
        }
        }
    }
    m_failed = true;
    return MExpression(1);
}

// --- display -----------------------------------------------------------------------------

void MOrderOfOpBuilder::applyDisplayOptions(MExpression& e) const
{
    const MOrderOfOpFields& o = m_options;
    if (o.m_nDivisionStyle == 0)
        e.setOption(kQuotientStacked, false);
    else
        e.setOption(numberFormat() == kNumberFractions ? kQuotientStackedTerms : kQuotientDivisionSign, false);
    switch (o.m_nMultiplicationStyle) {
    case kMultiplyJuxtaposed:
        e.setOption(kProductJuxtaposition, false);
        break;
    case kMultiplyDot:
        e.setOption(kProductDot, false);
        break;
    default:
        e.setOption(kProductTimes, false);
        break;
    }
    if (o.m_bParenthesizeNegatives)
        e.setOption(kNegativeParens, false);
    leaveOutUnitFactors(e);
}
