// randomAbsoluteValueExpression: the inside first (and its zero, the
// vertex), then the outer part in a placeholder letter, then the
// placeholder replaced by the absolute value of the inside. Keeping the
// outer part apart lets the callers evaluate it at 0 (the side's value at
// the vertex) and write the side with the bars dropped (the slip of a
// student who ignores them).

#include "questionbuilders.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "util/mrandom.h"

namespace {

constexpr int kRisingOffset = 2;
const char kPlaceholderPool[] = "ojOJ";

} // namespace

bool randomAbsoluteValueExpression(MExpression& result, MExpression& vertex, MExpression& inside,
                                   MExpression& outer, char& placeholder, bool& rising, const MExpression& x,
                                   int range, int kind, int opsInside, int opsOutside, int report[6],
                                   bool allowReversedDifference, bool bigDivision)
{
    const char letter = x.getSingleVariable();
    if (opsInside <= 0)
        inside = x;
    else if (opsInside == 1)
        inside = randomOneOperationExpression(x, range, kind, report, allowReversedDifference);
    else
        inside = randomLinearExpression(x, range, kind, &report[0], &report[1], 0);
    if (!inside.isValid())
        return false;
    const bool insideQuotient = inside.kind() == kExpressionQuotient;
    if (!MEquation(inside, MExpression(0)).solveUnique(vertex, nullptr, 0))
        return false;
    inside.simplify(kSimplifyWithDivision);
    if (kind == kRandomFraction)
        inside.extractFractionCoefficients(false);

    placeholder = letter;
    for (int draw = 0; placeholder == letter; ++draw) {
        if (draw >= kRandomRedrawCap)
            return false;
        placeholder = randomLetter(kPlaceholderPool);
    }
    const char placeholderText[2] = { placeholder, 0 };
    const MExpression p(placeholderText);
    if (opsOutside <= 0) {
        outer = p;
    } else if (opsOutside == 1) {
        // Two divisions never meet, and a division outside waits for bigDivision
        // when there are operations inside.
        bool fits = false;
        for (int draw = 0; !fits; ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            int outerReport[2] = {};
            outer = randomOneOperationExpression(p, range, kind, outerReport, allowReversedDifference);
            report[2] = outerReport[0];
            fits = outer.isValid()
                && !(outer.kind() == kExpressionQuotient && (insideQuotient || (!bigDivision && opsInside > 0)));
        }
    } else {
        outer = randomLinearExpression(p, range, kind, &report[2], &report[3], 0);
    }
    if (!outer.isValid())
        return false;

    MExpression bars;
    MExpression::buildAbsoluteValue(bars, inside);
    // The placeholder alone is the bars themselves (|x|, not 1 |x|).
    if (opsOutside <= 0) {
        result = bars;
    } else {
        result = outer;
        result.substituteVariable(placeholder, bars, 0);
    }
    double v = 0;
    double atVertex = 0;
    double beside = 0;
    if (!vertex.evaluate(&v) || !result.evaluate(&atVertex, letter, v)
        || !result.evaluate(&beside, letter, v + kRisingOffset))
        return false;
    rising = beside > atVertex;
    if (kind == kRandomFraction)
        result.extractFractionCoefficients(false);
    return true;
}
