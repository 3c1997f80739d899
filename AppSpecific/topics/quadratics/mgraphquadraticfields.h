#pragma once

// The seven option fields of "Graphing" quadratic functions and
// inequalities, in the set's stored order and with its defaults. The set
// holds them and stores them; its options dialog holds a working copy that
// the question maker reads.

#include <QtGlobal>

// The values of the three-way options, numbered as their dialog's radio
// buttons are and as the set stores them.

// The form the function is given in.
enum MGraphQuadraticForm { kGraphStandardForm = 0, kGraphVertexForm = 1, kGraphTransformationalForm = 2 };

// Where the vertex lies.
enum MGraphQuadraticComplexity {
    kGraphQuadraticTermOnly = 0,
    kGraphVertexAtLatticePoint = 1,
    kGraphVertexOffLattice = 2
};

struct MGraphQuadraticFields
{
    qint32 p_bMultipleChoice = 0;
    // MGraphQuadraticForm.
    qint32 p_nForm = kGraphStandardForm;
    // 0 "y = ...", 1 "f(x) = ..." (functions only).
    qint32 p_nNotation = 0;
    // MGraphQuadraticComplexity: only a quadratic term, the vertex at a
    // lattice point, or off the lattice.
    qint32 p_nComplexity = kGraphVertexAtLatticePoint;
    qint32 p_bLeadCoefOne = 0;
    qint32 p_bFractions = 1;
    qint32 p_bProvideGraph = 1;
};
