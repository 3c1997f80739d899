#pragma once

// "Multiplying rational numbers" as the topic kit sees it: its class name,
// its answer rule (the body, worked out by the test's own walk of the
// expression, is the answer), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

#include "topickit.h"

class MMultiplyRationalGenerator;

MTopicKitTopic multiplyRationalTopic();
QList<MTopicOptions> multiplyRationalCases();
MTopicOptions multiplyRationalCase(const char* name, const std::function<void(MMultiplyRationalGenerator&)>& set);
