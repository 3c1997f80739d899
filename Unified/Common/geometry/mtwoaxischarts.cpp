/*
 * Draws lists of numbers as line graphs, bar graphs and histograms on a coordinate plane. Each
 * build rejects short or non-finite data, hands a fresh plane to the chart, reads page positions
 * back from that plane to place its shapes, then adds labels, aligns and records whether the
 * result is crowded. Plane sizes and steps come from the chart's public fields, so these have to
 * be set before build. The crowding tests, readability tests and size proposals need no earlier
 * build; the line and bar readability tests measure on a temporary plane made by the same function
 * as the real one.
 */
#include "mtwoaxischarts.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "stats/datameasures.h"
#include "stats/mrealworlddata.h"

#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include "math/mpoint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kSolidSquareCaps = 0x2100;
// Line graph series: line and dot widths.
constexpr int kSeriesLineWidth = 16;
constexpr int kSeriesDotWidth = 80;
// A grid step of the vertical axis wants this many page units.
constexpr int kPreferredStepHeight = 171;
// Page units per point that a line graph wants, without and with names.
constexpr int kPointRoom = 100;
constexpr int kNamedPointRoom = 200;
// Narrower points (page units) are crowded, without and with names.
constexpr int kMinPointSpace = 60;
constexpr int kMinNamedPointSpace = 120;
// Bars narrower than this are crowded.
constexpr int kMinBarWidth = 100;
// The x axis reaches past the last bar by this less its overshoot.
constexpr int kAxisOvershoot = 170;
constexpr int kAxisPastBar = 120;
// Histogram bins narrower than this are crowded.
constexpr int kMinBinWidth = 265;
// Histogram bars are filled with this tint of the outline colour.
constexpr int kBarTint = 150;

// The y range of a chart plane: the values' floor and ceiling, with 0 in
// it; all-zero values get one unit so that the plane stays usable.
void valueRange(double minimum, double maximum, int& yMin, int& yMax)
{
    // Values from 2.3 to 7.1 give 0 to 8, and values from -3.5 to -1 give -4 to 0. Keeping 0
    // inside matters because the bars are drawn from the page position of 0.
    yMin = std::min(floorToInt(minimum), 0);
    yMax = std::max(ceilToInt(maximum), 0);
    // yMin is at most 0 and yMax at least 0 by now, so they can only meet at 0.
    if (yMax <= yMin)
        yMax = yMin + 1;
}

// Units of the vertical axis for the preferred heights; a unit that cannot
// be found counts as 1.
double preferredHeightFor(double maximum, double unit, bool whole)
{
    // This test comes first, so whole data whose unit is negative also gets 2, and the fallback to
    // 1 is left to data with fractions.
    if (whole && unit < 2)
        unit = 2;
    // Written as a negated comparison so that a NaN unit is caught along with zero and negative
    // ones.
    if (!(unit > 0))
        unit = 1;
    // Only full steps count: a maximum of 47.2 with unit 5 gives 48 / 5 = 9.6, cut to 9 steps, and
    // 9 * 171 / 1440 is about 1.07 inches.
    return double(truncToInt(std::ceil(maximum) / unit)) * kPreferredStepHeight / kTwipsPerInch;
}

// Goes round the bar from its left foot over the top to its right foot. The top may lie on either
// side of the base, so a negative value gives a bar hanging from the zero line. The polygon is
// newly allocated, and the callers here pass it to addElement.
MSimplePolygon* barPolygon(double left, double right, double base, double top, const CString& name)
{
    auto* bar = new MSimplePolygon(1, name);
    for (const MPoint& p : { MPoint(left, base), MPoint(left, top), MPoint(right, top), MPoint(right, base) })
        bar->addPoint(p);
    return bar;
}

} // namespace

bool valuesTooAlike(const QList<double>& values)
{
    const double maximum = dataMaximum(values);
    // Values from 90 to 110 have a range of 20, and 20 / 110 is about 0.18, so they are too alike.
    // A maximum of 0 skips the division and leaves the decision to the change ratio.
    if (maximum != 0 && dataRange(values) / maximum < 0.25)
        return true;
    return dataChangeRatio(values) < 0.25;
}

