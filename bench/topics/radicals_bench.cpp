// "Multiplying" and "Dividing" radical expressions on their Hard presets:
// the time of 100 questions, redraws and wrong choices included.

#include "topics/algebra1topics.h"
#include "topics/radical-expressions/mdivideradicalsgenerator.h"
#include "topics/radical-expressions/mmultiplyradicalsgenerator.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kQuestionsPerRun = 100;

// G needs a default constructor, an options dialog that exists right after construction, and
// makeQuestion returning a question the caller owns.
template <class G>
void hundredHardQuestions(benchmark::State& state)
{
    registerAlgebra1Topics();
    G set;
    set.getOptionsDialog()->setHardOptions();
    // The preset was put on the dialog only, so it is carried to the set before the first
    // question.
    set.dialogToSettings();
    // Seeded once, outside the loop: iterations continue one random sequence instead of repeating
    // the same hundred questions.
    threadSrand(2026);
    for (auto _ : state) {
        for (int i = 0; i < kQuestionsPerRun; ++i) {
            // Freed at the end of each pass, so the time includes deletion.
            std::unique_ptr<MQuestion> question(set.makeQuestion());
            benchmark::DoNotOptimize(question.get());
        }
    }
    // Three iterations count as 300 items, so the rate is per question while the time is per
    // hundred.
    state.SetItemsProcessed(state.iterations() * kQuestionsPerRun);
}

void BM_MultiplyRadicalsHundredOnHard(benchmark::State& state)
{
    hundredHardQuestions<MMultiplyRadicalsGenerator>(state);
}
BENCHMARK(BM_MultiplyRadicalsHundredOnHard);

void BM_DivideRadicalsHundredOnHard(benchmark::State& state)
{
    hundredHardQuestions<MDivideRadicalsGenerator>(state);
}
BENCHMARK(BM_DivideRadicalsHundredOnHard);

} // namespace
