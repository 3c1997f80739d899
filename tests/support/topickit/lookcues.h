#pragma once

// A topic's regression checks on the cue rule (choicerules.h) and the
// looks of its choices (choicelooks.h), for the regression cases of the
// mends that draw wrong choices in the answer's looks: over count
// questions of each of the options (half of them multiple choice), how many
// answers give themselves away, and the share of the questions with a cue
// in each look named.

#include "topickit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MExpQuestion;

// The cases of those names, in the order of cases.
QList<MTopicOptions> casesNamed(const QList<MTopicOptions>& cases, const QStringList& names);

// Expects no look of looks to show a cue, either side counted together (the
// answer alone in it, or a value only wrong choices take), in more than
// kGiveawayShare of count questions of each of the options, made on seed 1.
void expectLooksWithoutCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& options,
                            const QStringList& looks, int count = 500);

// Expects, on each of the options, at most maxShare of count questions
// (made on the seed, both question types in turn) to show a cue in any of
// the looks, each side apart; the failure names the look and an example.
// The questions set aside (an answer the table of reasons names) count for
// the looks wrong choices alone take, not for the answer's side.
void expectNoCuesInLooks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const QStringList& looks,
                         unsigned seed, int count, double maxShare = 0.02,
                         const std::function<bool(const MExpQuestion&)>& setAside = nullptr);

// The question's body, its answer and the choices a page shows, and the
// first look the answer stands alone in, for a failure's message.
QString describeChoices(const MExpQuestion& q);

// The multiple-choice questions among count made on the seed (both
// question types in turn) whose answer gives itself away, by its printed
// form or a look the topics watch (answerLoneLook), but those allowed;
// example receives the last one (describeChoices).
int kitGiveaways(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                 QString* example = nullptr, const std::function<bool(const MExpQuestion&)>& allowed = nullptr);

// The questions among count (made on the seed, both question types in
// turn, each with the choices it drew) whose answer stands alone in the
// look named (answerLoneLooks); example receives the last one.
int kitAnswersAloneInLook(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                          const QString& look, QString* example = nullptr);

// Expects no answer among count questions of each case (made on the seed,
// both question types in turn) to give itself away (kitGiveaways).
void expectNoGiveaways(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, unsigned seed, int count);
