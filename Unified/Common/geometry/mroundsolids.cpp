// The round solids: the stored-only sphere and cylinder, and the cone with
// its builder, radius and labels. The cylinder and the cone share one record
// layout: the shape record, version 1, height, radius and viewing angle.

#include "mroundsolids.h"

#include "geometry/figurestyles.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimpleellipse.h"

#include "foundation/carchive.h"
#include "math/pointgeometry.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>

// Builds a cone as a flat drawing and labels it, and stores and copies spheres, cylinders and
// cones. The cone constructor fixes the element order that later calls rely on: base ellipse at 0,
// left side at 1, right side at 2. labelRadius adds the radius through addRadius, then chooses
// between a label on it and a curved leader. Loading clears the drawn elements before reading the
// record, so a reused object does not keep its old ones.
M_IMPLEMENT_SERIAL(MSphere, MShape, 1)
M_IMPLEMENT_SERIAL(MCylinder, MShape, 1)
M_IMPLEMENT_SERIAL(MCone, MShape, 1)

namespace {

constexpr int kRoundSolidVersion = 1;
constexpr double kFuzz = 4;
// The viewing angles drawn when the caller gives none.
constexpr int kMinViewX = 50;
constexpr int kMaxViewX = 80;
// The outline point the radius runs to.
constexpr int kRadiusOutlinePoint = 6;
// Where the slant height's label stands on the left side.
constexpr double kSlantLabelAt = 0.4;
// The room a radius label needs inside the base beyond its own box.
constexpr double kLabelRoomX = 25;
constexpr double kLabelRoomY = 145;
// The leader: its start beside the radius, the smallest half height it is
// sized for, and its size per unit of half height.
constexpr double kLeaderOffset = 25;
constexpr double kLeaderMinHalfHeight = 180;
constexpr double kLeaderScale = 0.004;
constexpr double kLeaderArrowSize = 0.75;
constexpr double kLeaderLabelGap = 30;

// The order height, radius, rotationX is the stored layout of both cylinder and cone, so changing
// it here changes both formats.
void serializeMeasures(CArchive& ar, MRoundSolidMeasures& m)
{
    if (ar.isStoring())
        ar.writeDouble(m.height).writeDouble(m.radius).writeDouble(m.rotationX);
    else
        ar.readDouble(m.height).readDouble(m.radius).readDouble(m.rotationX);
}

} // namespace

// ---- sphere and cylinder -------------------------------------------------------------

MSphere::MSphere(const CString& name) : MShape(name) {}

MSphere::MSphere(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* sphere = dynamic_cast<const MSphere*>(&other))
        m_values = sphere->m_values;
}

MSphere::MSphere(const MSphere& other) : MSphere(static_cast<const MShape&>(other)) {}

void MSphere::Serialize(CArchive& ar)
{
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kRoundSolidVersion);
    m_values.serialize(ar);
}

MCylinder::MCylinder(const CString& name) : MShape(name) {}

MCylinder::MCylinder(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* cylinder = dynamic_cast<const MCylinder*>(&other))
        m_measures = cylinder->m_measures;
}

MCylinder::MCylinder(const MCylinder& other) : MCylinder(static_cast<const MShape&>(other)) {}

void MCylinder::Serialize(CArchive& ar)
{
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kRoundSolidVersion);
    serializeMeasures(ar, m_measures);
}

// ---- cone ----------------------------------------------------------------------------------

MCone::MCone(const CString& name) : MShape(name) {}

// The sides have to touch the ellipse where lines from the apex are tangent to it, so the apex is
// projected with the base's viewing angle before the tangent point is sought.
MCone::MCone(double height, double radius, double angle, const CString& name) : MShape(name)
{
    m_measures.height = height;
    m_measures.radius = radius;
    m_measures.rotationX = isApproxEqual(angle, 0, kFuzz) ? randomInt(kMinViewX, kMaxViewX) : angle;

    auto* ellipse = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, MShape::name() + " Base");
    ellipse->rotate3D(0, m_measures.rotationX, 0);
    const MPoint apex = projectCoordinates(0, 0, 0, height, m_measures.rotationX, 0);

    MPoint tangent;
    double error = 0;
    // When attempt 1 fails, attempt 4 replaces it if its error is smaller; otherwise the first
    // result stays, so both sides are drawn even when neither search succeeds.
    if (!ellipse->tangentPoint(1, apex, tangent, error)) {
        MPoint fourth;
        double fourthError = 0;
        ellipse->tangentPoint(4, apex, fourth, fourthError);
        if (fourthError < error)
            tangent = fourth;
    }
    addElement(ellipse);
    // The drawing is symmetric about x = 0, so the left contact point mirrors the right one: (30,
    // 5) gives (-30, 5). This side runs from base to apex, which sets the end kSlantLabelAt is
    // measured from.
    addElement(new MLineSegment(MPoint(-tangent.x, tangent.y), apex, name + " Left Side"));
    addElement(new MLineSegment(apex, tangent, name + " Right Side"));
}

