#pragma once

class MNumber;

// Steps through the ways of writing a fixed integer product P = a × b as two
// integer numbers, for the factoring steps of the simplifier: a runs through
// the divisors 1 … |P|, then their negatives, then the same times i and
// times −i; b is always P / a. False once the sequence is exhausted, or when
// a or b is not an integer or P is 0.
bool nextFactorPair(MNumber& a, MNumber& b);
