// Page layout: every painted page is laid out again from page 1, and fitting
// an assignment to a desired length counts its pages many times, so layout
// passes are the cost that matters.
//
// - BM_LayOutHundredQuestions: counting the pages of a 100-question
//   assignment of the fixture topic, with the questions' cached sizes (the
//   usual case) and with every cache dropped first (after a change of columns
//   or paper). Items are assignments laid out.
// - BM_PaintLastOfTwentyPages: painting the last page of a 20-page assignment
//   into a page image, which lays out the 19 pages before it.
// - BM_FirstLayout: the first layout of an assignment of 100, 1,000 or 5,000
//   questions in sets of ten, every cached size dropped first, its pages
//   counted with the answer sheet as the page view counts them. Items are
//   questions, so a layout that grows linearly keeps its rate.
// - BM_FitToTwentyPages: spreading an assignment of at least 19 pages at its
//   shortest over 20 (growing, shrinking and respacing every page, each step
//   a full layout). Items are fits.
// - BM_FirstLayoutFreeResponse: the first layout of 1,000 free-response
//   questions, whose answers in context are measured with their blocks
//   (shown or not, they take their room). Items are questions.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>


namespace {

// Sets of this size are added until the assignment reaches its length.
constexpr int kQuestionsPerSet = 10;
constexpr int kMaxSets = 100;

class BenchDocument
{
public:
    BenchDocument() : m_previous(MDocument::current())
    {
        MDocument::setCurrent(&document);
        document.reset();
        document.setPaperSizeCode(2);
        document.setMargins(972, 576, 720, 432);
        threadSrand(30);
    }
    ~BenchDocument()
    {
        document.deleteAllSets();
        flushDeferredDeletes();
        MDocument::setCurrent(m_previous);
    }
    void addQuestions(int count)
    {
        document.appendSet(makeFixtureSet(count));
        document.renumberQuestions();
    }
    // Adds sets until the assignment has at least the pages.
    void growTo(int pages)
    {
        for (int i = 0; i < kMaxSets && document.countPages(false, false) < pages; ++i)
            addQuestions(kQuestionsPerSet);
    }

    MDocument document;

private:
    MDocument* m_previous;
};

void BM_LayOutHundredQuestions(benchmark::State& state)
{
    const bool dropCaches = state.range(0) != 0;
    BenchDocument bench;
    bench.addQuestions(100);
    for (auto _ : state) {
        if (dropCaches)
            bench.document.invalidateLayout();
        benchmark::DoNotOptimize(bench.document.countPages(false, false));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = bench.document.pageCount();
}
BENCHMARK(BM_LayOutHundredQuestions)->ArgName("dropCaches")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FirstLayout(benchmark::State& state)
{
    BenchDocument bench;
    const int questions = int(state.range(0));
    for (int i = 0; i < questions / kQuestionsPerSet; ++i)
        bench.addQuestions(kQuestionsPerSet);
    double pages = 0;
    for (auto _ : state) {
        bench.document.invalidateLayout();
        pages = bench.document.countPages(true, false);
    }
    state.SetItemsProcessed(state.iterations() * questions);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FirstLayout)->ArgName("questions")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PaintLastOfTwentyPages(benchmark::State& state)
{
    BenchDocument bench;
    bench.growTo(20);
    const int last = bench.document.pageCount();
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        bench.document.paintScreenPage(&painter, last);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = last;
    state.counters["questions"] = bench.document.countQuestions();
}
BENCHMARK(BM_PaintLastOfTwentyPages)->Unit(benchmark::kMillisecond);

void BM_FitToTwentyPages(benchmark::State& state)
{
    BenchDocument bench;
    // Grown with no space below the questions, so that 19 pages is the shortest.
    for (int i = 0; i < kMaxSets && bench.document.countPages(false, false) < 19; ++i) {
        bench.addQuestions(kQuestionsPerSet);
        bench.document.setTrailingSpaceAll(0);
    }
    const double shortest = bench.document.countPages(false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.document.fitToLength(20.0, false));
    state.SetItemsProcessed(state.iterations());
    state.counters["shortest"] = shortest;
    state.counters["pages"] = bench.document.pageCount();
    state.counters["questions"] = bench.document.countQuestions();
}
BENCHMARK(BM_FitToTwentyPages)->Unit(benchmark::kMillisecond);

} // namespace

void BM_FirstLayoutFreeResponse(benchmark::State& state)
{
    BenchDocument bench;
    MFixtureOptions options;
    options.multipleChoice = false;
    const int questions = int(state.range(0));
    for (int i = 0; i < questions / kQuestionsPerSet; ++i)
        bench.document.appendSet(makeFixtureSet(kQuestionsPerSet, options));
    bench.document.renumberQuestions();
    double pages = 0;
    for (auto _ : state) {
        bench.document.invalidateLayout();
        pages = bench.document.countPages(false, false);
    }
    state.SetItemsProcessed(state.iterations() * questions);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FirstLayoutFreeResponse)->ArgName("questions")->Arg(1000)->Unit(benchmark::kMillisecond);
