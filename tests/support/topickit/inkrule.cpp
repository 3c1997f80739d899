#include "inkrule.h"

#include "geometry/mlinesegment.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "questions/questionshapes.h"
#include "util/fonts.h"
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
// A pixel outside a box counts as ink when a channel is darker than white
// by more than this (of 255): a trace of antialiasing from ink that only
// reaches the edge stays below it. Where a pixel is coarser than a twip,
// only a pixel more than half covered counts: glyphs are set on whole
// pixels, and so may reach up to half a pixel past their exact box.
constexpr int kFaintInk = 24;
constexpr int kHalfInk = 128;
// A choice's letter, with the answer's mark before it, lies within this
// much left of the choice's start.
constexpr int kChoiceMarkRoom = 360;
// The planted arrowhead: drawn as an axis's, on a stub of axis this long.
constexpr int kPlantedAxisPen = 14;
constexpr double kPlantedAxisLength = 400;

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
    void include(const InkBox& other)
    {
        if (other.isEmpty())
            return;
        if (isEmpty()) {
            *this = other;
            return;
        }
        left = qMin(left, other.left);
        right = qMax(right, other.right);
        top = qMax(top, other.top);
        bottom = qMin(bottom, other.bottom);
        twipsPerPixel = qMax(twipsPerPixel, other.twipsPerPixel);
    }
};

// A measured room in twips, y up: the edges themselves, not pixels.
struct Room
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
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

// The ink of a drawing inside the window (twips, y up) with its border:
// found at the coarse resolution, then, for a finer one, again around what
// was found.
InkBox inkOf(const Paint& draw, const Room& window, int dotsPerInch)
{
    const int coarse = twipsPerPixelAt(qMin(dotsPerInch, kCoarseDotsPerInch));
    const InkBox found = paintedInk(draw, window.left - kBorderTwips, window.top + kBorderTwips,
                                    window.right - window.left + 2 * kBorderTwips,
                                    window.top - window.bottom + 2 * kBorderTwips, coarse);
    const int fine = twipsPerPixelAt(dotsPerInch);
    if (found.isEmpty() || fine >= coarse)
        return found;
    // Hinting may set glyphs a little apart at the two resolutions.
    const int left = found.left - coarse;
    const int top = found.top + coarse;
    return paintedInk(draw, left, top, found.right + coarse - left, top - (found.bottom - coarse), fine);
}

// The ink of a drawing whose block (top-left corner at (0, 0)) has the size.
InkBox inkOf(const Paint& draw, const QSize& block, int dotsPerInch)
{
    return inkOf(draw, Room{ 0, 0, block.width(), -block.height() }, dotsPerInch);
}

bool isInk(QRgb pixel, int twipsPerPixel)
{
    return qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel)) < 255 - (twipsPerPixel > 1 ? kHalfInk : kFaintInk);
}

// The inked pixels' box on the image, in columns and rows (empty when
// lastColumn < firstColumn).
struct PixelBox
{
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
    bool isEmpty() const { return lastColumn < firstColumn; }
};

PixelBox inkedPixels(const QImage& image, int twipsPerPixel)
{
    PixelBox box;
    box.firstColumn = image.width();
    box.firstRow = image.height();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(row[x], twipsPerPixel))
                continue;
            box.firstColumn = qMin(box.firstColumn, x);
            box.lastColumn = qMax(box.lastColumn, x);
            box.firstRow = qMin(box.firstRow, y);
            box.lastRow = qMax(box.lastRow, y);
        }
    }
    return box;
}

// How far the drawing's ink reaches out of the room on each side, in twips
// (0 where it keeps inside). Each of the four strips around the room starts
// at the room's edge, so that its pixels lie wholly outside: the left and
// right strips run the room's height and the border's above and below, the
// top and bottom strips the room's width.
struct Reach
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int worst() const { return qMax(qMax(left, right), qMax(top, bottom)); }
    int rows() const { return qMax(top, bottom); }
    QString sides() const
    {
        QStringList named;
        for (const auto& side : { std::make_pair("left", left), std::make_pair("top", top),
                                  std::make_pair("right", right), std::make_pair("bottom", bottom) }) {
            if (side.second > 0)
                named << QStringLiteral("%1 %2").arg(QLatin1String(side.first)).arg(side.second);
        }
        return named.join(QStringLiteral(", "));
    }
};

