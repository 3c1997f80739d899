// Reading expression text: the path of every generated question, typed
// answer and stored formula. The corpus is the worked examples of the
// grammar plus the source texts of generated trees, fixed by the seed.

#include "math/mexpression.h"
#include "tests/math/randomexpressions.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const char* const kExamples[] = {
    "2xy * -9xx", "x^n + y^(n-1)", "(x+1)(x-1)", "3x^2", "-x^2", "2^(2m + 1)", "sqrt(10a)",
    "log(e, 5000)", "ln(z)", "int(4h-r)", "lim(n, INFINITY, (1+1/n)^n)", "leibniz(1, e^x, x)",
    "integral(2xy+1, y)", "integral(log(3, e^x), x, -PI, PI)", "eval(2x-xx, -50, 50)", "2^3^2", "a/b/c",
    "-2^2", "x--y", "sinx", "2sin(x)cos(x)", "x^2y", "a/2x", "-(x+1)", "x^-(2)", "compose(f, g)",
    "lagrange(2, f)", "abs(x-1)^2", "lim(as [ x ] approaches [ 0 ] from the left of [ sin(x)/x ])",
    "perm(5, 2)+comb(5, 2)", "factorial(n)/(n-1)", "x_\"a b\"+1", "x_[n+1]^2", "2.50x - 3.0",
};

std::vector<std::string> corpus()
{
    std::vector<std::string> texts(std::begin(kExamples), std::end(kExamples));
    RandomExpressions random(4242);
    while (texts.size() < 1200) {
        MExpression tree = random.tree(1 + int(texts.size() % 5));
        texts.emplace_back(tree.toSourceText().constData());
    }
    return texts;
}

void BM_ParseExpressionCorpus(benchmark::State& state)
{
    const std::vector<std::string> texts = corpus();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            MExpression e(text.c_str());
            benchmark::DoNotOptimize(e.kind());
        }
    }
    // Shown as items_per_second: expressions read per second.
    state.SetItemsProcessed(state.iterations() * int64_t(texts.size()));
    state.counters["expressions"] = double(texts.size());
}
BENCHMARK(BM_ParseExpressionCorpus)->Unit(benchmark::kMillisecond);

void BM_WriteSourceText(benchmark::State& state)
{
    std::vector<MExpression> trees;
    for (const std::string& text : corpus())
        trees.emplace_back(text.c_str());
    for (auto _ : state) {
        for (MExpression& e : trees)
            benchmark::DoNotOptimize(e.toSourceText());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(trees.size()));
}
BENCHMARK(BM_WriteSourceText)->Unit(benchmark::kMillisecond);

} // namespace
