// Questions made per second, redraws included: "Common factor only" on its
// Hard preset, and graphing quadratic functions and inequalities, each
// question with its answer plane, four wrong planes and the work plane
// with its overlay.

#include "topics/algebra1topics.h"
#include "topics/factoring/mfactorcommonfactorgenerator.h"
#include "topics/quadratics/mgraphquadraticgenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class Set>
void makeQuestions(benchmark::State& state, Set& set)
{
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CommonFactorQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    MFactorCommonFactorGenerator set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    makeQuestions(state, set);
}
BENCHMARK(BM_CommonFactorQuestionsOnHard);

void BM_GraphQuadraticQuestions(benchmark::State& state)
{
    registerAlgebra1Topics();
    MGraphQuadraticGenerator set(static_cast<qint32>(state.range(0)));
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    makeQuestions(state, set);
}
BENCHMARK(BM_GraphQuadraticQuestions)->Arg(MGraphQuadraticGenerator::kKindFunction)->Arg(MGraphQuadraticGenerator::kKindInequality);

} // namespace
