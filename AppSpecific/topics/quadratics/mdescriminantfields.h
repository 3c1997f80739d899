#pragma once

// The five option fields of "Understanding the discriminant", in the set's
// stored order and with their defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include "math/quadraticarrangement.h"

#include <QtGlobal>

// "Directions", numbered as the dialog's radio buttons are and as the set
// stores it: what each question asks of the discriminant.
enum MDescriminantQuestionKind {
    kFindTheDiscriminant = 0,
    kStateTheNumberOfSolutions = 1,
    kFindItAndStateTheSolutions = 2
};

struct MDescriminantFields
{
    qint32 useMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 9.
    qint32 numberSize = 3;
    // MDescriminantQuestionKind: find the discriminant, state the number of
    // real solutions, or both and the type of solutions.
    qint32 questionKind = kFindItAndStateTheSolutions;
    // MQuadraticArrangement.
    qint32 equationForm = kNumberOnBothSides;
    // Whether the type texts tell rational from irrational solutions.
    qint32 discriminateKinds = 0;
};
