#pragma once

// The unsimplified nodes that the line code builds its equations from, as
// values (the expression builders hand out owned pointers).

#include "math/mexpression.h"

#include <memory>
#include <utility>

namespace linenodes {

// The engine's negation node, -1 times a copy of e.
inline MExpression negationOf(const MExpression& e)
{
    return e.buildNegation();
}

inline MExpression productOf(const MExpression& a, const MExpression& b)
{
    std::unique_ptr<MExpression> node(a.buildProduct(b));
    return std::move(*node);
}

} // namespace linenodes
