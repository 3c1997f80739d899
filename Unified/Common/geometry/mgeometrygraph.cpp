// The coordinate plane itself: its fields and record, the mapping between
// graph and page units, points and ordered pairs, sample snapping, border
// clipping and the moving of elements out by class or by name.

#include "mgeometrygraph.h"
#include "mgeometrygraph_moving.h"

#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/morderedpair.h"
#include "math/mpoint.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <cmath>

// Converts between graph and page units by scaling alone, without any shift, so the graph origin
// stays at the page origin. The scales are worked out from the range and size on each call, and a
// new range affects later mapping but leaves elements already in the list where they are. Points
// are tested in graph units, mapped, and only then appended. Both scales are 0 while the graph is
// unusable, so code that divides by them tests isUsable first. Piecewise plotting enters through
// the overrides at the end and uses the same point and curve methods.
M_IMPLEMENT_SERIAL(MGeometryGraph, MShape, 1)

namespace {

// Written into each stored record. Records from version 2 on hold the axis names, and Serialize
// refuses a higher number than this.
constexpr int kGraphVersion = 2;
constexpr int kOpaque = 255;
// The open circle of a hole: a near-white dot covers the curve, a ring
// marks the point.
constexpr int kHoleFillColour = 0xFFFEFE;
// Twice kHoleRadius; change the two together.
constexpr int kHoleFillWidth = 80;
constexpr double kHoleRadius = 40;
constexpr int kHoleRingWidth = 20;

// The finite test is needed for infinity, which would pass d > 0 and make the scales infinite.
bool isPositiveSize(double d)
{
    return std::isfinite(d) && d > 0;
}

// The nice values samples snap onto, per axis kind.
const double kNumberSnaps[] = { 1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5 };
const double kDegreeSnaps[] = { 15, 30, 45, 60, 90, 180, 360 };
const double kRadianSnaps[] = { M_PI / 12, M_PI / 4, M_PI / 3, M_PI / 2, M_PI, 2 * M_PI };

// The candidates must be in ascending order, as the first match wins. A step of 0.2 on a number
// axis passes over 0.2 (0.9 * 0.2 = 0.18) and gives 0.25 (0.225). A step too large for the whole
// table, such as 5, gives 0, which means no snapping.
template <size_t N>
double firstSnapAbove(const double (&candidates)[N], double step)
{
    for (double c : candidates) {
        if (0.9 * c > step)
            return c;
    }
    return 0;
}

// The value of an expression evaluated as it stands; false when it has none
// or none that is a finite number.
bool evaluateFinite(const MExpression& e, double& out)
{
    // The order matters: out is tested only once evaluate has reported a value.
    return e.evaluate(&out) && std::isfinite(out);
}

} // namespace

// Range and size stay 0, so the graph is unusable until the setters have supplied both.
MGeometryGraph::MGeometryGraph(const CString& name) : MShape(name), m_xName("x"), m_yName("y") {}

MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                               int showAxisNames, int showGrid, int equalScale, int showNumberLabels,
                               const CString& name, int xKind, int yKind, int wholeSteps)
    : MShape(name), m_xName("x"), m_yName("y")
{
    // Refused values leave range and size at 0. The range must be set before the axes are built
    // from it.
    setRangeAndSize(xMin, xMax, yMin, yMax, height, width);
    buildAxesAndGrid(axesOptions(showAxisNames, showGrid, equalScale, showNumberLabels, xKind, yKind, wholeSteps));
}

MGeometryGraph::MGeometryGraph(const MGeometryGraph& other) : MShape(CString())
{
    assign(other);
}

MGeometryGraph& MGeometryGraph::operator=(const MGeometryGraph& other)
{
    return assign(other);
}

MGeometryGraph::~MGeometryGraph() = default;

