// Measuring and painting a question in page units (y up), and its entry on
// the answer sheet.
//
// A question block hangs below its top-left corner: the number label and
// the body on the first line, then the figures and graphs, then the choices
// of a multiple-choice question, then the blank space for working. The
// choices take the first arrangement that fits the width the block may use:
// all on one line, a grid of two or three rows, or one per line. Measuring
// and painting run the same steps, so a painted block is exactly as large as
// the measured one; the measured size is cached in the placement until a
// change invalidates the layout.
//
// The answer shown in context never leaves its own block: it goes into the
// blank below the question when that holds it, beside the first line when
// it fits there, and otherwise below with the blank raised to hold it (and
// the block widened to its width). The block is measured that way whether
// the answer is shown or not, so that the student's pages and the answer
// pages share one layout and the student has the answer's room to work in.

#include "mexpquestion.h"

#include "mdocumentcontext.h"
#include "mscratchpainter.h"
#include "questiongraphs.h"
#include "questionshapes.h"

#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// The narrowest block in a one-column and in a two-column document.
constexpr int kMinWidthOneColumn = 10080;
constexpr int kMinWidthTwoColumns = 4320;
// Blank kept right of the widest line; the choices may use the block's
// minimum width less this.
constexpr int kRightPadding = 576;
// Graphs are indented and kept apart from the line above; a number line a
// little further.
constexpr int kGraphIndent = 200;
constexpr int kGraphGap = 140;
constexpr int kNumberLineGap = 240;
// Figures are indented and separated from the line above.
constexpr int kFigureIndent = 100;
constexpr int kFigureGap = 140;
// Choices are indented; stacked rows and lines are this far apart.
constexpr int kChoiceIndent = 200;
constexpr int kChoiceRowGap = 20;
// Choices side by side, and columns of a choice grid, are this far apart.
constexpr int kChoiceColumnGap = 720;
// The width the forced grid may use when only its own width is asked for.
constexpr int kUnboundedWidth = 50000;
// The answer-sheet entry is at least this wide, and this much wider than its content.
constexpr int kEntryMinWidth = 2592;
constexpr int kEntryPadding = 360;
// Trailing space beyond this (only a damaged file holds such a value) is laid
// out as this much, so that the block's arithmetic cannot overflow.
constexpr int kMaxLaidOutTrailingSpace = 144000;

// An answer that the blank below cannot hold gets this many fraction
// shifts of room beyond its height (a third above it, the rest below).
constexpr int kAnswerRoomShifts = 1;

const QColor kAnswerInk(255, 10, 10, 255);

MTextExtent measureText(QPainter* painter, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, defaultFont(), text, origin, 1);
}

QString choiceLabel(char letter)
{
    return QStringLiteral("%1)  ").arg(QChar::fromLatin1(letter));
}

int minimumBlockWidth()
{
    const MDocumentContext* document = currentDocumentContext();
    return document && document->numColumns() == 1 ? kMinWidthOneColumn : kMinWidthTwoColumns;
}

// The extent of a row of items side by side, gap apart, on one baseline.
MTextExtent rowExtent(const MTextExtent* items, int count, int gap)
{
    MTextExtent row;
    for (int i = 0; i < count; ++i) {
        row += items[i];
        if (i > 0)
            row.grow(gap, 0, 0);
    }
    return row;
}

} // namespace

// The shown choices' items (label beside content), measured once, and one
// arrangement of them: each item's baseline start and the arrangement's size.
struct MExpQuestion::ChoiceLayout
{
    int count = 0;
    std::array<MTextExtent, kMaxChoices> items;
    std::array<MIntPoint, kMaxChoices> positions;
    // The row each item stands in, from 0 at the top.
    std::array<int, kMaxChoices> rows = {};
    QSize size;
};

MMathList& MExpQuestion::shownContent(int position, MMathList& noneOfThese)
{
    if (position != choiceIsNoneOfThese)
        return choices[position];
    noneOfThese = shownChoice(position);
    return noneOfThese;
}

void MExpQuestion::measureChoiceItems(QPainter* painter, ChoiceLayout& layout)
{
    layout.count = qBound(0, int(numChoicesShown), int(kMaxChoices));
    for (int i = 0; i < layout.count; ++i) {
        MMathList none;
        MMathList& content = shownContent(i, none);
        layout.items[i] =
            MTextExtent::beside(measureText(painter, choiceLabel(choiceLetters[i])), content.measure(painter));
    }
}

