#pragma once

// The quadrilaterals: polygons with a class identity of their own in the
// archive (MRectangle, MSquare, MTrapezoid, MParallelogram, MRhombus,
// MQuadrilateral, MKite). Geometry, sides, labels, marks and painting are
// all MPolygon's; what they add is the class name, two rectangle builders
// and a square builder. The classes without builders are made empty by their
// archive factories and filled by the archive (or vertex by vertex).
//
// Each record writes the class's own version ahead of its base's record: a
// square stores 1 (square), 1 (rectangle), then the polygon record.

#include "geometry/mpolygon.h"

class MRectangle : public MPolygon
{
    M_DECLARE_SERIAL(MRectangle)
public:
    // Empty.
    explicit MRectangle(const CString& name = CString());
    // (0, 0), (0, height), (width, height), (width, 0): the first argument is
    // the extent along y.
    MRectangle(double height, double width, const CString& name);
    // (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    MRectangle(double x1, double x2, double y1, double y2, const CString& name);
    explicit MRectangle(const MShape& other);
    MRectangle(const MRectangle& other);

    void Serialize(CArchive& ar) override;
};

class MSquare : public MRectangle
{
    M_DECLARE_SERIAL(MSquare)
public:
    // Empty.
    MSquare();
    // (0, 0), (0, side), (side, side), (side, 0).
    MSquare(double side, const CString& name);
    // Copies of a square are rectangles.
    MSquare(const MSquare&) = delete;

    void Serialize(CArchive& ar) override;
};

class MTrapezoid : public MPolygon
{
    M_DECLARE_SERIAL(MTrapezoid)
public:
    MTrapezoid();
    explicit MTrapezoid(const MShape& other);
    MTrapezoid(const MTrapezoid& other);

    void Serialize(CArchive& ar) override;
};

class MParallelogram : public MPolygon
{
    M_DECLARE_SERIAL(MParallelogram)
public:
    explicit MParallelogram(const CString& name = CString());
    explicit MParallelogram(const MShape& other);
    MParallelogram(const MParallelogram& other);

    void Serialize(CArchive& ar) override;
};

class MRhombus : public MParallelogram
{
    M_DECLARE_SERIAL(MRhombus)
public:
    MRhombus();
    // Copies of a rhombus are parallelograms.
    MRhombus(const MRhombus&) = delete;

    void Serialize(CArchive& ar) override;
};

class MQuadrilateral : public MPolygon
{
    M_DECLARE_SERIAL(MQuadrilateral)
public:
    MQuadrilateral();
    // Copies are plain polygons.
    MQuadrilateral(const MQuadrilateral&) = delete;

    void Serialize(CArchive& ar) override;
};

class MKite : public MPolygon
{
    M_DECLARE_SERIAL(MKite)
public:
    MKite();
    // Copies are plain polygons.
    MKite(const MKite&) = delete;

    void Serialize(CArchive& ar) override;
};
