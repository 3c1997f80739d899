// "Multiplying and dividing" and its variant "Dividing": the topic kit for
// every preset and option case, the registration, the stored record, the
// dialog's presets, the shape of dividing questions and the variant's
// class name and preset through storing.

#include "rationalexpressionstopics.h"
#include "loneanswerform.h"

#include "topics/rational-expressions/mdividerationalexpgenerator.h"
#include "topics/rational-expressions/mmultrationalexpgenerator.h"
#include "topics/rational-expressions/mmultrationalexpoptions.h"

#include "ui_mmultrationalexpoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/cobject.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QLabel>

#include <memory>

namespace mmultrationalexpgenerator_test {

namespace {

using G = MMultRationalExpGenerator;

bool holdsBinomial(const MExpression& e)
{
    if (e.isPolynomial() && e.countTerms() > 1)
        return true;
    for (int k = 0; k < e.childCount(); ++k) {
        if (holdsBinomial(e.child(k)))
            return true;
    }
    return false;
}

} // namespace

TEST(MultiplyRationalKit, EveryPresetAndCasePassesTheKit)
{
    const MTopicKitTopic topic = multiplyRationalTopic();
    expectKitChecks(topic, multiplyRationalCases(), rationalKitChecks(topic));
}

TEST(MultiplyRationalGenerator, TheAnswerSharesItsSignsPowersAndBracketsWithAWrongChoice)
{
    // A product such as -x + 4 or (x - 6)(x - 4)/(x + 1) once stood alone by
    // its leading minus, a sign between terms, a power or a factor's
    // brackets, in multiplying and dividing alike.
    const QStringList looks{ QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                             QStringLiteral("a plus between terms"), QStringLiteral("exponents"),
                             QStringLiteral("parentheses") };
    for (const char* className : { "MMultRationalExpGenerator", "MDivideRationalExpGenerator" }) {
        SCOPED_TRACE(className);
        expectAnswerInTheCrowdOnEveryPreset(multiplyRationalTopic(className), looks);
    }
}

TEST(MultiplyRationalGenerator, UnrelatedProductsTakeTheAnswersBarAndLetter)
{
    // All monomials once gave 7x^2 and 2x beside 3x^2/10 (only wrong choices
    // without a bar), and a product of binomials k + 8 stood alone among
    // quotients by its terms; a constant 4/5 beside answers that all keep
    // the letter was struck out by it; a constant's slip -10 beside all
    // monomials, or 2 beside -2 among positive products, stood apart by its
    // sign.
    expectNoChoiceCues(multiplyRationalTopic(), multiplyRationalCases(),
                       { QStringLiteral("fraction bars"), QStringLiteral("the count of numbers"),
                         QStringLiteral("the count of terms"), QStringLiteral("each letter"),
                         QStringLiteral("a leading sign") });
}

TEST(MultiplyRationalGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MMultRationalExpGenerator", "Simplify each expression.",
                     "Multiplying and Dividing Rational Expressions", "Multiplying and Dividing Rational Expressions",
                     480);
}

TEST(MultiplyRationalGenerator, StoresVersionOneAndTheSevenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 5;
        g.operation = 2;
        g.hardFactoring = 1;
        g.includeOppositeFactors = 0;
        g.includeNoDenominator = 1;
        g.complexity = 3;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 5, 2, 1, 0, 1, 3 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(MultiplyRationalGenerator, DividingShowsTheSignOnTheTopNodeOnly)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.operation = 1; });
    threadSrand(21);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(q->getInstructionText(), "Simplify: ");
        EXPECT_EQ(q->getSignature()[0], 120);
        const MExpression& body = *firstExpression(q->bodyList());
        ASSERT_EQ(body.kind(), kExpressionQuotient);
        EXPECT_EQ(body.quotientStyle(), 102);
        for (int k = 0; k < body.childCount(); ++k)
            EXPECT_NE(body.child(k).quotientStyle(), 102);
    }
}

TEST(MultiplyRationalGenerator, AllMonomialsHaveNoBinomialAnywhere)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.operation = 2;
        g.includeNoDenominator = 1;
    });
    threadSrand(8);
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_FALSE(holdsBinomial(*firstExpression(q->bodyList()))) << q->getQuestionText().toQString().toStdString();
        for (int c = 0; c < q->getNumChoices(); ++c)
            EXPECT_FALSE(holdsBinomial(*firstExpression(q->choiceAt(c)))) << q->getChoiceText(c).toQString().toStdString();
    }
}

