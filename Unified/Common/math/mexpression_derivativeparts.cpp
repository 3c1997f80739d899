// The pieces that the derivative rules are built from: the simplified
// builders, the rewrite of c / x^n into c x^(-n) that lets the power rule
// take such quotients, and the rules of Leibniz nodes (children: order,
// function, variable), in derivatives and in the standard simplification.

#include "mexpression.h"
#include "math/msimplifywork.h"

#include "math/mexpression_derivativehelpers.h"
#include "math/mexpressionderivative.h"
#include "math/mvariable.h"

#include <memory>
#include <utility>

namespace {

// A constant here has no variables (an imaginary unit is a number).
bool isConstant(const MExpression& x, int value)
{
    return !x.hasVariables(false) && derivative::isEquivalentToConstant(x, MExpression(value));
}

MExpression& assignResult(MExpression& result, MExpression&& built)
{
    result = std::move(built);
    return result;
}

// The exponent of a power replaced by its negation (-1 times it).
void negateExponent(MExpression& power)
{
    MExpression* exponent = power.children().at(1);
    delete power.children().replaceAt(1, new MExpression(exponent->buildNegation()));
    power.markChanged();
}

// The base and exponent of the powers that the rewrite moves into the
// numerator: a plain variable (or i) to an exponent that is not a sum.
bool isMovablePower(const MExpression& x)
{
    return x.kind() == kExpressionPower && x.childCount() == 2 && x.child(0).isLinearMonomial(true, false)
        && x.child(1).kind() != kExpressionSum;
}

// Removes the last factor 1 of a product of several factors; a product left
// with one factor becomes it.
void dropFactorOne(MExpression& x)
{
    if (x.kind() != kExpressionProduct || x.childCount() < 2)
        return;
    for (int k = x.childCount() - 1; k >= 0; --k) {
        if (x.child(k).equalsInteger(1)) {
            x.children().deleteAt(k);
            x.markChanged();
            break;
        }
    }
    x.collapseSingleChild();
}

} // namespace

// The simplified builders take their operands by value: a rule hands over
// the parts it has built, and the result is made of them without a copy.
MExpression derivative::sProduct(MExpression a, MExpression b)
{
    if (a.hasVariables(false) && b.hasVariables(false))
        return product(std::move(a), std::move(b));
    if (isConstant(a, 0) || isConstant(b, 0))
        return MExpression(0);
    if (isConstant(a, 1))
        return isConstant(b, 1) ? MExpression(1) : std::move(b);
    if (isConstant(b, 1))
        return a;
    return product(std::move(a), std::move(b));
}

MExpression derivative::sSum(MExpression a, MExpression b)
{
    const bool aZero = isConstant(a, 0);
    const bool bZero = isConstant(b, 0);
    if (aZero && bZero)
        return MExpression(0);
    if (aZero)
        return b;
    if (bZero)
        return a;
    return sum(std::move(a), std::move(b));
}

MExpression derivative::sDifference(MExpression a, MExpression b)
{
    const bool aZero = isConstant(a, 0);
    const bool bZero = isConstant(b, 0);
    if (aZero && bZero)
        return MExpression(0);
    if (aZero)
        return negation(std::move(b));
    if (bZero)
        return a;
    return difference(std::move(a), std::move(b));
}

MExpression derivative::sQuotient(MExpression a, MExpression b)
{
    if (isConstant(b, 1))
        return a;
    return quotient(std::move(a), std::move(b));
}

MExpression derivative::sPower(MExpression a, MExpression b)
{
    if (isConstant(b, 1))
        return a;
    return power(std::move(a), std::move(b));
}

MExpression& buildSimplifiedProduct(MExpression& result, const MExpression& a, const MExpression& b)
{
    return assignResult(result, derivative::sProduct(a, b));
}

MExpression& buildSimplifiedSum(MExpression& result, const MExpression& a, const MExpression& b)
{
    return assignResult(result, derivative::sSum(a, b));
}

MExpression& buildSimplifiedDifference(MExpression& result, const MExpression& a, const MExpression& b)
{
    return assignResult(result, derivative::sDifference(a, b));
}

MExpression& buildSimplifiedQuotient(MExpression& result, const MExpression& a, const MExpression& b)
{
    return assignResult(result, derivative::sQuotient(a, b));
}

MExpression& buildSimplifiedPower(MExpression& result, const MExpression& a, const MExpression& b)
{
    return assignResult(result, derivative::sPower(a, b));
}

MExpression& buildNaturalLog(MExpression& result, const MExpression& x)
{
    return assignResult(result, derivative::naturalLog(x));
}

