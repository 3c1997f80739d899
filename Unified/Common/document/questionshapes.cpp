/*
 * Measures, queries and paints the figures of a question, one or two at a time. Label queries
 * share one recursive walk through nested shapes, while sizes and painting share one joint
 * bounding box, so two overlaid figures are measured exactly as they are painted. A null figure
 * counts as absent throughout. The archive functions handle only the absent figure, stored as a
 * 32-bit zero, and throw for anything else.
 */
#include "questionshapes.h"

#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mshape_standin.h"

#include <QPainter>

#include <functional>

namespace {

// True when the test holds for a label anywhere in the figure.
bool anyLabel(const MShape& shape, const std::function<bool(const MLabel&)>& test)
{
    // Depth first, stopping at the first label that passes; a nested shape is searched with the
    // same test.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (element->elementKind() == kElementLabel && test(*static_cast<const MLabel*>(element)))
            return true;
        if (element->elementKind() == kElementShape && anyLabel(*static_cast<const MShape*>(element), test))
            return true;
    }
    return false;
}

MShapeBounds boundsOf(const MShape* first, const MShape* second)
{
    MShapeBounds bounds;
    if (first)
        bounds.include(first->bounds());
    if (second)
        bounds.include(second->bounds());
    return bounds;
}

QSize sizeOf(const MShapeBounds& bounds)
{
    // An empty box has no meaningful limits, so it is answered before any subtraction.
    return bounds.empty ? QSize(0, 0) : QSize(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin);
}

[[noreturn]] void refuseFigure(const char* what)
{
    throw MArchiveException(QString::fromLatin1("A figure in a question cannot be %1 by this version")
                                .arg(QLatin1String(what)));
}

} // namespace

bool shapeHasInvalidLabel(const MShape* shape)
{
    return shape && anyLabel(*shape, [](const MLabel& label) { return label.content().hasError(); });
}

bool shapeLabelsContainNodeKind(const MShape* shape, int kind)
{
    return shape && anyLabel(*shape, [kind](const MLabel& label) { return label.content().containsNodeKind(kind); });
}

void resetShapeLabels(MShape* shape)
{
    if (!shape)
        return;
    // The test returns false for each label, which keeps the walk going until all of them are
    // reset.
    anyLabel(*shape, [](const MLabel& label) {
        label.content().invalidateLayout(1);
        return false;
    });
}

bool shapeHasStrokes(const MShape* shape)
{
    return shape && shape->hasStrokeElements();
}

QSize shapeSize(const MShape* shape)
{
    return sizeOf(boundsOf(shape, nullptr));
}

QSize combinedShapeSize(const MShape* first, const MShape* second)
{
    return sizeOf(boundsOf(first, second));
}

QSize shapeOverhang(const MShape* first, const MShape* second)
{
    if (!first || !second)
        return QSize(0, 0);
    const MShapeBounds a = first->bounds();
    const MShapeBounds b = second->bounds();
    if (a.empty || b.empty)
        return QSize(0, 0);
    // With a.xMin = 100 and b.xMin = 40 the overhang to the left is 60; y grows upwards, so yMax
    // is the top edge.
    return QSize(qMax(0, a.xMin - b.xMin), qMax(0, b.yMax - a.yMax));
}

void paintShapesAt(QPainter* painter, const MIntPoint& topLeft, const MShape* first, const MShape* second)
{
    const MShapeBounds bounds = boundsOf(first, second);
    if (bounds.empty)
        return;
    // The figures' own (0, 0) goes where the box's top-left corner lands there.
    const MIntPoint origin(topLeft.x - bounds.xMin, topLeft.y - bounds.yMax);
    // Both figures get the same origin, which keeps their relative position; the second is painted
    // over the first.
    if (first)
        const_cast<MShape*>(first)->paint(painter, origin);
    if (second)
        const_cast<MShape*>(second)->paint(painter, origin);
}

void writeQuestionShape(CArchive& ar, const MShape* shape)
{
    if (shape)
        refuseFigure("stored");
    ar.writeInt32(0);
}

MShape* readQuestionShape(CArchive& ar)
{
    qint32 flag = 0;
    ar.readInt32(flag);
    // The exception leaves before anything after the flag is consumed.
    if (flag != 0)
        refuseFigure("read");
    return nullptr;
}
