// The engine against GiNaC in one process, on the seeded corpora of the
// differential tests: parse alone, parse + simplify (standard form) against
// parse + normal, parse + factor against parse + factor, and parse +
// derivative against parse + diff (and both with their results simplified,
// against normal). Each side parses its own text, so both pay for reading.
// The comparison runs only where libginac-dev is installed.

#include "derivativecorpus.h"
#include "expressioncorpus.h"

#include "math/mexpression.h"

#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCorpusSize = 600;

// --- SymPy input to GiNaC input ------------------------------------------------
// The corpora write SymPy syntax. GiNaC reads ^ for powers, has no
// two-argument log, no sec/csc/cot or their inverses, and spells the
// constants and the sign function differently; calls are rewritten by name.

std::string toGinac(const std::string& s);

// The top-level arguments of the call whose '(' is at open; end receives the
// position after its ')'.
std::vector<std::string> callArguments(const std::string& s, size_t open, size_t& end)
{
    std::vector<std::string> arguments;
    int depth = 0;
    size_t start = open + 1;
    for (size_t k = open; k < s.size(); ++k) {
        if (s[k] == '(') {
            ++depth;
        } else if (s[k] == ')') {
            if (--depth == 0) {
                arguments.push_back(s.substr(start, k - start));
                end = k + 1;
                return arguments;
            }
        } else if (s[k] == ',' && depth == 1) {
            arguments.push_back(s.substr(start, k - start));
            start = k + 1;
        }
    }
    end = s.size();
    return arguments;
}

std::string rewriteCall(const std::string& name, const std::vector<std::string>& raw)
{
    std::vector<std::string> a;
    for (const std::string& argument : raw)
        a.push_back("(" + toGinac(argument) + ")");
    const auto one = [&a](size_t k) { return k < a.size() ? a[k] : std::string("(0)"); };
    if (name == "Rational")
        return "(" + one(0) + "/" + one(1) + ")";
    if (name == "Float") {
        std::string value = raw.empty() ? "0" : raw[0];
        value.erase(std::remove(value.begin(), value.end(), '\''), value.end());
        return "(" + value + ")";
    }
    if (name == "log" && a.size() == 2)
        return "(log" + a[0] + "/log" + a[1] + ")";
    if (name == "ln")
        return "log" + one(0);
    if (name == "Abs")
        return "abs" + one(0);
    if (name == "sign")
        return "csgn" + one(0);
    if (name == "sec")
        return "(1/cos" + one(0) + ")";
    if (name == "csc")
        return "(1/sin" + one(0) + ")";
    if (name == "cot")
        return "(1/tan" + one(0) + ")";
    if (name == "acot")
        return "atan(1/" + one(0) + ")";
    if (name == "asec")
        return "acos(1/" + one(0) + ")";
    if (name == "acsc")
        return "asin(1/" + one(0) + ")";
    std::string out = name + "(";
    for (size_t k = 0; k < a.size(); ++k)
        out += (k ? "," : "") + a[k];
    return out + ")";
}

std::string toGinac(const std::string& s)
{
    std::string out;
    size_t k = 0;
    while (k < s.size()) {
        if (s.compare(k, 2, "**") == 0) {
            out += '^';
            k += 2;
        } else if (std::isalpha(static_cast<unsigned char>(s[k]))) {
            size_t e = k;
            while (e < s.size() && std::isalnum(static_cast<unsigned char>(s[e])))
                ++e;
            const std::string name = s.substr(k, e - k);
            if (e < s.size() && s[e] == '(') {
                size_t end = e;
                const std::vector<std::string> arguments = callArguments(s, e, end);
                out += rewriteCall(name, arguments);
                k = end;
                continue;
            }
            out += name == "E" ? "exp(1)" : name == "pi" ? "Pi" : name;
            k = e;
        } else {
            out += s[k++];
        }
    }
    return out;
}

// --- the corpora, in both forms ------------------------------------------------

struct Pair
{
    std::string engine;
    std::string ginac;
};

std::vector<Pair> bothForms(const std::vector<CorpusExpression>& corpus)
{
    std::vector<Pair> pairs;
    for (const CorpusExpression& c : corpus)
        pairs.push_back({ c.text, toGinac(c.sympy) });
    return pairs;
}

const std::vector<Pair>& expressions()
{
    static const std::vector<Pair> pairs = bothForms(makeExpressionCorpus(20261215u, kCorpusSize));
    return pairs;
}

