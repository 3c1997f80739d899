// Questions per second of two topics of the systems chapter: the word
// problems at "multiply both equations" with the smallest numbers (N = 6),
// where the coefficient search may spend all its tries, and the systems of
// inequalities, which plot five graphs per question.

#include "topics/algebra1topics.h"
#include "topics/systems/meqsystemwordsgenerator.h"
#include "topics/systems/minequalitysystemsgenerator.h"

#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <typename G>
void makeQuestions(benchmark::State& state, G& set)
{
    threadSrand(1);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_WordProblemsMultiplyBothSmallestNumbers(benchmark::State& state)
{
    registerAlgebra1Topics();
    MEqSystemWordsGenerator set;
    set.p_nComplexity = 2;
    set.p_nNumberSize = 0;
    set.settingsToDialog();
    makeQuestions(state, set);
}
BENCHMARK(BM_WordProblemsMultiplyBothSmallestNumbers);

void BM_InequalitySystems(benchmark::State& state)
{
    registerAlgebra1Topics();
    MInequalitySystemsGenerator set;
    set.p_bMultipleChoice = 1;
    set.settingsToDialog();
    makeQuestions(state, set);
}
BENCHMARK(BM_InequalitySystems);

} // namespace
