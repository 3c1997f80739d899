// Inequalities in two variables on the plane: the boundary curve (solid for
// an inclusive relation, dashed for a strict one) and a translucent shading
// of the side where the inequality holds, built from columns sampled along
// the independent axis; and systems, shaded where all of them hold.

#include "mgeometrygraph.h"
#include "mgeometrygraph_moving.h"
#include "mgeometrygraph_values.h"

#include "geometry/mpointelement.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "foundation/carchive.h"
#include "math/evaluationprep.h"
#include "math/mexpression.h"
#include "math/mexpressionprogram.h"
#include "math/minequality.h"
#include "util/numerichelpers.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The curve of a boundary that is a function of x (or of y), over the plane.
MCurveOptions boundaryCurve(const MCurveOptions& options, int ofX)
{
    // The rest of the caller's options carry over, but a domain set there is dropped, so the
    // boundary runs over the whole plane whatever the caller asked for.
    MCurveOptions curve = options;
    curve.ofX = ofX != 0;
    curve.domain = nullptr;
    return curve;
}

// Columns are this far apart, or more when the range is so wide that they
// would pass the cap.
constexpr double kShadeStep = 0.01;
// The cap takes over once a range is wider than 200 units (20000 columns of 0.01). A range of 400
// is sampled every 0.02 instead.
constexpr double kMaxShadeColumns = 20000;
constexpr double kStraightAngle = 179.5;
constexpr int kArrowheadWidth = 25;
constexpr int kBoundaryWidth = 30;
constexpr int kFuzz = 4;

// Selects the rule bandShading applies in each column. kToEdge reads one boundary and its
// direction, kBetweenCurves reads two boundaries and no directions, and kSystem reads any number
// of boundaries with one direction each, including none.
enum BandBuilder { kToEdge, kBetweenCurves, kSystem };

bool sideIsLetter(const MExpression& side, const char* letter)
{
    // The side must be equivalent to the bare letter, so 2y does not count as y;
    // getInequalityBoundary does not solve for the letter.
    return side.isEquivalentTo(MExpression(letter));
}

// The values of one boundary at every column of a sweep, NaN where it has
// none (a value is always finite). Topics shade the same boundaries on plane
// after plane (a wrong choice that only turns a relation keeps both lines),
// so each thread keeps its last sweeps, keyed by the prepared expression's
// stored bytes, its letter and the columns. Only trees whose values read
// nothing but their stored nodes are kept.
using ColumnValues = std::shared_ptr<const std::vector<double>>;
// At the column cap a sweep holds about 20000 doubles, some 160 KB, so this number also bounds the
// memory each thread keeps.
constexpr int kKeptSweeps = 8;

ColumnValues sweepValues(const MExpression& f, char letter, double low, double high, double step)
{
    // Makes the full sweep. The program is built once, and f itself is evaluated at each column
    // only when no compiled program is available.
    auto evaluateAll = [&]() {
        auto values = std::make_shared<std::vector<double>>();
        const MExpressionProgram program(f, letter);
        // bandShading walks its columns with this same start, test and repeated addition, and
        // looks values up by index. Changing one loop alone, say to low + k * step, could round to
        // a different number of columns and put the index out of step with x.
        for (double x = low; x <= high; x += step) {
            double v = 0;
            const bool read = program.isCompiled() ? program.evaluate(x, v) : f.evaluateAt(&x, &v, letter);
            // An infinite result is stored as NaN too, so readers have a single test for a column
            // without a value.
            const bool valued = read && std::isfinite(v);
            values->push_back(valued ? v : std::numeric_limits<double>::quiet_NaN());
        }
        return ColumnValues(std::move(values));
    };
    // Other node kinds may depend on something outside the key, such as an angle unit, so a kept
    // sweep could be wrong for them. They are evaluated afresh on every call.
    if (!valuedOnlyWithAllChildren(f))
        return evaluateAll();
    QByteArray key;
    {
        QBuffer buffer(&key);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope ends the archive before the tail is written to the same buffer, so
            // the expression's bytes are complete and come first in the key.
            CArchive ar(&buffer, kArchiveStore);
            f.writeToArchive(ar);
        }
        QDataStream tail(&buffer);
        // The range and step are compared by their exact bytes, so even a tiny change of range
        // makes a new sweep. The tail has a fixed length, so it cannot be confused with the
        // expression bytes before it.
        tail << qint8(letter) << low << high << step;
    }
    struct Sweep
    {
        QByteArray key;
        ColumnValues values;
    };
    // One list per thread needs no lock. The values are shared and const, so a caller may go on
    // reading a sweep after it has been dropped from the list.
    thread_local std::vector<Sweep> kept;
    for (const Sweep& sweep : kept) {
        if (sweep.key == key)
            return sweep.values;
    }
    ColumnValues values = evaluateAll();
    // The entry added first goes first. A hit does not move its entry, so a sweep in frequent use
    // is dropped in its turn as well.
    if (int(kept.size()) >= kKeptSweeps)
        kept.erase(kept.begin());
    kept.push_back(Sweep{ key, values });
    return values;
}

} // namespace

