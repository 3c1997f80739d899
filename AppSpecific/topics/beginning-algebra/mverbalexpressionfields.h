#pragma once

// The twenty-four option fields of "Verbal expressions", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads, so that
// the dialog's samples follow settings not yet confirmed. The two copies pass
// to each other whole.

#include <QtGlobal>

struct MVerbalExpressionFields
{
    qint32 m_bMultipleChoice = 0;
    // The vocabulary: each flag admits one phrase.
    qint32 m_bSum = 1;
    qint32 m_bMoreThan = 1;
    qint32 m_bIncreasedBy = 1;
    qint32 m_bPlus = 0;
    qint32 m_bQuotient = 1;
    qint32 m_bDividedBy = 0;
    qint32 m_bHalf = 0;
    qint32 m_bDifference = 1;
    qint32 m_bLessThan = 1;
    qint32 m_bDecreasedBy = 1;
    qint32 m_bMinus = 0;
    qint32 m_bProduct = 1;
    qint32 m_bTimes = 0;
    qint32 m_bTwice = 0;
    qint32 m_bSquared = 1;
    qint32 m_bCubed = 1;
    qint32 m_bNthPowerOf = 0;
    qint32 m_bToTheNth = 0;
    // 0 write the phrase algebraically, 1 write the algebra in words, 2 evaluate a phrase of numbers.
    qint32 m_nComplexity = 0;
    qint32 m_bCanBeEquation = 0;
    qint32 m_bCanBeInequality = 0;
    qint32 m_bCanBeExpression = 1;
    // 0 a letter, 1 the words "a number", 2 either.
    qint32 m_nVariableForm = 0;
};
