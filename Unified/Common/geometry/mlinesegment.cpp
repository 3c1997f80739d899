// The segment figure: access to its segment, arrowheads, labels beside it,
// the length label, perpendiculars, and its record (the shape record, then
// version 1).

#include "mlinesegment.h"

#include "geometry/labelbuilders.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "foundation/carchive.h"
#include "util/numerichelpers.h"
#include "util/planegeometry.h"

#include <memory>

M_IMPLEMENT_SERIAL(MLineSegment, MShape, 1)

namespace {

constexpr int kFigureVersion = 1;
// Arrowheads: the tip stands this many pen widths beyond the end, and a
// shortened end moves in by as much plus a fixed gap.
constexpr double kTipWidths = 1.75;
// A shortened end moves in by 1.75 widths + 18 and the tip then stands 1.75 widths out again, so
// the tip stops 18 short of the old end at any pen width: at width 8 the end moves in 32 and the
// tip comes back 14.
constexpr double kShortenGap = 18;
// Labels beside the segment (modes 40 and 50) keep this distance.
constexpr double kSideLabelGap = 50;
// The length label's number.
constexpr int kLengthLabelSize = 9;
constexpr double kFuzz = 4;
// A perpendicular's arm must be longer than this to carry the bracket.
constexpr double kBracketArmMinimum = 210;

} // namespace

// ---- construction -------------------------------------------------------------------

MLineSegment::MLineSegment(const CString& name) : MShape(name + kGroupSuffix) {}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MLineSegment(MPoint(x1, y1), MPoint(x2, y2), name)
{
}

MLineSegment::MLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MShape(name + kGroupSuffix)
{
    // The segment must be the first element added, because the copy constructor finds it again as
    // element 0. m_segment is only a second pointer to that element.
    m_segment = new MSimpleLineSegment(start, end, name);
    addElement(m_segment);
}

MLineSegment::MLineSegment(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    // Looked up in this figure's own list, since a pointer taken from the other figure would lead
    // into that figure's elements. It is null when element 0 is not a line segment.
    m_segment = dynamic_cast<MSimpleLineSegment*>(elementAt(0));
}

// The cast picks the MShape constructor; without it this constructor would delegate to itself.
MLineSegment::MLineSegment(const MLineSegment& other) : MLineSegment(static_cast<const MShape&>(other)) {}

// ---- the segment ----------------------------------------------------------------------

MPoint MLineSegment::startPoint() const
{
    return m_segment ? m_segment->startPoint() : MPoint();
}

MPoint MLineSegment::endPoint() const
{
    return m_segment ? m_segment->endPoint() : MPoint();
}

// Only the segment changes here and in the other setters: arrowheads, labels and perpendiculars
// are placed from the ends as they stand when added, and do not follow.
void MLineSegment::setStartPoint(const MPoint& p)
{
    if (m_segment)
        m_segment->setStartPoint(p);
}

void MLineSegment::setEndPoint(const MPoint& p)
{
    if (m_segment)
        m_segment->setEndPoint(p);
}

void MLineSegment::reverse()
{
    if (m_segment)
        m_segment->swapEnds();
}

MPoint MLineSegment::pointAt(double t) const
{
    return m_segment ? m_segment->pointAt(t) : MPoint();
}

double MLineSegment::length() const
{
    return m_segment ? m_segment->length() : 0;
}

MVector MLineSegment::direction() const
{
    return m_segment ? m_segment->direction() : MVector();
}

void MLineSegment::extendEnd(double d)
{
    if (m_segment)
        m_segment->extendEnd(d);
}

double MLineSegment::distanceToLine(const MPoint& p) const
{
    return m_segment ? m_segment->distanceToLine(p) : 0;
}

bool MLineSegment::isLeftOfLine(const MPoint& p) const
{
    return m_segment && m_segment->isLeftOf(p);
}

// ---- arrows --------------------------------------------------------------------------------

MSimplePolygon* MLineSegment::addArrowAt(bool atStart, double size, bool shorten)
{
    if (!m_segment)
        return nullptr;
    const double w = m_segment->style().width();
    const MVector u = m_segment->direction();
    // Points away from the segment at the chosen end, so the same steps serve both ends: a
    // positive distance goes out, a negative one in.
    const MVector outward = atStart ? u.negated() : u;
    MPoint end = atStart ? m_segment->startPoint() : m_segment->endPoint();
    if (shorten) {
        end = end.offsetBy(outward.scaledBy(-(kTipWidths * w + kShortenGap)));
        if (atStart)
            m_segment->setStartPoint(end);
        else
            m_segment->setEndPoint(end);
    }
    // Measured from the end after any shortening, so the head stays with the moved end.
    const MPoint tip = end.offsetBy(outward.scaledBy(kTipWidths * w));
    return addArrowhead(tip, outward, size, name() + (atStart ? " Point 1 Arrow" : " Point 2 Arrow"));
}

