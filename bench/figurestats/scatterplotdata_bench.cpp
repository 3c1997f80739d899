// Scatter-plot data: a kept set costs as many attempts as the model tests
// reject, each fitting up to four regressions; the real-world loads redraw
// until every question is well posed.

#include "figurestats/mrealworldscatterplotdata.h"
#include "figurestats/mscatterplotdata.h"

#include "util/mrandom.h"

#include <benchmark/benchmark.h>

namespace {

// Arguments: the model kind (3 for no relationship) and the point count.
void BM_ScatterPlotGenerate(benchmark::State& state)
{
    const int kind = int(state.range(0));
    threadSrand(1);
    MScatterPlotData data;
    data.pointCount = int(state.range(1));
    data.association = kind == 3 ? 0 : 1;
    data.modelKind = kind == 3 ? 0 : kind;
    double attempts = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.generate());
        attempts += data.attemptsUsed();
    }
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScatterPlotGenerate)
    ->ArgsProduct({ { 0, 1, 2, 3 }, { 6, 10, 14 } })
    ->Unit(benchmark::kMillisecond);

void BM_RealWorldScatterLoad(benchmark::State& state)
{
    const int id = int(state.range(0));
    threadSrand(2);
    MRealWorldScatterPlotData data;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.loadDataSet(6, id / 100 - 1, id));
}
BENCHMARK(BM_RealWorldScatterLoad)
    ->Arg(101)->Arg(102)->Arg(103)->Arg(104)->Arg(105)->Arg(106)->Arg(107)->Arg(108)->Arg(109)
    ->Arg(201)->Arg(202)->Arg(203)->Arg(204)->Arg(205)->Arg(206)->Arg(207)
    ->Arg(301)->Arg(302)->Arg(303)->Arg(304)
    ->Unit(benchmark::kMillisecond);

} // namespace
