#pragma once

// How many questions a sweep of a preset checks. The giveaway rule of
// choicerules.h wants at least kFullSweepQuestions questions a topic and
// preset; the suite's sweeps of the slower topics (pictures, data sets)
// take a smaller sample to stay inside CI's time, and OMNARO_FULL_SWEEPS=1
// in the environment (tools/full-sweeps.sh) raises every sweep of a preset
// (Defaults, Easy, Medium, Hard) to the full count.

struct MTopicOptions;

constexpr int kFullSweepQuestions = 1000;

// Whether the environment asks for full sweeps.
bool fullSweepsAsked();
// Whether the options are one of the presets, by name.
bool isPresetOptions(const MTopicOptions& options);
// The questions a sweep of the options checks where its test asks for
// asked: at least kFullSweepQuestions for a preset in a full sweep.
int sweptQuestions(const MTopicOptions& options, int asked);
