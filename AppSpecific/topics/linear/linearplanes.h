#pragma once

// The square coordinate plane the graphing topics of the chapter draw their
// answer, their choices and the student's work on.

#include "geometry/mgeometrygraph.h"

namespace linearplane {

// From -range to range on both axes, side by side twips, with the usual axes
// and grid.
inline MGeometryGraph squarePlane(int range, double side)
{
    MGeometryGraph graph;
    graph.setRangeAndSize(-range, range, -range, range, side, side);
    graph.buildAxesAndGrid(MAxesOptions());
    return graph;
}

} // namespace linearplane
