#pragma once

// "Finding sine, cosine, tangent" as the topic kit sees it: its class name,
// its answer rule (the stated value is the ratio worked out again from the
// angle in the body, or from the side labels read off the figure), its
// out-of-range values, and the option cases beyond the presets.

#include "topickit.h"

class MFindTrigRatiosGenerator;
class MMathList;

MTopicKitTopic trigRatiosTopic();
// The presets, then each ratio alone for both kinds of question, both accuracies and the simple orientation.
QList<MTopicOptions> trigRatiosCases();
MTopicOptions trigRatiosCase(const char* name, const std::function<void(MFindTrigRatiosGenerator&)>& set);
// The text of a choice of one text object, or its expression's SymPy form.
std::string trigChoiceToSympy(const MMathList& choice);
