// The SVG simplifier on the render check's corpus: time per picture over the
// whole corpus and for its largest picture, with the bytes before and after,
// plain and gzip-compressed at level 9 as the question pictures are sent.

#include "svgcorpus.h"

#include "svg/msvgsimplifier.h"
#include "svg/svgattributedefaults.h"
#include "util/gzipmember.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Built once, on the first call, with the attribute defaults indexed before any picture is made.
// The list is constant and lives until the program ends, so the benches may keep pointers into it.
const QList<SvgCorpusPicture>& corpus()
{
    static const QList<SvgCorpusPicture> pictures = [] {
        indexSvgAttributeDefaults();
        return buildSvgCorpus();
    }();
    return pictures;
}

// Simplifies each picture once more, outside the timed loop, to sum the sizes. Each picture is
// compressed on its own, so the gzip totals add up separate results and gain nothing from likeness
// between pictures.
void reportBytes(benchmark::State& state, const QList<const SvgCorpusPicture*>& pictures)
{
    double before = 0, after = 0, gzipBefore = 0, gzipAfter = 0;
    for (const SvgCorpusPicture* picture : pictures) {
        const QByteArray result = simplifiedPicture(*picture);
        before += picture->svg.size();
        after += result.size();
        gzipBefore += gzipCompress(picture->svg, 9).size();
        gzipAfter += gzipCompress(result, 9).size();
    }
    state.counters["pictures"] = double(pictures.size());
    state.counters["bytes_before"] = before;
    state.counters["bytes_after"] = after;
    state.counters["gzip9_before"] = gzipBefore;
    state.counters["gzip9_after"] = gzipAfter;
}

void BM_SimplifyCorpusPerPicture(benchmark::State& state)
{
    QList<const SvgCorpusPicture*> pictures;
    for (const SvgCorpusPicture& picture : corpus())
        pictures << &picture;
    for (auto _ : state) {
        for (const SvgCorpusPicture* picture : qAsConst(pictures))
            benchmark::DoNotOptimize(simplifiedPicture(*picture));
    }
    // One iteration covers the whole corpus, so items are iterations times pictures: 10 iterations
    // over 40 pictures count 400.
    state.SetItemsProcessed(state.iterations() * pictures.size());
    reportBytes(state, pictures);
}
BENCHMARK(BM_SimplifyCorpusPerPicture)->Unit(benchmark::kMillisecond);

void BM_SimplifyLargestPicture(benchmark::State& state)
{
    const auto& pictures = corpus();
    // Largest by bytes before simplifying; of equals, the first is taken.
    const auto largest = std::max_element(pictures.begin(), pictures.end(),
                                          [](const SvgCorpusPicture& a, const SvgCorpusPicture& b) {
                                              return a.svg.size() < b.svg.size();
                                          });
    for (auto _ : state)
        benchmark::DoNotOptimize(simplifiedPicture(*largest));
    state.SetLabel(largest->name.toStdString());
    // The counters here cover this one picture, so bytes_before is its own size.
    reportBytes(state, { &*largest });
}
BENCHMARK(BM_SimplifyLargestPicture)->Unit(benchmark::kMillisecond);

} // namespace
