// Curve plotting on the plane: an expression in one variable is sampled in
// graph units every 14 page units, cut into pieces where it is undefined,
// leaves the plane or jumps, clipped at the border, given arrowheads where it
// runs off the plane, and optionally marked at holes, jumps and asymptotes.
// Beside it the two plotters of straight lines.
//
// Samples are doubles throughout; a value that is not a finite number counts
// as undefined, so nothing non-finite ever reaches the page.

#include "mgeometrygraph.h"
#include "mgeometrygraph_values.h"

#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolyline.h"
#include "geometry/msimplelinesegment.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mexpressionprogram.h"
#include "math/mlinearequation.h"
#include "math/msimpleinterval.h"
#include "math/msolutionset.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kSampleSpacing = 14.0;
constexpr double kDefaultMinStep = 0.01;
// However large the range or small the page, no curve takes more samples.
constexpr double kMaxSamples = 20000;
constexpr int kCurveWidth = 20;
constexpr int kMarkWidth = 16;
constexpr int kOpaque = 255;
constexpr int kBlue = 0xFF0000;
constexpr double kArrowMargin = 180;
constexpr double kStraightAngle = 179.5;
constexpr int kFuzz = 4;
// Share of the back step at which the search for a curve's start stops. Twenty halvings leave
// 1/1048576 of the interval, just under 1e-6, so a search normally takes 20 rounds.
constexpr double kRefineShare = 1e-6;
// Guard for positions so large that neighbouring doubles lie further apart than the tolerance: the
// midpoint then stops moving and the interval never shrinks enough to end the loop by itself.
constexpr int kMaxRefineSteps = 200;
constexpr double kHoleProbe = 0.01;
// Largest distance, in graph units, between the two probe points beside a hole. The probes are
// already 0.02 apart along the axis, so their values may differ by just under 0.5.
constexpr double kHoleSpread = 0.5;
constexpr int kListedSet = -3;

// The curve's values, read through the expression's program where it has
// one. The last value read is kept, so that the break test at the sample
// before need not read it again.
class Sampler
{
public:
    // The expression is held by reference and its program is built here, so it must outlive the
    // sampler and must not be changed once the sampler exists.
    Sampler(const MExpression& f, char letter, bool ofX)
        : m_f(f)
        , m_program(f, letter)
        , m_letter(letter)
        , m_ofX(ofX)
    {
    }

    // Returns false for an undefined value and also for an infinite or NaN one. In that case out
    // may hold anything, so callers must test the result before using it.
    bool at(double v, double& out) const
    {
        m_lastAt = v;
        m_lastOk = m_program.isCompiled() ? m_program.evaluate(v, out) : m_f.evaluateAt(&v, &out, m_letter);
        m_lastOk = m_lastOk && std::isfinite(out);
        m_hasLast = true;
        return m_lastOk;
    }
    // Whether the expression has a value at v.
    bool valued(double v) const
    {
        if (m_hasLast && v == m_lastAt)
            return m_lastOk;
        double out = 0;
        if (m_program.isCompiled())
            return m_program.evaluate(v, out);
        return m_f.evaluate(&out, static_cast<unsigned char>(m_letter), v) != 0;
    }
    // Turns a sampled position and its value into a graph point. For a function of y the two
    // change places, which lets the callers work with one sampled axis throughout.
    MPoint point(double v, double value) const { return m_ofX ? MPoint(v, value) : MPoint(value, v); }

private:
    const MExpression& m_f;
    const MExpressionProgram m_program;
    char m_letter;
    bool m_ofX;
    mutable double m_lastAt = 0;
    mutable bool m_lastOk = false;
    mutable bool m_hasLast = false;
};

// The plotted letter: 'x' for a constant, 0 for several variables.
char plottedLetter(const MExpression& e)
{
    const int n = e.countVariables(true, true);
    if (n > 1)
        return 0;
    if (n == 1)
        return e.getSingleVariable();
    return 'x';
}

