#pragma once

// Small value builders shared by the equation solvers: each returns a new
// unsimplified node over copies of its operands.

#include "math/mexpression.h"

#include "util/numerichelpers.h"

namespace solving {

// The standard simplification the solvers give every value they add.
constexpr int kSolveMode = 600;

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

} // namespace solving
