#pragma once

// The prisms: a base polygon turned in space by one of two viewing angles
// and seen in perspective, a translated copy of it as the top face, lateral
// edges joining corresponding vertices, and the edges the solid hides drawn
// dashed grey. Each prism keeps the parameters it was built from beside the
// drawn elements (the height, the viewing angles and the base as given), so
// that an assignment file keeps them.
//
// Drawn elements of a built prism, in list order: element 0 the projected
// base (name + " Base"), element 1 the top (name + " Top"), then lateral
// edge i as element i + 1, an MLineSegment named "%s Edge %i" of the prism's
// own name.
//
// Only the triangular prism has a builder of its own (mtriangularprismex.h);
// the other classes come from files and copies and keep what they stored.
// MPrismEx is the unregistered base of the "Ex" prisms, which store further
// parameters of their own; the rectangular prism writes its version ahead of
// the prism record, the "Ex" prisms after it.

#include "geometry/mpolygon.h"
#include "geometry/storedvalues.h"

class MPrism : public MShape
{
    M_DECLARE_SERIAL(MPrism)
public:
    explicit MPrism(const CString& name = CString());
    explicit MPrism(const MShape& other);
    MPrism(const MPrism& other);
    ~MPrism() override;

    double height() const { return m_height; }
    double rotationX() const { return m_rotationX; }
    double rotationY() const { return m_rotationY; }
    const MPolygon& base() const { return m_base; }

    // Appends the 3-D view of the base lifted to the height. The angles are
    // degrees about the x axis (angle1) or the y axis (angle2, which wins);
    // with both 0 one is drawn at random. name only names the base and top.
    void build(const MPolygon& basePolygon, double height, double angle1, double angle2, const CString& name);
    // Whether lateral edge i lies on the hidden side of the solid.
    bool isHiddenVertex(int i) const;

    // The shape record, version 1, the height and the angles, the base.
    void Serialize(CArchive& ar) override;

protected:
    // The projected base, element 0 (null when it is something else).
    MPolygon* projectedBase() const;

private:
    // The ends of the walk from s to e over the projected base's vertices.
    bool hiddenWalk(int& s, int& e, int& n) const;
    bool isHiddenBaseSide(int j) const;

    double m_height = 0;
    double m_rotationX = 0;
    double m_rotationY = 0;
    MPolygon m_base;
};

class MRectangularPrism : public MPrism
{
    M_DECLARE_SERIAL(MRectangularPrism)
public:
    MRectangularPrism();
    explicit MRectangularPrism(const MShape& other);
    MRectangularPrism(const MRectangularPrism& other);

    // Version 1, then the prism record.
    void Serialize(CArchive& ar) override;
};

class MPrismEx : public MPrism
{
public:
    explicit MPrismEx(const CString& name);
    MPrismEx(const MPrismEx&) = delete;

    // Reflects every element, then reverses every lateral edge.
    void applyTransform(const MSimpleLineSegment& mirror) override;
};

class MRectangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MRectangularPrismEx)
public:
    // Named name + " Ex", all values 0.
    explicit MRectangularPrismEx(const CString& name = CString());

    MStoredValues<3>& values() { return m_values; }
    const MStoredValues<3>& values() const { return m_values; }

    // The prism record, version 1, values 1 to 3.
    void Serialize(CArchive& ar) override;

private:
    MStoredValues<3> m_values;
};

class MPolygonPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MPolygonPrismEx)
public:
    // Named name + " Ex", all values 0.
    explicit MPolygonPrismEx(const CString& name = CString());

    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    MStoredValues<2>& values() { return m_values; }
    const MStoredValues<2>& values() const { return m_values; }

    // The prism record, version 1, the count, values 1 and 2.
    void Serialize(CArchive& ar) override;

private:
    qint32 m_count = 0;
    MStoredValues<2> m_values;
};

// The name of the empty form of an "Ex" solid.
CString exSolidName(const CString& name);
