#pragma once

// What the topics of "Radical Expressions" share: the size-of-numbers
// tables, the simplified form of an answer with or without its absolute
// values, stored options brought back into their controls' ranges, the
// wrapping radicand codes of the signatures, and the wrong choices that
// must differ in value from the answer and from each other.

#include "topicsupport/choiceforms.h"

#include "math/expressionshorthands.h"

#include <QtGlobal>

#include <functional>

class MExpQuestion;
class MExpression;

namespace radicals {

constexpr int kChoicesMade = 5;
constexpr int kSizeCount = 11;
// The largest number of a size index outside the slider.
constexpr int kSizeFallback = 13;
// The largest numbers of simplifying one radical and of sums of radicals.
extern const int kSingleRadicalLargest[kSizeCount];
// Their questions' space below the base's.
constexpr int kExtraTrailingSpace = 200;
// The instruction of every simplifying question.
extern const char kSimplifyInstruction[];
extern const char kSimplifyDirections[];
extern const char kAbsoluteDirections[];

// The table's entry for the index, kSizeFallback outside 0 ... 10.
int tableLargestNumber(const int (&table)[kSizeCount], qint32 index);

// An invalid expression: a candidate that is not to be offered, or a part
// that could not be drawn (a question holding one rejects itself).
MExpression noCandidate();

// The square root of a copy of the radicand, not simplified.
using expressionshorthands::squareRoot;

// A copy in the standard form; without keepAbsoluteValues its absolute values
// are dropped and it is simplified again.
MExpression simplifiedAnswer(const MExpression& e, bool keepAbsoluteValues);

// 100000 n + extra in 32 bits, computed unsigned, so that large radicands
// wrap instead of overflowing.
qint32 radicandCode(qint64 n, qint64 extra = 0);

// True when both have one value at two sets of positive values of their
// letters (the radicals' letters stand for positive numbers there).
bool sameForPositiveValues(const MExpression& a, const MExpression& b);

// Fills the wrong choices 1 to 4 with the candidates of next(): an invalid
// candidate, one with the value of the answer or of an earlier choice, or
// one the question refuses is drawn again. False when the draws reached
// kRandomRedrawCap. The last place shown passes over up to lookDraws
// candidates that would leave the answer alone in a look (choiceforms.h);
// with signs, a leading minus and the signs between terms are looks too.
bool offerWrongRadicals(MExpQuestion& question, const MExpression& answer,
                        const std::function<MExpression()>& next, int lookDraws = choiceforms::kSameFormDraws,
                        bool signs = false);

} // namespace radicals