// Reads the inequality as a bare letter against an expression without that letter, swapping the
// sides if needed: 2x + 1 > y is handled as y < 2x + 1, while 2y < x returns 0. The inequality is
// taken by value, so the swap never reaches the caller. Each output may be null, and none is
// written unless the whole call succeeds.
int MGeometryGraph::getInequalityBoundary(MInequality inequality, MExpression* boundary, int* direction,
                                          int* isFunctionOfX)
{
    MExpression L = inequality.leftSide();
    MExpression R = inequality.rightSide();
    auto swapBoth = [&]() {
        inequality.swapSides();
        std::swap(L, R);
    };
    // y is tried before x, so x < y becomes a boundary in x with y on the left. The test in the
    // else branch keeps y < x from being swapped into a boundary in y.
    if ((sideIsLetter(R, "y") && !L.hasVariable('y')) || (sideIsLetter(R, "Y") && !L.hasVariable('Y'))) {
        swapBoth();
    } else if (!sideIsLetter(L, "y")) {
        if ((sideIsLetter(R, "x") && !L.hasVariable('x')) || (sideIsLetter(R, "X") && !L.hasVariable('X')))
            swapBoth();
    }
    // A letter that also occurs on the other side is refused: y < xy gives no explicit curve to
    // sample.
    int ofX = 0;
    if (sideIsLetter(L, "y") && !R.hasVariable('y'))
        ofX = 1;
    else if (sideIsLetter(L, "Y") && !R.hasVariable('Y'))
        ofX = 1;
    else if (sideIsLetter(L, "x") && !R.hasVariable('x'))
        ofX = 0;
    else if (sideIsLetter(L, "X") && !R.hasVariable('X'))
        ofX = 0;
    else
        return 0;
    // Read after any swap, so that it belongs to the letter now on the left. In bandShading 1
    // shades from the low edge of the plane up to the boundary, and 0 from the boundary to the
    // high edge.
    int dir = 0;
    if (!inequality.getDirection(dir))
        return 0;
    if (boundary)
        *boundary = R;
    if (direction)
        *direction = dir;
    if (isFunctionOfX)
        *isFunctionOfX = ofX;
    return 1;
}

void MGeometryGraph::setAngleMode(MExpression* expression, int isFunctionOfX)
{
    if (!expression)
        return;
    // The unit follows the axis of the boundary's own variable: for y < sin x that is the x axis.
    // Every axis kind other than radians means degrees.
    const int kind = isFunctionOfX ? m_xKind : m_yKind;
    expression->setOptionRecursive(kind == kAxisRadians ? kAngleRadians : kAngleDegrees);
}

void MGeometryGraph::styleBoundaryGroups(MShape* arrowheads, MShape* curves, int dashed)
{
    auto restyle = [](MShape* group, int width) {
        if (!group)
            return;
        // The order matters: the group first takes its first element's style, then the fixed
        // width, and only then passes the result to its elements. Assigning the style later would
        // undo the width.
        if (group->elementCount() > 0)
            group->style().assign(group->elementAt(0)->style());
        group->style().setWidth(width);
        group->applyStyleToElements();
    };
    restyle(arrowheads, kArrowheadWidth);
    restyle(curves, kBoundaryWidth);
    // Only the curves are dashed; arrowheads keep their solid outline. The style has to be applied
    // again because restyle has already pushed the solid one to the elements.
    if (dashed && curves) {
        curves->style().setPenStyle(kLineBigDash);
        curves->applyStyleToElements();
    }
}

