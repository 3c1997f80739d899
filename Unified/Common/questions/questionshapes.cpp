/*
 * Lets a question treat a missing figure like an empty one: queries on null give false or a zero
 * size, and painting draws nothing. Sizes and positions go by inked extent, so strokes that reach
 * past the nominal box still count. Two figures are handled together by copying both into one
 * scratch shape, so combinedShapeSize and paintShapesAt work from the same box.
 */
#include "questionshapes.h"

#include "geometry/mshape.h"

#include "foundation/carchive.h"
#include "foundation/mtextextent.h"
#include "math/mfigureservices.h"
#include "util/textrun.h"

#include <QPainter>

#include <memory>

namespace {

// A scratch figure holding copies of both, for their common box.
MShape combined(const MShape* first, const MShape* second)
{
    MShape both;
    for (const MShape* shape : { first, second }) {
        if (shape)
            both.addShapeCopy(*shape);
    }
    return both;
}

// A question's figure is placed and measured by its ink, so that its box
// holds every stroke (an arrowhead's tip past the end of its axis).
QSize sizeOf(const MShape& shape)
{
    // Answered before the ink is asked for, because the sum below adds one and would turn an
    // all-zero rectangle into 1 by 1.
    if (shape.size() == MIntPoint())
        return QSize(0, 0);
    const MIntRect ink = shape.inkBounds();
    // Both edges are inclusive and y grows upwards: left 3 and right 10 give a width of 8.
    // Widening to qint64 first keeps the difference of far-apart edges from overflowing.
    return MTextExtent::figureSize(qint64(ink.right) - ink.left + 1, qint64(ink.top) - ink.bottom + 1);
}

} // namespace

bool shapeHasInvalidLabel(const MShape* shape)
{
    return shape && shape->hasInvalidLabel();
}

bool shapeLabelsContainNodeKind(const MShape* shape, int kind)
{
    return shape && shape->labelsContainNodeKind(kind);
}

void resetShapeLabels(MShape* shape)
{
    if (shape)
        shape->resetLabels();
}

bool shapeHasStrokes(const MShape* shape)
{
    return shape && shape->hasStrokeElements();
}

QSize shapeSize(const MShape* shape)
{
    return shape ? sizeOf(*shape) : QSize(0, 0);
}

QSize combinedShapeSize(const MShape* first, const MShape* second)
{
    return sizeOf(combined(first, second));
}

QSize shapeOverhang(const MShape* first, const MShape* second)
{
    if (!first || !second || first->size() == MIntPoint() || second->size() == MIntPoint())
        return QSize(0, 0);
    const MIntRect a = first->inkBounds();
    const MIntRect b = second->inkBounds();
    // With a.left 5 and b.left 2 the overhang is 3 to the left; with a.top 10 and b.top 14 it is 4
    // above.
    return QSize(qMax(0, a.left - b.left), qMax(0, b.top - a.top));
}

void paintShapesAt(QPainter* painter, const MIntPoint& topLeft, const MShape* first, const MShape* second)
{
    MShape both = combined(first, second);
    if (both.size() == MIntPoint())
        return;
    // Figures know nothing of waiting text runs.
    const MUnbatchedTextRuns unbatched(painter);
    both.paintInkAt(painter, topLeft);
}

MShape* copyQuestionShape(const MShape* shape)
{
    return shape ? copyShapeByClass(*shape) : nullptr;
}

void writeQuestionShape(CArchive& ar, const MShape* shape)
{
    ar.writeInt32(shape ? 1 : 0);
    if (shape)
        figureServices().serializeShape(*const_cast<MShape*>(shape), ar);
}

MShape* readQuestionShape(CArchive& ar)
{
    qint32 flag = 0;
    ar.readInt32(flag);
    if (flag == 0)
        return nullptr;
    // Held by a unique_ptr so that a throw while reading frees the half-read shape; release then
    // makes the caller its owner.
    std::unique_ptr<MShape> shape(figureServices().createShape());
    figureServices().serializeShape(*shape, ar);
    return shape.release();
}
