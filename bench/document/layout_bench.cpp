// Page layout of worksheets.
//
// As a first run, in a child forked from the bench process (firstrun.h: a
// new document, nothing measured or laid out before), on worksheets of
// one-step equations and of the tests' fixture topic (benchworksheet.h):
// - BM_FirstLayout/<topic>/questions:N, at 100, 1,000, 5,000 and 20,000
//   questions: the questions are made as the options dialog's OK makes
//   them (not in the time), then the first layout is timed as the main
//   window's refresh asks for it: the pages counted for the status line,
//   then with the answer sheet for the page view. Manual time on the
//   child's clock; items are questions, so a layout that grows linearly
//   keeps its rate. Counters: pages (answer sheet included, the fraction of
//   the last page as the layout counts it), cpu_ms, the layout's processor
//   time (on a shared machine the wall clock also counts the time other
//   processes held the core), ms_a_page of
//   the layout, generated_per_s (questions a second of the generation
//   before it), growth_MiB and peak_MiB (the rise of the resident size over
//   generation and layout, and the ready program's size with it).
// - BM_FirstLayoutRateRatio/<topic>: every iteration a first run of 1,000
//   and one of 20,000 questions as above. Counters: layout_rate_ratio, the
//   first layout's questions a second at 20,000 divided by those at 1,000
//   (1 when it grows linearly); generation_rate_ratio, the same of the
//   generation; together_rate_ratio, of both; layout_cpu_rate_ratio and
//   generation_cpu_rate_ratio, the first two in processor time. The time is
//   both layouts.
//
// The first runs are registered, and so run, before these: the benches of a
// running program warm the bench process, which a child would inherit.
//
// In a running program, on one document of the fixture topic (Letter, the
// program's default margins) that every iteration reuses, with the text
// widths measured by the iterations before:
// - BM_RecountHundredQuestions/dropSizes:0: counting the pages of an
//   unchanged 100-question assignment: the layout record's check that
//   nothing changed, no layout.
// - BM_RecountHundredQuestions/dropSizes:1: the same after every question's
//   cached size was dropped (as a change of columns or paper drops them):
//   every question measured again and the assignment laid out again.
// - BM_RepaintLastOfTwentyPages: the page view's repaint of the last page of
//   a 20-page assignment laid out already: the blocks of that page drawn
//   into a page image from the record.
// - BM_FitToTwentyPages: spreading an assignment of at least 19 pages at
//   its shortest over 20: every fit starts from no space below the
//   questions, grows and shrinks it, a layout for each step.

#include "benchworksheet.h"
#include "fixturetopic.h"

#include "../support/firstrun.h"

#include "document/mdocument.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kSeed = 30;

// --- first runs ----------------------------------------------------------------------

enum Phase { kGeneration = 0, kLayout = 1 };

// A first run of the topic: generation, then the window's first layout;
// false (with the reason on the state) when it could not be run.
bool firstLayout(benchmark::State& state, MBenchTopic topic, int questions, MFirstRunFigures& figures)
{
    auto work = [&](MFirstRunFigures& run) {
        MBenchUser user;
        MDocument& document = MReadyProgram::document();
        threadSrand(kSeed);
        MPhaseClock clock(run);
        run.questions = addWorksheetAsOk(document, user, topic, questions);
        clock.endPhase();
        document.countPages(MAnswerSheet::None);
        run.pages = document.countPages(MAnswerSheet::All);
        clock.endPhase();
        if (run.questions < questions)
            run.fail("the topic made fewer questions than asked");
        if (!user.unexpected.isEmpty())
            run.fail(("unexpected dialogs: " + user.unexpected.toStdString()).c_str());
    };
    if (runAsFirstRun(work, nullptr, figures))
        return true;
    state.SkipWithError(figures.error);
    return false;
}

double perSecond(double count, double ms)
{
    return ms > 0 ? count * 1000.0 / ms : 0;
}

void firstLayoutAt(benchmark::State& state, MBenchTopic topic)
{
    const int questions = int(state.range(0));
    const MReadyProgram program;
    double layoutMs = 0;
    double layoutCpuMs = 0;
    double generationMs = 0;
    double pages = 0;
    double peak = 0;
    double growth = 0;
    int runs = 0;
    for (auto _ : state) {
        MFirstRunFigures figures;
        if (!firstLayout(state, topic, questions, figures))
            return;
        state.SetIterationTime(figures.phaseMs[kLayout] / 1000.0);
        layoutMs += figures.phaseMs[kLayout];
        layoutCpuMs += figures.phaseCpuMs[kLayout];
        generationMs += figures.phaseMs[kGeneration];
        pages += figures.pages;
        peak += figures.programPeakMiB();
        growth += figures.growthMiB();
        ++runs;
    }
    if (runs == 0)
        return;
    state.SetItemsProcessed(state.iterations() * questions);
    state.counters["pages"] = pages / runs;
    state.counters["ms_a_page"] = pages > 0 ? layoutMs / pages : 0;
    state.counters["cpu_ms"] = layoutCpuMs / runs;
    state.counters["generated_per_s"] = perSecond(double(questions) * runs, generationMs);
    state.counters["peak_MiB"] = peak / runs;
    state.counters["growth_MiB"] = growth / runs;
}

