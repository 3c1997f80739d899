#pragma once

// Short forms of the node builders for code that assembles many small trees
// (question builders, answer helpers): each returns a new node over deep
// copies of its arguments, not simplified.

#include "math/mexpression.h"

#include <memory>

namespace expressionshorthands {

inline MExpression sum(const MExpression& a, const MExpression& b)
{
    return MExpression(kExpressionSum, a, b);
}

inline MExpression product(const MExpression& a, const MExpression& b)
{
    return MExpression(kExpressionProduct, a, b);
}

// a + (-1) b, as buildDifference makes it.
inline MExpression difference(const MExpression& a, const MExpression& b)
{
    MExpression result;
    a.buildDifference(result, b);
    return result;
}

inline MExpression negation(const MExpression& a)
{
    return a.buildNegation();
}

inline MExpression power(const MExpression& base, int exponent)
{
    return MExpression(kExpressionPower, base, MExpression(exponent));
}

// The variable x: one term, coefficient 1.
inline MExpression variableX()
{
    return MExpression(MTerm('x', 1));
}

} // namespace expressionshorthands
