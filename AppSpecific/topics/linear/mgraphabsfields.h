#pragma once

// The five option fields of "Graphing absolute value equations", in the
// set's stored order and with its defaults. The set holds and stores them;
// its options dialog holds a working copy that the question maker reads.

#include <QtGlobal>

// The values of the three-way options, numbered as their dialog's radio
// buttons are and as the set stores them.

// How the shifts are written: fractions and decimals are quarters.
enum MGraphAbsNumberFormat { kGraphAbsIntegers = 0, kGraphAbsFractions = 1, kGraphAbsDecimals = 2 };

// The graph shifted: y = |x|, y = -|x|, or either.
enum MGraphAbsShape { kGraphAbsUpward = 0, kGraphAbsDownward = 1, kGraphAbsEitherWay = 2 };

// The axes the graph is shifted along.
enum MGraphAbsShiftAxes { kShiftAlongOneAxis = 0, kShiftAlongBothAxes = 1, kShiftAlongOneOrBoth = 2 };

struct MGraphAbsFields
{
    qint32 m_nQuestionType = 0;
    // MGraphAbsNumberFormat.
    qint32 m_nNumberFormat = kGraphAbsIntegers;
    // MGraphAbsShape.
    qint32 m_nAbsShape = kGraphAbsUpward;
    // MGraphAbsShiftAxes.
    qint32 m_nShiftAxes = kShiftAlongOneOrBoth;
    qint32 m_bProvideGraph = 1;
};
