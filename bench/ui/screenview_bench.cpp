// The screen view of a long assignment: one change (a little more space
// after a question, the document marked modified) on a 20-page assignment of
// 400 questions, from the edit to the repainted window and the undo entry,
// as the main window makes it. A window of 1000 by 800 pixels shows the
// first page or two; the counter "pictures" says how many pages hold a
// rendered picture afterwards. With undo/0 the undo entry is left out, which
// shows what the whole-document snapshot costs.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "document/mundohistory.h"
#include "generators/mgenerator.h"
#include "questions/mquestion.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "util/mrandom.h"

#include <QApplication>
#include <QScrollArea>

#include <benchmark/benchmark.h>

namespace {

void BM_OneChangeToTwentyPages(benchmark::State& state)
{
    MDocument* previous = MDocument::current();
    MDocument document;
    MDocument::setCurrent(&document);
    document.reset();
    document.setPaperSizeCode(2);
    threadSrand(31);
    for (int i = 0; i < 100 && document.countPages(false, false) < 20; ++i) {
        document.appendSet(makeFixtureSet(10));
        document.renumberQuestions();
    }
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

} // namespace