// ---- MLineGraphSeries / MLineGraphChart ------------------------------------------------------

MLineGraphSeries::MLineGraphSeries(const QList<double>& v, const QColor& colour, int lineWidth, int lineStyleCode,
                                   int dotWidth)
    : values(v), lineStyle(colour, lineWidth, lineStyleCode), dotStyle(colour, dotWidth, 0)
{
}

MLineGraphChart::MLineGraphChart(const MRealWorldData& data, const QColor& colour)
    : MTwoAxisChart(data, CString("Line Graph Chart")), firstSeries(data.values(), colour, kSeriesLineWidth, kSolidSquareCaps, kSeriesDotWidth)
{
    // The fallback title is used only if the record names no rows and the axis has no text yet; an
    // existing text is kept.
    if (data.rowNames().isEmpty() && horizontalAxisText.isEmpty())
        horizontalAxisText = CString("Sample");
    // Decided from the values given at construction. addSeries does not revisit it, but the field
    // is public and is read when the plane is made.
    wholeSteps = dataAllWhole(m_values);
}

MLineGraphChart::MLineGraphChart(const QList<double>& values, const QColor& colour)
    : MTwoAxisChart(values, CString("Line Graph Chart")), firstSeries(values, colour, kSeriesLineWidth, kSolidSquareCaps, kSeriesDotWidth)
{
    wholeSteps = dataAllWhole(m_values);
}

// The widths are copied from the first series at the time of the call, so later changes to its
// styles do not reach this one. Each series is a separate heap object, which keeps the returned
// pointer valid when the vector grows; it lives as long as the chart holds it.
MLineGraphSeries* MLineGraphChart::addSeries(const QList<double>& values, const QColor& colour)
{
    m_moreSeries.push_back(std::make_unique<MLineGraphSeries>(values, colour, firstSeries.lineStyle.width(),
                                                              kSolidSquareCaps, firstSeries.dotStyle.width()));
    return m_moreSeries.back().get();
}

// The first series leads and the others follow in the order they were added; addCurves numbers its
// curves by this order. The pointers are borrowed from the chart.
QList<const MLineGraphSeries*> MLineGraphChart::allSeries() const
{
    QList<const MLineGraphSeries*> out{ &firstSeries };
    for (const auto& s : m_moreSeries)
        out.append(s.get());
    return out;
}

// The extreme (by the data measure and the choice between two values) over
// every series that holds values; kNoDataValue when none does.
template <typename Measure, typename Choose>
double MLineGraphChart::seriesExtreme(Measure measure, Choose choose) const
{
    double m = 0;
    bool any = false;
    for (const MLineGraphSeries* s : allSeries()) {
        if (s->values.isEmpty())
            continue;
        const double v = measure(s->values);
        // The first series with values replaces the initial 0 instead of competing with it, so
        // minima of 3 and 5 give 3 and not 0.
        m = any ? choose(m, v) : v;
        any = true;
    }
    return any ? m : kNoDataValue;
}

double MLineGraphChart::seriesMinimum() const
{
    return seriesExtreme([](const QList<double>& v) { return dataMinimum(v); },
                         [](double a, double b) { return std::min(a, b); });
}

double MLineGraphChart::seriesMaximum() const
{
    return seriesExtreme([](const QList<double>& v) { return dataMaximum(v); },
                         [](double a, double b) { return std::max(a, b); });
}

int MLineGraphChart::longestSeriesLength() const
{
    int n = 0;
    for (const MLineGraphSeries* s : allSeries())
        n = std::max(n, int(s->values.size()));
    return n;
}

int MLineGraphChart::shortestSeriesLength() const
{
    // An empty series counts too and brings the result to 0, which makes build and valuesReadable
    // return false.
    int n = firstSeries.values.size();
    for (const MLineGraphSeries* s : allSeries())
        n = std::min(n, int(s->values.size()));
    return n;
}

