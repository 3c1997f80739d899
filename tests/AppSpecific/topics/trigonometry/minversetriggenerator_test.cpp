// "Finding angles": the topic kit on every preset and option case, the
// stored form, named answers and wrong choices, the angle range of whole
// triangles, and the options dialog's rules.

#include "trigonometrytopics.h"
#include "choicelooks.h"
#include "topicclasssets.h"

#include "topics/trigonometry/minversetriggenerator.h"
#include "topics/trigonometry/minversetrigoptions.h"

#include "ui_minversetrigoptions.h"

#include "foundation/carchive.h"
#include "geometry/mtriangle.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <memory>

namespace minversetriggenerator_test {

namespace {

using G = MInverseTrigGenerator;

// One seed covers the whole run, so a failing question comes up again at the same place. The set
// makes the n questions one after another, and each is deleted when its turn ends, so visit must
// not keep a pointer or reference into it.
template <typename Visit>
void forQuestions(G& set, int n, unsigned seed, Visit visit)
{
    threadSrand(seed);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.makeQuestion()));
        visit(*q);
    }
}

// The right choice is found through its index, so the tests do not depend on where it stands among
// the choices.
QString answerText(const MExpQuestion& q)
{
    return q.getChoiceText(q.getCorrectIndex()).toQString();
}

} // namespace

TEST(InverseTrigKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = inverseTrigTopic();
    for (const MTopicOptions& options : inverseTrigCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(InverseTrigKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = inverseTrigTopic();
    for (const MTopicOptions& options : inverseTrigCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(InverseTrigKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(inverseTrigTopic());
}

TEST(InverseTrigKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = inverseTrigTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(InverseTrigGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MInverseTrigGenerator");
    ASSERT_NE(record, nullptr);
    // The SetPtr stays the owner of the new object. The second cast only proves that the record
    // made the concrete class, and its result must not be freed.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    // The default options' directions; the title names the topic until a question is made.
    EXPECT_EQ(set->getDirections(), "Find the measure of the indicated angle to the nearest degree.");
    EXPECT_EQ(set->getDescription(), "Using Inverse Trig Functions");
    EXPECT_EQ(set->options()->windowTitle(), "Using Inverse Trig Functions");
    // The dialog must point back to the very generator that made it.
    EXPECT_EQ(set->options()->m_pGenerator, set);
}

TEST(InverseTrigGenerator, StoresVersionOneAndTheSevenFieldsInFileOrder)
{
    // The fields are set in another order than they are stored in: complexity is third here but
    // last in the file. The leading 1 of the expected bytes is the version, and the other seven
    // numbers are the fields.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nSidesGiven = 0;
        g.m_nComplexity = 0;
        g.m_nUseSine = 1;
        g.m_nUseCosine = 0;
        g.m_nUseTangent = 1;
        g.m_nSimpleOrientation = 1;
    });
    // Type, sides given, sine, cosine, tangent, simple, complexity.
    const QByteArray expected = storedInts({ 1, 1, 0, 1, 0, 1, 1, 0 });
    // Both sides are turned to hex so that a mismatch can be read in the failure message.
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(InverseTrigGenerator, SineValuesAtTheEndsAndTheRadianSlip)
{
    // Complexity 0 asks from a ratio's value instead of a triangle. With sine as the only ratio
    // each end has one angle: 1.0000 can only be 90° and 0.0000 only 0°. With cosine left on,
    // 1.0000 would also stand for 0°.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 0;
        g.m_nQuestionType = 1;
        g.m_nUseCosine = g.m_nUseTangent = 0;
    });
    int ends = 0;
    bool radianSeen = false;
    forQuestions(*set, 2000, 8, [&](const MExpQuestion& q) {
        const QString body = q.bodyList().at(0)->toText().toQString();
        if (body.endsWith(QLatin1String(" = 1.0000"))) {
            EXPECT_EQ(answerText(q), QStringLiteral("90\u00b0"));
            ++ends;
        }
        if (body.endsWith(QLatin1String(" = 0.0000"))) {
            EXPECT_EQ(answerText(q), QStringLiteral("0\u00b0"));
            ++ends;
        }
        // The slip in radians, 0.65 for 37°, to the nearest degree as asked.
        if (answerText(q) == QStringLiteral("37\u00b0")) {
            // The slip need not be among the choices of each 37° question, so one sighting in the
            // whole run is enough.
            for (int i = 0; i < q.getNumChoices(); ++i)
                radianSeen = radianSeen || q.getChoiceText(i).toQString() == QStringLiteral("1\u00b0");
        }
    });
    // The checks at the ends sit inside conditions and would pass unseen if no such value came up.
    // Asking for at least two proves that they ran.
    EXPECT_GT(ends, 1);
    EXPECT_TRUE(radianSeen);
}

TEST(InverseTrigGenerator, WholeTrianglesGiveAnglesFromThirteenToSeventySeven)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nSidesGiven = 0; });
    forQuestions(*set, 500, 2, [&](const MExpQuestion& q) {
        // The degree sign has to go first, since toInt gives 0 for text that is not wholly a
        // number. The bounds mirror each other, as the acute angles of a right triangle add up to
        // 90°: in a 9-40-41 triangle they are 12.7° and 77.3°, which round to 13 and 77.
        const int angle = answerText(q).chopped(1).toInt();
        EXPECT_GE(angle, 13);
        EXPECT_LE(angle, 77);
        const MTriangle* t = bodyTriangle(q);
        // A failed ASSERT leaves only this call of the lambda, so the loop goes on with the next
        // question.
        ASSERT_NE(t, nullptr);
        for (int side = 1; side <= 3; ++side)
            EXPECT_FALSE(sideLabel(*t, side).contains(QLatin1Char('.'))) << sideLabel(*t, side).toStdString();
    });
}