const std::vector<Pair>& functions()
{
    static const std::vector<Pair> pairs = bothForms(makeDerivativeCorpus(20261215u, kCorpusSize));
    return pairs;
}

// One reader for the whole run: symbols keep their identity between
// expressions, as the engine's letters do. I and Pi are GiNaC's constants.
GiNaC::parser& reader()
{
    static GiNaC::parser p = [] {
        GiNaC::symtab table;
        table["I"] = GiNaC::I;
        table["Pi"] = GiNaC::Pi;
        return GiNaC::parser(table);
    }();
    return p;
}

GiNaC::ex readGinac(const std::string& text)
{
    return reader()(text);
}

const GiNaC::symbol& ginacX()
{
    static const GiNaC::symbol x = GiNaC::ex_to<GiNaC::symbol>(readGinac("x"));
    return x;
}

// --- the work of each side -------------------------------------------------------

void engineParse()
{
    for (const Pair& p : expressions()) {
        MExpression e(p.engine.c_str());
        benchmark::DoNotOptimize(e);
    }
}

void engineSimplify(int mode)
{
    for (const Pair& p : expressions()) {
        MExpression e(p.engine.c_str());
        e.simplify(mode);
        benchmark::DoNotOptimize(e);
    }
}

void engineDerivative(bool simplified)
{
    for (const Pair& p : functions()) {
        MExpression e(p.engine.c_str());
        e.differentiate('x', 0);
        if (simplified)
            e.simplify(600);
        benchmark::DoNotOptimize(e);
    }
}

void ginacParse()
{
    for (const Pair& p : expressions())
        benchmark::DoNotOptimize(readGinac(p.ginac));
}

void ginacNormal()
{
    for (const Pair& p : expressions())
        benchmark::DoNotOptimize(readGinac(p.ginac).normal());
}

void ginacFactor()
{
    for (const Pair& p : expressions())
        benchmark::DoNotOptimize(GiNaC::factor(readGinac(p.ginac)));
}

void ginacDiff(bool normalized)
{
    for (const Pair& p : functions()) {
        const GiNaC::ex d = readGinac(p.ginac).diff(ginacX());
        benchmark::DoNotOptimize(normalized ? d.normal() : d);
    }
}

// Corpus passes per second of one side, over a fifth of a second of wall time.
double rate(const std::function<void()>& pass)
{
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    do {
        pass();
        ++rounds;
    } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return rounds * kCorpusSize / seconds;
}

// The best rate of each side over rounds that take turns, so that a change
// in the machine's load between the two sides does not count as speed.
constexpr int kTurns = 5;

// One corpus pass of one side per iteration.
void BM_Pass(benchmark::State& state, void (*pass)())
{
    for (auto _ : state)
        pass();
    state.SetItemsProcessed(state.iterations() * kCorpusSize);
}
BENCHMARK_CAPTURE(BM_Pass, EngineSimplify, [] { engineSimplify(600); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pass, GinacNormal, ginacNormal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pass, EngineFactor, [] { engineSimplify(601); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pass, GinacFactor, ginacFactor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pass, EngineDerivative, [] { engineDerivative(false); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pass, GinacDiff, [] { ginacDiff(false); })->Unit(benchmark::kMillisecond);

// One run: every ratio of the engine's rate to GiNaC's, above 1 where the
// engine is faster.
void BM_CompareWithGinac(benchmark::State& state)
{
    for (auto _ : state) {
        const auto ratio = [&state](const char* name, const std::function<void()>& ours,
                                    const std::function<void()>& theirs) {
            double engine = 0;
            double ginac = 0;
            for (int turn = 0; turn < kTurns; ++turn) {
                engine = std::max(engine, rate(ours));
                ginac = std::max(ginac, rate(theirs));
            }
            state.counters[std::string(name) + "_engine_per_s"] = engine;
            state.counters[std::string(name) + "_ginac_per_s"] = ginac;
            state.counters[std::string(name) + "_ratio"] = engine / ginac;
        };
        ratio("parse", engineParse, ginacParse);
        ratio("simplify", [] { engineSimplify(600); }, ginacNormal);
        ratio("factor", [] { engineSimplify(601); }, ginacFactor);
        ratio("diff", [] { engineDerivative(false); }, [] { ginacDiff(false); });
        ratio("diff_simplified", [] { engineDerivative(true); }, [] { ginacDiff(true); });
    }
}
BENCHMARK(BM_CompareWithGinac)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