double MLineGraphChart::seriesCommonUnit() const
{
    double unit = -1;
    for (const MLineGraphSeries* s : allSeries()) {
        const double u = dataGranularity(s->values);
        // One series with a negative unit settles the result for the whole chart. Otherwise the
        // finest unit wins: 2 and 0.5 give 0.5.
        if (u < 0)
            return u;
        unit = unit < 0 ? u : std::min(unit, u);
    }
    return unit;
}

bool MLineGraphChart::allSeriesWhole() const
{
    for (const MLineGraphSeries* s : allSeries()) {
        if (!dataAllWhole(s->values))
            return false;
    }
    return true;
}

// Makes a new plane on each call, which the caller has to take over: build gives it to
// setAxesGraph, valuesReadable keeps it in a unique_ptr.
MGeometryGraph* MLineGraphChart::makePlane() const
{
    const int L = longestSeriesLength();
    int yMin = 0, yMax = 0;
    valueRange(seriesMinimum(), seriesMaximum(), yMin, yMax);
    // Five values with five names use x = 0 to 4, one name per point. Without enough names the
    // axis runs from 0 to 5 and the points start at 1; addCurves has to choose its offset to
    // match.
    const int xMax = categoryNames.size() >= L ? L - 1 : L;
    return new MGeometryGraph(0, xMax, yMin, yMax, heightInches * kTwipsPerInch, widthInches * kTwipsPerInch, 0,
                              showGrid, equalScale, 1, CString("Line Graph"), kAxisNumbers, kAxisNumbers,
                              wholeSteps);
}

void MLineGraphChart::addCurves(MGeometryGraph& plane) const
{
    int number = 0;
    for (const MLineGraphSeries* s : allSeries()) {
        // Counted before the short series are skipped, so a curve's number stays its series'
        // position.
        ++number;
        if (s->values.size() < 2)
            continue;
        // With one name per value the first point stands at x = 0, otherwise at x = 1, so five
        // unnamed values take x = 1 to 5.
        const int offset = categoryNames.size() == s->values.size() ? 0 : 1;
        auto* curve = new MSimplePolyLine(formatCString("Line Plot Curve %i", number));
        MShape* dots = showDots ? new MShape(formatCString("Line Plot %i Dots", number)) : nullptr;
        for (int j = 0; j < s->values.size(); ++j) {
            MVector v(double(j + offset), s->values.at(j));
            const MPoint at = plane.vectorToPage(&v);
            curve->addPoint(at);
            if (dots)
                dots->addElement(new MPointElement(at, formatCString("Dot %i", j + 1)));
        }
        curve->style().assign(s->lineStyle);
        plane.addElement(curve);
        if (dots) {
            dots->setStyle(s->dotStyle);
            plane.addElement(dots);
        }
    }
}

bool MLineGraphChart::isTooCrowded() const
{
    const int L = longestSeriesLength();
    if (L < 1)
        return true;
    // A chart 6 inches wide has 8640 page units, so 100 points get 86.4 each: enough without names
    // (60) but crowded with them (120).
    const double space = widthInches * kTwipsPerInch / L;
    if (space < (categoryNames.size() < L ? kMinPointSpace : kMinNamedPointSpace))
        return true;
    // Only the first series is tested for likeness; further series affect the answer through their
    // length alone.
    return valuesTooAlike(firstSeries.values);
}

bool MLineGraphChart::build()
{
    if (shortestSeriesLength() < 2)
        return false;
    for (const MLineGraphSeries* s : allSeries()) {
        if (!allValuesFinite(s->values))
            return false;
    }
    const int L = longestSeriesLength();
    if (categoryNames.size() >= L)
        xOffset = 1;
    setAxesGraph(makePlane());
    MGeometryGraph& plane = *axes();
    // A false return from here leaves the new plane in axes(), unlike the data checks above, which
    // fail before anything is changed.
    if (!plane.isUsable())
        return false;
    plane.removeAxisArrowheads();
    if (keepWholeXGridLines)
        plane.removeFractionalXGridLines();
    else
        plane.moveXGridLinesTo(nullptr);
    addCurves(plane);
    addCategoryAxisLabels(0, L, &categoryNames);
    finishAlignment();
    // Crowding is only recorded: a crowded chart is still complete and build still returns true.
    tooCrowded = isTooCrowded();
    return true;
}

