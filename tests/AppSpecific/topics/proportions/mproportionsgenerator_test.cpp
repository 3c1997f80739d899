// "Solving proportions": the topic kit for every preset and option case,
// the registration, the stored record, the dialog's rules and the given
// numbers of the smallest size.

#include "proportionstopics.h"

#include "topics/proportions/mproportionsgenerator.h"
#include "topics/proportions/mproportionsoptions.h"

#include "ui_mproportionsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mproportionsgenerator_test {

namespace {

using G = MProportionsGenerator;

SetPtr<G> newSet(const std::function<void(G&)>& options = nullptr)
{
    return newTopicSet<G>(options);
}

} // namespace

TEST(ProportionsKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : proportionsCases())
        expectSweepPasses(proportionsTopic(), options, 1000);
}

TEST(ProportionsKit, OptionsRoundTripOutOfRangeThreadsAndExhaustion)
{
    expectStoredAndThreadedChecks(proportionsTopic(), proportionsCases());
    // Integers 2 to 4 with the variable alone: well under 200 proportions.
    expectExhaustionReported(proportionsTopic(), topicCase<G>("smallest integers", [](G& g) { g.m_nNumberSize = 0; }),
                             200);
}

TEST(ProportionsGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MProportionsGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Solve each proportion.");
    EXPECT_EQ(made->getDescription(), "Solving Proportions");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving Proportions");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MProportionsOptions");
}

TEST(ProportionsGenerator, StoresNegativesBeforeTheComplexity)
{
    SetPtr<G> set = newSet([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 5;
        g.m_nNumberFormat = 1;
        g.m_nAnswerFormat = 0;
        g.m_nComplexity = 2;
        g.m_bAllowNegative = 1;
        g.m_bCoefNotOne = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 5, 1, 0, 1, 2, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(ProportionsGenerator, SmallestIntegersGiveTwoToFourAndAFourthTermUnlikeTheOthers)
{
    SetPtr<G> set = newSet([](G& g) { g.m_nNumberSize = 0; });
    threadSrand(11);
    int alone = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        EXPECT_EQ(s[0], 133);
        alone += s[1] == 1;
        for (int k = 4; k <= 6; ++k)
            EXPECT_TRUE(s[k] == 2000 || s[k] == 3000 || s[k] == 4000) << s[k];
        EXPECT_NE(s[6], s[5]);
        EXPECT_NE(s[6], s[4]);
        EXPECT_EQ(q->getInstructionText(), "Solve: ");
    }
    // The variable stands alone in 95 percent of the questions.
    EXPECT_GT(alone, 350);
}

TEST(ProportionsOptions, DecimalNumbersForceDecimalAnswersAndTheLeadBoxFollowsTheComplexity)
{
    SetPtr<G> set = newSet();
    MProportionsOptions* dialog = set->options();
    Ui::MProportionsOptions& ui = *dialog->form();
    dialog->updateData(false);
    ui.IDC_ANSFRACTION->setChecked(true);
    ui.IDC_DECIMALS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->m_nAnswerFormat, 1);
    EXPECT_TRUE(ui.IDC_ANSDECIMAL->isChecked());
    EXPECT_FALSE(ui.IDC_ANSFRACTION->isEnabled());
    EXPECT_FALSE(ui.IDC_COEFNOT1->isEnabled());
    ui.IDC_INTEGERS->setChecked(true);
    ui.IDC_TWOBINOMIALS->setChecked(true);
    ui.numRange->setValue(7);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_ANSFRACTION->isEnabled());
    EXPECT_TRUE(ui.IDC_COEFNOT1->isEnabled());
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b150"));
}

TEST(ProportionsOptions, PresetsKeepTheQuestionTypeAndTheLeadingCoefficients)
{
    SetPtr<G> set = newSet([](G& g) {
        g.m_nQuestionType = 1;
        g.m_bCoefNotOne = 1;
    });
    MProportionsOptions* dialog = set->options();
    dialog->updateData(false);
    dialog->onHardClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 4);
    EXPECT_EQ(dialog->m_nComplexity, 3);
    EXPECT_EQ(dialog->m_bAllowNegative, 1);
    EXPECT_EQ(dialog->m_nQuestionType, 1);
    EXPECT_EQ(dialog->m_bCoefNotOne, 1);
    dialog->onEasyClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 2);
    EXPECT_EQ(dialog->m_nComplexity, 0);
    EXPECT_EQ(dialog->m_bCoefNotOne, 1);
}

}  // namespace mproportionsgenerator_test
