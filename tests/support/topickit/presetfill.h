#pragma once

// The kit's rule that every preset fills the set a teacher asks of it: the
// defaults, Easy, Medium and Hard of a topic each make the dialog's default
// count of distinct questions, and kPresetFillLeast at least. One set of
// each preset is filled on the calling thread as generation fills it (a
// question whose signature the set holds already is refused, and the fill
// gives up after kMaxRefusalsInARow refusals in a row), so a preset whose
// possibilities run out before the count shows as a short set. A teacher
// who narrows the options by hand still meets "Possibilities Exhausted";
// the presets are what the dialog offers.

#include "topickit.h"

#include <QList>
#include <QString>
#include <QStringList>

// The least number of questions every preset fills.
constexpr int kPresetFillLeast = 20;

struct MPresetFill
{
    QString preset;
    // The questions the preset must fill, and those it made.
    int wanted = 0;
    int made = 0;
};

// One multiple-choice set of each of the presets filled from the seed.
QList<MPresetFill> fillPresets(const char* className, const QList<MTopicOptions>& presets, unsigned seed = 1);
QList<MPresetFill> fillPresets(const char* className, unsigned seed = 1);
// The presets that fell short ("Easy: 8 of 20 distinct questions").
QStringList presetFillShortfalls(const QList<MPresetFill>& fills);
