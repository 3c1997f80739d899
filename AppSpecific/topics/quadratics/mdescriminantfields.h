#pragma once

// The five option fields of "Understanding the discriminant", in the set's
// stored order and with their defaults. The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MDescriminantFields
{
    qint32 useMultipleChoice = 0;
    // Size-of-numbers slider, 0 ... 9.
    qint32 numberSize = 3;
    // 0 find the discriminant, 1 state the number of real solutions, 2 both
    // and the type of solutions.
    qint32 questionKind = 2;
    // 0 right side zero, 1 a number, 2 terms moved, 3 like terms on both sides.
    qint32 equationForm = 1;
    // Whether the type texts tell rational from irrational solutions.
    qint32 discriminateKinds = 0;
};
