// A shape's painting and bounds, its place on a line of text (the layout
// modes), and sizing: scaling to a width, height or area, shrinking to
// limits and aligning with the top of text.

#include "geometry/mshape.h"

#include "geometry/geometrynumbers.h"

#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <cmath>

namespace {

const char* const kAlignmentSample = "Text";

} // namespace

MIntPoint MShape::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (!measure) {
        for (MGeometryElement* e : m_elements)
            e->paint(painter, origin, 0);
    }
    return size();
}

bool MShape::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const
{
    bool started = false;
    for (const MGeometryElement* e : m_elements) {
        int a = 0, b = 0, c = 0, d = 0;
        if (e->getBounds(ox, oy, a, b, c, d, precise))
            geometrynumbers::includeBox(started, xMin, xMax, yMin, yMax, a, b, c, d);
    }
    return started;
}

MIntPoint MShape::paintAt(QPainter* painter, const MIntPoint& point, int measure)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!getBounds(0, 0, xMin, xMax, yMin, yMax, 0))
        return paint(painter, point, measure);
    using geometrynumbers::subSaturated;
    return paint(painter, MIntPoint(subSaturated(point.x, xMin), subSaturated(point.y, yMax)), measure);
}

MTextExtent MShape::layoutShape(QPainter* painter, MIntPoint& pen, bool measureOnly)
{
    using geometrynumbers::addSaturated;
    using geometrynumbers::negSaturated;
    using geometrynumbers::subSaturated;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
    const int w = addSaturated(subSaturated(xMax, xMin), 1);
    const int h = addSaturated(subSaturated(yMax, yMin), 1);
    MTextExtent extent(w, h, h);
    if (m_layoutMode == kLayoutStanding) {
        extent.set(w, h, 0);
    } else if (m_layoutMode == kLayoutOwnBaseline) {
        if (yMin <= 0 && yMax >= 0)
            extent.set(w, h, negSaturated(yMin));
        else if (yMin > 0)
            extent.set(w, yMax, 0);
        else
            extent.set(w, negSaturated(yMin), negSaturated(yMin));
    }
    if (measureOnly)
        return extent;
    int y = subSaturated(pen.y, yMax);
    if (m_layoutMode == kLayoutStanding)
        y = subSaturated(pen.y, yMin);
    else if (m_layoutMode == kLayoutOwnBaseline)
        y = pen.y;
    paint(painter, MIntPoint(subSaturated(pen.x, xMin), y), 0);
    pen.x = addSaturated(pen.x, extent.width());
    return extent;
}

// ---- sizing -----------------------------------------------------------------------------

void MShape::scaleToWidth(double width)
{
    // A shape without bounds has no size to scale from.
    const MIntPoint s = size();
    if (s.x > 0)
        scale(width / s.x);
}

void MShape::scaleToHeight(double height)
{
    const MIntPoint s = size();
    if (s.y > 0)
        scale(height / s.y);
}

void MShape::scaleToArea(double area)
{
    const MIntPoint s = size();
    if (s.x > 0 && s.y > 0)
        scale(std::sqrt(area / (double(s.x) * s.y)));
}

void MShape::shrinkToLimits(double maxArea, double maxHeight, double maxWidth)
{
    if (maxArea > 0) {
        const MIntPoint s = size();
        if (double(s.x) * s.y > maxArea)
            scaleToArea(maxArea);
    }
    if (maxHeight > 0 && size().y > maxHeight)
        scaleToHeight(maxHeight);
    if (maxWidth > 0 && size().x > maxWidth)
        scaleToWidth(maxWidth);
}

int MShape::alignToTextLine(int pixelSize)
{
    MScratchTwipsPainter scratch;
    QFont font = defaultFont();
    font.setPixelSize(qMax(1, pixelSize));
    MIntPoint pen(0, 0);
    const MTextExtent text = drawTextRun(scratch.painter(), font, QString::fromLatin1(kAlignmentSample), pen, 1);
    moveCornerToOrigin(4);
    translate(0, text.ascent());
    m_layoutMode = kLayoutOwnBaseline;
    return 0;
}
