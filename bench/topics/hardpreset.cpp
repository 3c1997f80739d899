#include "hardpreset.h"

#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <memory>

void makeQuestionsOnHard(benchmark::State& state, MGenerator& set)
{
    MQueryOptions* options = set.getOptionsDialog();
    if (!options) {
        state.SkipWithError("the set has no options dialog");
        return;
    }
    options->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
