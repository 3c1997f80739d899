#pragma once

// The three option fields of "Writing linear equations", in the set's
// stored order and with its defaults. The set holds and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MLinearEquationsFields
{
    qint32 m_nQuestionType = 0;
    // What is given: 0 a graph, 1 the slope and y-intercept, 2 to 5 an
    // equation in standard, slope-intercept, point-slope or any form, 6 a
    // point and the slope, 7 two points, 8 a point and a parallel line, 9 a
    // point and a perpendicular line.
    qint32 m_nGiven = 0;
    // The answer's form: 0 standard, 1 slope-intercept, 2 point-slope.
    qint32 m_nWriteForm = 1;
};

// The pair the dialog's control rules leave: the asked form never repeats
// the given equation's form, and point-slope form only goes with the kinds
// that give a point of the line (1, 6, 7, 8, 9). A stored kind outside the
// dialog's counts as a graph, a form outside it as slope-intercept form.
inline MLinearEquationsFields allowedLinearEquationsPair(MLinearEquationsFields f)
{
    if (f.m_nGiven < 0 || f.m_nGiven > 9)
        f.m_nGiven = 0;
    if (f.m_nWriteForm < 0 || f.m_nWriteForm > 2)
        f.m_nWriteForm = 1;
    const int given = f.m_nGiven;
    const bool givesPoint = given == 1 || given >= 6;
    if (!givesPoint && f.m_nWriteForm == 2)
        f.m_nWriteForm = 1;
    if (given == 3 && f.m_nWriteForm == 1)
        f.m_nWriteForm = 0;
    if (given == 2 && f.m_nWriteForm == 0)
        f.m_nWriteForm = 1;
    return f;
}
