#pragma once

// Numbers read off an expression's value.
//
// Where only a finite value will do: the evaluation succeeds and what it
// gives is neither infinite nor NaN. Every failure leaves out unspecified,
// as evaluate does.
//
// Whole numbers, for the reports of the question builders and the
// signatures of questions: an expression without a value reads 0, and a
// value beyond the int range stops at its end.

#include "math/mexpression.h"

#include <cmath>

// The value of e with no variable bound.
inline bool finiteValueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out) && std::isfinite(out);
}

// The value of f with its only variable (if any) at x.
inline bool finiteValueAtOnlyVariable(const MExpression& f, double x, double& out)
{
    return f.evaluateAt(&x, &out, 0) && std::isfinite(out);
}

// The value truncated toward zero.
int truncatedValue(const MExpression& e);
// The value times 1000, truncated toward zero.
int valueTimes1000(const MExpression& e);
