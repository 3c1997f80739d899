// Each step draws its number with randomNumberWithValue, which also reports
// the value times 1000; the running value follows with integer arithmetic
// (truncating division), which is exact for integers and only a signature
// value for the other kinds. A draw that cannot be met within the redraw cap
// fails the step and leaves everything as it was, so the caller can start
// its problem again.

#include "mtwostepbuilders.h"

#include "topicsupport/mattemptbudget.h"

#include "math/mexpression.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "topicsupport/sizetable.h"

#include <cstdlib>

namespace {

constexpr int kNegativeDivisorChance = 30;
constexpr int kNumberFirstChance = 50;

} // namespace

// Trial division by odd numbers up to the square root of n. The caller passes an absolute value;
// zero gives false, which lets divideByRandomDivisor go on to its own draw for a running value of
// 0.
bool isPrimeOrOne(int n)
{
    if (n == 1 || n == 2)
        return true;
    if (n < 2 || n % 2 == 0)
        return false;
    // Comparing d with n / d avoids the overflow that d * d could reach, and the equality keeps
    // squares in: for 9, d = 3 meets 9 / 3 = 3 and 9 is found composite.
    for (int d = 3; d <= n / d; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

bool multiplyByRandomFactor(MExpression& expression, int range, int kind, int& value, int& out)
{
    int factorValue = 0;
    const MExpression factor = randomNumberWithValue(-range, range, kind, &factorValue, true, 1);
    if (!factor.isValid())
        return false;
    // The product is built as a separate object while expression is still its operand, then moved
    // in and the shell deleted. out and value change only after the draw has succeeded, so a
    // failed step leaves no trace.
    MExpression* product = factor.buildProduct(expression);
    expression.moveFrom(*product);
    delete product;
    out = factorValue;
    // Truncated before multiplying: a factor of 2.5 arrives as 2500 and multiplies the running
    // value by 2.
    value *= factorValue / 1000;
    return true;
}

bool divideByRandomDivisor(MExpression& expression, int largest, int kind, bool allowNegative, int& value,
                           int& out)
{
    MExpression divisor;
    int divisorValue = 0;
    if (kind == kRandomInteger) {
        // A prime such as 7 could only be divided by itself, and 1 has no divisor above 1, so the
        // step fails before drawing.
        if (isPrimeOrOne(std::abs(value)))
            return false;
        int d = 1;
        for (int draw = 0; d == 1; ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            // For a value of 12 the draw may give 4, leaving 3. A draw of 1 is repeated, since
            // dividing by it would add no step. Zero is divisible by anything, so its divisor
            // comes from the size range.
            d = value != 0 ? randomDivisor(std::abs(value), false) : randomInt(2, largest);
        }
        divisor = MExpression(d);
        // Stored unscaled, unlike the factor and term outputs: a divisor of 4 is reported as 4,
        // not 4000.
        divisorValue = d;
    } else {
        const MExpression one(1);
        bool unit = true;
        for (int draw = 0; unit; ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            divisor = randomNumberWithValue(2, largest, kind, &divisorValue, true, 1);
            // An invalid draw counts as a unit too, so both cases are drawn again under the same
            // cap.
            unit = !divisor.isValid() || divisor.isEquivalentTo(one);
        }
        divisorValue /= 1000;
        // Keeps the integer division of value below from ever dividing by zero.
        if (divisorValue == 0)
            divisorValue = 1;
    }
    // The sign is chosen after the divisor, as it does not affect divisibility: 12 with divisor 4
    // becomes -4 and leaves -3.
    if (allowNegative && randomChance(kNegativeDivisorChance)) {
        divisor.multiplyInPlace(MExpression(-1));
        divisor.simplify(kSimplifyStandard);
        divisorValue = -divisorValue;
    }
    MExpression* quotient = expression.buildQuotient(divisor);
    expression.moveFrom(*quotient);
    delete quotient;
    out = divisorValue;
    value /= divisorValue;
    return true;
}

bool addRandomTerm(MExpression& expression, int range, int kind, int& value, int& out)
{
    int termValue = 0;
    const MExpression term = randomNumberWithValue(-range, range, kind, &termValue, true);
    if (!term.isValid())
        return false;
    // The coin decides only the written order of the sum; value and out are the same either way.
    MExpression* sum = randomChance(kNumberFirstChance) ? term.buildSum(expression) : expression.buildSum(term);
    expression.moveFrom(*sum);
    delete sum;
    out = termValue;
    value += termValue / 1000;
    return true;
}

namespace {

// Decimal number sides show at most 2 places, or 3 in this share (percent) of the questions.
constexpr int kTwoPlacesShare = 95;

// The numbers go into signature[0] and must stay consecutive, because the form is drawn as a range
// whose upper end leaves out the forms not allowed.
enum TwoStepForm { kFactorThenTerm = 1, kTermThenFactor = 2, kDivisorThenTerm = 3, kTermThenDivisor = 4 };

} // namespace

bool makeTwoStepSides(const MTwoStepSideOptions& o, MAttemptBudget& budget, MExpression& left, MExpression& right,
                      int signature[4])
{
    const int top = o.top;
    const int kind = o.kind;
    for (int i = 0; i < 4; ++i)
        signature[i] = 0;

    // Letter, form and decimal limit are drawn once, before the loop, so retries change only the
    // numbers and a form that fails more often is not drawn less.
    const char letter = randomLetter(nullptr);
    const char letterText[2] = { letter, 0 };
    int type = 0;
    if (kind == kRandomFraction)
        type = randomInt(kFactorThenTerm, kTermThenFactor);
    else
        type = randomInt(kFactorThenTerm, o.bigDivision ? kTermThenDivisor : kDivisorThenTerm);
    signature[0] = type;
    const int maxPlaces = randomMiss(kTwoPlacesShare) ? 3 : 2;

    for (;;) {
        if (!budget.spend())
            return false;
        left = MExpression(letterText);
        const MExpression s = randomNumberWithValue(-2 * top, 2 * top, kind, &signature[1]);
        if (!s.isValid())
            continue;
        int value = signature[1] / 1000;
        bool built = false;
        switch (type) {
        case kFactorThenTerm:
            // With solution 3, factor 4 and term -5, value runs 3, 12, 7 and the signature ends as
            // 1, 3000, 4000, -5000. The second step runs only if the first succeeded.
            built = multiplyByRandomFactor(left, top, kind, value, signature[2])
                && addRandomTerm(left, top, kind, value, signature[3]);
            break;
        case kTermThenFactor:
            built = addRandomTerm(left, top, kind, value, signature[2])
                && multiplyByRandomFactor(left, top, kind, value, signature[3]);
            break;
        case kDivisorThenTerm:
            built = divideByRandomDivisor(left, top, kind, o.negDivisor, value, signature[2])
                && addRandomTerm(left, top, kind, value, signature[3]);
            break;
        default:
            // The divisor must fit the sum, not the solution: 7 plus 5 gives 12, which 3 divides,
            // while 7 plus 4 gives the prime 11 and the build starts over.
            built = addRandomTerm(left, top, kind, value, signature[2])
                && divideByRandomDivisor(left, top, kind, o.negDivisor, value, signature[3]);
            break;
        }
        if (!built)
            continue;
        // The variable side's own simplification: its terms tidied only.
        left.simplify(kSimplifyTidyTerms);
        // Copied after tidying, so the substitution turns only the number side into a number and
        // left keeps its letter.
        right = left;
        right.substituteVariable(letter, s, 0);
        if (kind == kRandomDecimal) {
            double v = 0;
            if (!right.evaluate(&v))
                continue;
            // Rebuilt from the computed value so that its places can be counted: 0.25 times 1.5 is
            // 0.375, kept only when three places are allowed.
            right = MExpression(v);
            if (right.getMaxDecimalPlaces() > maxPlaces)
                continue;
        } else {
            right.simplify(kSimplifyStandard);
        }
        if (right.isValid() && right.isComplete())
            break;
    }

    return true;
}

namespace {

// Used as top, an entry of 3 allows solutions from -6 to 6, and factors and terms from -3 to 3.
const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 40, 100 };
constexpr int kLargestNumberFallback = 13;

} // namespace

int twoStepLargestNumber(int position)
{
    return sizeTableEntry(kLargestNumbers, position, kLargestNumberFallback);
}
