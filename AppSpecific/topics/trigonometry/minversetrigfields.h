#pragma once

// The seven option fields of "Finding angles" with their defaults, shared
// whole between the set (which stores them) and its options dialog (whose
// copy the question maker reads).

#include <QtGlobal>

struct MInverseTrigFields
{
    qint32 m_nQuestionType = 0; // 0 free response, 1 multiple choice
    qint32 m_nSidesGiven = 1;   // 0 all three sides labelled, 1 only the ratio's two
    qint32 m_nComplexity = 1;   // 0 given the ratio's value, 1 given a right triangle
    qint32 m_nUseSine = 1;
    qint32 m_nUseCosine = 1;
    qint32 m_nUseTangent = 1;
    qint32 m_nSimpleOrientation = 0;
};
