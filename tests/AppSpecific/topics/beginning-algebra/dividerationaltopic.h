#pragma once

// "Dividing rational numbers" as the topic kit sees it: its class name, its
// answer rule (the body, worked out by the test's own walk of the
// expression, is the answer), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

#include "topickit.h"

class MDivideRationalGenerator;

MTopicKitTopic divideRationalTopic();
QList<MTopicOptions> divideRationalCases();
MTopicOptions divideRationalCase(const char* name, const std::function<void(MDivideRationalGenerator&)>& set);
