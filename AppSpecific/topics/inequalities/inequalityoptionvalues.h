#pragma once

// The values of the options that several inequality topics share, numbered
// as their dialogs' radio buttons are and as the sets store them.

// How the numbers of the inequality are written.
enum MInequalityNumberFormat { kInequalityIntegers = 0, kInequalityFractions = 1, kInequalityDecimals = 2 };

// The side of the given inequality the variable stands on.
enum MInequalityVariableSide { kVariableOnLeft = 0, kVariableOnRight = 1, kVariableOnEitherSide = 2 };
