// The furniture of the plane: both axes with arrowheads and names, the grey
// grid and the numbers along the axes, built in one pass with steps chosen
// so that one step spans more than an eighth of an inch; and the small edits
// that later code makes to them by their names.

#include "mgeometrygraph.h"
#include "axisstyle.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"

#include "math/expressionshorthands.h"
#include "math/melementstyle.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "util/numerichelpers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace axisStyle;

namespace {

// One step must span more than this many page units.
constexpr double kMinStepSpan = 170;
// Each axis overshoots the plane by this much and carries its arrowhead there.
constexpr double kAxisOvershoot = 170;
constexpr int kAxisWidth = 14;
constexpr int kGridWidth = 8;
constexpr int kDarkGridGrey = 100;
constexpr int kLightGridGrey = 210;
// The same factor decides which grid lines are drawn dark and which lines and labels the
// fractional removals keep, so a change here moves both together.
constexpr int kNearIntegerFactor = 400;
// Number labels: offsets from the axis and the narrow gap between labels.
constexpr double kLabelOffset = 7;
// In page units. On the x axis it is added to the label width, on the y axis to the label height.
constexpr int kNarrowGap = 60;
// Axis names: italic 8-point Times beside the arrow ends.
constexpr int kAxisNameSize = 8;
constexpr const char* kAxisNameFamily = "Times New Roman";
constexpr int kItalicFlag = 2;
constexpr double kYNameTail = 462.5;
constexpr double kYNameLength = 500;
constexpr double kYNameDistance = 50;
// Ladders that double or multiply stop here whatever the range; no grid
// holds more lines than this on one axis.
constexpr int kMaxLadderSteps = 64;
constexpr double kMaxGridLines = 5000;
// No page shows more number labels on one axis than a 17-inch side over
// the least step span; past that, labels are thinned to fit, since each
// one is laid out and kept.
constexpr double kMaxLabelsPerAxis = 24480 / kMinStepSpan;

// Page units covered by one step. A page length of 2000 over a range of 20 with a step of 2 gives
// 200, which passes the 170 limit.
double spanOf(double pageLength, double unitRange, double step)
{
    return pageLength * step / unitRange;
}

// pi/n as an expression, with plain pi for n = 1 so that no fraction over 1 is built.
// buildQuotient returns a heap object; the unique_ptr frees it once moveFrom has taken its
// contents.
MExpression piOver(int n)
{
    MExpression pi{ MTerm(kNamedPi, 1, 1) };
    if (n == 1)
        return pi;
    MExpression q;
    q.moveFrom(*std::unique_ptr<MExpression>(pi.buildQuotient(MExpression(n))));
    return q;
}

// The fallback covers both a failed evaluation and an infinite or NaN result, so the step chosen
// from it can be used as a divisor.
double evaluatedOr(const MExpression& e, double fallback)
{
    double v = 0;
    return (e.evaluate(&v) && std::isfinite(v)) ? v : fallback;
}

// The content of a number label: the value, rounded to hundredths except
// on a radian axis, and the degree sign on a degree axis.
MMathList labelContent(MExpression& value, int kind)
{
    // Rounding changes the caller's value, not a copy. addLabels relies on this: it builds the
    // label's name from the same value, so name and shown number agree. Multiples of pi are left
    // unrounded.
    if (kind != kAxisRadians)
        value.roundToFraction(kLabelRounding);
    MMathList content{ MMathObject(value) };
    if (kind == kAxisDegrees)
        content.append(MMathObject("\xC2\xB0"));
    // Set here so that the two samples measured for spacing have the same size as the labels that
    // are shown.
    content.setFontSize(kLabelFontSize);
    return content;
}

// The label of k steps: the step times k, tidied.
MMathList stepLabel(const MExpression& step, int k, int kind, MExpression& value)
{
    // The value is overwritten on each call, so one MExpression can serve a whole loop. The
    // product is tidied after the multiplication because k steps may reduce, as two steps of pi/2
    // do.
    value = step;
    if (k != 1)
        value.multiplyInPlace(MExpression(k));
    value.simplify(kSimplifyStandard);
    value.extractFractionCoefficients(true);
    return labelContent(value, kind);
}

// The label of minus one step, measured but never shown: not tidied.
MMathList negatedStepLabel(const MExpression& step, int kind)
{
    MExpression value;
    MExpression negated = step.buildNegation();
    value.moveFrom(negated);
    return labelContent(value, kind);
}

double readTrimmedNumber(const CString& text)
{
    return QString::fromUtf8(text.constData()).trimmed().toDouble();
}

// Integers from ceil(lo / step) to floor(hi / step) as doubles; false when
// there would be too many to draw.
bool stepRange(double lo, double hi, double step, double& first, double& last)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(step > 0) || !std::isfinite(step))
        return false;
    // Rounding inward keeps every multiple inside the range. For -7 to 10 with a step of 2 this
    // gives ceil(-3.5) = -3 and floor(5) = 5, so the multiples run from -6 to 10.
    first = std::ceil(lo / step);
    last = std::floor(hi / step);
    return std::isfinite(first) && std::isfinite(last) && last - first <= kMaxGridLines;
}

} // namespace

