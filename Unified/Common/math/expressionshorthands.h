#pragma once

// Short forms of the node builders for code that assembles many small trees
// (question builders, answer helpers, the derivative rules, the solvers):
// each returns a new node (status 850, default options) over its operands,
// not simplified. The operands are taken by value, so a caller hands over a
// part it built without a copy; a part it keeps is copied on the way in.
// With them, the simplified copy, the invalid expression and the test for 1
// that the same code asks for.

#include "math/mexpression.h"
#include "math/msimplifymode.h"

#include <utility>

namespace expressionshorthands {

inline MExpression binaryNode(int kind, MExpression a, MExpression b)
{
    return MExpression(kind, new MExpression(std::move(a)), new MExpression(std::move(b)));
}

inline MExpression sum(MExpression a, MExpression b)
{
    return binaryNode(kExpressionSum, std::move(a), std::move(b));
}

inline MExpression product(MExpression a, MExpression b)
{
    return binaryNode(kExpressionProduct, std::move(a), std::move(b));
}

inline MExpression quotient(MExpression a, MExpression b)
{
    return binaryNode(kExpressionQuotient, std::move(a), std::move(b));
}

// -1 times a, as buildNegation makes it.
inline MExpression negation(MExpression a)
{
    return binaryNode(kExpressionProduct, MExpression(-1), std::move(a));
}

// a + (-1) b, as buildDifference makes it.
inline MExpression difference(MExpression a, MExpression b)
{
    return sum(std::move(a), negation(std::move(b)));
}

inline MExpression power(MExpression base, MExpression exponent)
{
    return binaryNode(kExpressionPower, std::move(base), std::move(exponent));
}

inline MExpression power(MExpression base, int exponent)
{
    return power(std::move(base), MExpression(exponent));
}

// The root of index 2, as buildRoot makes it.
inline MExpression squareRoot(MExpression radicand)
{
    return binaryNode(kExpressionRoot, MExpression(2), std::move(radicand));
}

// |x|, as buildAbsoluteValue makes it.
inline MExpression absoluteValue(MExpression x)
{
    return MExpression(kExpressionAbsoluteValue, new MExpression(std::move(x)), nullptr);
}

inline MExpression simplified(MExpression e, int mode = kSimplifyStandard)
{
    e.simplify(mode);
    return e;
}

// An expression that makes the question holding it reject itself.
inline MExpression invalidExpression()
{
    MExpression e;
    e.clear();
    return e;
}

inline bool isOne(const MExpression& e)
{
    return e.isEquivalentTo(MExpression(1));
}

// The variable x: one term, coefficient 1.
inline MExpression variableX()
{
    return MExpression(MTerm('x', 1));
}

} // namespace expressionshorthands