bool MExpression::quotientToNegativePower(char variableCode)
{
    if (m_kind != kExpressionQuotient || childCount() != 2 || child(0).dependsOn(variableCode))
        return false;
    MExpression& numerator = child(0);
    MExpression& denominator = child(1);
    if (denominator.kind() == kExpressionTerm) {
        // c / (k x^n): x leaves the term and x^(-n) joins the numerator.
        const int n = denominator.term().getExponentOf(variableCode);
        denominator.term().setExponent(variableCode, 0);
        denominator.markChanged();
        const MExpression power(kExpressionPower, MExpression(MTerm(variableCode, 1)), MExpression(-n));
        numerator.multiplyInPlace(power);
        dropFactorOne(numerator);
        markChanged();
        if (denominator.equalsInteger(1))
            replaceByChild(0);
        return true;
    }
    if (isMovablePower(denominator)) {
        MExpression power(denominator);
        negateExponent(power);
        MExpression product(numerator);
        product.multiplyInPlace(power);
        absorb(product);
        markChanged();
        return true;
    }
    if (denominator.kind() != kExpressionProduct)
        return false;
    // Constant real factors and exactly one movable power with the variable.
    int powerIndex = -1;
    for (int k = 0; k < denominator.childCount(); ++k) {
        const MExpression& factor = denominator.child(k);
        if (factor.isRealConstantTerm())
            continue;
        if (powerIndex >= 0 || !isMovablePower(factor) || !factor.dependsOn(variableCode))
            return false;
        powerIndex = k;
    }
    if (powerIndex < 0)
        return false;
    std::unique_ptr<MExpression> power(denominator.children().at(powerIndex));
    denominator.children().removeAt(powerIndex);
    denominator.markChanged();
    denominator.collapseSingleChild();
    negateExponent(*power);
    numerator.multiplyInPlace(*power);
    markChanged();
    return true;
}

bool MExpression::differentiateLeibniz(char letter)
{
    if (m_kind != kExpressionLeibniz || childCount() != 3)
        return false;
    if (!child(2).isEquivalentTo(MExpression(MTerm(letter, 1))))
        return false;
    child(0).addInPlace(kExpressionOne);
    markChanged();
    return true;
}

bool MExpression::mergeNestedLeibniz()
{
    if (m_kind != kExpressionLeibniz || childCount() != 3)
        return false;
    MExpression& inner = child(1);
    if (inner.kind() != kExpressionLeibniz || inner.childCount() != 3 || !inner.child(2).isEquivalentTo(child(2)))
        return false;
    child(0).addInPlace(inner.child(0));
    MExpression* function = inner.children().at(1);
    inner.children().removeAt(1);
    delete m_children.replaceAt(1, function);
    markChanged();
    return true;
}

void MExpression::simplifyLeibnizDerivative(MSimplifyOptions* options)
{
    if (m_kind != kExpressionLeibniz)
        return;
    if (childCount() != 3) {
        clear();
        return;
    }
    if (!simplifyChildren(options))
        return;
    // The summed order of a merge is simplified again, so that d/dx (d/dx f)
    // is carried out like d^2 f/dx^2.
    if (mergeNestedLeibniz())
        child(0).simplifyNode(options);
    if (m_kind != kExpressionLeibniz || !child(0).isValid())
        return;
    // A derivative of a Leibniz node with respect to another variable (left
    // written, or it would have been carried out with the children) is
    // written around it: carrying this node out would give itself again,
    // and simplifying that would go on without end.
    if (child(1).kind() == kExpressionLeibniz)
        return;
    int order = 0;
    const MExpression& variable = child(2);
    if (!variable.isLinearMonomial(false, false) || !child(0).getInteger(order) || order < 1 || order > 9)
        return;
    const MVariableList& letters = variable.term().variables();
    if (letters.count() != 1 || letters.at(0).hasSubscript())
        return;
    const char letter = char(letters.at(0).code());
    if (letter == 'e' || letter == 'i')
        return;
    MExpression function(child(1));
    for (int k = 0; k < order; ++k) {
        // The rules do not simplify, and each pass copies its input several
        // times over (the product rule twice): unsimplified, the ninth
        // derivative of a product of four functions has millions of nodes.
        // Brought to its standard form after each pass it stays small.
        if (k > 0)
            function.simplifyNode(options);
        // Once the work budget is spent the passes would no longer be
        // simplified in between; the outermost call puts the tree back.
        if (MSimplifyWork::isSpent())
            return;
        function.differentiate(letter, 0);
    }
    absorb(function);
    markChanged();
    // The rules build their results unsimplified; this step stands for the
    // standard form of the node, so the derivative is brought to it.
    simplifyNode(options);
}
