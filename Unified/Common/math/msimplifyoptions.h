#pragma once

// The simplifier's option record: ten ints passed by pointer to the
// simplifier and its rewrites (a null pointer means these defaults). The
// fields without names are the simplifier's own settings.
struct MSimplifyOptions
{
    int convertFractionalPowers = 1;
    int distributePowerOverProduct = 0;
    int expandTermPower = 0;
    int expandPowerOfSum = 1;
    int setting5 = 0;
    // -1 is unlimited; the per-node simplifier counts it down.
    int depthBudget = -1;
    int setting7 = 0;
    int setting8 = 1;
    int rootAbsoluteValues = 1;
    int allowLinearTerm = 1;
};
