#pragma once

// The seven option fields of "Solving equations by taking square roots",
// in the set's stored order (the multiple-choice flag second) and with its
// defaults. The set holds them and stores them; its options dialog holds a
// working copy that the question maker reads.

#include <QtGlobal>

// The values of the three-way options, numbered as their dialog's radio
// buttons are and as the set stores them.

// The answers the equations have.
enum MWithRootsAnswerType { kRationalAnswers = 0, kIrrationalAnswers = 1, kEitherAnswers = 2 };

// The steps the equation takes before its root is taken.
enum MWithRootsComplexity { kOneStepRoots = 0, kTwoStepRoots = 1, kThreeStepRoots = 2 };

struct MSolveQuadWithRootsFields
{
    // Size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 3;
    qint32 p_bMultipleChoice = 0;
    // MWithRootsAnswerType.
    qint32 p_nAnswerType = kEitherAnswers;
    // Irrational answers as 0 exact values, 1 decimals.
    qint32 p_nIrrationalAs = 1;
    qint32 p_bNoSolution = 1;
    // MWithRootsComplexity.
    qint32 p_nComplexity = kThreeStepRoots;
    qint32 p_bFractions = 1;
};
