// "Multiplying radical expressions": the topic kit for every preset and
// option case, the registration, the stored record, the dialog, and the
// shapes of the products and of their wrong choices.

#include "radicalexpressionstopics.h"
#include "twinrule.h"

#include "topics/radical-expressions/mmultiplyradicalsgenerator.h"
#include "topics/radical-expressions/mmultiplyradicalsoptions.h"

#include "ui_mmultiplyradicalsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <memory>

namespace mmultiplyradicalsgenerator_test {

namespace {

using G = MMultiplyRadicalsGenerator;

std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

bool hasChoiceOfValue(const MExpQuestion& q, double value)
{
    for (int c = 0; c < q.getNumChoices(); ++c) {
        if (std::fabs(valueOf(expressionIn(q.choiceAt(c))) - value) < 1e-9 * std::max(1.0, std::fabs(value)))
            return true;
    }
    return false;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(MultiplyRadicalsKit, SweepsStoresLoadsAndFillsOnThreads)
{
    const MTopicKitTopic topic = multiplyRadicalsTopic();
    expectKitChecks(topic, multiplyRadicalsCases(), radicalKitChecks(topic));
}

TEST(MultiplyRadicalsKit, WithoutAbsoluteValuesNoChoiceHoldsOne)
{
    expectNoAbsoluteValues(multiplyRadicalsTopic(), multiplyRadicalsCases(), [](const QString& name) { return name.contains(QStringLiteral("absolute")); });
}

// --- registration and the stored record ---------------------------------------------------------

TEST(MultiplyRadicalsGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MMultiplyRadicalsGenerator", "Simplify.", "Multiplying Radical Expressions", "Multiplying Radical Expressions", 800);
}

TEST(MultiplyRadicalsGenerator, StoresVersionOneAndTheSixFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 6;
        g.coefficientMode = 2;
        g.useVariables = 1;
        g.useAbsoluteValues = 0;
        g.complexity = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 6, 2, 1, 0, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(MultiplyRadicalsGenerator, LargestNumberOfEachSizeAndTheDirections)
{
    const int expected[] = { 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100 };
    for (int size = 0; size < 11; ++size)
        EXPECT_EQ(G::largestNumber(size), expected[size]);
    EXPECT_EQ(G::largestNumber(11), 13);
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useAbsoluteValues = 1; });
    EXPECT_EQ(set->getDirections(), "Simplify.");
    set->useVariables = 1;
    set->settingsToDialog();
    EXPECT_EQ(set->getDirections(), "Simplify.  Use absolute value signs when necessary.");
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(MultiplyRadicalsOptions, AbsoluteValuesNeedVariablesAndPresetsSetTheirFields)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    Ui::MMultiplyRadicalsOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b15"));
    EXPECT_FALSE(ui.IDC_USEABS->isEnabled());
    ui.IDC_USEVARS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_USEABS->isEnabled());
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, coefficients, complexity, variables, absolute;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 2, 0, 0, 0, 0 },
                         { &MQueryOptions::onMediumClicked, 2, 1, 1, 0, 0 },
                         { &MQueryOptions::onHardClicked, 4, 2, 2, 1, 0 } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MMultiplyRadicalsFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.coefficientMode, row.coefficients);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.useVariables, row.variables);
        EXPECT_EQ(f.useAbsoluteValues, row.absolute);
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
    EXPECT_TRUE(ui.IDC_BIBI->isChecked());
    EXPECT_TRUE(ui.IDC_ALWAYS->isChecked());
}

// --- the questions ----------------------------------------------------------------------------------

TEST(MultiplyRadicalsGenerator, MonomialsOfferTheRootOfTheSumAndThePlainProduct)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.coefficientMode = 0;
        g.useMultipleChoice = 1;
    });
    threadSrand(6);
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = expressionIn(made->bodyList());
        ASSERT_EQ(body.kind(), kExpressionProduct);
        ASSERT_EQ(body.childCount(), 2);
        const double ag = std::pow(valueOf(body.child(0)), 2);
        const double bf = std::pow(valueOf(body.child(1)), 2);
        EXPECT_TRUE(hasChoiceOfValue(*made, std::sqrt(ag + bf))) << printedText(made->bodyList()).toStdString();
        EXPECT_TRUE(hasChoiceOfValue(*made, ag * bf)) << printedText(made->bodyList()).toStdString();
    }
}

