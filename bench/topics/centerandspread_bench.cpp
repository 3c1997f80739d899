// "Center and spread" on its Hard preset (large frequency tables, the sample
// standard deviation): questions made per second, data-set redraws included
// (a set whose frequency table would be unreadable is drawn again).

#include "topics/algebra1topics.h"
#include "topics/statistics/mcenterandspreadgenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_CenterAndSpreadQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    MCenterAndSpreadGenerator set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CenterAndSpreadQuestionsOnHard);

} // namespace