constexpr int kSmallWorksheet = 1000;
constexpr int kLargeWorksheet = 20000;

void firstLayoutRateRatio(benchmark::State& state, MBenchTopic topic)
{
    const MReadyProgram program;
    double layoutMs[2] = {};
    double generationMs[2] = {};
    double layoutCpuMs[2] = {};
    double generationCpuMs[2] = {};
    const int sizes[2] = { kSmallWorksheet, kLargeWorksheet };
    for (auto _ : state) {
        double both = 0;
        for (int i = 0; i < 2; ++i) {
            MFirstRunFigures figures;
            if (!firstLayout(state, topic, sizes[i], figures))
                return;
            layoutMs[i] += figures.phaseMs[kLayout];
            generationMs[i] += figures.phaseMs[kGeneration];
            layoutCpuMs[i] += figures.phaseCpuMs[kLayout];
            generationCpuMs[i] += figures.phaseCpuMs[kGeneration];
            both += figures.phaseMs[kLayout];
        }
        state.SetIterationTime(both / 1000.0);
    }
    auto ratio = [&](const double* ms) {
        return perSecond(sizes[1], ms[1]) / perSecond(sizes[0], ms[0]);
    };
    const double together[2] = { layoutMs[0] + generationMs[0], layoutMs[1] + generationMs[1] };
    state.counters["layout_rate_ratio"] = ratio(layoutMs);
    state.counters["generation_rate_ratio"] = ratio(generationMs);
    state.counters["together_rate_ratio"] = ratio(together);
    state.counters["layout_cpu_rate_ratio"] = ratio(layoutCpuMs);
    state.counters["generation_cpu_rate_ratio"] = ratio(generationCpuMs);
}

const bool kRegistered = [] {
    registerPerTopicAndSize("BM_FirstLayout", firstLayoutAt);
    for (MBenchTopic topic : kBenchTopics) {
        const std::string name = std::string("BM_FirstLayoutRateRatio/") + benchTopicName(topic);
        benchmark::RegisterBenchmark(name.c_str(), firstLayoutRateRatio, topic)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// --- in a running program ------------------------------------------------------------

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
        threadSrand(kSeed);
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
        for (int i = 0; i < kMaxSets && document.countPages(MAnswerSheet::None) < pages; ++i)
            addQuestions(kQuestionsPerSet);
    }

    MDocument document;

private:
    MDocument* m_previous;
};

void BM_RecountHundredQuestions(benchmark::State& state)
{
    const bool dropSizes = state.range(0) != 0;
    BenchDocument bench;
    bench.addQuestions(100);
    for (auto _ : state) {
        if (dropSizes)
            bench.document.invalidateLayout();
        benchmark::DoNotOptimize(bench.document.countPages(MAnswerSheet::None));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pages"] = bench.document.pageCount();
}
BENCHMARK(BM_RecountHundredQuestions)->ArgName("dropSizes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RepaintLastOfTwentyPages(benchmark::State& state)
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
BENCHMARK(BM_RepaintLastOfTwentyPages)->Unit(benchmark::kMillisecond);

void BM_FitToTwentyPages(benchmark::State& state)
{
    BenchDocument bench;
    // Grown with no space below the questions, so that 19 pages is the shortest.
    for (int i = 0; i < kMaxSets && bench.document.countPages(MAnswerSheet::None) < 19; ++i) {
        bench.addQuestions(kQuestionsPerSet);
        bench.document.setTrailingSpaceAll(0);
    }
    const double shortest = bench.document.countPages(MAnswerSheet::None);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.document.fitToLength(20.0, false));
    state.SetItemsProcessed(state.iterations());
    state.counters["shortest"] = shortest;
    state.counters["pages"] = bench.document.pageCount();
    state.counters["questions"] = bench.document.countQuestions();
}
BENCHMARK(BM_FitToTwentyPages)->Unit(benchmark::kMillisecond);

} // namespace