// The level is divided by the line thickness factor, so thicker lines get a darker grey: level 210
// at factor 2 becomes 105. A factor below 1 lightens, with the clamp stopping at white. All three
// bytes are equal, so their red and blue order does not matter.
int axisStyle::greyColour(int level)
{
    const double f = lineThicknessFactor();
    const int g = std::clamp(roundToInt(f > 0 ? level / f : level), 0, 255);
    return g | (g << 8) | (g << 16);
}

// Gives the step twice: as a number, which places lines and labels, and as an expression, which
// becomes the label text. The two must describe the same step. Each ladder is tried from the
// smallest step up, so the first one that spans enough is the finest usable one. stepOut may be
// null.
double MGeometryGraph::chooseAxisStep(double pageLength, double unitRange, MExpression* stepOut, int kind,
                                      int wholeSteps)
{
    MExpression scratch;
    MExpression& out = stepOut ? *stepOut : scratch;
    // Guards the division in spanOf. For the three known kinds the expression is set to 1 to match
    // the returned number; for another kind it is left as it was.
    if (!(pageLength > 0) || !(unitRange > 0) || !std::isfinite(pageLength) || !std::isfinite(unitRange)) {
        if (kind == kAxisNumbers || kind == kAxisDegrees || kind == kAxisRadians)
            out = MExpression(1);
        return 1;
    }
    auto spans = [&](double s) { return spanOf(pageLength, unitRange, s); };
    double result = 1;
    switch (kind) {
    case kAxisDegrees: {
        bool found = false;
        // With 3000 page units for 360 degrees, 15 degrees span 125 and are too narrow, while 30
        // span 250 and are taken.
        for (int s : { 1, 2, 5, 10, 15, 30, 45, 90, 180, 360 }) {
            if (spans(s) > kMinStepSpan) {
                result = s;
                found = true;
                break;
            }
        }
        if (!found) {
            // Reached when even 360 degrees are too narrow. With 2000 page units for 10000
            // degrees, 720 spans 144, so it is doubled once to 1440, which spans 288.
            result = 720;
            for (int k = 0; k < kMaxLadderSteps && spans(result) < kMinStepSpan; ++k)
                result *= 2;
        }
        out = MExpression(result);
        break;
    }
    case kAxisRadians: {
        bool found = false;
        for (int n : { 12, 8, 4, 2, 1 }) {
            // Larger divisors come first because they give smaller steps. With 2000 page units for
            // a range of 4 pi, pi/4 spans 125 and pi/2 spans 250, so pi/2 is chosen.
            if (spans(M_PI / n) > kMinStepSpan) {
                out = piOver(n);
                found = true;
                break;
            }
        }
        if (!found) {
            // A single pi was too narrow, so the search goes on with 2 pi, 4 pi, 8 pi and so on.
            double factor = 2;
            for (int k = 0; k < kMaxLadderSteps && spans(factor * M_PI) < kMinStepSpan; ++k)
                factor *= 2;
            out = MExpression(MTerm(kNamedPi, 1, 1));
            out.multiplyInPlace(MExpression(factor));
        }
        // The number is evaluated from the expression, so both keep describing the same multiple
        // of pi.
        result = evaluatedOr(out, 1);
        break;
    }
    case kAxisNumbers: {
        out = MExpression(0);
        bool set = false;
        // Whole steps leave out 1/10, 1/4 and 1/2. With 500 page units to one graph unit, 1/4
        // spans 125 and 1/2 spans 250, so the step is 1/2; with whole steps it is 1.
        if (!wholeSteps) {
            for (int d : { 10, 4, 2 }) {
                if (spans(1.0 / d) > kMinStepSpan) {
                    out = expressionshorthands::quotient(MExpression(1), MExpression(d));
                    set = true;
                    break;
                }
            }
        }
        if (!set) {
            for (int s : { 1, 2, 5 }) {
                if (spans(s) > kMinStepSpan) {
                    out = MExpression(s);
                    set = true;
                    break;
                }
            }
        }
        if (set) {
            result = evaluatedOr(out, 1);
        } else {
            // Climbs to the first power of ten that fits, then looks for a smaller step among its
            // fifth, quarter and half. With 2000 page units for a range of 250, 10 spans 80 and
            // 100 spans 800; then 20 spans 160 and fails, 25 spans 200 and is taken.
            double u = 1;
            for (int k = 0; k < kMaxLadderSteps && spans(u) < kMinStepSpan; ++k)
                u *= 10;
            result = u;
            for (double c : { u / 5, u / 4, u / 2 }) {
                // A quarter of 10 would be 2.5, so quarters are used from 100 upward. Comparing
                // doubles for equality works here because both sides come from the same division.
                if (c == u / 4 && !(u > 10))
                    continue;
                if (spans(c) > kMinStepSpan) {
                    result = c;
                    break;
                }
            }
            if (result < 1)
                result = 1;
            out = MExpression(result);
        }
        break;
    }
    default:
        return 1;
    }
    // Tidied last, after the number has been settled, so this changes the form of the expression
    // and not the step returned.
    out.simplify(kSimplifyStandard);
    out.extractFractionCoefficients(true);
    return result;
}

