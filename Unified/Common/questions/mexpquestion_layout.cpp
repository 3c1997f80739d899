// Measuring and painting a question in page units (y up), and its entry on
// the answer sheet.
//
// A question block hangs below its top-left corner: the number label and
// the body on the first line (a figure that opens the body a word space
// from a label that ends in a word, or below the label where the two do not
// fit the column), then the figures and graphs, then the choices
// of a multiple-choice question, then the blank space for working. The
// choices take the first arrangement that fits the width the block may use:
// all on one line, a grid of two or three rows, or one per line. Measuring
// fills a block (mquestionblock.h) with every place that painting needs, so
// a painted block is exactly as large as the measured one and painting
// measures nothing. The trailing space is placed last, apart from the rest,
// since only the answer in context follows it.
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

#include "math/mmathobject.h"
#include "math/mverticallist.h"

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
// A figure that opens the body but cannot stand beside the label goes this
// far below it.
constexpr int kFigureBelowLabelGap = 140;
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

// Measuring and drawing a list fill its extent cache, which is no part of
// what the question holds.
MTextExtent measureList(const MMathList& list, QPainter* painter)
{
    return const_cast<MMathList&>(list).measure(painter);
}

void drawList(const MMathList& list, QPainter* painter, MIntPoint& pen)
{
    const_cast<MMathList&>(list).draw(painter, pen, 0);
}

// Whether the list opens with a figure (a shape, a function graph or a
// number line), also as the first row of a list of rows.
bool opensWithFigure(const MMathList& list)
{
    const MMathObject* first = list.at(0);
    if (first && first->type() == kMathObjectVerticalList) {
        const auto* rows = static_cast<const MVerticalList*>(first->getObject());
        return rows->count() > 0 && opensWithFigure(*rows->row(0));
    }
    return first && first->isDrawing();
}

// Whether the text ends in something other than a blank.
bool endsInWord(const QString& text)
{
    return !text.isEmpty() && !text.back().isSpace();
}

QString choiceLabel(char letter)
{
    return QStringLiteral("%1)  ").arg(QChar::fromLatin1(letter));
}

int minimumBlockWidth(const MQuestionLayoutOptions& options)
{
    if (options.minimumWidth > 0)
        return options.minimumWidth;
    const MDocumentContext* document = currentDocumentContext();
    return document && document->numColumns() == 1 ? kMinWidthOneColumn : kMinWidthTwoColumns;
}

MIntPoint offset(const MIntPoint& topLeft, const MIntPoint& at)
{
    return MIntPoint(topLeft.x + at.x, topLeft.y + at.y);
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
    // The width of each item's letter, before its content.
    std::array<int, kMaxChoices> labelWidths = {};
    std::array<MIntPoint, kMaxChoices> positions;
    // The row each item stands in, from 0 at the top.
    std::array<int, kMaxChoices> rows = {};
    QSize size;
};

const MMathList& MExpQuestion::shownContent(int position, MMathList& noneOfThese) const
{
    if (position != choiceIsNoneOfThese)
        return choices[position];
    noneOfThese = shownChoice(position);
    return noneOfThese;
}

MMathList& MExpQuestion::shownContent(int position, MMathList& noneOfThese)
{
    if (position != choiceIsNoneOfThese)
        return choices[position];
    noneOfThese = shownChoice(position);
    return noneOfThese;
}

QString MExpQuestion::numberLabel(bool showNumber) const
{
    return showNumber && counted ? QStringLiteral("%1)  ").arg(number) : QString();
}

QString MExpQuestion::lineLabel(bool showNumber) const
{
    QString label = numberLabel(showNumber);
    if (showInstruction)
        label += instructionText.toQString();
    return label;
}

