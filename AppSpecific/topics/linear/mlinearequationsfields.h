#pragma once

// The three option fields of "Writing linear equations", in the set's
// stored order and with its defaults. The set holds and stores them; its
// options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// What a question gives (the "Given" radio group's order).
enum MLinearEquationsGiven {
    kGivenGraph,
    kGivenSlopeAndIntercept,
    kGivenStandardForm,
    kGivenSlopeInterceptForm,
    kGivenPointSlopeForm,
    kGivenAnyEquation,
    kGivenPointAndSlope,
    kGivenTwoPoints,
    kGivenPointAndParallel,
    kGivenPointAndPerpendicular,
    kGivenKindCount
};

// The form the answer is written in (the "Write the equation in" group's order).
enum MLinearEquationsForm { kWriteStandardForm, kWriteSlopeInterceptForm, kWritePointSlopeForm };

struct MLinearEquationsFields
{
    qint32 m_nQuestionType = 0;
    // What is given (MLinearEquationsGiven).
    qint32 m_nGiven = kGivenGraph;
    // The answer's form (MLinearEquationsForm).
    qint32 m_nWriteForm = kWriteSlopeInterceptForm;
};

// Whether the kind gives a point of the line (its y-intercept, a point shown).
inline bool givesAPointOfTheLine(int given)
{
    return given == kGivenSlopeAndIntercept || (given >= kGivenPointAndSlope && given <= kGivenPointAndPerpendicular);
}

// The pair the dialog's control rules leave: the asked form never repeats
// the given equation's form, and point-slope form only goes with the kinds
// that give a point of the line (1, 6, 7, 8, 9). A stored kind outside the
// dialog's counts as a graph, a form outside it as slope-intercept form.
inline MLinearEquationsFields allowedLinearEquationsPair(MLinearEquationsFields f)
{
    if (f.m_nGiven < kGivenGraph || f.m_nGiven >= kGivenKindCount)
        f.m_nGiven = kGivenGraph;
    if (f.m_nWriteForm < kWriteStandardForm || f.m_nWriteForm > kWritePointSlopeForm)
        f.m_nWriteForm = kWriteSlopeInterceptForm;
    const int given = f.m_nGiven;
    if (!givesAPointOfTheLine(given) && f.m_nWriteForm == kWritePointSlopeForm)
        f.m_nWriteForm = kWriteSlopeInterceptForm;
    if (given == kGivenSlopeInterceptForm && f.m_nWriteForm == kWriteSlopeInterceptForm)
        f.m_nWriteForm = kWriteStandardForm;
    if (given == kGivenStandardForm && f.m_nWriteForm == kWriteStandardForm)
        f.m_nWriteForm = kWriteSlopeInterceptForm;
    return f;
}
