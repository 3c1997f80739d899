// The kit's fill rule: a preset that allows too few distinct questions for
// a set of 20 is named with what it reached; the presets that fill pass.

#include "presetfill.h"
#include "shortpresettopic.h"
#include "wrongfixturetopic.h"

#include <gtest/gtest.h>

namespace presetfill_test {

TEST(TopicKitPresetFill, APresetOfTooFewQuestionsIsNamedWithWhatItReached)
{
    const QList<MPresetFill> fills = fillPresets(shortEasyFixtureTopic());
    ASSERT_EQ(fills.size(), 4);
    for (const MPresetFill& fill : fills) {
        EXPECT_EQ(fill.wanted, kPresetFillLeast) << fill.preset.toStdString();
        const int possible = MShortEasyFixtureGenerator::kEasyLargestAddend * MShortEasyFixtureGenerator::kEasyLargestAddend;
        EXPECT_EQ(fill.made, fill.preset == QLatin1String("Easy") ? possible : kPresetFillLeast) << fill.preset.toStdString();
    }
    EXPECT_EQ(presetFillShortfalls(fills), QStringList({ QStringLiteral("Easy: 9 of 20 distinct questions") }));
}

TEST(TopicKitPresetFill, PresetsThatFillHaveNoShortfall)
{
    EXPECT_EQ(presetFillShortfalls(fillPresets(rightFixtureTopic().className)), QStringList());
}

TEST(TopicKitPresetFill, TheDefaultCountIsFilledWhereItIsAboveTwenty)
{
    // A dialog that asks for more than 20 by default is held to its count.
    MTopicOptions many{ QStringLiteral("Defaults, 30 asked"), [](MGenerator& set) {
                           set.getOptionsDialog()->m_nNumQuestions = 30;
                       } };
    const QList<MPresetFill> fills = fillPresets(rightFixtureTopic().className, { many });
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills.first().wanted, 30);
    EXPECT_EQ(fills.first().made, 30);
}

} // namespace presetfill_test
