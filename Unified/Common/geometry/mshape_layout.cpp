// A shape's painting and bounds, its place on a line of text (the layout
// modes), and sizing: scaling to a width, height or area, shrinking to
// limits and aligning with the top of text.

#include "geometry/mshape.h"

#include "geometry/geometrynumbers.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/mpointlistelement.h"
#include "geometry/msimplelinesegment.h"

#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPen>

#include <cmath>

namespace {

const char* const kAlignmentSample = "Text";
// An edge may lie up to a twip past the whole-twip bounds, and antialiasing
// colours the pixel that it only reaches into.
constexpr int kAntialiasedEdge = 1;

// How far beside and how far above or below its bounds the pen of one
// element paints: half a pen width beside a stroke (at a square cap's
// corner the cap's half width besides), and at a mitred corner of a
// polygon, polyline or curve (an arrowhead's tip) up to the pen's mitre
// limit in widths. The bounds are whole twips cut off towards zero, so an
// edge may lie up to a twip past them, and antialiasing colours the pixel
// that an edge only reaches: every reach is a twip more. A label's glyphs
// are measured as painted.
struct PenReach
{
    int across = 0;
    int down = 0;
};

PenReach penReach(const MGeometryElement& element)
{
    if (dynamic_cast<const MPointElement*>(&element))
        return PenReach{ kAntialiasedEdge, kAntialiasedEdge };
    // Building the pen writes the style's own pen, so a copy builds it.
    MElementStyle style = element.style();
    const QPen pen = style.buildPen(0);
    auto whole = [](double v) { return int(std::ceil(v)) + kAntialiasedEdge; };
    if (pen.style() == Qt::NoPen || pen.widthF() <= 0)
        return PenReach{ whole(0), whole(0) };
    const double half = pen.widthF() / 2;
    const bool square = pen.capStyle() == Qt::SquareCap;
    if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        const double dx = std::abs(segment->endPoint().x - segment->startPoint().x);
        const double dy = std::abs(segment->endPoint().y - segment->startPoint().y);
        const double length = std::hypot(dx, dy);
        if (pen.capStyle() == Qt::RoundCap || length <= 0) {
            const int all = whole(pen.capStyle() == Qt::FlatCap ? 0.0 : square ? half * std::sqrt(2.0) : half);
            return PenReach{ all, all };
        }
        // The stroke's sides stand half a pen off the segment; a square cap
        // reaches half a pen on along it.
        const double cap = square ? half : 0.0;
        return PenReach{ whole((half * dy + cap * dx) / length), whole((half * dx + cap * dy) / length) };
    }
    if (dynamic_cast<const MPointListElement*>(&element) && pen.joinStyle() == Qt::MiterJoin) {
        const int mitre = whole(pen.miterLimit() * pen.widthF());
        return PenReach{ mitre, mitre };
    }
    const int all = whole(square ? half * std::sqrt(2.0) : half);
    return PenReach{ all, all };
}

// Widens the box (left, top = larger y, right, bottom) to hold what the
// element's pens paint. Labels count by their bounds, unless a room is
// given: then by their glyphs as painted where those may reach its edge.
void includeInk(const MGeometryElement& element, bool& started, MIntRect& box, const MIntRect* room)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!element.getBounds(0, 0, xMin, xMax, yMin, yMax, 0))
        return;
    if (const auto* shape = dynamic_cast<const MShape*>(&element)) {
        for (int i = 0; i < shape->elementCount(); ++i)
            includeInk(*shape->elementAt(i), started, box, room);
        return;
    }
    using geometrynumbers::addSaturated;
    using geometrynumbers::subSaturated;
    const auto* label = dynamic_cast<const MLabel*>(&element);
    // With a room given, only the labels are looked at again.
    if (room && !label)
        return;
    MIntRect ink(xMin, yMax, xMax, yMin);
    if (label) {
        // Painting cuts the label's place off towards zero where it stands,
        // which may set it a twip from where it stands at the origin.
        if (room && label->inkBounds(ink, *room))
            ink = MIntRect(subSaturated(ink.left, kAntialiasedEdge), addSaturated(ink.top, kAntialiasedEdge),
                           addSaturated(ink.right, kAntialiasedEdge), subSaturated(ink.bottom, kAntialiasedEdge));
    } else {
        const PenReach reach = penReach(element);
        ink = MIntRect(subSaturated(xMin, reach.across), addSaturated(yMax, reach.down),
                       addSaturated(xMax, reach.across), subSaturated(yMin, reach.down));
    }
    if (!started) {
        box = ink;
        started = true;
        return;
    }
    box.set(qMin(box.left, ink.left), qMax(box.top, ink.top), qMax(box.right, ink.right),
            qMin(box.bottom, ink.bottom));
}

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

MIntRect MShape::inkBounds() const
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!getBounds(0, 0, xMin, xMax, yMin, yMax, 0))
        return MIntRect();
    // The bounds and the strokes first; then the glyphs of the labels that
    // may reach past that box (painting every label to find its ink would
    // cost more than the rest of the figure's layout).
    MIntRect box(xMin, yMax, xMax, yMin);
    bool started = true;
    for (const MGeometryElement* e : m_elements)
        includeInk(*e, started, box, nullptr);
    const MIntRect strokes = box;
    for (const MGeometryElement* e : m_elements)
        includeInk(*e, started, box, &strokes);
    return box;
}

void MShape::paintInkAt(QPainter* painter, const MIntPoint& point)
{
    const MIntRect ink = inkBounds();
    using geometrynumbers::subSaturated;
    paint(painter, MIntPoint(subSaturated(point.x, ink.left), subSaturated(point.y, ink.top)), 0);
}

MTextExtent MShape::layoutShape(QPainter* painter, MIntPoint& pen, bool measureOnly)
{
    using geometrynumbers::addSaturated;
    using geometrynumbers::negSaturated;
    using geometrynumbers::subSaturated;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const bool bounded = getBounds(0, 0, xMin, xMax, yMin, yMax, 0);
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
    // The room on each side holds what the pens paint past the bounds; the
    // shape is painted that far in from the left.
    const MIntRect ink = bounded ? inkBounds() : MIntRect(xMin, yMax, xMax, yMin);
    const int before = subSaturated(xMin, ink.left);
    const int after = subSaturated(ink.right, xMax);
    const int above = subSaturated(ink.top, yMax);
    const int below = subSaturated(yMin, ink.bottom);
    extent.set(addSaturated(extent.width(), addSaturated(before, after)),
               addSaturated(extent.height(), addSaturated(above, below)), addSaturated(extent.depth(), below));
    if (measureOnly)
        return extent;
    int y = subSaturated(pen.y, yMax);
    if (m_layoutMode == kLayoutStanding)
        y = subSaturated(pen.y, yMin);
    else if (m_layoutMode == kLayoutOwnBaseline)
        y = pen.y;
    paint(painter, MIntPoint(addSaturated(subSaturated(pen.x, xMin), before), y), 0);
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
