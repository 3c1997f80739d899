#pragma once

// "Adding and subtracting rational numbers" as the topic kit sees it: its
// class name, its answer rule (the body, worked out by the test's own walk
// of the expression, is the answer), its out-of-range values, and the
// option cases beyond the presets that its checks cover.

#include "topickit.h"

class MAddRationalGenerator;

MTopicKitTopic addRationalTopic();
QList<MTopicOptions> addRationalCases();
MTopicOptions addRationalCase(const char* name, const std::function<void(MAddRationalGenerator&)>& set);