// The fields are copied one by one, so a new member has to be added here as well; the copy
// constructor and operator= both rely on this method.
MGeometryGraph& MGeometryGraph::assign(const MGeometryGraph& other)
{
    if (this == &other)
        return *this;
    copyFrom(other);
    m_width = other.m_width;
    m_height = other.m_height;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xName = other.m_xName;
    m_yName = other.m_yName;
    // The kinds and steps are carried over here although the stored record drops them, so a copy
    // keeps more than a reloaded graph does.
    m_xKind = other.m_xKind;
    m_yKind = other.m_yKind;
    m_xStep = other.m_xStep;
    m_yStep = other.m_yStep;
    m_xFineStep = other.m_xFineStep;
    m_yFineStep = other.m_yFineStep;
    return *this;
}

// ---- range and size -----------------------------------------------------------------------

bool MGeometryGraph::setRangeAndSize(int xMin, int xMax, int yMin, int yMax, double height, double width)
{
    // All values are checked before either setter runs; otherwise a good range with a bad size
    // would leave the graph half changed.
    if (xMin >= xMax || yMin >= yMax || !isPositiveSize(height) || !isPositiveSize(width))
        return false;
    setRange(xMin, xMax, yMin, yMax);
    setSize(height, width);
    return true;
}

// Elements already drawn are in page units and are not mapped again, and the stored grid steps are
// not touched either.
bool MGeometryGraph::setRange(int xMin, int xMax, int yMin, int yMax)
{
    if (xMin >= xMax || yMin >= yMax)
        return false;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    return true;
}

bool MGeometryGraph::setSize(double height, double width)
{
    if (!isPositiveSize(height) || !isPositiveSize(width))
        return false;
    m_height = height;
    m_width = width;
    return true;
}

void MGeometryGraph::getRange(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

// The setters alone cannot guarantee this, because Serialize reads the fields directly and a new
// graph starts with zeros.
bool MGeometryGraph::isUsable() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && isPositiveSize(m_width) && isPositiveSize(m_height);
}

// The spans are taken in double: xMax - xMin may not fit in an int.
double MGeometryGraph::xScale() const
{
    // Page units per graph unit: a width of 6000 over the range -10 to 10 gives 6000 / 20 = 300.
    return isUsable() ? m_width / (double(m_xMax) - double(m_xMin)) : 0;
}

double MGeometryGraph::yScale() const
{
    return isUsable() ? m_height / (double(m_yMax) - double(m_yMin)) : 0;
}

// ---- mapping -------------------------------------------------------------------------------

int MGeometryGraph::mapElementToPage(MGeometryElement* element)
{
    if (!element)
        return 0;
    // On an unusable graph both scales are 0 and the result is still 1, so callers that care must
    // test isUsable themselves, as addPoint does.
    element->mapLinear(MVector(xScale(), 0), MVector(0, yScale()));
    return 1;
}

int MGeometryGraph::mapElementToGraph(MGeometryElement* element)
{
    if (!element || !isUsable())
        return 0;
    // The inverse of the page mapping: with width 6000 and a span of 20, one page unit becomes
    // 1/300 of a graph unit.
    element->mapLinear(MVector((double(m_xMax) - m_xMin) / m_width, 0),
                       MVector(0, (double(m_yMax) - m_yMin) / m_height));
    return 1;
}

MVector* MGeometryGraph::vectorToGraph(MVector* v)
{
    // An unusable graph leaves the vector as it was, since dividing by a scale of 0 has no
    // meaning.
    if (v && isUsable()) {
        v->x /= xScale();
        v->y /= yScale();
    }
    return v;
}

MPoint MGeometryGraph::pointToGraph(MPoint* p)
{
    if (!p)
        return MPoint();
    if (isUsable()) {
        p->x /= xScale();
        p->y /= yScale();
    }
    return *p;
}

MPoint* MGeometryGraph::pointToPageInPlace(MPoint* p)
{
    // Unlike the way back to graph units, this has no usability test: with scales of 0 a finite
    // point ends up at the origin.
    if (p) {
        p->x *= xScale();
        p->y *= yScale();
    }
    return p;
}

MPoint MGeometryGraph::pointToPage(const MPoint& p)
{
    return MPoint(p.x * xScale(), p.y * yScale());
}

