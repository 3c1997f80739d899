#pragma once

// Fixture topics that each plant one source of disorder for the kit's
// seed-bytes rule (seedbytes.h): the fixture's sums, each body followed by
// what the seed does not fix. One reads a count kept by the process, which
// runs on from one set to the next (two runs of a seed in one process
// differ); the other reads the order of a hash table, which Qt seeds afresh
// in every process (two processes differ, two runs in one agree).

#include "seedbytes.h"

enum class MPlantedDisorder { kInOneProcess, kAcrossProcesses };

// Registers the topic's class; the topic has no answer rule of its own.
MTopicKitTopic plantedDisorderTopic(MPlantedDisorder disorder);
// Each planted topic and the fixture topic itself, on its defaults.
QList<MSeedDigestTopic> plantedDisorderDigestTopics();
