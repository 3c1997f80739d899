#pragma once

// "Center and spread" and its eleven variants as the topic kit sees them:
// the answer rule (the median, mean and population standard deviation that
// the answer states are those of the question's signature, which sums up
// the values as shown, and the answer has one row per measure asked), the
// option cases beyond the presets, and the variants' class names.

#include "topickit.h"

#include "topics/statistics/mcenterandspreadfields.h"

class MCenterAndSpreadGenerator;
class MExpQuestion;

// The topic (or a variant) by class name; the measures asked are read from
// each question's instruction.
MTopicKitTopic centerAndSpreadTopic(const char* className = "MCenterAndSpreadGenerator");
// The measures an instruction ("Find the median and mean.") names.
MCenterAndSpreadFields measuresAsked(const MExpQuestion& q);
QList<MTopicOptions> centerAndSpreadCases();
MTopicOptions centerAndSpreadCase(const char* name, const std::function<void(MCenterAndSpreadGenerator&)>& set);
// The eleven variants' class names.
QList<const char*> centerAndSpreadVariants();