TEST(MultiplyRationalGenerator, LargestNumberOfEachSize)
{
    SetPtr<G> set = newTopicSet<G>();
    const int expected[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
    for (int size = 0; size < 9; ++size) {
        set->options()->numberSize = size;
        EXPECT_EQ(set->largestNumber(), expected[size]);
    }
    set->options()->numberSize = -1;
    EXPECT_EQ(set->largestNumber(), 13);
}

TEST(MultiplyRationalOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, operation, hard, opposite, bare, complexity;
        const char* label;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 6, 0, 0, 0, 0, 0, "\u00b120" },
                         { &MQueryOptions::onMediumClicked, 2, 2, 0, 1, 0, 2, "\u00b18" },
                         { &MQueryOptions::onHardClicked, 3, 2, 1, 1, 1, 3, "\u00b110" } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MMultRationalExpFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.operation, row.operation);
        EXPECT_EQ(f.hardFactoring, row.hard);
        EXPECT_EQ(f.includeOppositeFactors, row.opposite);
        EXPECT_EQ(f.includeNoDenominator, row.bare);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.useMultipleChoice, 1);
        EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8(row.label));
    }
}

// --- the variant ------------------------------------------------------------------------------

TEST(DivideRationalVariant, IsMadeByNameWithDivisionInSetAndDialog)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MDivideRationalExpGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<G> made(dynamic_cast<G*>(record->CreateObject()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getClassName(), CString("MDivideRationalExpGenerator"));
    EXPECT_EQ(made->operation, 1);
    EXPECT_EQ(made->options()->operation, 1);
    EXPECT_EQ(made->getDirections(), "Simplify each expression.");
    EXPECT_EQ(made->getDescription(), "Multiplying and Dividing Rational Expressions");
    made->options()->updateData(false);
    EXPECT_TRUE(made->options()->form()->IDC_DIVIDE->isChecked());
    threadSrand(4);
    std::unique_ptr<MExpQuestion> q = makeOneQuestion(*made);
    EXPECT_EQ(firstExpression(q->bodyList())->quotientStyle(), 102);
}

TEST(DivideRationalVariant, KeepsItsNameAndAStoredOperationThroughStoring)
{
    registerAlgebra1Topics();
    SetPtr<G> made(new MDivideRationalExpGenerator);
    made->operation = 2;
    made->settingsToDialog();
    const QByteArray bytes = storeObject(made.get());
    SetPtr<G> loaded(dynamic_cast<G*>(loadObject(bytes)));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MDivideRationalExpGenerator"));
    EXPECT_EQ(loaded->operation, 2);
    EXPECT_EQ(loaded->options()->operation, 2);
}

TEST(DivideRationalVariant, PassesTheKitOnEveryPreset)
{
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(multiplyRationalTopic("MDivideRationalExpGenerator"), options, 1000);
}

TEST(MultRationalExpGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A product or quotient that cancelled to a polynomial was the only
    // choice without a denominator.
    for (const char* className : { "MMultRationalExpGenerator", "MDivideRationalExpGenerator" }) {
        for (const MTopicOptions& options : multiplyRationalCases()) {
            QString lonely;
            const double share = loneAnswerFormShare(multiplyRationalTopic(className), options, 1000, &lonely);
            EXPECT_LE(share, kLoneAnswerFormLimit)
                << className << ", " << options.name.toStdString() << ": " << lonely.toStdString();
        }
    }
}

TEST(MultiplyRationalGenerator, OppositeFactorsLeaveNoDenominatorLeadingNegative)
{
    // The opposite of a common factor, multiplied out with a second factor,
    // once printed the denominator -a^2 + 4a - 3.
    expectDenominatorsLeadPositive("MMultRationalExpGenerator", [](MGenerator& set, qint32 complexity) {
        auto& g = static_cast<G&>(set);
        g.complexity = complexity;
        g.includeOppositeFactors = 1;
        g.operation = 2;
    });
}

TEST(MultRationalExpGenerator, AConstantOrALetterFractionAnswerHasAChoiceOfItsForm)
{
    // 1/3 stood alone among rational expressions (Defaults), and 10a²/3 among
    // monomials and fractions of numbers (Easy, monomials divided).
    expectFewKitGiveaways(multiplyRationalTopic(),
                          { topicPreset(MTopicPreset::kDefaults), topicPreset(MTopicPreset::kEasy) },
                          multiplyRationalCases(), { QStringLiteral("monomials, divide, bare") }, 300, 1);
}

}  // namespace mmultrationalexpgenerator_test
