// A statistics question loads a built-in set and may reload it many times
// while it looks for a sample it can use. The costliest set to fill is the
// distracted-driving injuries (115), whose sampler builds a 40,001-point
// grid on every fill; the largest fixed set is the tournament appearances
// (22, 314 rows, each name through the translator).

#include "stats/mrealworlddata.h"

#include "util/mrandom.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FillInjuries(benchmark::State& state)
{
    threadSrand(3);
    for (auto _ : state) {
        MRealWorldData r;
        benchmark::DoNotOptimize(r.loadDataSet(20, 0, 115));
    }
}
BENCHMARK(BM_FillInjuries)->Unit(benchmark::kMillisecond);

void BM_ReloadInjuries50(benchmark::State& state)
{
    threadSrand(4);
    MRealWorldData r;
    r.loadDataSet(20, 0, 115);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            benchmark::DoNotOptimize(r.reload());
    }
}
BENCHMARK(BM_ReloadInjuries50)->Unit(benchmark::kMillisecond);

void BM_FillTournamentAppearances(benchmark::State& state)
{
    threadSrand(5);
    for (auto _ : state) {
        MRealWorldData r;
        benchmark::DoNotOptimize(r.loadDataSet(23, 100, 22));
    }
}
BENCHMARK(BM_FillTournamentAppearances)->Unit(benchmark::kMicrosecond);

} // namespace
