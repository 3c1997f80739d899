#include "mseededtwister.h"

#include "util/mrandom.h"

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

int MSeededTwister::linearWeightedInt(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    std::vector<unsigned> weights(size_t(std::int64_t(hi) - lo + 1));
    for (size_t k = 0; k < weights.size(); ++k)
        weights[k] = unsigned(k + 1);
    return lo + weightedIndex(weights.data(), int(weights.size()));
}
