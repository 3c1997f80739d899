#pragma once

// The quadratic-equation topics as the topic kit sees them: class names,
// the answer rules (the solution set of the body's own equation; the
// discriminant read from the body; the constant that makes a square),
// out-of-range values, and the option cases that reach every branch.

#include "quadraticstopics.h"
#include "AppSpecific/topics/topicsets.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <memory>

template <class G>
std::unique_ptr<MExpQuestion> makeQuadraticQuestion(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// The kit's sweep of every case, then the round trip of every case, the
// out-of-range load and a threaded set on every preset.
void expectQuadraticTopicPasses(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);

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
