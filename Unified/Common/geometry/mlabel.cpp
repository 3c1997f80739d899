// The label: construction, where its content sits (the anchor bits, the
// anchor chosen from a direction, the centre placed toward one), transforms
// of its points, painting (turned or not), bounds, fingerprint and record
// (version 2, or 3 with a rotation).

#include "mlabel.h"

#include "geometry/geometrynumbers.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "math/geometrynotation.h"
#include "math/mfancytext.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "math/pointgeometry.h"
#include "util/mloadingfutureversionexception.h"
#include "util/planegeometry.h"
#include "util/textrun.h"

#include <QPainter>

#include <climits>
#include <cmath>

M_IMPLEMENT_SERIAL(MLabel, CObject, 1)

namespace {

constexpr int kVersionTurned = 3;
constexpr int kVersionPlain = 2;
constexpr int kReferenceSince = 2;
constexpr int kTextLabelSize = 8;
const char* const kTextLabelFamily = "Arial";
// chooseAnchor's limiting angles: atan(h / (10 w)) and atan(10 h / w).
constexpr double kSectorRatio = 10;
constexpr double kFingerprintXWeight = 321010;
// A glyph overhangs its advance, or its run's height and depth, by less
// than this share of the run's height (an italic f by about a tenth).
constexpr int kGlyphOverhangDivisor = 4;

bool isExactZeroVector(const MVector& v)
{
    return v.x == 0 && v.y == 0;
}

double atanDegrees(double x)
{
    return radiansToDegrees(std::atan(x));
}

// Whether the list holds a figure, a function graph or a number line, also
// in a row of a list of rows.
bool holdsDrawing(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (object->isDrawing())
            return true;
        if (object->type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object->getObject());
            for (int r = 0; rows && r < rows->count(); ++r) {
                if (holdsDrawing(*rows->row(r)))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

// ---- construction ------------------------------------------------------------------

MLabel::MLabel() : MGeometryElement(CString()) {}

MLabel::MLabel(const MPoint& position, int anchor, const CString& name)
    : MGeometryElement(name), m_position(position), m_anchor(anchor)
{
}

MLabel::MLabel(const char* text, const MPoint& position, int anchor, const CString& name)
    : MLabel(CString(text), position, anchor, name)
{
}

MLabel::MLabel(const CString& text, const MPoint& position, int anchor, const CString& name)
    : MLabel(textLabelContent(text, kTextLabelSize, CString(kTextLabelFamily)), position, anchor, name)
{
}

MLabel::MLabel(const MMathObject& object, const MPoint& position, int anchor, const CString& name)
    : MGeometryElement(name), m_content(object), m_position(position), m_anchor(anchor)
{
}

MLabel::MLabel(const MMathList& content, const MPoint& position, int anchor, const CString& name)
    : MGeometryElement(name), m_content(content), m_position(position), m_anchor(anchor)
{
}

MLabel::MLabel(const MMathObject& object, const MPoint& position, const MVector& offset, const CString& name)
    : MGeometryElement(name), m_content(object), m_position(position), m_anchor(kAnchorCentred), m_offset(offset)
{
    chooseAnchor(offset.angleDegrees());
}

MLabel::MLabel(const MLabel& other) : MGeometryElement(CString())
{
    copyFrom(other);
}

MLabel::~MLabel() = default;

void MLabel::copyFrom(const MLabel& other)
{
    if (&other == this)
        return;
    copyStyleAndName(other);
    m_content.assign(other.m_content);
    m_position = other.m_position;
    m_anchor = other.m_anchor;
    m_offset = other.m_offset;
    m_centerPoint = other.m_centerPoint;
    m_referencePoint = other.m_referencePoint;
    m_hasReferencePoint = other.m_hasReferencePoint;
    m_rotation = other.m_rotation;
}

void MLabel::setContent(const MMathList& content)
{
    m_content.assign(content);
}

// ---- queries -------------------------------------------------------------------------

bool MLabel::isEqual(const MLabel& other) const
{
    return m_position.isEqual(other.m_position) && m_content.isEqual(other.m_content);
}

bool MLabel::hasInvalidContent() const
{
    return m_content.hasError();
}

bool MLabel::maxContentValue(double& out) const
{
    return m_content.getMaxConstantValue(out);
}

MPoint MLabel::textOrigin(const MTextExtent& e) const
{
    const int w = e.width();
    const int h = e.height();
    const int a = e.ascent();
    if (m_anchor == kAnchorCentrePoint)
        return MPoint(m_centerPoint.x - w / 2.0, m_centerPoint.y - (a - h / 2));
    double x = m_position.x;
    double y = m_position.y;
    if (m_anchor & kAnchorTop)
        y -= a;
    if (m_anchor & kAnchorBottom)
        y += e.depth();
    if (m_anchor & kAnchorCentreY)
        y -= a - h / 2;
    if (m_anchor & kAnchorRight)
        x -= w;
    if (m_anchor & kAnchorCentreX)
        x -= w / 2.0;
    return MPoint(x, y);
}

MTextExtent MLabel::contentExtent() const
{
    return m_content.measure(nullptr);
}

const MPoint& MLabel::pivot() const
{
    return m_anchor == kAnchorCentrePoint ? m_centerPoint : m_position;
}

// ---- placement -------------------------------------------------------------------------

void MLabel::setAnchor(int anchor)
{
    m_anchor = anchor;
    m_offset = MVector();
}

void MLabel::setDirection(const MVector& direction)
{
    m_offset = direction;
    chooseAnchor(direction.angleDegrees());
}

void MLabel::chooseAnchor(double angle)
{
    if (m_anchor == kAnchorCentrePoint) {
        placeCenterToward(angle);
        return;
    }
    const double f = normalizeDegrees(angle + 180);
    MIntPoint s = size();
    // An empty label has no box; its sectors are those of a square.
    if (s.x <= 0 || s.y <= 0)
        s = MIntPoint(1, 1);
    const double w = s.x;
    const double h = s.y;
    const double g = atanDegrees(h / (kSectorRatio * w));
    const double e = atanDegrees(kSectorRatio * h / w);
    struct Sector
    {
        bool matches;
        int anchor;
    };
    const Sector sectors[] = {
        { f <= g || f > 360 - g, 0x42 },
        { g < f && f < e, 0x0A },
        { e <= f && f <= 180 - e, 0x0C },
        { 180 - e < f && f < 180 - g, 0x09 },
        { 180 - g <= f && f <= 180 + g, 0x41 },
        { 180 + g < f && f < 180 + e, 0x21 },
        { 180 + e <= f && f <= 360 - e, 0x24 },
        { 360 - e < f && f < 360 - g, 0x22 },
    };
    for (const Sector& sector : sectors) {
        if (sector.matches)
            m_anchor = sector.anchor;
    }
}

void MLabel::placeCenterToward(double angle)
{
    const MIntPoint s = size();
    if (s.x <= 0 || s.y <= 0) {
        m_centerPoint = m_position;
        return;
    }
    const double w = s.x;
    const double h = s.y;
    const double d = normalizeDegrees(atanDegrees(h / w));
    const double e = normalizeDegrees(angle + 180);
    double corner = 360 - d;
    if (e < 90)
        corner = d;
    else if (e < 180)
        corner = 180 - d;
    else if (e < 270)
        corner = 180 + d;
    const double c = angleSpan(e, corner);
    const double distance = std::sqrt(w * w + h * h) / 2 * std::cos(degreesToRadians(c));
    m_centerPoint = m_position.offsetBy(MVector(e - 180).scaledBy(distance));
}

void MLabel::setReferencePoint(const MPoint& point)
{
    m_referencePoint = point;
    m_hasReferencePoint = 1;
}

// ---- content -----------------------------------------------------------------------------

void MLabel::setContentColor(int colour)
{
    for (int i = 0; i < m_content.count(); ++i) {
        MMathObject* object = m_content.at(i);
        if (object->type() == kMathObjectFancyText)
            static_cast<MFancyText*>(object->getObject())->setColor(colour);
        else if (object->type() == kMathObjectVerticalList)
            static_cast<MVerticalList*>(object->getObject())->setColor(colour);
        else
            object->setColor(colour);
    }
}

void MLabel::resetContent()
{
    m_content.invalidateLayout(1);
}

// ---- transforms ---------------------------------------------------------------------------

void MLabel::scale(double factor)
{
    if (m_hasReferencePoint) {
        const MVector toPosition(m_referencePoint, m_position);
        const MVector toCentre(m_referencePoint, m_centerPoint);
        m_referencePoint = MPoint(m_referencePoint.x * factor, m_referencePoint.y * factor);
        m_position = m_referencePoint.offsetBy(toPosition);
        m_centerPoint = m_referencePoint.offsetBy(toCentre);
        return;
    }
    m_position = MPoint(m_position.x * factor, m_position.y * factor);
    m_centerPoint = MPoint(m_centerPoint.x * factor, m_centerPoint.y * factor);
}

void MLabel::rotate(const MPoint& centre, double angle)
{
    m_position = rotatePointAbout(m_position, centre, angle);
    m_centerPoint = rotatePointAbout(m_centerPoint, centre, angle);
    m_referencePoint = rotatePointAbout(m_referencePoint, centre, angle);
    if (!isExactZeroVector(m_offset)) {
        m_offset = m_offset.rotatedBy(angle);
        chooseAnchor(m_offset.angleDegrees());
    }
}

void MLabel::translate(double dx, double dy)
{
    const MVector v(dx, dy);
    m_position.translate(v);
    m_centerPoint.translate(v);
    m_referencePoint.translate(v);
}

void MLabel::applyTransform(const MSimpleLineSegment& mirror)
{
    if (!isExactZeroVector(m_offset)) {
        const MPoint a = mirror.reflectPoint(m_position);
        const MPoint b = mirror.reflectPoint(m_position.offsetBy(m_offset));
        m_offset = MVector(a, b);
        m_position = a;
        chooseAnchor(m_offset.angleDegrees());
        return;
    }
    m_position = mirror.reflectPoint(m_position);
    m_referencePoint = mirror.reflectPoint(m_referencePoint);
}

template <typename F>
void MLabel::mapPoints(F&& f)
{
    if (!isExactZeroVector(m_offset)) {
        const MPoint a = f(m_position);
        const MPoint b = f(m_position.offsetBy(m_offset));
        m_offset = MVector(a, b);
        chooseAnchor(m_offset.angleDegrees());
    }
    m_position = f(m_position);
    m_centerPoint = f(m_centerPoint);
    m_referencePoint = f(m_referencePoint);
}

void MLabel::rotate3D(double z, double angle1, double angle2)
{
    mapPoints([&](const MPoint& p) { return projectPoint(p, z, angle1, angle2); });
}

void MLabel::mapLinear(const MVector& u, const MVector& v)
{
    mapPoints([&](const MPoint& p) { return mapPointLinear(p, u, v); });
}

// ---- painting and bounds -----------------------------------------------------------------------

MIntPoint MLabel::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (m_content.count() == 0)
        return MIntPoint();
    MIntPoint zero(0, 0);
    const MTextExtent e = painter ? m_content.draw(painter, zero, 1) : contentExtent();
    if (measure) {
        if (m_rotation == 0)
            return MIntPoint(e.width(), e.height());
        const MIntRect b = bounds();
        auto span = [](int a, int b) { return int(qMin<qint64>(qAbs(qint64(a) - b), INT_MAX)); };
        return MIntPoint(span(b.right, b.left), span(b.top, b.bottom));
    }
    const MPoint t = textOrigin(e);
    if (m_rotation != 0) {
        const MPoint& p = pivot();
        MScopedPainterState state(painter);
        painter->translate(origin.x, origin.y);
        painter->translate(QPointF(p.x, p.y));
        painter->rotate(m_rotation);
        MIntPoint pen(truncToInt(t.x - p.x), truncToInt(t.y - p.y));
        m_content.draw(painter, pen, 0);
    } else {
        MIntPoint pen(truncToInt(t.x + origin.x), truncToInt(t.y + origin.y));
        m_content.draw(painter, pen, 0);
    }
    return MIntPoint(e.width(), e.height());
}

bool MLabel::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const
{
    if (m_content.count() == 0)
        return false;
    const MTextExtent e = precise ? m_content.measureTightExtent() : contentExtent();
    const MPoint t = textOrigin(e).offsetBy(MVector(ox, oy));
    using geometrynumbers::addSaturated;
    using geometrynumbers::subSaturated;
    if (m_rotation == 0) {
        const int x = truncToInt(t.x);
        const int y = truncToInt(t.y);
        xMin = x;
        xMax = addSaturated(x, e.width());
        yMin = subSaturated(y, e.depth());
        yMax = addSaturated(y, e.ascent());
        return true;
    }
    const MPoint p = pivot().offsetBy(MVector(ox, oy));
    const MPoint corners[4] = { MPoint(t.x, t.y + e.ascent()), MPoint(t.x, t.y - e.depth()),
                                MPoint(t.x + e.width(), t.y + e.ascent()), MPoint(t.x + e.width(), t.y - e.depth()) };
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const MPoint c = rotatePointAbout(corners[i], p, m_rotation);
        minX = i == 0 ? c.x : qMin(minX, c.x);
        maxX = i == 0 ? c.x : qMax(maxX, c.x);
        minY = i == 0 ? c.y : qMin(minY, c.y);
        maxY = i == 0 ? c.y : qMax(maxY, c.y);
    }
    xMin = truncToInt(minX);
    xMax = truncToInt(maxX);
    yMin = truncToInt(minY);
    yMax = truncToInt(maxY);
    return true;
}

bool MLabel::inkBounds(MIntRect& box, const MIntRect& room) const
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!getBounds(0, 0, xMin, xMax, yMin, yMax, 0))
        return false;
    box = MIntRect(xMin, yMax, xMax, yMin);
    // A figure in the content measures its own ink into its extent already;
    // painting it to find its ink would paint the figures inside it again,
    // and theirs, at every level.
    if (holdsDrawing(m_content))
        return true;
    const MTextExtent extent = contentExtent();
    // No glyph reaches past its advance, or past the height and depth of
    // its run, by a quarter of the run's height.
    const int margin = extent.height() / kGlyphOverhangDivisor + 1;
    if (xMin - margin > room.left && xMax + margin < room.right && yMin - margin > room.bottom
        && yMax + margin < room.top)
        return true;
    const MIntRect ink = m_content.measureTightExtent2(1.0);
    if (ink.right < ink.left || ink.top < ink.bottom)
        return true;
    // Where painting puts the content's baseline start.
    const MPoint t = textOrigin(extent);
    QVector<MPoint> corners;
    if (m_rotation == 0) {
        const MPoint pen(truncToInt(t.x), truncToInt(t.y));
        corners = { pen.offsetBy(MVector(ink.left, ink.top)), pen.offsetBy(MVector(ink.right, ink.bottom)) };
    } else {
        const MPoint& p = pivot();
        const MPoint pen(p.x + truncToInt(t.x - p.x), p.y + truncToInt(t.y - p.y));
        for (const MVector& corner : { MVector(ink.left, ink.top), MVector(ink.left, ink.bottom),
                                       MVector(ink.right, ink.top), MVector(ink.right, ink.bottom) })
            corners << rotatePointAbout(pen.offsetBy(corner), p, m_rotation);
    }
    for (const MPoint& c : corners) {
        box.left = qMin(box.left, int(std::floor(c.x)));
        box.right = qMax(box.right, int(std::ceil(c.x)));
        box.bottom = qMin(box.bottom, int(std::floor(c.y)));
        box.top = qMax(box.top, int(std::ceil(c.y)));
    }
    return true;
}

