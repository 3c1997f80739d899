#pragma once

// The nine option fields of "Solving equations with the Quadratic
// Formula", in the set's stored order and with their defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include "math/quadraticarrangement.h"

#include <QtGlobal>

// The complexity, numbered as the dialog's radio buttons are and as the set
// stores it: the kinds of solutions the equations have.
enum MSolveQuadFormulaComplexity { kRationalOnly = 0, kIrrationalOnly = 1, kBothKinds = 2 };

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
    // Solutions are rational, irrational or both: MSolveQuadFormulaComplexity.
    qint32 complexity = kBothKinds;
    // MQuadraticArrangement.
    qint32 equationForm = kTermsMovedAcross;
    qint32 leadingCanBeNegative = 0;
};
