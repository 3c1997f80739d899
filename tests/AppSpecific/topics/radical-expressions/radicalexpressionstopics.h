#pragma once

// The topics of the chapter "Radical Expressions" as the topic kit sees
// them: each one's class name, its answer rule, its out-of-range values and
// the option cases beyond the presets that its checks cover; and the
// readers the rules share.

#include "topickit.h"
#include "lookcues.h"
#include "sweepcounts.h"
#include "topicchecks.h"
#include "loneanswerform.h"
#include "topicclasssets.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

class MExpression;
class MMathList;

template <class G>
std::unique_ptr<MExpQuestion> makeOneQuestion(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// The expression of a body or choice of one expression.
const MExpression& expressionIn(const MMathList& list);
// Its value (a test failure when it has none).
double valueOf(const MExpression& e);

// What the chapter's rules read of 1,000 questions of a case, the kit
// sweep's own (sweepcounts.h): the kit's cues, the answers alone in their
// printed form, and the choices that hold an absolute value. The quotients
// and products are dear to make, so each case's questions are made once a
// program.
struct MRadicalCaseCount
{
    MGiveawayCount cues;
    MChoiceFormCount forms;
    int absoluteValues = 0;
    // The first choice that holds one, as printed.
    QString absoluteExample;
};

// The chapter's counts of each case, one object a program.
MSweepCounts<MRadicalCaseCount>& radicalCaseCounts();
// The kit's checks (expectKitChecks) with each case's sweep counted into
// radicalCaseCounts for the rules below.
MKitChecks radicalKitChecks(const MTopicKitTopic& topic);

// No choice of each case's questions holds an absolute value, except in
// the cases whose name keepsThem accepts.
void expectNoAbsoluteValues(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                            const std::function<bool(const QString&)>& keepsThem);

// Expects each case's questions, the presets unless told, to show a cue in
// none of the looks named (choicelooks.h) more often than the kit's share,
// on either side.
void expectFewCuesInLooks(const MTopicKitTopic& topic, const QStringList& looks,
                          const QList<MTopicOptions>& cases = topicPresets());

MTopicKitTopic simplifyRadicalTopic();
MTopicKitTopic addRadicalsTopic();
MTopicKitTopic multiplyRadicalsTopic();
MTopicKitTopic divideRadicalsTopic();
MTopicKitTopic distanceTopic();
MTopicKitTopic midpointTopic();
MTopicKitTopic radicalEquationTopic();

// The presets, then the option cases of each topic.
QList<MTopicOptions> simplifyRadicalCases();
QList<MTopicOptions> addRadicalsCases();
QList<MTopicOptions> multiplyRadicalsCases();
QList<MTopicOptions> divideRadicalsCases();
QList<MTopicOptions> distanceCases();
// Whether the distance questions of the case are rounded to tenths.
bool distanceCaseRounds(const QString& caseName);
QList<MTopicOptions> midpointCases();
QList<MTopicOptions> radicalEquationCases();

// What is wrong with the answer of a radical equation L = R in the letter:
// a listed root that does not satisfy it, or a real root of the squared
// equation that is missing although it satisfies it. The squared equation
// is worked out here from values of the sides alone (each side is
// P + Q·root(E) with P linear and Q a number). Empty when nothing is.
QString radicalEquationProblem(const MExpression& left, const MExpression& right, char letter,
                               const QList<double>& listed);

// The two pairs of a midpoint question (the endpoints, or the endpoint and
// the midpoint) and whether it asks for the other endpoint.
bool midpointPairs(const MExpQuestion& q, MExpression& a, MExpression& b, MExpression& c, MExpression& d,
                   bool& endpoint);

// The two points of a question: its body's two ordered pairs, or the two
// point elements of its graph. False when it shows neither.
bool questionPoints(const MExpQuestion& q, QPointF& first, QPointF& second);
// The body's two ordered pairs; false when the body is not "pair,  pair".
bool bodyPairs(const MExpQuestion& q, MExpression& x1, MExpression& y1, MExpression& x2, MExpression& y2);

// What is wrong with a simplified radical expression: an integer or a
// variable's square left under a root, an absolute value where none may be,
// a root in a denominator (when roots must leave denominators). Empty when
// none.
QString radicalFormProblem(const MExpression& e, bool absoluteAllowed, bool rootsInDenominators = true);
// The list as it prints (its AsciiMath markup).
QString printedText(const MMathList& list);
// Whether a printed text holds a coefficient 1 ("1x", "- 1x"), "+ -" or "-0".
QString printedFormProblem(const QString& text);
// Both have one value at random positive values of their letters.
bool samePositiveValue(const MExpression& a, const MExpression& b);
