#pragma once

// An expression's numeric value where only a finite one will do: the
// evaluation succeeds and what it gives is neither infinite nor NaN. Every
// failure leaves out unspecified, as evaluate does.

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
