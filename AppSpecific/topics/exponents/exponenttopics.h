#pragma once

// What the exponent topics share: the engine's builders hand back a new
// node, which these take over as a value.

#include "math/mexpression.h"

#include <utility>

namespace exponenttopic {

// The node as a value; the node is freed.
inline MExpression built(MExpression* node)
{
    MExpression e(std::move(*node));
    delete node;
    return e;
}

} // namespace exponenttopic
