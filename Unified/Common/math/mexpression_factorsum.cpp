// The alternative (factored) form of sums.
//
// TEMPORARY: until factoring lands, the alternative form of a sum is its
// standard form.

#include "mexpression.h"

void MExpression::simplifySumAlternative(MSimplifyOptions* options) { simplifySum(options); }
int MExpression::factorSum(MSimplifyOptions*) { return 1; }
