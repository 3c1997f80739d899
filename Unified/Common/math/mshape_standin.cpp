// TEMPORARY stand-ins of the drawing elements; see the header for what they
// do until the drawing layer replaces them.

#include "mshape_standin.h"

#include "foundation/mintgeometry.h"
#include "math/mmathlist.h"
#include "math/mpiecewisefunction.h"
#include "util/textrun.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Measures and paints geometric elements that keep local coordinates with y growing upward; an
// origin is added only at painting. A shape owns its elements and merges their boxes into one,
// which layoutShape uses to set the whole shape into a line of text, either measuring or painting.
// Apart from that, an element's name can carry tagged text, which a shape parses as a piecewise
// function to produce its markup.
constexpr int kDefaultWidth = 10;
constexpr int kDefaultPenWord = 0x2000;
constexpr int kOpaque = 255;
const char* const kManualEditTag = "ManualEdit=";
// Has to equal the length of the tag above, since the text is read back by cutting off this many
// characters.
constexpr int kManualEditTagLength = 11;

// One horizontal and one vertical anchor bit can be combined; with none set, the position is the
// left end of the baseline.
constexpr int kAnchorRight = 0x02;
constexpr int kAnchorCentreX = 0x04;
constexpr int kAnchorTop = 0x08;
constexpr int kAnchorBottom = 0x20;
constexpr int kAnchorCentreY = 0x40;

constexpr int kOwnBaselineMode = 3;
const char* const kPiecewiseKeyword = "piecewise";
constexpr int kPiecewiseKeywordLength = 9;

QColor qColorOf(const MElementStyle& style)
{
    // The low byte is red and the third byte blue: 0x336699 gives red 0x99, green 0x66, blue 0x33.
    const int c = style.color();
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, style.alpha());
}

QPen penOf(const MElementStyle& style)
{
    QPen pen(qColorOf(style));
    pen.setWidth(style.width());
    // Qt's default square cap would run half the pen's width past each end point.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPointF placed(const MPoint& p, const MIntPoint& origin)
{
    return QPointF(origin.x + p.x, origin.y + p.y);
}

} // namespace

void MShapeBounds::include(double x, double y)
{
    // Rounded outward so that the integer box covers the point: (1.2, -0.5) gives x 1 ... 2 and y
    // -1 ... 0.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const int ax = int(std::ceil(x));
    const int ay = int(std::ceil(y));
    if (empty) {
        xMin = ix;
        yMin = iy;
        xMax = ax;
        yMax = ay;
        empty = false;
        return;
    }
    xMin = std::min(xMin, ix);
    yMin = std::min(yMin, iy);
    xMax = std::max(xMax, ax);
    yMax = std::max(yMax, ay);
}

void MShapeBounds::include(const MShapeBounds& other)
{
    // The corner fields of an empty box mark no point and would stretch this one if they were
    // included.
    if (other.empty)
        return;
    include(other.xMin, other.yMin);
    include(other.xMax, other.yMax);
}

// ---- style ---------------------------------------------------------------

MElementStyle::MElementStyle() : m_color(0), m_alpha(kOpaque), m_width(kDefaultWidth), m_penStyle(kDefaultPenWord)
{
}

MElementStyle::MElementStyle(int colour, int width, int lineStyle)
    : m_color(colour), m_alpha(kOpaque), m_width(width), m_penStyle(lineStyle)
{
}

void MElementStyle::setColor(int colour, int alpha)
{
    m_color = colour & 0xFFFFFF;
    m_alpha = alpha;
}

bool MElementStyle::operator==(const MElementStyle& other) const
{
    return m_color == other.m_color && m_alpha == other.m_alpha && m_width == other.m_width
        && m_penStyle == other.m_penStyle;
}

// ---- element base ----------------------------------------------------------

void MGeometryElement::setManualEdit(const CString& text)
{
    // Replaces the whole name; empty text leaves the former name, and with it a former tag, in
    // place.
    if (!text.isEmpty())
        m_name = CString(kManualEditTag) + text;
}

CString MGeometryElement::manualEditText() const
{
    // A name that holds only the tag counts as no text. The tag's case is ignored, so
    // "manualedit=abc" gives abc.
    if (m_name.getLength() <= kManualEditTagLength || m_name.left(kManualEditTagLength).compareNoCase(kManualEditTag) != 0)
        return CString();
    return m_name.mid(kManualEditTagLength);
}

