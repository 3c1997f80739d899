#pragma once

// The kit's cue rule (choicerules.h, MGiveawayCount) over a few hundred
// questions of one topic and its presets, for the regression cases of the
// mends that draw wrong choices in the answer's looks: the share of the
// questions with a cue in each look named, as the sweeps count it.

#include "choicerules.h"
#include "topickit.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// Expects, on each of the options, at most maxShare of count questions
// (made on the seed, both question types in turn) to show a cue in any of
// the looks, either side; the failure names the look and an example.
inline void expectNoCuesInLooks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                                const QStringList& looks, unsigned seed, int count, double maxShare = 0.02)
{
    for (const MTopicOptions& options : cases) {
        MGiveawayCount cues;
        forEachTopicQuestion(topic, options, seed, count, [&cues](const MExpQuestion& q) { cues.count(q); }, true);
        cues.finish();
        for (const QString& look : looks) {
            EXPECT_LE(cues.share(look), maxShare)
                << options.name.toStdString() << ", " << look.toStdString() << ": "
                << cues.byKind.value(look) << " of " << cues.withChoices << ", e.g. "
                << cues.examples.value(look).value(0).toStdString();
        }
    }
}
