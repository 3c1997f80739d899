// "Solving proportions": the topic kit for every preset and option case,
// the registration, the stored record, the dialog's rules and the given
// numbers of the smallest size.

#include "proportionstopics.h"
#include "lookcues.h"
#include "choicerules.h"
#include "choicevalues.h"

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
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace mproportionsgenerator_test {

namespace {

using G = MProportionsGenerator;

} // namespace

TEST(ProportionsKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(proportionsTopic(), proportionsCases());
}

// With a bare variable, three given numbers of 2 to 4 make 3 * 3 * 3 = 27 triples, and four places
// for the variable bring that to 108 at most. A demand for 200 distinct questions therefore has to
// run dry, and the topic must report it.
TEST(ProportionsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Integers 2 to 4 with the variable alone: well under 200 proportions.
    expectExhaustionReported(proportionsTopic(), topicCase<G>("smallest integers", [](G& g) { g.m_nNumberSize = 0; }),
                             200);
}

// The class is registered first, then looked up and created by its name alone; the cast to the
// concrete type shows that the name leads to the right generator before its texts are compared.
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
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 5;
        g.m_nNumberFormat = 1;
        g.m_nAnswerFormat = 0;
        g.m_nComplexity = 2;
        g.m_bAllowNegative = 1;
        g.m_bCoefNotOne = 0;
    });
    // The lambda sets the complexity, 2, before the negatives, 1, but the record holds them the
    // other way round. The two values differ on purpose here: with equal ones a swapped order
    // would go unnoticed.
    const QByteArray expected = storedInts({ 1, 1, 5, 1, 0, 1, 2, 0 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(ProportionsGenerator, SmallestIntegersGiveTwoToFourAndAFourthTermUnlikeTheOthers)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberSize = 0; });
    threadSrand(11);
    // Counts the questions with a bare variable. At 95 percent about 380 of the 400 are expected,
    // so the floor of 350 at the end leaves 30 for chance.
    int alone = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        EXPECT_EQ(s[0], 133);
        alone += s[1] == 1;
        // Three given numbers of 2 to 4 beside a bare variable, the fourth
        // unlike the other two: never three alike.
        if (s[1] != 1)
            continue;
        const QString text = q->getQuestionText().toQString();
        QList<int> numbers;
        // Collects each run of digits in the printed question: "3 / x = 2 / 4" gives 3, 2 and 4.
        // The variable is a letter and adds nothing.
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\d+")).globalMatch(text);
        while (it.hasNext())
            numbers << it.next().captured().toInt();
        // Stops the test unless there are exactly three numbers, because they are read by index
        // below.
        ASSERT_EQ(numbers.size(), 3) << text.toStdString();
        for (int n : numbers)
            EXPECT_TRUE(n >= 2 && n <= 4) << text.toStdString();
        EXPECT_FALSE(numbers[0] == numbers[1] && numbers[1] == numbers[2]) << text.toStdString();
        EXPECT_EQ(q->getInstructionText(), "Solve: ");
    }
    // The variable stands alone in 95 percent of the questions.
    EXPECT_GT(alone, 350);
}

// Drives the dialog through its controls and calls optionsChanged by hand after each group of
// changes; the fields and the enabled states are read only after that call.
TEST(ProportionsOptions, DecimalNumbersForceDecimalAnswersAndTheLeadBoxFollowsTheComplexity)
{
    SetPtr<G> set = newTopicSet<G>();
    MProportionsOptions* dialog = set->options();
    Ui::MProportionsOptions& ui = *dialog->form();
    // Comes before the controls are touched, so that the settings are on show first and can't
    // overwrite the choices made below.
    dialog->updateData(false);
    // Fraction answers are picked together with decimal numbers, a pair the dialog doesn't allow.
    // optionsChanged has to settle it in favour of decimal answers, format 1, and lock the
    // fraction button.
    ui.IDC_ANSFRACTION->setChecked(true);
    ui.IDC_DECIMALS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->m_nAnswerFormat, 1);
    EXPECT_TRUE(ui.IDC_ANSDECIMAL->isChecked());
    EXPECT_FALSE(ui.IDC_ANSFRACTION->isEnabled());
    EXPECT_FALSE(ui.IDC_COEFNOT1->isEnabled());
    ui.IDC_INTEGERS->setChecked(true);
    // Integers free the fraction button again, and the two binomials free the box for leading
    // coefficients, so one call has to undo both locks.
    ui.IDC_TWOBINOMIALS->setChecked(true);
    ui.numRange->setValue(7);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_ANSFRACTION->isEnabled());
    EXPECT_TRUE(ui.IDC_COEFNOT1->isEnabled());
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b150"));
}

