#pragma once

// The nine option fields of "Multi-step inequalities", in declaration order
// and with their defaults (the stored order differs; see Serialize). The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads, so that the dialog's samples follow settings not
// yet confirmed. The two copies pass to each other whole.

#include "inequalityoptionvalues.h"

#include <QtGlobal>

// How often the sides need distributing, as the option numbers it.
enum MMultiStepDistributing { kDistributeNone = 0, kDistributeOnce = 1, kDistributeTwice = 2 };

struct MMultiStepInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 13.
    qint32 m_nNumberSize = 5;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // The side the built variable side stands on: 0 left, 1 right, 2 either.
    qint32 m_nVariableSide = 2;
    // Distributing needed: 0 none, 1 once, 2 twice.
    qint32 m_nComplexity = 1;
    // The variable on both sides.
    qint32 m_bBothSides = 0;
    // 0 solve and graph, 1 solve only.
    qint32 m_nDirections = 0;
    // A blank number line to draw on (solve and graph only).
    qint32 m_bGiveGraph = 1;
    // Inequalities whose variable cancels: all real numbers or no solution.
    qint32 m_bIncludeSpecialCases = 1;
};
