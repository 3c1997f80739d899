#pragma once

// A fixture topic with a broken preset, for the kit's own test of its fill
// rule: on Easy (the fixture's largest addend 10) its addends run from 1 to
// 3 only, so the preset allows nine distinct questions and cannot fill a
// set of 20; its other presets and its defaults fill.

#include "topickit.h"
#include "wrongfixturetopic.h"

class MShortEasyFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MShortEasyFixtureGenerator)

public:
    static constexpr int kEasyLargestAddend = 3;

    MQuestion* makeQuestion() override;
};

// Registers the class and names it.
const char* shortEasyFixtureTopic();
