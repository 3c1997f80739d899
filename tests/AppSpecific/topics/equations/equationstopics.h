#pragma once

// The four equation topics of this folder as the topic kit sees them: each
// one's class name, answer rule, out-of-range values, and the option cases
// beyond the presets that its checks cover (every format, side, level of
// distribution with identities, count of operations with special cases,
// and every combination of the literal options). The tests and the answer
// writer of the SymPy checks share them.

#include "equationtopicchecks.h"

class MEquation;
class MExpression;
class MMathList;

MTopicKitTopic twoStepTopic();
QList<MTopicOptions> twoStepCases();
MTopicKitTopic multiStepTopic();
QList<MTopicOptions> multiStepCases();
MTopicKitTopic absValueTopic();
QList<MTopicOptions> absValueCases();
MTopicKitTopic literalTopic();
QList<MTopicOptions> literalCases();

// The literal answer rule: the answer is letter = W with W free of the
// letter, and putting W for the letter makes the two sides equal at random
// points (and no wrong choice does).
QString checkLiteralAnswer(const MExpQuestion& question);
// The equation of a literal question's body (its first line) or answer.
const MEquation* bodyOrAnswerEquation(const MMathList& list);
// Empty when L - R with the letter replaced by w is 0 at random points.
QString checkSubstitution(const MEquation& equation, char letter, const MExpression& w, unsigned seed);