bool MLineGraphChart::valuesReadable() const
{
    if (shortestSeriesLength() < 2)
        return false;
    // A plane for measuring only, freed on return; the chart's own axes are not touched. One
    // series that does not fit the steps is enough for false.
    std::unique_ptr<MGeometryGraph> plane(makePlane());
    for (const MLineGraphSeries* s : allSeries()) {
        if (!valuesFitGraphSteps(*plane, s->values))
            return false;
    }
    return true;
}

double MLineGraphChart::preferredWidthInches() const
{
    const int L = longestSeriesLength();
    // Twelve points want 12 * 100 / 1440, about 0.83 inches, or twice that when every point has a
    // name.
    return L * (categoryNames.size() < L ? kPointRoom : kNamedPointRoom) / kTwipsPerInch;
}

double MLineGraphChart::preferredHeightInches() const
{
    return preferredHeightFor(seriesMaximum(), seriesCommonUnit(), allSeriesWhole());
}

// ---- MBarGraph -----------------------------------------------------------------------------

MBarGraph::MBarGraph(const MRealWorldData& data, const QColor& colour)
    : MTwoAxisChart(data, CString("Bar Graph")), bars{ data.values(), colour }
{
    if (data.rowNames().isEmpty() && horizontalAxisText.isEmpty())
        horizontalAxisText = CString("Sample");
    wholeSteps = dataAllWhole(m_values);
}

MBarGraph::MBarGraph(const QList<double>& values, const QColor& colour)
    : MTwoAxisChart(values, CString("Bar Graph")), bars{ values, colour }
{
    wholeSteps = dataAllWhole(m_values);
}

MGeometryGraph* MBarGraph::makePlane() const
{
    int yMin = 0, yMax = 0;
    valueRange(dataMinimum(bars.values), dataMaximum(bars.values), yMin, yMax);
    // The bars are centred on 1 to n, so the last one reaches beyond the plane's end at n by half
    // its width. build lengthens the grid lines and the x axis for this reason.
    return new MGeometryGraph(0, bars.values.size(), yMin, yMax, heightInches * kTwipsPerInch,
                              widthInches * kTwipsPerInch, 0, showGrid, equalScale, 1, CString("Bar Graph"),
                              kAxisNumbers, kAxisNumbers, wholeSteps);
}

bool MBarGraph::crowdedForBarWidth(double barWidth) const
{
    // Shared by isTooCrowded, which estimates the bar width from the chart's width, and build,
    // which passes the width it measured on the plane.
    return barWidth < kMinBarWidth || valuesTooAlike(bars.values);
}

bool MBarGraph::isTooCrowded() const
{
    if (bars.values.isEmpty())
        return true;
    // One unit of the plane's width per value.
    return crowdedForBarWidth(0.75 * widthInches * kTwipsPerInch / bars.values.size());
}

bool MBarGraph::build()
{
    const QList<double>& values = bars.values;
    const int n = values.size();
    if (n < 2 || !allValuesFinite(values))
        return false;
    setAxesGraph(makePlane());
    MGeometryGraph& plane = *axes();
    if (!plane.isUsable())
        return false;
    plane.removeAxisArrowheads();
    plane.moveXGridLinesTo(nullptr);
    plane.removeFractionalXNumberLabels();

    // The distance between two neighbouring positions is the page length of one unit, whatever the
    // plane's origin is.
    const double unit = plane.xLengthToPage(1) - plane.xLengthToPage(0);
    // Three quarters of a unit leaves a gap of one quarter between neighbouring bars.
    const double barWidth = 0.75 * unit;
    const double half = barWidth / 2;
    const double base = plane.yLengthToPage(0);
    auto* shape = new MShape(CString("Bars"));
    for (int i = 0; i < n; ++i) {
        const double c = plane.xLengthToPage(i + 1);
        const double t = plane.yLengthToPage(values.at(i));
        MSimplePolygon* bar = barPolygon(c - half, c + half, base, t, formatCString("Bar %i", i + 1));
        bar->style().setColor(bars.colour);
        shape->addElement(bar);
    }
    plane.addElement(shape);
    plane.extendHorizontalGridLines(0, truncToInt(barWidth));
    // A bar 648 units wide gives 648 - 170 + 120 = 598, while the last bar ends 324 beyond n. An
    // axis that is not an MLineSegment is left as it is.
    if (auto* xAxis = dynamic_cast<MLineSegment*>(plane.xAxis()))
        xAxis->extendEnd(barWidth - kAxisOvershoot + kAxisPastBar);

    // Starts at 1 to match the bar centres at i + 1.
    addCategoryAxisLabels(1, n, &categoryNames);
    finishAlignment();
    tooCrowded = crowdedForBarWidth(barWidth);
    return true;
}

