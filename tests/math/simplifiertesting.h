#pragma once

// Helpers of the tests of the sum, ordering, fraction, substitution and
// polynomial rules: small builders and the value of a tree at a point.

#include "treetesting.h"

#include "math/mnumber.h"
#include "math/mvariable.h"

#include <gtest/gtest.h>

// The term c letter^exponent.
inline MExpression mono(int c, char letter, int exponent)
{
    return MExpression(MTerm(MNumber(c), MVariable(letter, exponent)));
}

inline MExpression quotient(const MExpression& a, const MExpression& b)
{
    return node(kExpressionQuotient, a, b);
}

inline MExpression sqrtOf(const MExpression& a)
{
    MExpression e;
    return buildSquareRoot(e, a);
}

// The value with the letter bound to x (letter 0: no binding).
inline double valueAt(const MExpression& e, char letter, double x)
{
    double out = 0;
    EXPECT_TRUE(e.evaluate(&out, letter, x)) << treeShape(e);
    return out;
}
