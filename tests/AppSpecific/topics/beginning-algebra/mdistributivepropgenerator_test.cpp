// "The Distributive Property": the topic kit for every preset and option
// case, the stored form, the factors distributed, and the dialog's label.

#include "beginningalgebratopics.h"
#include "lookcues.h"

#include "topics/beginning-algebra/mdistributivepropgenerator.h"
#include "topics/beginning-algebra/mdistributivepropoptions.h"

#include "ui_mdistributivepropoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QSlider>

#include <cstring>
#include <memory>

namespace mdistributivepropgenerator_test {

namespace {

using G = MDistributivePropGenerator;

// The reference points into the question and is valid only as long as the question lives. The cast
// relies on the first object of the body being an expression.
const MExpression& bodyOf(const MExpQuestion& q)
{
    return *static_cast<const MExpression*>(q.bodyList().at(0)->getObject());
}

// The products of a factor and a sum in the expression, each as (factor, sum first).
void collectProducts(const MExpression& e, QList<std::pair<const MExpression*, bool>>& out)
{
    // Only products of exactly two children are considered, so 3(x + 2) is recorded as (3, false)
    // and (x + 2)3 as (3, true). A product without a sum, such as 3x, is searched further down.
    if (e.getKind() == kExpressionProduct && e.childCount() == 2) {
        const bool sumFirst = e.child(0).getKind() == kExpressionSum;
        if (sumFirst || e.child(1).getKind() == kExpressionSum) {
            out << std::make_pair(&e.child(sumFirst ? 1 : 0), sumFirst);
            // The search stops at a match, so nothing inside the factor or the sum is counted as
            // another product. The tests below rely on this when they expect an exact number.
            return;
        }
    }
    for (int i = 0; i < e.childCount(); ++i)
        collectProducts(e.child(i), out);
}

} // namespace

TEST(DistributivePropKit, EveryPresetAndCasePassesTheKit)
{
    // No further cases go to the worker threads here, so those run the presets only.
    expectKitChecks(distributivePropTopic(), distributivePropCases(), beginningAlgebraKitChecks());
}

TEST(DistributivePropGenerator, IsMadeByClassNameWithItsTextsAndStoresItsFieldsInOrder)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MDistributivePropGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Simplify each expression.");
    EXPECT_EQ(set->getDescription(), "Using The Distributive Property");
    EXPECT_EQ(set->options()->windowTitle(), "Using the Distributive Property");
    // Seven integers in the order of the fields: question type, size, format, complexity, variable
    // factor, left only and negative. Left only is the one flag that starts switched on.
    const qint32 defaults[] = { 0, 3, 0, 0, 0, 1, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MDistributivePropFields*>(set->options()), defaults, sizeof(defaults)), 0);
    const int largest[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100, 13, 13 };
    // The last two indexes lie outside the table and must fall back to 13, which no valid index
    // gives.
    const int index[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1 };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(index[i]), largest[i]) << index[i];
    std::unique_ptr<MQuestion> question(set->makeQuestion());
    EXPECT_EQ(question->getInstructionText(), "Simplify: ");
    // Checked a second time because making a question must leave the set's description as it was.
    EXPECT_EQ(set->getDescription(), "Using The Distributive Property");

    // Each of these six values differs from its default, so a field missing from the stored form
    // would show up. The question type stays 0.
    set->m_nNumberSize = 6;
    set->m_nNumberFormat = 2;
    set->m_nComplexity = 3;
    set->m_bDistVar = 1;
    set->m_bLeftOnly = 0;
    set->m_bNeg = 1;
    // The leading 1 is the version and the 0 after it the question type; the six values set above
    // follow in field order.
    const QByteArray expected = storedInts({ 1, 0, 6, 2, 3, 1, 0, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    SetPtr<G> fresh = newTopicSet<G>();
    expectFutureVersionRefused(*set, bytes, *fresh, 2);
    // The refused data holds size 6, so a size of 3 shows that the fresh set kept its default and
    // was not partly overwritten.
    EXPECT_EQ(fresh->m_nNumberSize, 3);
}

TEST(DistributivePropGenerator, AlwaysDistributingANegativeDistributesNegativeNumbersOnly)
{
    // Both settings of the variable factor are run because the negative option must win over it:
    // even with variable factors allowed, the factor has to be a number below zero.
    for (int variable = 0; variable < 2; ++variable) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = 3;
            g.m_bNeg = 1;
            g.m_bDistVar = variable;
        });
        threadSrand(41 + variable);
        for (int i = 0; i < 400; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_FALSE(q->isRejected());
            QList<std::pair<const MExpression*, bool>> products;
            collectProducts(bodyOf(*q), products);
            // Complexity 3 must give two products in each body. Stopping here also keeps the loop
            // below from passing on an empty list.
            ASSERT_EQ(products.size(), 2) << bodyOf(*q).toText().constData();
            for (const auto& p : products) {
                double v = 0;
                EXPECT_FALSE(p.first->hasVariables(false)) << bodyOf(*q).toText().constData();
                // The evaluation has to succeed before the sign is looked at. A factor without a
                // value fails here, as does zero.
                EXPECT_TRUE(p.first->evaluate(&v) && v < 0) << bodyOf(*q).toText().constData();
            }
        }
    }
}