bool MExpQuestion::layoutChoicesOnOneLine(ChoiceLayout& layout, const MIntPoint& start, int available) const
{
    const MTextExtent line = rowExtent(layout.items.data(), layout.count, kChoiceColumnGap);
    if (line.width() > available)
        return false;
    const int baseline = start.y - line.ascent();
    int x = start.x;
    for (int i = 0; i < layout.count; ++i) {
        layout.positions[i] = MIntPoint(x, baseline);
        layout.rows[i] = 0;
        x += layout.items[i].width() + kChoiceColumnGap;
    }
    layout.size = QSize(line.width(), line.height());
    return true;
}

bool MExpQuestion::layoutChoiceRows(ChoiceLayout& layout, int firstRow, int secondRow, const MIntPoint& start,
                                    int available, bool forced) const
{
    // Rows of the shown choices: the first count, the second count, the rest.
    const int n = layout.count;
    const int rowStart[3] = { 0, qMin(firstRow, n), qMin(firstRow + secondRow, n) };
    const int rowEnd[3] = { rowStart[1], rowStart[2], n };
    int columnWidth[kMaxChoices] = {};
    MTextExtent rows[3];
    for (int r = 0; r < 3; ++r) {
        for (int i = rowStart[r]; i < rowEnd[r]; ++i)
            columnWidth[i - rowStart[r]] = qMax(columnWidth[i - rowStart[r]], layout.items[i].width());
        rows[r] = rowExtent(layout.items.data() + rowStart[r], rowEnd[r] - rowStart[r], 0);
    }
    const int columns = std::max({ rowEnd[0] - rowStart[0], rowEnd[1] - rowStart[1], rowEnd[2] - rowStart[2] });
    int width = columnWidth[0];
    for (int j = 1; j < columns; ++j)
        width += kChoiceColumnGap + columnWidth[j];
    if (!forced && width > available)
        return false;

    int height = 0;
    int baseline = start.y;
    for (int r = 0; r < 3; ++r) {
        if (rowEnd[r] == rowStart[r])
            continue;
        if (r == 0) {
            baseline = start.y - rows[0].ascent();
            height = rows[0].height();
        } else {
            // A row is empty only when every later one is, so the previous
            // row was laid out.
            baseline -= rows[r - 1].depth() + rows[r].ascent() + kChoiceRowGap;
            height += kChoiceRowGap + rows[r].height();
        }
        int x = start.x;
        for (int i = rowStart[r]; i < rowEnd[r]; ++i) {
            layout.positions[i] = MIntPoint(x, baseline);
            layout.rows[i] = r;
            x += columnWidth[i - rowStart[r]] + kChoiceColumnGap;
        }
    }
    layout.size = QSize(width, height);
    return true;
}

bool MExpQuestion::layoutChoiceGrid(ChoiceLayout& layout, const MIntPoint& start, int available, bool forced) const
{
    if (forced)
        return layoutChoiceRows(layout, 2, 2, start, available, true);
    if (layout.count == 4)
        return layoutChoiceRows(layout, 2, 2, start, available, false);
    ChoiceLayout twoTwo = layout;
    ChoiceLayout threeTwo = layout;
    const bool twoTwoFits = layoutChoiceRows(twoTwo, 2, 2, start, available, false);
    const bool threeTwoFits = layoutChoiceRows(threeTwo, 3, 2, start, available, false);
    if (twoTwoFits && (!threeTwoFits || twoTwo.size.height() <= threeTwo.size.height()))
        layout = twoTwo;
    else if (threeTwoFits)
        layout = threeTwo;
    else
        return false;
    return true;
}

void MExpQuestion::drawChoiceItem(QPainter* painter, int position, const MIntPoint& baseline)
{
    const QFont font = defaultFont();
    if (answerRevealed && position == correctIndex) {
        // The mark's right edge touches the label.
        MScopedPainterPen pen(painter, QPen(kAnswerInk));
        const QString star = QStringLiteral("*");
        MIntPoint at(baseline.x - measureText(painter, star).width(), baseline.y);
        drawTextRun(painter, font, star, at, 0);
    }
    MIntPoint pen = baseline;
    drawTextRun(painter, font, choiceLabel(choiceLetters[position]), pen, 0);
    MMathList none;
    shownContent(position, none).draw(painter, pen, 0);
}

void MExpQuestion::drawChoices(QPainter* painter, const ChoiceLayout& layout)
{
    for (int i = 0; i < layout.count; ++i) {
        if (paintsRow(kFirstChoiceRow + layout.rows[i]))
            drawChoiceItem(painter, i, layout.positions[i]);
    }
}

