#pragma once

// The option fields of "Literal equations" after the question type (which
// the set keeps as m_bMultipleChoice and its dialog as m_nQuestionFormat),
// with their defaults, shared by the set and its options dialog. The two
// flags are stored as one-byte bools.

#include <QtGlobal>

// "Number of variables", numbered as the dialog's radio buttons are and as
// the set stores it.
enum MLiteralVariableCount { kFewVariables = 0, kSomeVariables = 1, kManyVariables = 2 };

struct MLiteralEquationsFields
{
    bool m_bNoNumbers = true;
    bool m_bVarOneSide = false;
    // "Number of variables": MLiteralVariableCount.
    qint32 m_nNumVariables = kSomeVariables;
    // 0 "No factoring required", 1 "Factoring required".
    qint32 m_nComplexity = 0;
};
