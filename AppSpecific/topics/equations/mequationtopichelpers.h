#pragma once

// Small pieces the equation topics share: the reading of option values that a damaged
// file may hold out of range, a number's value times 1000 for a signature,
// and a solution set of one value as a choice.

#include "mattemptbudget.h"

#include "math/mmathobject.h"

#include <QtGlobal>

class MExpression;

// value when it lies in [lo, hi], else the field's default.
int optionInRange(int value, int lo, int hi, int fallback);

// The value times 1000, truncated toward zero; 0 without a value.
int valueTimes1000(const MExpression& e);

// A solution set holding the one value, as a math object; as a decimal when asked.
MMathObject singleSolutionObject(const MExpression& value, bool asDecimal = false);

// The invalid expression, which makes a question that holds it reject itself.
MExpression invalidExpression();

class CArchive;

// The topic's own record after the set's: the version, then each field as
// an int32. Loading refuses a later version (the future-version error) and
// reads into a copy first, so that a short record changes nothing; the
// caller then hands the fields to its dialog.
void serializeOptionInts(CArchive& ar, qint32 storedVersion, qint32* const* fields, int count);

class MEquation;
class MSolutionSet;

// The solver's answer re-checked, so that a slip of the engine (an overflow
// in large fractions, say) never reaches a question: every listed value
// makes both sides equal; for a linear equation (linear true) no solution
// means L - R is a non-zero constant and all real numbers means it is 0.
bool answerHolds(const MEquation& equation, const MSolutionSet& answer, bool linear);
