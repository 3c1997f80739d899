#pragma once

// Small helpers shared by the equation solvers; the value builders are the
// shared ones of expressionshorthands.h (new unsimplified nodes).

#include "math/expressionshorthands.h"
#include "math/mexpression.h"

#include "util/numerichelpers.h"

namespace solving {

using expressionshorthands::difference;
using expressionshorthands::negation;
using expressionshorthands::power;
using expressionshorthands::product;
using expressionshorthands::quotient;
using expressionshorthands::simplified;
using expressionshorthands::sum;

// The expression has a value and it is clearly below 0.
bool evaluatesBelowZero(const MExpression& e);
// Whether every part of the expression has a real value when the letter
// (0 for none) stands for the value: even roots and powers with an even root
// in the exponent of a number not below 0, logarithms of a positive number
// to a positive base other than 1, no denominator 0. A part that does not
// evaluate counts as undefined.
bool isDefinedAt(const MExpression& e, char letter, double value);

} // namespace solving
