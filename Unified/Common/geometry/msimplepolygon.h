#pragma once

// MSimplePolygon: a closed polygon, outlined with the style's pen and, when
// filled, painted inside with the style colour (arrowheads, triangles,
// shaded regions, bars).

#include "geometry/mpointlistelement.h"

class MSimplePolygon : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolygon)
public:
    explicit MSimplePolygon(int filled = 0, const CString& name = CString());
    // The regular polygon of the sides, starting at (0, 0) and running
    // clockwise (its first side points up for a square); no points for
    // fewer than one side.
    MSimplePolygon(int sides, double sideLength, int filled, const CString& name);
    MSimplePolygon(const MSimplePolygon& other);
    void copyFrom(const MSimplePolygon& other);

    int filled() const { return m_filled; }
    void setFilled(int filled) { m_filled = filled; }
    // Equal counts, and every point of this one somewhere in the other.
    bool isEqual(const MSimplePolygon& other) const;

    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    // Taken over the points snapped to whole page units; the points
    // themselves stay where they are.
    int fingerprint() const override;

    void Serialize(CArchive& ar) override;

private:
    int m_filled = 0;
};