MPoint MGeometryGraph::vectorToPage(MVector* v)
{
    if (!v)
        return MPoint();
    v->x *= xScale();
    v->y *= yScale();
    return MPoint(v->x, v->y);
}

double MGeometryGraph::xLengthToPage(double d)
{
    return d * xScale();
}

double MGeometryGraph::yLengthToPage(double d)
{
    return d * yScale();
}

int MGeometryGraph::containsXY(const double* x, const double* y)
{
    if (!x || !y)
        return 0;
    // NaN fails these comparisons and so counts as outside. Only the range is consulted, not the
    // size, which is why addPoint and addOpenCircle test isUsable too.
    return (m_xMin <= *x && *x <= m_xMax && m_yMin <= *y && *y <= m_yMax) ? 1 : 0;
}

int MGeometryGraph::containsPoint(const MPoint* p)
{
    return p ? containsXY(&p->x, &p->y) : 0;
}

// ---- points and small marks ------------------------------------------------------------------

MGeometryElement* MGeometryGraph::addElementInGraphUnits(MGeometryElement* element)
{
    if (!element)
        return nullptr;
    element->mapLinear(MVector(xScale(), 0), MVector(0, yScale()));
    return addElement(element);
}

MPointElement* MGeometryGraph::addPoint(MPoint p)
{
    if (!isUsable() || !containsPoint(&p))
        return nullptr;
    // The dot is created in graph units and mapped before it joins the list, which holds page
    // units. At 300 page units per graph unit on both axes, (2, 3) becomes (600, 900).
    auto* dot = new MPointElement(p, CString());
    mapElementToPage(dot);
    addElement(dot);
    return dot;
}

MPointElement* MGeometryGraph::plotOrderedPair(const MOrderedPair* pair)
{
    if (!pair)
        return nullptr;
    const int option = m_xKind == kAxisRadians ? kAngleRadians : kAngleDegrees;
    MExpression first = pair->first();
    // The angle unit has to be set before evaluating: sin(30) is 0.5 in degrees but about -0.99 in
    // radians.
    first.setOptionRecursive(option);
    double x = 0;
    if (!evaluateFinite(first, x))
        return nullptr;
    MExpression second = pair->second();
    second.setOptionRecursive(option);
    double y = 0;
    if (!evaluateFinite(second, y))
        return nullptr;
    return addPoint(MPoint(x, y));
}

MShape* MGeometryGraph::plotOpenOrderedPair(MOrderedPair pair, int colour)
{
    double x = 0, y = 0;
    // No angle unit is imposed here, unlike in plotOrderedPair; the expressions keep the one they
    // carry.
    if (!evaluateFinite(pair.first(), x) || !evaluateFinite(pair.second(), y))
        return nullptr;
    return addOpenCircle(MPoint(x, y), colour);
}

MShape* MGeometryGraph::addOpenCircle(MPoint p, int colour)
{
    if (!isUsable() || !containsPoint(&p))
        return nullptr;
    MVector v(p.x, p.y);
    // vectorToPage overwrites its argument, so it is given the copy v and p stays in graph units.
    const MPoint at = vectorToPage(&v);
    auto* marker = new MShape(CString());
    auto* fill = new MPointElement(at, CString());
    fill->style().setColor(kHoleFillColour, kOpaque);
    fill->style().setWidth(kHoleFillWidth);
    marker->addElement(fill);
    // Centre and radius are already in page units and are not mapped, so the ring stays round when
    // the two axes have different scales.
    auto* ring = new MSimpleCircle(at, kHoleRadius, CString());
    ring->style().setWidth(kHoleRingWidth);
    ring->style().setColor(colour, kOpaque);
    marker->addElement(ring);
    addElement(marker);
    return marker;
}

