#pragma once

// The seven option fields of "Graphing" quadratic functions and
// inequalities, in the set's stored order and with its defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include <QtGlobal>

struct MGraphQuadraticFields
{
    qint32 p_bMultipleChoice = 0;
    // 0 standard, 1 vertex, 2 transformational form.
    qint32 p_nForm = 0;
    // 0 "y = ...", 1 "f(x) = ..." (functions only).
    qint32 p_nNotation = 0;
    // 0 only a quadratic term, 1 vertex at a lattice point, 2 vertex off the lattice.
    qint32 p_nComplexity = 1;
    qint32 p_bLeadCoefOne = 0;
    qint32 p_bFractions = 1;
    qint32 p_bProvideGraph = 1;
};
