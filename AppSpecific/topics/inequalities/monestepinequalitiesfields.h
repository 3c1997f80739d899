#pragma once

// The twelve option fields of "One-step inequalities", in declaration order
// and with their defaults (the stored order differs; see Serialize). The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads, so that the dialog's samples follow settings not
// yet confirmed. The two copies pass to each other whole.

#include "inequalityoptionvalues.h"

#include <QtGlobal>

// The operation that solves the inequality, as the option numbers it.
enum MOneStepInequalityOperation {
    kSolveByAddingOrSubtracting = 0,
    kSolveByMultiplyingOrDividing = 1,
    kSolveByAnyOperation = 2
};

struct MOneStepInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumberSize = 3;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // The variable in the given inequality: 0 left, 1 right, 2 either side.
    qint32 m_nVariableSide = 2;
    // The operation that solves it: 0 adding or subtracting, 1 multiplying
    // or dividing, 2 any.
    qint32 m_nComplexity = 2;
    // 0 solve and graph, 1 solve only.
    qint32 m_nDirections = 0;
    // A blank number line to draw on (solve and graph only).
    qint32 m_bGiveGraph = 1;
    // The forms 10 - x < 20, -6 + x < 15, x - (-2) > 7 and x + (-4) > 11.
    qint32 m_bSubVar = 0;
    qint32 m_bNegPlusVar = 1;
    qint32 m_bSubNeg = 0;
    qint32 m_bAddNeg = 0;
    // Negative numbers in parentheses.
    qint32 m_bNegInParen = 1;
};
