#pragma once

// The seven option fields of "Finding sine, cosine, tangent" with their
// defaults. The set holds and stores them; its options dialog holds the
// working copy that the question maker reads, so the samples follow the
// controls. The two copies pass to each other whole.

#include <QtGlobal>

struct MFindTrigRatiosFields
{
    qint32 m_nQuestionType = 0;      // 0 free response, 1 multiple choice
    qint32 m_nAccuracy = 0;          // 0 exact, 1 rounded to ten-thousandths
    qint32 m_nComplexity = 1;        // 0 given an angle measure, 1 given a right triangle
    qint32 m_nUseSine = 1;
    qint32 m_nUseCosine = 1;
    qint32 m_nUseTangent = 1;
    qint32 m_nSimpleOrientation = 0;
};
