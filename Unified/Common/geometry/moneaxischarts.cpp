/*
 * Builds two charts on a number line made by a local MLineGraph: a box-and-whisker plot and a dot
 * plot. In both builds the line turns values into page x positions, its axis shape collects the
 * marks, and only then is the axis handed to the chart, whose bounds place the titles. Failed
 * checks return false before anything is added to the chart. Crowding does not fail a build but is
 * left in tooCrowded, so widthInches and the public sizes have to be set before build().
 */
#include "moneaxischarts.h"

#include "geometry/mlinegraph.h"
#include "geometry/mpointelement.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/msimplelinesegment.h"

#include "stats/datameasures.h"
#include "stats/mrealworlddata.h"

#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/twipspainter.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kAxisLabelPoints = 10;
// Whisker and box spacings below these (page units) are hard to read.
constexpr int kMinHalfBox = 144;
constexpr int kMinBox = 360;
// Room between neighbouring dots, and beyond a dot, that keeps dots of a
// dot plot apart.
constexpr int kDotSpacing = 25;
constexpr int kDotRoom = 15;

// The fraction is dropped before measuring, so quartiles 1.8 apart are judged as 1 unit and
// quartiles 0.9 apart as 0.
int lengthOfWholeUnits(const MLineGraph& line, double difference)
{
    return line.lengthToPage(truncToInt(difference));
}

} // namespace

// ---- MBoxWhiskersPlot ------------------------------------------------------------------

MBoxWhiskersPlot::MBoxWhiskersPlot(const QList<double>& values)
    : MOneAxisChart(values, CString("Box and Whiskers Plot"))
{
}

bool MBoxWhiskersPlot::build()
{
    const int n = m_values.size();
    if (n <= 3 || !allValuesFinite(m_values))
        return false;
    const QList<double> sorted = sortedData(m_values);
    const double q1 = quartileOfSorted(1, sorted);
    const double q2 = quartileOfSorted(2, sorted);
    const double q3 = quartileOfSorted(3, sorted);
    const double smallest = sorted.first();
    const double largest = sorted.last();

    QList<double> outliers = dataOutliers(m_values, showOutliers != 0, q1, q3);
    // The whiskers reach the extremes of what is left once the outliers are taken out; if nothing
    // is left, the full range is used.
    QList<double> rest = m_values;
    removeDataFoundIn(rest, outliers);
    const double low = rest.isEmpty() ? smallest : dataMinimum(rest);
    const double high = rest.isEmpty() ? largest : dataMaximum(rest);

    // All values the same whole number leave the line no span: it is
    // widened to one unit, as the dot plot does.
    int lineMin = floorToInt(smallest);
    int lineMax = ceilToInt(largest);
    if (lineMax <= lineMin)
        lineMax = lineMin + 1;
    MLineGraph line(lineMin, lineMax, widthInches);
    std::unique_ptr<MShape> axis(line.buildAxis(0, 255, kAxisLabelPoints, 0));
    if (!axis)
        return false;
    QList<MLabel*> numberLabels;
    axis->collectLabels(numberLabels);

    // Taken before any mark is added, since marks could stretch the bounds. With the axis top at
    // 100 and the default sizes, the box runs from 172 to 532 and the whiskers lie at 352.
    const MIntRect b = axis->bounds();
    const double bottom = double(b.top) + boxGap;
    const double top = bottom + boxHeight;
    const double mid = (bottom + top) / 2;
    auto x = [&line](double v) { return line.toPageX(v); };

    axis->addElement(new MRectangle(x(q1), x(q3), top, bottom, CString("Box")));
    axis->addElement(new MSimpleLineSegment(x(q2), top, x(q2), bottom, CString("Median")));
    axis->addElement(new MSimpleLineSegment(x(q1), mid, x(low), mid, CString("Left Whisker")));
    axis->addElement(new MSimpleLineSegment(x(q3), mid, x(high), mid, CString("Right Whisker")));
    axis->addElement(new MPointElement(x(low), mid, CString("Min Value")));
    axis->addElement(new MPointElement(x(high), mid, CString("Max Value")));
    removeDuplicateData(outliers);
    for (int i = 0; i < outliers.size(); ++i)
        axis->addElement(new MPointElement(x(outliers.at(i)), mid, formatCString("Outlier %i", i + 1)));

    addElement(axis.release());
    const MIntRect box = bounds();
    addHorizontalAxisLabel(&box);
    addTitleLabel(&box);
    finishAlignment();

    tooCrowded = numberLabels.size() < 2 || lengthOfWholeUnits(line, q2 - q1) < kMinHalfBox
                 || lengthOfWholeUnits(line, q3 - q2) < kMinHalfBox || lengthOfWholeUnits(line, q3 - q1) < kMinBox;
    return true;
}

