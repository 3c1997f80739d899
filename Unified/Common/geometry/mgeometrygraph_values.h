#pragma once

// What the plane's curve and shading code may assume of an expression's
// values, shared by the graph's source files.

#include "math/mexpression.h"

// A tree of sums, products, quotients, powers and terms: each of these
// nodes has a value only when all its children have one, and its value
// reads nothing but its kind, its children and its term (no angle unit, no
// evaluation bar). Where such a tree has a value at a point, so has every
// node in it.
inline bool valuedOnlyWithAllChildren(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionSum:
    case kExpressionProduct:
    case kExpressionQuotient:
    case kExpressionPower:
    case kExpressionTerm:
        break;
    default:
        return false;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (!valuedOnlyWithAllChildren(e.child(k)))
            return false;
    }
    return true;
}
