#pragma once

// TEMPORARY STAND-INS for expression services that later work builds in
// full: the linear solver, the polynomial degree, the numerator and the
// denominator, the part of degree 0, evaluation and substitution of the one
// variable, and replacement of a subexpression. Solution sets and
// inequalities call them under the names the real services will have; when
// those land on MExpression, each call here becomes the member call and this
// file and its source go.
//
// What they do now: a tree is read as an exact polynomial in its one
// variable (rational coefficients; sums, products, quotients by constants
// and whole powers) and anything else is refused; substitution rewrites the
// terms that hold the variable.

#include "math/mexpression.h"

class MSolutionSet;

namespace solvingstandin {

// factor = 0 for a factor of degree 1 in its one variable: adds the root.
// 0 when it cannot, 2 when the coefficient of the variable is a negative
// constant, else 1.
int solveLinear(const MExpression& factor, MSolutionSet& out);
// The polynomial degree in the one variable (0 for a constant that
// evaluates), -1 when the tree is no polynomial this stand-in reads.
int getDegree(const MExpression& e);
// The numerator and denominator of a quotient; e and 1 otherwise.
MExpression getNumerator(const MExpression& e);
MExpression getDenominator(const MExpression& e);
// Only degree 0 is served: the tree with its variable set to 0.
bool getCoefficientOfDegree(const MExpression& e, int degree, MExpression& out);
// The value with the one variable (if any) set to value.
bool evaluateAt(const MExpression& e, double value, double& out);
// The tree with its one variable replaced by value.
MExpression substituteSingleVariable(const MExpression& e, const MExpression& value);
// Every part equivalent to part replaced by value; a plain variable is
// replaced inside every term that holds it.
void replaceSubexpression(MExpression& tree, const MExpression& part, const MExpression& value);

} // namespace solvingstandin