void MGeometryGraph::addBreakMarks(MExpression* f, int independentIsX, int variable, double valueB, double valueA,
                                   int colour, const void* guard1, const void* guard2, int codeA, int codeB,
                                   double rangeEnd)
{
    if (!f || !guard1 || !guard2)
        return;
    const char letter = static_cast<char>(variable);
    auto markAt = [&](double value, int code, bool openAllowed) {
        if (code == 2)
            return;
        double fv = 0;
        if (!f->evaluateAt(&value, &fv, letter) || !std::isfinite(fv))
            return;
        // For a function of y the sample is the vertical coordinate: value 2 with result 5 gives
        // (5, 2) instead of (2, 5).
        MPoint p = independentIsX ? MPoint(value, fv) : MPoint(fv, value);
        if (!containsPoint(&p))
            return;
        if (code == 1) {
            if (MPointElement* dot = addPoint(p))
                dot->style().setColor(colour, kOpaque);
        } else if (code == 0 && openAllowed) {
            addOpenCircle(p, colour);
        }
    };
    markAt(valueA, codeA, true);
    // The open circle at valueB is dropped when the piece reaches rangeEnd: with both at 10 none
    // is drawn. A filled dot (code 1) is not affected by this.
    markAt(valueB, codeB, rangeEnd > valueB);
}

// Example on a number axis: step 0.2 selects the snap 0.25. From 0.9 the plain next sample is 1.1,
// whose nearest multiple of 0.25 is 1, so the sample becomes 1 and the curve is evaluated exactly
// there.
void MGeometryGraph::advanceSample(double& value, double& previous, double step, int useXKind)
{
    previous = value;
    value += step;
    double c = 0;
    switch (useXKind ? m_xKind : m_yKind) {
    case kAxisNumbers:
        c = firstSnapAbove(kNumberSnaps, step);
        break;
    case kAxisDegrees:
        c = firstSnapAbove(kDegreeSnaps, step);
        break;
    case kAxisRadians:
        c = firstSnapAbove(kRadianSnaps, step);
        break;
    default:
        // An unknown axis kind keeps the plain step.
        return;
    }
    if (c <= 0)
        return;
    const double r = roundToMultiple(value, c);
    // Both comparisons are strict. A multiple equal to previous would repeat the last sample and
    // stop the advance, and one beyond value would lengthen the step.
    if (previous < r && r < value)
        value = r;
}

int MGeometryGraph::isNearBorder(MPoint p, double margin)
{
    if (!isUsable())
        return 0;
    // The page margin is converted for each axis separately: 150 at 300 page units per graph unit
    // is 0.5. Points outside the range also count as near the border.
    const double mx = margin / xScale();
    const double my = margin / yScale();
    if (p.x < m_xMin + mx || p.x > m_xMax - mx)
        return 1;
    if (p.y < m_yMin + my || p.y > m_yMax - my)
        return 1;
    return 0;
}

int MGeometryGraph::clipToBorder(double x1, double y1, double x2, double y2, double& outX, double& outY)
{
    // An end lying exactly on the line does not count as a crossing. Strict straddling also means
    // the two coordinates differ, so the divisions below never divide by zero.
    auto straddles = [](double a, double b, double line) { return (a < line && line < b) || (a > line && line > b); };
    // The vertical borders are tried before the horizontal ones. With xMax 10, the segment from
    // (8, 0) to (12, 4) gives outX 10 and outY 0 + 4 / 4 * 2 = 2. Without a crossing the outputs
    // keep their old values.
    for (double line : { double(m_xMin), double(m_xMax) }) {
        if (straddles(x1, x2, line)) {
            outX = line;
            outY = y1 + (y2 - y1) / (x2 - x1) * (line - x1);
            return 1;
        }
    }
    for (double line : { double(m_yMax), double(m_yMin) }) {
        if (straddles(y1, y2, line)) {
            outY = line;
            outX = x1 + (x2 - x1) / (y2 - y1) * (line - y1);
            return 1;
        }
    }
    return 0;
}

// ---- moving elements out -------------------------------------------------------------------------

void MGeometryGraph::movePolyLinesTo(MShape* target)
{
    moveLeavesOfClass<MSimplePolyLine>(*this, target);
}

void MGeometryGraph::movePolygonsTo(MShape* target)
{
    moveLeavesOfClass<MSimplePolygon>(*this, target);
}

void MGeometryGraph::movePointElementsTo(MShape* target)
{
    moveLeavesOfClass<MPointElement>(*this, target);
}

