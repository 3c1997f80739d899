#pragma once

// What a coordinate plane draws besides its curves. The plane itself lives
// in the geometry library; these options are here so that math's own
// builders of planes (MLinearEquation::makeGraph) can name them too.

// The kind of numbers an axis counts in.
enum MAxisKind : int {
    kAxisNumbers = 1,
    kAxisDegrees = 2,
    kAxisRadians = 3
};

// What buildAxesAndGrid draws: the axes' names, the grid, one scale on both
// axes (the plane shrinks to it), the number labels, the kind of numbers
// each axis counts in, and whether the grid steps stay whole numbers.
struct MAxesOptions
{
    bool axisNames = true;
    bool grid = true;
    bool equalScale = true;
    bool numberLabels = true;
    int xKind = kAxisNumbers;
    int yKind = kAxisNumbers;
    bool wholeSteps = false;

    // The axes alone: no names, no grid, no number labels, and each axis
    // keeps its own scale.
    static MAxesOptions bare()
    {
        MAxesOptions axes;
        axes.axisNames = axes.grid = axes.equalScale = axes.numberLabels = false;
        return axes;
    }
    MAxesOptions& withoutNumberLabels()
    {
        numberLabels = false;
        return *this;
    }
};
