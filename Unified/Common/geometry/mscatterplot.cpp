/*
 * Draws paired x and y values as dots on an axes plane, optionally joined by a line, and lays a
 * regression curve over a two-axis chart. The recenterable plane picks a window for each axis and
 * keeps a shift from data units to an internal range. Its base class builds the axes and does the
 * page mapping; the overrides add the shift on the way to the page and take it off on the way
 * back. The chart maps its points through the plane, then takes over the plane's elements. The
 * plane must be set before a model curve can be added.
 */
#include "mscatterplot.h"
#include "axisstyle.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "math/melementstyle.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimpleinterval.h"

#include "stats/datameasures.h"
#include "stats/mregression.h"

#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace axisStyle;

namespace {

// Chart sizes are held in inches, while the plane is sized in twips, 1440 to the inch.
constexpr double kTwipsPerInch = 1440;
// Share of the data's width added on each side before the window is snapped to grid steps: 1990 to
// 2020 is 30 wide, so it becomes 1987 to 2023.
constexpr double kMargin = 0.1;
constexpr int kAxisGrey = 100;
// Windows wider than this are not recentred (they would leave the int range
// of the plane).
constexpr double kMaxWindow = 1e9;
// Labels of a shifted axis: room beyond a label's width that decides how
// many steps one label covers, their offsets from the axis, and the most
// labels one axis gets.
constexpr int kNarrowGap = 60;
constexpr double kXLabelDrop = 7;
constexpr double kYLabelLeft = 20;
constexpr double kYLabelRise = 18;
constexpr double kMaxLabels = 5000;
// Scatter plot dots and connecting line.
constexpr int kDotWidth = 80;
constexpr int kLineWidth = 16;

// The step as the labels write it: the halves, quarters and tenths as
// quotients of integers, any other step as its decimal.
MExpression exactStep(double s)
{
    // A step of 0.25 becomes the quotient 1/4, so its multiples are formed from integers instead
    // of a decimal. A step such as 0.2 matches none of the three and stays a decimal.
    for (int d : { 2, 4, 10 }) {
        if (isApproxEqual(s, 1.0 / d, 4)) {
            MExpression q;
            q.moveFrom(*std::unique_ptr<MExpression>(MExpression(1).buildQuotient(MExpression(d))));
            return q;
        }
    }
    return MExpression(s);
}

// k steps, tidied and rounded the way the plane's own labels are.
MMathList shiftedLabel(const MExpression& step, double k, int kind, MExpression& value)
{
    // The tidied number goes back to the caller through value, which later names the label; the
    // degree sign and the font size go into the returned content alone.
    value = step;
    value.multiplyInPlace(MExpression(k));
    value.simplify(kSimplifyStandard);
    value.extractFractionCoefficients(true);
    if (kind != kAxisRadians)
        value.roundToFraction(kLabelRounding);
    MMathList content{ MMathObject(value) };
    if (kind == kAxisDegrees)
        content.append(MMathObject("\xC2\xB0"));
    content.setFontSize(kLabelFontSize);
    return content;
}

} // namespace

// ---- MRecenterableGeometryGraph ----------------------------------------------------------

MRecenterableGeometryGraph::MRecenterableGeometryGraph(double dataXMin, double dataXMax, double dataYMin,
                                                       double dataYMax, double height, double width,
                                                       int showAxisNames, int showGrid, int equalScale,
                                                       int showNumberLabels, const CString& name, int xKind,
                                                       int yKind, int wholeSteps)
    : MGeometryGraph(name), m_dataXMin(dataXMin), m_dataXMax(dataXMax), m_dataYMin(dataYMin), m_dataYMax(dataYMax)
{
    // The size has to be set first, because choosing the windows builds trial planes with this
    // height and width.
    setSize(height, width);
    buildAxesAndGrid(axesOptions(showAxisNames, showGrid, equalScale, showNumberLabels, xKind, yKind, wholeSteps));
}

