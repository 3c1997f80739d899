#pragma once

// The option fields of "Literal equations" after the question type (which
// the set keeps as m_bMultipleChoice and its dialog as m_nQuestionFormat),
// with their defaults, shared by the set and its options dialog. The two
// flags are stored as one-byte bools.

#include <QtGlobal>

struct MLiteralEquationsFields
{
    bool m_bNoNumbers = true;
    bool m_bVarOneSide = false;
    // "Number of variables": 0 few, 1 some, 2 many.
    qint32 m_nNumVariables = 1;
    // 0 "No factoring required", 1 "Factoring required".
    qint32 m_nComplexity = 0;
};
