#include "lookcues.h"

#include "choicerules.h"

#include <gtest/gtest.h>

QList<MTopicOptions> casesNamed(const QList<MTopicOptions>& cases, const QStringList& names)
{
    QList<MTopicOptions> named;
    for (const MTopicOptions& o : cases) {
        if (names.contains(o.name))
            named << o;
    }
    return named;
}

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