// Any non-zero flag counts as set. The kinds are copied unchecked; chooseAxisStep answers 1 for a
// kind it does not know.
MAxesOptions MGeometryGraph::axesOptions(int showAxisNames, int showGrid, int equalScale, int showNumberLabels,
                                         int xKind, int yKind, int wholeSteps)
{
    MAxesOptions axes;
    axes.axisNames = showAxisNames != 0;
    axes.grid = showGrid != 0;
    axes.equalScale = equalScale != 0;
    axes.numberLabels = showNumberLabels != 0;
    axes.xKind = xKind;
    axes.yKind = yKind;
    axes.wholeSteps = wholeSteps != 0;
    return axes;
}

// The order matters: equal scaling settles the page size, the offsets and steps are worked out
// from that size, and the axes go in at the front before grid lines and labels are added.
void MGeometryGraph::buildAxesAndGrid(const MAxesOptions& axes)
{
    const int showAxisNames = axes.axisNames;
    const int showGrid = axes.grid;
    const int equalScale = axes.equalScale;
    const int showNumberLabels = axes.numberLabels;
    const int wholeSteps = axes.wholeSteps;
    const int xKind = axes.xKind;
    const int yKind = axes.yKind;
    m_xKind = xKind;
    m_yKind = yKind;
    // -1 stands for no grid step. Resetting before the isUsable test keeps steps of an earlier
    // build from surviving when this one stops early.
    m_xStep = m_yStep = m_xFineStep = m_yFineStep = -1;
    if (!isUsable())
        return;
    const MElementStyle axisStyle(0, kAxisWidth, kLineSolid);
    const MElementStyle darkGrid(greyColour(kDarkGridGrey), kGridWidth, kLineSolid);
    const MElementStyle lightGrid(greyColour(kLightGridGrey), kGridWidth, kLineSolid);
    const int labelColour = greyColour(kLabelGrey);

    const double xRange = double(m_xMax) - m_xMin;
    const double yRange = double(m_yMax) - m_yMin;
    if (equalScale) {
        // Shrinks the side with more page units per graph unit. For 3000 by 3000 with ranges 20
        // and 10, x has 150 per unit and y has 300, so the height becomes 1500.
        if (m_height / yRange < m_width / xRange)
            m_width = xRange * m_height / yRange;
        else
            m_height = m_width / xRange * yRange;
    }
    // L is the distance from the left edge to the y axis and Q the distance from the bottom edge
    // to the x axis, since shapes are placed relative to the origin. A minimum of -5 in a range of
    // 20 on a width of 3000 gives L = 750.
    const double L = std::abs(double(m_xMin)) * m_width / xRange;
    const double Q = std::abs(double(m_yMin)) * m_height / yRange;
    const CString& N = name();

    // When the plane starts at the y axis there is no negative side, so the x axis begins at the
    // origin without overshoot or start arrow. The y axis below follows the same rule.
    const double Lx = L > 0 ? L + kAxisOvershoot : 0;
    auto* xAxisShape = new MLineSegment(-Lx, 0, m_width - L + kAxisOvershoot, 0, N + " X-Axis");
    xAxisShape->addEndArrow(1.0, false);
    if (Lx > 0)
        xAxisShape->addStartArrow(1.0, false);
    xAxisShape->setStyle(axisStyle);
    // xAxis() looks for this shape at index 0 with "X-Axis" in its name, so both the position and
    // the name text must be kept.
    insertElementAt(0, xAxisShape);

    const double Qy = Q > 0 ? Q + kAxisOvershoot : 0;
    auto* yAxisShape = new MLineSegment(0, -Qy, 0, m_height - Q + kAxisOvershoot, N + " Y-Axis");
    yAxisShape->addEndArrow(1.0, false);
    if (Qy > 0)
        yAxisShape->addStartArrow(1.0, false);
    yAxisShape->setStyle(axisStyle);
    // Index 1 is where yAxis() looks. The x axis has to be in place first.
    insertElementAt(1, yAxisShape);

    if (showAxisNames) {
        auto nameLabel = [&](const CString& text) {
            const MFancyText run(text, kItalicFlag, kAxisNameSize, CString(kAxisNameFamily), 0);
            return MLabel(MMathObject(run), MPoint(0, 0), kAnchorCentred, CString());
        };
        xAxisShape->addLabelAt(nameLabel(m_xName), false, 1.0, 0, kPlaceCentreToward, N + " X-Axis Label", false);
        // The position is a fraction slightly below 1 that grows with the width: a width of 3000
        // gives 3462.5 / 3500, about 0.989.
        yAxisShape->addLabelAt(nameLabel(m_yName), false, (m_width + kYNameTail) / (m_width + kYNameLength),
                               kYNameDistance, kPlaceCentreToward, N + " Y-Axis Label", false);
    }

    // Chosen even when the grid is off, because the number labels need the steps too.
    MExpression xStepExpr, yStepExpr;
    const double sx = chooseAxisStep(m_width, xRange, &xStepExpr, xKind, wholeSteps);
    const double sy = chooseAxisStep(m_height, yRange, &yStepExpr, yKind, wholeSteps);
    const double pageX = m_width / xRange;
    const double pageY = m_height / yRange;

    if (showGrid) {
        // The main step is never below 1; a finer step is recorded separately. A step of 1/4 gives
        // a main step of 1 and a fine step of 0.25, and xGridStep() then reports 0.25.
        m_xStep = sx > 1 ? sx : 1;
        m_yStep = sy > 1 ? sy : 1;
        if (!wholeSteps) {
            if (sx < 1)
                m_xFineStep = sx;
            if (sy < 1)
                m_yFineStep = sy;
        }
        // Vertical lines from the bottom edge to the top, horizontal ones
        // from the left edge to the right; none at 0, where the axis is.
        auto addGridLines = [&](bool isX) {
            const double s = isX ? sx : sy;
            double first = 0, last = 0;
            // Too many lines, or a range that is not finite, leaves this axis without any grid
            // lines instead of drawing part of them.
            if (!stepRange(isX ? m_xMin : m_yMin, isX ? m_xMax : m_yMax, s, first, last))
                return;
            for (double i = first; i <= last; ++i) {
                if (i == 0)
                    continue;
                // Multiplied afresh for each line, so rounding errors do not add up along the
                // axis.
                const double v = i * s;
                const double at = v * (isX ? pageX : pageY);
                CString lineName;
                // The removals and moves by name depend on this form: the value is the last word,
                // after " x = " or " y = ".
                lineName.format(isX ? "%s x = %g" : "%s y = %g", N.constData(), v);
                auto* line = isX ? new MSimpleLineSegment(at, -Q, at, m_height - Q, lineName)
                                 : new MSimpleLineSegment(-L, at, m_width - L, at, lineName);
                // With a step of 1/4 the line at 0.75 is light and the one at 1 is dark.
                line->style().assign(isNearInteger(v, kNearIntegerFactor) ? darkGrid : lightGrid);
                addElement(line);
            }
        };
        addGridLines(true);
        addGridLines(false);
    }

    if (!showNumberLabels)
        return;
    auto addLabels = [&](bool isX) {
        const double s = isX ? sx : sy;
        const MExpression& stepExpr = isX ? xStepExpr : yStepExpr;
        const int kind = isX ? xKind : yKind;
        const double lo = isX ? m_xMin : m_yMin;
        const double hi = isX ? m_xMax : m_yMax;
        const double page = isX ? pageX : pageY;
        double first = 0, last = 0;
        if (!stepRange(lo, hi, s, first, last))
            return;
        // Only two labels are measured to choose the spacing.
        MExpression value;
        // The samples are minus one step, which brings in the width of a minus sign, and the first
        // multiple in the range.
        MMathList negated = negatedStepLabel(stepExpr, kind);
        MMathList leftmost = stepLabel(stepExpr, int(first), kind, value);
        const MTextExtent a = negated.measure(nullptr);
        const MTextExtent b = leftmost.measure(nullptr);
        const double sp = s * page;
        int every = 1;
        if (isX) {
            // The stronger thinning is tested first. For a spacing of 200 and a width of 150, 150
            // + 60 exceeds 200, so every second label stays unless the wide-gap test has already
            // chosen every fourth.
            const double W = std::max(a.width(), b.width());
            if (2 * sp < W + kWideGap)
                every = 4;
            else if (W + kNarrowGap > sp)
                every = 2;
        } else {
            // Labels beside the y axis are stacked, so their height decides, not their width.
            const double H = std::max(a.height(), b.height());
            if (H + kNarrowGap > sp)
                every = 2;
        }
        // The limit works out at 144. For 600 steps thinned to every second one, 300 is still too
        // many, and 600 / 144 rounds up to every fifth.
        if ((last - first) / every > kMaxLabelsPerAxis)
            every = int(std::ceil((last - first) / kMaxLabelsPerAxis));
        // Recomputed from the range so that the kept labels are multiples counted from the origin,
        // not from the left edge. From -7 with a step of 1 and every second label, the first is at
        // -6.
        const double from = std::ceil(lo / (s * every)) * every;
        const double to = std::floor(hi / (s * every)) * every;
        for (double i = from; i <= to; i += every) {
            if (i == 0)
                continue;
            // Must come before the name is formatted, because it leaves this label's rounded value
            // in value.
            MMathList content = stepLabel(stepExpr, int(i), kind, value);
            content.setColor(labelColour);
            const double at = i * s * page;
            CString labelName;
            // The trailing " Label" sets off the value, which removeFractionalXNumberLabels reads
            // up to the next blank.
            labelName.format(isX ? "%s x = %s Label" : "%s y = %s Label", N.constData(),
                             value.toText().constData());
            if (isX)
                addElement(new MLabel(content, MPoint(at, -kLabelOffset), kAnchorTopCentre, labelName));
            else
                addElement(new MLabel(content, MPoint(-kLabelOffset, at), kAnchorRightMiddle, labelName));
        }
    };
    addLabels(true);
    addLabels(false);
}

