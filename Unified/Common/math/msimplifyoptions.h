#pragma once

// The simplifier's option record: ten ints passed by pointer to the
// simplifier and its rewrites (a null pointer means these defaults). The
// record is shared by reference: some modes preset fields of the caller's
// record, and the per-node simplifiers count depthBudget down and restore it.
struct MSimplifyOptions
{
    int rationalExponentsAsRoots = 1;
    int distributePowerOverProduct = 0;
    int distributePowerOverTerm = 0;
    int expandPowersOfSums = 1;
    int exponentMode = 0;
    // -1 is unlimited.
    int depthBudget = -1;
    int extraRules = 0;
    int rationalizeDenominators = 1;
    int absoluteValueForEvenRoots = 1;
    int factoringFlag = 1;
};
