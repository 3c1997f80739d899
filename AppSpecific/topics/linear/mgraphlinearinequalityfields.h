#pragma once

// The three option fields of "Graphing linear inequalities", in the set's
// stored order and with its defaults. The set holds and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MGraphLinearInequalityFields
{
    qint32 m_nQuestionType = 0;
    // The inequality as given: 0 standard form, 1 slope-intercept form.
    qint32 m_nInequalityForm = 1;
    // A blank plane to draw on, with the half-plane as its answer overlay.
    qint32 m_bProvideGraph = 1;
};