void MGeometryGraph::removeAxisArrowheads()
{
    // The search starts at the axis shape and not at the graph, so polygons elsewhere, such as
    // shading, are kept.
    if (MShape* axis = xAxis())
        moveLeavesOfClass<MSimplePolygon>(*axis, nullptr);
    if (MShape* axis = yAxis())
        moveLeavesOfClass<MSimplePolygon>(*axis, nullptr);
}

void MGeometryGraph::moveLabelsNamed(const CString& text, int caseSensitive, MShape* target)
{
    moveNamed<MLabel>(*this, text, caseSensitive, target);
}

void MGeometryGraph::moveLineSegmentsNamed(const CString& text, int caseSensitive, MShape* target)
{
    moveNamed<MSimpleLineSegment>(*this, text, caseSensitive, target);
}

void MGeometryGraph::truncateElements(int count)
{
    // Elements go from the end, so the first count elements keep their positions. The second test
    // ends the loop on an empty list if count is negative.
    while (elementCount() > count && elementCount() > 0)
        delete takeElementAt(elementCount() - 1);
}

// ---- painting, measuring and the record ---------------------------------------------------------

MIntPoint MGeometryGraph::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    if (!isUsable())
        return MIntPoint();
    return MShape::paint(painter, origin, measure);
}

bool MGeometryGraph::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const
{
    // The output arguments are left unset here, so callers must look at the result before using
    // them.
    if (!isUsable())
        return false;
    return MShape::getBounds(ox, oy, xMin, xMax, yMin, yMax, precise);
}

void MGeometryGraph::Serialize(CArchive& ar)
{
    // The shape record comes first both ways, and the fields below must be read in exactly the
    // order in which they are written.
    MShape::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kGraphVersion);
        ar.writeDouble(m_width);
        ar.writeDouble(m_height);
        ar.writeInt32(m_xMin);
        ar.writeInt32(m_xMax);
        ar.writeInt32(m_yMin);
        ar.writeInt32(m_yMax);
        ar << m_xName;
        ar << m_yName;
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Tested before any field is read, because a later version may lay them out differently.
    if (version > kGraphVersion)
        throwLoadingFutureVersion();
    ar.readDouble(m_width);
    ar.readDouble(m_height);
    ar.readInt32(m_xMin);
    ar.readInt32(m_xMax);
    ar.readInt32(m_yMin);
    ar.readInt32(m_yMax);
    // A version 1 record ends with the range; reading names from it would consume data that
    // belongs to whatever follows.
    if (version >= 2) {
        ar >> m_xName;
        ar >> m_yName;
    } else {
        m_xName = CString("x");
        m_yName = CString("y");
    }
    // The record keeps neither the kinds nor the steps.
    m_xKind = kAxisNumbers;
    m_yKind = kAxisNumbers;
    // Back to the initial value, so that steps from earlier contents of this object do not outlive
    // the load.
    m_xStep = m_yStep = m_xFineStep = m_yFineStep = -1;
}

// ---- piecewise functions ------------------------------------------------------------------------------

bool MGeometryGraph::plotFunction(const MExpression& function, int colour, const MSimpleInterval* domain)
{
    // The bare options leave breaks unmarked; end points of the pieces are drawn separately
    // through plotOpenPoint and plotClosedPoint.
    return plotFunction(&function, colour, colour, MCurveOptions::bare().within(domain)) != nullptr;
}

void MGeometryGraph::plotOpenPoint(const MOrderedPair& point, int colour)
{
    plotOpenOrderedPair(point, colour);
}

void MGeometryGraph::plotClosedPoint(const MOrderedPair& point, int colour)
{
    double x = 0, y = 0;
    // Evaluated as they stand, like open points, so both kinds of end point treat angles alike;
    // plotOrderedPair would impose the unit of the x axis.
    if (!evaluateFinite(point.first(), x) || !evaluateFinite(point.second(), y))
        return;
    if (MPointElement* dot = addPoint(MPoint(x, y)))
        dot->style().setColor(colour, kOpaque);
}
