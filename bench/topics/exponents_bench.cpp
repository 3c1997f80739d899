// "Properties of exponents" on its Hard preset: questions made per second,
// redraws included (a question whose answer has a number above 10000, or
// whose expression collapses to one term, is drawn again).

#include "topics/exponents/mexponentgenerator.h"

#include "hardpreset.h"

namespace {

void BM_ExponentQuestionsOnHard(benchmark::State& state)
{
    makeQuestionsOnHard<MExponentGenerator>(state);
}
BENCHMARK(BM_ExponentQuestionsOnHard);

} // namespace
