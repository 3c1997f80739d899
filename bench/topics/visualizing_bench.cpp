// "Visualizing data" on its Hard preset (histograms of large data sets,
// either presentation): questions made per second, the data-set reloads,
// the answer chart's rebuilds and the wrong charts included.

#include "topics/statistics/mrepresentingdatagenerator.h"

#include "hardpreset.h"

namespace {

void BM_VisualizingDataQuestionsOnHard(benchmark::State& state)
{
    makeQuestionsOnHard<MRepresentingDataGenerator>(state);
}
BENCHMARK(BM_VisualizingDataQuestionsOnHard);

} // namespace
