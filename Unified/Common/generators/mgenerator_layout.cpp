// A question set on the page cursor: its directions block, kept on one page
// with the first question, then its questions, each placed in as many equal
// columns of its own width as fit, so narrow questions share rows.
//
// Placing is arithmetic on measured sizes (msetlayout.h): the document's
// layout record places every set once for a change from what it measured,
// and paints and hit-tests from that. The answer-sheet entries of a set laid
// out alone on a painter (layoutQuestions) are placed the same way and
// painted from what placing measured.
//
// In the tight layout a set whose directions cover one question only may
// instead print as one narrow block, directions in two-column width above
// the question, so that several such sets share a row.

#include "mgenerator.h"
#include "msetlayout.h"

#include "questions/mdocumentcontext.h"
#include "questions/mpagecursor.h"
#include "questions/mquestion.h"

#include "math/mmathlist.h"
#include "util/numerichelpers.h"

#include <QHash>
#include <QPainter>

namespace {

// Space kept below the directions.
constexpr int kDirectionsGap = 200;
// Directions beside others are this much narrower than their column.
constexpr int kDirectionsColumnInset = 200;
// Directions are broken into lines of this share of their width, since the
// bold face they are drawn in is wider than the face they are measured in.
constexpr int kLineShareNumerator = 35;
constexpr int kLineShareDenominator = 40;
constexpr int kBold = 700;
// The tight layout style of the document.
constexpr int kTightLayout = 1;
// The printable width when no document is registered: a Letter page with
// the default margins.
constexpr int kFallbackPrintableWidth = 12240 - 972 - 720;

bool paintsHere(int pageToPaint, int page)
{
    return pageToPaint == 0 || pageToPaint == page;
}

// The painter's measures, keeping each answer-sheet entry as measured for
// painting it.
class MeasuredEntries : public MPainterMeasures
{
public:
    using MPainterMeasures::MPainterMeasures;
    QSize entrySize(MQuestion& question) override
    {
        const MAnswerEntryBlock entry = question.measureEntry(m_painter);
        m_entries.insert(&question, entry);
        return entry.size;
    }
    MAnswerEntryBlock entryOf(const MQuestion* question) const { return m_entries.value(question); }

private:
    QHash<const MQuestion*, MAnswerEntryBlock> m_entries;
};

} // namespace

MDirectionsBlock MGenerator::measureDirections(QPainter* painter, MColumnMode columnMode) const
{
    const MDocumentContext* document = currentDocumentContext();
    const int printable = document ? document->getPrintableSize().width() : kFallbackPrintableWidth;
    int width = printable;
    if (columnMode == MColumnMode::Half)
        width = printable / 2 - kDirectionsColumnInset;
    else if (columnMode == MColumnMode::Third)
        width = printable / 3 - kDirectionsColumnInset;

    MDirectionsBlock block;
    const CString text = getEffectiveDirections();
    if (text.isEmpty())
        return block;
    block.lines = std::make_shared<MMathList>();
    block.lines->parseText(text, mulDiv(width, kLineShareNumerator, kLineShareDenominator), painter);
    block.lines->setWeight(kBold);
    block.extent = block.lines->measure(painter);
    return block;
}

void MGenerator::paintDirections(QPainter* painter, const MIntPoint& position, const MDirectionsBlock& block) const
{
    if (!block.lines)
        return;
    MIntPoint pen = position;
    block.lines->draw(painter, pen, 0);
}

MTextExtent MGenerator::drawDirections(QPainter* painter, const MIntPoint& position, bool measureOnly,
                                       MColumnMode columnMode) const
{
    const MDirectionsBlock block = measureDirections(painter, columnMode);
    if (!measureOnly)
        paintDirections(painter, position, block);
    return block.extent;
}

QSize MPainterMeasures::questionSize(MQuestion& question)
{
    return question.measure(m_painter, MQuestionLayoutOptions()).size;
}

MTextExtent MPainterMeasures::directionsExtent(const MGenerator& set, MColumnMode columnMode)
{
    return set.measureDirections(m_painter, columnMode).extent;
}

QSize MPainterMeasures::entrySize(MQuestion& question)
{
    return question.measureEntry(m_painter).size;
}

bool MGenerator::combinedBlockSize(MSetMeasures& measures, QSize& size) const
{
    MQuestion* first = getQuestionAt(0);
    if (!first || !hasDirections() || countQuestionsUnderDirections() != 1)
        return false;
    const MTextExtent directions = measures.directionsExtent(*this, MColumnMode::Half);
    const QSize question = measures.questionSize(*first);
    size = QSize(qMax(directions.width(), question.width()),
                 directions.height() + kDirectionsGap + question.height());
    return true;
}

