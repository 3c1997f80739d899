// The Bezier figure: building its curve by segments, arrowheads along the
// curve, labels at its anchors, the control-polygon display and its record
// (the shape record, then version 1).

#include "mbezierfigure.h"

#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/pointgeometry.h"
#include "util/planegeometry.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MBezierFigure, MShape, 1)

namespace {

constexpr int kFigureVersion = 1;
// Where the end directions are read from the curve's derivative.
constexpr double kStartTangentAt = 0.1;
constexpr double kEndTangentAt = 0.8;
constexpr double kIncomingTangentAt = 0.9;
// A bend counts as straight within this many degrees of 180.
constexpr double kStraightTolerance = 1;
constexpr double kBendVectorLength = 20;
// The control-polygon display.
constexpr int kAnchorDotWidth = 90;
constexpr int kControlDotWidth = 60;
constexpr int kControlColour = 0x00FF00;
constexpr int kOpaque = 255;

// The derivative at t of the cubic segment whose four points start at index first; first must
// therefore be the index of an anchor, a multiple of 3.
MVector derivativeOf(const MSimpleBezierFigure& curve, int first, double t)
{
    double dx = 0;
    double dy = 0;
    bezierTangent(curve.pointAt(first), curve.pointAt(first + 1), curve.pointAt(first + 2), curve.pointAt(first + 3), t,
                  dx, dy);
    return MVector(dx, dy);
}

bool isZeroVector(const MVector& v)
{
    return MVector().differs(v) == 0;
}

} // namespace

MBezierFigure::MBezierFigure(const CString& name) : MShape(name + kGroupSuffix)
{
    m_curve = new MSimpleBezierFigure(name);
    addElement(m_curve);
}

MBezierFigure::MBezierFigure(const MShape& other) : MShape(CString())
{
    // The curve pointer has to be looked up among this figure's own elements after the copy;
    // taking it from the other figure would leave both working on one curve.
    copyFrom(other);
    adoptCurve();
}

MBezierFigure::MBezierFigure(const MBezierFigure& other) : MBezierFigure(static_cast<const MShape&>(other)) {}

void MBezierFigure::adoptCurve()
{
    // Null when element 0 is missing or of another class, which is why the methods that use the
    // curve test the pointer first.
    m_curve = dynamic_cast<MSimpleBezierFigure*>(elementAt(0));
}

// ---- the curve --------------------------------------------------------------------------

void MBezierFigure::appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p3)
{
    if (m_curve)
        m_curve->appendSegment(p0, c1, c2, p3);
}

void MBezierFigure::curveTo(const MPoint& c1, const MPoint& c2, const MPoint& p3)
{
    if (m_curve)
        m_curve->curveTo(c1, c2, p3);
}

void MBezierFigure::clearPoints()
{
    if (m_curve)
        m_curve->deleteAllPoints();
}

int MBezierFigure::segmentCount() const
{
    return m_curve ? m_curve->segmentCount() : 0;
}

// ---- arrows -------------------------------------------------------------------------------

