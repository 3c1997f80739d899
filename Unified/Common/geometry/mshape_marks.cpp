// The marks figures are decorated with: filled arrowheads, right-angle
// brackets and concentric angle arcs, and labels placed at a vertex, inside
// an angle or along a direction. Each appends what it makes and returns it.

#include "geometry/mshape.h"

#include "geometry/mlabel.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/angleconstructions.h"
#include "math/pointgeometry.h"
#include "util/planegeometry.h"

#include <utility>

namespace {

constexpr int kOpaque = 255;

// The arrowhead, for a unit direction D towards the tip P and size s: barbs
// 55 s back at 164 degrees either side, bent outwards by 8 degrees for
// another 38 s, and a notch 64 s behind the tip on the axis.
constexpr double kBarbAngle = 164;
constexpr double kBarbLength = 55;
constexpr double kBarbBend = 8;
constexpr double kBarbTipLength = 38;
constexpr double kNotchDepth = 64;
constexpr int kArrowheadWidth = 10;
constexpr int kArrowheadPenWord = 0x2100;

// The legs of a right-angle bracket.
constexpr double kBracketLeg = 140;

// The angle arcs: the template's radius before it is set, the largest step
// between two arcs.
constexpr double kTemplateArcRadius = 20;
constexpr double kMaxArcStep = 90;

// Labels keep this margin from the point they stand by; an angle without an
// arc keeps its labels this far out.
constexpr double kLabelMargin = 10;
constexpr double kAngleLabelBase = 40;
// The ink box of an angle label is fitted with this much room around it.
constexpr int kInkBoxRoom = 20;

double halfDiagonal(const MLabel& label)
{
    const MIntPoint s = label.size();
    return halfHypotenuse(s.x, s.y);
}

// Modes 40 and 50 and the rest (Algorithms): centred on the direction or with
// the anchor chosen from it, at the position.
void placeToward(MLabel& label, const MPoint& position, const MVector& d, int mode)
{
    if (mode != kPlaceChosenAnchor)
        label.setAnchor(kAnchorCentrePoint);
    label.setPosition(position);
    label.setDirection(d);
}

} // namespace

MSimplePolygon* MShape::addArrowhead(const MPoint& tip, const MVector& direction, double size, const CString& name)
{
    const MVector d = direction.normalized();
    const MPoint b1 = tip.offsetBy(d.rotatedBy(-kBarbAngle).scaledBy(kBarbLength * size));
    const MPoint b2 = b1.offsetBy(MVector(tip, b1).normalized().rotatedBy(kBarbBend).scaledBy(kBarbTipLength * size));
    const MPoint notch = tip.offsetBy(d.scaledBy(-kNotchDepth * size));
    const MPoint a1 = tip.offsetBy(d.rotatedBy(kBarbAngle).scaledBy(kBarbLength * size));
    const MPoint a2 = a1.offsetBy(MVector(tip, a1).normalized().rotatedBy(-kBarbBend).scaledBy(kBarbTipLength * size));
    auto* head = new MSimplePolygon(1, name);
    for (const MPoint& p : { tip, b1, b2, notch, a2, a1 })
        head->addPoint(p);
    head->style().setWidth(kArrowheadWidth);
    head->style().setPenStyle(kArrowheadPenWord);
    addElement(head);
    return head;
}

MShape* MShape::addRightAngleBracket(const MPoint& a, const MPoint& v, const MPoint& b, double factor, int colour,
                                     const CString& name)
{
    const MVector u = MVector(v, a).normalized().scaledBy(kBracketLeg * factor);
    const MVector w = MVector(v, b).normalized().scaledBy(kBracketLeg * factor);
    const MPoint corner = v.offsetBy(u).offsetBy(w);
    auto* bracket = new MShape(name);
    bracket->addElement(new MSimpleLineSegment(v.offsetBy(u), corner, name + " Part 1"));
    bracket->addElement(new MSimpleLineSegment(v.offsetBy(w), corner, name + " Part 2"));
    bracket->style().setColor(colour, kOpaque);
    bracket->applyStyleToElements();
    addElement(bracket);
    return bracket;
}