MElementStyle markStyle(int colour)
{
    MElementStyle s(colour, kMarkWidth, kLineDash);
    s.setColor(colour, kOpaque);
    return s;
}

// Both points are in page units, so callers convert them first. The new line belongs to the caller
// until it is added to a shape or the graph.
MLineSegment* dashedLine(const MPoint& a, const MPoint& b, const CString& name, int colour)
{
    auto* line = new MLineSegment(a, b, name);
    line->segment()->style().assign(markStyle(colour));
    line->addArrows(1.0, false);
    line->setStyle(markStyle(colour));
    return line;
}

} // namespace

// The sampled axis's range, narrowed to the domain when there is one.
void MGeometryGraph::plottedRange(bool ofX, const MSimpleInterval* domain, double& start, double& end) const
{
    start = ofX ? m_xMin : m_yMin;
    end = ofX ? m_xMax : m_yMax;
    if (domain) {
        // With a range of -10 to 10, a domain of 0 to 15 gives 0 to 10. A domain of 12 to 15 gives
        // start 12 and end 10, an empty range that buildCurve refuses by its end > start test.
        start = std::max(start, domain->low);
        end = std::min(end, domain->high);
    }
}

// Builds the curve first, then adds the optional marks for discontinuities and the horizontal
// asymptote. Null means that nothing was plotted; otherwise the returned curve is already in the
// graph's element list and must not be deleted by the caller.
MShape* MGeometryGraph::plotFunction(const MExpression* expression, int curveColour, int markColour,
                                     const MCurveOptions& options)
{
    const int isFunctionOfX = options.ofX;
    const int markBreaks = options.markBreaks;
    const int showVerticalAsymptotes = options.verticalAsymptotes;
    const int showHorizontalAsymptote = options.horizontalAsymptote;
    const double minStep = options.minStep;
    const MSimpleInterval* domain = options.domain;
    if (!expression || !isUsable())
        return nullptr;
    // Remembers the list length before sampling, because buildCurve can add break marks to the
    // graph while it runs. The same number serves to undo them and to place the curve.
    const int saved = elementCount();
    MShape* curve = buildCurve(*expression, curveColour, kSampleSpacing, isFunctionOfX, minStep, domain, markBreaks,
                               markColour);
    if (!curve) {
        // Marks made while sampling go with the failed plot.
        truncateElements(saved);
        return nullptr;
    }
    // Inserting at the saved position puts the curve before the marks made while sampling it,
    // instead of after them.
    insertElementAt(saved, curve);
    if (MShape* group = plotDiscontinuities(*expression, markColour, isFunctionOfX, markBreaks,
                                            showVerticalAsymptotes, domain))
        addElement(group);
    if (showHorizontalAsymptote) {
        if (MShape* line = plotHorizontalAsymptote(*expression, markColour, isFunctionOfX))
            addElement(line);
    }
    return curve;
}

