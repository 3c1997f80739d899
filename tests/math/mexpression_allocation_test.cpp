#include "expressiontesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace mexpression_allocation_test {

namespace {

const char* const kTexts[] = { "(x + 1)^5", "(2x - 3)(x + 4)/(x^2 - 1)", "3x^2 + 5x - 2", "sqrt(12x^3)/(4x)" };

using Trees = std::vector<std::unique_ptr<MExpression>>;

// Every text simplified rounds times, in order.
Trees makeTrees(int rounds)
{
    Trees trees;
    for (int r = 0; r < rounds; ++r) {
        for (const char* text : kTexts) {
            auto e = std::make_unique<MExpression>(text);
            e->simplify(600);
            trees.push_back(std::move(e));
        }
    }
    return trees;
}

void expectTrees(const Trees& trees, const std::vector<QByteArray>& expected)
{
    for (size_t k = 0; k < trees.size(); ++k)
        ASSERT_EQ(storeExpression(*trees[k]), expected[k % expected.size()]) << k;
}

} // namespace

// Nodes are freed on other threads than the ones that made them (questions
// are made on workers and dropped on the GUI thread), in numbers far past
// what one thread keeps for reuse, and threads end holding freed nodes; the
// trees made before, during and after stay whole.
TEST(ExpressionAllocationTest, TreesMadeAndFreedOnDifferentThreadsStayWhole)
{
    std::vector<QByteArray> expected;
    for (const char* text : kTexts) {
        MExpression e(text);
        e.simplify(600);
        expected.push_back(storeExpression(e));
    }

    constexpr int kWorkers = 4;
    constexpr int kRounds = 60;
    std::vector<Trees> made(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&made, w] { made[size_t(w)] = makeTrees(kRounds); });
    for (std::thread& worker : workers)
        worker.join();
    for (Trees& trees : made) {
        expectTrees(trees, expected);
        trees.clear();
    }

    // The other way round: made here, freed on a thread that then ends.
    Trees here = makeTrees(kRounds);
    expectTrees(here, expected);
    std::thread([&here] { here.clear(); }).join();
    expectTrees(makeTrees(2), expected);
}

// A node can still be built in storage of the caller's.
TEST(ExpressionAllocationTest, PlacementConstructionUsesTheGivenStorage)
{
    alignas(MExpression) unsigned char storage[sizeof(MExpression)];
    MExpression* e = new (storage) MExpression("x + 1");
    EXPECT_EQ(static_cast<void*>(e), static_cast<void*>(storage));
    EXPECT_EQ(describe(*e), describe(MExpression("x + 1")));
    e->~MExpression();
}

} // namespace mexpression_allocation_test
