#pragma once

// The smaller of two symbolic exponents, used by the common factor of two
// expressions (computeCommonFactor in mexpression.h).

class MExpression;

// The smaller of two exponents term by term: the minimum of n + 5 and n + 2
// is n + 2. False, with result untouched, when no pair of terms compares.
bool minimumExponent(const MExpression& x, const MExpression& y, MExpression& result);
