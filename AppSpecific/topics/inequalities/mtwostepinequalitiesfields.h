#pragma once

// The eight option fields of "Two-step inequalities", in declaration order
// and with their defaults (the stored order differs; see Serialize). The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads, so that the dialog's samples follow settings not
// yet confirmed. The two copies pass to each other whole.

#include "inequalityoptionvalues.h"

#include <QtGlobal>

struct MTwoStepInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumberSize = 3;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // The variable in the given inequality: 0 left, 1 right, 2 either side.
    qint32 m_nVariableSide = 2;
    // 0 solve and graph, 1 solve only.
    qint32 m_nDirections = 0;
    // A blank number line to draw on (solve and graph only).
    qint32 m_bGiveGraph = 1;
    // Negative numbers in the denominator.
    qint32 m_bDivNeg = 0;
    // Problems that multiply first, like (x+2) / 3.
    qint32 m_bBigDivision = 1;
};
