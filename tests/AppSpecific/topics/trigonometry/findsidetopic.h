#pragma once

// "Find missing sides of triangles" as the topic kit sees it: its answer
// rule (the side marked x worked out again from the angle and the given
// side read off the figure, to the nearest tenth), its out-of-range values
// and the option cases beyond the presets.

#include "topickit.h"

#include <string>

class MExpQuestion;
class MFindSideTrigGenerator;

MTopicKitTopic findSideTopic();
QList<MTopicOptions> findSideCases();
MTopicOptions findSideCase(const char* name, const std::function<void(MFindSideTrigGenerator&)>& set);
// The exact length of x as SymPy input (10*sin(30*pi/180)); empty when the figure shows none.
std::string findSideSympy(const MExpQuestion& q);
