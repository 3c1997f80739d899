#pragma once

// Fixture topics that each plant one kind of twin for the kit's twin rule
// (twinrule.h): every second question a set makes is the question before
// under a signature of its own, written with another letter (n + 7, then
// t + 7), with its factors in another order (7n, then n · 7), or with the
// same body and its answer in other words ("a number minus 7", then "7
// less than n").

#include "topickit.h"

enum class MPlantedTwin { kByLetter, kByFactorOrder, kByAnswerWording };

// Registers the topic's class; the topic has no answer rule of its own.
MTopicKitTopic plantedTwinTopic(MPlantedTwin twin);
