// "Visualizing data" on its Hard preset (histograms of large data sets,
// either presentation): questions made per second, the data-set reloads,
// the answer chart's rebuilds and the wrong charts included.

#include "topics/algebra1topics.h"
#include "topics/statistics/mrepresentingdatagenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_VisualizingDataQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    MRepresentingDataGenerator set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VisualizingDataQuestionsOnHard);

} // namespace
