#pragma once

// The ten option fields of "Properties of exponents", in declaration order
// and with their defaults (the stored order differs; see Serialize). The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads, so that the dialog's samples follow settings not
// yet confirmed. The two copies pass to each other whole.

#include <QtGlobal>

// The number-of-variables option's values, by its radio index.
enum MExponentVariables { kExponentOneVariable, kExponentTwoVariables, kExponentThreeVariables };

struct MExponentFields
{
    qint32 m_bMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumRange = 2;
    // 0 numeric expressions, 1 algebraic expressions.
    qint32 m_nComplexity = 1;
    // An MExponentVariables.
    qint32 m_nNumVariables = kExponentTwoVariables;
    qint32 m_bProductProp = 1;
    qint32 m_bPowerProp = 0;
    qint32 m_bQuotientProp = 0;
    qint32 m_bUseNeg = 1;
    qint32 m_bUseZero = 1;
    qint32 m_bNoNeg = 1;
};
