#pragma once

// Small helpers shared by the power, root, logarithm and limit rules
// (mexpression_power.cpp, mexpression_root.cpp, mexpression_logtrig.cpp).

#include "math/mexpression.h"
#include "math/msimplifyoptions.h"

namespace powerrules {


// Rewrites that rebuild a node re-simplify it, and a re-simplification may
// rebuild again; a ping-pong between two rewrites must end. Past this many
// nested re-simplifications the node is given up as invalid.
constexpr int kMaxNestedResimplify = 1000;

// Re-simplifies the node in the form the selector names (800 alternative,
// anything else standard), counting the nesting.
void resimplify(MExpression& node, int selector, MSimplifyOptions* options);

// A term without variables (e and pi counted as variables) whose real
// coefficient is an exact integer.
bool integerOf(const MExpression& e, int& out);

// Whether the expression is the integer n: an integer term directly, any
// other node by equivalence.
bool isEquivalentToInteger(const MExpression& e, int n);

// The expression times -1: a term is negated in place, any other node becomes
// a product with -1.
void negateInPlace(MExpression& e);

// acc times factor, without the unit factors: a factor 1 is skipped and an
// accumulator 1 is replaced.
void multiplyInto(MExpression& acc, const MExpression& factor);

// The new node base^exponent over copies.
MExpression powerNode(const MExpression& base, const MExpression& exponent);

// The exact fraction p/q as a term (an integer when q divides p).
MExpression fractionTerm(int p, int q);

} // namespace powerrules
