#pragma once

// Small shared pieces of the product, quotient, power-combination and
// common-factor passes: shape tests, exponent edits, re-simplification by
// code and a recursion guard for the passes that walk the whole tree.

#include "math/mexpression.h"

namespace factorpasses {

// The tree passes stop descending below this depth, so a degenerate tree
// cannot exhaust the stack; the deeper nodes are left as they are.
constexpr int kMaxPassDepth = 600;
// Every rewrite loop of these passes stops after this many rounds.
constexpr int kMaxRounds = 256;

class DepthGuard
{
public:
    DepthGuard() { ++depth(); }
    ~DepthGuard() { --depth(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool tooDeep() const { return depth() > kMaxPassDepth; }

private:
    static int& depth()
    {
        static thread_local int value = 0;
        return value;
    }
};

inline bool isPower(const MExpression& e)
{
    return e.kind() == kExpressionPower && e.childCount() == 2;
}

inline bool isProduct(const MExpression& e)
{
    return e.kind() == kExpressionProduct;
}

// The base of a power, the factor itself otherwise.
inline const MExpression& baseOf(const MExpression& e)
{
    return isPower(e) ? e.child(0) : e;
}

// Re-simplifies e: 800 in the alternative form, 801 in the standard form,
// any other code through the driver with that mode.
void markChangedAndResimplify(MExpression& e, int code, MSimplifyOptions* options);

// A copy of e in the standard form.
MExpression standardCopy(const MExpression& e, MSimplifyOptions* options = nullptr);

// -1 times e, in the standard form.
MExpression negatedStandard(const MExpression& e);

// Replaces the exponent of a power (child 1) and re-simplifies it.
void setExponent(MExpression& power, const MExpression& exponent, int code, MSimplifyOptions* options);

// The exponent of a power minus value (or plus with add), re-simplified.
void shiftExponent(MExpression& power, const MExpression& value, bool add, int code, MSimplifyOptions* options);

// A real integer constant term.
bool getRealInteger(const MExpression& e, int& out);

// The first term reached through sums, products and quotients has a
// negative coefficient.
bool isNegativeLeading(const MExpression& e);

// Some term of the tree is imaginary.
bool containsImaginary(const MExpression& e);

} // namespace factorpasses