// Returns a window in data units. It begins as the data's range widened to include 0, and that is
// also the answer whenever recentring does not apply or finds no usable step. Otherwise the data
// get a margin, the ends are snapped outwards to multiples of a trial plane's grid step, and this
// repeats until the step settles. If that step is 5, data from 1990 to 2020 give the window 1985
// to 2025 and the shift -1985.
MRecenterableGeometryGraph::Window MRecenterableGeometryGraph::chooseWindow(bool isX, const Window& other,
                                                                            int showGrid, int equalScale,
                                                                            int wholeSteps) const
{
    double lowData = isX ? m_dataXMin : m_dataYMin;
    double highData = isX ? m_dataXMax : m_dataYMax;
    Window window;
    const double f = std::floor(lowData);
    const double h = std::ceil(highData);
    window.start = std::min(f, 0.0);
    window.end = std::max(h, 0.0);
    // Recentring needs data strictly on one side of 0 even after rounding outwards: 0.4 to 3 has f
    // = 0 and keeps the window 0 to 3. Infinite and NaN ends leave here as well.
    if (!std::isfinite(f) || !std::isfinite(h) || !((f < 0 && h < 0) || (f > 0 && h > 0)))
        return window;
    if (std::max(std::fabs(f), std::fabs(h)) > kMaxWindow)
        return window;
    // Equal values have no width to recentre on: one unit is given first.
    if (!(highData > lowData))
        highData = lowData + 1;

    const double p = (highData - lowData) * kMargin;
    double lo = lowData - p;
    double hi = highData + p;
    // The margin must not carry the window across 0: 1 to 100 would be padded down to -8.9 and is
    // cut back to 0.
    if (f > 0 && lo < 0)
        lo = 0;
    if (h < 0 && hi > 0)
        hi = 0;

    // The step of a plane whose axis spans the window from 0.
    auto stepFor = [&](double span) {
        // The negated comparison turns NaN away too. The upper limit keeps the conversion to int
        // below in range, and -1 tells the caller that there is no step.
        if (!(span >= 1) || span > kMaxWindow)
            return -1.0;
        const int n = int(span);
        std::unique_ptr<MGeometryGraph> trial;
        if (isX)
            trial = std::make_unique<MGeometryGraph>(0, n, int(other.start), int(other.end), height(), width(), 0,
                                                     showGrid, equalScale, 1, CString("Trial"), kAxisNumbers,
                                                     kAxisNumbers, wholeSteps);
        else
            trial = std::make_unique<MGeometryGraph>(int(other.start), int(other.end), 0, n, height(), width(), 0, showGrid,
                                                     equalScale, 1, CString("Trial"), kAxisNumbers, kAxisNumbers,
                                                     wholeSteps);
        // The trial plane exists just to have its step read and is destroyed on return.
        return isX ? trial->xGridStep() : trial->yGridStep();
    };

    double s = stepFor(std::ceil(hi) - std::floor(lo));
    if (!(s > 0))
        return window;
    double start = 0, end = 0;
    // Snapping can widen the window, and a wider window can get a different grid step, so both are
    // worked out again until two rounds agree. When the rounds run out, the last start and end are
    // used.
    for (int round = 0; round < kMaxRecentringRounds; ++round) {
        // The inner rounding finds a multiple of s, the outer one a whole number, since the
        // plane's range is made of ints: with s = 0.5, 19.9 gives 19.5 and then 19.
        start = std::floor(std::floor(lo / s) * s);
        end = std::ceil(std::ceil(hi / s) * s);
        // a and b are the snapped ends without the margin. Because the ratio is truncated, an end
        // moves in only when the window is at least twice as wide as it would then be: data 20 to
        // 21 with s = 5 give 15 to 25, twice the width of 20 to 25, so start becomes 20.
        const double a = std::floor(std::floor(lowData / s) * s);
        const double b = std::ceil(std::ceil(highData / s) * s);
        if (end - a > 0 && std::trunc((end - start) / (end - a)) > 1.1)
            start = a;
        if (b - start > 0 && std::trunc((end - start) / (b - start)) > 1.1)
            end = b;
        const double next = stepFor(end - start);
        if (!(next > 0))
            return window;
        if (isApproxEqual(next, s, 4))
            break;
        s = next;
    }
    if (!(end > start))
        return window;
    // A window that reaches 0 can be drawn as it is and keeps a shift of 0. Any other is moved so
    // that its start becomes internal 0.
    if (start > 0 || end < 0) {
        window.start = start;
        window.end = end;
        window.shift = -start;
    } else {
        window.start = start;
        window.end = end;
    }
    return window;
}