// ---- segment ---------------------------------------------------------------

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MGeometryElement(name), from(start), to(end)
{
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    from = MPoint(from.x + dx, from.y + dy);
    to = MPoint(to.x + dx, to.y + dy);
}

MShapeBounds MSimpleLineSegment::bounds() const
{
    MShapeBounds b;
    b.include(from.x, from.y);
    b.include(to.x, to.y);
    return b;
}

void MSimpleLineSegment::paint(QPainter* painter, const MIntPoint& origin)
{
    // A Qt pen of width 0 still draws a one-pixel line, so such widths have to leave here.
    if (style.width() < 1)
        return;
    MScopedPainterState scope(painter);
    painter->setPen(penOf(style));
    painter->drawLine(placed(from, origin), placed(to, origin));
}

// ---- polygon ---------------------------------------------------------------

MSimplePolygon::MSimplePolygon(int mode, const CString& name) : MGeometryElement(name), fillMode(mode) {}

void MSimplePolygon::translate(double dx, double dy)
{
    for (MPoint& p : points)
        p = MPoint(p.x + dx, p.y + dy);
}

MShapeBounds MSimplePolygon::bounds() const
{
    MShapeBounds b;
    for (const MPoint& p : points)
        b.include(p.x, p.y);
    return b;
}

void MSimplePolygon::paint(QPainter* painter, const MIntPoint& origin)
{
    QPolygonF polygon;
    for (const MPoint& p : points)
        polygon << placed(p, origin);
    MScopedPainterState scope(painter);
    // Outline and fill are independent: a width below 1 drops the outline, while fill mode 1 still
    // fills in the style's colour.
    painter->setPen(style.width() >= 1 ? penOf(style) : QPen(Qt::NoPen));
    painter->setBrush(fillMode == 1 ? QBrush(qColorOf(style)) : QBrush(Qt::NoBrush));
    painter->drawPolygon(polygon);
}

// ---- label -----------------------------------------------------------------

MLabel::MLabel(const MMathList& content, const MPoint& position, int anchor, const CString& name)
    : MGeometryElement(name), m_content(new MMathList(content)), m_position(position), m_anchor(anchor)
{
}

// Copies the content as well, because each label deletes its own in the destructor.
MLabel::MLabel(const MLabel& other)
    : MGeometryElement(other), m_content(new MMathList(*other.m_content)), m_position(other.m_position),
      m_anchor(other.m_anchor)
{
}

MLabel::~MLabel()
{
    delete m_content;
}

MTextExtent MLabel::contentExtent() const
{
    return m_content->measure(nullptr);
}

void MLabel::translate(double dx, double dy)
{
    m_position = MPoint(m_position.x + dx, m_position.y + dy);
}

// Turns the anchored position into the left end of the baseline. A top anchor lowers the baseline
// by the ascent, a bottom anchor raises it by the depth. Centred, a width of 30 at x = 100 starts
// at 85, and a height of 20 with depth 4 puts the baseline at y - 6, so the text runs from y - 10
// to y + 10.
MIntPoint MLabel::baselineStart() const
{
    const MTextExtent e = contentExtent();
    int x = int(m_position.x);
    int y = int(m_position.y);
    if (m_anchor & kAnchorRight)
        x -= e.width();
    else if (m_anchor & kAnchorCentreX)
        x -= e.width() / 2;
    if (m_anchor & kAnchorTop)
        y -= e.ascent();
    else if (m_anchor & kAnchorBottom)
        y += e.depth();
    else if (m_anchor & kAnchorCentreY)
        y += e.depth() - e.height() / 2;
    return MIntPoint(x, y);
}

MShapeBounds MLabel::bounds() const
{
    const MTextExtent e = contentExtent();
    const MIntPoint start = baselineStart();
    MShapeBounds b;
    b.include(start.x, start.y - e.depth());
    b.include(start.x + e.width(), start.y + e.ascent());
    return b;
}

void MLabel::paint(QPainter* painter, const MIntPoint& origin)
{
    const MIntPoint start = baselineStart();
    MIntPoint pen(origin.x + start.x, origin.y + start.y);
    m_content->draw(painter, pen, 0);
}

