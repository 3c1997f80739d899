#pragma once

// The five option fields of "Radical Equations", in the set's stored order
// and with its defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The equation's shape, numbered as the dialog's radio buttons are and as the
// set stores it.
enum MRadicalEquationComplexity { kSingleRadical = 0, kRadicalRadical = 1, kRadicalVariable = 2, kRadicalBinomial = 3 };

struct MRadicalEquationFields
{
    qint32 useMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 10 (MRadicalEquationGenerator::numberRange).
    qint32 numberSize = 3;
    // Steps within the radical: 0 zero or one, 1 one or two.
    qint32 moreSteps = 1;
    // MRadicalEquationComplexity: a single radical, radical = radical,
    // radical = variable, radical = binomial.
    qint32 complexity = kSingleRadical;
    // 1: a single radical stands alone on its side.
    qint32 alwaysIsolated = 0;
};
