#pragma once

// Fixture topics that each plant one fault of the options dialog's life,
// for the kit's own tests of its dialog rules (dialoglife.h): one makes its
// dialog as it is constructed, as every set once did; the other's dialog,
// made late, does not take the set's options, so it shows its defaults; a
// third's question maker writes the set's directions, so that the dialog's
// samples, made by the set and then thrown away, change what it prints.

#include "wrongfixturetopic.h"

class MEagerDialogFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MEagerDialogFixtureGenerator)

public:
    MEagerDialogFixtureGenerator();
};

class MBlankDialogFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MBlankDialogFixtureGenerator)

protected:
    void optionsDialogMade(MQueryOptions& dialog) override;
};

class MTextWritingFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MTextWritingFixtureGenerator)

public:
    MQuestion* makeQuestion() override;

private:
    int m_made = 0;
};

enum class MPlantedDialogFault { kMadeEagerly, kMadeBlank, kSampleWritesTexts };

// Registers the class; its name.
const char* plantedDialogFaultTopic(MPlantedDialogFault fault);
