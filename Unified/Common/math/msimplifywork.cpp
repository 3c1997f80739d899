/*
 * Meters the steps of an outermost call in a thread-local record. The outermost Scope sizes the
 * grant from the tree, spend and noteCopiedNodes draw it down, and the destructor records what was
 * used and closes the budget. Only the percentage is shared between threads, so it is atomic.
 */
#include "msimplifywork.h"

#include "math/mexpression.h"

#include <atomic>
#include <vector>

namespace {

struct WorkState
{
    bool open = false;
    bool spent = false;
    qint64 remaining = 0;
    int copiedNodes = 0;
    qint64 granted = 0;
    quint64 spentCalls = 0;
    qint64 lastCallSteps = 0;
};

thread_local WorkState t_work;
std::atomic<int> g_budgetPercent{ 100 };

// Iterative, so that a deep tree cannot overflow the stack.
qint64 countNodes(const MExpression& root)
{
    qint64 count = 0;
    std::vector<const MExpression*> pending{ &root };
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        ++count;
        for (int k = 0; k < node->childCount(); ++k)
            pending.push_back(&node->child(k));
    }
    return count;
}

} // namespace

MSimplifyWork::Scope::Scope(const MExpression& tree)
    : m_outermost(!t_work.open)
{
    if (!m_outermost)
        return;
    t_work.open = true;
    t_work.spent = false;
    t_work.copiedNodes = 0;
    // Multiplies before dividing, to keep the integer precision: 10 nodes give 4,020,000 steps,
    // and at 50 percent 2,010,000.
    t_work.granted = (kBaseSteps + kStepsPerNode * countNodes(tree)) * g_budgetPercent.load() / 100;
    t_work.remaining = t_work.granted;
}

MSimplifyWork::Scope::~Scope()
{
    if (!m_outermost)
        return;
    t_work.lastCallSteps = t_work.granted - t_work.remaining;
    if (t_work.spent)
        ++t_work.spentCalls;
    t_work.open = false;
    t_work.spent = false;
}

void MSimplifyWork::setBudgetPercent(int percent)
{
    g_budgetPercent.store(qBound(1, percent, 100));
}

int MSimplifyWork::budgetPercent()
{
    return g_budgetPercent.load();
}

bool MSimplifyWork::isOpen()
{
    return t_work.open;
}

bool MSimplifyWork::spend(qint64 units)
{
    if (!t_work.open)
        return true;
    if (t_work.spent)
        return false;
    t_work.remaining -= units;
    if (t_work.remaining < 0) {
        // Clamped to zero so that lastCallSteps reports exactly the grant for a call that ran out.
        t_work.remaining = 0;
        t_work.spent = true;
        return false;
    }
    return true;
}

void MSimplifyWork::noteCopiedNodes(int count)
{
    if (!t_work.open || t_work.spent)
        return;
    t_work.copiedNodes += count;
    if (t_work.copiedNodes < kCopiedNodesPerWorkStep)
        return;
    spend(t_work.copiedNodes / kCopiedNodesPerWorkStep);
    // The remainder carries over to the next copy: 5 nodes spend 2 steps and leave 1 node counted.
    t_work.copiedNodes %= kCopiedNodesPerWorkStep;
}

bool MSimplifyWork::isSpent()
{
    return t_work.open && t_work.spent;
}

quint64 MSimplifyWork::spentCalls()
{
    return t_work.spentCalls;
}

qint64 MSimplifyWork::lastCallSteps()
{
    return t_work.lastCallSteps;
}
