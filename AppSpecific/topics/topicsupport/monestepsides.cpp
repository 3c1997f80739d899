// One draw of the one-step sides: a (never 1 or -1 for a product or a
// quotient) and b from the options' range, then the variable side and the
// number side by the operation. A decimal product keeps the places of a and
// b to three together; a decimal quotient is made of one-place numbers whose
// product is b, never both whole; four integer quotients in five are made
// whole. The divisor is positive unless it is a negative fraction. Every
// redraw is bounded.

#include "monestepsides.h"

#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/topicexpressions.h"

#include "math/expressionvalues.h"
#include "math/mexpression.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <cmath>
#include <memory>

namespace {

// Bounds of the redraw loops: a number other than 1 and -1, a decimal
// product or quotient of few places.
constexpr int kMaxConstantDraws = 200;
constexpr int kMaxDecimalDraws = 200;
// Decimal multiplication keeps the places of a and b to this many.
constexpr int kMostProductPlaces = 3;
// The share (percent) of integer divisions whose number side is made whole.
constexpr int kWholeQuotientChance = 80;
constexpr int kNumberFirstChance = 50;
constexpr int kReversedSubtractionWithNegativesChance = 15;
constexpr int kReversedSubtractionChance = 40;

using topicexpr::simplified;

void negateWithValue(MExpression& a, int& aValue)
{
    a = simplified(a.buildNegation());
    aValue = -aValue;
}

// The sides keep their unit factors (1 a, -1 a, -1 x) so that the constant
// stays a number of its own; written side by side, the unit is not shown:
// x + (-4), x - (-2), 10 - x.
void showUnitFactorsBare(MExpression& side)
{
    side.setOption(kProductJuxtaposition, false);
}

// The a of x + (-1 a).
MExpression& subtractedConstant(MExpression& difference)
{
    MExpression& product = difference.child(1);
    return product.childCount() > 1 ? product.child(1) : product;
}

} // namespace

int randomOneStepOperation(int complexity)
{
    switch (complexity) {
    case kAdditionOrSubtraction:
        return randomInt(kOneStepAddition, kOneStepSubtraction);
    case kMultiplicationOrDivision:
        return randomInt(kOneStepMultiplication, kOneStepDivision);
    case kAnyOfTheFour:
        return randomInt(kOneStepAddition, kOneStepDivision);
    default:
        return kOneStepAddition;
    }
}

bool makeOneStepSides(const MOneStepSideOptions& o, const MExpression& x, MExpression& a, MExpression& b,
                      MExpression& left, MExpression& r, int& aValue, int& bValue)
{
    const int op = o.operation;
    const int low = o.low;
    const int top = o.top;
    const int kind = o.kind;

    // A product or quotient by 1 or -1 is no operation to undo.
    bool unit = true;
    for (int draw = 0; unit && draw < kMaxConstantDraws; ++draw) {
        a = randomNumber(low, top, kind, true);
        unit = (op == kOneStepMultiplication || op == kOneStepDivision)
            && (a.isEquivalentTo(MExpression(1)) || a.isEquivalentTo(MExpression(-1)));
    }
    if (unit)
        return false;
    aValue = valueTimes1000(a);
    b = randomNumber(low, top, kind);

    switch (op) {
    case kOneStepAddition:
        if (randomChance(kNumberFirstChance) && (aValue > 0 || o.negPlusVar)) {
            left = MExpression(kExpressionSum, a, x);
        } else {
            if (aValue < 0 && !o.addNeg)
                negateWithValue(a, aValue);
            left = MExpression(kExpressionSum, x, MExpression(kExpressionProduct, MExpression(1), a));
            showUnitFactorsBare(left);
            if (o.negInParen)
                left.setOption(kNegativeParens, false);
        }
        r = MExpression(kExpressionSum, b, a);
        break;
    case kOneStepSubtraction:
        if ((o.subNeg && randomChance(kReversedSubtractionWithNegativesChance))
            || (o.subVar && randomChance(kReversedSubtractionChance))) {
            a.buildDifference(left, x);
            showUnitFactorsBare(left);
            a.buildDifference(r, b);
        } else {
            if (aValue < 0 && !o.subNeg)
                negateWithValue(a, aValue);
            x.buildDifference(left, a);
            showUnitFactorsBare(left);
            // On the constant alone: parentheses on the -1 factor would show it.
            if (o.negInParen)
                subtractedConstant(left).setOption(kNegativeParens, false);
            b.buildDifference(r, a);
        }
        break;
    case kOneStepMultiplication:
        if (kind == kRandomDecimal) {
            bool fits = false;
            for (int draw = 0;; ++draw) {
                fits = a.getMaxDecimalPlaces() + b.getMaxDecimalPlaces() <= kMostProductPlaces && !a.equalsInteger(-1);
                if (fits || draw >= kMaxDecimalDraws)
                    break;
                a = randomNumberWithValue(low, top, kRandomDecimal, &aValue, true, 1);
                b = randomNumber(low, top, kRandomDecimal);
            }
            if (!fits)
                return false;
        }
        left = simplified(MExpression(kExpressionProduct, a, x));
        left.extractFractionCoefficients(false);
        r = MExpression(kExpressionProduct, a, b);
        break;
    default: {
        // The divisor is positive unless it is a negative fraction.
        if (aValue < 0 && !a.isSignedNumericFraction())
            negateWithValue(a, aValue);
        if (kind == kRandomDecimal) {
            // One-place numbers whose product is the solution, never both whole.
            MExpression q;
            int qValue = 0;
            bool fits = false;
            for (int draw = 0; !fits && draw < kMaxDecimalDraws; ++draw) {
                q = randomNumberWithValue(low, top, kRandomDecimal, &qValue, true, 1, MNumberForm::places(1));
                a = randomNumberWithValue(0, top, kRandomDecimal, &aValue, true, 1, MNumberForm::places(1));
                fits = !(qValue % 1000 == 0 && aValue % 1000 == 0) && qValue != -1000;
            }
            if (!fits)
                return false;
            b = simplified(MExpression(kExpressionProduct, a, q));
        }
        left = simplified(MExpression(kExpressionQuotient, x, a));
        if (a.isSignedNumericFraction())
            left.extractFractionCoefficients(false);
        if (randomChance(kWholeQuotientChance) && kind == kRandomInteger) {
            // The number side comes out as the whole number k s.
            const int k = randomInt(2, top);
            const int s = randomInt(-1, 1, true);
            b = MExpression(k * s * (aValue / 1000));
        }
        r = MExpression(kExpressionQuotient, b, a);
        break;
    }
    }

    bValue = valueTimes1000(b);
    r.simplify(kSimplifyStandard);
    return true;
}
