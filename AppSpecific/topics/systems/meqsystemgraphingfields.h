#pragma once

// The six option fields of "Solving by graphing", in the set's stored order
// and with its defaults. The set holds and stores them; its options dialog
// holds a working copy that the question maker reads.

#include <QtGlobal>

struct MEqSystemGraphingFields
{
    qint32 p_bMultipleChoice = 0;
    // 0: within ±5 units, 1: ±10, 2: ±20.
    qint32 p_nAnswerRange = 0;
    qint32 p_bProvideGraph = 0;
    qint32 p_bIncludeSpecialCases = 1;
    qint32 p_bXOnly = 0;
    // 0 standard form, 1 slope-intercept form, 2 any arrangement.
    qint32 p_nEquationForm = 1;
};
