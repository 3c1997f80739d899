#pragma once

// The ten option fields of "Absolute value inequalities", in declaration
// and stored order, with their defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads, so
// that the dialog's samples follow settings not yet confirmed. The two
// copies pass to each other whole.

#include <QtGlobal>

// How many operations stand inside, or outside, the bars.
enum MAbsValueOperationCount { kNoOperations = 0, kOneOperation = 1, kTwoOperations = 2 };

struct MAbsValueInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 12.
    qint32 m_nNumberSize = 7;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // 0 solve and graph, 1 solve only.
    qint32 m_nDirections = 0;
    // Operations inside the bars: 0, 1 or 2.
    qint32 m_nInsideOperations = 1;
    // Operations outside the bars: 0, 1 or 2.
    qint32 m_nOutsideOperations = 0;
    // A blank number line to draw on (solve and graph only).
    qint32 m_bProvideGraph = 1;
    // Right sides with no solution or all real numbers.
    qint32 m_bSpecialCases = 0;
    // c - x counts as one operation.
    qint32 m_bReversedSubtraction = 0;
    // A division outside the bars while the inside has operations.
    qint32 m_bDivisionFirst = 1;
};
