#pragma once

// Questions made per second by a topic on one of its presets, one question
// an iteration, the topic's own redraws and remakes of rejected questions
// included: the one loop of every topic bench.

#include "topics/algebra1topics.h"

#include <benchmark/benchmark.h>

class MGenerator;

enum class MBenchPreset { kDefaults, kEasy, kMedium, kHard };

// "Defaults", "Easy", "Medium" or "Hard".
const char* benchPresetName(MBenchPreset preset);

// Puts the preset on the set as the dialog's preset button does, then makes
// questions from a fixed seed.
void makeQuestionsOnPreset(benchmark::State& state, MGenerator& set, MBenchPreset preset);

// The same on the Hard preset.
void makeQuestionsOnHard(benchmark::State& state, MGenerator& set);

template <class Set>
void makeQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    Set set;
    makeQuestionsOnHard(state, set);
}
