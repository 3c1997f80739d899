// A full sweep raises the sweeps of the presets, and only theirs, to the
// giveaway rule's count; without it every sweep checks what its test asks.

#include "presetsweeps.h"
#include "topickit.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace presetsweeps_test {

namespace {

// Sets OMNARO_FULL_SWEEPS for a scope and puts back what was there.
class FullSweepsSetting
{
public:
    explicit FullSweepsSetting(const char* value)
        : m_had(qEnvironmentVariableIsSet(kName)), m_was(qgetenv(kName))
    {
        if (value)
            qputenv(kName, value);
        else
            qunsetenv(kName);
    }
    ~FullSweepsSetting()
    {
        if (m_had)
            qputenv(kName, m_was);
        else
            qunsetenv(kName);
    }

private:
    static constexpr const char* kName = "OMNARO_FULL_SWEEPS";
    bool m_had;
    QByteArray m_was;
};

} // namespace

TEST(PresetSweeps, AFullSweepChecksEveryPresetOnAThousandQuestions)
{
    const FullSweepsSetting full("1");
    EXPECT_TRUE(fullSweepsAsked());
    for (const MTopicOptions& preset : topicPresets()) {
        EXPECT_TRUE(isPresetOptions(preset)) << preset.name.toStdString();
        EXPECT_EQ(sweptQuestions(preset, 40), kFullSweepQuestions) << preset.name.toStdString();
        EXPECT_EQ(sweptQuestions(preset, 2000), 2000) << preset.name.toStdString();
    }
    const MTopicOptions other{ QStringLiteral("three-step, decimals"), nullptr };
    EXPECT_FALSE(isPresetOptions(other));
    EXPECT_EQ(sweptQuestions(other, 40), 40);
}

TEST(PresetSweeps, WithoutAFullSweepEachSweepChecksWhatItsTestAsks)
{
    for (const char* value : { static_cast<const char*>(nullptr), "0" }) {
        const FullSweepsSetting setting(value);
        EXPECT_FALSE(fullSweepsAsked());
        EXPECT_EQ(sweptQuestions(topicPreset(MTopicPreset::kEasy), 40), 40);
    }
}

}  // namespace presetsweeps_test
