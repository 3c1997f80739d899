#pragma once

// Fixture topics that each plant one fault of what a student sees, for the
// kit's own tests of its choice rules: on every question a set makes, the
// answer gives itself away (an integer among decimals), two wrong choices
// are equivalent (x = -k/(w - v) beside x = k/(-w + v)), or the body prints
// a coefficient 1; and every second question is the twin of the one before
// (its factors swapped and its letter changed).

#include "topickit.h"
#include "wrongfixturetopic.h"

class MGiveawayFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MGiveawayFixtureGenerator)

public:
    MQuestion* makeQuestion() override;
};

class MEquivalentPairFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MEquivalentPairFixtureGenerator)

public:
    MQuestion* makeQuestion() override;
};

class MUnitCoefficientFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MUnitCoefficientFixtureGenerator)

public:
    MQuestion* makeQuestion() override;
};

class MTwinFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MTwinFixtureGenerator)

public:
    MQuestion* makeQuestion() override;

private:
    int m_a = 0;
    int m_b = 0;
};

enum class MPlantedFault { kGiveaway, kEquivalentPair, kUnitCoefficient, kTwin };

// Registers the topic's class; the topic has no answer rule of its own.
MTopicKitTopic plantedFaultTopic(MPlantedFault fault);
