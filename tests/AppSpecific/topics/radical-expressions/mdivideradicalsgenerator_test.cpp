// "Dividing radical expressions": the topic kit for every preset and option
// case, the registration, the stored record of both versions, the dialog's
// rules and the shapes of the quotients and their wrong choices.

#include "radicalexpressionstopics.h"
#include "loneanswerform.h"

#include "topics/radical-expressions/mdivideradicalsgenerator.h"
#include "topics/radical-expressions/mdivideradicalsoptions.h"

#include "ui_mdivideradicalsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <cstring>
#include <memory>

namespace mdivideradicalsgenerator_test {

namespace {

using G = MDivideRadicalsGenerator;

std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(DivideRadicalsKit, SweepsStoresLoadsAndFillsOnThreads)
{
    const MTopicKitTopic topic = divideRadicalsTopic();
    expectKitChecks(topic, divideRadicalsCases(), radicalKitChecks(topic));
}

TEST(DivideRadicalsKit, WithoutAbsoluteValuesNoChoiceHoldsOne)
{
    expectNoAbsoluteValues(divideRadicalsTopic(), divideRadicalsCases(),
                           [](const QString& name) { return name.contains(QStringLiteral("absolute")); });
}

// --- registration and the stored record ---------------------------------------------------------

TEST(DivideRadicalsGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MDivideRadicalsGenerator", "Simplify.", "Dividing Radical Expressions",
                     "Dividing Radical Expressions", 480);
}

TEST(DivideRadicalsGenerator, StoresVersionTwoAndLoadsVersionOneWithoutMultiplying)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 6;
        g.useVariables = 1;
        g.complexity = 1;
        g.coefficientMode = 2;
        g.mustMultiply = 1;
    });
    const QByteArray expected = storedInts({ 2, 1, 6, 1, 0, 1, 2, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    const qint32 six[] = { 1, 3, 1, 1, 0, 0 };
    const QByteArray bytes = storedSet(*set, storedInts({ 1 }) + storedInts(six));
    SetPtr<G> loaded = newTopicSet<G>([](G& g) { g.mustMultiply = 1; });
    loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(std::memcmp(static_cast<const MDivideRadicalsFields*>(loaded.get()), six, sizeof(six)), 0);
    EXPECT_EQ(loaded->mustMultiply, 0);
    EXPECT_EQ(loaded->options()->mustMultiply, 0);

    SetPtr<G> fresh = newTopicSet<G>();
    expectFutureVersionRefused(*set, bytes, *fresh, 3);
}

TEST(DivideRadicalsGenerator, LargestNumbersAndExponentLimits)
{
    const int expected[] = { 3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100 };
    for (int size = 0; size < 11; ++size) {
        EXPECT_EQ(G::largestNumber(size), expected[size]);
        EXPECT_EQ(G::exponentLimit(expected[size]), size == 10 ? 33 : (size == 9 ? 6 : 4));
    }
    EXPECT_EQ(G::largestNumber(12), 13);
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(DivideRadicalsOptions, BinomialDenominatorsForceMultiplyingAndMonomialsMayForbidVariables)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.useVariables = 1;
    });
    auto* dialog = set->options();
    Ui::MDivideRadicalsOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b15"));
    // Monomial over monomial without multiplying: no variables.
    EXPECT_FALSE(ui.IDC_USEVARS->isEnabled());
    EXPECT_EQ(dialog->useVariables, 0);
    EXPECT_FALSE(ui.IDC_USEABS->isEnabled());
    for (QRadioButton* binomial : { ui.IDC_MONOMIALBINOMIAL, ui.IDC_BINOMIALBINOMIAL }) {
        ui.IDC_MUSTMULT->setChecked(false);
        binomial->setChecked(true);
        dialog->optionsChanged();
        EXPECT_TRUE(ui.IDC_MUSTMULT->isChecked());
        EXPECT_FALSE(ui.IDC_MUSTMULT->isEnabled());
        EXPECT_TRUE(ui.IDC_USEVARS->isEnabled());
        EXPECT_EQ(dialog->mustMultiply, 1);
    }
    ui.IDC_BINOMIALMONOMIAL->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_MUSTMULT->isEnabled());
}

