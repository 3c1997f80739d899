#include "inkrule.h"

#include "questions/mexpquestion.h"
#include "util/textrun.h"
#include "util/twipspainter.h"
#include "../../util/paintingtesting.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

// Room painted around the block, so that ink leaving it is seen.
constexpr int kBorderTwips = 720;
// The rows of a block: first line, figures, answer, and up to one row of
// choices per choice.
constexpr int kChoiceRowsAtMost = 5;
constexpr int kRowCount = MExpQuestion::kFirstChoiceRow + kChoiceRowsAtMost;
// Rows are found at this resolution first; a finer one looks again only
// around the ink found, so that a twip a pixel costs little.
constexpr int kCoarseDotsPerInch = 240;
constexpr quint32 kWhite = 0xFFFFFFFFu;

using Paint = std::function<void(QPainter*)>;

// A box in twips (y up) that covers whole pixels of its resolution: from
// left to right and from top down to bottom. Empty when right < left.
struct InkBox
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = 0;
    int twipsPerPixel = 1;
    bool isEmpty() const { return right < left; }
};

int twipsPerPixelAt(int dotsPerInch)
{
    return qMax(1, 1440 / qMax(1, dotsPerInch));
}

// Paints on a white image covering the window (twips: left, top, width,
// height, y up) at the resolution, and returns the box of its ink.
InkBox paintedInk(const Paint& draw, int left, int top, int width, int height, int twipsPerPixel)
{
    InkBox box;
    box.twipsPerPixel = twipsPerPixel;
    const int columns = (width + twipsPerPixel - 1) / twipsPerPixel;
    const int rows = (height + twipsPerPixel - 1) / twipsPerPixel;
    if (columns <= 0 || rows <= 0)
        return box;
    const QImage image = paintedTwipsWindow(left, top, columns, rows, twipsPerPixel, draw);
    int blankTop = 0;
    int blankBottom = 0;
    int blankLeft = 0;
    int blankRight = 0;
    findContentBounds(image, blankTop, blankBottom, blankLeft, blankRight, kWhite);
    if (blankTop >= rows)
        return box;
    box.left = left + blankLeft * twipsPerPixel;
    box.right = left + (columns - blankRight) * twipsPerPixel;
    box.top = top - blankTop * twipsPerPixel;
    box.bottom = top - (rows - blankBottom) * twipsPerPixel;
    return box;
}

// The ink of a drawing whose block (top-left corner at (0, 0)) has the size:
// found on the whole block and its border at the coarse resolution, then,
// for a finer one, again around what was found.
InkBox inkOf(const Paint& draw, const QSize& block, int dotsPerInch)
{
    const int coarse = twipsPerPixelAt(qMin(dotsPerInch, kCoarseDotsPerInch));
    const InkBox found = paintedInk(draw, -kBorderTwips, kBorderTwips, block.width() + 2 * kBorderTwips,
                                    block.height() + 2 * kBorderTwips, coarse);
    const int fine = twipsPerPixelAt(dotsPerInch);
    if (found.isEmpty() || fine >= coarse)
        return found;
    // Hinting may set glyphs a little apart at the two resolutions.
    const int left = found.left - coarse;
    const int top = found.top + coarse;
    return paintedInk(draw, left, top, found.right + coarse - left, top - (found.bottom - coarse), fine);
}

