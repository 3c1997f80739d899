#pragma once

// The seven option fields of "Solving equations by taking square roots",
// in the set's stored order (the multiple-choice flag second) and with its
// defaults. The set holds them and stores them; its options dialog holds a
// working copy that the question maker reads.

#include <QtGlobal>

struct MSolveQuadWithRootsFields
{
    // Size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 3;
    qint32 p_bMultipleChoice = 0;
    // Answers are 0 rational, 1 irrational, 2 either.
    qint32 p_nAnswerType = 2;
    // Irrational answers as 0 exact values, 1 decimals.
    qint32 p_nIrrationalAs = 1;
    qint32 p_bNoSolution = 1;
    // 0 one-step, 1 two-step, 2 three-step equations.
    qint32 p_nComplexity = 2;
    qint32 p_bFractions = 1;
};
