#pragma once

// The four option fields of "Slope", in its dialog's order and with its
// defaults. The set holds and stores them; its options dialog holds a
// working copy that the question maker reads.

#include <QtGlobal>

struct MSlopeFields
{
    qint32 m_nQuestionType = 0;
    // The given equation: 0 standard form, 1 slope-intercept form, 2 any arrangement.
    qint32 m_nEquationForm = 1;
    // Plot the two points on the graph (a graph question only).
    qint32 m_bDrawPoints = 1;
    // What is given: 0 a graph, 1 two points, 2 the line's equation, 3 a
    // parallel line's, 4 a perpendicular line's.
    qint32 m_nComplexity = 0;
};
