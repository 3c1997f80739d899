#pragma once

// The five topics of "Systems of Equations and Inequalities" as the topic
// kit sees them: class names, answer rules, out-of-range values and option
// cases; and the independent checks the tests share: the two shown
// equations of a system solved by Cramer's rule from their values at three
// points, the shading of a graph choice read back in graph units, and a
// word problem's numbers read back from its text and solved.

#include "topickit.h"
#include "topicchecks.h"

#include "topics/algebra1topics.h"

class MExpQuestion;
class MGeometryGraph;
class MGenerator;
class MShape;

// Each topic and the option cases its checks cover: the presets, then the
// cases beyond them.
MTopicKitTopic graphingTopic();
QList<MTopicOptions> graphingCases();
MTopicKitTopic eliminationTopic();
// Each complexity with the smallest numbers, and the arranged terms.
QList<MTopicOptions> eliminationCases();
MTopicKitTopic substitutionTopic();
QList<MTopicOptions> substitutionCases();
MTopicKitTopic inequalitySystemsTopic();
QList<MTopicOptions> inequalityCases();
MTopicKitTopic wordsTopic();
QList<MTopicOptions> wordsCases();
// A words case of one scenario (1 to kScenarioCount) alone, with the
// complexity and number format.
MTopicOptions wordsScenarioCase(int scenario, qint32 complexity, qint32 format = 0);

// A new set of the topic class with the fields set (and handed to its dialog).
template <typename G>
SetPtr<G> newSystemsSet(const std::function<void(G&)>& options = nullptr)
{
    registerAlgebra1Topics();
    SetPtr<G> set(new G);
    if (options)
        options(*set);
    set->settingsToDialog();
    return set;
}

// At least 2,000 questions over the cases, on seeds of their own apart from
// the sweep's, each one's answer re-computed by the topic's rule.
void expectTwoThousandAnswersRecomputed(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);

// A line a x + b y = c read from an equation's values.
struct MReadLine
{
    double a = 0;
    double b = 0;
    double c = 0;
    bool linear = false;
};
MReadLine readLine(const MExpression& left, const MExpression& right);

// The two equations of the body's stacked list; false when it is not one.
bool readSystem(const MExpQuestion& question, MReadLine& first, MReadLine& second);

// What the correct choice of a system question says, or why it is unreadable.
struct MStatedAnswer
{
    enum Kind { kPair, kX, kNoSolution, kInfinite, kUnreadable } kind = kUnreadable;
    double x = 0;
    double y = 0;
};
MStatedAnswer statedAnswer(const MExpQuestion& question, int choice);

// Empty when the stated answer is the system's solution.
QString checkSystemAnswer(const MExpQuestion& question);

// A page point of a graph in graph units.
void pageToGraph(const MGeometryGraph& graph, double px, double py, double& gx, double& gy);
// The shape named name anywhere below shape; null when none.
const MShape* findShapeNamed(const MShape& shape, const char* name);
// Whether the graph point lies inside one of the polygons below the shape.
bool insideShading(const MGeometryGraph& graph, const MShape& shading, double gx, double gy);

// Empty when the correct graph's shading and boundaries agree with the two
// inequalities of the body.
QString checkInequalityGraph(const MExpQuestion& question);

// The two values of a word problem solved from its text, by scenario.
bool solveWordProblem(const QString& text, int scenario, double& first, double& second);
// Empty when the answer text's numbers are the solved values.
QString checkWordAnswer(const MExpQuestion& question);