// The x window is chosen against the plain y window, as y is not settled yet; y is then chosen
// against the final x window in internal units. The range has to be set before the base builds the
// axes, and the labels come last because they read the finished plane's step and range.
void MRecenterableGeometryGraph::buildAxesAndGrid(const MAxesOptions& axes)
{
    const int showGrid = axes.grid;
    const int equalScale = axes.equalScale;
    const int wholeSteps = axes.wholeSteps;
    Window yPlain;
    yPlain.start = std::min(std::floor(m_dataYMin), 0.0);
    yPlain.end = std::max(std::ceil(m_dataYMax), 0.0);
    const Window x = chooseWindow(true, yPlain, showGrid, equalScale, wholeSteps);
    Window xInternal = x;
    xInternal.start = x.start + x.shift;
    xInternal.end = x.end + x.shift;
    xInternal.shift = 0;
    const Window y = chooseWindow(false, xInternal, showGrid, equalScale, wholeSteps);
    m_xShift = x.shift;
    m_yShift = y.shift;
    setRange(floorToInt(x.start + x.shift), ceilToInt(x.end + x.shift), floorToInt(y.start + y.shift),
             ceilToInt(y.end + y.shift));
    // Named with its class, since a plain call would enter this method again.
    MGeometryGraph::buildAxesAndGrid(axes);
    // Stopping here also leaves a shifted axis with the line the base drew, because the restyling
    // is part of the relabelling.
    if (!axes.numberLabels)
        return;
    if (m_xShift != 0)
        addShiftedXLabels(x.start, x.end);
    if (m_yShift != 0)
        addShiftedYLabels(y.start, y.end);
}

void MRecenterableGeometryGraph::addShiftedXLabels(double a, double b)
{
    addShiftedLabels(true, a, b);
}

void MRecenterableGeometryGraph::addShiftedYLabels(double a, double b)
{
    addShiftedLabels(false, a, b);
}

// a and b are the window's ends in data units, while the plane's range is internal. Label i shows
// the value of i steps counted from 0 in data units, but its position is counted from the window's
// first step.
void MRecenterableGeometryGraph::addShiftedLabels(bool isX, double a, double b)
{
    if (!isUsable() || !(b > a))
        return;
    if (isX)
        moveXNumberLabelsTo(nullptr);
    else
        moveYNumberLabelsTo(nullptr);
    // The window does not hold 0: the axis is a plain grey line.
    if (MShape* axis = isX ? xAxis() : yAxis()) {
        // Runs backwards so that taking an element out does not move those still to be checked.
        // The taken element belongs to this code, which therefore deletes it.
        for (int i = axis->elementCount() - 1; i >= 0; --i) {
            if (dynamic_cast<MSimplePolygon*>(axis->elementAt(i)))
                delete axis->takeElementAt(i);
        }
        axis->setStyle(MElementStyle(greyColour(kAxisGrey), 8, 0));
    }
    const double s = isX ? xGridStep() : yGridStep();
    if (!(s > 0))
        return;
    const int kind = isX ? xKind() : yKind();
    const MExpression step = exactStep(s);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    getRange(xMin, xMax, yMin, yMax);
    const double page = isX ? width() : height();
    const double units = isX ? double(xMax) - xMin : double(yMax) - yMin;

    MExpression value;
    // The space needed is judged by the labels one step inside each end, so the value itself is
    // passed as the step with k = 1.
    const MTextExtent first = shiftedLabel(MExpression(s + a), 1, kind, value).measure(nullptr);
    const MTextExtent last = shiftedLabel(MExpression(b - s), 1, kind, value).measure(nullptr);
    const double W = isX ? std::max(first.width(), last.width()) : std::max(first.height(), last.height());
    // Every k-th step gets a label. If two steps are narrower than a label plus the wide gap, k is
    // 4; failing that, if one step is narrower than a label plus the narrow gap, k is 2. Four is
    // tested first because it is the tighter case.
    int k = 1;
    if (2 * s * page / (b - a) < W + kWideGap)
        k = 4;
    else if (s * page / (b - a) < W + kNarrowGap)
        k = 2;

    // Indices count steps from 0 in data units, and from and to are multiples of k so that the
    // labelled values stay round. For 1985 to 2025 with s = 5, i0 is 397; with k = 2 the labels
    // run from 398 to 404, which are 1990 to 2020.
    const double i0 = std::ceil(a / s);
    const double from = std::ceil(a / (k * s)) * k;
    const double to = std::floor(b / (k * s)) * k;
    // As many labels as the plane's own grid at most.
    if (!(to - from <= kMaxLabels))
        return;
    const int colour = greyColour(kLabelGrey);
    for (double i = from; i <= to; i += k) {
        // The step at the window's start is left unlabelled.
        if (i == i0)
            continue;
        MMathList content = shiftedLabel(step, i, kind, value);
        content.setColor(colour);
        // With a page of 8000, 40 units and s = 5, index 398 lies one step past i0 = 397 and lands
        // at 1000.
        const double along = (i - i0) * s * page / units;
        const CString text = value.toText();
        if (isX)
            addElement(new MLabel(content, MPoint(along, -kXLabelDrop), kAnchorTopCentre,
                                  formatCString("%s x = %s Label", name().constData(), text.constData())));
        else
            addElement(new MLabel(content, MPoint(-kYLabelLeft, along + kYLabelRise), kAnchorRightMiddle,
                                  formatCString("%s y = %s Label", name().constData(), text.constData())));
    }
}

