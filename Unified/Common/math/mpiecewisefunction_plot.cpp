// Plotting a piecewise function: each piece is drawn over the domain its
// condition gives (a one-sided inequality, an equation x = a, "not equal",
// or a compound inequality), clipped to the graph's x range, and its end
// points are sorted into open and closed marks. Afterwards a point marked
// both ways keeps only its closed dot, and none at all where the function is
// continuous, so pieces that meet show no mark, a jump shows the owning
// piece's dot and the other's circle, and a hole shows a circle.
//
// The bound of a condition is the value of its other side as it stands: a
// coefficient on the variable side is not divided out (intended; the graph
// commands write conditions as x < a).

#include "mpiecewisefunction.h"

#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mmathset.h"
#include "math/morderedpair.h"
#include "math/msimpleinterval.h"
#include "math/msolutionset.h"

#include <algorithm>

namespace {

constexpr int kEndNone = 0;
constexpr int kEndHole = 1;
constexpr int kEndDefined = 2;

// e's value as evaluate gives it, finite or not.
bool evaluatedValue(const MExpression& e, double& out)
{
    return e.evaluate(&out) != 0;
}

// f at x through its one variable (a constant needs none).
bool valueAtSingleVariable(const MExpression& f, double x, double& out)
{
    const char letter = f.getSingleVariable();
    return f.evaluate(&out, static_cast<unsigned char>(letter), x) != 0;
}

bool isVariableSide(const MExpression& e)
{
    return e.isLinearMonomial(false, false);
}

// The inequality with its variable on the left; false when neither side is
// a plain variable.
bool variableOnLeft(MInequality& inequality)
{
    if (isVariableSide(inequality.left()))
        return true;
    if (!isVariableSide(inequality.right()))
        return false;
    inequality.swapSides();
    return true;
}

void addPoint(MMathSet& set, const MOrderedPair& point)
{
    set.add(MMathObject(point));
}

// Files a classified end point: holes are always open, defined ends go where
// the caller says.
void fileEndpoint(int kind, const MOrderedPair& point, MMathSet& open, MMathSet& closed, bool definedIsClosed)
{
    if (kind == kEndHole || (kind == kEndDefined && !definedIsClosed))
        addPoint(open, point);
    else if (kind == kEndDefined)
        addPoint(closed, point);
}

} // namespace

int classifyEndpoint(const MExpression& function, const MExpression& x, MOrderedPair& point)
{
    double at = 0;
    if (!evaluatedValue(x, at))
        return kEndNone;
    MSolutionSet holes;
    MSolutionSet asymptotes;
    if (!function.findHolesAndAsymptotes(holes, asymptotes, nullptr))
        return kEndNone;
    double y = 0;
    if (holes.kind() == kSolutionList) {
        for (int k = 0; k < holes.count(); ++k) {
            MExpression hole;
            if (!holes.solutionAt(k, hole) || !hole.isEquivalentTo(x))
                continue;
            MExpression simplified(function);
            simplified.simplify(kSimplifyStandard);
            if (!valueAtSingleVariable(simplified, at, y))
                return kEndNone;
            point = MOrderedPair(MExpression(at), MExpression(y));
            return kEndHole;
        }
    }
    if (!valueAtSingleVariable(function, at, y))
        return kEndNone;
    point = MOrderedPair(MExpression(at), MExpression(y));
    return kEndDefined;
}

