// "Adding and subtracting radicals": the topic kit for every preset and
// option case, the registration, the stored record, the dialog, the
// smallest size and the running sums of the wrong choices.

#include "radicalexpressionstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/radical-expressions/maddradicalsgenerator.h"
#include "topics/radical-expressions/maddradicalsoptions.h"

#include "ui_maddradicalsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace maddradicalsgenerator_test {

namespace {

using G = MAddRadicalsGenerator;

std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

void collectTerms(const MExpression& e, std::vector<double>& terms)
{
    if (e.kind() != kExpressionSum) {
        terms.push_back(valueOf(e));
        return;
    }
    for (int t = 0; t < e.childCount(); ++t)
        collectTerms(e.child(t), terms);
}

// Whether target is a sum of at least one of the terms, each up to limit times.
bool isRunningSum(double target, const std::vector<double>& terms, int limit)
{
    std::vector<int> counts(terms.size(), 0);
    for (;;) {
        size_t k = 0;
        while (k < counts.size() && ++counts[k] > limit)
            counts[k++] = 0;
        if (k == counts.size())
            return false;
        double sum = 0;
        for (size_t t = 0; t < terms.size(); ++t)
            sum += counts[t] * terms[t];
        if (std::fabs(sum - target) < 1e-9 * std::max(1.0, std::fabs(target)))
            return true;
    }
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(AddRadicalsKit, SweepsStoresLoadsAndFillsOnThreads)
{
    const MTopicKitTopic topic = addRadicalsTopic();
    expectKitChecks(topic, addRadicalsCases(), radicalKitChecks(topic));
}

TEST(AddRadicalsKit, TwoRadicalsOfTheSmallestSizeAreExhausted)
{
    // One base radicand (2), each of three signed terms like or not: eight questions.
    expectExhaustionReported(addRadicalsTopic(), topicCase<G>("four radicals, size 0", [](G& g) {
                                 g.complexity = 2;
                                 g.numberSize = 0;
                             }),
                             10);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(AddRadicalsGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MAddRadicalsGenerator", "Simplify.", "Adding and Subtracting Radicals", "Adding and Subtracting Radicals", 680);
}

TEST(AddRadicalsGenerator, StoresVersionOneAndTheFiveFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 7;
        g.complexity = 2;
        g.haveCoefficients = 0;
        g.alreadyLike = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 7, 2, 0, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(AddRadicalsOptions, LabelShowsTheLargestNumberAndPresetsSetTheirFields)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8("\u00b16"));
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, complexity, coefficients, like;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 6, 0, 1, 1 },
                         { &MQueryOptions::onMediumClicked, 4, 1, 1, 0 },
                         { &MQueryOptions::onHardClicked, 5, 2, 1, 0 } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MAddRadicalsFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.haveCoefficients, row.coefficients);
        EXPECT_EQ(f.alreadyLike, row.like);
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
    EXPECT_TRUE(dialog->form()->IDC_4->isChecked());
}

// --- the questions ----------------------------------------------------------------------------------

TEST(AddRadicalsGenerator, SizeZeroHasCoefficientsMinusOneAndUnlikeTermsOfEight)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.numberSize = 0;
        g.complexity = 2;
    });
    threadSrand(2);
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = expressionIn(made->bodyList());
        std::vector<double> terms;
        collectTerms(body, terms);
        ASSERT_EQ(terms.size(), 4u);
        for (double v : terms) {
            // -sqrt(2) (like) or -sqrt(8) (unlike).
            EXPECT_TRUE(std::fabs(v + std::sqrt(2.0)) < 1e-12 || std::fabs(v + std::sqrt(8.0)) < 1e-12)
                << made->getQuestionText().toQString().toStdString();
        }
    }
}

TEST(AddRadicalsGenerator, WrongChoicesAreTheAnswerPlusQuestionTerms)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    threadSrand(8);
    for (int i = 0; i < 60; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = expressionIn(made->bodyList());
        std::vector<double> terms;
        collectTerms(body, terms);
        const MExpression& answerExpression = expressionIn(made->choiceAt(made->getCorrectIndex()));
        const double answer = valueOf(answerExpression);
        // A sum that cancels to a number has one wrong number beside it: a
        // running sum with its radical dropped.
        const bool numberAnswer = !answerExpression.hasNodeOfKind(kExpressionRoot);
        int numbers = 0;
        for (int c = 0; c < made->getNumChoices(); ++c) {
            if (c == made->getCorrectIndex())
                continue;
            if (numberAnswer && !expressionIn(made->choiceAt(c)).hasNodeOfKind(kExpressionRoot)) {
                ++numbers;
                continue;
            }
            // Or, where the last place shown passed a sum over, the answer
            // with one term's sign turned or the term doubled.
            const double value = valueOf(expressionIn(made->choiceAt(c)));
            bool slip = false;
            if (answerExpression.kind() == kExpressionSum) {
                for (int k = 0; k < answerExpression.childCount(); ++k) {
                    const double t = valueOf(answerExpression.child(k));
                    slip = slip || std::fabs(value - (answer - 2 * t)) < 1e-9 || std::fabs(value - (answer + t)) < 1e-9;
                }
            }
            EXPECT_TRUE(slip || isRunningSum(value - answer, terms, 12))
                << made->getQuestionText().toQString().toStdString() << " : "
                << made->getChoiceText(c).toQString().toStdString();
        }
        EXPECT_LE(numbers, 1) << made->getQuestionText().toQString().toStdString();
    }
}

TEST(AddRadicalsGenerator, TwoRadicalsShareTheirBaseRadicand)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.numberSize = 8;
    });
    threadSrand(4);
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        const MExpression& answer = expressionIn(made->choiceAt(made->getCorrectIndex()));
        // One like radical or 0.
        EXPECT_NE(answer.kind(), kExpressionSum) << made->getChoiceText(made->getCorrectIndex()).toQString().toStdString();
    }
}

TEST(AddRadicalsGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A sum whose radicals cancelled was the only choice without a root.
    for (const MTopicOptions& options : addRadicalsCases()) {
        QString lonely;
        const double share = loneAnswerFormShare(addRadicalsTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(AddRadicalsGenerator, TheAnswersSignsAreSharedByAWrongChoice)
{
    // An answer with a leading minus stood alone among running sums without
    // one (Easy: 8 % of its questions, the other presets 3 %).
    expectFewCuesInLooks(addRadicalsTopic(), { QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                                               QStringLiteral("a plus between terms") });
}

TEST(AddRadicalsGenerator, AHiddenCoefficientOfOneIsSharedByAWrongChoice)
{
    // -√6 (one number) stood alone among running sums that print their
    // coefficients (2√6, -2√6, 3√6) in 5 to 9 % of the questions.
    expectNoCuesInLooks(addRadicalsTopic(), addRadicalsCases(), { QStringLiteral("the count of numbers") }, 5, 300);
}

}  // namespace maddradicalsgenerator_test