double MShape::addAngleArcs(int count, const MPoint& a, const MPoint& v, const MPoint& b, double radius, bool reflex,
                            double radiusFactor, const CString& name, int colour)
{
    if (count < 1)
        return 0;
    MSimpleArc arc(v, kTemplateArcRadius, MVector(v, a).angleDegrees(), MVector(v, b).angleDegrees(), name, false);
    arc.style().setColor(colour, kOpaque);
    const double span = arc.endAngle() - arc.startAngle();
    if ((span > 180 && !reflex) || (span < 180 && reflex))
        arc.reverse();
    if (radius <= 0)
        radius = arcSegmentCount(span) * radiusFactor;
    double step = radius / (count + 1);
    const bool spread = step <= kMaxArcStep;
    if (!spread)
        step = kMaxArcStep;
    for (int k = 1; k <= count; ++k) {
        arc.setRadius(spread ? (k + 1) * step : radius - kMaxArcStep * (count - k));
        if (count == 1) {
            arc.setName(name);
        } else {
            CString numbered;
            numbered.format("%s %i", name.constData(), k);
            arc.setName(numbered);
        }
        addElement(new MSimpleArc(arc));
    }
    return radius;
}

MLabel* MShape::addPointLabelAt(const MLabel& label, const MPoint& a, const MPoint& v, const MPoint& b,
                                double distance, int mode, const CString& name, bool inside)
{
    const MVector d = angleBisectorDirection(a, v, b, !inside);
    auto* copy = new MLabel(label);
    copy->setName(name);
    if (mode == kPlaceCentred) {
        copy->setAnchor(kAnchorCentred);
        copy->setPosition(v.offsetBy(d.scaledBy(halfDiagonal(*copy) + distance + kLabelMargin)));
    } else {
        placeToward(*copy, v.offsetBy(d.scaledBy(distance + kLabelMargin)), d, mode);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::addAngleLabelAt(const MLabel& label, const MPoint& a, const MPoint& v, const MPoint& b,
                                double distance, int mode, const CString& name, bool reflex, bool hasArc)
{
    auto* copy = new MLabel(label);
    copy->setName(name);
    if (mode == kPlaceInAngle || mode == kPlaceInAngleByInk) {
        copy->setAnchor(kAnchorCentred);
        const MTextExtent e = copy->content().measure(nullptr);
        const MIntRect ink = copy->content().measureTightExtent2(1.0);
        int boxWidth = ink.right - ink.left + kInkBoxRoom;
        int boxHeight = ink.top - ink.bottom + kInkBoxRoom;
        if (mode == kPlaceInAngle) {
            const MIntPoint s = copy->size();
            boxWidth = s.x;
            boxHeight = s.y;
        }
        const MVector toFit(v, angleLabelCentre(a, v, b, boxWidth, boxHeight, reflex));
        MPoint position = v.offsetBy(toFit.normalized().scaledBy(toFit.length() + distance));
        if (mode == kPlaceInAngleByInk) {
            const int inkWidth = ink.right - ink.left;
            const int inkHeight = ink.top - ink.bottom;
            position.translate(MVector(e.width() / 2 - inkWidth / 2 - ink.left,
                                       e.height() / 2 - inkHeight / 2 - ink.bottom - e.depth()));
        }
        copy->setPosition(position);
        addElement(copy);
        return copy;
    }
    const double base = hasArc ? arcSegmentCount(angleBetween(a, v, b)) : kAngleLabelBase;
    const MVector d = angleBisectorDirection(a, v, b, reflex);
    if (mode == kPlaceCentred) {
        copy->setAnchor(kAnchorCentred);
        copy->setPosition(v.offsetBy(d.scaledBy(halfDiagonal(*copy) + base + kLabelMargin + distance)));
    } else {
        placeToward(*copy, v.offsetBy(d.scaledBy(base + kLabelMargin + distance)), d, mode);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::addLabelAlong(const MLabel& label, const MPoint& point, const MVector& direction, double distance,
                              int mode, const CString& name)
{
    const MVector d = direction.normalized();
    auto* copy = new MLabel(label);
    copy->setName(name);
    if (mode == kPlaceCentred) {
        copy->setAnchor(kAnchorCentred);
        copy->setPosition(point.offsetBy(d.scaledBy(halfDiagonal(*copy) + kLabelMargin + distance)));
    } else if (mode == kPlaceChosenAnchor) {
        placeToward(*copy, point.offsetBy(d.scaledBy(halfDiagonal(*copy) + kLabelMargin + distance)), d, mode);
    } else {
        placeToward(*copy, point.offsetBy(d.scaledBy(distance + kLabelMargin)), d, mode);
    }
    addElement(copy);
    return copy;
}
