#pragma once

// The nine option fields of "Solving equations with the Quadratic
// Formula", in the set's stored order and with their defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include <QtGlobal>

struct MSolveQuadFormulaFields
{
    qint32 useMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 8.
    qint32 numberSize = 4;
    qint32 includeNoLinearTerm = 1;
    qint32 includeNoRealSolution = 1;
    qint32 quadraticOnLeft = 1;
    // Answers as 0 exact values, 1 decimals (rational ones too).
    qint32 irrationalAsDecimals = 1;
    // Solutions are 0 rational, 1 irrational, 2 both.
    qint32 complexity = 2;
    // 0 right side zero, 1 a number, 2 terms moved, 3 like terms on both sides.
    qint32 equationForm = 2;
    qint32 leadingCanBeNegative = 0;
};
