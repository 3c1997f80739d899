#pragma once

// The five option fields of "Sets of numbers", in the set's stored order and
// with its defaults. The set holds them and stores them; its options dialog
// holds a working copy that the question maker reads.

#include <QtGlobal>

struct MNumberSetsFields
{
    qint32 m_bMultipleChoice = 0;
    // A number may be written as an unsimplified quotient or root.
    qint32 m_bUnsimplified = 0;
    // The irrational numbers used: square roots, pi, e.
    qint32 m_bUseRoots = 1;
    qint32 m_bUsePi = 0;
    qint32 m_bUseE = 0;
};
