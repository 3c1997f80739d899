#include "lookcues.h"

#include "choicerules.h"

#include <gtest/gtest.h>

void expectLooksWithoutCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& options,
                            const QStringList& looks, int count)
{
    for (const MTopicOptions& o : options) {
        MGiveawayCount cues;
        forEachTopicQuestion(topic, o, 1, count, [&](const MExpQuestion& q) { cues.count(q); }, true);
        cues.finish();
        for (const QString& look : looks) {
            EXPECT_LE(cues.share(look), kGiveawayShare)
                << o.name.toStdString() << ", " << look.toStdString() << ": "
                << cues.examples.value(look).join(QLatin1String(" | ")).toStdString();
        }
    }
}