MSimplePolygon* MBezierFigure::addStartArrow(double size)
{
    if (!m_curve)
        return nullptr;
    const MPoint start = m_curve->pointAt(0);
    const MPoint control = m_curve->pointAt(1);
    // Both choices point out of the curve. When the first control point lies on the start, the
    // derivative at t = 0 is zero and gives no direction, so it is read a little way in, at 0.1,
    // and negated because it runs into the curve.
    const MVector direction = start.isEqual(control) ? derivativeOf(*m_curve, 0, kStartTangentAt).negated()
                                                     : MVector(control, start);
    return addArrowhead(start, direction, size, name() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addEndArrow(double size)
{
    if (!m_curve)
        return nullptr;
    const int n = m_curve->pointCount();
    // The last segment begins at n - 4, as neighbouring segments share an anchor: two segments
    // have 7 points and the second starts at 3. The derivative already points forwards, out of the
    // end, so it isn't negated.
    return addArrowhead(m_curve->pointAt(n - 1), derivativeOf(*m_curve, n - 4, kEndTangentAt), size,
                        name() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addArrows(double size)
{
    // Both arrowheads are added, but the caller gets a pointer to the end one alone.
    addStartArrow(size);
    return addEndArrow(size);
}

// ---- labels ----------------------------------------------------------------------------------

MLabel* MBezierFigure::labelAnchor(int index, const MLabel& label, double gap, int mode, const CString& labelName)
{
    if (!m_curve)
        return nullptr;
    const int anchors = m_curve->anchorCount();
    if (index < 0 || index >= anchors)
        return nullptr;
    // Two control points stand between neighbouring anchors, so anchor 2 is point 6.
    const int at = 3 * index;
    const MPoint p = m_curve->pointAt(at);
    MVector d;
    if (index == 0) {
        // At either end the direction runs from the neighbouring control point to the anchor,
        // which carries the label on past the end of the curve.
        d = MVector(m_curve->pointAt(1), p);
    } else if (index == anchors - 1) {
        d = MVector(m_curve->pointAt(at - 1), p);
    } else {
        // At an inner anchor both vectors start at the anchor, one back along the incoming segment
        // and one forward along the outgoing one. A control point lying on the anchor gives a zero
        // vector without an angle, so the derivative nearby stands in for it.
        MVector in(p, m_curve->pointAt(at - 1));
        if (isZeroVector(in))
            in = derivativeOf(*m_curve, at - 3, kIncomingTangentAt).negated();
        MVector out(p, m_curve->pointAt(at + 1));
        if (isZeroVector(out))
            out = derivativeOf(*m_curve, at, kStartTangentAt);
        // An angle of 180 degrees between the two means that the curve passes straight through.
        if (std::fabs(angleSpan(in.angleDegrees(), out.angleDegrees()) - 180) > kStraightTolerance) {
            in = in.normalized().scaledBy(kBendVectorLength);
            out = out.normalized().scaledBy(kBendVectorLength);
            d = in.plus(out).negated();
        } else {
            // On a straight run the two vectors nearly cancel, so their sum has no useful
            // direction; a quarter turn from the incoming one is used instead.
            d = in.rotatedBy(90);
        }
    }
    return addLabelAlong(label, p, d, gap, mode, labelName);
}

MLabel* MBezierFigure::labelLastAnchor(const MLabel& label, double gap, int mode, const CString& labelName)
{
    // Without a curve the index is -1, which labelAnchor refuses.
    return labelAnchor(m_curve ? m_curve->anchorCount() - 1 : -1, label, gap, mode, labelName);
}

void MBezierFigure::showControlPoints()
{
    if (!m_curve)
        return;
    const int count = m_curve->pointCount();
    if (count < 4)
        return;
    auto dot = [this](const MPoint& at, int width, bool control) {
        auto* point = new MPointElement(at, CString());
        point->style().setWidth(width);
        if (control)
            point->style().setColor(kControlColour, kOpaque);
        addElement(point);
    };
    auto dash = [this](const MPoint& from, const MPoint& to) {
        auto* line = new MSimpleLineSegment(from, to, CString());
        line->style().setColor(kControlColour, kOpaque).setPenStyle(kLineDash);
        addElement(line);
    };
    // Each pass draws one segment's first anchor, its two control points and the dashed lines to
    // them. The end anchor is left to the next pass, where it comes first, so shared anchors get
    // one dot: 7 points give passes at 0 and 3, and point 6 is drawn after the loop.
    for (int i = 0; i < count - 1; i += 3) {
        dot(m_curve->pointAt(i), kAnchorDotWidth, false);
        dot(m_curve->pointAt(i + 1), kControlDotWidth, true);
        dot(m_curve->pointAt(i + 2), kControlDotWidth, true);
        dash(m_curve->pointAt(i), m_curve->pointAt(i + 1));
        dash(m_curve->pointAt(i + 2), m_curve->pointAt(i + 3));
    }
    dot(m_curve->pointAt(count - 1), kAnchorDotWidth, false);
}

// ---- archive ------------------------------------------------------------------------------------

void MBezierFigure::Serialize(CArchive& ar)
{
    serializeWithOwnElement(ar, m_curve, kFigureVersion);
}
