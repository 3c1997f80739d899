// A question set on the page cursor: its directions block, kept on one page
// with the first question, then its questions, each placed in as many equal
// columns of its own width as fit, so narrow questions share rows. Only the
// blocks that land on the page being painted are drawn, but every pass
// records where the questions went, for the hit tests.
//
// In the tight layout a set whose directions cover one question only may
// instead print as one narrow block, directions in two-column width above
// the question, so that several such sets share a row.

#include "mgenerator.h"

#include "questions/mdocumentcontext.h"
#include "questions/mpagecursor.h"
#include "questions/mquestion.h"

#include "math/mmathlist.h"
#include "util/numerichelpers.h"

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

bool paintsHere(int pageToPaint, const MPageCursor& cursor)
{
    return pageToPaint == 0 || pageToPaint == cursor.currentPage();
}

// The question's placement moves to the position on the cursor's page; its
// width and height stay the cached measured size.
void recordPlacement(MQuestion* question, const MIntPoint& position, int page)
{
    MPlacement placement = question->getPlacement();
    placement.x = position.x;
    placement.y = position.y;
    placement.page = page;
    question->setPlacement(placement);
}

QSize measureQuestion(QPainter* painter, MQuestion* question)
{
    return question->measureAndPaint(painter, MIntPoint(0, 0), true, true, false);
}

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
                                       MColumnMode columnMode)
{
    const MDirectionsBlock block = measureDirections(painter, columnMode);
    if (!measureOnly)
        paintDirections(painter, position, block);
    return block.extent;
}

bool MGenerator::combinedBlockSize(QPainter* painter, QSize& size)
{
    MQuestion* first = getQuestionAt(0);
    if (!first || !hasDirections() || countQuestionsUnderDirections() != 1)
        return false;
    const MTextExtent directions = drawDirections(painter, MIntPoint(0, 0), true, MColumnMode::Half);
    const QSize question = measureQuestion(painter, first);
    size = QSize(qMax(directions.width(), question.width()),
                 directions.height() + kDirectionsGap + question.height());
    return true;
}

bool MGenerator::useCombinedBlock(QPainter* painter, const MPageCursor& cursor, bool continuation, MGenerator* next)
{
    const MDocumentContext* document = currentDocumentContext();
    if (continuation || !hasDirections() || !document || document->layoutStyle() != kTightLayout)
        return false;
    if (next && (!next->hasDirections() || next->getEffectiveDirections() == getEffectiveDirections()))
        return false;
    QSize own;
    if (!combinedBlockSize(painter, own))
        return false;
    if (!cursor.needsNewRow() && cursor.staysInRow(&own))
        return true;
    // Starting a row is worth it when the next set's block joins this one there.
    QSize following;
    if (!next || !next->combinedBlockSize(painter, following))
        return false;
    MPageCursor after = cursor;
    MIntPoint position;
    after.placeBlock(own, position, MColumnMode::OwnWidth);
    return after.staysInRow(&following);
}

QSize MGenerator::layoutCombinedBlock(QPainter* painter, MPageCursor& cursor, int pageToPaint,
                                      QVector<MPlacedBlock>* placed)
{
    const MTextExtent directions = drawDirections(painter, MIntPoint(0, 0), true, MColumnMode::Half);
    const int directionsHeight = directions.height() + kDirectionsGap;
    MQuestion* question = getQuestionAt(0);
    MQuestionBlock measuredBlock;
    if (placed)
        measuredBlock = question->measureCached(painter, MQuestionLayoutOptions());
    const QSize measured = placed ? measuredBlock.size : measureQuestion(painter, question);
    // The block takes a column of at least its own width.
    QSize block(qMax(directions.width(), measured.width()), directionsHeight + measured.height());
    MIntPoint position;
    cursor.placeBlock(block, position, MColumnMode::OwnWidth);
    const bool paint = !placed && paintsHere(pageToPaint, cursor);
    const MIntPoint directionsAt(position.x, position.y - directions.ascent());
    if (paint)
        drawDirections(painter, directionsAt, false, MColumnMode::Half);
    if (paint || placed) {
        directionsPlacement.x = position.x;
        directionsPlacement.y = position.y;
        directionsPlacement.width = directions.width();
        directionsPlacement.height = directionsHeight;
        directionsPlacement.page = cursor.currentPage();
    }
    const MIntPoint questionAt(position.x, position.y - directionsHeight);
    recordPlacement(question, questionAt, cursor.currentPage());
    if (placed) {
        placed->append(MPlacedBlock{ this, nullptr, directionsAt, cursor.currentPage(), MColumnMode::Half });
        placed->append(
            MPlacedBlock{ this, question, questionAt, cursor.currentPage(), MColumnMode::OwnWidth, measuredBlock });
    } else if (paint) {
        question->measureAndPaint(painter, questionAt, false, true, false);
    }
    return block;
}

