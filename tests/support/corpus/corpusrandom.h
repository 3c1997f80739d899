#pragma once

// The seeded draws the corpus makers share: Mersenne Twister integers, so a
// seed gives the same corpus on every platform's standard library.

#include <random>

class CorpusRandom
{
public:
    explicit CorpusRandom(unsigned seed) : m_engine(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    int nonZero(int lo, int hi)
    {
        int v = 0;
        while (v == 0)
            v = between(lo, hi);
        return v;
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937 m_engine;
};
