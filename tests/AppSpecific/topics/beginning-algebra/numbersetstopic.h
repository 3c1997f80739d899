#pragma once

// "Sets of numbers" as the topic kit sees it: its class name, its answer rule
// (the test classifies the number's value itself: natural, zero, negative
// integer, a fraction, or irrational when the body holds a root of a
// non-square, pi or e, and the stated list must be that class's), and the
// option cases beyond the presets that its checks cover.

#include "topickit.h"

class MExpression;
class MNumberSetsGenerator;

// The list of number sets of an expression by the test's own reading;
// empty when the expression is none the topic makes.
QString classifyNumber(const MExpression& e);

MTopicKitTopic numberSetsTopic();
QList<MTopicOptions> numberSetsCases();
MTopicOptions numberSetsCase(const char* name, const std::function<void(MNumberSetsGenerator&)>& set);
