#pragma once

// The pyramids: solids that this system reads, copies, scales, paints and
// stores as stored, with no builder of their own. Each keeps the parameters
// it was made from beside its drawn elements (the height, a further stored
// parameter and the base polygon as given); the apex is the end point of the
// second element, a line segment.
//
// MPyramidEx is the unregistered base of the "Ex" pyramids, whose height
// scales with the figure and which store further parameters after the
// pyramid record; the rectangular pyramid writes its version ahead of it.

#include "geometry/mpolygon.h"
#include "geometry/storedvalues.h"

class MPyramid : public MShape
{
    M_DECLARE_SERIAL(MPyramid)
public:
    explicit MPyramid(const CString& name = CString());
    explicit MPyramid(const MShape& other);
    MPyramid(const MPyramid& other);
    ~MPyramid() override;

    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    double parameter() const { return m_parameter; }
    void setParameter(double parameter) { m_parameter = parameter; }
    const MPolygon& base() const { return m_base; }
    MPolygon& base() { return m_base; }

    // The end of element 1 when it is a line segment, otherwise (0, 0).
    virtual MPoint apex() const;

    // The shape record, version 1, the height and the parameter, the base.
    // Loading replaces what the pyramid held.
    void Serialize(CArchive& ar) override;

private:
    double m_height = 0;
    double m_parameter = 0;
    MPolygon m_base;
};

class MRectangularPyramid : public MPyramid
{
    M_DECLARE_SERIAL(MRectangularPyramid)
public:
    MRectangularPyramid();
    explicit MRectangularPyramid(const MShape& other);
    MRectangularPyramid(const MRectangularPyramid& other);

    // Version 1, then the pyramid record.
    void Serialize(CArchive& ar) override;
};

class MPyramidEx : public MPyramid
{
public:
    explicit MPyramidEx(const CString& name);
    MPyramidEx(const MPyramidEx&) = delete;

    // The height with the figure; the stored base stays as given.
    void scale(double factor) override;
};

class MTriangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MTriangularPyramidEx)
public:
    // Named name + " Ex", all values 0.
    explicit MTriangularPyramidEx(const CString& name = CString());

    MStoredValues<4>& values() { return m_values; }
    const MStoredValues<4>& values() const { return m_values; }

    // Its four lengths scale with the figure too.
    void scale(double factor) override;
    // The pyramid record, version 1, values 1 to 4.
    void Serialize(CArchive& ar) override;

private:
    MStoredValues<4> m_values;
};

class MRectangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MRectangularPyramidEx)
public:
    // Named name + " Ex", all fields 0.
    explicit MRectangularPyramidEx(const CString& name = CString());

    MStoredValues<3>& values() { return m_values; }
    const MStoredValues<3>& values() const { return m_values; }
    int flag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }

    // The pyramid record, version 1, values 1 to 3, the flag.
    void Serialize(CArchive& ar) override;

private:
    MStoredValues<3> m_values;
    qint32 m_flag = 0;
};

class MPolygonPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MPolygonPyramidEx)
public:
    // Named name + " Ex", all fields 0.
    explicit MPolygonPyramidEx(const CString& name = CString());

    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    MStoredValues<2>& values() { return m_values; }
    const MStoredValues<2>& values() const { return m_values; }
    int flag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }

    // The pyramid record, version 1, the count, values 1 and 2, the flag.
    void Serialize(CArchive& ar) override;

private:
    qint32 m_count = 0;
    MStoredValues<2> m_values;
    qint32 m_flag = 0;
};