// Walks the sampled axis from start to end in two nested loops: the outer one skips samples that
// have no value or lie off the plane and finds where a piece begins, the inner one collects points
// until the piece ends. The result is not yet in the graph, so the caller has to insert it. It is
// null if there is no single variable, the range is empty or no piece was begun.
MShape* MGeometryGraph::buildCurve(MExpression expression, int curveColour, double sampleSpacing,
                                   int isFunctionOfX, double minStep, const MSimpleInterval* domain, int markBreaks,
                                   int markColour)
{
    if (!isUsable())
        return nullptr;
    // Works on this method's own copy, so the caller's expression is untouched. It has to come
    // before the sampler is built, which compiles the expression as it then stands.
    expression.normalize();
    const char letter = plottedLetter(expression);
    if (!letter)
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    double start = 0, end = 0;
    plottedRange(ofX, domain, start, end);
    if (!(end > start))
        return nullptr;
    const double extent = ofX ? m_width : m_height;
    // A range of -10 to 10 on a page 1400 units wide gives 20 / (1400 / 14) = 0.2 per sample. The
    // maximum below then compares this with minStep and with 20 / 20000 = 0.001, and keeps 0.2.
    double step = (end - start) / (extent / (sampleSpacing > 0 ? sampleSpacing : kSampleSpacing));
    if (!(minStep > 0))
        minStep = kDefaultMinStep;
    step = std::max({ step, minStep, (end - start) / kMaxSamples });
    const int axis = ofX ? 1 : 0;
    const bool greatestInteger = expression.hasKind(kExpressionGreatestInteger, true);
    const Sampler f(expression, letter, ofX);

    double prevX = -999.0;
    double x = start;
    double y = 0;
    bool prevDefined = false;
    bool resumeAtBreak = false;
    MPoint p1;
    MShape* curve = nullptr;
    int leftCode = 0;
    int rightCode = 0;
    bool kind = false;
    bool ok = false;
    bool in = false;

    auto inside = [&](double v, double value) {
        const MPoint g = f.point(v, value);
        return containsXY(&g.x, &g.y) != 0;
    };
    // Where a tree of those kinds has a value at both ends of a step, the
    // break test (a node without a value at an end, or a greatest-integer
    // jump) finds nothing, so it need not walk the nodes. ok is the value
    // test at x, made just before each break test.
    const bool breaksOnlyWhereUndefined = !greatestInteger && valuedOnlyWithAllChildren(expression);
    // Sets kind to whether the curve breaks between prevX and x. Both codes are cleared first,
    // since the short way does not write them and marks() would otherwise pass on those of an
    // earlier step.
    auto testBreak = [&]() {
        leftCode = rightCode = 0;
        if (breaksOnlyWhereUndefined && ok && f.valued(prevX))
            kind = false;
        else
            kind = expression.classifyNearPoint(prevX, x, letter, &leftCode, &rightCode);
    };
    // Marks the break found by the latest testBreak, so it must run before x or prevX change
    // again. markBreaks and kind go by address, so the call can alter both for the steps that
    // follow.
    auto marks = [&]() {
        if (markBreaks && kind)
            addBreakMarks(&expression, isFunctionOfX, letter, x, prevX, markColour, &markBreaks, &kind, leftCode,
                          rightCode, end);
    };

    while (x < end) {
        ok = f.at(x, y);
        in = ok && inside(x, y);
        bool finished = false;
        // Skips ahead to the first sample that is defined and on the plane. prevDefined and p1
        // keep the last rejected sample: defined means the curve comes in across the border,
        // undefined means it begins somewhere within the step.
        while (!(ok && in)) {
            if (!(x < end)) {
                finished = true;
                break;
            }
            prevDefined = ok;
            resumeAtBreak = false;
            p1 = f.point(x, y);
            advanceSample(x, prevX, step, axis);
            ok = f.at(x, y);
            in = ok && inside(x, y);
            testBreak();
            marks();
        }
        if (finished || !(end > x))
            break;
        // A piece that begins at the range's start or right at a break is taken as it is.
        // Otherwise the true beginning lies between the last rejected sample and this one.
        if (!resumeAtBreak && !isApproxEqual(x, start, kFuzz)) {
            if (prevDefined) {
                const MPoint g = f.point(x, y);
                double cx = 0, cy = 0;
                // The curve was off the plane at p1 and is on it now, so the piece starts where
                // the segment between them meets the border. x moves back to that point and
                // sampling goes on from there.
                if (clipToBorder(p1.x, p1.y, g.x, g.y, cx, cy)) {
                    x = ofX ? cx : cy;
                    y = ofX ? cy : cx;
                }
            } else if (!curve) {
                // The back step is limited to x - start, so the search never looks before the
                // range or the domain.
                refineCurveStart(expression, x, y, &x, &y, std::min(x - start, step), isFunctionOfX);
            }
        }
        // A curve that only becomes defined at the very end of the range has no length left to
        // draw.
        if (isApproxEqual(x, end, kFuzz) && !prevDefined && !resumeAtBreak)
            break;
        if (!curve)
            curve = new MShape(CString("Curve"));
        auto* piece = new MPolyLine(CString());
        MPoint first = f.point(x, y);
        piece->addPoint(*pointToPageInPlace(&first));
        resumeAtBreak = false;
        // Each round takes one step and either extends the piece or ends it. The order of the
        // tests matters: an undefined sample has no point to clip or add, and one off the plane
        // must not be added unclipped.
        for (;;) {
            advanceSample(x, prevX, step, axis);
            ok = f.at(x, y);
            in = ok && inside(x, y);
            testBreak();
            if (!ok)
                break;
            if (!in) {
                // Running off the plane without a break extends the piece to the border. With a
                // break in the step, a segment to the border would join two branches that are not
                // connected.
                if (!kind) {
                    MPoint last;
                    piece->lastPoint(last);
                    // The piece stores page units while clipping is done in graph units, so the
                    // last point is converted back first.
                    const MPoint from = pointToGraph(&last);
                    const MPoint to = f.point(x, y);
                    double cx = 0, cy = 0;
                    if (clipToBorder(from.x, from.y, to.x, to.y, cx, cy)) {
                        MVector v(cx, cy);
                        piece->addPoint(vectorToPage(&v));
                    }
                }
                break;
            }
            // The sample is good but belongs to the other side of a jump. It is not added here;
            // the outer loop reads it again as the first point of the next piece.
            if (kind) {
                // The next piece starts at this very sample.
                resumeAtBreak = true;
                break;
            }
            MPoint p = f.point(x, y);
            piece->addPoint(*pointToPageInPlace(&p));
            if (x > end)
                break;
        }
        piece->setStyle(MElementStyle(0, kCurveWidth, kLineSolid));
        MPoint ends;
        // Arrowheads show that the curve goes on beyond the plane, so they go on ends close to the
        // border. Expressions with a greatest-integer part get none, as their pieces end at steps.
        if (!greatestInteger && piece->firstPoint(ends) && isNearBorder(pointToGraph(&ends), kArrowMargin))
            piece->addStartArrow(1.0);
        if (!greatestInteger && piece->lastPoint(ends) && isNearBorder(pointToGraph(&ends), kArrowMargin))
            piece->addEndArrow(1.0);
        if (piece->pointCount() >= 2) {
            piece->removeStraightPoints(kStraightAngle);
            curve->addElement(piece);
        } else {
            // A single point makes no line. It is copied out before the piece is deleted and
            // becomes a point element if it lies on the plane, so an isolated value stays visible.
            MPoint only;
            const bool has = piece->firstPoint(only);
            delete piece;
            MPoint g = only;
            pointToGraph(&g);
            if (has && containsPoint(&g))
                curve->addElement(new MPointElement(only, CString()));
        }
        // Handles the break that ended the piece. It waits until here because the inner loop
        // leaves at several places.
        marks();
    }
    if (curve)
        curve->setColor(curveColour, nullptr, true);
    return curve;
}

