#pragma once

// The factoring topics as the topic kit sees them: class names, the answer
// rule (the answer, multiplied out, is the body), out-of-range values, and
// the option cases beyond the presets that the checks cover.

#include "topickit.h"

class MFactorCommonFactorGenerator;
class MFactorGenerator;

MTopicKitTopic commonFactorTopic();
QList<MTopicOptions> commonFactorCases();
MTopicOptions commonFactorCase(const char* name, const std::function<void(MFactorCommonFactorGenerator&)>& set);

MTopicKitTopic quadraticFactorTopic();
QList<MTopicOptions> quadraticFactorCases();
MTopicOptions quadraticFactorCase(const char* name, const std::function<void(MFactorGenerator&)>& set);