QSize MGenerator::layoutAndPaint(QPainter* painter, MPageCursor& cursor, bool continuation, int pageToPaint,
                                 MGenerator* next, QVector<MPlacedBlock>* placed)
{
    if (questionList.isEmpty())
        return QSize(0, 0);
    if (useCombinedBlock(painter, cursor, continuation, next))
        return layoutCombinedBlock(painter, cursor, pageToPaint, placed);

    QSize extent(0, 0);
    MIntPoint position;
    if (!continuation && hasDirections()) {
        const MTextExtent directions = drawDirections(painter, MIntPoint(0, 0), true, MColumnMode::Full);
        const QSize size(directions.width(), directions.height() + kDirectionsGap);
        const QSize first = measureQuestion(painter, getQuestionAt(0));
        // The directions stay with the first question; a page that holds
        // nothing yet is as good as a new one.
        QSize together(size.width(), size.height() + first.height());
        const bool pageIsEmpty = cursor.x() == cursor.leftMargin() && cursor.lowest() == -cursor.topMargin();
        if (!cursor.fitsOnPage(together, MColumnMode::Full) && !pageIsEmpty)
            cursor.newPage();
        QSize placedSize = size;
        cursor.placeBlock(placedSize, position, MColumnMode::Full);
        const MIntPoint directionsAt(position.x, position.y - directions.ascent());
        const bool paint = !placed && paintsHere(pageToPaint, cursor);
        if (paint || placed) {
            // Drawing gives the extent that measuring gave.
            const MTextExtent drawn = paint ? drawDirections(painter, directionsAt, false, MColumnMode::Full) : directions;
            directionsPlacement.x = position.x;
            directionsPlacement.y = position.y;
            directionsPlacement.width = drawn.width();
            directionsPlacement.height = drawn.height() + kDirectionsGap;
            directionsPlacement.page = cursor.currentPage();
        }
        if (placed)
            placed->append(MPlacedBlock{ this, nullptr, directionsAt, cursor.currentPage(), MColumnMode::Full });
        extent = size;
    }

    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        MQuestionBlock block;
        if (placed)
            block = question->measureCached(painter, MQuestionLayoutOptions());
        QSize size = placed ? block.size : measureQuestion(painter, question);
        const int height = size.height();
        cursor.placeBlock(size, position, MColumnMode::OwnWidth);
        recordPlacement(question, position, cursor.currentPage());
        if (placed)
            placed->append(MPlacedBlock{ this, question, position, cursor.currentPage(), MColumnMode::OwnWidth, block });
        else if (paintsHere(pageToPaint, cursor))
            question->measureAndPaint(painter, position, false, true, false);
        extent.rheight() += height;
    }
    return extent;
}

void MGenerator::paintPlacedBlock(QPainter* painter, const MPlacedBlock& block)
{
    if (block.question)
        block.question->paint(painter, block.at, block.block);
    else
        drawDirections(painter, block.at, false, block.columnMode);
}

void MGenerator::layoutQuestions(QPainter* painter, MPageCursor& cursor, int pageToPaint, bool oddOnly,
                                 QVector<MPlacedBlock>* placed)
{
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        QSize size = question->printNumbered(painter, MIntPoint(0, 0), true);
        if (oddOnly && question->getNumber() % 2 == 0)
            continue;
        MIntPoint position;
        cursor.placeBlock(size, position, MColumnMode::OwnWidth);
        if (placed)
            placed->append(MPlacedBlock{ this, question, position, cursor.currentPage(), MColumnMode::OwnWidth });
        else if (paintsHere(pageToPaint, cursor))
            question->printNumbered(painter, position, false);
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
