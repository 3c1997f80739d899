// "Properties of exponents" on its Hard preset: questions made per second,
// redraws included (a question whose answer has a number above 10000, or
// whose expression collapses to one term, is drawn again).

#include "topics/algebra1topics.h"
#include "topics/exponents/mexponentgenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ExponentQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    MExponentGenerator set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExponentQuestionsOnHard);

} // namespace
