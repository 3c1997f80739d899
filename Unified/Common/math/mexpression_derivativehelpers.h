#pragma once

// Shorthands of the derivative rules (mexpression_derivative*.cpp): each
// returns a new expression by value; the operands are copied, never changed.
// The plain forms build the node as it stands; the "s" forms are the
// simplified builders of mexpressionderivative.h.

#include "math/mexpression.h"

namespace derivative {

MExpression sum(const MExpression& a, const MExpression& b);
MExpression difference(const MExpression& a, const MExpression& b);
MExpression product(const MExpression& a, const MExpression& b);
MExpression quotient(const MExpression& a, const MExpression& b);
MExpression power(const MExpression& a, const MExpression& b);
MExpression negation(const MExpression& a);
MExpression function(int kind, const MExpression& argument);
MExpression naturalLog(const MExpression& x);
MExpression squareRoot(const MExpression& x);
MExpression absoluteValue(const MExpression& x);

MExpression sProduct(const MExpression& a, const MExpression& b);
MExpression sSum(const MExpression& a, const MExpression& b);
MExpression sDifference(const MExpression& a, const MExpression& b);
MExpression sQuotient(const MExpression& a, const MExpression& b);
MExpression sPower(const MExpression& a, const MExpression& b);

// Whether x is equivalent to the constant c (isEquivalentTo). When x has a
// value, or in its one variable a value at a sample point, clearly apart
// from c's, that settles it without simplifying x: most parts the rules test
// are not 0, 1, -1 or e, and simplifying each of them would be slow.
bool isEquivalentToConstant(const MExpression& x, const MExpression& c);

// A copy of x differentiated with the letter and code.
MExpression derivativeOf(const MExpression& x, char letter, int errorCode);
// The integer term drawn from lo to hi inclusive (randomInt).
MExpression randomInteger(int lo, int hi);
// The node takes over a rule's result and is marked changed; an integer
// result may keep its status 851 instead.
void takeOver(MExpression& node, MExpression&& result, bool keepStatus = false);

} // namespace derivative
