// Each step draws its number with randomNumberWithValue, which also reports
// the value times 1000; the running value follows with integer arithmetic
// (truncating division), which is exact for integers and only a signature
// value for the other kinds. A draw that cannot be met within the redraw cap
// fails the step and leaves everything as it was, so the caller can start
// its problem again.

#include "mtwostepbuilders.h"

#include "math/mexpression.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <cstdlib>

namespace {

constexpr int kNegativeDivisorChance = 30;
constexpr int kNumberFirstChance = 50;
constexpr int kStandardMode = 600;

} // namespace

bool isPrimeOrOne(int n)
{
    if (n == 1 || n == 2)
        return true;
    if (n < 2 || n % 2 == 0)
        return false;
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
    MExpression* product = factor.buildProduct(expression);
    expression.moveFrom(*product);
    delete product;
    out = factorValue;
    value *= factorValue / 1000;
    return true;
}

bool divideByRandomDivisor(MExpression& expression, int largest, int kind, bool allowNegative, int& value,
                           int& out)
{
    MExpression divisor;
    int divisorValue = 0;
    if (kind == kRandomInteger) {
        if (isPrimeOrOne(std::abs(value)))
            return false;
        int d = 1;
        for (int draw = 0; d == 1; ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            d = value != 0 ? randomDivisor(std::abs(value), false) : randomInt(2, largest);
        }
        divisor = MExpression(d);
        divisorValue = d;
    } else {
        const MExpression one(1);
        bool unit = true;
        for (int draw = 0; unit; ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            divisor = randomNumberWithValue(2, largest, kind, &divisorValue, true, 1);
            unit = !divisor.isValid() || divisor.isEquivalentTo(one);
        }
        divisorValue /= 1000;
        if (divisorValue == 0)
            divisorValue = 1;
    }
    if (allowNegative && randomChance(kNegativeDivisorChance)) {
        divisor.multiplyInPlace(MExpression(-1));
        divisor.simplify(kStandardMode);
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
    MExpression* sum = randomChance(kNumberFirstChance) ? term.buildSum(expression) : expression.buildSum(term);
    expression.moveFrom(*sum);
    delete sum;
    out = termValue;
    value += termValue / 1000;
    return true;
}