// The base yields internal units, so the shift comes off afterwards: with a shift of -1985,
// internal 5 becomes 1990. The way to the page must do the reverse in the reverse order, adding
// the shift before the base scales.
int MRecenterableGeometryGraph::mapElementToGraph(MGeometryElement* element)
{
    const int r = MGeometryGraph::mapElementToGraph(element);
    if (element)
        element->translate(-m_xShift, -m_yShift);
    return r;
}

int MRecenterableGeometryGraph::mapElementToPage(MGeometryElement* element)
{
    if (element)
        element->translate(m_xShift, m_yShift);
    return MGeometryGraph::mapElementToPage(element);
}

// Changes the caller's vector in place and returns the same pointer.
MVector* MRecenterableGeometryGraph::vectorToGraph(MVector* v)
{
    MGeometryGraph::vectorToGraph(v);
    if (v) {
        v->x -= m_xShift;
        v->y -= m_yShift;
    }
    return v;
}

MPoint MRecenterableGeometryGraph::pointToGraph(MPoint* p)
{
    MPoint r = MGeometryGraph::pointToGraph(p);
    r.x -= m_xShift;
    r.y -= m_yShift;
    return r;
}

// Works in place on the caller's point, which must hold data units on entry.
MPoint* MRecenterableGeometryGraph::pointToPageInPlace(MPoint* p)
{
    if (p) {
        p->x += m_xShift;
        p->y += m_yShift;
    }
    return MGeometryGraph::pointToPageInPlace(p);
}

// Uses a local vector, so p stays as it was. Calling the base version by name bypasses the
// override below, which would add the shift a second time.
MPoint MRecenterableGeometryGraph::pointToPage(const MPoint& p)
{
    MVector v(p.x + m_xShift, p.y + m_yShift);
    return MGeometryGraph::vectorToPage(&v);
}

// The shift is added to the caller's own vector, so v does not keep its data units after the call.
MPoint MRecenterableGeometryGraph::vectorToPage(MVector* v)
{
    if (v) {
        v->x += m_xShift;
        v->y += m_yShift;
    }
    return MGeometryGraph::vectorToPage(v);
}

// d is treated as a coordinate in data units, not as a difference between two: with a shift of
// -1985, 1990 reaches the base as 5.
double MRecenterableGeometryGraph::xLengthToPage(double d)
{
    return MGeometryGraph::xLengthToPage(d + m_xShift);
}

double MRecenterableGeometryGraph::yLengthToPage(double d)
{
    return MGeometryGraph::yLengthToPage(d + m_yShift);
}

