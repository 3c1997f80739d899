#pragma once

// The three elements drawn from a list of points share their layout and
// their point-list operations here: MSimpleBezierFigure (a chain of cubic
// segments), MSimplePolygon (a closed polygon, outlined or filled) and
// MSimplePolyLine (an open chain of straight segments). The element owns its
// points (heap MPoint values); points are appended as copies unless an
// operation says it takes the pointer over.
//
// The stored form of the list is the object-list record: a count, then each
// point as a tagged MPoint object.

#include "geometry/mgeometryelement.h"

#include "math/mpoint.h"

#include <QList>
#include <QVector>

// The points that MPointListElement::removeStraightPoints keeps of a list of
// these points, for builders that make long runs (shading edges) as values
// before they become an element's heap points.
QVector<MPoint> withoutStraightPoints(const QVector<MPoint>& points, double limit);

class MPointListElement : public MGeometryElement
{
public:
    explicit MPointListElement(const CString& name);
    MPointListElement(const MPointListElement&) = delete;
    MPointListElement& operator=(const MPointListElement&) = delete;
    ~MPointListElement() override;

    int rawPointCount() const { return m_points.size(); }
    // Appends a copy.
    void addPoint(const MPoint& point);
    // Appends the pointer; the element owns it from now on.
    void adoptPoint(MPoint* point);
    // A copy of the point at the index (from 0); false when there is none.
    bool pointAt(int index, MPoint& out) const;
    bool firstPoint(MPoint& out) const;
    bool lastPoint(MPoint& out) const;
    // Removes every interior point at which the angle between the rays to
    // its two neighbours exceeds the limit (degrees); the ends always stay.
    void removeStraightPoints(double limit);
    // Moves every point onto the end of the other's list, from the last to
    // the first when reversed; this list is left empty.
    void movePointsTo(MPointListElement& other, bool reversed);
    void deleteAllPoints();

    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;

protected:
    // Style, name and copies of the other's points in place of the own.
    void copyPointsFrom(const MPointListElement& other);
    // The box of the points (polygon and polyline): the first point starts
    // it, truncated; false for no point.
    bool pointBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax) const;
    // The points plus the origin.
    QPointF placedPoint(int index, const MIntPoint& origin) const;
    // The point list after the element part and the class's version.
    void serializePoints(CArchive& ar);

    QList<MPoint*> m_points;
};

// A point list's own test of two point sequences: pairwise equal in the
// same or in reversed order, over the first count points of each.
bool pointsEqualEitherWay(const QList<MPoint*>& a, const QList<MPoint*>& b, int count);
