#pragma once

// The round solids: shapes that keep the parameters of a sphere, a cylinder
// or a cone beside their drawn elements. Only the cone has a builder: its
// base circle seen at an angle (an ellipse, element 0, name + " Base") and
// the two slanted sides to the apex (elements 1 and 2, " Left Side" and
// " Right Side"), with a dashed red radius and labels for the slant height
// and the radius added on request. Spheres and cylinders come from files and
// copies and keep what they stored.

#include "geometry/mshape.h"
#include "geometry/storedvalues.h"

#include "math/mpoint.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

class MSphere : public MShape
{
    M_DECLARE_SERIAL(MSphere)
public:
    explicit MSphere(const CString& name = CString());
    explicit MSphere(const MShape& other);
    MSphere(const MSphere& other);

    MStoredValues<2>& values() { return m_values; }
    const MStoredValues<2>& values() const { return m_values; }

    // The shape record, version 1, values 1 and 2.
    void Serialize(CArchive& ar) override;

private:
    MStoredValues<2> m_values;
};

// The height, radius and viewing angle of a cylinder or a cone, stored in
// this order after the shape record and version 1.
struct MRoundSolidMeasures
{
    double height = 0;
    double radius = 0;
    double rotationX = 0;
};

class MCylinder : public MShape
{
    M_DECLARE_SERIAL(MCylinder)
public:
    explicit MCylinder(const CString& name = CString());
    explicit MCylinder(const MShape& other);
    MCylinder(const MCylinder& other);

    MRoundSolidMeasures& measures() { return m_measures; }
    const MRoundSolidMeasures& measures() const { return m_measures; }

    void Serialize(CArchive& ar) override;

private:
    MRoundSolidMeasures m_measures;
};

class MCone : public MShape
{
    M_DECLARE_SERIAL(MCone)
public:
    // Nothing drawn.
    explicit MCone(const CString& name = CString());
    // The base circle of the radius seen at the angle (degrees about the x
    // axis; 0 draws one from 50 to 80) and the sides to the apex at the
    // height above its centre, symmetric about the y axis.
    MCone(double height, double radius, double angle, const CString& name);
    explicit MCone(const MShape& other);
    MCone(const MCone& other);

    double height() const { return m_measures.height; }
    double radius() const { return m_measures.radius; }
    double rotationX() const { return m_measures.rotationX; }

    // The centre of the base; (0, 0) without one.
    MPoint baseCenter() const;
    // A dashed red segment from the centre to the base outline; an empty
    // name gives the cone's name + " Radius". Null without a base.
    MLineSegment* addRadius(const CString& name);
    // A copy of the label beside the left side; null without one.
    MLabel* labelSlantHeight(const MLabel& label);
    // A new radius with the label on it, or, when the label does not fit
    // inside the base, beside it at the end of a curved leader whose arrow
    // points at the radius. Null without a base.
    MLabel* labelRadius(const MLabel& label);

    void Serialize(CArchive& ar) override;

private:
    MSimpleEllipse* base() const;

    MRoundSolidMeasures m_measures;
};
