#pragma once

// Expressions that the line topics build over and over from a slope or a
// coordinate.

#include "topicsupport/topicexpressions.h"

namespace linearexpr {

// -e, simplified: the opposite of a slope or a coordinate as a number.
inline MExpression negatedSimplified(const MExpression& e)
{
    return topicexpr::simplified(topicexpr::product(topicexpr::num(-1), e));
}

} // namespace linearexpr
