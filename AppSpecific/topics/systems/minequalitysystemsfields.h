#pragma once

// The five option fields of "Graphing systems of inequalities", in the set's
// stored order and with its defaults. The set holds and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The form the two inequalities are shown in, as the option numbers it.
enum MInequalitySystemsForm { kStandardInequalityForm = 0, kSlopeInterceptInequalityForm = 1 };

struct MInequalitySystemsFields
{
    qint32 p_bMultipleChoice = 0;
    // 0: within ±5 units, 1: ±10.
    qint32 p_nAnswerRange = 0;
    // 0 standard form, 1 slope-intercept form.
    qint32 p_nInequalityForm = 1;
    qint32 p_bProvideGraph = 1;
    // Parallel boundaries may occur.
    qint32 p_bIncludeSpecialCases = 1;
};