// ---- shape -----------------------------------------------------------------

MShape::MShape(const CString& name) : MGeometryElement(name) {}

MShape::MShape(const MShape& other) : MGeometryElement(other), layoutMode(other.layoutMode)
{
    // Cloned, not shared: both shapes delete their elements, so a shared pointer would be deleted
    // twice.
    for (const MGeometryElement* e : other.m_elements)
        m_elements.append(e->clone());
}

MShape::~MShape()
{
    deleteAllElements();
}

void MShape::deleteAllElements()
{
    qDeleteAll(m_elements);
    m_elements.clear();
}

MGeometryElement* MShape::addElement(MGeometryElement* element)
{
    // The shape now owns the element and deletes it later, so the caller must neither delete it
    // nor add it a second time. Null is handed back without being stored.
    if (element)
        m_elements.append(element);
    return element;
}

MGeometryElement* MShape::elementAt(int index) const
{
    return index >= 0 && index < m_elements.size() ? m_elements.at(index) : nullptr;
}

bool MShape::hasStrokeElements() const
{
    for (const MGeometryElement* e : m_elements) {
        if (e->elementKind() == kElementSegment || e->elementKind() == kElementPolygon)
            return true;
        if (e->elementKind() == kElementShape && static_cast<const MShape*>(e)->hasStrokeElements())
            return true;
    }
    return false;
}

void MShape::translate(double dx, double dy)
{
    for (MGeometryElement* e : m_elements)
        e->translate(dx, dy);
}

MShapeBounds MShape::bounds() const
{
    MShapeBounds b;
    for (const MGeometryElement* e : m_elements)
        b.include(e->bounds());
    return b;
}

void MShape::paint(QPainter* painter, const MIntPoint& origin)
{
    // List order is painting order, so later elements cover earlier ones.
    for (MGeometryElement* e : m_elements)
        e->paint(painter, origin);
}

MTextExtent MShape::layoutShape(QPainter* painter, MIntPoint& pen, bool measureOnly)
{
    MShapeBounds b = bounds();
    // A shape without any extent still takes up a box of 1 x 1.
    if (b.empty)
        b.include(0, 0);
    const int w = b.xMax - b.xMin + 1;
    const int h = b.yMax - b.yMin + 1;
    MTextExtent extent(w, h, h);
    int shiftY = -b.yMax; // hanging: the top of the bounds on the baseline
    if (layoutMode == kOwnBaselineMode) {
        shiftY = 0;
        // The shape's own y = 0 lies on the baseline here. From -3 to 6 the height is 10 with
        // depth 3; a shape wholly above, 2 to 8, gets height 8 and depth 0, the gap to the
        // baseline included; one wholly below is all depth.
        if (b.yMin <= 0 && b.yMax >= 0)
            extent.set(w, h, -b.yMin);
        else if (b.yMin > 0)
            extent.set(w, b.yMax, 0);
        else
            extent.set(w, -b.yMin, -b.yMin);
    }
    if (!measureOnly && painter) {
        // Subtracting xMin puts the left edge at the pen, which then moves on by the width;
        // measuring leaves the pen where it was.
        paint(painter, MIntPoint(pen.x - b.xMin, pen.y + shiftY));
        pen.x += w;
    }
    return extent;
}

MTextExtent MShape::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutShape(painter, origin, flags != 0);
}

bool MShape::readPiecewiseTag(MPiecewiseFunction& function) const
{
    // The tag is the function's source text, which comes in brackets.
    CString text = manualEditText();
    CString head(text);
    head.trimLeft(" [");
    // The keyword is tested on the trimmed copy, but the parser gets the full text. The function
    // is usable only when this returns true.
    return head.left(kPiecewiseKeywordLength).compareNoCase(kPiecewiseKeyword) == 0 && function.parse(text);
}

bool MShape::canWriteMarkup(int mode) const
{
    // The tag is parsed anew at each call, so a changed name takes effect at once.
    MPiecewiseFunction function;
    return readPiecewiseTag(function) && function.canWriteMarkup(mode);
}

CString MShape::getMarkup(int mode) const
{
    MPiecewiseFunction function;
    return readPiecewiseTag(function) ? function.getMarkup(mode) : CString();
}