bool MBarGraph::valuesReadable() const
{
    if (bars.values.isEmpty())
        return false;
    std::unique_ptr<MGeometryGraph> plane(makePlane());
    return valuesFitGraphSteps(*plane, bars.values);
}

double MBarGraph::preferredWidthInches() const
{
    // 17/108 inch is about 226.7 page units per value, and three quarters of that makes bars 170
    // wide, clear of the limit of 100.
    return bars.values.size() * 17 / 108.0;
}

double MBarGraph::preferredHeightInches() const
{
    return preferredHeightFor(dataMaximum(bars.values), dataGranularity(bars.values), dataAllWhole(bars.values));
}

// ---- MHistogram ----------------------------------------------------------------------------

MHistogram::MHistogram(const QList<double>& values, const QColor& colour)
    : MTwoAxisChart(values, CString("Histogram")), barColour(colour)
{
}

double MHistogram::niceBinWidth(double min, double max)
{
    // Aims at about ten bins. A range below 10 truncates to 0 and is raised to 1 below.
    double r = std::trunc((max - min) / 10);
    // An infinite or NaN range cannot be scaled, so it gets width 1 and the bin count is left to
    // binsFor to judge.
    if (!std::isfinite(r))
        return 1;
    if (r <= 0)
        r = 1;
    // Rounds r to 1, 2 or 5 times a power of ten, trying the largest power first. A range of 470
    // gives r = 47: nothing matches at p = 100, then 3.5 * 10 < 47 gives 50. In the same way 20
    // stays 20 and 8 becomes 10. As r is at least 1, a match comes at p = 1 at the latest, so the
    // result is whole; the largest possible is 5000000.
    for (double p = 1000000; p > 0.00001; p /= 10) {
        if (3.5 * p < r)
            return std::trunc(5 * p);
        if (1.5 * p < r)
            return std::trunc(2 * p);
        if (0.75 * p < r)
            return std::trunc(p);
    }
    return r;
}

bool MHistogram::binsFor(double width, qint64& first, qint64& bins) const
{
    if (!(width > 0) || !allValuesFinite(m_values))
        return false;
    const double lo = std::floor(dataMinimum(m_values) / width);
    const double top = dataMaximum(m_values) / width;
    // Bins include their lower edge but not their upper one, so a maximum on an edge needs one
    // more bin. For values 3 to 20 and width 5, lo is 0 and top is 4, giving 4 + 1 = 5 bins with
    // 20 in the last; a maximum of 18 gives top 3.6 and 4 bins.
    const double count = std::ceil(top) - lo + (isNearInteger(top, 400) ? 1 : 0);
    // Tested while still a double, so a NaN, infinite or huge count is not converted to an
    // integer.
    if (!std::isfinite(count) || count < 1 || count > kMaxBins)
        return false;
    first = qint64(lo);
    bins = qint64(count);
    return true;
}

bool MHistogram::isTooCrowded() const
{
    if (m_values.size() < 2)
        return true;
    double w = std::trunc(binWidth);
    if (w < 1)
        w = niceBinWidth(dataMinimum(m_values), dataMaximum(m_values));
    qint64 first = 0, bins = 0;
    if (!binsFor(w, first, bins))
        return true;
    // At 6 inches, 32 bins get 270 units each and pass; 33 get about 262 and are crowded.
    return widthInches * kTwipsPerInch / double(bins) < kMinBinWidth;
}

