#pragma once

// Numeric evaluation simplifies a copy of every term it reaches, on every
// call. An expression that is only evaluated, at many values (a density on
// a grid, a boundary at every column of a shading), has its terms
// simplified once, in place, instead: the values stay the same to the last
// bit. Not for an expression that is simplified, printed or compared later,
// whose terms other simplifier modes would normalise otherwise.

class MExpression;

void simplifyTermsForEvaluation(MExpression& e);

// The value of base ^ exponent as an expression's power node has it: 0^0,
// a zero base under a negative exponent and a value that is not finite
// fail (0); a negative base takes an exponent m/q with q odd as a real
// root.
int evaluatePower(double base, double exponent, double* out);
