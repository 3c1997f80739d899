#pragma once

// The work budget of a simplify call. Short texts can drive the rewrites
// into long chains of re-simplification, so every outermost simplify call on
// a thread gets a number of steps that grows with the size of its tree; the
// per-node rules, the nodes copied, and the expansions and pair searches by
// the size of what they form or compare spend them, so that a step costs
// about the same time whatever the rewrite. When they are spent, every
// rule still running returns at once, and the outermost call puts the tree
// (and the caller's option record) back as they were before the call and
// returns kSimplifyOutOfWork. Nested calls share the budget of the outermost
// one. The budget is far above what real expressions use, so it never
// changes a result that a call finishes.
//
// A generator that makes a question compares spentCalls() before and after
// and counts the question as invalid when the count moved.

#include <QtGlobal>

class MExpression;

// The result of a simplify call that ran out of work.
constexpr int kSimplifyOutOfWork = -1;
// Loops whose cost grows faster than the rule calls in them spend steps of
// their own: this many comparisons of two terms make one step.
constexpr qint64 kTermPairsPerWorkStep = 32;
// Copies of subtrees are most of what the rewrites cost, and more so the
// larger the trees they rewrite: this many copied nodes make one step.
constexpr int kCopiedNodesPerWorkStep = 2;

class MSimplifyWork
{
public:
    // The steps of a tree of n nodes: kBaseSteps + kStepsPerNode * n. The
    // ninth derivative of a product of five functions, the highest order the
    // Leibniz rule carries out, takes some 3,100,000 steps; of four, some
    // 770,000. A step costs about a tenth of a microsecond, at most a few,
    // so a call that runs out of work ends within half a second or so.
    static constexpr qint64 kBaseSteps = 4000000;
    static constexpr qint64 kStepsPerNode = 2000;

    // Opens the budget of an outermost call for the tree, unless a budget is
    // open on this thread already; a nested scope changes nothing.
    class Scope
    {
    public:
        explicit Scope(const MExpression& tree);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool isOutermost() const { return m_outermost; }

    private:
        bool m_outermost;
    };

    // The share of the budget that calls get, in percent (100 unless set).
    // A build that runs many times slower, such as a sanitizer build that is
    // fuzzed, sets a smaller share so that a call which runs out of work
    // still ends within the same time; results of calls that finish are
    // the same.
    static void setBudgetPercent(int percent);
    static int budgetPercent();

    // Whether a budget is open on this thread.
    static bool isOpen();
    // Spends units of the open budget; false once it is spent. Without an
    // open budget nothing is counted and the answer is true.
    static bool spend(qint64 units = 1);
    // Counts nodes copied while a budget is open (see
    // kCopiedNodesPerWorkStep).
    static void noteCopiedNodes(int count = 1);
    // Whether the open budget is spent.
    static bool isSpent();
    // The outermost calls on this thread that ran out of work so far.
    static quint64 spentCalls();
    // The steps that the last outermost call on this thread took.
    static qint64 lastCallSteps();
};