Reach inkBeyond(const Paint& draw, const Room& room, int dotsPerInch)
{
    const int t = twipsPerPixelAt(dotsPerInch);
    const int band = (kBorderTwips + t - 1) / t;
    const int across = qMax(1, (room.right - room.left + t - 1) / t);
    const int tall = (room.top - room.bottom + 2 * band * t + t - 1) / t;
    const int above = room.top + band * t;
    Reach reach;
    PixelBox ink = inkedPixels(paintedTwipsWindow(room.left - band * t, above, band, tall, t, draw), t);
    if (!ink.isEmpty())
        reach.left = (band - ink.firstColumn) * t;
    ink = inkedPixels(paintedTwipsWindow(room.right, above, band, tall, t, draw), t);
    if (!ink.isEmpty())
        reach.right = (ink.lastColumn + 1) * t;
    ink = inkedPixels(paintedTwipsWindow(room.left, above, across, band, t, draw), t);
    if (!ink.isEmpty())
        reach.top = (band - ink.firstRow) * t;
    ink = inkedPixels(paintedTwipsWindow(room.left, room.bottom, across, band, t, draw), t);
    if (!ink.isEmpty())
        reach.bottom = (ink.lastRow + 1) * t;
    return reach;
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

// The numbered question measured and painted on the painter, as the
// screens paint it.
void paintQuestion(const MExpQuestion& question, QPainter* painter, const MIntPoint& topLeft)
{
    question.paint(painter, topLeft, question.measure(painter, MQuestionLayoutOptions()));
}

PaintedRows paintRows(MExpQuestion& question, const MInkRuleOptions& options)
{
    PaintedRows painted;
    {
        MScratchTwipsPainter scratch;
        painted.block = question.measure(scratch.painter(), MQuestionLayoutOptions()).size;
    }
    const int choices = question.getQuestionType() == kQuestionMultipleChoice ? question.getNumChoicesShown() : 0;
    const int rows = qMin(kRowCount, MExpQuestion::kFirstChoiceRow + qMax(choices, 0));
    for (int row = 0; row < rows; ++row) {
        const int raise = row == options.raisedRow ? options.raisedBy : 0;
        question.setPaintedRow(row);
        painted.rows[row] = inkOf(
            [&](QPainter* painter) { paintQuestion(question, painter, MIntPoint(0, raise)); },
            painted.block, options.dotsPerInch);
    }
    question.setPaintedRow(MExpQuestion::kAllRows);
    return painted;
}

// ---- figures and the objects of lists ---------------------------------------------------

// Charts, planes, tables, number lines and function graphs; a list of rows
// that opens with one stands as one too.
bool isFigure(const MMathObject& object)
{
    if (object.type() != kMathObjectVerticalList)
        return object.isDrawing();
    const auto* rows = static_cast<const MVerticalList*>(object.getObject());
    const MMathObject* first = rows->count() > 0 ? rows->row(0)->at(0) : nullptr;
    return first && isFigure(*first);
}

MTextExtent measuredObject(MMathObject& object)
{
    MScratchTwipsPainter scratch;
    MIntPoint origin(0, 0);
    return object.draw(scratch.painter(), origin, 1);
}

// The planted fault: an axis arrowhead whose tip lies the options' distance
// right of the room, at its middle height.
void paintPlantedArrowhead(QPainter* painter, const Room& room, const MInkRuleOptions& options)
{
    const double y = (room.top + room.bottom) / 2.0;
    MLineSegment axis(room.right - kPlantedAxisLength, y, room.right, y, CString("Planted"));
    axis.addEndArrow(1.0, false);
    axis.style().setWidth(kPlantedAxisPen);
    axis.applyStyleToElements();
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    axis.getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
    axis.translate(room.right + options.arrowheadTipBeyond - xMax, 0);
    axis.paint(painter, MIntPoint(0, 0), 0);
}

// What a figure or object paints, at its baseline start, with the planted
// arrowhead beside a figure when asked.
Paint paintingOf(MMathObject& object, const MIntPoint& at, const Room& room, const MInkRuleOptions& options)
{
    const bool planted = options.plantArrowhead && isFigure(object);
    return [&object, at, room, planted, options](QPainter* painter) {
        MIntPoint origin = at;
        object.draw(painter, origin, 0);
        if (planted)
            paintPlantedArrowhead(painter, room, options);
    };
}

QString objectName(const MMathObject& object)
{
    return QString::fromLatin1(mathObjectTypeName(object.type()));
}

// The expressions an object shows: itself, the sides of a relation, a set's
// values, a pair's or a tuple's entries.
QList<MExpression> shownExpressions(const MMathObject& object)
{
    QList<MExpression> shown;
    const void* held = object.getObject();
    if (!held)
        return shown;
    auto sides = [&shown](const MBinaryRelation& relation) { shown << relation.left() << relation.right(); };
    switch (object.type()) {
    case kMathObjectExpression:
        shown << *static_cast<const MExpression*>(held);
        break;
    case kMathObjectEquation:
    case kMathObjectApproximation:
        sides(*static_cast<const MEquation*>(held));
        break;
    case kMathObjectInequality:
        sides(*static_cast<const MInequality*>(held));
        break;
    case kMathObjectCompoundInequality: {
        const auto* compound = static_cast<const MCompoundInequality*>(held);
        sides(compound->first());
        sides(compound->second());
        break;
    }
    case kMathObjectSolutionSet: {
        const auto* set = static_cast<const MSolutionSet*>(held);
        for (int i = 0; i < set->count(); ++i) {
            MExpression value;
            if (set->solutionAt(i, value))
                shown << value;
        }
        break;
    }
    case kMathObjectOrderedPair: {
        const auto* pair = static_cast<const MOrderedPair*>(held);
        shown << pair->first() << pair->second();
        break;
    }
    case kMathObjectTuple: {
        const auto* tuple = static_cast<const MOrderedNTuple*>(held);
        for (int i = 0; i < tuple->count(); ++i) {
            if (const MExpression* entry = tuple->entry(i))
                shown << *entry;
        }
        break;
    }
    default:
        break;
    }
    return shown;
}

// The node and every node below it, each painted alone on its own
// baseline, keep inside their rows: a node's ink past its own extent (half
// a radical's overbar) may hide inside a taller neighbour's (a set's
// braces) all the way up to the object.
void checkExpressionNodes(const MExpression& node, const QString& where, const MInkRuleOptions& options,
                          QStringList& problems)
{
    // Measured afresh: inside its parent the node may have been laid out in
    // another font or without its sign, and a copy keeps that measure.
    MExpression alone(node);
    alone.invalidateLayout();
    MTextExtent extent;
    {
        MScratchTwipsPainter scratch;
        MIntPoint origin(0, 0);
        extent = alone.draw(scratch.painter(), origin, 1);
    }
    const Room room{ 0, extent.ascent() - options.extentsTrimmedAbove, extent.width(), -extent.depth() };
    const Reach reach = inkBeyond(
        [&alone](QPainter* painter) {
            MIntPoint origin(0, 0);
            alone.draw(painter, origin, 0);
        },
        room, options.dotsPerInch);
    if (reach.rows() > 0)
        problems << QStringLiteral("%1, its part \"%2\", paints outside its measured box (%3 twips)")
                        .arg(where, alone.toText().toQString(), reach.sides());
    for (int i = 0; i < node.childCount(); ++i)
        checkExpressionNodes(node.child(i), where, options, problems);
}

// Every object of the list, painted alone at its place on the list's own
// baseline, keeps inside the extent it measures; so do the objects of the
// rows of a list of rows, and every part of the expressions an object shows.
void checkListObjects(MMathList& list, const QString& where, const MInkRuleOptions& options, QStringList& problems)
{
    int x = 0;
    for (int k = 0; k < list.count(); ++k) {
        MMathObject& object = *list.at(k);
        const MTextExtent extent = measuredObject(object);
        const Room room{ x, extent.ascent() - options.extentsTrimmedAbove, x + extent.width(), -extent.depth() };
        const Reach reach = inkBeyond(paintingOf(object, MIntPoint(x, 0), room, options), room, options.dotsPerInch);
        // A drawing is held to its box on every side; the glyphs of text and
        // math may overhang their advance, as type does, so those are held
        // to their rows only.
        if (object.isDrawing() ? reach.worst() > 0 : reach.rows() > 0)
            problems << QStringLiteral("%1, object %2 (%3), paints outside its measured box (%4 twips)")
                            .arg(where)
                            .arg(k + 1)
                            .arg(objectName(object))
                            .arg(reach.sides());
        if (object.type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object.getObject());
            for (int r = 0; r < rows->count(); ++r)
                checkListObjects(*rows->row(r), QStringLiteral("%1, object %2's row %3").arg(where).arg(k + 1).arg(r + 1),
                                 options, problems);
        }
        for (const MExpression& shown : shownExpressions(object))
            checkExpressionNodes(shown, QStringLiteral("%1, object %2").arg(where).arg(k + 1), options, problems);
        x += extent.width();
    }
}