// Both fields that must survive start at 1, so a preset that reset either of them to 0 would show.
TEST(ProportionsOptions, PresetsKeepTheQuestionTypeAndTheLeadingCoefficients)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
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
    // Runs on the state the hard preset left, so the size and the complexity have to come down
    // from 4 and 3, and the leading coefficients have to survive two presets in a row.
    dialog->onEasyClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 2);
    EXPECT_EQ(dialog->m_nComplexity, 0);
    EXPECT_EQ(dialog->m_bCoefNotOne, 1);
}

// Sameness is judged by the proportion and not by the draw: another letter, or the same terms
// reached through another shuffle, must count as a repeat. The defaults and the easy preset are
// swept because both kinds of repeat concern small plain proportions.
TEST(ProportionsGenerator, OneProportionComesOnceInASetWhateverItsLetterOrDraw)
{
    // These sets once held "6 / v = 7 / 10" beside "6 / r = 7 / 10", and
    // "x / 5 = 3 / 2" twice, from draws that differed only in where the
    // shuffle put the terms.
    const MTopicSweep defaults = sweepTopic(proportionsTopic(), topicPreset(MTopicPreset::kDefaults), 20, 20, 5);
    EXPECT_TRUE(defaults.problems.isEmpty()) << defaults.problems.join(QLatin1Char('\n')).toStdString();
    const MTopicSweep easy = sweepTopic(proportionsTopic(), topicPreset(MTopicPreset::kEasy), 20, 20, 2);
    EXPECT_TRUE(easy.problems.isEmpty()) << easy.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(ProportionsGenerator, NoWrongChoiceRoundsTheSolutionAsTheAnswerDoes)
{
    // Easy offered 2.63, the answer, beside 2.62 for b = 21/8 = 2.625: the
    // same value rounded the other way at the tie.
    const MTopicKitTopic topic = proportionsTopic();
    int ties = 0;
    forEachTopicQuestion(topic, topicPreset(MTopicPreset::kEasy), 3, 3000, [&](const MExpQuestion& q) {
        double exact = 0;
        // A question without an exact value has nothing to compare the choices with and is passed
        // over.
        if (!topic.choiceRules.exactValue(q, exact))
            return;
        const double thousandths = exact * 1000;
        // Counts solutions that end in a 5 at the third decimal: 2.625 gives 2625, which divides
        // by 5 but not by 10. 2.63 gives 2630 and doesn't count. The tolerance of 1e-6 absorbs the
        // binary error of the multiplication.
        if (std::fabs(thousandths - std::round(thousandths)) < 1e-6 && std::llround(thousandths) % 10 != 0
            && std::llround(thousandths) % 5 == 0)
            ++ties;
        // Applied to each question with an exact value, not just to the ties counted above.
        const QStringList problems = choicesOfOneValue(topic.choiceRules, q);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }, true);
    // Without enough ties among the questions the check above would prove little, so their number
    // is tested too.
    EXPECT_GT(ties, 20);
}

// The first example solves to r = -144/7, about -20.57, the only choice with two decimal places;
// in the second, 2n + 10 = 32/9 gives n = -29/9, the only fraction.
TEST(ProportionsGenerator, TheAnswerHasAWrongChoiceOfItsForm)
{
    // "-12 / r = 7 / 12" once answered -20.57 among 10, 10.5, 7.5 and
    // -10.3, and "(2n + 10) / 4 = 8 / 9" -29/9 among integers.
    for (int format = 0; format <= 1; ++format) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nQuestionType = 1;
            g.m_nAnswerFormat = format;
            g.m_bAllowNegative = 1;
            g.m_nComplexity = 1;
        });
        threadSrand(7);
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
            // Gathered only for the failure message, so that a bad question can be judged from the
            // test's output.
            QString choices;
            for (int c = 0; c < q->getNumChoices(); ++c)
                choices += q->getChoiceText(c).toQString() + QStringLiteral("; ");
            EXPECT_FALSE(answerGivesItselfAway(*q)) << q->getQuestionText().constData() << " [" << choices.toStdString()
                                                    << "] answer " << q->getCorrectIndex();
        }
    }
}

// In the first example x = -0.5 was both the only negative choice and easy to spot by that sign,
// hence the two looks named here. As in the percent topic, only the presets are checked.
TEST(ProportionsChoices, TheAnswerSharesItsSignAndWrongDecimalsHaveTheAnswersPlaces)
{
    // "-x / 2 = 3 / 12" once answered -0.5 among 4.8, 11.2 and 5, and a whole
    // answer stood beside random decimals of thousandths (5.789).
    expectLooksWithoutCues(proportionsTopic(), topicPresets(), { "a leading sign", "the count of decimal places" }, 1000);
}

}  // namespace mproportionsgenerator_test
