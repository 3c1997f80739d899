#pragma once

class MNumber;

// (p X + q)(r X + s) = a X^2 + b X + c: true with the four numbers when such
// a split was found (integers by the integer search, otherwise by stepping
// through the factor pairs of a and c).
bool factorQuadraticCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& p, MNumber& q,
                                 MNumber& r, MNumber& s);
