#pragma once

// Small helpers that several of this chapter's question makers share.

#include "math/mexpression.h"

namespace beginalg {

// The expression a builder returned on the heap, as a value; the heap copy
// is freed.
inline MExpression taken(MExpression* built)
{
    MExpression result;
    result.moveFrom(*built);
    delete built;
    return result;
}

} // namespace beginalg
