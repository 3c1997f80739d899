#pragma once

// The six option fields of "Find missing sides of triangles" with their
// defaults, shared whole between the set (which stores them) and its
// options dialog (whose copy the question maker reads).

#include <QtGlobal>

struct MFindSideTrigFields
{
    qint32 m_nQuestionType = 0; // 0 free response, 1 multiple choice
    qint32 m_nSideSize = 3;     // slider position 0 to 9: the largest given length
    qint32 m_nUseSine = 1;
    qint32 m_nUseCosine = 1;
    qint32 m_nUseTangent = 1;
    qint32 m_nSimpleOrientation = 0;
};