// The figures row (the work figure, with the answer's over it, and the
// multiple-choice figure) inside the boxes measured for them.
void checkBlockFigures(MExpQuestion& question, const MQuestionBlock& block, const MInkRuleOptions& options,
                       const QString& text, QStringList& problems)
{
    const bool multipleChoice = question.getQuestionType() == kQuestionMultipleChoice;
    const MShape* work = question.getWorkShape();
    const MShape* choice = question.getMultipleChoiceShape();
    const bool showsWork = work && (!multipleChoice || (question.getAlwaysShowWorkShape() && !choice));
    struct Figure
    {
        const char* name;
        MIntPoint at;
        QSize size;
    };
    QList<Figure> figures;
    if (showsWork)
        figures << Figure{ "the work figure", block.workShapeAt, combinedShapeSize(work, question.getAnswerShape()) };
    if (multipleChoice && choice)
        figures << Figure{ "the choices' figure", block.choiceShapeAt, shapeSize(choice) };
    if (figures.isEmpty())
        return;
    // The figures row paints them all: each is held to the box of them all.
    Room room{ figures.first().at.x, figures.first().at.y, figures.first().at.x, figures.first().at.y };
    for (const Figure& figure : figures) {
        room.left = qMin(room.left, figure.at.x);
        room.top = qMax(room.top, figure.at.y);
        room.right = qMax(room.right, figure.at.x + figure.size.width());
        room.bottom = qMin(room.bottom, figure.at.y - figure.size.height());
    }
    question.setPaintedRow(MExpQuestion::kFiguresRow);
    const Reach reach = inkBeyond(
        [&](QPainter* painter) {
            paintQuestion(question, painter, MIntPoint(0, 0));
            if (options.plantArrowhead)
                paintPlantedArrowhead(painter, room, options);
        },
        room, options.dotsPerInch);
    question.setPaintedRow(MExpQuestion::kAllRows);
    if (reach.worst() > 0)
        problems << QStringLiteral("%1: %2 paints outside its measured box (%3 twips)")
                        .arg(text, QString::fromLatin1(figures.size() == 1 ? figures.first().name : "the figures"),
                             reach.sides());
}

