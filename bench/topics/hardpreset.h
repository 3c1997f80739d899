#pragma once

// Questions made per second by a topic on its Hard preset, one question an
// iteration, the topic's own redraws included.

#include "topics/algebra1topics.h"

#include "questions/mquestion.h"
#include "generators/mqueryoptions.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

template <class Set>
void makeQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    Set set;
    set.getOptionsDialog()->setHardOptions();
    set.dialogToSettings();
    threadSrand(2026);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
