#pragma once

// The six option fields of "Common factor only", in the set's stored order
// and with its defaults. The set stores them; its options dialog holds the
// working copy that the question maker reads.

#include <QtGlobal>

struct MFactorCommonFactorFields
{
    qint32 p_bMultipleChoice = 0;
    qint32 p_nNumberSize = 3;
    qint32 p_nNumVariables = 0;
    qint32 p_nNumTerms = 1;
    qint32 p_bCanFactorFurther = 0;
    qint32 p_bAllowNoCommonFactor = 0;
};
