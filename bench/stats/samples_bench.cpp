// The density sampler builds and evaluates its whole grid on every call, so
// the window and the step set its cost: the widest grid in use is the normal
// sample of deviation 2000 with step 1 (40001 points); a sample of deviation
// 1 with step 0.25 has 81. The regression fit is the normal equations of a
// typical scatter plot.

#include "stats/datasamples.h"
#include "stats/mregression.h"

#include "util/mrandom.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NormalSample(benchmark::State& state)
{
    const double deviation = double(state.range(0));
    const double step = deviation >= 1000 ? 1 : 0.25;
    threadSrand(1);
    for (auto _ : state) {
        QList<double> data;
        appendNormalSample(data, 23, 8100, deviation, step);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_NormalSample)->Arg(1)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_QuadraticFit(benchmark::State& state)
{
    QList<double> x;
    QList<double> y;
    threadSrand(2);
    for (int i = 0; i < 25; ++i) {
        x.append(i);
        y.append(0.5 * i * i - 3 * i + randomInt(-5, 5));
    }
    for (auto _ : state) {
        MQuadraticRegression fit(&y, &x);
        benchmark::DoNotOptimize(fit.getRSquared());
    }
}
BENCHMARK(BM_QuadraticFit);

} // namespace
