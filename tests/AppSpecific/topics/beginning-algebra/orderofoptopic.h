#pragma once

// "Order of operations" as the topic kit sees it: its class name, its answer
// rule (the body, with the values it names put for its letters, evaluates to
// the answer by the test's own walk of the expression), its out-of-range
// values, and the option cases beyond the presets that its checks cover.

#include "topickit.h"

class MExpression;
class MExpQuestion;
class MOrderOfOpGenerator;

// The test's own value of an expression: sums, products, quotients, powers
// and absolute values worked out node by node, numbers read from the terms.
bool recomputeValue(const MExpression& e, double& value);
// The body's expression with the values of "; use x = 2, ..." put for its
// letters; false when the body is not of that shape.
bool bodyWithValues(const MExpQuestion& question, MExpression& out, QString& why);

// The answer rule of the topics whose body is a number expression to work
// out (with "; use x = 2, ..." values, if any): the body's value is the answer's.
QString checkBodyEvaluatesToAnswer(const MExpQuestion& question);

MTopicKitTopic orderOfOpTopic();
QList<MTopicOptions> orderOfOpCases();
MTopicOptions orderOfOpCase(const char* name, const std::function<void(MOrderOfOpGenerator&)>& set);
