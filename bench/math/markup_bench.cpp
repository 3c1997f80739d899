// Writing TeX and AsciiMath for a fixed corpus of expressions: the path of
// every question exported to the online service. The corpus is the writers'
// documented examples plus trees generated from a fixed seed, so the figures
// compare across runs.

#include "math/mexpression.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Together with the 30 fixed examples this makes a corpus of 1230 expressions.
constexpr int kGeneratedTrees = 1200;
constexpr unsigned kSeed = 20261215;

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

MExpression unary(int kind, const MExpression& a)
{
    MExpression e;
    MExpression::buildUnary(e, kind, a);
    return e;
}

std::vector<MExpression> examples()
{
    const MExpression x = letter('x');
    const MExpression f = letter('f');
    std::vector<MExpression> list;
    // One scratch target for all the builders below. The list keeps its own value of each result,
    // so the next call may overwrite e.
    MExpression e;
    list.push_back(buildLagrangeDerivativeOfOrder(e, f, kExpressionZero, 2));
    list.push_back(buildLagrangeDerivativeOfOrder(e, f, kExpressionZero, 4));
    list.push_back(buildLimit(e, x, MExpression(3), x, -1));
    list.push_back(buildSquareRoot(e, x));
    list.push_back(buildRoot(e, MExpression(3), x));
    list.push_back(buildLog(e, kExpressionTwo, x));
    list.push_back(buildLeibnizDerivative(e, letter('y'), x, 2));
    list.push_back(buildComposition(e, f, MExpression(kExpressionSum, x, kExpressionOne)));
    list.push_back(MExpression(kExpressionPower, unary(kExpressionSin, x), kExpressionTwo));
    list.push_back(unary(kExpressionArcSin, x));
    list.push_back(MExpression(kExpressionQuotient, kExpressionMinusOne, kExpressionTwo));
    list.push_back(MExpression(kExpressionProduct, MExpression(3), x));
    list.push_back(MExpression(kExpressionProduct, x, letter('y')));
    list.push_back(unary(kExpressionAbsoluteValue, MExpression(kExpressionSum, unary(kExpressionAbsoluteValue, x), kExpressionOne)));
    list.push_back(MExpression(kExpressionCombinations, MExpression(5), kExpressionTwo));
    list.push_back(unary(kExpressionGreatestInteger, x));
    list.push_back(unary(kExpressionFactorial, x));
    // These go through the text parser, whereas the entries above are assembled node by node.
    for (const char* text : { "3x^2", "2^3^2", "a/b/c", "-2^2", "x--y", "sinx", "x - 3 + y", "sqrt(x+1)",
                              "(x+1)(x-1)", "-1/2+x", "2x/3", "log(2, x)", "sin(x)^2" })
        list.push_back(MExpression(text));
    return list;
}

// A random tree of the common kinds, at most depth levels deep.
MExpression generate(std::mt19937& rng, int depth)
{
    std::uniform_int_distribution<int> pick(0, 11);
    std::uniform_int_distribution<int> number(-9, 12);
    // At depth 0 the choice is forced to 0 without drawing from pick, so recursion ends in an
    // integer. A tree of depth 1 that picks a sum is therefore three integers from -9 to 12, with
    // no letters.
    const int choice = depth <= 0 ? 0 : pick(rng);
    switch (choice) {
    case 0:
    case 1:
        return MExpression(number(rng));
    case 2:
        // The bounds 0 to 4 cover the five letters and keep the string's terminating zero out.
        return letter("xyzab"[std::uniform_int_distribution<int>(0, 4)(rng)]);
    case 3:
    case 4: {
        MExpression s(kExpressionSum, generate(rng, depth - 1), generate(rng, depth - 1));
        // The constructor takes two operands, so the third is appended, giving sums of three
        // terms.
        s.appendChild(new MExpression(generate(rng, depth - 1)));
        return s;
    }
    case 5:
        return MExpression(kExpressionProduct, generate(rng, depth - 1), generate(rng, depth - 1));
    case 6:
        return MExpression(kExpressionQuotient, generate(rng, depth - 1), generate(rng, depth - 1));
    case 7:
        // The exponent is a plain integer, possibly negative or zero, and only the base recurses.
        return MExpression(kExpressionPower, generate(rng, depth - 1), MExpression(number(rng)));
    case 8:
        // Adds 0 to 5 to kExpressionSin, so this relies on six unary kinds standing in a row in
        // the enumeration. Reordering them would change the corpus without a compile error.
        return unary(kExpressionSin + std::uniform_int_distribution<int>(0, 5)(rng), generate(rng, depth - 1));
    case 9: {
        MExpression e;
        // The result is returned by value, so the local e may end here.
        return buildSquareRoot(e, generate(rng, depth - 1));
    }
    case 10:
        return unary(kExpressionAbsoluteValue, generate(rng, depth - 1));
    default: {
        MExpression e;
        return buildLog(e, kExpressionTen, generate(rng, depth - 1));
    }
    }
}

const std::vector<MExpression>& corpus()
{
    // Built on the first call and then shared, so both benchmarks write the same expressions.
    static const std::vector<MExpression> all = [] {
        std::vector<MExpression> list = examples();
        std::mt19937 rng(kSeed);
        // Depths cycle through 1 to 5: k = 0 gives 1, k = 4 gives 5, k = 5 gives 1 again, making
        // 240 trees of each. All trees draw from one generator, so a change to the draws in
        // generate alters the trees that follow as well.
        for (int k = 0; k < kGeneratedTrees; ++k)
            list.push_back(generate(rng, 1 + k % 5));
        return list;
    }();
    return all;
}

void writeCorpus(benchmark::State& state, int mode)
{
    // Fetched before the timed loop, which keeps building the corpus out of the measurement.
    const std::vector<MExpression>& list = corpus();
    size_t bytes = 0;
    for (auto _ : state) {
        for (const MExpression& e : list) {
            const CString s = e.getMarkup(mode);
            bytes += size_t(s.getLength());
            benchmark::DoNotOptimize(s.constData());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(list.size()));
    // kIsRate divides the total by the elapsed time, so 10 passes over 1230 expressions in 2
    // seconds show as 6150.
    state.counters["expressions_per_second"]
        = benchmark::Counter(double(state.iterations()) * double(list.size()), benchmark::Counter::kIsRate);
    // Reported so that runs over corpora of different sizes are not compared by mistake.
    state.counters["corpus"] = double(list.size());
    benchmark::DoNotOptimize(bytes);
}

void BM_WriteTex(benchmark::State& state)
{
    writeCorpus(state, 0);
}
BENCHMARK(BM_WriteTex);

void BM_WriteAsciiMath(benchmark::State& state)
{
    writeCorpus(state, 1);
}
BENCHMARK(BM_WriteAsciiMath);

} // namespace
