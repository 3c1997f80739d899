// "Scatter plots" on its Hard preset (construct on a blank graph, fit the
// line and r², 14 points): questions made per second, the point generator's
// redraws and the other questions' answers offered as wrong choices included.

#include "topics/algebra1topics.h"
#include "topics/statistics/mscatterplotsgenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ScatterPlotsQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    MScatterPlotsGenerator set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScatterPlotsQuestionsOnHard);

} // namespace
