/*
 * Snaps points to whole units and grows integer boxes in place, so that an extent can be gathered
 * box by box.
 */
#include "geometrynumbers.h"

#include "math/pointgeometry.h"

namespace geometrynumbers {

MPoint snappedToWholeUnits(const MPoint& p)
{
    return snapPointToGrid(p, 1, 1);
}

void includeBox(bool& started, int& xMin, int& xMax, int& yMin, int& yMax, int bxMin, int bxMax, int byMin,
                int byMax)
{
    if (!started) {
        xMin = bxMin;
        xMax = bxMax;
        yMin = byMin;
        yMax = byMax;
        started = true;
        return;
    }
    xMin = qMin(xMin, bxMin);
    xMax = qMax(xMax, bxMax);
    yMin = qMin(yMin, byMin);
    yMax = qMax(yMax, byMax);
}

void widenByHalf(int width, int& xMin, int& xMax, int& yMin, int& yMax)
{
    // Integer division drops the odd unit: a width of 5 widens each side by 2, and a width of 1
    // leaves the box unchanged.
    const int half = width / 2;
    xMin = subSaturated(xMin, half);
    yMin = subSaturated(yMin, half);
    xMax = addSaturated(xMax, half);
    yMax = addSaturated(yMax, half);
}

} // namespace geometrynumbers