bool MGenerator::useCombinedBlock(MSetMeasures& measures, const MPageCursor& cursor, bool continuation,
                                  const MGenerator* next) const
{
    const MDocumentContext* document = currentDocumentContext();
    if (continuation || !hasDirections() || !document || document->layoutStyle() != kTightLayout)
        return false;
    if (next && (!next->hasDirections() || next->getEffectiveDirections() == getEffectiveDirections()))
        return false;
    QSize own;
    if (!combinedBlockSize(measures, own))
        return false;
    if (!cursor.needsNewRow() && cursor.staysInRow(&own))
        return true;
    // Starting a row is worth it when the next set's block joins this one there.
    QSize following;
    if (!next || !next->combinedBlockSize(measures, following))
        return false;
    MPageCursor after = cursor;
    MIntPoint position;
    after.placeBlock(own, position, MColumnMode::OwnWidth);
    return after.staysInRow(&following);
}

void MGenerator::placeCombinedBlock(MSetMeasures& measures, MPageCursor& cursor,
                                     QVector<MPlacedBlock>& placed) const
{
    const MTextExtent directions = measures.directionsExtent(*this, MColumnMode::Half);
    const int directionsHeight = directions.height() + kDirectionsGap;
    MQuestion* question = getQuestionAt(0);
    const QSize measured = measures.questionSize(*question);
    // The block takes a column of at least its own width.
    QSize block(qMax(directions.width(), measured.width()), directionsHeight + measured.height());
    MIntPoint position;
    cursor.placeBlock(block, position, MColumnMode::OwnWidth);
    auto* self = const_cast<MGenerator*>(this);
    placed.append(MPlacedBlock{ self, nullptr, position, QSize(directions.width(), directionsHeight),
                                cursor.currentPage(), MColumnMode::Half, directions.ascent() });
    placed.append(MPlacedBlock{ self, question, MIntPoint(position.x, position.y - directionsHeight), measured,
                                cursor.currentPage(), MColumnMode::OwnWidth, 0 });
}

void MGenerator::placeBlocks(MSetMeasures& measures, MPageCursor& cursor, bool continuation, const MGenerator* next,
                              QVector<MPlacedBlock>& placed) const
{
    if (questionList.isEmpty())
        return;
    if (useCombinedBlock(measures, cursor, continuation, next)) {
        placeCombinedBlock(measures, cursor, placed);
        return;
    }

    // The blocks name their set for the record, which paints and writes
    // through them; placing itself changes nothing.
    auto* self = const_cast<MGenerator*>(this);
    MIntPoint position;
    if (!continuation && hasDirections()) {
        const MTextExtent directions = measures.directionsExtent(*this, MColumnMode::Full);
        const QSize size(directions.width(), directions.height() + kDirectionsGap);
        const QSize first = measures.questionSize(*getQuestionAt(0));
        // The directions stay with the first question; a page that holds
        // nothing yet is as good as a new one.
        QSize together(size.width(), size.height() + first.height());
        const bool pageIsEmpty = cursor.x() == cursor.leftMargin() && cursor.lowest() == -cursor.topMargin();
        if (!cursor.fitsOnPage(together, MColumnMode::Full) && !pageIsEmpty)
            cursor.newPage();
        QSize placedSize = size;
        cursor.placeBlock(placedSize, position, MColumnMode::Full);
        placed.append(MPlacedBlock{ self, nullptr, position, size, cursor.currentPage(), MColumnMode::Full,
                                    directions.ascent() });
    }

    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        const QSize measured = measures.questionSize(*question);
        QSize size = measured;
        cursor.placeBlock(size, position, MColumnMode::OwnWidth);
        placed.append(
            MPlacedBlock{ self, question, position, measured, cursor.currentPage(), MColumnMode::OwnWidth, 0 });
    }
}

void MGenerator::placeAnswerEntries(MSetMeasures& measures, MPageCursor& cursor, bool oddOnly,
                                    QVector<MPlacedBlock>& placed) const
{
    auto* self = const_cast<MGenerator*>(this);
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        // Every entry is measured, also those the odd-only sheet leaves out.
        const QSize measured = measures.entrySize(*question);
        if (oddOnly && question->getNumber() % 2 == 0)
            continue;
        QSize size = measured;
        MIntPoint position;
        cursor.placeBlock(size, position, MColumnMode::OwnWidth);
        placed.append(
            MPlacedBlock{ self, question, position, measured, cursor.currentPage(), MColumnMode::OwnWidth, 0 });
    }
}

void MGenerator::layoutQuestions(QPainter* painter, MPageCursor& cursor, int pageToPaint, bool oddOnly) const
{
    MeasuredEntries measures(painter);
    QVector<MPlacedBlock> placed;
    placeAnswerEntries(measures, cursor, oddOnly, placed);
    for (const MPlacedBlock& block : qAsConst(placed)) {
        if (paintsHere(pageToPaint, block.page))
            block.question->paintEntry(painter, block.topLeft, measures.entryOf(block.question));
    }
}

bool MGenerator::directionsContain(int page, const MIntPoint& point, MIntRect& rect) const
{
    if (!directionsPlacement.contains(page, point))
        return false;
    rect = directionsPlacement.toRect();
    return true;
}

bool MGenerator::findQuestionAt(int page, const MIntPoint& point, MIntRect& rect, MQuestion** question) const
{
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* candidate = static_cast<MQuestion*>(questionList.getNext(pos));
        if (candidate->hitTest(page, point, rect)) {
            if (question)
                *question = candidate;
            return true;
        }
    }
    return false;
}
