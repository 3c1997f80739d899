#pragma once

// The builders that the derivative rules assemble their results with. The
// simplified ones leave out the factors 1, the factors 0 and the terms 0 that
// a rule would otherwise write into a derivative (0 x' + x 1). An operand
// counts as the constant c when it has no variables and is equivalent to c.
// Each writes a new node into result (the operands may be result itself)
// and returns it; a constant is an integer term (status 851), a copy is deep,
// any other node is new with status 850.

class MExpression;

// a b; 0 when an operand is the constant 0; the other operand when one is 1.
// Two operands with variables are multiplied without any test.
MExpression& buildSimplifiedProduct(MExpression& result, const MExpression& a, const MExpression& b);
// a + b; the other operand when one is the constant 0.
MExpression& buildSimplifiedSum(MExpression& result, const MExpression& a, const MExpression& b);
// a - b; -b when a is the constant 0, a when b is.
MExpression& buildSimplifiedDifference(MExpression& result, const MExpression& a, const MExpression& b);
// a / b; a when b is the constant 1.
MExpression& buildSimplifiedQuotient(MExpression& result, const MExpression& a, const MExpression& b);
// a ^ b; a when b is the constant 1.
MExpression& buildSimplifiedPower(MExpression& result, const MExpression& a, const MExpression& b);
// The logarithm of x to the base e.
MExpression& buildNaturalLog(MExpression& result, const MExpression& x);
