#pragma once

// "One-step equations" as the topic kit sees it: its class name, its answer
// rule (the stated solution, put for the variable, makes both sides equal),
// its out-of-range values, and the option cases beyond the presets that its
// checks cover.

#include "topickit.h"

class MOneStepEquationsGenerator;

MTopicKitTopic oneStepTopic();
// The presets, then every number format, the complexities and the option
// flags that change how the equations are written.
QList<MTopicOptions> oneStepCases();
// A case that sets fields of the set (and hands them to its dialog).
MTopicOptions oneStepCase(const char* name, const std::function<void(MOneStepEquationsGenerator&)>& set);
