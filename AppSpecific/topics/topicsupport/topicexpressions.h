#pragma once

// Small expression builders the topics' question makers share: new nodes
// over copies, left unsimplified unless the name says so, and the rule for
// a stored radio index outside its group.

#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "math/msimplifymode.h"

namespace topicexpr {

// A radio index outside its group counts as the option's default.
inline int indexOrDefault(int index, int max, int fallback)
{
    return index >= 0 && index <= max ? index : fallback;
}

inline MExpression num(int n)
{
    return MExpression(n);
}

// a·b, a + b, a/b, a - b (the sum of a and -1 times b), simplified copies,
// the expression that makes the question holding it reject itself, and the
// test for 1: the math library's shared forms.
using expressionshorthands::difference;
using expressionshorthands::invalidExpression;
using expressionshorthands::isOne;
using expressionshorthands::product;
using expressionshorthands::quotient;
using expressionshorthands::simplified;
using expressionshorthands::sum;

// The expression an engine builder returned on the heap, as a value; the
// heap node is freed.
inline MExpression taken(MExpression* built)
{
    MExpression result;
    result.moveFrom(*built);
    delete built;
    return result;
}

// The engine builders' a + b, a·b, a/b and a^exponent (buildSum and its
// kin: new nodes over copies, with the builders' status), as values.
inline MExpression builtSum(const MExpression& a, const MExpression& b)
{
    return taken(a.buildSum(b));
}

inline MExpression builtProduct(const MExpression& a, const MExpression& b)
{
    return taken(a.buildProduct(b));
}

inline MExpression builtQuotient(const MExpression& a, const MExpression& b)
{
    return taken(a.buildQuotient(b));
}

inline MExpression builtPower(const MExpression& a, int exponent)
{
    return taken(a.buildPower(MExpression(exponent)));
}

// -1 times e, simplified.
inline MExpression simplifiedNegation(const MExpression& e)
{
    return simplified(e.buildNegation());
}

// e with the letter replaced by value, simplified.
inline MExpression simplifiedAt(const MExpression& e, char letter, const MExpression& value)
{
    MExpression result = e;
    result.substituteVariable(letter, value, 0);
    result.simplify(kSimplifyStandard);
    return result;
}

// e with its one variable replaced by value, simplified.
inline MExpression simplifiedAt(const MExpression& e, const MExpression& value)
{
    MExpression result;
    e.substituteSingleVariable(result, value);
    return simplified(result);
}

} // namespace topicexpr
