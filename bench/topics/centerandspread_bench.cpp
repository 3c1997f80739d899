// "Center and spread" on its Hard preset (large frequency tables, the sample
// standard deviation): questions made per second, data-set redraws included
// (a set whose frequency table would be unreadable is drawn again).

#include "topics/statistics/mcenterandspreadgenerator.h"

#include "hardpreset.h"

namespace {

void BM_CenterAndSpreadQuestionsOnHard(benchmark::State& state)
{
    makeQuestionsOnHard<MCenterAndSpreadGenerator>(state);
}
BENCHMARK(BM_CenterAndSpreadQuestionsOnHard);

} // namespace