// Shifted copies are tested, so the caller's values stay unchanged; a null pointer is left for the
// base to judge.
int MRecenterableGeometryGraph::containsXY(const double* x, const double* y)
{
    if (!x || !y)
        return MGeometryGraph::containsXY(x, y);
    const double sx = *x + m_xShift;
    const double sy = *y + m_yShift;
    return MGeometryGraph::containsXY(&sx, &sy);
}

int MRecenterableGeometryGraph::containsPoint(const MPoint* p)
{
    if (!p)
        return MGeometryGraph::containsPoint(p);
    const MPoint shifted(p->x + m_xShift, p->y + m_yShift);
    return MGeometryGraph::containsPoint(&shifted);
}

// Rewrites a copy of the expression and of the domain in internal units, then lets the base draw
// it. The caller's expression and options are not altered.
MShape* MRecenterableGeometryGraph::plotFunction(const MExpression* expression, int curveColour, int markColour,
                                                 const MCurveOptions& options)
{
    const MSimpleInterval* domain = options.domain;
    if (!expression)
        return nullptr;
    MExpression copy(*expression);
    const char letter = copy.getSingleVariable();
    if (letter == 0)
        return nullptr;
    // Internal x is data x plus the shift, so the variable is replaced by itself minus the shift.
    // With a shift of -1985, 2x becomes 2(x + 1985), which at internal 5 gives the value for 1990.
    if (m_xShift != 0) {
        const char name[2] = { letter, 0 };
        MExpression moved;
        MExpression(name).buildDifference(moved, MExpression(m_xShift));
        copy.substituteVariable(letter, moved, 0);
    }
    // The result has to be moved as well, since internal y is data y plus the y shift.
    if (m_yShift != 0)
        copy.addInPlace(MExpression(m_yShift));
    MSimpleInterval movedDomain;
    if (domain) {
        movedDomain = *domain;
        movedDomain.low += m_xShift;
        movedDomain.high += m_xShift;
    }
    // The expression is already internal, so the shifts are set to 0 while the base draws;
    // otherwise mapping through the overrides would apply them twice. They must be put back before
    // returning, or later points would land in the wrong place.
    const double xShift = m_xShift;
    const double yShift = m_yShift;
    m_xShift = m_yShift = 0;
    MCurveOptions moved = options;
    // Points at a local copy, which lives until the base call has returned.
    moved.domain = domain ? &movedDomain : nullptr;
    MShape* curve = MGeometryGraph::plotFunction(&copy, curveColour, markColour, moved);
    m_xShift = xShift;
    m_yShift = yShift;
    return curve;
}

// ---- MScatterPlot --------------------------------------------------------------------------

MScatterPlot::MScatterPlot(const QList<double>& xValues, const QList<double>& yValues_, const QColor& colour)
    : MTwoAxisChart(xValues, CString("Scatter Plot")), yValues(yValues_), dotStyle(colour, kDotWidth, 0),
      lineStyle(colour, kLineWidth, 0)
{
}

