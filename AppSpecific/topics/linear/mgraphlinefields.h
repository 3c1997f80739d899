#pragma once

// The three option fields of "Graphing linear equations", in the set's
// stored order and with its defaults. The set holds and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MGraphLineFields
{
    qint32 m_nQuestionType = 0;
    // A blank plane to draw on, with the line as its answer overlay.
    qint32 m_bGiveGraph = 1;
    // How the line is given: 0 its x- and y-intercepts, 1 standard form,
    // 2 slope-intercept form, 3 any arrangement.
    qint32 m_nComplexity = 1;
};
