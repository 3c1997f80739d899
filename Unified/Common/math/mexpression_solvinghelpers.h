#pragma once

// Small value builders shared by the equation solvers: each returns a new
// unsimplified node over copies of its operands.

#include "math/mexpression.h"

#include "util/numerichelpers.h"

namespace solving {


MExpression sumOf(const MExpression& a, const MExpression& b);
// a + (-1 b).
MExpression differenceOf(const MExpression& a, const MExpression& b);
MExpression productOf(const MExpression& a, const MExpression& b);
MExpression quotientOf(const MExpression& a, const MExpression& b);
MExpression powerOf(const MExpression& a, const MExpression& b);
// -1 a.
MExpression negationOf(const MExpression& a);
MExpression simplified(MExpression e, int mode);
// The expression has a value and it is clearly below 0.
bool evaluatesBelowZero(const MExpression& e);
// Whether every part of the expression has a real value when the letter
// (0 for none) stands for the value: even roots and powers with an even root
// in the exponent of a number not below 0, logarithms of a positive number
// to a positive base other than 1, no denominator 0. A part that does not
// evaluate counts as undefined.
bool isDefinedAt(const MExpression& e, char letter, double value);

} // namespace solving
