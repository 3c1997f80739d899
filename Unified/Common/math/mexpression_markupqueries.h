#pragma once

// The few small tests the markup writers need beyond the node's own tree
// queries: leaves that are i or an integer, kind ranges, a limit's side and
// the parentheses around a power's base, and the factor rules of products.
// Private to the markup and layout files.

#include "math/mexpression.h"

#include <vector>

namespace markupquery {

inline bool isTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm;
}

inline bool isConstantLeaf(const MExpression& e)
{
    return isTerm(e) && e.term().countVariables(true, true) == 0;
}

inline bool isTermI(const MExpression& e)
{
    return isTerm(e) && e.term().variables().isEmpty() && e.term().coefficient().isImaginaryUnit();
}

inline bool isTermInteger(const MExpression& e, int n)
{
    return isTerm(e) && e.term().equalsInteger(n);
}

inline bool isTrigKindCode(int kind)
{
    return kind >= kExpressionSin && kind <= kExpressionCot;
}

// Trigonometric functions and their inverses.
inline bool isTrigLikeKind(int kind)
{
    return (kind >= kExpressionSin && kind <= kExpressionArcTan)
        || (kind >= kExpressionArcSec && kind <= kExpressionArcCot);
}

// -1 from the left, 1 from the right, 0 two-sided.
inline int limitSide(const MExpression& e)
{
    if (e.isLeftLimit())
        return -1;
    return e.isRightLimit() ? 1 : 0;
}

inline bool isPowerOf(const MExpression& e, bool (*base)(const MExpression&))
{
    return e.kind() == kExpressionPower && e.childCount() >= 1 && base(e.child(0));
}

inline bool isIOrPlainVariable(const MExpression& e)
{
    return isTermI(e) || e.isLinearMonomial(false, false);
}

inline bool needsParenthesesAsBase(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionAbsoluteValue:
    case kExpressionMatrix:
    case kExpressionGreatestInteger:
    case kExpressionNorm:
        return false;
    case kExpressionTerm: {
        if (isTermI(e))
            return false;
        const MNumber& c = e.term().coefficient();
        if (!c.isReal())
            return true;
        if (e.term().variables().isEmpty())
            return c.toDouble() < 1;
        return !(c.isInteger(1) && e.term().variables().count() == 1 && e.term().variables().at(0).exponent() == 1);
    }
    default:
        return true;
    }
}

// The factors of a product as both the markup and the layout take them: the
// indices of the children present, whether the first is a unit factor
// written without its digit, and whether its sign was written before.
struct ProductFactorPlan
{
    std::vector<int> indices;
    bool unitFirst = false;
    bool compoundFirst = false;
};
ProductFactorPlan planProductFactors(const MExpression& product, bool omitSign);

// Whether a product's factor is enclosed, under the product-sign style.
bool factorNeedsParentheses(const MExpression& f, bool first, bool signWritten, int style);
// Whether a multiplication sign goes between two neighbouring factors.
bool needsProductSign(const MExpression& l, const MExpression& r, int index, bool leftOmitted);

} // namespace markupquery