TEST(DivideRadicalsOptions, PresetsSetTheirFields)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 complexity, variables, multiply;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 0, 0, 0 },
                         { &MQueryOptions::onMediumClicked, 2, 0, 1 },
                         { &MQueryOptions::onHardClicked, 3, 1, 1 } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MDivideRadicalsFields& f = *dialog;
        EXPECT_EQ(f.numberSize, 2);
        EXPECT_EQ(f.coefficientMode, 1);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.useVariables, row.variables);
        EXPECT_EQ(f.useAbsoluteValues, 0);
        EXPECT_EQ(f.mustMultiply, row.multiply);
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(DivideRadicalsGenerator, WrongChoicesCarryTheQuestionsLetters)
{
    // The reciprocal and the other quotients are drawn in the question's
    // letters: quotients of numbers alone beside an answer in x were struck
    // out at a glance (Hard: every question).
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useVariables = 1;
        g.complexity = 1;
        g.useMultipleChoice = 1;
    });
    threadSrand(12);
    int reciprocals = 0;
    int lettered = 0;
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = expressionIn(made->bodyList());
        ASSERT_EQ(body.kind(), kExpressionQuotient);
        MExpression reciprocal(kExpressionQuotient, body.child(1), body.child(0));
        const QString letters = body.listVariableLetters(false).toQString();
        for (int c = 0; c < made->getNumChoices(); ++c) {
            const MExpression& choice = expressionIn(made->choiceAt(c));
            if (c == made->getCorrectIndex() || !choice.hasVariables(false))
                continue;
            ++lettered;
            for (const QChar letter : choice.listVariableLetters(false).toQString())
                EXPECT_TRUE(letters.contains(letter)) << printedText(made->choiceAt(c)).toStdString();
            reciprocals += samePositiveValue(choice, reciprocal) ? 1 : 0;
        }
    }
    EXPECT_GT(reciprocals, 30);
    EXPECT_GT(lettered, 200);
}

TEST(DivideRadicalsGenerator, WrongChoicesShareTheAnswersLettersAndSigns)
{
    // Hard: the answer alone with letters (100 % of its questions), and a
    // rationalised answer alone in its signs (√5 - √2 among sums: 14 % on the
    // defaults and Medium).
    expectFewCuesInLooks(divideRadicalsTopic(),
                         { QStringLiteral("letters"), QStringLiteral("a leading sign"),
                           QStringLiteral("a plus between terms"), QStringLiteral("fraction bars") });
}

TEST(DivideRadicalsGenerator, WrongChoicesLookLikeTheAnswer)
{
    // Quotients printing more or fewer numbers than the answer (the
    // defaults and Medium: 17 % of their questions), and Hard's answer alone
    // with an exponent or a minus between terms (7 %, 2 %).
    expectFewCuesInLooks(divideRadicalsTopic(),
                         { QStringLiteral("the count of numbers"), QStringLiteral("exponents"),
                           QStringLiteral("a minus between terms") });
}

TEST(DivideRadicalsGenerator, LetteredQuotientsPrintAsManyNumbersAsTheirWrongChoices)
{
    // With variables in every case, not only on Hard: the answer alone in
    // its count of numbers (binomials over monomials with coefficients 7 %,
    // monomials over binomials 2 %).
    const QStringList names = { QStringLiteral("binomial over monomial, variables, always coefficients"),
                                QStringLiteral("monomial over binomial with variables, never coefficients, size 7") };
    const QList<MTopicOptions> cases = casesNamed(divideRadicalsCases(), names);
    ASSERT_EQ(cases.size(), names.size());
    expectFewCuesInLooks(divideRadicalsTopic(), { QStringLiteral("the count of numbers") }, cases);
}

TEST(DivideRadicalsGenerator, NoDenominatorIsZero)
{
    // Integer monomials against radicals of equal value: 2x^2 - 2 root(x^4).
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useVariables = 1;
        g.complexity = 3;
        g.numberSize = 0;
        g.useMultipleChoice = 1;
    });
    threadSrand(15);
    for (int i = 0; i < 300; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = expressionIn(made->bodyList());
        MExpression bottom = body.child(1);
        bottom.simplify(600);
        EXPECT_FALSE(bottom.isEquivalentTo(MExpression(0))) << printedText(made->bodyList()).toStdString();
    }
}

TEST(DivideRadicalsGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A root-free or whole quotient stood alone among the others.
    for (const MTopicOptions& options : divideRadicalsCases()) {
        const MChoiceFormCount& forms = radicalCaseCounts().of(divideRadicalsTopic(), options).forms;
        EXPECT_LE(forms.loneShare(), kLoneAnswerFormLimit) << options.name.toStdString() << ": "
                                                           << forms.lonely.toStdString();
    }
}

}  // namespace mdivideradicalsgenerator_test
