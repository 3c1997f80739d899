#pragma once

// Shorthands of the derivative rules (mexpression_derivative*.cpp): each
// returns a new expression by value. The operands are taken by value, so a
// rule hands over the parts it built (derivatives, partial results) without
// a copy; a part of the node being differentiated is copied on the way in.
// The plain forms build the node as it stands (the shared builders of
// expressionshorthands.h and the function nodes); the "s" forms are the
// simplified builders of mexpressionderivative.h.

#include "math/expressionshorthands.h"
#include "math/mexpression.h"

namespace derivative {

using expressionshorthands::absoluteValue;
using expressionshorthands::difference;
using expressionshorthands::negation;
using expressionshorthands::power;
using expressionshorthands::product;
using expressionshorthands::quotient;
using expressionshorthands::squareRoot;
using expressionshorthands::sum;

MExpression function(int kind, MExpression argument);
MExpression naturalLog(MExpression x);

MExpression sProduct(MExpression a, MExpression b);
MExpression sSum(MExpression a, MExpression b);
MExpression sDifference(MExpression a, MExpression b);
MExpression sQuotient(MExpression a, MExpression b);
MExpression sPower(MExpression a, MExpression b);

// Whether x is equivalent to the constant c (isEquivalentTo). When x has a
// value, or in its one variable a value at a sample point, clearly apart
// from c's, that settles it without simplifying x: most parts the rules test
// are not 0, 1, -1 or e, and simplifying each of them would be slow.
bool isEquivalentToConstant(const MExpression& x, const MExpression& c);

// What x becomes when it is differentiated in place with the letter and
// code (MExpression::differentiate), read where it is: the rules copy only
// the parts that go into the result.
MExpression derivativeOf(const MExpression& x, char letter, int errorCode);
// The rules of one kind each, on a node of that kind with the children its
// rule reads: what the node becomes, status included.
MExpression sumDerivative(const MExpression& x, char letter, int errorCode);
MExpression productDerivative(const MExpression& x, char letter, int errorCode);
MExpression quotientDerivative(const MExpression& x, char letter, int errorCode);
MExpression powerDerivative(const MExpression& x, char letter, int errorCode);
MExpression rootDerivative(const MExpression& x, char letter, int errorCode);
MExpression logDerivative(const MExpression& x, char letter, int errorCode);
MExpression trigDerivative(const MExpression& x, char letter, int errorCode);
// The integer term drawn from lo to hi inclusive (randomInt).
MExpression randomIntegerTerm(int lo, int hi);
// The node takes over a rule's result and is marked changed; an integer
// result may keep its status 851 instead.
void takeOver(MExpression& node, MExpression&& result, bool keepStatus = false);

} // namespace derivative
