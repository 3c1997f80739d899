// The screen view of a long assignment: one change (a little more space
// after a question, the document marked modified) on a 20-page assignment of
// 400 questions, from the edit to the repainted window and the undo entry,
// as the main window makes it. A window of 1000 by 800 pixels shows the
// first page or two; the counter "pictures" says how many pages hold a
// rendered picture afterwards. With undo/0 the undo entry is left out, which
// shows what the whole-document snapshot costs.

#include "../support/fixturepages.h"
#include "../support/processmemory.h"

#include "document/mdocument.h"
#include "document/mundohistory.h"
#include "generators/mgenerator.h"
#include "questions/mquestion.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "util/mrandom.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

void fillPages(MDocument& document, int pages = 20)
{
    fillFixturePages(document, pages);
}

void BM_OneChangeToTwentyPages(benchmark::State& state)
{
    MDocument* previous = MDocument::current();
    MDocument document;
    MDocument::setCurrent(&document);
    fillPages(document);
    {
        QScrollArea window;
        auto* view = new MScreenAssignment;
        view->setDocument(&document);
        window.setWidget(view);
        window.resize(1000, 800);
        window.show();
        QApplication::processEvents();
        MUndoHistory undo(&document);
        undo.reset();
        MQuestion* question = document.getSetAt(0)->getQuestionAt(0);
        int space = question->getTrailingSpace();
        for (auto _ : state) {
            space = space == 720 ? 360 : 720;
            question->setTrailingSpace(space);
            document.setModified(true);
            if (state.range(0))
                undo.save();
            window.repaint();
        }
        int pictures = 0;
        for (int n = 1; n <= view->pageWidgetCount(); ++n)
            pictures += view->pageWidget(n)->hasPicture();
        state.counters["pages"] = view->pageWidgetCount();
        state.counters["pictures"] = pictures;
        state.counters["questions"] = document.countQuestions();
    }
    document.deleteAllSets();
    flushDeferredDeletes();
    MDocument::setCurrent(previous);
}
BENCHMARK(BM_OneChangeToTwentyPages)->ArgName("undo")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The undo snapshot of the same assignment against the file's payload at the
// same zlib level, which wraps every set in a read-only copy.
void BM_SnapshotOfTwentyPages(benchmark::State& state)
{
    MDocument* previous = MDocument::current();
    MDocument document;
    MDocument::setCurrent(&document);
    fillPages(document);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray snapshot = state.range(0) ? document.toSnapshotBytes(1) : document.toBytes(1);
        bytes = snapshot.size();
        benchmark::DoNotOptimize(snapshot.constData());
    }
    state.counters["bytes"] = double(bytes);
    document.deleteAllSets();
    flushDeferredDeletes();
    MDocument::setCurrent(previous);
}
BENCHMARK(BM_SnapshotOfTwentyPages)->ArgName("snapshot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A 40-page assignment scrolled from its first page to its last, a window
// height at a time, as a teacher reads it through: the counters give the
// resident memory before the view opened, after the scroll and at the
// process's peak, and how many pages hold a picture at the end.
void BM_ScrollThroughFortyPages(benchmark::State& state)
{
    MDocument* previous = MDocument::current();
    MDocument document;
    MDocument::setCurrent(&document);
    fillPages(document, 40);
    const double before = processMemoryMiB("VmRSS:");
    double after = before;
    {
        QScrollArea window;
        auto* view = new MScreenAssignment;
        view->setDocument(&document);
        window.setWidget(view);
        window.resize(1000, 800);
        window.show();
        QApplication::processEvents();
        QScrollBar* bar = window.verticalScrollBar();
        for (auto _ : state) {
            for (int y = 0; y <= bar->maximum(); y += window.viewport()->height()) {
                bar->setValue(y);
                window.repaint();
            }
            bar->setValue(0);
            window.repaint();
        }
        after = processMemoryMiB("VmRSS:");
        int pictures = 0;
        for (int n = 1; n <= view->pageWidgetCount(); ++n)
            pictures += view->pageWidget(n)->hasPicture();
        state.counters["pages"] = view->pageWidgetCount();
        state.counters["pictures"] = pictures;
    }
    state.counters["rss_before_mib"] = before;
    state.counters["rss_after_mib"] = after;
    state.counters["rss_peak_mib"] = processMemoryMiB("VmHWM:");
    document.deleteAllSets();
    flushDeferredDeletes();
    MDocument::setCurrent(previous);
}
BENCHMARK(BM_ScrollThroughFortyPages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
