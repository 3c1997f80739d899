#pragma once

// The chapter "Equations" as the topic kit sees it: the two-step,
// multi-step, absolute-value and literal topics, the answer rule of the
// solution-set topics, one-step equations, the word-problem topics (work,
// mixture, distance-rate-time), and what the word-problem topics' tests
// share.

// The two-step, multi-step, absolute-value and literal topics: each
// one's class name, answer rule, out-of-range values, and the option cases
// beyond the presets that its checks cover (every format, side, level of
// distribution with identities, count of operations with special cases,
// and every combination of the literal options). The tests and the answer
// writer of the SymPy checks share them.

#include "topickit.h"
#include "topicchecks.h"
#include "topicclasssets.h"

#include <QByteArray>
#include <initializer_list>
#include <QString>
#include <functional>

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
// Two equations that differ only in their letters are one question: the
// Hard preset ("Some" with factoring, no numbers) makes its 26 forms.
constexpr int kLiteralHardQuestions = 26;
// The fewest questions a narrow combination makes (few letters, factoring, one side).
constexpr int kLiteralNarrowSetSize = 4;
// The kit's presets.
QList<MTopicOptions> literalPresets();
// The presets and the combinations of the options that fill sets of 20.
QList<MTopicOptions> literalCases();
// The combinations whose distinct questions (24 at the most) are too few to
// fill sets of 20 surely: without numbers, where the letters were the rest
// of the variety. Their sets hold kLiteralNarrowSetSize.
QList<MTopicOptions> literalNarrowCases();

// The literal answer rule: the answer is letter = W with W free of the
// letter, and putting W for the letter makes the two sides equal at random
// points (and no wrong choice does).
QString checkLiteralAnswer(const MExpQuestion& question);
// The equation of a literal question's body (its first line) or answer.
const MEquation* bodyOrAnswerEquation(const MMathList& list);
// Empty when L - R with the letter replaced by w is 0 at random points.
QString checkSubstitution(const MEquation& equation, char letter, const MExpression& w, unsigned seed);

// The answer rule of the equation topics whose answer is a solution set,
// checked by re-computation: every listed solution, put for the variable,
// makes both sides equal; "all real numbers" holds at a spread of random
// points; "No solution." leaves L - R a non-zero constant (checked at those
// points too). Also the helpers their tests share: a case that sets fields
// of the set, the body's equation and the answer set.

class MEquation;
class MExpQuestion;
class MSolutionSet;

// Empty when the question's correct choice answers its body.
QString checkSolutionSetAnswer(const MExpQuestion& question);

// The equation of the body (null when the body holds none) and the answer set.
const MEquation* bodyEquation(const MExpQuestion& question);
const MSolutionSet* answerSet(const MExpQuestion& question);
// The letter of the equation's one variable (0 when it has not one).
char equationLetter(const MEquation& equation);

// "One-step equations" as the topic kit sees it: its class name, its answer
// rule (the stated solution, put for the variable, makes both sides equal),
// its out-of-range values, and the option cases beyond the presets that its
// checks cover.

class MOneStepEquationsGenerator;

MTopicKitTopic oneStepTopic();
// The presets, then every number format, the complexities and the option
// flags that change how the equations are written.
QList<MTopicOptions> oneStepCases();

// The word-problem topics (work, mixture, distance-rate-time) as the topic
// kit sees them: each one's class name, its out-of-range values, and the
// option cases its checks cover.

class MMixtureGenerator;

MTopicKitTopic workTopic();
// The workers' number size, number format and complexity set.
MTopicOptions workCase(qint32 size, qint32 format, qint32 complexity);
// The presets, then each format with each complexity at size 4, then four
// more sizes, formats and complexities.
QList<MTopicOptions> workCases();

MTopicKitTopic mixtureTopic();
// Only one kind of question allowed: 0 the mixture's concentration or unit
// price, 1 the first ingredient's amount, 2 its concentration or price, 3
// both amounts.
void onlyKind(MMixtureGenerator& g, int kind);
// Only one scenario (MMixtureGenerator::Scenario) allowed.
void onlyScenario(MMixtureGenerator& g, int scenario);
// Each kind with each format, and each scenario with all kinds; then all
// kinds without pure substances.
QList<MTopicOptions> mixtureCases();

MTopicKitTopic travelTopic();
// One scenario (all of them when negative) with the quantity found, the
// complexity and the number format.
MTopicOptions travelCase(int scenario, qint32 find, qint32 complexity, qint32 format);
// Every scenario with each question and complexity, in both formats.
QList<MTopicOptions> travelCases();

// What the word-problem topics' tests share: a template's printf directives
// read off ("%s", "%g", "%i"; "%%" is none), so that every template of a
// table can be checked against the kinds of the values it is filled with,
// and the leading number of an answer text ("2.45 hours", "$6.50/lb").
// Also the walk over one set's questions that the story checks take.

struct MStorySentence;

// The directives of a template in order, as the letters s, g and i; "?" for
// any other directive.
QString templateDirectives(const char* text);
// Empty when every template of the table has the directives of its fills;
// otherwise the first that differs.
QString checkSentenceTable(const MStorySentence* table, int count);
// The first number of a text (after a "$"), NaN when none.
double leadingNumber(const QString& text);

// Questions made one at a time by make on a new multiple-choice set of the
// class with the options, from the seed on, each visited; a rejected
// question fails the test. make keeps the story it makes the question from.
void forEachWordProblem(const char* className, const MTopicOptions& options, int count, unsigned seed,
                        const std::function<MQuestion*(const MGenerator&)>& make,
                        const std::function<void(const MExpQuestion&)>& visit);
