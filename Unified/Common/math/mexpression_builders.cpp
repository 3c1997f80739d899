// Builders of function, calculus, difference and absolute-value nodes. Each
// writes a new node (default options, status 850, layout flag clear) into a
// result that the caller owns, always from deep copies: the operands never
// change and share no node with the result. The node is built aside first,
// so a result that is also an operand is safe.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"

#include <utility>

namespace {

// Turns operands into one tree node per mathematical construct. Most builders only pick a kind and
// an order of children and hand both to buildNode, which copies the children into a local node;
// buildDifference and buildEvaluation make that local node themselves. Each route ends in
// installClearingTerm, which moves the local into the caller's result and, unless the node is a
// term, resets the result's term to 0. The returned reference is that same result, so no ownership
// passes to the caller.
MExpression& installClearingTerm(MExpression& result, MExpression& built)
{
    result = std::move(built);
    if (result.kind() != kExpressionTerm)
        result.term() = MTerm(0);
    return result;
}

// The order of the list becomes the order of the children, and readers go by position:
// rootDerivative takes child 0 of a root as its index. The addresses need to hold only during the
// call, so callers may pass locals.
MExpression& buildNode(MExpression& result, int kind, std::initializer_list<const MExpression*> children)
{
    MExpression built(kind, nullptr, nullptr);
    for (const MExpression* c : children)
        built.children().append(new MExpression(*c));
    return installClearingTerm(result, built);
}

} // namespace

// Writes a - b as a sum of a and the negation of b. Nothing is combined here: 5 - 3 stays a sum
// with two children until it is simplified.
MExpression& MExpression::buildDifference(MExpression& result, const MExpression& other) const
{
    MExpression built(kExpressionSum, new MExpression(*this), new MExpression(other.buildNegation()));
    return installClearingTerm(result, built);
}

// Goes through a local node, so x.subtractInPlace(x) has copied both operands before x is
// overwritten. The node is left as an unsimplified sum.
MExpression& MExpression::subtractInPlace(const MExpression& other)
{
    MExpression difference;
    buildDifference(difference, other);
    absorb(difference);
    return *this;
}

MExpression& MExpression::buildAbsoluteValue(MExpression& result, const MExpression& argument)
{
    return buildUnary(result, kExpressionAbsoluteValue, argument);
}

MExpression& MExpression::buildUnary(MExpression& result, int kind, const MExpression& argument)
{
    return buildNode(result, kind, { &argument });
}

MExpression& buildRoot(MExpression& result, const MExpression& index, const MExpression& radicand)
{
    return buildNode(result, kExpressionRoot, { &index, &radicand });
}

MExpression& buildSquareRoot(MExpression& result, const MExpression& x)
{
    // The index is stored as an ordinary first child, which gives a square root the same two-child
    // shape as a root of index 3.
    const MExpression two(2);
    return buildRoot(result, two, x);
}

MExpression& buildLog(MExpression& result, const MExpression& base, const MExpression& argument)
{
    return buildNode(result, kExpressionLog, { &base, &argument });
}

MExpression& buildFunctionNode(MExpression& result, int kind, const MExpression& argument)
{
    return MExpression::buildUnary(result, kind, argument);
}

MExpression& buildSin(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionSin, argument);
}

MExpression& buildCos(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionCos, argument);
}

MExpression& buildTan(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionTan, argument);
}

MExpression& buildSec(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionSec, argument);
}

MExpression& buildCsc(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionCsc, argument);
}

MExpression& buildCot(MExpression& result, const MExpression& argument)
{
    return buildFunctionNode(result, kExpressionCot, argument);
}

MExpression& buildLimit(MExpression& result, const MExpression& variable, const MExpression& target,
                        const MExpression& function, int side)
{
    // Only -1 and 1 add a fourth child; with another value, such as 0, the node has three children
    // and carries no side.
    if (side == -1 || side == 1) {
        const MExpression sideNode(side);
        return buildNode(result, kExpressionLimit, { &variable, &target, &function, &sideNode });
    }
    return buildNode(result, kExpressionLimit, { &variable, &target, &function });
}

MExpression& buildComposition(MExpression& result, const MExpression& f, const MExpression& g)
{
    return buildNode(result, kExpressionComposition, { &f, &g });
}

MExpression& buildEvaluation(MExpression& result, const MExpression& expression, const MExpression& value)
{
    // The operands go in through an MEvaluation instead of a list of children, so buildNode cannot
    // be used here.
    MExpression built(MEvaluation(expression, value, 1));
    return installClearingTerm(result, built);
}

MExpression& buildLeibnizDerivative(MExpression& result, const MExpression& function,
                                    const MExpression& variable, int order)
{
    const MExpression orderNode(order);
    return buildLeibnizDerivativeOf(result, function, variable, orderNode);
}

MExpression& buildLeibnizDerivativeOf(MExpression& result, const MExpression& function,
                                      const MExpression& variable, const MExpression& order)
{
    // The stored order differs from the parameter order: the order of the derivative comes first,
    // then the function, then the variable.
    return buildNode(result, kExpressionLeibniz, { &order, &function, &variable });
}

MExpression& buildLagrangeDerivative(MExpression& result, const MExpression& function,
                                     const MExpression& argument, const MExpression& order)
{
    // An argument equivalent to 0 stands for no argument, and the node then has two children
    // instead of three.
    if (argument.isEquivalentTo(kExpressionZero))
        return buildNode(result, kExpressionLagrange, { &order, &function });
    return buildNode(result, kExpressionLagrange, { &order, &function, &argument });
}

MExpression& buildLagrangeDerivativeOfOrder(MExpression& result, const MExpression& function,
                                            const MExpression& argument, int order)
{
    const MExpression orderNode(order);
    return buildLagrangeDerivative(result, function, argument, orderNode);
}