void MExpQuestion::measureChoiceItems(QPainter* painter, ChoiceLayout& layout) const
{
    layout.count = qBound(0, int(numChoicesShown), int(kMaxChoices));
    for (int i = 0; i < layout.count; ++i) {
        MMathList none;
        const MMathList& content = shownContent(i, none);
        const MTextExtent label = measureTextRun(painter, defaultFont(), choiceLabel(choiceLetters[i]));
        layout.labelWidths[i] = label.width();
        layout.items[i] = MTextExtent::beside(label, measureList(content, painter));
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

void MExpQuestion::drawChoiceItem(QPainter* painter, int position, const MIntPoint& baseline,
                                  const MIntPoint& contentAt) const
{
    const QFont font = defaultFont();
    if (answerRevealed && position == correctIndex) {
        // The mark's right edge touches the label.
        MScopedPainterPen pen(painter, QPen(kAnswerInk));
        const QString star = QStringLiteral("*");
        MIntPoint at(baseline.x - measureTextRun(painter, defaultFont(), star).width(), baseline.y);
        drawTextRun(painter, font, star, at, 0);
    }
    MIntPoint pen = baseline;
    drawTextRun(painter, font, choiceLabel(choiceLetters[position]), pen, 0);
    if (paintedLabelsOnly)
        return;
    MMathList none;
    MIntPoint at = contentAt;
    drawList(shownContent(position, none), painter, at);
}

MQuestionBlock MExpQuestion::measureBody(QPainter* painter, const MQuestionLayoutOptions& options) const
{
    MQuestionBlock block;
    block.showNumber = options.showNumber;
    const int minWidth = minimumBlockWidth(options);
    const int f = fractionShift(defaultFont());
    block.minimumWidth = minWidth;
    block.fractionShift = f;
    // Measured with the top-left corner at the origin: every place is an
    // offset from the block's corner.
    int right = 0;
    int y = 0;

    // The first line: the number label (and instruction) with the body
    // beside it. A figure keeps at least a word space from a label that ends
    // in a word, and goes below the label where the two do not fit the
    // column; it is then set in by the number, under the instruction.
    // `line` is the body's line, measured from the block's left edge.
    const QString label = lineLabel(options.showNumber);
    const MTextExtent labelExtent = measureTextRun(painter, defaultFont(), label);
    const MTextExtent bodyExtent = measureList(body, painter);
    const int gap = opensWithFigure(body) && endsInWord(label) ? spaceWidth(painter, defaultFont()) : 0;
    MTextExtent line;
    const bool bodyBelow =
        gap > 0 && qint64(labelExtent.width()) + gap + bodyExtent.width() > minWidth - kRightPadding;
    if (bodyBelow) {
        y -= labelExtent.ascent();
        block.firstBaseline = y;
        y -= labelExtent.depth() + kFigureBelowLabelGap + bodyExtent.ascent();
        const int indent = measureTextRun(painter, defaultFont(), numberLabel(options.showNumber)).width();
        block.bodyAt = MIntPoint(indent, y);
        line = MTextExtent(indent + bodyExtent.width(), bodyExtent.height(), bodyExtent.depth());
        right = qMax(right, labelExtent.width());
    } else {
        line = MTextExtent::beside(labelExtent, bodyExtent);
        line.grow(gap, 0, 0);
        y -= line.ascent();
        block.firstBaseline = y;
        block.bodyAt = MIntPoint(labelExtent.width() + gap, y);
    }
    block.lineWidth = line.width();
    block.lineDepth = line.depth();
    right = qMax(right, line.width());

    const bool multipleChoice = questionType == kQuestionMultipleChoice;
    const bool graphAnswer = graph && answerHasGraph();
    const bool numberLineAnswer = numberLine && answerHasNumberLine();

    if (!multipleChoice && graph) {
        const QSize size = questionGraphSize(graph);
        block.graphAt = MIntPoint(kGraphIndent, y - line.depth() - kGraphGap);
        y -= size.height() + kGraphGap;
        right = qMax(right, size.width());
    }
    if (!multipleChoice && numberLine) {
        const QSize size = questionNumberLineSize(numberLine);
        block.numberLineAt = MIntPoint(kGraphIndent, y - line.depth() - kNumberLineGap);
        y -= size.height() + kNumberLineGap;
        right = qMax(right, size.width());
    }

    const bool showWorkShape = workShape && (!multipleChoice || (alwaysShowWorkShape && !multipleChoiceShape));
    const bool figures = (!multipleChoice && (graph || numberLine)) || showWorkShape
        || (multipleChoice && multipleChoiceShape);
    if (showWorkShape) {
        const QSize size = combinedShapeSize(workShape, answerShape);
        block.workShapeAt = MIntPoint(kFigureIndent, y - line.depth() - kFigureGap);
        y -= size.height() + kFigureGap;
        right = qMax(right, size.width());
    }
    if (multipleChoice && multipleChoiceShape) {
        const QSize size = shapeSize(multipleChoiceShape);
        block.choiceShapeAt = MIntPoint(kFigureIndent, y - line.depth() - kFigureGap);
        y -= size.height() + kFigureGap;
        right = qMax(right, size.width());
    }
    block.figuresBottom = y;

    // The answer in context (see the file's opening lines); it takes its
    // room whether it is painted or not, and its place follows the trailing
    // space (placeTrailingSpace).
    block.answerInContext = questionType == kQuestionFreeResponse && counted && !graphAnswer
        && !numberLineAnswer && !(workShape && answerShape && !stillShowAnswerWithWorkShape);
    if (block.answerInContext) {
        const MTextExtent extent = getAnswer().measure(painter);
        const int blockRight = qMax(right + kRightPadding, minWidth);
        // Beside the first line only within it, so that the block's height
        // follows its blank alike for every blank; a body below the label
        // leaves no first line to stand beside.
        block.answerFitsBeside = !figures && !bodyBelow && extent.ascent() <= line.ascent()
            && extent.depth() <= line.depth()
            && qint64(line.width()) + f + extent.width() <= blockRight;
        if (!block.answerFitsBeside)
            block.answerRoom = extent.height() + kAnswerRoomShifts * f;
        block.answerExtent = extent;
    }
    y -= line.depth();

    if (multipleChoice && !omitChoices) {
        y -= f / 2;
        const MIntPoint start(kChoiceIndent, y);
        const int available = qMax(right, minWidth - kRightPadding);
        ChoiceLayout layout;
        measureChoiceItems(painter, layout);
        // Checking the grid alone forces it.
        const bool forced = options.forceChoiceGrid;
        const bool oneLine = !forced && layoutChoicesOnOneLine(layout, start, available);
        const bool arranged = oneLine || layoutChoiceGrid(layout, start, available, forced);
        block.choiceCount = layout.count;
        if (arranged) {
            block.arrangement = oneLine ? MChoiceArrangement::OneLine : MChoiceArrangement::Grid;
            for (int i = 0; i < layout.count; ++i) {
                block.choiceAt[i] = layout.positions[i];
                block.choiceRow[i] = layout.rows[i];
            }
            y -= layout.size.height();
            if (forced)
                right = qMax(right, kChoiceIndent + layout.size.width());
        } else {
            block.arrangement = MChoiceArrangement::OnePerLine;
            for (int i = 0; i < layout.count; ++i) {
                const MTextExtent& item = layout.items[i];
                y -= item.ascent();
                block.choiceAt[i] = MIntPoint(kChoiceIndent, y);
                block.choiceRow[i] = i;
                y -= item.depth() + kChoiceRowGap;
                right = qMax(right, kChoiceIndent + item.width());
            }
        }
        for (int i = 0; i < layout.count; ++i)
            block.choiceContentAt[i] = MIntPoint(block.choiceAt[i].x + layout.labelWidths[i], block.choiceAt[i].y);
    }

    block.bodyHeight = -y;
    block.bodyRight = right;
    block.size = QSize(qMax(right + kRightPadding, minWidth), block.bodyHeight);
    return block;
}

void MExpQuestion::placeTrailingSpace(MQuestionBlock& block) const
{
    int trailing = qBound(0, int(trailingSpace), kMaxLaidOutTrailingSpace);
    int right = block.bodyRight;
    block.answerBox = MIntRect();
    if (block.answerInContext) {
        const MTextExtent& extent = block.answerExtent;
        const int f = block.fractionShift;
        MIntPoint at;
        if (extent.height() < trailing || !block.answerFitsBeside) {
            trailing = qMax(trailing, block.answerRoom);
            const int gap = qMin((trailing - extent.height()) / 3, f);
            at = MIntPoint(3 * f, block.figuresBottom - gap - block.lineDepth - extent.ascent());
            right = qMax(right, at.x + extent.width());
        } else {
            at = MIntPoint(block.lineWidth + f, block.figuresBottom);
        }
        block.answerAt = at;
        block.answerBox = MIntRect(at.x, at.y + extent.ascent(), at.x + extent.width(), at.y - extent.depth());
    }
    block.trailing = trailing;
    block.size = QSize(qMax(right + kRightPadding, block.minimumWidth), block.bodyHeight + trailing);
}

void MExpQuestion::paint(QPainter* painter, const MIntPoint& topLeft, const MQuestionBlock& block) const
{
    // The block's text runs are drawn together as it ends.
    const MTextRunBatch batch(painter);
    const QFont font = defaultFont();
    if (paintsRow(kFirstLineRow)) {
        MIntPoint pen(topLeft.x, topLeft.y + block.firstBaseline);
        drawTextRun(painter, font, lineLabel(block.showNumber), pen, 0);
        if (!paintedLabelsOnly) {
            MIntPoint at = offset(topLeft, block.bodyAt);
            drawList(body, painter, at);
        }
    }

    const bool multipleChoice = questionType == kQuestionMultipleChoice;
    const bool revealed = answerRevealed != 0;
    if (paintsRow(kFiguresRow) && !paintedLabelsOnly) {
        if (!multipleChoice && graph) {
            const MGraph* features = nullptr;
            if (revealed)
                features = graph && answerHasGraph() ? graphInList(choices[correctIndex], answerGraphIndex())
                                                     : answerGraph;
            paintQuestionGraph(painter, offset(topLeft, block.graphAt), graph, features);
        }
        if (!multipleChoice && numberLine) {
            const MLineGraph* intervals = nullptr;
            if (revealed && answerHasNumberLine())
                intervals = numberLineInList(choices[correctIndex], answerNumberLineIndex());
            paintQuestionNumberLine(painter, offset(topLeft, block.numberLineAt), numberLine, intervals);
        }
        const bool showWorkShape =
            workShape && (!multipleChoice || (alwaysShowWorkShape && !multipleChoiceShape));
        if (showWorkShape) {
            MIntPoint at = offset(topLeft, block.workShapeAt);
            if (revealed) {
                paintShapesAt(painter, at, workShape, answerShape);
            } else {
                // The work shape alone sits where it sits under the answer.
                const QSize overhang = shapeOverhang(workShape, answerShape);
                at.x += overhang.width();
                at.y -= overhang.height();
                paintShapesAt(painter, at, workShape, nullptr);
            }
        }
        if (multipleChoice && multipleChoiceShape)
            paintShapesAt(painter, offset(topLeft, block.choiceShapeAt), multipleChoiceShape, nullptr);
    }

    if (block.answerInContext && revealed && paintsRow(kAnswerRow) && !paintedLabelsOnly) {
        MScopedPainterPen pen(painter, QPen(kAnswerInk));
        MIntPoint at = offset(topLeft, block.answerAt);
        getAnswer().draw(painter, at, 0);
    }

    for (int i = 0; i < block.choiceCount; ++i) {
        if (paintsRow(kFirstChoiceRow + block.choiceRow[i]))
            drawChoiceItem(painter, i, offset(topLeft, block.choiceAt[i]), offset(topLeft, block.choiceContentAt[i]));
    }
}

QString MExpQuestion::entryText(const MMathList** answer) const
{
    *answer = nullptr;
    if (!counted)
        return QStringLiteral("***");
    if (questionType == kQuestionMultipleChoice)
        return QStringLiteral("%1)  %2").arg(number).arg(QChar::fromLatin1(choiceLetters[correctIndex]));
    if (questionType != kQuestionFreeResponse)
        return QString();
    *answer = specialFreeResponseAnswer.count() > 0 && multipleChoiceShape ? &specialFreeResponseAnswer
                                                                          : &choices[correctIndex];
    return QStringLiteral("%1)  ").arg(number);
}

MAnswerEntryBlock MExpQuestion::measureEntry(QPainter* painter) const
{
    const MMathList* answer = nullptr;
    const QString text = entryText(&answer);
    MTextExtent content = measureTextRun(painter, defaultFont(), text);
    if (answer)
        content = MTextExtent::beside(content, measureList(*answer, painter));
    MAnswerEntryBlock entry;
    entry.size = QSize(qMax(content.width() + kEntryPadding, kEntryMinWidth), content.height());
    entry.ascent = content.ascent();
    return entry;
}

void MExpQuestion::paintEntry(QPainter* painter, const MIntPoint& topLeft, const MAnswerEntryBlock& entry) const
{
    const MMathList* answer = nullptr;
    const QString text = entryText(&answer);
    const MTextRunBatch batch(painter);
    MIntPoint pen(topLeft.x, topLeft.y - entry.ascent);
    drawTextRun(painter, defaultFont(), text, pen, 0);
    if (answer)
        drawList(*answer, painter, pen);
}

bool MExpQuestion::choiceGridFitsWithin(int width) const
{
    MScratchPainter scratch;
    ChoiceLayout layout;
    measureChoiceItems(scratch.painter(), layout);
    layoutChoiceGrid(layout, MIntPoint(0, 0), kUnboundedWidth, true);
    return layout.size.width() < width;
}
