// The kit's dialog rules on the fixture topic, which keeps them, and on the
// planted faults they are for: a set that makes its dialog as it is made,
// a dialog made late that shows its defaults instead of the set's options,
// and a question maker that writes the set's directions as it makes samples.

#include "dialoglife.h"
#include "planteddialogfaults.h"
#include "wrongfixturetopic.h"

#include <gtest/gtest.h>

namespace dialoglife_test {

TEST(DialogLifeRules, TheFixtureTopicKeepsThem)
{
    const char* className = rightFixtureTopic().className;
    const QStringList unshown = dialogsBuiltUnshown(className);
    EXPECT_TRUE(unshown.isEmpty()) << unshown.join(QStringLiteral("; ")).toStdString();
    const QStringList shown = dialogShowsTheSet(className);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QStringLiteral("; ")).toStdString();
    const QStringList sampled = samplesLeaveTheSet(className);
    EXPECT_TRUE(sampled.isEmpty()) << sampled.join(QStringLiteral("; ")).toStdString();
}

TEST(DialogLifeRules, ADialogMadeWithTheSetIsFound)
{
    const QStringList problems = dialogsBuiltUnshown(plantedDialogFaultTopic(MPlantedDialogFault::kMadeEagerly));
    EXPECT_TRUE(problems.contains(QStringLiteral("making the set made 1 options dialog(s)"))) << problems.join(
        QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("a worker copy holds an options dialog")));
    EXPECT_TRUE(problems.contains(QStringLiteral("a set read back holds an options dialog")));
}

TEST(DialogLifeRules, ALateDialogShowingItsDefaultsIsFound)
{
    const QStringList problems = dialogShowsTheSet(plantedDialogFaultTopic(MPlantedDialogFault::kMadeBlank));
    EXPECT_TRUE(problems.contains(QStringLiteral("the dialog made after the questions does not show the set's options")))
        << problems.join(QStringLiteral("; ")).toStdString();
}

TEST(DialogLifeRules, SamplesThatWriteTheSetsTextsAreFound)
{
    const QStringList problems = samplesLeaveTheSet(plantedDialogFaultTopic(MPlantedDialogFault::kSampleWritesTexts));
    const QString all = problems.join(QStringLiteral("; "));
    EXPECT_TRUE(all.contains(QStringLiteral("samples thrown away changed the directions"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("samples thrown away changed the set's stored bytes"))) << all.toStdString();
}

} // namespace dialoglife_test
