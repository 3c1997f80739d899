// One change in the program's main window, as a teacher makes it: a little
// more space after the first question of an assignment of 20, 100 or 500
// pages, the document marked modified, and the window repainted. The
// document's change reaches the window as in the program: the undo snapshot,
// the status labels, the list of sets and the page view, whose visible pages
// are painted again. Wall-clock time per change.
//
// - BM_OneChangeInTheWindow: the change, at 20, 100 and 500 pages (sets of
//   ten questions, 10,000 questions at 500 pages). A change should cost what
//   it changes and what is shown, the same at 500 pages as at 100; a display
//   frame is 16 ms.
// - BM_WindowMemory: the process's resident memory with the window shown
//   and no assignment (idle), and after a 40-page assignment (in sets of 10
//   or of 100 questions) was shown, changed ten times (ten undo steps) and
//   scrolled to its end. Run it on its own (--benchmark_filter), so that
//   other benches' memory does not count.

#include "../support/fixturepages.h"
#include "../support/processmemory.h"

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "document/mdocument.h"
#include "document/mdocumentlayout.h"
#include "generators/mgenerator.h"
#include "questions/mquestion.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 900;
constexpr int kChangesAtForty = 10;
constexpr int kSettlingRounds = 5;

// The window as the program shows it, with this edition's topic list.
class ShownWindow
{
public:
    ShownWindow()
    {
        static bool registered = false;
        if (!registered) {
            registerAlgebra1Topics();
            registered = true;
        }
        static const MAlgebra1Catalogue catalogue;
        installTopicCatalogue(&catalogue);
        MApplication::instance()->preferences().setDefaults();
        window = std::make_unique<MainWindow>();
        window->resize(kWindowWidth, kWindowHeight);
        window->show();
        settle();
    }
    ~ShownWindow()
    {
        window.reset();
        document().deleteAllSets();
        document().setModified(false);
        flushDeferredDeletes();
        installTopicCatalogue(nullptr);
    }
    static MDocument& document() { return MApplication::instance()->document(); }
    // The document filled and shown as opening a file shows it.
    void fill(int pages, int questionsPerSet = 10)
    {
        fillFixturePages(document(), pages, questionsPerSet);
        document().setModified(true);
        settle();
    }
    // One change: the first question's space after it toggles.
    void change()
    {
        MQuestion* question = document().getSetAt(0)->getQuestionAt(0);
        question->setTrailingSpace(question->getTrailingSpace() == 720 ? 360 : 720);
        document().setModified(true);
        window->repaint();
    }
    // Pages of the view that hold a rendered picture.
    int pictures() const
    {
        int count = 0;
        if (const auto* view = window->findChild<MScreenAssignment*>()) {
            for (int n = 1; n <= view->pageWidgetCount(); ++n)
                count += view->pageWidget(n)->hasPicture();
        }
        return count;
    }
    void settle()
    {
        QApplication::processEvents();
        window->repaint();
    }

    std::unique_ptr<MainWindow> window;
};

void BM_OneChangeInTheWindow(benchmark::State& state)
{
    ShownWindow shown;
    shown.fill(int(state.range(0)));
    const MLayoutCounts before = ShownWindow::document().layoutCounts();
    for (auto _ : state)
        shown.change();
    const MLayoutCounts& after = ShownWindow::document().layoutCounts();
    const double changes = qMax<double>(1, double(state.iterations()));
    // What the layout placed and measured again for one change.
    state.counters["sets_placed"] = (after.setsPlaced - before.setsPlaced) / changes;
    state.counters["measured"] = (after.questionsMeasured - before.questionsMeasured) / changes;
    state.counters["pages"] = ShownWindow::document().pageCount();
    state.counters["questions"] = ShownWindow::document().countQuestions();
    state.counters["undo_steps"] = shown.window->undoCount();
    state.counters["rss_mib"] = processMemoryMiB("VmRSS:");
}
BENCHMARK(BM_OneChangeInTheWindow)->ArgName("pages")->Arg(20)->Arg(100)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WindowMemory(benchmark::State& state)
{
    for (auto _ : state) {
        ShownWindow shown;
        state.counters["rss_idle_mib"] = processMemoryMiB("VmRSS:");
        shown.fill(40, int(state.range(0)));
        for (int i = 0; i < kChangesAtForty; ++i)
            shown.change();
        if (auto* area = shown.window->findChild<QScrollArea*>(QStringLiteral("scrollArea"))) {
            QScrollBar* bar = area->verticalScrollBar();
            for (int y = 0; y <= bar->maximum(); y += area->viewport()->height()) {
                bar->setValue(y);
                shown.settle();
            }
        }
        state.counters["rss_40_pages_mib"] = processMemoryMiB("VmRSS:");
        state.counters["pages"] = ShownWindow::document().pageCount();
        state.counters["pictures"] = shown.pictures();
    }
    state.counters["rss_peak_mib"] = processMemoryMiB("VmHWM:");
}
BENCHMARK(BM_WindowMemory)->ArgName("perSet")->Arg(10)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