// Bisects between x - backStep, taken as undefined, and x, where the curve has a value, to find
// where the curve really begins. For the square root of x with samples at -0.1 and 0.1, the first
// midpoint 0 has a value and later ones below it have none, so the start moves from 0.1 to 0.
// Returns 0 and leaves the outputs alone if nothing better is found.
int MGeometryGraph::refineCurveStart(MExpression expression, double x, double y, double* outX, double* outY,
                                     double backStep, int isFunctionOfX)
{
    if (!outX || !outY || !(backStep > 0) || !std::isfinite(backStep))
        return 0;
    const bool ofX = isFunctionOfX != 0;
    const char letter = plottedLetter(expression);
    if (!letter)
        return 0;
    const Sampler f(expression, letter, ofX);
    const double tolerance = backStep * kRefineShare;
    const double dMin = ofX ? m_yMin : m_xMin;
    const double dMax = ofX ? m_yMax : m_xMax;
    auto inRange = [&](double v) { return dMin <= v && v <= dMax; };
    double lo = x - backStep;
    double hi = x;
    double bestX = x;
    double bestY = y;
    for (int k = 0; k < kMaxRefineSteps && hi - lo >= tolerance; ++k) {
        const double mid = (lo + hi) / 2;
        double v = 0;
        if (!f.at(mid, v)) {
            lo = mid;
        } else if (inRange(v)) {
            hi = mid;
            if (mid < bestX) {
                bestX = mid;
                bestY = v;
            }
        } else if (mid > bestX) {
            bestX = mid;
            bestY = v;
            lo = mid;
        } else if (!inRange(bestY)) {
            lo = mid;
        } else {
            // A defined value off the plane means the curve crosses the border between mid and hi.
            // The best point becomes the one just outside, and later rounds move it towards the
            // crossing. For ln(x) with a lower border of -1, a start at 0.5 and a back step of 1,
            // the midpoints 0.25 and 0.3125 are taken in turn, closing in on 0.368.
            bestX = mid;
            bestY = v;
            lo = mid;
        }
    }
    if (isApproxEqual(bestX, x, kFuzz))
        return 0;
    *outX = bestX;
    *outY = bestY;
    // The best point may lie just off the plane, so the segment from the original start to it is
    // clipped and the crossing replaces it.
    const MPoint a = f.point(x, y);
    const MPoint b = f.point(bestX, bestY);
    double cx = 0, cy = 0;
    if (clipToBorder(a.x, a.y, b.x, b.y, cx, cy)) {
        *outX = ofX ? cx : cy;
        *outY = ofX ? cy : cx;
    }
    return 1;
}

