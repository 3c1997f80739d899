/*
 * Measures, finds and paints the graphs and number lines of a question. Sizes come from a trial
 * drawing on a scratch painter, so they follow the drawing code itself. Both measuring and
 * painting draw a copy of the figure, and answer content is put into that copy, not into the
 * caller's figure.
 */
#include "questiongraphs.h"

#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>

namespace {

// The held object of the element at the index when it is of the kind.
const void* heldOfKind(const MMathList& list, int index, int kind)
{
    // An index out of range, a null element or an element of another kind all give null, so
    // callers need no check of their own beforehand.
    if (index < 0 || index >= list.count())
        return nullptr;
    const MMathObject* element = list.at(index);
    return element && element->type() == kind ? element->getObject() : nullptr;
}

} // namespace

QSize questionGraphSize(const MGraph* graph)
{
    if (!graph)
        return QSize(0, 0);
    MScratchTwipsPainter scratch;
    MIntPoint pen(0, 0);
    // Only the given graph is measured; answer features that paintQuestionGraph may add play no
    // part in the size.
    const MTextExtent extent = MGraph(*graph).draw(scratch.painter(), pen, 1);
    return MTextExtent::figureSize(extent.width(), extent.height());
}

QSize questionNumberLineSize(const MLineGraph* numberLine)
{
    if (!numberLine)
        return QSize(0, 0);
    MScratchTwipsPainter scratch;
    MIntPoint pen(0, 0);
    const MTextExtent extent = MLineGraph(*numberLine).draw(scratch.painter(), pen, 1);
    return MTextExtent::figureSize(extent.width(), extent.height());
}

const MGraph* graphInList(const MMathList& list, int index)
{
    // The compiler cannot check a cast from void, so the kind passed here must be the one that
    // belongs to MGraph.
    return static_cast<const MGraph*>(heldOfKind(list, index, kMathObjectGraph));
}

const MLineGraph* numberLineInList(const MMathList& list, int index)
{
    return static_cast<const MLineGraph*>(heldOfKind(list, index, kMathObjectLineGraph));
}

void paintQuestionGraph(QPainter* painter, const MIntPoint& topLeft, const MGraph* graph,
                        const MGraph* answerFeatures)
{
    if (!graph || !painter)
        return;
    MGraph shown(*graph);
    if (answerFeatures) {
        // The features are copied before the colours are applied, so that the recolouring reaches
        // them.
        shown.copyFeatures(*answerFeatures);
        // The copied answer features take the answer colours even when the
        // copy was in answer mode already.
        shown.setAnswerColorMode(1);
        shown.applyAnswerColors();
    }
    // Figures know nothing of waiting text runs.
    const MUnbatchedTextRuns unbatched(painter);
    // The drawing gets a pen of its own, and the caller's position stays as it was.
    MIntPoint pen = topLeft;
    shown.draw(painter, pen, 0);
}

void paintQuestionNumberLine(QPainter* painter, const MIntPoint& topLeft, const MLineGraph* numberLine,
                             const MLineGraph* answerIntervals)
{
    if (!numberLine || !painter)
        return;
    MLineGraph shown(*numberLine);
    if (answerIntervals) {
        // The question's own intervals go first, so only the answer's are shown. An answer source
        // without intervals therefore gives a bare line.
        shown.deleteAllIntervals();
        shown.copyIntervals(*answerIntervals);
        // Set only with an answer source; otherwise the copy is drawn in the colour mode it came
        // with.
        shown.setColorMode(kLineGraphAnswerIntervals);
    }
    // Figures know nothing of waiting text runs.
    const MUnbatchedTextRuns unbatched(painter);
    MIntPoint pen = topLeft;
    shown.draw(painter, pen, 0);
}