bool MHistogram::build()
{
    const int n = m_values.size();
    if (n < 2 || !allValuesFinite(m_values))
        return false;
    const double w = binWidth > 0 ? binWidth : niceBinWidth(dataMinimum(m_values), dataMaximum(m_values));
    qint64 first = 0, bins = 0;
    if (!binsFor(w, first, bins))
        return false;
    // Stored only once the width has proved usable. A later build then finds a positive width and
    // reuses it instead of choosing one again.
    binWidth = w;
    QVector<int> counts(int(bins), 0);
    int largest = 0;
    for (double v : m_values) {
        // The floor sends a value on an edge to the upper bin, and also works below zero: -3 with
        // width 5 gives -1, which is index 0 when first is -1. The clamp keeps an index that
        // rounding pushed outside from missing the array.
        const qint64 k = std::clamp<qint64>(qint64(std::floor(v / w)) - first, 0, bins - 1);
        largest = std::max(largest, ++counts[int(k)]);
    }

    // The x axis counts bins, not data values, so that one unit is one bar. The height is at least
    // 1 because there are at least two values to count.
    setAxesGraph(new MGeometryGraph(0, int(bins), 0, cumulative ? n : largest, heightInches * kTwipsPerInch,
                                    widthInches * kTwipsPerInch, 0, showGrid, equalScale, 1, CString("Histogram"),
                                    kAxisNumbers, kAxisNumbers, 1));
    MGeometryGraph& plane = *axes();
    if (!plane.isUsable())
        return false;
    plane.removeAxisArrowheads();
    plane.moveXGridLinesTo(nullptr);
    plane.removeFractionalXNumberLabels();
    plane.extendHorizontalGridLines(0, kAxisOvershoot);

    const double unit = plane.xLengthToPage(1) - plane.xLengthToPage(0);
    const double base = plane.yLengthToPage(0);
    auto* shape = new MShape(CString("Bars"));
    int total = 0;
    for (int k = 0; k < bins; ++k) {
        // Uses the total of the earlier bins plus this one, so it has to come before the total is
        // updated: counts 2, 3 and 1 give heights 2, 5 and 6.
        const int h = cumulative ? total + counts.at(k) : counts.at(k);
        total += counts.at(k);
        const double left = plane.xLengthToPage(k);
        const double top = plane.yLengthToPage(h);
        MSimplePolygon* bar = barPolygon(left, left + unit, base, top, formatCString("Bar %i", k + 1));
        bar->style().setColor(barColour.lighter(kBarTint));
        shape->addElement(bar);
        // An open line over the left, top and right sides in the full colour; the foot of the bar
        // gets no outline.
        auto* outline = new MSimplePolyLine(formatCString("Bar Outline %i", k + 1));
        for (const MPoint& p : { MPoint(left, base), MPoint(left, top), MPoint(left + unit, top),
                                 MPoint(left + unit, base) })
            outline->addPoint(p);
        outline->style().setColor(barColour);
        shape->addElement(outline);
    }
    plane.addElement(shape);

    if (showBinEdgeLabels) {
        QStringList edges;
        // One more edge than bins: width 5 from 0 with 4 bins gives 0, 5, 10, 15 and 20. Twelve
        // digits hide binary rounding, so 3 * 0.1 reads 0.3.
        for (qint64 k = 0; k <= bins; ++k)
            edges.append(QString::fromUtf8(formatCString("%.12g", double(first + k) * w).constData()));
        addCategoryLabels(0, int(bins) + 1, &edges);
    } else {
        // The plane's own numbers count bins and would be misread as data values.
        plane.moveXNumberLabelsTo(nullptr);
    }
    // Has to follow the adding of the bars, since they were put into the plane and not into the
    // chart.
    takeElementsFrom(plane);
    addAxisLabels();
    finishAlignment();
    tooCrowded = widthInches * kTwipsPerInch / double(bins) < kMinBinWidth;
    return true;
}
