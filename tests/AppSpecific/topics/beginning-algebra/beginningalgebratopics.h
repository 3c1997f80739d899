#pragma once

// The kit checks of this chapter's topics, one call each: the presets with
// the kit's full sweep and each further option case with a shorter one (so
// that the suite stays quick while every case is covered), the stored
// options of every case, the out-of-range load, and sets filled on worker
// threads; and a new set of a topic class with options of the test's own.

#include "topickit.h"
#include "AppSpecific/topics/topicsets.h"

#include "topics/algebra1topics.h"

class MExpQuestion;

// cases starts with topicPresets().
void expectPresetsAndCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);
void expectOptionsRoundTrips(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases);
// The presets and the further cases, 50 questions each.
void expectThreadedSets(const MTopicKitTopic& topic, const QList<MTopicOptions>& further = {});

// What the body or a choice of the question prints wrongly (by its markup,
// which writes what the page shows): a coefficient or unit factor 1 ("1x",
// "1(...)"), "+ -", or "-0"; empty when nothing.
QString printedFormProblem(const MExpQuestion& question);

// The cases without decimals, for the SymPy checks: a decimal answer is a
// double, whose binary value SymPy reads exactly and finds off by about
// 1e-16 from the decimals of the body.
QList<MTopicOptions> exactCases(const QList<MTopicOptions>& cases);