// Returns a shape with two children in fixed order, Boundary and then Shading. Boundary holds the
// curve, arrowhead and point groups, also in fixed order. Returns null when the relation has no
// usable boundary or the curve cannot be plotted.
MShape* MGeometryGraph::plotInequality(const MInequality* inequality, int curveColour, int markColour,
                                       int shadeColour, int shadeAlpha, const MCurveOptions& boundaryOptions)
{
    if (!inequality || !isUsable())
        return nullptr;
    MExpression boundary;
    int direction = 0;
    int ofX = 0;
    if (!getInequalityBoundary(*inequality, &boundary, &direction, &ofX))
        return nullptr;
    // Set before both plotting and shading, so that the line and the edge of the shading use the
    // same angle unit.
    setAngleMode(&boundary, ofX);
    MShape* curve = plotFunction(&boundary, curveColour, markColour, boundaryCurve(boundaryOptions, ofX));
    if (!curve)
        return nullptr;
    MShape* shading = shadeInequality(&boundary, direction, ofX, shadeColour, shadeAlpha);
    // An empty shape takes the place of missing shading, for instance when the region lies wholly
    // off the plane, so the result has its second child in every case.
    if (!shading)
        shading = new MShape(CString());
    auto* curves = new MShape(CString("Curve Group"));
    auto* arrowheads = new MShape(CString("Arrowhead Group"));
    auto* dots = new MShape(CString("Point Elements Group"));
    // The leaves must be moved out before deleteAllElements, which then clears only what is left
    // of the plot's own nesting. Called earlier, it would take the curves and arrowheads with it.
    moveLeavesOfClass<MSimplePolyLine>(*curve, curves);
    moveLeavesOfClass<MSimplePolygon>(*curve, arrowheads);
    moveLeavesOfClass<MPointElement>(*curve, dots);
    curve->deleteAllElements();
    styleBoundaryGroups(arrowheads, curves, !inequality->isInclusive());
    curve->addElement(curves);
    curve->addElement(arrowheads);
    curve->addElement(dots);
    // The shading was added to the graph by bandShading, and the curve is taken out likewise. Both
    // leave the graph before they become children of the result, so no shape is held in two
    // places.
    detachElement(curve);
    detachElement(shading);
    curve->setName(CString("Boundary"));
    shading->setName(CString("Shading"));
    auto* result = new MShape(CString("Inequality"));
    result->addElement(curve);
    result->addElement(shading);
    addElement(result);
    return result;
}

