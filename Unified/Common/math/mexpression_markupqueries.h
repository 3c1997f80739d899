#pragma once

// Tree queries the markup writers decide with (negative nodes, numeric
// fractions, stacked quotients, plain variables, parentheses around bases).
// Private to the markup files; TEMPORARY until the tree-query members of
// the node land, at which point these become calls of those members.

#include "math/mexpression.h"

namespace markupquery {

inline bool isTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm;
}

inline bool isConstantTerm(const MExpression& e)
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

inline bool isNegative(const MExpression& e)
{
    if (isTerm(e))
        return e.term().coefficient().isNegative();
    if ((e.kind() == kExpressionProduct || e.kind() == kExpressionQuotient) && e.childCount() > 0)
        return isNegative(e.child(0));
    return false;
}

inline bool isNumericFraction(const MExpression& e)
{
    return e.kind() == kExpressionQuotient && e.childCount() == 2 && isConstantTerm(e.child(0))
        && isConstantTerm(e.child(1));
}

inline bool isSignedNumericFraction(const MExpression& e)
{
    if (isNumericFraction(e))
        return true;
    return e.kind() == kExpressionProduct && e.childCount() == 2
        && (isTermInteger(e.child(0), 1) || isTermInteger(e.child(0), -1)) && isNumericFraction(e.child(1));
}

inline bool isStackedQuotient(const MExpression& e)
{
    if (e.kind() != kExpressionQuotient)
        return false;
    if (e.quotientStyle() == kQuotientStacked)
        return true;
    return e.quotientStyle() == kQuotientStackedTerms && e.childCount() >= 2 && isTerm(e.child(0))
        && isTerm(e.child(1)) && e.child(0).term().coefficient().kind() != kNumberMixed
        && e.child(1).term().coefficient().kind() != kNumberMixed;
}

inline bool isTrigKind(int kind)
{
    return kind >= kExpressionSin && kind <= kExpressionCot;
}

// Trigonometric functions and their inverses.
inline bool isTrigLikeKind(int kind)
{
    return (kind >= kExpressionSin && kind <= kExpressionArcTan)
        || (kind >= kExpressionArcSec && kind <= kExpressionArcCot);
}

// Index into the trigonometric name table: sin 0, cos 1, tan 2, csc 3,
// sec 4, cot 5, inverses with their functions; -1 otherwise.
inline int trigIndex(int kind)
{
    switch (kind) {
    case kExpressionSin:
    case kExpressionArcSin:
        return 0;
    case kExpressionCos:
    case kExpressionArcCos:
        return 1;
    case kExpressionTan:
    case kExpressionArcTan:
        return 2;
    case kExpressionCsc:
    case kExpressionArcCsc:
        return 3;
    case kExpressionSec:
    case kExpressionArcSec:
        return 4;
    case kExpressionCot:
    case kExpressionArcCot:
        return 5;
    default:
        return -1;
    }
}

// A power of a trigonometric function to a positive integer constant.
inline bool isTrigPower(const MExpression& e)
{
    if (e.kind() != kExpressionPower || e.childCount() < 2 || !isTrigKind(e.child(0).kind()))
        return false;
    int n = 0;
    return isConstantTerm(e.child(1)) && e.child(1).term().getInteger(n) && n > 0;
}

// -1 from the left, 1 from the right, 0 two-sided.
inline int limitSide(const MExpression& e)
{
    if (e.kind() != kExpressionLimit || e.childCount() != 4)
        return 0;
    if (isTermInteger(e.child(3), -1))
        return -1;
    return isTermInteger(e.child(3), 1) ? 1 : 0;
}

// Exactly one variable (not pi) to the first power with coefficient 1.
inline bool isLinearMonomial(const MExpression& e, bool allowI)
{
    if (allowI && isTermI(e))
        return true;
    if (!isTerm(e))
        return false;
    const MTerm& t = e.term();
    return t.coefficient().isInteger(1) && t.coefficient().isReal() && t.variables().count() == 1
        && t.variables().at(0).exponent() == 1 && !t.variables().at(0).isPlain(kNamedPi);
}

inline bool isPowerOf(const MExpression& e, bool (*base)(const MExpression&))
{
    return e.kind() == kExpressionPower && e.childCount() >= 1 && base(e.child(0));
}

inline bool isIOrPlainVariable(const MExpression& e)
{
    return isTermI(e) || isLinearMonomial(e, false);
}

inline bool needsParentheses(const MExpression& e)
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
        if (e.term().variables().isEmpty())
            return c.isImaginary() || c.kind() == kNumberMixed || c.isNegative();
        return !(c.isInteger(1) && c.isReal() && e.term().variables().count() == 1
                 && e.term().variables().at(0).exponent() == 1);
    }
    default:
        return true;
    }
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

inline bool hasFlaggedNumber(const MExpression& e)
{
    if (isTerm(e))
        return e.term().isImaginary();
    for (int k = 0; k < e.childCount(); ++k) {
        if (hasFlaggedNumber(e.child(k)))
            return true;
    }
    return false;
}

inline bool startsWithUnitVariable(const MExpression& e)
{
    if (e.kind() == kExpressionProduct && e.childCount() > 0)
        return startsWithUnitVariable(e.child(0));
    return isTerm(e) && e.term().coefficient().isReal() && e.term().coefficient().isInteger(1)
        && !e.term().variables().isEmpty();
}

inline bool endsWithRealConstant(const MExpression& e)
{
    if (e.kind() == kExpressionProduct && e.childCount() > 0)
        return endsWithRealConstant(e.child(e.childCount() - 1));
    return isConstantTerm(e) && e.term().coefficient().isReal();
}

inline bool hasVariables(const MExpression& e)
{
    return e.countVariables(false, false) > 0;
}

} // namespace markupquery