MCone::MCone(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* cone = dynamic_cast<const MCone*>(&other))
        m_measures = cone->m_measures;
}

MCone::MCone(const MCone& other) : MCone(static_cast<const MShape&>(other)) {}

// Null when element 0 is not an ellipse, as can happen after copying some other shape; the callers
// test for that.
MSimpleEllipse* MCone::base() const
{
    return dynamic_cast<MSimpleEllipse*>(elementAt(0));
}

MPoint MCone::baseCenter() const
{
    const MSimpleEllipse* ellipse = base();
    return ellipse ? ellipse->center() : MPoint();
}

MLineSegment* MCone::addRadius(const CString& name)
{
    const MSimpleEllipse* ellipse = base();
    if (!ellipse)
        return nullptr;
    // The parameter hides the name() method, hence the MShape:: qualification.
    auto* radius = new MLineSegment(baseCenter(), ellipse->pointAt(kRadiusOutlinePoint),
                                    name.isEmpty() ? MShape::name() + " Radius" : name);
    setDashedStyle(*radius, kConstructionColour);
    addElement(radius);
    return radius;
}

MLabel* MCone::labelSlantHeight(const MLabel& label)
{
    auto* side = dynamic_cast<MLineSegment*>(elementAt(1));
    if (!side)
        return nullptr;
    return side->addLabelAt(label, true, kSlantLabelAt, 0, kPlaceCentreToward, CString(), false);
}

MLabel* MCone::labelRadius(const MLabel& label)
{
    const MSimpleEllipse* ellipse = base();
    if (!ellipse)
        return nullptr;
    const double halfHeight = ellipse->height() / 2;
    const double halfWidth = ellipse->width() / 2;
    MLineSegment* radius = addRadius(CString());
    const MIntPoint size = label.size();
    const double f = radius->length() / 2 + size.x / 2.0 + kLabelRoomX;
    const double g = size.y / 2.0 + kLabelRoomY;
    // Tests whether the far corner of the padded label box, centred on the radius's middle, falls
    // inside the base ellipse. With half axes 400 and 300, a radius of 380 and a 60 by 40 label, f
    // is 245, g is 165 and the sum about 0.68, so it fits; a half height of 150 gives about 1.59
    // and the leader. Since g is at least 145, a half height up to 145 takes the leader.
    if (f * f / (halfWidth * halfWidth) + g * g / (halfHeight * halfHeight) < 1)
        return radius->addLabelAt(label, false, 0.5, 0, kPlaceCentreToward, CString(), false);

    // The floor stops the leader shrinking further on flat bases: half height 100 counts as 180
    // and gives k = 0.72, while 250 gives 1 and an end 150 across and 300 along y from the start.
    const double k = std::max(halfHeight, kLeaderMinHalfHeight) * kLeaderScale;
    // Starts the leader 25 units off the radius's middle, at a right angle to it, so the arrow
    // stops short of the line.
    const MVector d = radius->direction().rotatedBy(-90).normalized().scaledBy(kLeaderOffset);
    const MPoint p0 = radius->pointAt(0.5).offsetBy(d);
    const MPoint p1 = p0.offsetBy(MVector(0, -200 * k));
    const MPoint p2 = p1.offsetBy(MVector(50 * k, -100 * k));
    const MPoint p3 = p2.offsetBy(MVector(100 * k, 0));
    auto* leader = new MBezierFigure(CString());
    leader->appendSegment(p0, p1, p2, p3);
    leader->addStartArrow(kLeaderArrowSize);
    MLabel* placed = leader->labelLastAnchor(label, kLeaderLabelGap, kPlaceCentreToward, CString());
    addElement(leader);
    return placed;
}

void MCone::Serialize(CArchive& ar)
{
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kRoundSolidVersion);
    serializeMeasures(ar, m_measures);
}
