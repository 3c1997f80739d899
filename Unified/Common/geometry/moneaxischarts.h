#pragma once

// The charts over one number line: the box-and-whisker plot (quartiles,
// whiskers to the smallest and largest values that are not outliers,
// outliers as dots) and the dot plot (one dot per value, equal values
// stacked). The number line is only a tool of the build: its axis shape
// ("Line Graph") becomes a child of the chart and takes the marks.

#include "geometry/mchart.h"

class MBoxWhiskersPlot : public MOneAxisChart
{
public:
    explicit MBoxWhiskersPlot(const QList<double>& values);

    // False, and nothing added, for 3 values or fewer.
    bool build();

    int showOutliers = 1;
    int boxGap = 72;
    int boxHeight = 360;
};

class MDotPlot : public MOneAxisChart
{
public:
    explicit MDotPlot(const QList<double>& values);
    explicit MDotPlot(const MRealWorldData& data);

    // False for no values.
    bool build();
    // The line length (inches) at which dots do not touch.
    double requiredLengthInches() const;
    // The crowding rule of the build, without building.
    bool isTooCrowded() const;

    int baseGap = 72;
    int dotSize = 180;
    int dotGap = 45;
    int axisOverhang = 185;

private:
    // The line's ends: floor of the smallest and ceiling of the largest
    // value, one unit apart at least.
    void lineRange(int& lo, int& hi) const;
};
