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

#include <functional>

// Expects, on each of the options, at most maxShare of count questions
// (made on the seed, both question types in turn) to show a cue in any of
// the looks, either side; the failure names the look and an example. The
// questions set aside (an answer the table of reasons names) count for the
// looks wrong choices alone take, not for the answer's side.
inline void expectNoCuesInLooks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                                const QStringList& looks, unsigned seed, int count, double maxShare = 0.02,
                                const std::function<bool(const MExpQuestion&)>& setAside = nullptr)
{
    for (const MTopicOptions& options : cases) {
        MGiveawayCount all;
        MGiveawayCount kept;
        forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
            all.count(q);
            if (!setAside || !setAside(q))
                kept.count(q);
        }, true);
        all.finish();
        kept.finish();
        for (const QString& look : looks) {
            const double answerShare = kept.withChoices ? double(kept.answerAlone.value(look)) / kept.withChoices : 0;
            const double wrongShare = all.withChoices ? double(all.wrongAlone.value(look)) / all.withChoices : 0;
            EXPECT_LE(answerShare, maxShare) << options.name.toStdString() << ", " << look.toStdString()
                                             << ", the answer alone: " << kept.answerAlone.value(look) << " of "
                                             << kept.withChoices << ", e.g. "
                                             << kept.examples.value(look).value(0).toStdString();
            EXPECT_LE(wrongShare, maxShare) << options.name.toStdString() << ", " << look.toStdString()
                                            << ", wrong choices alone: " << all.wrongAlone.value(look) << " of "
                                            << all.withChoices << ", e.g. "
                                            << all.examples.value(look).value(0).toStdString();
        }
    }
}
