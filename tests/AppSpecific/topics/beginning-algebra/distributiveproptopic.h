#pragma once

// "The Distributive Property" as the topic kit sees it: its class name, its
// answer rule (the answer has the body's value wherever the variable is put
// in, by the test's own sampling, and no number times a sum is left; no
// wrong choice has the body's values; nothing prints a unit coefficient),
// its out-of-range values, and the option cases beyond the presets that its
// checks cover.

#include "topickit.h"

class MDistributivePropGenerator;

MTopicKitTopic distributivePropTopic();
QList<MTopicOptions> distributivePropCases();
MTopicOptions distributivePropCase(const char* name, const std::function<void(MDistributivePropGenerator&)>& set);
