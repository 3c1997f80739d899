// Measuring and painting a question in page units (y up), and its entry on
// the answer sheet.
//
// TEMPORARY: the block is laid out in its simplest complete form (number
// label and body, the figures, the answer in context, the choices one per
// line, the trailing space) so that sets can be measured, cropped and shown.
// The page-layout work brings the one-line and grid arrangements of the
// choices and the graphs, and replaces this file's measureAndPaint.

#include "mexpquestion.h"

#include "mdocument.h"
#include "mscratchpainter.h"
#include "questionshapes.h"

#include "math/mmathobject.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <QPainter>

namespace {

// The narrowest block in a one-column and in a two-column document.
constexpr int kMinWidthOneColumn = 10080;
constexpr int kMinWidthTwoColumns = 4320;
// Blank kept right of the widest line.
constexpr int kRightPadding = 576;
// Figures are indented and separated from the line above.
constexpr int kFigureIndent = 100;
constexpr int kFigureGap = 140;
// Choices are indented; stacked ones are this far apart.
constexpr int kChoiceIndent = 200;
constexpr int kChoiceRowGap = 20;
// Columns of a choice grid are this far apart.
constexpr int kChoiceColumnGap = 720;
// The answer-sheet entry is at least this wide, and this much wider than its content.
constexpr int kEntryMinWidth = 2592;
constexpr int kEntryPadding = 360;

const QColor kAnswerInk(255, 10, 10);

MTextExtent measureText(QPainter* painter, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, defaultFont(), text, origin, 1);
}

QString choiceLabel(char letter)
{
    return QStringLiteral("%1)  ").arg(QChar::fromLatin1(letter));
}

} // namespace

QSize MExpQuestion::measureAndPaint(QPainter* painter, const MIntPoint& position, bool measureOnly, bool showNumber,
                                    bool bypassCache)
{
    if (layoutValid && measureOnly && !bypassCache)
        return QSize(placement.width, placement.height);

    const MDocument* document = MDocument::current();
    const int minWidth = document && document->numColumns() == 1 ? kMinWidthOneColumn : kMinWidthTwoColumns;
    const QFont font = defaultFont();
    const int f = fractionShift(font);
    const int x0 = position.x;
    int right = x0;
    int y = position.y;

    QString labelText;
    if (showNumber && counted)
        labelText = QStringLiteral("%1)  ").arg(number);
    if (showInstruction)
        labelText += instructionText.toQString();
    const MTextExtent labelExtent = measureText(painter, labelText);
    const MTextExtent line = MTextExtent::beside(labelExtent, body.measure(painter));
    y -= line.ascent();
    if (!measureOnly) {
        MIntPoint pen(x0, y);
        drawTextRun(painter, font, labelText, pen, 0);
        body.draw(painter, pen, 0);
    }
    right = qMax(right, x0 + line.width());

    const bool multipleChoice = questionType == kQuestionMultipleChoice;
    const bool showWorkShape = workShape && (!multipleChoice || (alwaysShowWorkShape && !multipleChoiceShape));
    if (showWorkShape) {
        const QSize size = combinedShapeSize(workShape, answerShape);
        if (!measureOnly) {
            MIntPoint topLeft(x0 + kFigureIndent, y - line.depth() - kFigureGap);
            if (answerRevealed) {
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
        if (!measureOnly)
            paintShapesAt(painter, MIntPoint(x0 + kFigureIndent, y - line.depth() - kFigureGap), multipleChoiceShape,
                          nullptr);
        y -= size.height() + kFigureGap;
        right = qMax(right, x0 + size.width());
    }

    const bool answerInContext = !measureOnly && questionType == kQuestionFreeResponse && answerRevealed && counted
        && !(workShape && answerShape && !stillShowAnswerWithWorkShape);
    if (answerInContext) {
        MScopedPainterState state(painter);
        painter->setPen(kAnswerInk);
        MMathList answer = getAnswer();
        const MTextExtent extent = answer.measure(painter);
        MIntPoint pen;
        if (extent.height() < trailingSpace) {
            const int gap = qMin((trailingSpace - extent.height()) / 3, f);
            pen = MIntPoint(x0 + 3 * f, y - gap - line.depth() - extent.ascent());
        } else {
            pen = MIntPoint(x0 + line.width() + f, y);
        }
        answer.draw(painter, pen, 0);
    }
    y -= line.depth();

    if (multipleChoice && !omitChoices) {
        y -= f / 2;
        for (int i = 0; i < numChoicesShown; ++i) {
            const QString label = choiceLabel(choiceLetters[i]);
            MMathList content = shownChoice(i);
            const MTextExtent choiceLine = MTextExtent::beside(measureText(painter, label), content.measure(painter));
            y -= choiceLine.ascent();
            if (!measureOnly) {
                if (answerRevealed && i == correctIndex) {
                    MScopedPainterState state(painter);
                    painter->setPen(kAnswerInk);
                    const MTextExtent star = measureText(painter, QStringLiteral("*"));
                    MIntPoint starPen(x0 + kChoiceIndent - star.width(), y);
                    drawTextRun(painter, font, QStringLiteral("*"), starPen, 0);
                }
                MIntPoint pen(x0 + kChoiceIndent, y);
                drawTextRun(painter, font, label, pen, 0);
                content.draw(painter, pen, 0);
            }
            y -= choiceLine.depth() + kChoiceRowGap;
            right = qMax(right, x0 + kChoiceIndent + choiceLine.width());
        }
    }

    y -= trailingSpace;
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
    MMathList answer;
    if (!counted) {
        text = QStringLiteral("***");
    } else if (questionType == kQuestionMultipleChoice) {
        text = QStringLiteral("%1)  %2").arg(number).arg(QChar::fromLatin1(choiceLetters[correctIndex]));
    } else if (questionType == kQuestionFreeResponse) {
        text = QStringLiteral("%1)  ").arg(number);
        answer = specialFreeResponseAnswer.count() > 0 && multipleChoiceShape ? specialFreeResponseAnswer
                                                                              : choices[correctIndex];
    }
    const MTextExtent content = MTextExtent::beside(measureText(painter, text), answer.measure(painter));
    if (!measureOnly) {
        MIntPoint pen(position.x, position.y - content.ascent());
        drawTextRun(painter, font, text, pen, 0);
        answer.draw(painter, pen, 0);
    }
    return QSize(qMax(content.width() + kEntryPadding, kEntryMinWidth), content.height());
}

bool MExpQuestion::choiceGridFitsWithin(int width)
{
    // The forced grid: two choices in the first row, two in the second, the
    // rest in the third; columns as wide as their widest item.
    MScratchPainter scratch;
    QPainter* painter = scratch.painter();
    const int rowStarts[3] = { 0, 2, 4 };
    int columnWidths[3] = { 0, 0, 0 };
    for (int i = 0; i < numChoicesShown; ++i) {
        const int row = i < 2 ? 0 : (i < 4 ? 1 : 2);
        const int column = i - rowStarts[row];
        MMathList content = shownChoice(i);
        const int itemWidth =
            MTextExtent::beside(measureText(painter, choiceLabel(choiceLetters[i])), content.measure(painter)).width();
        columnWidths[column] = qMax(columnWidths[column], itemWidth);
    }
    int gridWidth = columnWidths[0];
    for (int j = 1; j < 3; ++j) {
        if (columnWidths[j] > 0)
            gridWidth += kChoiceColumnGap + columnWidths[j];
    }
    return gridWidth < width;
}
