#pragma once

// The eight option fields of "Solving equations by completing the square",
// in the set's stored order and with their defaults. The set holds them and
// stores them; its options dialog holds a working copy that the question
// maker reads.

#include <QtGlobal>

struct MSolveQuadCompleteSquareFields
{
    qint32 useMultipleChoice = 0;
    // a is 0 one, 1 not one, 2 either.
    qint32 leadingCoefficient = 0;
    // Answers as 0 exact values, 1 decimals (rational ones too).
    qint32 irrationalAsDecimals = 1;
    qint32 quadraticOnLeft = 1;
    qint32 includeNoRealSolution = 0;
    // 0 fractions not required to complete the square, 1 required.
    qint32 fractionsRequired = 0;
    // 0 right side zero, 1 a number, 2 terms moved, 3 like terms on both sides.
    qint32 equationForm = 1;
    // Size-of-numbers slider, 0 ... 8.
    qint32 numberSize = 3;
};