MSimplePolygon* MLineSegment::addStartArrow(double size, bool shorten)
{
    return addArrowAt(true, size, shorten);
}

MSimplePolygon* MLineSegment::addEndArrow(double size, bool shorten)
{
    return addArrowAt(false, size, shorten);
}

MSimplePolygon* MLineSegment::addArrows(double size, bool shorten)
{
    addStartArrow(size, shorten);
    return addEndArrow(size, shorten);
}

// ---- labels -----------------------------------------------------------------------------------

MLabel* MLineSegment::addLabelAt(const MLabel& label, bool left, double t, double distance, int mode,
                                 const CString& labelName, bool dot)
{
    const MPoint at = pointAt(t);
    if (dot)
        addElement(new MPointElement(at, CString()));
    MVector n = direction().rotatedBy(90);
    if (!left)
        n = n.negated();
    // The template stays as it was and remains the caller's; the figure adds and returns the copy.
    auto* copy = new MLabel(label);
    copy->setName(labelName.isEmpty() ? name() + " Label" : labelName);
    if (mode == kPlaceCentred) {
        copy->setAnchor(kAnchorCentred);
        // Half the label's diagonal reaches its corners, so the label clears the point at whatever
        // angle the segment runs: a 300 by 400 label with distance 20 has its centre 250 + 20 =
        // 270 away.
        const MIntPoint s = copy->size();
        copy->setPosition(at.offsetBy(n.scaledBy(halfHypotenuse(s.x, s.y) + distance)));
    } else {
        if (mode != kPlaceChosenAnchor)
            copy->setAnchor(kAnchorCentrePoint);
        copy->setPosition(at.offsetBy(n.scaledBy(distance + kSideLabelGap)));
        copy->setDirection(n);
    }
    addElement(copy);
    return copy;
}

MLabel* MLineSegment::addLengthLabel(bool left, double length, double step, double scale)
{
    if (length <= 0) {
        // The parameter hides the method, hence the class name in the call. Division by a scale
        // near 0 is skipped, which leaves the length in page units; a segment 3600 long at scale
        // 1440 gives 2.5.
        length = MLineSegment::length();
        if (!isApproxEqual(scale, 0, kFuzz))
            length /= scale;
    }
    // This label is only a template, freed on return, since addLabelAt adds its own copy. Distance
    // 0 still leaves the fixed gap of 50 beside the middle.
    const std::unique_ptr<MLabel> shown(numberLabel(roundToMultiple(length, step), CString(), kLengthLabelSize, 0));
    return addLabelAt(*shown, left, 0.5, 0, kPlaceCentreToward, CString(), false);
}

// ---- perpendiculars -------------------------------------------------------------------------------

MLineSegment* MLineSegment::addPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                             const CString& perpendicularName)
{
    if (!m_segment)
        return nullptr;
    const MPoint foot = pointAt(t);
    const MVector u = direction();
    const MPoint right = foot.offsetBy(u.rotatedBy(-90).scaledBy(rightLength));
    const MPoint left = foot.offsetBy(u.rotatedBy(90).scaledBy(leftLength));
    auto* perpendicular = new MLineSegment(right, left, perpendicularName);
    addElement(perpendicular);
    if (bracket) {
        // The bracket needs a point of the segment away from the foot: at t = 1 the foot is the
        // end point, so the start serves, and at t = 0 it is the other way round.
        const MPoint reference = t >= 0.5 ? startPoint() : endPoint();
        // The bracket goes on the longer arm, the left one when both are equal. Arms of 300 and
        // 200 get it on the 300 side; arms of 210 and 100 get none, but the perpendicular is still
        // added.
        const bool rightArm = rightLength > leftLength;
        const double armLength = rightArm ? rightLength : leftLength;
        if (armLength > kBracketArmMinimum)
            addRightAngleBracket(reference, foot, rightArm ? right : left, 1.0, 0,
                                 perpendicularName + " Right Angle Bracket");
    }
    return perpendicular;
}

// ---- archive ---------------------------------------------------------------------------------------

void MLineSegment::Serialize(CArchive& ar)
{
    serializeWithOwnElement(ar, m_segment, kFigureVersion);
}