QSize MExpQuestion::measureAndPaint(QPainter* painter, const MIntPoint& position, bool measureOnly, bool showNumber,
                                    bool bypassCache)
{
    if (layoutValid && measureOnly && !bypassCache)
        return QSize(placement.width, placement.height);

    // The block's text runs are drawn together as it ends.
    std::optional<MTextRunBatch> batch;
    if (!measureOnly)
        batch.emplace(painter);
    const int minWidth = minimumBlockWidth();
    const QFont font = defaultFont();
    const int f = fractionShift(font);
    const int laidOutTrailing = qBound(0, int(trailingSpace), kMaxLaidOutTrailingSpace);
    const int x0 = position.x;
    int right = x0;
    int y = position.y;

    // The first line: the number label (and instruction) beside the body.
    QString labelText;
    if (showNumber && counted)
        labelText = QStringLiteral("%1)  ").arg(number);
    if (showInstruction)
        labelText += instructionText.toQString();
    const MTextExtent line = MTextExtent::beside(measureText(painter, labelText), body.measure(painter));
    y -= line.ascent();
    if (!measureOnly && paintsRow(kFirstLineRow)) {
        MIntPoint pen(x0, y);
        drawTextRun(painter, font, labelText, pen, 0);
        body.draw(painter, pen, 0);
    }
    right = qMax(right, x0 + line.width());

    const bool multipleChoice = questionType == kQuestionMultipleChoice;
    const bool revealed = answerRevealed != 0;
    const bool graphAnswer = graph && answerHasGraph();
    const bool numberLineAnswer = numberLine && answerHasNumberLine();

    if (!multipleChoice && graph) {
        const QSize size = questionGraphSize(graph);
        if (!measureOnly && paintsRow(kFiguresRow)) {
            const MGraph* features = nullptr;
            if (revealed)
                features = graphAnswer ? graphInList(choices[correctIndex], answerGraphIndex()) : answerGraph;
            paintQuestionGraph(painter, MIntPoint(x0 + kGraphIndent, y - line.depth() - kGraphGap), graph, features);
        }
        y -= size.height() + kGraphGap;
        right = qMax(right, x0 + size.width());
    }
    if (!multipleChoice && numberLine) {
        const QSize size = questionNumberLineSize(numberLine);
        if (!measureOnly && paintsRow(kFiguresRow)) {
            const MLineGraph* intervals = nullptr;
            if (revealed && numberLineAnswer)
                intervals = numberLineInList(choices[correctIndex], answerNumberLineIndex());
            paintQuestionNumberLine(painter, MIntPoint(x0 + kGraphIndent, y - line.depth() - kNumberLineGap),
                                    numberLine, intervals);
        }
        y -= size.height() + kNumberLineGap;
        right = qMax(right, x0 + size.width());
    }

    const bool showWorkShape = workShape && (!multipleChoice || (alwaysShowWorkShape && !multipleChoiceShape));
    const bool figures = (!multipleChoice && (graph || numberLine)) || showWorkShape
        || (multipleChoice && multipleChoiceShape);
    if (showWorkShape) {
        const QSize size = combinedShapeSize(workShape, answerShape);
        if (!measureOnly && paintsRow(kFiguresRow)) {
            MIntPoint topLeft(x0 + kFigureIndent, y - line.depth() - kFigureGap);
            if (revealed) {
                paintShapesAt(painter, topLeft, workShape, answerShape);
            } else {
                // The work shape alone sits where it sits under the answer.
                const QSize overhang = shapeOverhang(workShape, answerShape);
                topLeft.x += overhang.width();
                topLeft.y -= overhang.height();
                paintShapesAt(painter, topLeft, workShape, nullptr);
            }
        }
        y -= size.height() + kFigureGap;
        right = qMax(right, x0 + size.width());
    }
    if (multipleChoice && multipleChoiceShape) {
        const QSize size = shapeSize(multipleChoiceShape);
        if (!measureOnly && paintsRow(kFiguresRow))
            paintShapesAt(painter, MIntPoint(x0 + kFigureIndent, y - line.depth() - kFigureGap), multipleChoiceShape,
                          nullptr);
        y -= size.height() + kFigureGap;
        right = qMax(right, x0 + size.width());
    }

    // The answer in context (see the file's opening lines); it takes its
    // room whether it is painted or not.
    int trailing = laidOutTrailing;
    answerBox = MIntRect();
    answerRoom = 0;
    const bool answerInContext = questionType == kQuestionFreeResponse && counted && !graphAnswer
        && !numberLineAnswer && !(workShape && answerShape && !stillShowAnswerWithWorkShape);
    if (answerInContext) {
        MMathList answer = getAnswer();
        const MTextExtent extent = answer.measure(painter);
        const int blockRight = x0 + qMax(right - x0 + kRightPadding, minWidth);
        // Beside the first line only within it, so that the block's height
        // follows its blank alike for every blank.
        const bool fitsBeside = !figures && extent.ascent() <= line.ascent() && extent.depth() <= line.depth()
            && x0 + line.width() + f + extent.width() <= blockRight;
        if (!fitsBeside)
            answerRoom = extent.height() + kAnswerRoomShifts * f;
        MIntPoint at;
        if (extent.height() < trailing || !fitsBeside) {
            trailing = qMax(trailing, answerRoom);
            const int gap = qMin((trailing - extent.height()) / 3, f);
            at = MIntPoint(x0 + 3 * f, y - gap - line.depth() - extent.ascent());
            right = qMax(right, at.x + extent.width());
        } else {
            at = MIntPoint(x0 + line.width() + f, y);
        }
        answerBox = MIntRect(at.x - x0, at.y + extent.ascent() - position.y, at.x - x0 + extent.width(),
                             at.y - extent.depth() - position.y);
        if (!measureOnly && revealed && paintsRow(kAnswerRow)) {
            MScopedPainterPen pen(painter, QPen(kAnswerInk));
            answer.draw(painter, at, 0);
        }
    }
    y -= line.depth();

    if (multipleChoice && !omitChoices) {
        y -= f / 2;
        const MIntPoint start(x0 + kChoiceIndent, y);
        const int available = qMax(right - x0, minWidth - kRightPadding);
        ChoiceLayout layout;
        measureChoiceItems(painter, layout);
        // Checking the grid alone (bypassing the cache) forces it.
        const bool arranged = (!bypassCache && layoutChoicesOnOneLine(layout, start, available))
            || layoutChoiceGrid(layout, start, available, bypassCache);
        if (arranged) {
            if (!measureOnly)
                drawChoices(painter, layout);
            y -= layout.size.height();
            if (bypassCache)
                right = qMax(right, x0 + kChoiceIndent + layout.size.width());
        } else {
            for (int i = 0; i < layout.count; ++i) {
                const MTextExtent& item = layout.items[i];
                y -= item.ascent();
                if (!measureOnly && paintsRow(kFirstChoiceRow + i))
                    drawChoiceItem(painter, i, MIntPoint(x0 + kChoiceIndent, y));
                y -= item.depth() + kChoiceRowGap;
                right = qMax(right, x0 + kChoiceIndent + item.width());
            }
        }
    }

    y -= trailing;
    const QSize size(qMax(right - x0 + kRightPadding, minWidth), position.y - y);
    if (bypassCache)
        return size;
    if (layoutValid)
        return QSize(placement.width, placement.height);
    placement.width = size.width();
    placement.height = size.height();
    layoutValid = 1;
    return size;
}

