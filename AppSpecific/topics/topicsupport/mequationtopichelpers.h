#pragma once

// Small pieces the equation topics share: the reading of option values that a damaged
// file may hold out of range, a number's value times 1000 for a signature,
// and a solution set of one value as a choice.

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"

#include "math/mmathobject.h"
#include "topicsupport/topicquestions.h"

#include <QtGlobal>

#include <functional>

class MExpression;

// value when it lies in [lo, hi], else the field's default.
int optionInRange(int value, int lo, int hi, int fallback);

// No dialog clears a whole group of flags; a file that does allows them all.
// Every flag becomes 0 or 1.
void allowAllWhenNone(qint32* const* flags, int count);

// A solution set holding the one value, as a math object; as a decimal when asked.
MMathObject singleSolutionObject(const MExpression& value, bool asDecimal = false);

namespace choiceforms {
class MAnswerLookWatch;
}

// A random wrong value's choice (write(value)) where the watch admits it at
// the position, else, unless only positive values may show, the choice of
// the same value of the other sign where the watch admits that: the draws
// of a range lean to one sign, and the answer alone in its sign among them
// is struck out by nothing else. False where the watch admits neither.
bool admittedWithEitherSign(choiceforms::MAnswerLookWatch& looks, int position, MExpression& value,
                            const std::function<MMathObject(const MExpression&)>& write, bool positiveOnly,
                            MMathObject& choice);

// The invalid expression (topicexpressions.h).
using topicexpr::invalidExpression;

// The topic's own record after the set's (serializeOptionInts) is the one
// every chapter shares.

class MEquation;
class MSolutionSet;

// The solver's answer re-checked, so that a slip of the engine (an overflow
// in large fractions, say) never reaches a question: every listed value
// makes both sides equal; for a linear equation (linear true) no solution
// means L - R is a non-zero constant and all real numbers means it is 0.
bool answerHolds(const MEquation& equation, const MSolutionSet& answer, bool linear);
