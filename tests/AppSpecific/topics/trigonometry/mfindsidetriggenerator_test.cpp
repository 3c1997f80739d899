// "Find missing sides of triangles": the topic kit on every preset and
// option case, the stored form, the slider's lengths, the refused slip at
// 45°, the simple orientation and the options dialog.

#include "trigonometrytopics.h"
#include "choicelooks.h"
#include "topicclasssets.h"

#include "topics/trigonometry/mfindsidetriggenerator.h"
#include "topics/trigonometry/mfindsidetrigoptions.h"

#include "ui_mfindsidetrigoptions.h"

#include "foundation/carchive.h"
#include "geometry/mtriangle.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <cmath>
#include <memory>

namespace mfindsidetriggenerator_test {

namespace {

using G = MFindSideTrigGenerator;

// Seeds this thread's random numbers, so the same seed repeats the same questions, and calls
// makeQuestion directly instead of makeValidQuestion. Each question is destroyed after its visit,
// so a visitor must copy out what it wants to keep.
template <typename Visit>
void forQuestions(G& set, int n, unsigned seed, Visit visit)
{
    threadSrand(seed);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.makeQuestion()));
        visit(*q);
    }
}

} // namespace

TEST(FindSideTrigKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = findSideTopic();
    for (const MTopicOptions& options : findSideCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FindSideTrigKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = findSideTopic();
    for (const MTopicOptions& options : findSideCases())
        expectOptionsRoundTrip(topic, options);
}

// For this topic the stored values are not clamped: checkLoadedOutOfRange expects the 5s and the
// 42 back, with 13 as the largest side.
TEST(FindSideTrigKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(findSideTopic());
}

TEST(FindSideTrigKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = findSideTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(FindSideTrigGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    // The topics have to be registered before the class can be looked up by its name.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MFindSideTrigGenerator");
    ASSERT_NE(record, nullptr);
    // made owns the generator; set is a typed view of the same object.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Find the missing side.  Round to the nearest tenth.");
    EXPECT_EQ(set->getDescription(), "Using Trig to Find Missing Sides of Triangles");
    EXPECT_EQ(set->options()->windowTitle(), "Using Trig to Find Missing Sides of Triangles");
    EXPECT_EQ(set->m_nSideSize, 3);
    EXPECT_EQ(set->options()->m_nSideSize, 3);
}

TEST(FindSideTrigGenerator, StoresVersionOneAndTheSixFieldsInFileOrder)
{
    // The values are chosen so that neighbours in the file differ (1, 7, 0, 1, 0, 1), and a swap
    // of two adjacent fields would show. The 1 ahead of them is the version.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nSideSize = 7;
        g.m_nUseSine = 0;
        g.m_nUseCosine = 1;
        g.m_nUseTangent = 0;
        g.m_nSimpleOrientation = 1;
    });
    const QByteArray expected = storedInts({ 1, 1, 7, 0, 1, 0, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(FindSideTrigGenerator, TheSliderSetsTheRangeOfGivenLengths)
{
    const int largest[] = { 8, 12, 16, 20, 30, 40, 50, 80, 200, 500 };
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(G::largestSideOfPosition(position), largest[position]);
    // Positions just beyond either end fall back to 13, a length that no slider position gives.
    EXPECT_EQ(G::largestSideOfPosition(10), 13);
    EXPECT_EQ(G::largestSideOfPosition(-1), 13);
    struct Case
    {
        int position, low, high;
    };
    // The given length runs from half the largest up to the largest. Both ends must turn up among
    // the 400 questions of seed 5, so a change in the order of random draws can fail this test
    // even when the range is right.
    for (const Case& c : { Case{ 0, 4, 8 }, Case{ 9, 250, 500 } }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) { g.m_nSideSize = c.position; });
        int low = 1 << 30;
        int high = 0;
        forQuestions(*set, 400, 5, [&](const MExpQuestion& q) {
            low = std::min(low, q.getSignature()[2]);
            high = std::max(high, q.getSignature()[2]);
        });
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(FindSideTrigGenerator, TheSlipAtFortyFiveDegreesIsReplacedByANearbyLength)
{
    // With sine and cosine off, the tangent is left. At 45 degrees it is 1, so multiplying by it
    // where one should divide gives the right answer again and cannot serve as a wrong choice.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nUseSine = g.m_nUseCosine = 0;
    });
    int found = 0;
    forQuestions(*set, 6000, 3, [&](const MExpQuestion& q) {
        // s[1] holds the given side plus 10 times the asked side, s[2] the given length and s[3]
        // the angle.
        const MQuestionSignature& s = q.getSignature();
        // The opposite leg given, the adjacent asked, at 45 degrees.
        if (s[1] != 1 + 10 * 2 || s[3] != 45)
            return;
        ++found;
        // Both legs are equal at 45 degrees: a given 12 has the answer 12.0.
        EXPECT_EQ(q.getChoiceText(q.getCorrectIndex()).toQString(), QString::asprintf("%i.0", s[2]));
        EXPECT_EQ(q.getNumChoices(), 5);
        EXPECT_FALSE(q.isRejected());
    });
    // The visitor skips other questions, so without this count the test would pass even if none
    // had matched.
    EXPECT_GT(found, 0);
}

TEST(FindSideTrigGenerator, CosinesGiveTheHypotenuseOrTheAdjacentLeg)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nUseSine = g.m_nUseTangent = 0; });
    forQuestions(*set, 100, 7, [&](const MExpQuestion& q) {
        // 23 is the hypotenuse given and the adjacent leg asked, 32 the reverse. The opposite leg
        // takes no part, so its label must be empty.
        const int code = q.getSignature()[1];
        EXPECT_TRUE(code == 3 + 10 * 2 || code == 2 + 10 * 3) << code;
        EXPECT_EQ(sideLabel(*bodyTriangle(q), 1), QString());
    });
}

