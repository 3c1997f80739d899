#pragma once

// The five option fields of "Radical Equations", in the set's stored order
// and with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MRadicalEquationFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MRadicalEquationGenerator::numberRange).
    qint32 numberSize = 3;
    // Steps within the radical: 0 zero or one, 1 one or two.
    qint32 moreSteps = 1;
    // 0 single radical, 1 radical = radical, 2 radical = variable, 3 radical = binomial.
    qint32 complexity = 0;
    // 1: a single radical stands alone on its side.
    qint32 alwaysIsolated = 0;
};