TEST(InverseTrigGenerator, TangentsWithTwoSidesLeaveTheHypotenuseUnlabelled)
{
    // With sine and cosine off only the tangent is left, which needs just the two legs, sides 1
    // and 2. A number on side 3 would show a side that the ratio does not use.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nUseSine = g.m_nUseCosine = 0; });
    forQuestions(*set, 100, 6, [&](const MExpQuestion& q) {
        const MTriangle* t = bodyTriangle(q);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(sideLabel(*t, 3), QString());
        EXPECT_NE(sideLabel(*t, 1), QString());
        EXPECT_NE(sideLabel(*t, 2), QString());
    });
}

TEST(InverseTrigGenerator, SimpleOrientationPutsTheMarkedAngleBottomLeft)
{
    // All three sides are asked for so that both legs carry numbers. The hypotenuse is worked out
    // from them below, and an unlabelled leg would read as 0.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nSimpleOrientation = 1;
        g.m_nSidesGiven = 0;
    });
    forQuestions(*set, 200, 4, [&](const MExpQuestion& q) {
        const MTriangle* t = bodyTriangle(q);
        ASSERT_NE(t, nullptr);
        const double adj = sideLabel(*t, 1).toDouble();
        const double opp = sideLabel(*t, 2).toDouble();
        EXPECT_EQ(triangleGeometryProblem(*t, std::hypot(adj, opp), adj, opp, 1, true).toStdString(), "");
    });
}

TEST(InverseTrigOptions, AllThreeSidesTakeEveryRatioAndValuesGreyOutTheTriangleOptions)
{
    SetPtr<G> set = newTopicSet<G>();
    MInverseTrigOptions& d = *set->options();
    Ui::MInverseTrigOptions& ui = *d.form();
    // After each change to the buttons the test calls optionsChanged itself, so the result does
    // not depend on which signals the dialog listens to.
    d.updateData(false);
    ui.IDC_COSINE->setChecked(false);
    ui.IDC_TANGENT->setChecked(false);
    ui.IDC_TRIANGLE->setChecked(true);
    ui.IDC_ALL->setChecked(true);
    d.optionsChanged();
    // With all three sides given any ratio can be formed, so the choice of ratios is closed and
    // the two boxes cleared above are ticked again.
    EXPECT_FALSE(ui.groupBox_Ratios_to_use->isEnabled());
    EXPECT_TRUE(ui.IDC_COSINE->isChecked());
    EXPECT_TRUE(ui.IDC_TANGENT->isChecked());
    // The fields must follow the boxes, not just the display: both have to be 1 for the sum to be
    // 2.
    EXPECT_EQ(d.m_nUseCosine + d.m_nUseTangent, 2);
    ui.IDC_FEW->setChecked(true);
    d.optionsChanged();
    EXPECT_TRUE(ui.groupBox_Ratios_to_use->isEnabled());
    // Asking from a ratio's value shows no triangle, so the buttons for the sides and the
    // orientation have nothing to act on.
    ui.IDC_ANGLE->setChecked(true);
    d.optionsChanged();
    EXPECT_FALSE(ui.IDC_ALL->isEnabled());
    EXPECT_FALSE(ui.IDC_FEW->isEnabled());
    EXPECT_FALSE(ui.IDC_SIMPLE->isEnabled());
    // Clearing every box would leave no ratio to ask about; sine is the one that comes back.
    for (QCheckBox* box : { ui.IDC_SINE, ui.IDC_COSINE, ui.IDC_TANGENT })
        box->setChecked(false);
    d.optionsChanged();
    EXPECT_TRUE(ui.IDC_SINE->isChecked());
}

TEST(InverseTrigOptions, PresetsSetTheirValues)
{
    // The presets run in turn on one dialog, so each must overwrite what the one before left: Hard
    // has to move the sides given from 0 to 1 and the simple orientation from 1 to 0.
    SetPtr<G> set = newTopicSet<G>();
    MInverseTrigOptions& d = *set->options();
    d.setEasyOptions();
    EXPECT_EQ(d.m_nSidesGiven, 0);
    EXPECT_EQ(d.m_nComplexity, 0);
    EXPECT_EQ(d.m_nSimpleOrientation, 1);
    d.setMediumOptions();
    EXPECT_EQ(d.m_nComplexity, 1);
    EXPECT_EQ(d.m_nSimpleOrientation, 1);
    d.setHardOptions();
    EXPECT_EQ(d.m_nSidesGiven, 1);
    EXPECT_EQ(d.m_nSimpleOrientation, 0);
}

TEST(InverseTrigGenerator, EveryChoiceIsToTheNearestDegree)
{
    // A slip in radians or the function in place of its inverse read 0.65°
    // or 0.02° beside whole-degree answers and the instruction's "to the
    // nearest degree" (Easy 52.7 % of questions).
    for (const MTopicOptions& options : inverseTrigCases()) {
        // The last two arguments are the seed and the number of questions. wrongTaking counts the
        // questions in which a wrong choice shows a decimal point, and the example printed on
        // failure is the last one found.
        const MLookCount found
            = countLook(inverseTrigTopic(), options, kLookDecimalPoint, QStringLiteral("yes"), 17, 400);
        EXPECT_EQ(found.wrongTaking, 0) << options.name.toStdString() << ": " << found.example.toStdString();
    }
}

}  // namespace minversetriggenerator_test