// Touching counts: at least one clear pixel of the finer box must lie between.
bool meet(const InkBox& a, const InkBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The block's room; antialiasing lays a trace of ink into the pixel beyond an
// edge that ink only reaches, so where a pixel is coarser than a twip, the
// room is that pixel wider on each side.
InkBox roomOf(const QSize& block, int twipsPerPixel)
{
    const int slack = twipsPerPixel > 1 ? twipsPerPixel : 0;
    InkBox room;
    room.left = -slack;
    room.top = slack;
    room.right = block.width() + slack;
    room.bottom = -block.height() - slack;
    return room;
}

// How far the ink leaves the room, in twips, on its worst side (0 inside).
int excessTwips(const InkBox& ink, const InkBox& room)
{
    return qMax(qMax(room.left - ink.left, ink.right - room.right), qMax(ink.top - room.top, room.bottom - ink.bottom));
}

// How far two boxes reach into each other, in twips: the smaller of the two
// overlaps (0 when they only touch).
int overlapTwips(const InkBox& a, const InkBox& b)
{
    const int across = qMin(a.right, b.right) - qMax(a.left, b.left);
    const int down = qMin(a.top, b.top) - qMax(a.bottom, b.bottom);
    return qMax(0, qMin(across, down));
}

struct PaintedRows
{
    QSize block;
    InkBox rows[kRowCount];
};

PaintedRows paintRows(MExpQuestion& question, const MInkRuleOptions& options)
{
    PaintedRows painted;
    {
        MScratchTwipsPainter scratch;
        painted.block = question.measureAndPaint(scratch.painter(), MIntPoint(0, 0), true, true, false);
    }
    const int choices = question.getQuestionType() == kQuestionMultipleChoice ? question.getNumChoicesShown() : 0;
    const int rows = qMin(kRowCount, MExpQuestion::kFirstChoiceRow + qMax(choices, 0));
    for (int row = 0; row < rows; ++row) {
        const int raise = row == options.raisedRow ? options.raisedBy : 0;
        question.setPaintedRow(row);
        painted.rows[row] = inkOf(
            [&](QPainter* painter) { question.measureAndPaint(painter, MIntPoint(0, raise), false, true, false); },
            painted.block, options.dotsPerInch);
    }
    question.setPaintedRow(MExpQuestion::kAllRows);
    return painted;
}

} // namespace

QString paintedRowName(int row)
{
    switch (row) {
    case MExpQuestion::kFirstLineRow:
        return QStringLiteral("the first line");
    case MExpQuestion::kFiguresRow:
        return QStringLiteral("the figures");
    case MExpQuestion::kAnswerRow:
        return QStringLiteral("the answer");
    default:
        return QStringLiteral("choice row %1").arg(row - MExpQuestion::kFirstChoiceRow + 1);
    }
}

QList<MRowInk> questionRowInks(MExpQuestion& question, const MInkRuleOptions& options)
{
    const PaintedRows painted = paintRows(question, options);
    QList<MRowInk> inks;
    for (int row = 0; row < kRowCount; ++row) {
        const InkBox& box = painted.rows[row];
        if (box.isEmpty())
            continue;
        MRowInk ink;
        ink.row = row;
        ink.left = box.left;
        ink.top = box.top;
        ink.right = box.right;
        ink.bottom = box.bottom;
        inks << ink;
    }
    return inks;
}

QStringList checkQuestionInk(MExpQuestion& question, const MInkRuleOptions& options)
{
    const bool revealed = question.isAnswerRevealed();
    question.setAnswerRevealed(true);
    const PaintedRows painted = paintRows(question, options);

    QStringList problems;
    const QString text = question.getQuestionText().toQString();
    for (int a = 0; a < kRowCount; ++a) {
        const InkBox& ink = painted.rows[a];
        if (ink.isEmpty())
            continue;
        const int excess = excessTwips(ink, roomOf(painted.block, ink.twipsPerPixel));
        if (excess > 0)
            problems << QStringLiteral("%1: %2 leaves the question's block by %3 twips")
                            .arg(text, paintedRowName(a))
                            .arg(excess);
        for (int b = 0; b < a; ++b) {
            if (!painted.rows[b].isEmpty() && meet(painted.rows[b], ink))
                problems << QStringLiteral("%1: the ink of %2 meets that of %3 (%4 twips deep)")
                                .arg(text, paintedRowName(a), paintedRowName(b))
                                .arg(overlapTwips(painted.rows[b], ink));
        }
    }

    // The answer sheet's entries stand edge to edge.
    QSize entry;
    {
        MScratchTwipsPainter scratch;
        entry = question.printNumbered(scratch.painter(), MIntPoint(0, 0), true);
    }
    const InkBox entryInk = inkOf([&](QPainter* painter) { question.printNumbered(painter, MIntPoint(0, 0), false); },
                                  entry, options.dotsPerInch);
    const int excess = entryInk.isEmpty() ? 0 : excessTwips(entryInk, roomOf(entry, entryInk.twipsPerPixel));
    if (excess > 0)
        problems << QStringLiteral("%1: its answer-sheet entry leaves its room by %2 twips").arg(text).arg(excess);
    question.setAnswerRevealed(revealed);
    return problems;
}