TEST(DistributivePropGenerator, TheFactorStandsLeftUnlessAllowedOnEitherSide)
{
    for (int leftOnly = 0; leftOnly < 2; ++leftOnly) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            // Complexity 1 has a single product in each body, so the count of bodies with the sum
            // first can be set directly against the number of questions.
            g.m_nComplexity = 1;
            g.m_bLeftOnly = leftOnly;
            g.m_bDistVar = 1;
        });
        threadSrand(7);
        int sumFirst = 0;
        bool variableFactor = false;
        const int count = 600;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            QList<std::pair<const MExpression*, bool>> products;
            collectProducts(bodyOf(*q), products);
            ASSERT_EQ(products.size(), 1) << bodyOf(*q).toText().constData();
            sumFirst += products.at(0).second ? 1 : 0;
            // One factor with a variable among the 600 is enough: the option allows such factors
            // and does not demand them in each question.
            variableFactor = variableFactor || products.at(0).first->hasVariables(false);
        }
        EXPECT_TRUE(variableFactor);
        if (leftOnly) {
            // With the factor held to the left, one body written the other way round already
            // fails.
            EXPECT_EQ(sumFirst, 0);
        } else {
            // 35 percent written binomial first.
            EXPECT_GT(sumFirst, count / 4);
            // Of 600 questions about 210 are expected, and the limits are 150 and 270, so there
            // are 60 to spare on each side. The multiplication comes before the division because 9
            // / 20 alone would be 0 in integers.
            EXPECT_LT(sumFirst, count * 9 / 20);
        }
    }
}

TEST(DistributivePropOptions, TheLabelShowsTheLargestAndThePresetsKeepTheQuestionType)
{
    SetPtr<G> set = newTopicSet<G>();
    MDistributivePropOptions& dialog = *set->options();
    Ui::MDistributivePropOptions& ui = *dialog.form();
    dialog.updateData(false);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("(\u00b15)"));
    // Filling the controls does not refresh the label, which still shows the form's own text at
    // that point. This call works it out from the default size index 3, which stands for 10.
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    ui.numRange->setValue(7);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b150"));
    dialog.m_bMultipleChoice = 1;
    // Brings the question type into its control before the preset buttons are tried, so that it
    // cannot be lost if a handler reads the controls.
    dialog.updateData(false);
    dialog.onHardClicked();
    // The first entry is the question type set above and must stay 1. The size index 2 replaces
    // the 7 set on the slider.
    const qint32 hard[] = { 1, 2, 0, 3, 1, 1, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MDistributivePropFields*>(&dialog), hard, sizeof(hard)), 0);
    // Medium is chosen straight after hard, so it must also undo what hard switched on: the
    // complexity goes from 3 to 2 and the variable factor from 1 back to 0.
    dialog.onMediumClicked();
    const qint32 medium[] = { 1, 2, 0, 2, 0, 1, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MDistributivePropFields*>(&dialog), medium, sizeof(medium)), 0);
}

// The default limit applies, so no answer may be the only choice of its form. The check goes by
// names beginning "format", which the cases of this topic have.
TEST(DistributivePropChoices, TheAnswerHasAWrongChoiceOfItsForm)
{
    // "-r + r" once answered 0 among multiples of r by fractions, and
    // "2.2r - 0.03r" 2.17r among coefficients of one place.
    expectAnswersShareTheirForm(distributivePropTopic(), distributivePropCases());
}

// Three looks are compared over the presets: how a choice begins, which letters it holds, and each
// letter by itself. An answer of 0 among multiples of v would stand out by its letters.
TEST(DistributivePropChoices, TheAnswerStandsAmongChoicesOfItsSignsAndLetters)
{
    // "-9v + 9v" answered 0 among 4v, 5v and -3v, and "6x - 8 - 9x" answered
    // -3x - 8 among choices that all began with a plus.
    expectLooksWithoutCues(distributivePropTopic(), topicPresets(), { "a leading sign", "letters", "each letter" });
}

TEST(DistributivePropChoices, EachTermOfTheAnswerHasAWrongChoicePrintingItAlike)
{
    // 2x + 3.5 answered among -0.2x + 3.5, -1.3x + 3.5 and 2.5x + 3.5 (its
    // slips by decimals of the whole x term), and 5/3 n - 11/6 among n + 2,
    // n - 11/6 and 2n + 2: the answer alone in its count of decimal places or
    // of numbers in 2 to 7 % of the questions with fractions or decimals. A
    // table over the presets and those options.
    QList<MTopicOptions> cases = topicPresets();
    // The presets are in the list already, and their names do not begin with "format", so the
    // filter adds only the fraction and decimal cases and no preset twice.
    for (const MTopicOptions& options : distributivePropCases()) {
        if (options.name.startsWith("format 1") || options.name.startsWith("format 2"))
            cases << options;
    }
    // Four presets, and two formats with four complexities each. The selection depends on the
    // names of the cases, so a changed name stops the test here instead of quietly shrinking the
    // table.
    ASSERT_EQ(cases.size(), 4 + 8);
    expectNoCuesInLooks(distributivePropTopic(), cases,
                        { "the count of numbers", "the count of decimal places", "a decimal point", "fraction bars",
                          "a leading sign", "a minus between terms", "a plus between terms" },
                        3, 300);
}

}  // namespace mdistributivepropgenerator_test
