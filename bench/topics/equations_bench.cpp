// Question making of the equation topics that do the most work per
// question: the Hard presets of "Multi-step equations" (two distributions,
// the variable on both sides, identities) and of "Literal equations"
// (factoring, solved for the letter by the engine), and the Hard preset of
// "Mixture word problems" (decimals). Items per second are questions per
// second.

#include "topics/equations/mliteralequationsgenerator.h"
#include "topics/equations/mmixturegenerator.h"
#include "topics/equations/mmixtureoptions.h"
#include "topics/equations/mmultistepequationsgenerator.h"

#include "hardpreset.h"

namespace {

template <typename Set>
void makeHardQuestions(benchmark::State& state)
{
    makeQuestionsOnHard<Set>(state);
}

void BM_MultiStepEquationsHard(benchmark::State& state)
{
    makeHardQuestions<MMultiStepEquationsGenerator>(state);
}

void BM_LiteralEquationsHard(benchmark::State& state)
{
    makeHardQuestions<MLiteralEquationsGenerator>(state);
}

} // namespace

BENCHMARK(BM_MultiStepEquationsHard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralEquationsHard)->Unit(benchmark::kMillisecond);

namespace {

// The mixture stories' Hard preset: decimals, two amounts, whose drawing
// may run to its ten thousand attempts.
void BM_MixtureHard(benchmark::State& state)
{
    makeHardQuestions<MMixtureGenerator>(state);
}

} // namespace

BENCHMARK(BM_MixtureHard)->Unit(benchmark::kMillisecond);
