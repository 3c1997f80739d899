#pragma once

// MSimplePolyLine: an open chain of straight segments (plotted curves,
// broken lines). It keeps the array of points it paints between paints and
// grows it only when the point count grows.

#include "geometry/mpointlistelement.h"

#include <QPointF>

#include <vector>

class MSimplePolyLine : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolyLine)
public:
    explicit MSimplePolyLine(const CString& name = CString());
    MSimplePolyLine(const MSimplePolyLine& other);
    void copyFrom(const MSimplePolyLine& other) { copyPointsFrom(other); }

    // Equal counts and pairwise equal points in the same or reversed order.
    bool isEqual(const MSimplePolyLine& other) const;

    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;

    void Serialize(CArchive& ar) override;

private:
    std::vector<QPointF> m_pointCache;
};