int MLabel::fingerprint() const
{
    const MPoint p = geometrynumbers::snappedToWholeUnits(m_position);
    return roundToInt(p.x * kFingerprintXWeight + p.y) ^ m_content.getHash();
}

QList<MPrintable*> MLabel::getChildren() const
{
    return m_content.getChildren();
}

// ---- archive ------------------------------------------------------------------------------------

void MLabel::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(m_rotation != 0 ? kVersionTurned : kVersionPlain);
        ar.writeInt32(m_anchor);
        m_centerPoint.Serialize(ar);
        m_position.Serialize(ar);
        m_content.Serialize(ar);
        m_offset.Serialize(ar);
        ar.writeInt32(m_hasReferencePoint);
        m_referencePoint.Serialize(ar);
        if (m_rotation != 0)
            ar.writeInt32(m_rotation);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVersionTurned)
        throwLoadingFutureVersion();
    qint32 anchor = 0;
    ar.readInt32(anchor);
    m_anchor = anchor;
    m_centerPoint.Serialize(ar);
    m_position.Serialize(ar);
    m_content.Serialize(ar);
    m_offset.Serialize(ar);
    m_hasReferencePoint = 0;
    m_rotation = 0;
    if (version >= kReferenceSince) {
        qint32 has = 0;
        ar.readInt32(has);
        m_hasReferencePoint = has;
        m_referencePoint.Serialize(ar);
    }
    if (version >= kVersionTurned) {
        qint32 rotation = 0;
        ar.readInt32(rotation);
        m_rotation = rotation;
    }
}
