#pragma once

// The eleven option fields of "One-step equations", in the set's stored
// order and with its defaults. The set holds them and stores them; its
// options dialog holds a working copy that the question maker reads, so that
// the dialog's samples follow settings not yet confirmed. The two copies pass
// to each other whole.

#include <QtGlobal>

// The values of the three-way options, numbered as their dialog's radio
// buttons are and as the set stores them.

// How the numbers of the equation are written.
enum MOneStepNumberFormat { kOneStepIntegers = 0, kOneStepFractions = 1, kOneStepDecimals = 2 };

// The side of the equation the variable stands on.
enum MOneStepVariableSide { kOneStepVariableOnLeft = 0, kOneStepVariableOnRight = 1, kOneStepVariableOnEitherSide = 2 };

// The operation that solves the equation.
enum MOneStepComplexity { kOneStepAddOrSubtract = 0, kOneStepMultiplyOrDivide = 1, kOneStepAnyOperation = 2 };

struct MOneStepEquationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    // MOneStepNumberFormat.
    qint32 m_nNumberFormat = kOneStepIntegers;
    // MOneStepVariableSide.
    qint32 m_nVariableSide = kOneStepVariableOnEitherSide;
    // MOneStepComplexity.
    qint32 m_nComplexity = kOneStepAnyOperation;
    qint32 m_bSubVar = 0;
    qint32 m_bNegPlusVar = 1;
    qint32 m_bSubNeg = 0;
    qint32 m_bAddNeg = 0;
    qint32 m_bNegInParen = 1;
    qint32 m_bAllPositive = 0;
};
