#include "mseededtwister.h"

#include "util/mrandom.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// threadRand yields 15 bits; two of them make a 30-bit seed.
constexpr int kRandomBits = 15;

std::uint32_t seedFromThreadGenerator()
{
    const std::uint32_t high = std::uint32_t(threadRand());
    return (high << kRandomBits) | std::uint32_t(threadRand());
}

} // namespace

MSeededTwister::MSeededTwister() : m_engine(seedFromThreadGenerator())
{
}

int MSeededTwister::weightedIndex(const unsigned* weights, int count)
{
    if (!weights || count <= 0)
        return 0;
    // Summed in 64 bits so that large weights cannot wrap the total.
    std::uint64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    if (total == 0)
        return 0;
    return pickWeightedIndex(m_engine, weights, count, total);
}

int MSeededTwister::weightedIndexOfSums(const std::uint64_t* sums, int count)
{
    if (!sums || count <= 0 || sums[count - 1] == 0)
        return 0;
    // The draw of pickWeightedIndex; the first running sum above r is the
    // index its walk stops at.
    std::uniform_int_distribution<std::uint64_t> uniform(0, sums[count - 1] - 1);
    const std::uint64_t r = uniform(m_engine);
    const std::uint64_t* found = std::upper_bound(sums, sums + count, r);
    return found == sums + count ? count - 1 : int(found - sums);
}

int MSeededTwister::weightedIndexOfEqual(unsigned weight, int count)
{
    const std::uint64_t total = std::uint64_t(weight) * std::uint64_t(count > 0 ? count : 0);
    if (total == 0)
        return 0;
    // The running sums are weight x (i + 1); the first above r is at r / weight.
    std::uniform_int_distribution<std::uint64_t> uniform(0, total - 1);
    return int(uniform(m_engine) / weight);
}

int MSeededTwister::linearWeightedInt(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    std::vector<unsigned> weights(size_t(std::int64_t(hi) - lo + 1));
    for (size_t k = 0; k < weights.size(); ++k)
        weights[k] = unsigned(k + 1);
    return lo + weightedIndex(weights.data(), int(weights.size()));
}