TEST(FindSideTrigGenerator, SimpleOrientationPutsTheGivenAngleBottomLeft)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nSimpleOrientation = 1;
        g.m_nUseCosine = g.m_nUseTangent = 0;
    });
    forQuestions(*set, 200, 4, [&](const MExpQuestion& q) {
        const MTriangle* t = bodyTriangle(q);
        ASSERT_NE(t, nullptr);
        const MQuestionSignature& s = q.getSignature();
        // Sine only: the hypotenuse and the opposite leg, given or asked.
        const double g = s[2];
        const double r = s[3] * 3.14159265358979323846 / 180;
        // Code 13 gives the hypotenuse itself; otherwise the opposite leg is given and is divided
        // by the sine. An opposite leg of 10 at 30 degrees makes a hypotenuse of 20 and an
        // adjacent leg of about 17.3.
        const double hyp = s[1] == 3 + 10 * 1 ? g : g / std::sin(r);
        const double opp = hyp * std::sin(r);
        const double adj = hyp * std::cos(r);
        // An empty text means that the drawing fits these lengths; true asks for the simple
        // orientation, with the given angle at vertex 3.
        EXPECT_EQ(triangleGeometryProblem(*t, hyp, opp, adj, 3, true).toStdString(), "");
    });
}

TEST(FindSideTrigOptions, TheLabelShowsTheLargestLengthAndARatioStaysChosen)
{
    SetPtr<G> set = newTopicSet<G>();
    MFindSideTrigOptions& d = *set->options();
    Ui::MFindSideTrigOptions& ui = *d.form();
    d.updateData(false);
    EXPECT_EQ(ui.label_1->text(), "Lengths of sides:");
    EXPECT_EQ(ui.numRange->maximum(), 9);
    // The test calls optionsChanged itself after each change of a widget. The default position 3
    // shows its largest length, 20.
    d.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "20");
    ui.numRange->setValue(9);
    d.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "500");
    // With no ratio left there would be nothing to ask, so the dialog must tick sine again, in the
    // box and in its field.
    for (QCheckBox* box : { ui.IDC_SINE, ui.IDC_COSINE, ui.IDC_TANGENT })
        box->setChecked(false);
    d.optionsChanged();
    EXPECT_TRUE(ui.IDC_SINE->isChecked());
    EXPECT_EQ(d.m_nUseSine, 1);
}

TEST(FindSideTrigOptions, PresetsSetTheirValues)
{
    SetPtr<G> set = newTopicSet<G>();
    MFindSideTrigOptions& d = *set->options();
    // Positions 1, 3 and 5 stand for largest lengths of 12, 20 and 40.
    d.setEasyOptions();
    EXPECT_EQ(d.m_nSideSize, 1);
    EXPECT_EQ(d.m_nSimpleOrientation, 1);
    d.setMediumOptions();
    EXPECT_EQ(d.m_nSideSize, 3);
    EXPECT_EQ(d.m_nSimpleOrientation, 0);
    d.setHardOptions();
    EXPECT_EQ(d.m_nSideSize, 5);
}

TEST(FindSideTrigGenerator, AWholeLengthHasAWrongChoiceWithItsTrailingZero)
{
    // 16.0 stood alone with its trailing zero among 8.6, 9.3 and 6.2 (7.4 %
    // of questions on every preset).
    for (const MTopicOptions& options : findSideCases()) {
        const MLookCount found = countLook(findSideTopic(), options, kLookTrailingZeros, QStringLiteral("yes"), 17, 400);
        // One question in the sample may still have the only trailing zero on its answer; a second
        // one fails the case.
        EXPECT_LE(found.answerAlone, 1) << options.name.toStdString() << ": " << found.example.toStdString();
    }
}

}  // namespace mfindsidetriggenerator_test
