#pragma once

// The charts over a coordinate plane that the chart makes, owns as axes()
// and empties into itself: the line graph chart (series of values joined
// by lines, with dots), the bar graph (one bar per value, category labels
// under the bars) and the histogram (counts of values per bin, optionally
// cumulative). Each offers the tests and size proposals that topics use to
// decide whether a data set makes a readable chart before building it.

#include "geometry/mchart.h"

#include "math/melementstyle.h"

#include <QColor>

#include <memory>
#include <vector>

// One series of a line graph chart; the values are the record's own copy.
struct MLineGraphSeries
{
    MLineGraphSeries(const QList<double>& values, const QColor& colour, int lineWidth, int lineStyleCode,
                     int dotWidth);

    QList<double> values;
    MElementStyle lineStyle;
    MElementStyle dotStyle;
};

class MLineGraphChart : public MTwoAxisChart
{
public:
    MLineGraphChart(const MRealWorldData& data, const QColor& colour);
    MLineGraphChart(const QList<double>& values, const QColor& colour);

    // A further series (owned by the chart), in the first series' line and
    // dot widths.
    MLineGraphSeries* addSeries(const QList<double>& values, const QColor& colour);

    // False when the shortest series has fewer than 2 values.
    bool build();
    bool isTooCrowded() const;
    bool valuesReadable() const;
    double preferredWidthInches() const;
    double preferredHeightInches() const;

    double seriesMinimum() const;
    double seriesMaximum() const;
    int longestSeriesLength() const;
    int shortestSeriesLength() const;
    double seriesCommonUnit() const;
    bool allSeriesWhole() const;

    bool showGrid = true;
    bool showDots = true;
    bool keepWholeXGridLines = true;
    bool equalScale = false;
    bool wholeSteps = false;
    MLineGraphSeries firstSeries;

private:
    QList<const MLineGraphSeries*> allSeries() const;
    template <typename Measure, typename Choose>
    double seriesExtreme(Measure measure, Choose choose) const;
    // The plane the build makes (x from 0, y over the series and 0).
    MGeometryGraph* makePlane() const;
    void addCurves(MGeometryGraph& plane) const;

    std::vector<std::unique_ptr<MLineGraphSeries>> m_moreSeries;
};

struct MBarGraphSeries
{
    QList<double> values;
    QColor colour;
};

class MBarGraph : public MTwoAxisChart
{
public:
    MBarGraph(const MRealWorldData& data, const QColor& colour);
    MBarGraph(const QList<double>& values, const QColor& colour);

    // False for fewer than 2 values.
    bool build();
    bool isTooCrowded() const;
    bool valuesReadable() const;
    double preferredWidthInches() const;
    double preferredHeightInches() const;

    bool showGrid = true;
    bool equalScale = false;
    bool wholeSteps = false;
    MBarGraphSeries bars;

private:
    MGeometryGraph* makePlane() const;
    bool crowdedForBarWidth(double barWidth) const;
};

class MHistogram : public MTwoAxisChart
{
public:
    MHistogram(const QList<double>& values, const QColor& colour);

    // The automatic bin width: a whole number of at least 1.
    static double niceBinWidth(double min, double max);
    // False for fewer than 2 values, or bins too many to draw.
    bool build();
    bool isTooCrowded() const;

    double binWidth = -1;
    bool cumulative = false;
    bool showGrid = true;
    bool equalScale = false;
    bool showBinEdgeLabels = true;
    QColor barColour;

    // More bins than this are not drawn.
    static constexpr int kMaxBins = 2000;

private:
    // first bin index and bin count for the width; false for values or a
    // width that give no drawable bins.
    bool binsFor(double width, qint64& first, qint64& bins) const;
};

// range / maximum below 0.25 (not when the maximum is 0), or a change
// ratio below 0.25: values too alike to read from a chart.
bool valuesTooAlike(const QList<double>& values);
