// "More on slope": the topic kit on every preset and case (each answer
// solved again from the two points and the slope), the special cases by
// the missing letter, the sizes and their label, and the stored record.

#include "lineartopics.h"
#include "lookcues.h"
#include "twinrule.h"

#include "topics/linear/mmakeslopegenerator.h"
#include "topics/linear/mmakeslopeoptions.h"

#include "ui_mmakeslopeoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <memory>

namespace mmakeslope_test {

namespace {

using G = MMakeSlopeGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

} // namespace

TEST(MakeSlopeKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = makeSlopeTopic();
    for (const MTopicOptions& options : makeSlopeCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(MakeSlopeKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = makeSlopeTopic();
    for (const MTopicOptions& options : makeSlopeCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic, 200);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(MakeSlopeGenerator, ThePointsInEitherOrderSignAlike)
{
    // Easy asked (-1, -3) and (-5, y) with the slope -2, and (-5, y) and
    // (-1, -3): one question. x and y name the coordinates.
    EXPECT_GT(printedTwinsSignAlike("MMakeSlopeGenerator", topicPreset(MTopicPreset::kEasy), 85, 4000,
                                    QStringLiteral("xy")),
              0);
}

TEST(MakeSlopeGenerator, SpecialCasesFollowTheMissingLetter)
{
    struct Case
    {
        qint32 missing;
        double zeroShare;
    };
    for (const Case& c : { Case{ 0, 0.0 }, Case{ 1, 1.0 }, Case{ 2, 0.6 } }) {
        SetPtr<G> set = newLinearSet<G>([&c](G& g) { g.m_nMissingVariable = c.missing; });
        threadSrand(31 + unsigned(c.missing));
        int special = 0;
        int zero = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const qint32 s5 = q->getSignature()[6];
            const QString slope = QString::fromUtf8(q->bodyList().at(4)->toText().constData());
            if (s5 == G::kUndefinedSlopeSignature) {
                EXPECT_EQ(slope, "undefined");
                ++special;
            } else if (s5 == 0) {
                EXPECT_EQ(slope, "0");
                ++special;
                ++zero;
            }
        }
        EXPECT_NEAR(special / 3000.0, 0.1, 0.02) << c.missing;
        EXPECT_NEAR(double(zero) / std::max(special, 1), c.zeroShare, 0.1) << c.missing;
    }
}

TEST(MakeSlopeOptions, SliderSizesAndTheirLabel)
{
    const int expected[] = { 3, 5, 7, 9, 11, 14, 20, 50, 100 };
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(G::largestNumber(p), expected[p]);
    EXPECT_EQ(G::largestNumber(9), 13);
    EXPECT_EQ(G::largestNumber(-1), 13);
    SetPtr<G> set = newLinearSet<G>();
    MMakeSlopeOptions* dialog = set->options();
    dialog->updateData(false);
    dialog->form()->numRange->setValue(8);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8("\u00b1100"));
    dialog->onHardClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 0);
    EXPECT_EQ(dialog->m_nNumberFormat, 1);
    EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8("\u00b13"));
}

TEST(MakeSlopeGenerator, StoresItsFiveFieldsWithTheSpecialCasesBeforeTheLetter)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 6;
        g.m_nNumberFormat = 1;
        g.m_nMissingVariable = 0;
        g.m_bZeroAndUndefinedSlopes = 0;
    });
    EXPECT_EQ(set->getDirections(), "Find the value of x or y so that the line through the points has the given slope.");
    EXPECT_EQ(set->options()->windowTitle(), "Finding the Value that Makes the Given Slope");
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 6, 1, 0, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(MakeSlopeGenerator, AWholeCoordinateAmongFractionsKeepsAWholeWrongChoice)
{
    // With fractions a coordinate can come out whole (-1, 0, 2): it once
    // stood alone among fractions in about one question of seven.
    for (const MTopicOptions& options : makeSlopeCases()) {
        QString example;
        EXPECT_LE(kitGiveaways(makeSlopeTopic(), options, 13, 120, &example), 1)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(MakeSlopeGenerator, TheMissingCoordinateIsNeverAloneInItsSign)
{
    // The random wrong coordinates left the answer the only one of its sign
    // (2 among -6, -2 and -5) in 11 to 13 % of the questions of every preset.
    expectNoCuesInLooks(makeSlopeTopic(), topicPresets(), { QStringLiteral("a leading sign") }, 5, 300);
}

}  // namespace mmakeslope_test