// Boundaries in x become curves that limit the shading in each column, while vertical lines x = c
// only narrow the range that is swept. One inequality that cannot be read makes the whole call
// return null, and this is settled before anything is drawn.
MShape* MGeometryGraph::plotInequalitySystem(const MInequality* inequalities, int count, int curveColour,
                                             int markColour, int shadeColour, int shadeAlpha,
                                             const MCurveOptions& boundary, int angleMode)
{
    if (!isUsable() || count < 0 || (count > 0 && !inequalities))
        return nullptr;
    double xLow = m_xMin;
    double xHigh = m_xMax;
    QVector<MExpression> boundaries(count);
    QVector<int> directions(count);
    QVector<int> orientations(count);
    QVector<MExpression> shadingBoundaries;
    QVector<int> shadingDirections;
    for (int i = 0; i < count; ++i) {
        if (!getInequalityBoundary(inequalities[i], &boundaries[i], &directions[i], &orientations[i]))
            return nullptr;
        if (angleMode)
            setAngleMode(&boundaries[i], orientations[i]);
        if (orientations[i]) {
            shadingBoundaries.append(boundaries[i]);
            shadingDirections.append(directions[i]);
            continue;
        }
        double c = 0;
        // A boundary x = f(y) that is not constant, as in x < y^2, cannot be expressed as a limit
        // on the sweep range, so the system is refused.
        if (boundaries[i].countVariables(true, true) != 0 || !boundaries[i].evaluate(&c) || !std::isfinite(c))
            return nullptr;
        // The tightest limits win. On a plane from -10 to 10, x < 5, x < 3 and x > -2 leave the
        // range -2 to 3.
        if (directions[i] == 1 && c < xHigh)
            xHigh = c;
        if (directions[i] == 0 && c > xLow)
            xLow = c;
    }
    auto* curves = new MShape(CString("Curve Group"));
    auto* arrowheads = new MShape(CString("Arrowhead Group"));
    for (int i = 0; i < count; ++i) {
        MShape* curve = plotFunction(&boundaries[i], curveColour, markColour, boundaryCurve(boundary, orientations[i]));
        // A boundary that yields no curve is skipped, but the names below still count by i, so
        // "Boundary 3 Curve" belongs to the third inequality even when the second has none.
        if (!curve)
            continue;
        CString curveName, arrowName;
        curveName.format("Boundary %i Curve", i + 1);
        arrowName.format("Boundary %i Arrowheads", i + 1);
        auto* pieces = new MShape(curveName);
        auto* heads = new MShape(arrowName);
        // A system's drawing has no group for point elements; they are moved here and do not reach
        // the result.
        MShape scratch;
        moveLeavesOfClass<MSimplePolyLine>(*curve, pieces);
        moveLeavesOfClass<MSimplePolygon>(*curve, heads);
        moveLeavesOfClass<MPointElement>(*curve, &scratch);
        styleBoundaryGroups(heads, pieces, !inequalities[i].isInclusive());
        curves->addElement(pieces);
        arrowheads->addElement(heads);
        // Detached before it is deleted, so the graph is not left holding a deleted shape.
        detachElement(curve);
        delete curve;
    }
    MShape* shading = nullptr;
    // Contradictory limits such as x < -2 with x > 3 arrive here as low 3 and high -2. This test
    // has to stop them, because clampShadingRange would swap the two and shade exactly the strip
    // that is excluded.
    if (xLow < xHigh) {
        // With only vertical boundaries the count is 0, and every column in the range is shaded
        // over the full height of the plane.
        shading = shadeSystem(shadingBoundaries.constData(), shadingDirections.constData(),
                              shadingBoundaries.size(), xLow, xHigh, 1, shadeColour, shadeAlpha);
        if (shading)
            detachElement(shading);
    }
    if (!shading)
        shading = new MShape(CString());
    shading->setName(CString("Shading"));
    auto* result = new MShape(CString("System of Inequalities"));
    result->addElement(curves);
    result->addElement(arrowheads);
    result->addElement(shading);
    addElement(result);
    return result;
}

MShape* MGeometryGraph::shadeInequality(const MExpression* boundary, int direction, int isFunctionOfX,
                                        int shadeColour, int shadeAlpha)
{
    if (!boundary)
        return nullptr;
    const double low = isFunctionOfX ? m_xMin : m_yMin;
    const double high = isFunctionOfX ? m_xMax : m_yMax;
    return shadeToEdge(*boundary, direction, low, high, isFunctionOfX, shadeColour, shadeAlpha);
}

MShape* MGeometryGraph::shadeBetween(const MExpression* first, const MExpression* second, int isFunctionOfX,
                                     int shadeColour, int shadeAlpha)
{
    if (!first || !second)
        return nullptr;
    const double low = isFunctionOfX ? m_xMin : m_yMin;
    const double high = isFunctionOfX ? m_xMax : m_yMax;
    return shadeBetweenCurves(*first, *second, low, high, isFunctionOfX, shadeColour, shadeAlpha);
}

MShape* MGeometryGraph::shadeToEdge(MExpression boundary, int direction, double low, double high, int isFunctionOfX,
                                    int shadeColour, int shadeAlpha)
{
    return bandShading(kToEdge, &boundary, &direction, 1, low, high, isFunctionOfX, shadeColour, shadeAlpha);
}