TEST(MultiplyRadicalsGenerator, EqualBinomialsAreShownSquared)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 2;
        g.coefficientMode = 0;
        g.numberSize = 0;
    });
    threadSrand(3);
    int squares = 0;
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*set);
        const MExpression& body = expressionIn(made->bodyList());
        if (body.kind() == kExpressionPower) {
            ++squares;
            EXPECT_EQ(body.child(0).kind(), kExpressionSum);
        } else {
            ASSERT_EQ(body.kind(), kExpressionProduct);
            EXPECT_FALSE(body.child(0).isEquivalentTo(body.child(1))) << printedText(made->bodyList()).toStdString();
        }
    }
    EXPECT_GT(squares, 0);
}

TEST(MultiplyRadicalsGenerator, OneProductInEitherOrderIsOneQuestion)
{
    // (4√(3b²))(5√(3b)) and (5√(3b))(4√(3b²)) were two questions of one set,
    // and so were two draws of one √3(√3 + √2).
    for (int complexity : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.complexity = complexity;
            g.numberSize = 0;
            g.useVariables = complexity == 0 ? 1 : 0;
            g.coefficientMode = complexity == 0 ? 2 : 0;
        });
        threadSrand(1);
        MTwinSignatures seen;
        for (int i = 0; i < 400; ++i) {
            const auto made = question(*set);
            const MExpression& body = expressionIn(made->bodyList());
            QStringList factors;
            for (int k = 0; k < body.childCount(); ++k)
                factors << body.child(k).toText().toQString().replace(QRegularExpression(QStringLiteral("[a-z]")),
                                                                     QStringLiteral("x"));
            factors.sort();
            seen.add(factors.join(QLatin1Char('|')), *made);
        }
        EXPECT_GT(seen.twins(), 0) << complexity;
    }
}

TEST(MultiplyRadicalsGenerator, SizeZeroBinomialTermsAreOnTwoAndThree)
{
    // L = 3: v and y are 1, so the binomial's radicals are on 2 and 3.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.numberSize = 0;
        g.coefficientMode = 0;
    });
    threadSrand(7);
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        const MExpression& body = expressionIn(made->bodyList());
        ASSERT_EQ(body.kind(), kExpressionProduct);
        const MExpression& binomial = body.child(1);
        ASSERT_EQ(binomial.kind(), kExpressionSum);
        for (int t = 0; t < 2; ++t) {
            const MExpression& term = binomial.child(t);
            if (term.kind() != kExpressionRoot)
                continue;
            const double square = std::pow(valueOf(term), 2);
            EXPECT_TRUE(std::fabs(square - 2) < 1e-9 || std::fabs(square - 3) < 1e-9) << square;
        }
    }
}

TEST(MultiplyRadicalsGenerator, TheAnswersSignsAreSharedByAWrongChoice)
{
    // An answer with a minus between its terms stood alone among sums (the
    // defaults and Medium: 22 % of their questions; its leading minus 14 %).
    expectFewCuesInLooks(multiplyRadicalsTopic(),
                         { QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                           QStringLiteral("a plus between terms") });
}

TEST(MultiplyRadicalsGenerator, WrongChoicesLookLikeTheAnswer)
{
    // Random wrong sums that collapsed into one term or lost their roots
    // beside two-term answers with roots (the defaults and Medium: radicals
    // 32 %, the count of terms 25 %, the count of numbers 48 % of their
    // questions).
    expectFewCuesInLooks(multiplyRadicalsTopic(),
                         { QStringLiteral("radicals"), QStringLiteral("the count of terms"),
                           QStringLiteral("the count of numbers") });
}

TEST(MultiplyRadicalsGenerator, LetteredAndSquaredProductsKeepTheirLooksAmongTheSlips)
{
    // The monomials' slips (the root of the radicands' product, of their
    // sum, the product without its root) were numbers beside an answer in
    // x: every question of the first case; an answer whose letter went
    // stood alone among radicals that all show it (size 0: 14 %); the
    // square of a binomial took the slip that forgets to double the middle
    // product, two numbers where the answer prints three (18 %).
    const QStringList names = { QStringLiteral("monomials with variables and absolute values, always coefficients"),
                                QStringLiteral("monomial times binomial, variables, size 0"),
                                QStringLiteral("binomials, never coefficients, largest") };
    const QList<MTopicOptions> cases = casesNamed(multiplyRadicalsCases(), names);
    ASSERT_EQ(cases.size(), names.size());
    expectFewCuesInLooks(multiplyRadicalsTopic(),
                         { QStringLiteral("letters"), QStringLiteral("each letter"), QStringLiteral("exponents"),
                           QStringLiteral("the count of numbers") },
                         cases);
}

}  // namespace mmultiplyradicalsgenerator_test