// Collects dashed lines at vertical asymptotes and open circles at holes in one group, made when
// the first mark needs it. Null therefore means there was nothing to mark, and the caller must add
// the group to the graph.
MShape* MGeometryGraph::plotDiscontinuities(MExpression expression, int markColour, int isFunctionOfX, int holes,
                                            int showVerticalAsymptotes, const MSimpleInterval* domain)
{
    if ((!holes && !showVerticalAsymptotes) || !isUsable())
        return nullptr;
    const bool ofX = isFunctionOfX != 0;
    double lo = 0, hi = 0;
    plottedRange(ofX, domain, lo, hi);
    MSolutionSet holeSet, asymptotes;
    // The search reaches one unit past each end, so the loops below have to drop what lies outside
    // lo to hi. A position exactly on an end is kept.
    const MSimpleInterval around(lo - 1, 0, hi + 1, 0);
    if (!expression.findHolesAndAsymptotes(holeSet, asymptotes, &around))
        return nullptr;
    // Simplifying can cancel the factor that causes a hole, as in (x^2 - 1)/(x - 1), where x + 1
    // gives the height 2 at x = 1. The holes themselves are sought in the expression as given.
    MExpression tidy = expression;
    tidy.simplify(kSimplifyAlternative);
    const char letter = plottedLetter(tidy) ? plottedLetter(tidy) : 'x';
    const Sampler f{ tidy, letter, ofX };
    MShape* group = nullptr;
    auto groupShape = [&]() {
        if (!group)
            group = new MShape(CString("Discontinuities"));
        return group;
    };
    auto valueOf = [](const MSolutionSet& set, int i, double& v) {
        MExpression e;
        return set.solutionAt(i, e) && e.evaluate(&v) && std::isfinite(v);
    };
    if (showVerticalAsymptotes) {
        for (int i = 0; i < asymptotes.count(); ++i) {
            double v = 0;
            if (!valueOf(asymptotes, i, v) || v < lo || v > hi)
                continue;
            MPoint a = ofX ? MPoint(v, m_yMin) : MPoint(m_xMin, v);
            MPoint b = ofX ? MPoint(v, m_yMax) : MPoint(m_xMax, v);
            groupShape()->addElement(
                dashedLine(*pointToPageInPlace(&a), *pointToPageInPlace(&b), CString(), markColour));
        }
    }
    if (holes && holeSet.kind() == kListedSet) {
        for (int i = 0; i < holeSet.count(); ++i) {
            double v = 0;
            if (!valueOf(holeSet, i, v) || v < lo || v > hi)
                continue;
            double h = 0;
            if (!f.at(v, h)) {
                // Without a value at the hole, the height is the mean of the values 0.01 to either
                // side. For sin(x)/x at 0 both are about 0.99998 and the circle goes there. For
                // |x|/x they are -1 and 1, more than 0.5 apart, so this is a jump and gets no
                // circle.
                double below = 0, above = 0;
                if (!f.at(v - kHoleProbe, below) || !f.at(v + kHoleProbe, above))
                    continue;
                if (std::hypot(2 * kHoleProbe, above - below) > kHoleSpread)
                    continue;
                h = (below + above) / 2;
            }
            MShape* marker = addOpenCircle(f.point(v, h), markColour);
            if (!marker)
                continue;
            // The marker must leave the graph before it is deleted, or the graph would keep a
            // pointer to a dead element. Its parts move to the group, so only the empty shape is
            // destroyed.
            detachElement(marker);
            groupShape()->takeElementsFrom(*marker);
            delete marker;
        }
    }
    return group;
}

