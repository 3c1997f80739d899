#pragma once

// Answer helpers that several topics share: the two roots of the quadratic
// formula and the distance between two points as unsimplified expressions,
// the leading coefficients of two polynomials, and a pair of answers turned
// into rounded decimals or mixed numbers. The wrong numeric answers of
// multiple-choice questions are in util/wronganswers.h.

class MExpression;
class MOrderedPair;

// plusRoot = (-b + root(2, b b - (4 a) c)) / (2 a) and minusRoot the same
// with the minus; fresh trees that share no nodes, not simplified.
void quadraticFormulaRoots(MExpression& plusRoot, MExpression& minusRoot, const MExpression& a,
                           const MExpression& b, const MExpression& c);
// root(2, (x2 - x1)^2 + (y2 - y1)^2), not simplified.
MExpression distanceExpression(const MOrderedPair& p, const MOrderedPair& q);
// The coefficients of the three highest degrees of each polynomial, from the
// leading one down (p0 leads), truncated to ints; 0 where a degree is missing
// or the polynomial cannot be read.
void leadingCoefficients(const MExpression& p, const MExpression& q, int* p0, int* p1, int* p2,
                         int* q0, int* q1, int* q2);
// Simplifies both answers; with approximate (or approximateWhenRoot and a root
// in the first) each answer that has a value becomes that value rounded to
// thousandths; with mixedNumbers every improper integer fraction becomes a
// mixed number.
void approximateAnswerPair(MExpression& first, MExpression& second, bool approximateWhenRoot,
                           bool approximate, bool mixedNumbers);
