// "Using statistical models" on its Hard preset (quadratic and exponential
// models, neither table nor plot, extrapolate and find x): questions made
// per second, the data set's redraws and the wrong-choice pools included.

#include "topics/statistics/mapplyingstatmodelsgenerator.h"

#include "hardpreset.h"

namespace {

void BM_StatModelsQuestionsOnHard(benchmark::State& state)
{
    makeQuestionsOnHard<MApplyingStatModelsGenerator>(state);
}
BENCHMARK(BM_StatModelsQuestionsOnHard);

} // namespace
