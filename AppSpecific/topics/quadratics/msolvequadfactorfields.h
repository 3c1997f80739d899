#pragma once

// The seven option fields of "Solving equations by factoring", in the
// object's order (the stored order puts the size last) and with their
// defaults. The set holds them and stores them; its options dialog holds a
// working copy that the question maker reads.

#include "math/quadraticarrangement.h"

#include <QtGlobal>

// The values of the three-way options, numbered as their dialog's radio
// buttons are and as the set stores them.

// Whether the quadratic has a common factor.
enum MSolveQuadCommonFactor { kQuadCommonFactorNever = 0, kQuadCommonFactorSometimes = 1, kQuadCommonFactorAlways = 2 };

// The complexity: the left side already factored, a leading coefficient of
// 1 (or a common factor only), or one other than 1.
enum MSolveQuadFactorComplexity { kLeftSideFactored = 0, kLeadOfOne = 1, kLeadOtherThanOne = 2 };

struct MSolveQuadFactorFields
{
    qint32 useMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 8.
    qint32 numberSize = 2;
    // Has a common factor: MSolveQuadCommonFactor.
    qint32 commonFactorMode = kQuadCommonFactorNever;
    qint32 includeNoLinearTerm = 1;
    qint32 quadraticOnLeft = 1;
    // MSolveQuadFactorComplexity.
    qint32 complexity = kLeadOfOne;
    // MQuadraticArrangement.
    qint32 equationForm = kTermsMovedAcross;
};