MShape* MGeometryGraph::shadeBetweenCurves(MExpression first, MExpression second, double low, double high,
                                           int isFunctionOfX, int shadeColour, int shadeAlpha)
{
    const MExpression both[2] = { first, second };
    // No directions are needed: each column sorts its two values, so the curves may be given in
    // either order and may cross within the range.
    return bandShading(kBetweenCurves, both, nullptr, 2, low, high, isFunctionOfX, shadeColour, shadeAlpha);
}

MShape* MGeometryGraph::shadeSystem(const MExpression* boundaries, const int* directions, int count, double low,
                                    double high, int isFunctionOfX, int shadeColour, int shadeAlpha)
{
    if (count < 0 || (count > 0 && (!boundaries || !directions)))
        return nullptr;
    for (int i = 0; i < count; ++i) {
        // The system rule treats everything but 0 as "below the boundary", so other values are
        // stopped here instead of being shaded on that side.
        if (directions[i] != 0 && directions[i] != 1)
            return nullptr;
    }
    return bandShading(kSystem, boundaries, directions, count, low, high, isFunctionOfX, shadeColour, shadeAlpha);
}

// Cuts the range to the plane along the independent axis and returns the plane's limits along the
// other axis. Returns 0 when nothing wide enough to shade is left. The values are changed in place
// even then.
int MGeometryGraph::clampShadingRange(double* low, double* high, double* dependentMin, double* dependentMax,
                                      int isFunctionOfX)
{
    if (!low || !high || !dependentMin || !dependentMax)
        return 0;
    // Ordered first, so that a reversed range is clamped to the plane too.
    if (*high < *low)
        std::swap(*low, *high);
    if (isFunctionOfX) {
        *low = std::max(*low, double(m_xMin));
        *high = std::min(*high, double(m_xMax));
        *dependentMin = m_yMin;
        *dependentMax = m_yMax;
    } else {
        *low = std::max(*low, double(m_yMin));
        *high = std::min(*high, double(m_yMax));
        *dependentMin = m_xMin;
        *dependentMax = m_xMax;
    }
    // On a plane from -10 to 10 a range of 12 to 15 becomes 12 to 10 and is refused. An infinite
    // limit is cut to the plane's edge, whereas NaN passes through max and min in this argument
    // order and is caught here.
    if (!std::isfinite(*low) || !std::isfinite(*high) || isApproxEqual(*low, *high, kFuzz) || *high < *low)
        return 0;
    return 1;
}

