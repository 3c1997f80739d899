#pragma once

// The seven option fields of "Solving equations by factoring", in the
// object's order (the stored order puts the size last) and with their
// defaults. The set holds them and stores them; its options dialog holds a
// working copy that the question maker reads.

#include <QtGlobal>

struct MSolveQuadFactorFields
{
    qint32 useMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 8.
    qint32 numberSize = 2;
    // Has a common factor: 0 never, 1 sometimes, 2 always.
    qint32 commonFactorMode = 0;
    qint32 includeNoLinearTerm = 1;
    qint32 quadraticOnLeft = 1;
    // 0 left side already factored, 1 leading coefficient 1 (or a common
    // factor only), 2 leading coefficient other than 1.
    qint32 complexity = 1;
    // 0 right side zero, 1 a number, 2 terms moved, 3 like terms on both sides.
    qint32 equationForm = 2;
};
