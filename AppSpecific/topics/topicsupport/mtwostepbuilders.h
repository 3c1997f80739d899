#pragma once

// The steps that build a two-step equation (or inequality) backwards from
// its variable: each wraps the expression in one more operation (multiply
// by a factor, divide by a divisor, add a term) and follows the integer
// value that the expression takes at the solution, so that the number side
// can be checked and the drawn numbers go into the question's signature.
// The two-step equations and the two-step inequalities share them.
//
// kind is a NumberKind (util/mrandom.h): 3 integer, 2 fraction, 1 decimal.
// value is the running integer value (in and out); out receives the step's
// number for the signature (its value times 1000, truncated toward zero;
// for a divisor of another kind its whole part, at least 1).

class MExpression;

// expression = f expression with f a number in [-range, range], never 0 or
// 1 (-1 may come); out = f times 1000; value times the whole part of f.
// False, nothing changed, when no such factor could be drawn.
bool multiplyByRandomFactor(MExpression& expression, int range, int kind, int& value, int& out);

// expression = expression / d. Integers: d divides value (a divisor above
// 1 of |value|, or a number from 2 to largest when value is 0); false,
// nothing changed, when |value| is 1 or a prime. Other kinds: d from 2 to
// largest, never equivalent to 1. With allowNegative, 30 % of the divisors
// are negated (out with them). value is divided by out.
bool divideByRandomDivisor(MExpression& expression, int largest, int kind, bool allowNegative, int& value,
                           int& out);

// expression = t + expression or expression + t (50/50) with t a non-zero
// number in [-range, range]; out = t times 1000; value plus the whole part
// of t. False, nothing changed, when no number could be drawn.
bool addRandomTerm(MExpression& expression, int range, int kind, int& value, int& out);

// True for 1 and every prime, false for 0 and other composites: the values
// that no divisor above 1 divides into a smaller whole.
bool isPrimeOrOne(int n);

// The two sides of a two-step equation or inequality, built backwards: the
// variable side starts as a random letter and takes the two steps of the
// form (1 a x + b, 2 a(x + b), 3 x/a + b, 4 (x + b)/a; fractions only 1 and
// 2, 4 only with bigDivision) around a solution s in [-2 top, 2 top]; the
// number side is the variable side at s (for decimals its value, drawn
// again when it shows more places than the question allows: 2, or 3 in one
// question of twenty). A step that fails starts the build again from the
// variable. signature receives the form, s times 1000 and the two steps'
// outputs. False when the budget ran out.
struct MTwoStepSideOptions
{
    int top = 0;
    int kind = 0;
    bool bigDivision = false;
    bool negDivisor = false;
};

class MAttemptBudget;

bool makeTwoStepSides(const MTwoStepSideOptions& options, MAttemptBudget& budget, MExpression& variableSide,
                      MExpression& numberSide, int signature[4]);

// The largest number of a two-step "Size of numbers" position, shared by
// the two-step equations and inequalities.
int twoStepLargestNumber(int position);