bool MPiecewiseFunction::drawPiece(MPiecewisePlotTarget& graph, const MExpression& function,
                                   const MMathList& condition, MMathSet& open, MMathSet& closed, int colour) const
{
    open.deleteAll();
    closed.deleteAll();
    if (condition.count() != 1)
        return false;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph.getRange(xMin, xMax, yMin, yMax);
    const MMathObject* object = condition.at(0);
    MOrderedPair point;

    if (object->type() == kMathObjectEquation) {
        const auto* equation = static_cast<const MEquation*>(object->getObject());
        if (!isVariableSide(equation->left()))
            return false;
        const int kind = classifyEndpoint(function, equation->right(), point);
        if (kind == kEndNone)
            return false;
        fileEndpoint(kind, point, open, closed, true);
        return true;
    }

    if (object->type() == kMathObjectInequality) {
        MInequality inequality(*static_cast<const MInequality*>(object->getObject()));
        if (!variableOnLeft(inequality))
            return false;
        const int relation = inequality.relation();
        if (relation == kRelationNotEqual) {
            graph.plotFunction(function, colour, nullptr);
            const int kind = classifyEndpoint(function, inequality.right(), point);
            if (kind == kEndNone)
                return false;
            fileEndpoint(kind, point, open, closed, false);
            return true;
        }
        if (relation != kRelationLess && relation != kRelationGreater && relation != kRelationLessOrEqual
            && relation != kRelationGreaterOrEqual)
            return false;
        double bound = 0;
        if (!evaluatedValue(inequality.right(), bound))
            return false;
        MSimpleInterval domain(xMin, 1, xMax, 1);
        if (inequality.isLessRelation())
            domain.high = bound;
        else
            domain.low = bound;
        if (domain.high <= domain.low)
            return true; // wholly outside the graph: nothing to draw
        graph.plotFunction(function, colour, &domain);
        const int kind = classifyEndpoint(function, inequality.right(), point);
        if (kind == kEndNone)
            return false;
        fileEndpoint(kind, point, open, closed, inequality.isInclusive());
        return true;
    }

    if (object->type() == kMathObjectCompoundInequality) {
        const auto* compound = static_cast<const MCompoundInequality*>(object->getObject());
        MInequality first(compound->first());
        MInequality second(compound->second());
        if (compound->connector() == kConnectorOr) {
            for (const MInequality* half : { &first, &second }) {
                MMathSet halfOpen;
                MMathSet halfClosed;
                drawPiece(graph, function, MMathList(MMathObject(*half)), halfOpen, halfClosed, colour);
                open.unite(halfOpen);
                closed.unite(halfClosed);
            }
            return true;
        }
        if (compound->connector() != kConnectorAnd)
            return false;
        if (!variableOnLeft(first) || !variableOnLeft(second))
            return false;
        if (!first.isGreaterRelation())
            std::swap(first, second);
        if (!first.isGreaterRelation() || !second.isLessRelation())
            return false;
        double low = 0;
        double high = 0;
        if (!evaluatedValue(first.right(), low) || !evaluatedValue(second.right(), high))
            return false;
        if (low < high && high >= xMin && low <= xMax) {
            const MSimpleInterval domain(std::max(low, double(xMin)), 0, std::min(high, double(xMax)), 0);
            graph.plotFunction(function, colour, &domain);
            // Each end is classified at its own bound, not the clipped one.
            const int lowKind = classifyEndpoint(function, first.right(), point);
            fileEndpoint(lowKind, point, open, closed, first.relation() == kRelationGreaterOrEqual);
            const int highKind = classifyEndpoint(function, second.right(), point);
            fileEndpoint(highKind, point, open, closed, second.relation() == kRelationLessOrEqual);
        }
        return true;
    }
    return false;
}

void MPiecewiseFunction::plot(MPiecewisePlotTarget& graph, int colour) const
{
    MMathSet open;
    MMathSet closed;
    for (int i = 0; i < pieceCount(); ++i) {
        MMathSet pieceOpen;
        MMathSet pieceClosed;
        drawPiece(graph, *functionAt(i), *conditionAt(i), pieceOpen, pieceClosed, colour);
        open.unite(pieceOpen);
        closed.unite(pieceClosed);
    }
    const MExpression variable("x");
    for (int i = open.count() - 1; i >= 0; --i) {
        const MMathObject point(*open.at(i));
        if (!closed.contains(point))
            continue;
        open.remove(point);
        const auto* pair = static_cast<const MOrderedPair*>(point.getObject());
        if (isContinuousAt(pair->first(), variable))
            closed.remove(point);
    }
    for (int i = 0; i < open.count(); ++i)
        graph.plotOpenPoint(*static_cast<const MOrderedPair*>(open.at(i)->getObject()), colour);
    for (int i = 0; i < closed.count(); ++i)
        graph.plotClosedPoint(*static_cast<const MOrderedPair*>(closed.at(i)->getObject()), colour);
}
