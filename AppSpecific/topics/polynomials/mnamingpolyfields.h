#pragma once

// The six option fields of "Naming polynomials", in the set's stored order
// and with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MNamingPolyFields
{
    qint32 p_bMultipleChoice = 0;
    // The largest degree, 0 ... 8 (the combo box index is the degree).
    qint32 p_nMaxDegree = 6;
    // The largest number of terms less one, 0 ... 5.
    qint32 p_nMaxTerms = 3;
    qint32 p_bQuartic = 1;
    qint32 p_bQuintic = 1;
    qint32 p_bNotStandardForm = 0;
};
