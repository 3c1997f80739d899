#pragma once

// The dashed styles of the solids and nets: hidden edges in grey, and the
// construction lines (radii, altitudes) in red.

#include "geometry/mshape.h"

// 0x00BBGGRR colours.
constexpr int kHiddenEdgeColour = 0x646464;
constexpr int kConstructionColour = 0x0000FF;

// Dashed, in the colour at full alpha, pushed down to the figure's own
// elements.
inline void setDashedStyle(MShape& figure, int colour)
{
    figure.style().setPenStyle(kLineDash);
    figure.style().setColor(colour, 255);
    figure.applyStyleToElements();
}
