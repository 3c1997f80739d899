#pragma once

// MPolygon: a closed polygon made of named side figures (MLineSegment), with
// the operations that label its vertices, sides and angles, mark angles with
// arcs or right-angle brackets, and measure it. Triangles, the
// quadrilaterals and the faces of solids are polygons.
//
// The first sideCount elements are the sides, in order: side i runs from
// vertex i to vertex i + 1 and the last side back to vertex 1, so vertex i
// is the start of side i. Side i is made with the name "%s Side %i" of the
// polygon's name (the side figure itself is named with " Group" after it).
// Marks and labels come after the sides. The constructors give clockwise
// vertices, which the reflex-vertex test and the label directions assume.
//
// Vertex and side numbers are 1-based; an out-of-range number gives null,
// false, (0, 0) or 0, or does nothing. The marks and labels also need at
// least 3 sides.
//
// Files: mpolygon.cpp (building, access, measures, archive),
// mpolygon_marks.cpp (labels and marks).

#include "geometry/mshape.h"

#include "math/mpoint.h"

class MLabel;
class MLineSegment;
class MSimplePolygon;

class MPolygon : public MShape
{
    M_DECLARE_SERIAL(MPolygon)
public:
    // No sides.
    explicit MPolygon(const CString& name = CString());
    // The regular polygon of n sides of the length: first vertex (0, 0), the
    // first side pointing up for a square, clockwise.
    MPolygon(int vertexCount, double sideLength, const CString& name);
    MPolygon(const MPolygon& other);

    // ---- building -------------------------------------------------------------------
    // The first vertex makes a side from the point to itself; each later one
    // moves the end of the closing side to the point and adds a new closing
    // side back to vertex 1, after the other sides.
    void addVertex(const MPoint& point);
    void addTriangleVertices(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // One side per point of the simple polygon, in place of the sides.
    void setFromSimplePolygon(const MSimplePolygon& polygon);
    void removeAllSides();

    // ---- access ---------------------------------------------------------------------
    int sideCount() const { return m_sideCount; }
    MLineSegment* sideAt(int n) const;
    bool vertexAt(int n, MPoint& out) const;
    MPoint vertex(int n) const;
    // Moves the start of side n and the end of the side before it.
    void setVertex(int n, const MPoint& point);
    // The angle between the rays to the previous and the next vertex, 0 to
    // 180; 0 with fewer than 3 sides.
    double angleAt(int n) const;
    // The midpoint of the neighbours strictly left of side n or of the side
    // before it: for a clockwise polygon, an interior angle above 180.
    // Never for a triangle.
    bool isReflexVertex(int n) const;
    // Vertex indices; ties go to the lowest; 0 without vertices.
    int leftmostVertex() const;
    int rightmostVertex() const;
    int topVertex() const;
    int bottomVertex() const;
    int longestSide() const;

    // ---- measures ---------------------------------------------------------------------
    virtual MPolygon& assign(const MPolygon& other);
    virtual double perimeter() const;
    // The fan of triangles from vertex 1, each counted without sign: the
    // area of a convex polygon.
    virtual double area() const;
    // The mean of the vertices; (0, 0) without vertices.
    virtual MPoint centroid() const;

    // ---- marks and labels (mpolygon_marks.cpp) ------------------------------------------
    // Outside the polygon along the bisector (60 further out at a reflex
    // vertex); attach makes the vertex the label's reference point.
    MLabel* addPointLabel(int n, const MLabel& label, double distance, int mode, bool attach);
    MLabel* addAngleLabel(int n, const MLabel& label, bool hasArc, double distance, int mode, bool attach);
    // Arcs whose radius comes from the angle; returns the outer radius.
    double addAngleArc(int n, int arcCount, double radiusFactor, int colour);
    MShape* addRightAngleMark(int n, double sizeFactor, int colour);
    // On the left of side n (the outside of a clockwise polygon), in the
    // side figure; attach makes the side's midpoint the reference point.
    MLabel* labelSide(int n, const MLabel& label, double distance, int mode, bool attach);
    // Every side's length, rounded to the step, on its left.
    void addSideLengthLabels(double step, double scale);
    // Letter i of the letters and the suffix at vertex i, italic "Times New
    // Roman" of the point size; vertices beyond the letters stay unlabelled.
    void addPointLabels(const CString& letters, const CString& suffix, int pointSize, double distance);
    // Turns the polygon about the start of side n until side n points in
    // the -x direction.
    void alignSideHorizontally(int n);

    // Reflects every element, then reverses every side.
    void applyTransform(const MSimpleLineSegment& mirror) override;

    // The shape record, version 1, the side count. Loading replaces what the
    // polygon held; a side count that the stored sides do not bear out is
    // refused.
    void Serialize(CArchive& ar) override;

protected:
    // A, V, B of vertex n (previous, vertex, next); false without 3 sides or
    // for an out-of-range n.
    bool angleVertices(int n, MPoint& a, MPoint& v, MPoint& b) const;

private:
    MLineSegment* makeSide(int number, const MPoint& from, const MPoint& to) const;
    // Index of the vertex that the comparison prefers (first on ties).
    template <typename Better>
    int extremeVertex(Better better) const;

    int m_sideCount = 0;
};
