#pragma once

// A Mersenne Twister for the weighted draws of the statistics code, seeded
// from the calling thread's generator when it is made.
//
// The program's weighted engine runs on through every weighted draw its
// thread makes after the thread is seeded. The samplers and the data-set
// rules make one of these per operation instead: each operation then
// follows from the generator where it starts, whatever was drawn before.

#include <cstdint>
#include <random>

class MSeededTwister
{
public:
    // Takes two values of the calling thread's generator for the seed.
    MSeededTwister();

    // An index in 0 ... count - 1 with probability weights[i] / (sum of the
    // weights): r is drawn uniformly below the sum and the first index whose
    // running sum exceeds r comes out, so a weight of 0 never does. 0 when
    // the weights sum to 0 (without drawing).
    int weightedIndex(const unsigned* weights, int count);
    // The same draw over the weights' running sums (sums[i] = weights 0 ... i),
    // found by a binary search: for many draws from one long list of weights.
    int weightedIndexOfSums(const std::uint64_t* sums, int count);
    // The same draw over count equal weights.
    int weightedIndexOfEqual(unsigned weight, int count);
    // lo + k with weight k + 1 for k = 0 ... hi - lo; lo when hi <= lo
    // (without drawing).
    int linearWeightedInt(int lo, int hi);

private:
    std::mt19937 m_engine;
};
