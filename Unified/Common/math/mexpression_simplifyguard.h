#pragma once

// Bounds on the recursion and the work of the simplifier. Real expressions
// are a few dozen levels deep; a tree far deeper than that can only come
// from untrusted or runaway input, and recursing over it would overflow the
// stack (worker threads included). Such a tree becomes the invalid kind.
// The work of one outermost call is bounded by the budget of msimplifywork.h.

#include "math/mexpression.h"
#include "math/msimplifyoptions.h"
#include "math/msimplifywork.h"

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

// Expansions (a power or a product multiplied out) whose coefficients would
// leave the number range keep their unexpanded form. Each such refusal on
// this thread is counted, so that an enclosing expansion that relies on the
// refused one keeps its own form too instead of multiplying out the rest.
int expansionRefusals();
void noteExpansionRefused();
// Whether an expansion's simplified result can replace the unexpanded form:
// it holds no number that left the range, and it is valid throughout when
// the unexpanded form was (overflow turns the nodes it reaches invalid).
bool expansionFits(const MExpression& expanded, const MExpression& unexpanded);
// The weight of a tree as it is written: one for each node and one for each
// variable factor of its terms counted with its exponent (x^3 y is four, as
// it is written xxxy and read again). Rules whose cost grows with the size
// of what they form or compare spend it: an expansion the weight of what it
// multiplies out (counting only the products would let a short text grow to
// a sum whose text runs to megabytes), a search over pairs of terms the
// weight of each pair it compares.
qint64 writtenWeight(const MExpression& tree);
// Steps of a pair of terms compared, by their weight.
constexpr qint64 kComparedWeightPerWorkStep = 8;

// Runs body, which simplifies tree in place. The outermost call on a thread
// opens the work budget; when the budget runs out the tree and the record
// are put back as they were and the answer is false. Nested calls only run
// body (false once the shared budget is spent).
template <typename Body>
bool runWithinWorkBudget(MExpression& tree, MSimplifyOptions* options, Body&& body)
{
    if (MSimplifyWork::isOpen()) {
        if (MSimplifyWork::isSpent())
            return false;
        body();
        return !MSimplifyWork::isSpent();
    }
    MSimplifyWork::Scope scope(tree);
    const MExpression before(tree);
    const MSimplifyOptions record = options ? *options : MSimplifyOptions();
    body();
    if (!MSimplifyWork::isSpent())
        return true;
    tree = before;
    if (options)
        *options = record;
    return false;
}
