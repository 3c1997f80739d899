#pragma once

// The ten option fields of "Compound inequalities", in declaration and
// stored order, with their defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads, so
// that the dialog's samples follow settings not yet confirmed. The two
// copies pass to each other whole.

#include "inequalityoptionvalues.h"

#include <QtGlobal>

// The connector, as the option numbers it.
enum MCompoundJunction { kJunctionAnd = 0, kJunctionOr = 1, kJunctionEither = 2 };

// How an "and" compound is written, as the option numbers it.
enum MCompoundAndForm { kAndAsDoubleInequality = 0, kAndWithTheWord = 1, kAndEitherWay = 2 };

// What each part of the compound takes to solve, as the option numbers it.
enum MCompoundPartSteps { kCompoundOneStepParts = 0, kCompoundTwoStepParts = 1, kCompoundVariableOnBothSides = 2 };

struct MCompoundInequalitiesFields
{
    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    // The size-of-numbers slider, 0 ... 12.
    qint32 m_nNumberSize = 7;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // The connector: 0 and, 1 or, 2 either.
    qint32 m_nJunctionType = 2;
    // 0 solve and graph, 1 solve only.
    qint32 m_nDirections = 0;
    // An "and" written 0 as a double inequality, 1 with "and", 2 either way.
    qint32 m_nConjunctionFormat = 2;
    // Each part: 0 one-step, 1 two-step, 2 the variable on both sides.
    qint32 m_nComplexity = 0;
    // A blank number line to draw on (solve and graph only).
    qint32 m_bGiveGraph = 1;
    // Compounds whose solution is one inequality, no solution or all real numbers.
    qint32 m_bIncludeSpecialCases = 0;
    // One-step parts may read k - x.
    qint32 m_bTreatTenMinusX = 0;
};
