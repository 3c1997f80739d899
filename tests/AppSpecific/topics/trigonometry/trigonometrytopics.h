#pragma once

// "Finding angles" as the topic kit sees it: its answer rule (the stated
// angle is the one whose ratio shows the value in the body, or the angle
// that the labelled sides of the figure give, to the nearest degree), its
// out-of-range values and the option cases beyond the presets.

#include "topickit.h"

#include <string>

class MExpQuestion;
class MInverseTrigGenerator;
class MMathList;

MTopicKitTopic inverseTrigTopic();
QList<MTopicOptions> inverseTrigCases();
MTopicOptions inverseTrigCase(const char* name, const std::function<void(MInverseTrigGenerator&)>& set);
// The angle in degrees that the question shows, as SymPy input
// (asin(6018/10000)*180/pi, atan(Rational(4, 3))*180/pi); empty when it shows none.
std::string inverseTrigAngleSympy(const MExpQuestion& q);
// A choice's text without its degree sign.
std::string degreeChoiceToSympy(const MMathList& choice);