// ---- queries and edits by name ------------------------------------------------------------

MShape* MGeometryGraph::xAxis() const
{
    // Null when the front element is not the axis, for instance before the axes have been built.
    if (elementCount() < 1 || elementAt(0)->name().find("X-Axis") < 0)
        return nullptr;
    return dynamic_cast<MShape*>(elementAt(0));
}

MShape* MGeometryGraph::yAxis() const
{
    if (elementCount() < 2 || elementAt(1)->name().find("Y-Axis") < 0)
        return nullptr;
    return dynamic_cast<MShape*>(elementAt(1));
}

// The fine step wins when there is one. -1 means that no grid was built.
double MGeometryGraph::xGridStep() const
{
    if (m_xFineStep > 0)
        return m_xFineStep;
    return m_xStep > 0 ? m_xStep : -1;
}

double MGeometryGraph::yGridStep() const
{
    if (m_yFineStep > 0)
        return m_yFineStep;
    return m_yStep > 0 ? m_yStep : -1;
}

int MGeometryGraph::isOnYGridLine(double y) const
{
    if (m_yFineStep > 0)
        return isNearInteger(y / m_yFineStep, kNearIntegerFactor) ? 1 : 0;
    if (m_yStep > 0)
        return isNearInteger(y / m_yStep, kNearIntegerFactor) ? 1 : 0;
    return 0;
}

