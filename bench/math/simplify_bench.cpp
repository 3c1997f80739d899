// Parse + simplify (standard form) and parse + factor (alternative form) on
// the seeded expression corpus, in expressions per second, and the same
// corpus through SymPy's simplify and factor for comparison. Also the growth
// of power expansion, (x - 1)^d and (x + y + 1)^d for d = 2..32, in time per
// output term, which should change smoothly from one d to the next.

#include "expressioncorpus.h"

#include "math/mexpression.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// SymPy's simplify takes tens of milliseconds an expression, so the
// comparison runs on the first part of the corpus only.
constexpr int kCorpusSize = 600;

const std::vector<CorpusExpression>& corpus()
{
    static const std::vector<CorpusExpression> expressions = makeExpressionCorpus(20261215u, kCorpusSize);
    return expressions;
}

void simplifyAll(int mode)
{
    for (const CorpusExpression& c : corpus()) {
        MExpression e(c.text.c_str());
        e.simplify(mode);
        benchmark::DoNotOptimize(e);
    }
}

void BM_ParseAndSimplifyStandard(benchmark::State& state)
{
    for (auto _ : state)
        simplifyAll(600);
    state.SetItemsProcessed(state.iterations() * kCorpusSize);
}
BENCHMARK(BM_ParseAndSimplifyStandard)->Unit(benchmark::kMillisecond);

void BM_ParseAndFactor(benchmark::State& state)
{
    for (auto _ : state)
        simplifyAll(601);
    state.SetItemsProcessed(state.iterations() * kCorpusSize);
}
BENCHMARK(BM_ParseAndFactor)->Unit(benchmark::kMillisecond);

double engineRate(int mode)
{
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    do {
        simplifyAll(mode);
        ++rounds;
    } while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return rounds * kCorpusSize / seconds;
}

// One run: SymPy's rates on the same corpus and the engine's ratio to them.
void BM_CompareWithSympy(benchmark::State& state)
{
    QByteArray forms;
    for (const CorpusExpression& c : corpus())
        forms += QByteArray::fromStdString(c.sympy) + '\n';
    for (auto _ : state) {
        QProcess python;
        python.start("python3", { QStringLiteral(OMNARO_BENCH_DIR "/math/sympy_rate.py") });
        if (!python.waitForStarted()) {
            state.SkipWithError("python3 does not start");
            return;
        }
        python.write(forms);
        python.closeWriteChannel();
        python.waitForFinished(-1);
        const QList<QByteArray> rates = python.readAllStandardOutput().trimmed().split(' ');
        if (python.exitCode() != 0 || rates.size() != 2) {
            state.SkipWithError("the SymPy timing failed (is python3-sympy installed?)");
            return;
        }
        const double sympySimplify = rates[0].toDouble();
        const double sympyFactor = rates[1].toDouble();
        const double simplify = engineRate(600);
        const double factor = engineRate(601);
        state.counters["engine_simplify_per_s"] = simplify;
        state.counters["sympy_simplify_per_s"] = sympySimplify;
        state.counters["simplify_ratio"] = simplify / sympySimplify;
        state.counters["engine_factor_per_s"] = factor;
        state.counters["sympy_factor_per_s"] = sympyFactor;
        state.counters["factor_ratio"] = factor / sympyFactor;
    }
}
BENCHMARK(BM_CompareWithSympy)->Iterations(1)->Unit(benchmark::kSecond);

// A power whose coefficients would leave the number range stays a power: one
// output term, as (x + y + 1)^d from d = 23 on.
void BM_ExpandPower(benchmark::State& state, const char* base)
{
    const int degree = int(state.range(0));
    const std::string text = "(" + std::string(base) + ")^" + std::to_string(degree);
    int terms = 0;
    for (auto _ : state) {
        MExpression e(text.c_str());
        e.simplify(600);
        terms = e.kind() == kExpressionSum ? e.childCount() : 1;
        benchmark::DoNotOptimize(e);
    }
    state.counters["terms"] = terms;
    state.counters["s_per_term"] = benchmark::Counter(double(terms) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ExpandPower, x_minus_1, "x-1")->DenseRange(2, 32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpandPower, x_plus_y_plus_1, "x+y+1")->DenseRange(2, 32)->Unit(benchmark::kMicrosecond);

} // namespace
