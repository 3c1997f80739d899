#pragma once

// A deliberately wrong topic for the kit's own tests: the fixture topic's
// sums, with the stated answer one more than the sum on every fifth
// question a set makes (the 5th, 10th, ... of each set of 20).

#include "mfixturesumgenerator.h"

#include "topickit.h"

// The fixture topic whose question type reaches its question maker (the
// dialog's flag) as the sweep sets it.
class MSweptFixtureGenerator : public MFixtureSumGenerator
{
    M_DECLARE_SERIAL(MSweptFixtureGenerator)

public:
    void setQuestionType(int code) override;
};

class MWrongFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MWrongFixtureGenerator)

public:
    MQuestion* makeQuestion() override;
};

// Registers the class; checkAnswer is the true sum (the sweep's rule).
MTopicKitTopic wrongFixtureTopic();
// The fixture topic itself, under the same rule.
MTopicKitTopic rightFixtureTopic();