// Draws the asymptote across the whole plane, ignoring any domain. For a function of y the
// constant is an x value, so the line runs vertically. The caller has to add the returned line to
// the graph.
MShape* MGeometryGraph::plotHorizontalAsymptote(MExpression expression, int markColour, int isFunctionOfX)
{
    if (!isUsable())
        return nullptr;
    MExpression asymptote;
    if (expression.findHorizontalAsymptote(asymptote) <= 0)
        return nullptr;
    double c = 0;
    if (!asymptote.evaluate(&c) || !std::isfinite(c))
        return nullptr;
    MPoint a = isFunctionOfX ? MPoint(m_xMin, c) : MPoint(c, m_yMin);
    MPoint b = isFunctionOfX ? MPoint(m_xMax, c) : MPoint(c, m_yMax);
    if (!containsPoint(&a) || !containsPoint(&b))
        return nullptr;
    return dashedLine(*pointToPageInPlace(&a), *pointToPageInPlace(&b), CString("Horizontal Asymptote"),
                      markColour);
}

// Plots through plotFunction, as y in terms of x where possible. A line with b = 0 has no such
// form and is plotted as a constant x over the y axis: coefficients 2, 0 and 6 give x = 6/2 = 3.
// With a and b both 0 there is no line.
MShape* MGeometryGraph::plotLinearEquation(const MLinearEquation* line, int curveColour, double minStep,
                                           const MSimpleInterval* domain)
{
    if (!line)
        return nullptr;
    int a = 0, b = 0, c = 0;
    line->coefficients(a, b, c);
    if (b != 0) {
        const MExpression right = line->toSlopeInterceptEquation().rightSide();
        return plotFunction(&right, curveColour, kBlue, MCurveOptions::bare().step(minStep).within(domain));
    }
    if (a == 0)
        return nullptr;
    MExpression constant;
    // The quotient comes back as a new object. Its content moves into constant, and the temporary
    // pointer deletes the object at the end of the statement.
    constant.moveFrom(*std::unique_ptr<MExpression>(MExpression(c).buildQuotient(MExpression(a))));
    return plotFunction(&constant, curveColour, kBlue, MCurveOptions::bare().ofY().step(minStep).within(domain));
}

