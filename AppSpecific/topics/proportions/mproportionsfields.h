#pragma once

// The seven option fields of "Solving proportions", in declaration order and
// with their defaults (the stored order differs; see Serialize). The set
// holds and stores them; its options dialog holds a working copy that the
// question maker reads. The two copies pass to each other whole.

#include <QtGlobal>

// Where the variable stands, numbered as the dialog's radio buttons are and
// as the set stores it.
enum MProportionsComplexity { kOneMonomial = 0, kOneBinomial = 1, kMonomialAndBinomial = 2, kTwoBinomials = 3 };

struct MProportionsFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 m_nNumberSize = 3;
    // The given numbers: 0 integers, 1 decimals.
    qint32 m_nNumberFormat = 0;
    // The answer: 0 fractions, 1 decimals (always decimals with decimal numbers).
    qint32 m_nAnswerFormat = 1;
    // Where the variable stands (MProportionsComplexity).
    qint32 m_nComplexity = kOneMonomial;
    qint32 m_bAllowNegative = 0;
    qint32 m_bCoefNotOne = 0;
};
