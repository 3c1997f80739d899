// "Two-step inequalities": the topic kit for every preset and option case,
// the stored record, the forms and ranges of the questions and the dialog's
// rules.

#include "inequalitiestopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/inequalities/mtwostepinequalitiesgenerator.h"
#include "topics/inequalities/mtwostepinequalitiesoptions.h"

#include "ui_mtwostepinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mtwostepinequalities_test {

namespace {

using G = MTwoStepInequalitiesGenerator;

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(TwoStepInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = twoStepInequalitiesTopic();
    for (const MTopicOptions& options : twoStepInequalitiesCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(TwoStepInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : twoStepInequalitiesCases())
        expectOptionsRoundTrip(twoStepInequalitiesTopic(), options);
}

TEST(TwoStepInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(twoStepInequalitiesTopic());
}

TEST(TwoStepInequalitiesKit, FillsSetsOnWorkerThreads)
{
    // The further cases are left to the sweep; here each preset fills one small set away from the
    // main thread.
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(twoStepInequalitiesTopic(), options, 50);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(TwoStepInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MTwoStepInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // This also fails when the cast above gave null, so the texts below are never read through a
    // null pointer.
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Solve each inequality and graph its solution.");
    EXPECT_EQ(made->getDescription(), "Solving Two-Step Inequalities Containing Integers");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving Two-Step Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MTwoStepInequalitiesOptions");
}

TEST(TwoStepInequalitiesGenerator, StoresVersionOneAndTheEightFieldsInStoredOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 6;
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 0;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
        g.m_bDivNeg = 1;
        g.m_bBigDivision = 0;
    });
    // Nine integers: the version 1, then the eight fields in the same order as the assignments
    // above. The values carry no names, so a new field in the middle would shift the meaning of
    // all that follow it.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 6, 2, 0, 1, 0, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- questions -----------------------------------------------------------------------------

TEST(TwoStepInequalitiesGenerator, FormsFollowTheNumberFormatAndMultiplyingFirst)
{
    // lastForm is both the highest form number and the number of different forms expected.
    // Fractions keep to two forms even with multiplying first switched on, while for integers and
    // decimals that option adds a fourth form to the usual three.
    const struct
    {
        int format, bigDivision, lastForm;
    } cases[] = { { 1, 1, 2 }, { 0, 0, 3 }, { 0, 1, 4 }, { 2, 1, 4 } };
    for (const auto& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumberFormat = c.format;
            g.m_bBigDivision = c.bigDivision;
        });
        QSet<int> forms;
        // Each row starts from the same seed, so its result does not depend on the rows before it.
        threadSrand(12);
        for (int i = 0; i < 150; ++i) {
            const auto q = question(*set);
            ASSERT_FALSE(q->isRejected());
            // The form number sits at index 1 of the signature. The set keeps each number once, so
            // its size is the count of different forms met in 150 questions.
            forms.insert(q->getSignature()[1]);
        }
        EXPECT_EQ(forms.size(), c.lastForm) << c.format << " " << c.bigDivision;
        EXPECT_TRUE(forms.contains(c.lastForm));
    }
}

TEST(TwoStepInequalitiesGenerator, AtTheSmallestSizeSolutionsLieWithinSix)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberSize = 0; });
    threadSrand(14);
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        // The solution is kept in thousandths at index 2, so a solution of -4 is stored as -4000
        // and the limit of 6 becomes 6000, on either side of zero.
        EXPECT_LE(std::abs(q->getSignature()[2]), 6000);
    }
}

TEST(TwoStepInequalitiesGenerator, RandomWrongBoundariesAreWrittenAsTheAnswersIs)
{
    // "(-0.7 + p) / 3.5 <= 1.8" answered p <= 7 among tenths, and a fraction
    // 10/7 stood among mixed numbers such as -3 1/2: wrong boundaries now
    // take the answer's form.
    const QList<MTopicOptions> cases = {
        topicCase<G>("fractions, solve only", [](G& g) {
            g.m_nNumberFormat = 1;
            g.m_nDirections = 1;
        }),
        topicCase<G>("decimals, negative denominators", [](G& g) {
            g.m_nNumberFormat = 2;
            g.m_bDivNeg = 1;
        }),
    };
    expectNoGiveaways(twoStepInequalitiesTopic(), cases, 5, 300);
}

// --- the dialog ---------------------------------------------------------------------------

TEST(TwoStepInequalitiesOptions, PresetsSetTheirFieldsAndTheLabelShowsTheSize)
{
    // The presets must leave these three fields alone; they are read back at the end, after both
    // buttons.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
    });
    auto* dialog = set->options();
    Ui::MTwoStepInequalitiesOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->onHardClicked();
    // A reference to the dialog's own fields, so the values read after the Easy click are the new
    // ones.
    const MTwoStepInequalitiesFields& f = *dialog;
    EXPECT_EQ(f.m_nNumberSize, 6);
    EXPECT_EQ(f.m_bDivNeg, 1);
    EXPECT_EQ(f.m_bBigDivision, 1);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b120"));
    // The graph is off because the directions above are solve only, not because of the Hard
    // preset, which does not touch either field.
    EXPECT_FALSE(ui.IDC_GIVEGRAPH->isEnabled());
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumberSize, 1);
    EXPECT_EQ(f.m_bBigDivision, 0);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b15"));
    EXPECT_EQ(f.m_nQuestionType, 1);
    EXPECT_EQ(f.m_nDirections, 1);
    EXPECT_EQ(f.m_bGiveGraph, 0);
}

TEST(TwoStepInequalitiesChoices, TheAnswerSharesItsSignWithAWrongChoice)
{
    // "-2 (x - 1) > 7 / 4" once answered x < 1/8 among three negative boundaries.
    const QList<MTopicOptions> cases = casesNamed(twoStepInequalitiesCases(), { "fractions, either side, solve only" });
    // A renamed case would leave the list empty, and this stops the test instead of letting it
    // check nothing. In the example above, dividing by -2 turns the sign round: x - 1 < -7/8, so x
    // < 1/8, and the answer was the only positive boundary.
    ASSERT_EQ(cases.size(), 1);
    expectLooksWithoutCues(twoStepInequalitiesTopic(), cases, { "a leading sign" }, 1000);
}

}  // namespace mtwostepinequalities_test
