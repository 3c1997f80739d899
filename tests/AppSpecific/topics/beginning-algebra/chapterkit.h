#pragma once

// The kit sweeps of this chapter's topics: the presets with the kit's full
// sweep, each further option case with a shorter one, so that the suite
// stays quick while every case is covered.

#include "topickit.h"

// cases starts with topicPresets().
void expectPresetsAndCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);