// ---- figures apart from their labels -------------------------------------------------------

// The ink of the row's labels alone within the window.
InkBox labelInk(MExpQuestion& question, int row, const Room& window, const MInkRuleOptions& options)
{
    question.setPaintedRow(row);
    question.setPaintedLabelsOnly(true);
    const int t = twipsPerPixelAt(options.dotsPerInch);
    const InkBox ink = paintedInk(
        [&](QPainter* painter) { paintQuestion(question, painter, MIntPoint(0, 0)); },
        window.left, window.top, window.right - window.left, window.top - window.bottom, t);
    question.setPaintedLabelsOnly(false);
    question.setPaintedRow(MExpQuestion::kAllRows);
    return ink;
}

// Along the line of a list that starts at the place, behind what its label
// painted: each figure keeps a word space from the ink before it where the
// two share rows.
void checkFiguresApart(MMathList& list, const MIntPoint& at, InkBox before, const QString& where,
                       const MInkRuleOptions& options, QStringList& problems)
{
    MScratchTwipsPainter scratch;
    const int space = spaceWidth(scratch.painter(), defaultFont());
    int x = at.x;
    for (int k = 0; k < list.count(); ++k) {
        MMathObject& object = *list.at(k);
        const MTextExtent extent = measuredObject(object);
        const Room room{ x, at.y + extent.ascent(), x + extent.width(), at.y - extent.depth() };
        const InkBox ink = inkOf(paintingOf(object, MIntPoint(x, at.y), room, MInkRuleOptions()), room,
                                 options.dotsPerInch);
        const bool shareRows = !before.isEmpty() && !ink.isEmpty() && before.bottom < ink.top && ink.bottom < before.top;
        if (isFigure(object) && shareRows) {
            // The boxes are of whole pixels, so the blank between them may
            // be a pixel short on each side.
            const int blank = ink.left - before.right;
            if (blank + 2 * ink.twipsPerPixel < space)
                problems << QStringLiteral("%1: the figure (object %2) stands %3 twips from the ink before it on "
                                           "its line, less than a word space (%4)")
                                .arg(where)
                                .arg(k + 1)
                                .arg(blank)
                                .arg(space);
        }
        before.include(ink);
        x += extent.width();
    }
}

