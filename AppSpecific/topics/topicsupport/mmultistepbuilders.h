#pragma once

// The side builders of multi-step linear equations (and inequalities), one
// per level of "Complexity": no distributing, distribute once, distribute
// twice, with the variable on one side or on both, and optionally
// identities and equations without solution. Each works backwards: a random
// left side L of the variable, a solution t, and a right side R with
// L(t) = R(t); it repeats until the wanted kind of equation comes out. The
// multi-step equations and the multi-step inequalities share them.
//
// Arguments: the variable x, the largest number N, the number kind
// (util/mrandom.h: 3 integer, 2 fraction, 1 decimal), bothSides, identities
// ("Include identities and equations with no solution"), the sides L and R
// (out) and the six signature values (out; the caller zeroes them), into
// which each drawn number's value times 1000 goes. Every loop spends the
// question's budget; false when it ran out (the sides are then unusable).

#include "topicsupport/mattemptbudget.h"

#include <QHash>

class MExpression;

bool makeSidesNoDistribution(const MExpression& x, int n, int kind, bool bothSides, bool identities, MExpression& left,
                             MExpression& right, int signature[6], MAttemptBudget& budget);
bool makeSidesDistributeOnce(const MExpression& x, int n, int kind, bool bothSides, bool identities, MExpression& left,
                             MExpression& right, int signature[6], MAttemptBudget& budget);
bool makeSidesDistributeTwice(const MExpression& x, int n, int kind, bool bothSides, bool identities,
                              MExpression& left, MExpression& right, int signature[6], MAttemptBudget& budget);
// The identity or no-solution pair that makeSidesDistributeTwice makes in a
// tenth of its calls when identities are asked for. On both sides the
// signature holds the sides' hashes (ascending) and then 765432 four times.
bool makeSidesIdentityOrNoSolution(const MExpression& x, int n, int kind, bool bothSides, MExpression& left,
                                   MExpression& right, int signature[6], MAttemptBudget& budget);

// Keeps a copy of expression in map under key = the derivative's value
// times 1000 (rounded) unless the key is taken; expression itself is left
// holding that derivative. False when the derivative has no value.
bool recordLinearCoefficient(QHash<int, MExpression>& map, MExpression& expression, char letter, int& key);

// The signature value that marks a special pair made on both sides.
constexpr int kSpecialPairMark = 765432;

// The largest number of a multi-step "Size of numbers" position, shared by
// the multi-step equations and inequalities.
int multiStepLargestNumber(int position);
