#pragma once

// The chapter "Quadratic Functions" as the topic kit sees it: the graphing
// and roots topics first, then the quadratic-equation topics.

// The quadratic-function topics as the topic kit sees them: class names,
// the answer rules (a graph read back against the body's curve; a solution
// set), out-of-range values, and the option cases beyond the presets.

#include "topickit.h"
#include "topicchecks.h"
#include "generators/mgenerator.h"
#include "topicclasssets.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <memory>

class MExpQuestion;
class MGraphQuadraticGenerator;
class MMathList;
class MSolveQuadWithRootsGenerator;

// Kind 55 ("MGraphQuadraticGenerator") or 65 ("MGraphQuadraticInequalityGenerator").
MTopicKitTopic graphQuadraticTopic(int kind);
QList<MTopicOptions> graphQuadraticCases();

MTopicKitTopic squareRootsTopic();
QList<MTopicOptions> squareRootsCases();

// The body as printed: no coefficient 1, no "+ -", no "-0"; empty when so.
QString checkPrintedBody(const MExpQuestion& q);
// Whether a choice is a solution set of exactly these sorted values (decimals
// within half a thousandth); why says what else it is.
bool sameValues(const MMathList& choice, const QList<double>& roots, QString* why);

// The quadratic-equation topics as the topic kit sees them: class names,
// the answer rules (the solution set of the body's own equation; the
// discriminant read from the body; the constant that makes a square),
// out-of-range values, and the option cases that reach every branch.

template <class G>
std::unique_ptr<MExpQuestion> makeQuadraticQuestion(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// The kit's checks (expectKitChecks) as the quadratic-equation topics run
// them: threaded sets of 40 questions, since completing the square without
// fractions has 42 questions only.
MKitChecks quadraticEquationKitChecks();

// The body's equation as left - right = a X² + b X + c, read from the sides'
// values at 0, 1 and -1 (and checked at 2); false when it is none.
struct MBodyQuadratic
{
    char letter = 0;
    double a = 0;
    double b = 0;
    double c = 0;
};
bool readBodyQuadratic(const MExpQuestion& q, MBodyQuadratic& quadratic);

MTopicKitTopic factoringTopic();
QList<MTopicOptions> factoringCases();

// Expects each preset's 1,000 questions (both types in turn) to show, in
// no look, an answer other than "No solution." alone, nor a wrong choice in
// a value wrong choices alone take, more often than the kit's share; but
// the wrong choices' looks named, which are the topic's definitions.
void expectRootsInTheAnswersLooks(const MTopicKitTopic& topic, const QStringList& namedWrongLooks = {});

MTopicKitTopic formulaTopic();
QList<MTopicOptions> formulaCases();

MTopicKitTopic discriminantTopic();
QList<MTopicOptions> discriminantCases();
// A choice of the discriminant topic as one text: "16", "None" or "16 ; two rational solutions".
QString discriminantChoiceText(const MMathList& choice);

// X² + b·X of the body X² + b·X + c; false when the body is not one.
bool readCompletingTrinomial(const MExpQuestion& q, double& a, double& b);
MTopicKitTopic completeSquareTopic();
QList<MTopicOptions> completeSquareCases();

MTopicKitTopic completingTheSquareTopic();
QList<MTopicOptions> completingTheSquareCases();