bool opensOrHoldsFigure(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k) {
        if (isFigure(*list.at(k)))
            return true;
    }
    return false;
}

void checkLabelsApart(MExpQuestion& question, const MQuestionBlock& block, const MInkRuleOptions& options,
                      const QString& text, QStringList& problems)
{
    const Room whole{ 0, 0, block.size.width(), -block.size.height() };
    if (opensOrHoldsFigure(question.bodyList())) {
        MMathList body = question.bodyList();
        const InkBox label = labelInk(question, MExpQuestion::kFirstLineRow,
                                      Room{ whole.left - kBorderTwips, whole.top + kBorderTwips,
                                            whole.right + kBorderTwips, whole.bottom - kBorderTwips },
                                      options);
        checkFiguresApart(body, block.bodyAt, label, text + QStringLiteral(": on the first line"), options, problems);
    }
    for (int i = 0; i < block.choiceCount; ++i) {
        if (i == question.getChoiceIsNoneOfThese() || !opensOrHoldsFigure(question.choiceAt(i)))
            continue;
        MMathList content = question.choiceAt(i);
        const MIntPoint& start = block.choiceAt[i];
        const MIntPoint& contentAt = block.choiceContentAt[i];
        const InkBox label = labelInk(question, MExpQuestion::kFirstChoiceRow + block.choiceRow[i],
                                      Room{ start.x - kChoiceMarkRoom, start.y + kBorderTwips, contentAt.x,
                                            start.y - kBorderTwips },
                                      options);
        checkFiguresApart(content, contentAt, label, text + QStringLiteral(": choice %1").arg(i + 1), options,
                          problems);
    }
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

    // The whole question at once.
    const Room block{ 0, 0, painted.block.width(), -painted.block.height() };
    const Reach whole = inkBeyond(
        [&](QPainter* painter) { paintQuestion(question, painter, MIntPoint(0, 0)); }, block,
        options.dotsPerInch);
    if (whole.worst() > 0)
        problems << QStringLiteral("%1: the whole question leaves its block (%2 twips)").arg(text, whole.sides());

    // Every object and figure inside its own box, and figures apart from
    // their labels.
    MQuestionBlock measured;
    {
        MScratchTwipsPainter scratch;
        measured = question.measureBody(scratch.painter(), MQuestionLayoutOptions());
        question.placeTrailingSpace(measured);
    }
    MMathList body = question.bodyList();
    checkListObjects(body, text + QStringLiteral(": the body"), options, problems);
    for (int i = 0; i < measured.choiceCount; ++i) {
        if (i == question.getChoiceIsNoneOfThese())
            continue;
        MMathList choice = question.choiceAt(i);
        checkListObjects(choice, text + QStringLiteral(": choice %1").arg(i + 1), options, problems);
    }
    if (measured.answerInContext) {
        MMathList answer = question.getAnswer();
        checkListObjects(answer, text + QStringLiteral(": the answer"), options, problems);
    }
    checkBlockFigures(question, measured, options, text, problems);
    checkLabelsApart(question, measured, options, text, problems);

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