void MGeometryGraph::moveXNumberLabelsTo(MShape* target)
{
    moveLabelsNamed(CString("x = "), 1, target);
}

void MGeometryGraph::moveYNumberLabelsTo(MShape* target)
{
    moveLabelsNamed(CString("y = "), 1, target);
}

void MGeometryGraph::moveXGridLinesTo(MShape* target)
{
    moveLineSegmentsNamed(CString(" x = "), 1, target);
}

void MGeometryGraph::removeFractionalXGridLines()
{
    // Collected into a list first, so that deleting elements does not disturb the walk over them.
    QList<MSimpleLineSegment*> segments;
    collectSimpleSegments(segments);
    for (MSimpleLineSegment* s : segments) {
        const CString& n = s->name();
        // A match at position 0 does not count; something, normally the graph's name, must stand
        // before it.
        if (n.find(" x = ") <= 0)
            continue;
        // The value is the last word of a grid line's name: "G x = 0.5" reads as 0.5 and the line
        // is deleted, "G x = 2" stays.
        const int blank = n.reverseFind(' ');
        if (!isNearInteger(readTrimmedNumber(n.mid(blank + 1)), kNearIntegerFactor))
            deleteElement(s);
    }
}

void MGeometryGraph::removeFractionalXNumberLabels()
{
    QList<MLabel*> labels;
    collectLabels(labels);
    for (MLabel* label : labels) {
        const CString& n = label->name();
        const int p = n.find(" x = ");
        if (p <= 0)
            continue;
        // 5 is the length of " x = ". The number ends at the next blank, so "G x = 2.5 Label"
        // yields 2.5; without a blank the rest of the name is taken.
        const int start = p + 5;
        const int blank = n.find(' ', start);
        const CString number = blank < 0 ? n.mid(start) : n.mid(start, blank - start);
        if (!isNearInteger(readTrimmedNumber(number), kNearIntegerFactor))
            deleteElement(label);
    }
}

void MGeometryGraph::extendHorizontalGridLines(int before, int after)
{
    QList<MSimpleLineSegment*> segments;
    collectSimpleSegments(segments);
    for (MSimpleLineSegment* s : segments) {
        // Vertical lines carry " x = " and the axes neither text, so the horizontal grid lines are
        // what remains.
        if (s->name().find(" y = ") <= 0)
            continue;
        s->extendStart(before);
        s->extendEnd(after);
    }
}
