#pragma once

// Conveniences around the fixture topic (mfixturesumgenerator.h) for tests.

#include "mfixturesumgenerator.h"
#include "mfixturesumoptions.h"

// Enters the fixture's class record into the registry (once is enough; more
// does no harm), so that stored sets of it can be read by class name.
void registerFixtureTopic();

struct MFixtureOptions
{
    bool multipleChoice = true;
    int maxAddend = 20;
    int distinctLimit = 0;
    int invalidFirst = 0;
};

// A new set with these options; owned by the caller.
MFixtureSumGenerator* newFixtureSet(const MFixtureOptions& options = MFixtureOptions());
// Makes and accepts questions until the set holds count more or the topic
// stops producing distinct valid ones (a bounded number of refusals in a
// row); returns how many joined. The set is numbered from its start number.
int fillFixtureSet(MGenerator& set, int count);
// newFixtureSet filled with count questions, numbered from startNumber.
MFixtureSumGenerator* makeFixtureSet(int count, const MFixtureOptions& options = MFixtureOptions(),
                                     int startNumber = 1);
// Deletes the options dialogs that destroyed sets handed to the event loop.
void flushDeferredDeletes();
