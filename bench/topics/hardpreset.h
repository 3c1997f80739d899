#pragma once

// Questions made per second by a topic on its Hard preset, one question an
// iteration, the topic's own redraws and remakes of rejected questions
// included: the one loop of every topic bench.

#include "topics/algebra1topics.h"

#include <benchmark/benchmark.h>

class MGenerator;

// Sets the Hard preset on the set and makes questions from a fixed seed.
void makeQuestionsOnHard(benchmark::State& state, MGenerator& set);

template <class Set>
void makeQuestionsOnHard(benchmark::State& state)
{
    registerAlgebra1Topics();
    Set set;
    makeQuestionsOnHard(state, set);
}