// The shared engine of all shading. It samples every boundary at the same columns, asks the
// builder's rule for one band per column, and joins neighbouring bands into one polygon until a
// column has none. The polygons go into a group that is added to the graph and returned; null
// means nothing was shaded.
MShape* MGeometryGraph::bandShading(int builder, const MExpression* expressions, const int* directions, int count,
                                    double low, double high, int isFunctionOfX, int shadeColour, int shadeAlpha)
{
    if (!isUsable())
        return nullptr;
    double dMin = 0, dMax = 0;
    if (!clampShadingRange(&low, &high, &dMin, &dMax, isFunctionOfX))
        return nullptr;
    QVector<MExpression> f(count);
    QVector<char> letters(count);
    for (int i = 0; i < count; ++i) {
        // Normalizing and simplifying work on this copy, so the caller's expressions stay as they
        // were.
        f[i] = expressions[i];
        f[i].normalize();
        // The default letter lets a constant boundary such as y < 3 go through the same sweep as
        // the others.
        letters[i] = f[i].getVariableOrDefault('x');
        if (!letters[i])
            return nullptr;
        // Only evaluated from here on, at every column.
        simplifyTermsForEvaluation(f[i]);
    }
    const double step = std::max(kShadeStep, (high - low) / kMaxShadeColumns);
    QVector<ColumnValues> columns(count);
    for (int i = 0; i < count; ++i)
        columns[i] = sweepValues(f[i], letters[i], low, high, step);
    // The value of boundary i at column k.
    auto valueAt = [&](int i, int k, double& v) {
        v = columns[i]->at(k);
        return !std::isnan(v);
    };
    // The band [lower, upper] of column k at x; false when there is none.
    auto band = [&](int k, double& lower, double& upper) {
        double v = 0, w = 0;
        switch (builder) {
        case kToEdge:
            if (!valueAt(0, k, v))
                return false;
            // On a plane from -10 to 10, a value of 4 gives the band -10 to 4 and a value of 12
            // fills the column. A value of -12 gives none, since the region lies below the plane.
            if (directions[0] == 1) {
                if (v < dMin)
                    return false;
                lower = dMin;
                upper = std::min(v, dMax);
                return true;
            }
            if (v > dMax)
                return false;
            lower = std::max(v, dMin);
            upper = dMax;
            return true;
        case kBetweenCurves: {
            if (!valueAt(0, k, v) || !valueAt(1, k, w))
                return false;
            const double a = std::min(v, w);
            const double b = std::max(v, w);
            // Both values may be equal, as where the curves cross. The band then has no height but
            // still exists, so the areas on either side stay in one polygon.
            if (!(a < dMax && dMin < b))
                return false;
            lower = std::max(a, dMin);
            upper = std::min(b, dMax);
            return true;
        }
        default:
            lower = dMin;
            upper = dMax;
            // Starts from the full height, and each boundary can only narrow it. With y > 1 and y
            // < 4 the band is 1 to 4; with y > 5 and y < 4 the second test finds lower at 5 above
            // 4 and the column is empty. One boundary without a value also empties the column.
            for (int i = 0; i < count; ++i) {
                if (!valueAt(i, k, v))
                    return false;
                if (directions[i] == 0) {
                    if (upper < v)
                        return false;
                    lower = std::max(lower, v);
                } else {
                    if (lower > v)
                        return false;
                    upper = std::min(upper, v);
                }
            }
            return true;
        }
    };
    // The band's edges in page units, as values until the band closes: only
    // the points left after the straight ones are dropped become the
    // polygon's.
    QVector<MPoint> upperEdge;
    QVector<MPoint> lowerEdge;
    // A band spans at most every column.
    if (count > 0) {
        upperEdge.reserve(int(columns[0]->size()));
        lowerEdge.reserve(int(columns[0]->size()));
    }
    bool open = false;
    MShape* group = nullptr;
    auto closeBand = [&]() {
        auto* polygon = new MSimplePolygon(0, CString());
        polygon->setFilled(1);
        polygon->style().setWidth(0);
        polygon->style().setColor(shadeColour, shadeAlpha);
        // The outline runs forward along the upper edge and back along the lower one. Adding both
        // in the same direction would make the polygon cross itself.
        for (const MPoint& p : withoutStraightPoints(upperEdge, kStraightAngle))
            polygon->addPoint(p);
        const QVector<MPoint> lower = withoutStraightPoints(lowerEdge, kStraightAngle);
        for (int i = lower.size() - 1; i >= 0; --i)
            polygon->addPoint(lower.at(i));
        // Emptied, not freed: the next band reuses the room.
        upperEdge.resize(0);
        lowerEdge.resize(0);
        // Created with the first polygon, so that a null group at the end means no column had a
        // band.
        if (!group)
            group = new MShape(CString());
        group->addElement(polygon);
        open = false;
    };
    // The page point of a column's edge, as vectorToPage maps it.
    const double xToPage = xScale();
    const double yToPage = yScale();
    // Declared outside the loop because onPage reads the current x by reference.
    double x = low;
    auto onPage = [&](double edge) {
        // For a boundary in y the swept value is the vertical coordinate, so the two swap places.
        return isFunctionOfX ? MPoint(x * xToPage, edge * yToPage) : MPoint(edge * xToPage, x * yToPage);
    };
    int column = 0;
    for (; x <= high; x += step, ++column) {
        double lower = 0, upper = 0;
        const bool exists = band(column, lower, upper);
        if (exists) {
            upperEdge.append(onPage(upper));
            lowerEdge.append(onPage(lower));
            open = true;
        }
        // A band ends at the first column without one, or at the last column, where no later pass
        // would close it. A gap in the middle of the range therefore gives two separate polygons.
        if (open && (!exists || x + step > high))
            closeBand();
    }
    if (group)
        addElement(group);
    return group;
}