// Draws the line directly between two points on the border, without sampling. One variable gives a
// vertical or horizontal line, two give a slanted one. Null is returned for an equation that is
// not linear in x and y or whose line does not cross the plane.
MShape* MGeometryGraph::plotEquationLine(MEquation equation)
{
    if (!isUsable())
        return nullptr;
    const int count = equation.countVariables(true, true);
    if (count < 1 || count > 2)
        return nullptr;
    const MExpression left = equation.leftSide();
    const MExpression right = equation.rightSide();
    for (const MExpression* side : { &left, &right }) {
        const int degree = side->getDegree(true, true);
        if (degree < 0 || degree > 1)
            return nullptr;
    }
    CString letters = left.listVariableLetters(true) + right.listVariableLetters(true);
    letters.makeLower();
    const bool hasX = letters.find('x') >= 0;
    const bool hasY = letters.find('y') >= 0;
    auto solvedValue = [&](char letter, MExpression& side) {
        MEquation solved;
        if (!equation.solveForVariable(letter, solved, kSimplifyStandard))
            return false;
        side = solved.rightSide();
        return true;
    };
    MPoint ends[2];
    if (count == 1) {
        if (!hasX && !hasY)
            return nullptr;
        MExpression side;
        double c = 0;
        if (!solvedValue(hasX ? 'x' : 'y', side) || !side.evaluate(&c) || !std::isfinite(c))
            return nullptr;
        if (hasX) {
            if (c < m_xMin || c > m_xMax)
                return nullptr;
            ends[0] = MPoint(c, m_yMin);
            ends[1] = MPoint(c, m_yMax);
        } else {
            if (c < m_yMin || c > m_yMax)
                return nullptr;
            ends[0] = MPoint(m_xMin, c);
            ends[1] = MPoint(m_xMax, c);
        }
    } else {
        if (!hasX || !hasY)
            return nullptr;
        // Both solutions are needed: y in terms of x gives the crossings with the left and right
        // borders, x in terms of y those with the lower and upper ones. Each must really contain
        // the other letter, which rules out lines parallel to an axis.
        MExpression yOfX, xOfY;
        if (!solvedValue('y', yOfX) || !solvedValue('x', xOfY) || !yOfX.hasVariable('x') || !xOfY.hasVariable('y'))
            return nullptr;
        double ya = 0, yb = 0, xc = 0, xd = 0;
        if (!yOfX.evaluate(&ya, 'x', m_xMin) || !yOfX.evaluate(&yb, 'x', m_xMax) || !xOfY.evaluate(&xc, 'y', m_yMin)
            || !xOfY.evaluate(&xd, 'y', m_yMax))
            return nullptr;
        const MPoint A(m_xMin, ya), B(m_xMax, yb), C(xc, m_yMin), D(xd, m_yMax);
        int found = 0;
        // Keeps up to two crossings that lie on the plane. C and D are also compared with A and B,
        // since a line through a corner meets two borders in one point. For y = 2x + 10 on -10 to
        // 10, A and C are both (-10, -10); without the test they would fill both places and D =
        // (0, 10) would be lost.
        auto take = [&](const MPoint& p, bool checkApart) {
            if (found >= 2 || !std::isfinite(p.x) || !std::isfinite(p.y) || !containsPoint(&p))
                return;
            if (checkApart && (!MVector(p).differs(MVector(A)) || !MVector(p).differs(MVector(B))))
                return;
            ends[found++] = p;
        };
        take(A, false);
        take(B, false);
        take(C, true);
        take(D, true);
        // Fewer than two points means the line misses the plane or only touches a corner.
        if (found != 2)
            return nullptr;
        if (ends[1].x < ends[0].x)
            swapPoints(ends[0], ends[1]);
    }
    auto* line = new MLineSegment(ends[0], ends[1], CString());
    // The ends were computed in graph units, so the line is converted to page units before it is
    // styled and added. After addElement it belongs to the graph, and the returned pointer only
    // refers to it.
    mapElementToPage(line);
    line->setStyle(MElementStyle(0, kCurveWidth, kLineSolid));
    line->addArrows(1.0, false);
    addElement(line);
    return line;
}
