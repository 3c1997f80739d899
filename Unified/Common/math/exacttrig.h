#pragma once

// Exact trigonometry: the exact values of the six functions at the special
// angles (multiples of 15 and of 22.5 degrees), the special angle whose
// function value an expression is, radian forms of whole degrees as multiples
// of pi, and the families of solutions of trig(x) = value over all periods.
// The expression engine asks for these when it evaluates trig nodes of
// constants and when its equation solver meets a trigonometric equation.
//
// Function codes are TrigFunctionCode (math/mexpression.h): 0 sin, 1 cos,
// 2 tan, 3 csc, 4 sec, 5 cot; every operation refuses any other code. Angles
// are degrees unless an argument says otherwise. The undefined value (tan 90,
// csc 0) is the quotient 1/0.

#include "math/mexpression.h"

#include <QList>

// The principal angle of the function's inverse at value: -90 ... 90 for sin,
// csc and tan, 0 ... 180 for cos and sec, and atan(1 / value) for cot (so a
// negative value gives -90 ... 0). False, the angle untouched, outside the
// domain or for a value that is not finite; a bad code also sets *badCode.
bool inverseTrigDegrees(int code, double& angle, double value, bool* badCode = nullptr);
// inverseTrigDegrees of the expression's value; *failed is set when it has no
// value or the code is bad.
bool inverseTrigOfExpression(int code, double& angle, MExpression expression, bool* failed = nullptr);
// The special angle whose exact value the expression is equivalent to (sin
// sqrt(2)/2 is 45, cot -1 is 135); false, the angle untouched, when it is
// none of them.
bool inverseTrigExactAngle(int code, double& angle, const MExpression& expression,
                           bool* badCode = nullptr);

// The exact value at an odd multiple of 22.5 degrees (after normalising).
bool exactTrigValueHalfAngle(int code, double angle, MExpression& result);
// The exact value at a whole number of degrees that is a multiple of 15 but
// not of 30 or 45.
bool exactTrigValueFifteen(int code, double angle, MExpression& result);
// The exact value at any special angle, given in degrees or in radians. On
// false the result is left as it was.
bool exactTrigValue(int code, MExpression& result, double angle, bool inDegrees);
// pi x degrees / 180, simplified: an exact multiple of pi when the angle is a
// whole number of degrees (up to rounding noise), a decimal factor otherwise.
MExpression& degreesToRadianExpression(MExpression& result, double degrees);

// The solution families of code(x) = value, in the order they belong in a
// solution set: each is P + period with P in [0, 360) (or its radian form),
// the period 360n or 180n (2 pi n or pi n) in the parameter letter, or the
// period alone when P is 0. A P that is not a whole number of degrees is
// rounded to a multiple of 1 / rounding when rounding is above 0. False, the
// list untouched, when there is no solution (the value is outside the
// function's domain) or on an error, which sets *error: a bad code or a value
// that cannot be evaluated.
bool trigEquationSolutions(int code, const MExpression& value, QList<MExpression>& families,
                           bool inDegrees, int rounding, char letter, bool* error = nullptr);

// Fills the solution set with the families of trigEquationSolutions: cleared
// first, then each family added with multiplicity 1. Any set type with
// clear() and addSolution(const MExpression&, int) serves, the engine's
// solution set among them. On false the set is left as it was.
template <typename SolutionSet>
bool solveTrigEquation(int code, const MExpression& value, SolutionSet& set, bool inDegrees,
                       int rounding, char letter, bool* error = nullptr)
{
    QList<MExpression> families;
    if (!trigEquationSolutions(code, value, families, inDegrees, rounding, letter, error))
        return false;
    set.clear();
    for (const MExpression& family : families)
        set.addSolution(family, 1);
    return true;
}
