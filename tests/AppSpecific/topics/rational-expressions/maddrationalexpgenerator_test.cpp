// "Adding and subtracting": the topic kit for every preset and option
// case, the registration, the stored record, the dialog's presets and
// no-denominator box, and the questions' shape.

#include "rationalexpressionstopics.h"
#include "twinrule.h"
#include "loneanswerform.h"

#include "topics/rational-expressions/maddrationalexpgenerator.h"
#include "topics/rational-expressions/maddrationalexpoptions.h"

#include "ui_maddrationalexpoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace maddrationalexpgenerator_test {

namespace {

using G = MAddRationalExpGenerator;

} // namespace

TEST(AddRationalKit, EveryPresetAndCasePassesTheKit)
{
    const MTopicKitTopic topic = addRationalTopic();
    expectKitChecks(topic, addRationalCases(), rationalKitChecks(topic));
}

TEST(AddRationalGenerator, TheAnswerSharesItsSignsAndPowersWithAWrongChoice)
{
    // A sum such as (18x^2 - 11x - 8)/(6x(2x - 1)) once stood alone by the
    // minus between its terms, or by its powers, among wrong choices
    // without them.
    expectAnswerInTheCrowdOnEveryPreset(addRationalTopic(), { QStringLiteral("a minus between terms"),
                                                              QStringLiteral("a plus between terms"),
                                                              QStringLiteral("exponents") });
}

TEST(AddRationalGenerator, WrongChoicesTakeTheLooksOfTheSum)
{
    // Added denominators left unfactored, (4 + 3k)/(2k + 1) beside
    // (-3k - 19)/(2(k - 3)(2k + 1)), a 0 or a -3v + 1 among fractions, and
    // products that write seven numbers beside sums of three once set the
    // answer apart; so did a difference whose letter cancelled, 11/(10y^2),
    // among wrong choices that kept both, -1/x^2 among wrong choices of two
    // numbers each, and a constant 1/20 among sums of five.
    expectNoChoiceCues(addRationalTopic(), addRationalCases(),
                       { QStringLiteral("parentheses"), QStringLiteral("the count of numbers"),
                         QStringLiteral("fraction bars"), QStringLiteral("letters"),
                         QStringLiteral("each letter"), QStringLiteral("a leading sign"),
                         QStringLiteral("a minus between terms"), QStringLiteral("a plus between terms") });
}

TEST(AddRationalGenerator, OneSumInOtherLettersSignsAlike)
{
    // Easy wrote 5v/(12v^2) - (u + 6v)/(12v^2) and 5y/(12y^2) - (x + 6y)/(12y^2)
    // under two signatures, so one set could hold both.
    for (const MTopicOptions& options : topicPresets()) {
        SCOPED_TRACE(options.name.toStdString());
        EXPECT_GT(printedTwinsSignAlike("MAddRationalExpGenerator", options, 66, 3000), 0);
    }
}

TEST(AddRationalGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MAddRationalExpGenerator", "Simplify each expression.",
                     "Adding and Subtracting Rational Expressions", "Adding and Subtracting Rational Expressions", 800);
}

TEST(AddRationalGenerator, StoresVersionOneAndTheEightFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 9;
        g.operation = 1;
        g.hardFactoring = 1;
        g.includeNoDenominator = 0;
        g.alreadyFactored = 1;
        g.complexity = 0;
        g.denominatorKind = 2;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 9, 1, 1, 0, 1, 0, 2 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(AddRationalGenerator, QuestionsHaveNoInstructionAndLikeDenominatorsShowOne)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.includeNoDenominator = 0;
    });
    threadSrand(13);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(q->getInstructionText(), "");
        EXPECT_EQ(q->getSignature()[0], 156);
        const MExpression& body = *firstExpression(q->bodyList());
        ASSERT_EQ(body.kind(), kExpressionSum);
        MExpression first;
        ASSERT_TRUE(body.child(0).getDenominator(first));
        // The second term is a quotient, or -1 times one for a difference.
        const MExpression& second = body.child(1);
        MExpression other;
        const MExpression* quotient = &second;
        if (second.kind() != kExpressionQuotient) {
            for (int k = 0; k < second.childCount(); ++k) {
                if (second.child(k).kind() == kExpressionQuotient)
                    quotient = &second.child(k);
            }
        }
        ASSERT_TRUE(quotient->getDenominator(other)) << q->getQuestionText().toQString().toStdString();
        EXPECT_TRUE(first.isEquivalentTo(other)) << q->getQuestionText().toQString().toStdString();
    }
}

TEST(AddRationalGenerator, LargestNumberOfEachSize)
{
    SetPtr<G> set = newTopicSet<G>();
    const int expected[] = { 3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100 };
    for (int size = 0; size < 11; ++size) {
        set->options()->numberSize = size;
        EXPECT_EQ(set->largestNumber(), expected[size]);
    }
    set->options()->numberSize = 11;
    EXPECT_EQ(set->largestNumber(), 13);
}

TEST(AddRationalOptions, LikeDenominatorsDisableAndClearTheNoDenominatorBox)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    Ui::MAddRationalExpOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_NODENOM->isEnabled());
    EXPECT_TRUE(ui.IDC_NODENOM->isChecked());
    ui.IDC_LIKE->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(ui.IDC_NODENOM->isEnabled());
    EXPECT_FALSE(ui.IDC_NODENOM->isChecked());
    EXPECT_EQ(dialog->includeNoDenominator, 0);
    EXPECT_EQ(dialog->complexity, 0);
    ui.IDC_UNLIKE->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_NODENOM->isEnabled());
}

TEST(AddRationalOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, complexity, kind, hard, bare, factored;
        const char* label;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 3, 0, 0, 0, 0, 1, "\u00b16" },
                         { &MQueryOptions::onMediumClicked, 4, 1, 1, 0, 1, 0, "\u00b18" },
                         { &MQueryOptions::onHardClicked, 4, 1, 2, 1, 1, 0, "\u00b18" } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MAddRationalExpFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.operation, 2);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.denominatorKind, row.kind);
        EXPECT_EQ(f.hardFactoring, row.hard);
        EXPECT_EQ(f.includeNoDenominator, row.bare);
        EXPECT_EQ(f.alreadyFactored, row.factored);
        EXPECT_EQ(f.useMultipleChoice, 1);
        EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8(row.label));
    }
}

TEST(AddRationalExpGenerator, AConstantAnswerStandsBesideItsSlip)
{
    // (x - y)/(18x²y²) - (x - y)/(18x²y²) = 0 and -2/3 stood alone among
    // rational expressions; the first wrong choice is now the constant's slip.
    expectFewKitGiveaways(addRationalTopic(), { topicPreset(MTopicPreset::kEasy) }, addRationalCases(),
                          { QStringLiteral("like, monomials, subtract") }, 300, 1);
}

}  // namespace maddrationalexpgenerator_test
