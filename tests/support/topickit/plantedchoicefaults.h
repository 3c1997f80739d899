#pragma once

// Fixture topics that each plant one fault of the choices' looks and
// values, or a twin of a system, for the kit's own tests of those rules: on
// every question a set makes the answer is alone in a look (the one choice
// without digits, without bars, without a minus between its terms, with one
// more number, without an x term), or wrong choices alone take a look (a
// trailing zero, a minus between terms) that no answer takes, or two
// choices name one value (8.0 beside 8; 2.62 beside the answer 2.63 for
// 2.625); and every second question is the question before with the rows of
// its system swapped and its letters renamed.

#include "topickit.h"

enum class MPlantedChoiceFault {
    kLoneWithoutNumber,
    kLoneWithoutBars,
    kLoneWithoutMinus,
    kLoneTermCount,
    kLoneWithoutXTerm,
    kWrongTrailingZeros,
    kWrongMinusBetweenTerms,
    kOneValueAsWritten,
    kOneValueAtATie,
    kSystemTwin,
};

// Registers the topic's class; the topic has no answer rule of its own.
// The tie's topic tells its exact value (choiceRules.exactValue).
MTopicKitTopic plantedChoiceFaultTopic(MPlantedChoiceFault fault);