QSize MExpQuestion::printNumbered(QPainter* painter, const MIntPoint& position, bool measureOnly)
{
    const QFont font = defaultFont();
    QString text;
    MMathList* answer = nullptr;
    if (!counted) {
        text = QStringLiteral("***");
    } else if (questionType == kQuestionMultipleChoice) {
        text = QStringLiteral("%1)  %2").arg(number).arg(QChar::fromLatin1(choiceLetters[correctIndex]));
    } else if (questionType == kQuestionFreeResponse) {
        text = QStringLiteral("%1)  ").arg(number);
        answer = specialFreeResponseAnswer.count() > 0 && multipleChoiceShape ? &specialFreeResponseAnswer
                                                                              : &choices[correctIndex];
    }
    MTextExtent content = measureText(painter, text);
    if (answer)
        content = MTextExtent::beside(content, answer->measure(painter));
    if (!measureOnly) {
        const MTextRunBatch batch(painter);
        MIntPoint pen(position.x, position.y - content.ascent());
        drawTextRun(painter, font, text, pen, 0);
        if (answer)
            answer->draw(painter, pen, 0);
    }
    return QSize(qMax(content.width() + kEntryPadding, kEntryMinWidth), content.height());
}

bool MExpQuestion::choiceGridFitsWithin(int width)
{
    MScratchPainter scratch;
    ChoiceLayout layout;
    measureChoiceItems(scratch.painter(), layout);
    layoutChoiceGrid(layout, MIntPoint(0, 0), kUnboundedWidth, true);
    return layout.size.width() < width;
}