// ---- MDotPlot --------------------------------------------------------------------------

MDotPlot::MDotPlot(const QList<double>& values) : MOneAxisChart(values, CString("Dot Plot")) {}

MDotPlot::MDotPlot(const MRealWorldData& data) : MOneAxisChart(data, CString("Dot Plot")) {}

void MDotPlot::lineRange(int& lo, int& hi) const
{
    lo = floorToInt(dataMinimum(m_values));
    hi = ceilToInt(dataMaximum(m_values));
    if (hi <= lo)
        hi = lo + 1;
}

double MDotPlot::requiredLengthInches() const
{
    if (m_values.isEmpty() || !allValuesFinite(m_values))
        return 2;
    // The span is not widened to one unit as in lineRange, so equal whole values need just one
    // dot's width. With default dots a span of 10 takes 10 gaps of 25 and 11 dots of 180: 2230
    // twips, about 1.55 inches.
    const double span = std::ceil(dataMaximum(m_values)) - std::floor(dataMinimum(m_values));
    const double r = (span * kDotSpacing + (span + 1) * dotSize) / double(kTwipsPerInch);
    return r < 0 ? 2 : r;
}

bool MDotPlot::isTooCrowded() const
{
    if (m_values.isEmpty() || !allValuesFinite(m_values))
        return true;
    int lo = 0, hi = 0;
    lineRange(lo, hi);
    // One unit must hold a dot plus 15, 195 by default: 5 inches over 36 units gives 200 each and
    // passes, over 40 units 180 each and is crowded.
    return roundToInt(widthInches * kTwipsPerInch / (double(hi) - lo)) < dotSize + kDotRoom;
}

bool MDotPlot::build()
{
    if (m_values.isEmpty() || !allValuesFinite(m_values))
        return false;
    int lo = 0, hi = 0;
    lineRange(lo, hi);
    MLineGraph line(lo, hi, widthInches);
    std::unique_ptr<MShape> axis(line.buildAxis(0, 255, kAxisLabelPoints, axisOverhang));
    if (!axis)
        return false;

    // Sorting puts equal values next to each other, which the stacking relies on: it compares a
    // value only with the one before.
    const QList<double> sorted = sortedData(m_values);
    int stack = 0;
    double x = 0;
    for (int i = 0; i < sorted.size(); ++i) {
        const double v = sorted.at(i);
        if (i > 0 && isApproxEqual(v, sorted.at(i - 1), 4)) {
            ++stack;
        } else {
            x = line.toPageX(v);
            stack = 1;
        }
        // With the default sizes the dot centres of a stack stand at 162, 387 and 612, each 225
        // above the last.
        const double y = double(baseGap) + double(dotSize + dotGap) * (stack - 1) + dotSize / 2;
        auto* dot = new MPointElement(x, y, CString());
        dot->style().setWidth(dotSize);
        axis->addElement(dot);
    }

    addElement(axis.release());
    // boxA is measured before the categories step and boxB after it, so the horizontal axis label
    // goes by the labels that finally stand under the line.
    const MIntRect boxA = bounds();
    replaceNumberLabelsWithCategories(line);
    const MIntRect boxB = bounds();
    addHorizontalAxisLabel(&boxB);
    addVerticalAxisLabel(&boxA, false);
    addTitleLabel(&boxA);
    finishAlignment();
    tooCrowded = isTooCrowded();
    return true;
}
