// Question making of the inequality topics that do the most work per
// question: the Hard preset of "Compound inequalities" (parts with the
// variable on both sides, special cases, wrong choices from other
// compounds) and the Medium preset of "Multi-step inequalities" with
// decimals (decimal redraws, special cases). Items per second are questions
// per second.

#include "topics/algebra1topics.h"
#include "topics/inequalities/mcompoundinequalitiesgenerator.h"
#include "topics/inequalities/mcompoundinequalitiesoptions.h"
#include "topics/inequalities/mmultistepinequalitiesgenerator.h"
#include "topics/inequalities/mmultistepinequalitiesoptions.h"

#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

template <typename Set>
void makeQuestions(benchmark::State& state, const std::function<void(Set&)>& choose)
{
    registerAlgebra1Topics();
    Set set;
    choose(set);
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CompoundInequalitiesHard(benchmark::State& state)
{
    makeQuestions<MCompoundInequalitiesGenerator>(state,
                                                  [](MCompoundInequalitiesGenerator& set) { set.options()->setHardOptions(); });
}

void BM_MultiStepInequalitiesMediumDecimals(benchmark::State& state)
{
    makeQuestions<MMultiStepInequalitiesGenerator>(state, [](MMultiStepInequalitiesGenerator& set) {
        set.options()->setMediumOptions();
        set.options()->m_nNumberFormat = 2;
    });
}

} // namespace

BENCHMARK(BM_CompoundInequalitiesHard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiStepInequalitiesMediumDecimals)->Unit(benchmark::kMillisecond);
