#pragma once

// The six option fields of "Graphing single-variable inequalities", in the
// stored order and with their defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads, so
// that the dialog's samples follow settings not yet confirmed. The two
// copies pass to each other whole.

#include "inequalityoptionvalues.h"

#include <QtGlobal>

// How often the variable is written negated, as the option numbers it.
enum MGraphInequalityNegation { kNegationNever = 0, kNegationSometimes = 1, kNegationAlways = 2 };

struct MGraphInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The boundary: 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // The variable in the given inequality: 0 left, 1 right, 2 either side.
    qint32 m_nVariableSide = 0;
    // The variable written negated (-x > 3): 0 never, 1 sometimes, 2 always.
    qint32 m_nNegation = 0;
    // 0 graph a given inequality, 1 write an inequality for a given graph.
    qint32 m_nComplexity = 0;
    // A blank number line to draw on (graph mode only).
    qint32 m_bGiveGraph = 1;
};