bool MScatterPlot::build()
{
    // The x values are held by the base chart; pairs are formed by index, which is why the two
    // lists must be equally long.
    const QList<double>& xs = m_values;
    const QList<double>& ys = yValues;
    if (xs.size() <= 1 || ys.size() <= 1 || xs.size() != ys.size())
        return false;
    if (!allValuesFinite(xs) || !allValuesFinite(ys))
        return false;
    const double width = widthInches * kTwipsPerInch;
    const double height = heightInches * kTwipsPerInch;
    const double minX = dataMinimum(xs), maxX = dataMaximum(xs);
    const double minY = dataMinimum(ys), maxY = dataMaximum(ys);
    const int x0 = floorToInt(minX), x1 = ceilToInt(maxX);
    const int y0 = floorToInt(minY), y1 = ceilToInt(maxY);

    MGeometryGraph* plane = nullptr;
    // Without recentring on either axis a plain plane is enough, its range always stretched to
    // include 0.
    if (!xFromData && !yFromData) {
        plane = new MGeometryGraph(std::min(x0, 0), std::max(x1, 0), std::min(y0, 0), std::max(y1, 0), height,
                                   width, 0, showGrid, equalScale, 1, CString("Scatter Plot"), kAxisNumbers,
                                   kAxisNumbers, wholeSteps);
    } else {
        // An axis that is not taken from the data gets a range including 0, which the window
        // choice never recentres. With x from 1990 to 2020 taken from the data and y from 3 to 8
        // not, y is passed as 0 to 8 and just x can shift.
        plane = new MRecenterableGeometryGraph(
            xFromData ? minX : std::min(x0, 0), xFromData ? maxX : std::max(x1, 0),
            yFromData ? minY : std::min(y0, 0), yFromData ? maxY : std::max(y1, 0), height, width, 0, showGrid,
            equalScale, 1, CString("Scatter Plot"), kAxisNumbers, kAxisNumbers, wholeSteps);
    }
    setAxesGraph(plane);
    if (!plane->isUsable())
        return false;
    plane->removeAxisArrowheads();

    // The line is collected alongside the dots but added to the plane before them, so the dots are
    // drawn on top of it.
    std::unique_ptr<MSimplePolyLine> line(connectPoints ? new MSimplePolyLine(CString("Connecting Line")) : nullptr);
    auto* dots = new MShape(CString("Dots"));
    for (int i = 0; i < xs.size(); ++i) {
        MPoint p(xs.at(i), ys.at(i));
        // The call is virtual, so the same loop serves both planes and a shift is applied where
        // there is one.
        plane->pointToPageInPlace(&p);
        if (line)
            line->addPoint(p);
        auto* dot = new MPointElement(p, CString());
        dot->style().assign(dotStyle);
        dots->addElement(dot);
    }
    if (line) {
        line->style().assign(lineStyle);
        plane->addElement(line.release());
    }
    plane->addElement(dots);
    // The drawing moves into the chart before labels and alignment, leaving the plane without
    // elements but still able to map and plot.
    takeElementsFrom(*plane);
    addAxisLabels();
    finishAlignment();
    return true;
}

// ---- the model curve over a two-axis chart ------------------------------------------------

MShape* MTwoAxisChart::addModelCurve(const MRegression& model, int colour)
{
    MGeometryGraph* plane = axes();
    if (!plane)
        return nullptr;
    // The model may have been fitted in other units than the chart shows, so it is rewritten
    // first. Chart x enters it as x times xScale plus xOffset, and the result is divided by yScale
    // before yOffset is added. For 3x with x scale 2 and offset 1, y scale 10 and offset 1, chart
    // x = 2 gives 3 * 5 = 15 and is drawn at 2.5.
    MExpression e = model.getModel();
    if (!isApproxEqual(xScale, 1, 4) || !isApproxEqual(xOffset, 0, 4)) {
        MExpression x("x");
        x.multiplyInPlace(MExpression(xScale));
        x.addInPlace(MExpression(xOffset));
        e.substituteVariable('x', x, 0);
    }
    if (!isApproxEqual(yScale, 1, 4) || !isApproxEqual(yOffset, 0, 4)) {
        e.divideInPlace(MExpression(yScale));
        e.addInPlace(MExpression(yOffset));
    }
    // Remembers where the plot's own elements will begin, so that anything already in the plane is
    // not moved.
    const int before = plane->elementCount();
    MShape* curve = plane->plotFunction(&e, colour, colour, MCurveOptions());
    if (!curve)
        return nullptr;
    // The plane's origin went where the axes went when the chart was
    // aligned: the crossing of the x axis (element 0) and the y axis
    // (element 1). Everything the plot appended moves with the curve.
    double dx = 0, dy = 0;
    auto* xAxisLine = elementCount() > 1 ? dynamic_cast<MLineSegment*>(elementAt(0)) : nullptr;
    auto* yAxisLine = elementCount() > 1 ? dynamic_cast<MLineSegment*>(elementAt(1)) : nullptr;
    if (xAxisLine && yAxisLine) {
        // The y axis line gives the x of the crossing and the x axis line gives its y. If either
        // element is not a line segment, the curve stays where it was plotted.
        dx = yAxisLine->startPoint().x;
        dy = xAxisLine->startPoint().y;
    }
    for (int i = before; i < plane->elementCount(); ++i)
        plane->elementAt(i)->translate(dx, dy);
    // Ownership passes to the chart; the returned pointer stays valid because the elements are
    // moved, not copied.
    takeElementsFrom(*plane);
    return curve;
}
