#pragma once

// The eight option fields of "Solving equations by completing the square",
// in the set's stored order and with their defaults. The set holds them and
// stores them; its options dialog holds a working copy that the question
// maker reads.

#include "math/quadraticarrangement.h"

#include <QtGlobal>

// The lead coefficient a, numbered as the dialog's radio buttons are and as
// the set stores it.
enum MCompleteSquareLeading { kLeadingOne = 0, kLeadingNotOne = 1, kLeadingEither = 2 };

struct MSolveQuadCompleteSquareFields
{
    qint32 useMultipleChoice = 0;
    // MCompleteSquareLeading.
    qint32 leadingCoefficient = kLeadingOne;
    // Answers as 0 exact values, 1 decimals (rational ones too).
    qint32 irrationalAsDecimals = 1;
    qint32 quadraticOnLeft = 1;
    qint32 includeNoRealSolution = 0;
    // 0 fractions not required to complete the square, 1 required.
    qint32 fractionsRequired = 0;
    // MQuadraticArrangement.
    qint32 equationForm = kNumberOnBothSides;
    // Size-of-numbers slider, 0 ... 8.
    qint32 numberSize = 3;
};
