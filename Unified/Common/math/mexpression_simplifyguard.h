#pragma once

// Bounds on the recursion of the simplifier. Real expressions are a few
// dozen levels deep; a tree far deeper than that can only come from
// untrusted or runaway input, and recursing over it would overflow the
// stack (worker threads included). Such a tree becomes the invalid kind.

class MExpression;

// The deepest tree the driver simplifies, and the deepest nesting of the
// per-node rules on one thread. It leaves room on the stack for the frames
// of every rule per level (a level can take some 160 frames when rules
// re-simplify what they rebuilt), also in sanitizer builds.
constexpr int kMaxSimplifyDepth = 150;

// Whether the tree has more than limit levels; iterative.
bool exceedsSimplifyDepth(const MExpression& root, int limit);

// The current nesting of the per-node rules on this thread (0 outside).
int simplifyNestingDepth();

// Counts the nesting of the per-node rules on this thread while in scope.
class SimplifyNestingGuard
{
public:
    SimplifyNestingGuard();
    ~SimplifyNestingGuard();
    SimplifyNestingGuard(const SimplifyNestingGuard&) = delete;
    SimplifyNestingGuard& operator=(const SimplifyNestingGuard&) = delete;
    bool tooDeep() const;
};
