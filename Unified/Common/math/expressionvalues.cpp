/*
 * Reads an expression's value as an int, clamping while it is still a double because an
 * out-of-range conversion is undefined; 2.5 gives 2 and 2500.
 */
#include "expressionvalues.h"

#include "math/mexpression.h"

#include "util/numerichelpers.h"

#include <QtGlobal>

#include <climits>
#include <cmath>

int truncatedValue(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v) || !isFiniteNumber(v))
        return 0;
    return int(std::trunc(qBound(-2147483648.0, v, 2147483647.0)));
}

int valueTimes1000(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v))
        return 0;
    return int(qBound(double(INT_MIN), std::trunc(v * 1000), double(INT_MAX)));
}
