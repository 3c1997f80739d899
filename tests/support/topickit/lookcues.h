#pragma once

// A topic's regression check on the cue rule (choicerules.h): over count
// questions of each of the options (half of them multiple choice), no look
// of looks shows a cue (the answer alone in it, or a value only wrong
// choices take) in more than kGiveawayShare of them.

#include "topickit.h"

#include <QList>
#include <QStringList>

// The cases of those names, in the order of cases.
QList<MTopicOptions> casesNamed(const QList<MTopicOptions>& cases, const QStringList& names);

void expectLooksWithoutCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& options,
                            const QStringList& looks, int count = 500);
