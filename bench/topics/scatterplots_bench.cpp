// "Scatter plots" on its Hard preset (construct on a blank graph, fit the
// line and r², 14 points): questions made per second, the point generator's
// redraws and the other questions' answers offered as wrong choices included.

#include "topics/statistics/mscatterplotsgenerator.h"

#include "hardpreset.h"

namespace {

void BM_ScatterPlotsQuestionsOnHard(benchmark::State& state)
{
    makeQuestionsOnHard<MScatterPlotsGenerator>(state);
}
BENCHMARK(BM_ScatterPlotsQuestionsOnHard);

} // namespace
