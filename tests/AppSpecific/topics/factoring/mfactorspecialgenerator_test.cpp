// "Special cases": the topic kit for every preset and option case, the
// stored form, the dialog's label and enabling rule, and the factors it
// draws (coprime, never factoring further, sums of squares that do not
// factor).

#include "factoringtopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "topicclasssets.h"
#include "twinrule.h"

#include "topics/factoring/mfactorspecialgenerator.h"
#include "topics/factoring/mfactorspecialoptions.h"

#include "ui_mfactorspecialoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace mfactorspecialgenerator_test {

namespace {

using G = MFactorSpecialGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

const MMathList& answerOf(const MExpQuestion& q)
{
    return q.choiceAt(q.getCorrectIndex());
}

} // namespace

TEST(FactorSpecialKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = specialFactorTopic();
    for (const MTopicOptions& options : specialFactorCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FactorSpecialKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = specialFactorTopic();
    for (const MTopicOptions& options : specialFactorCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(FactorSpecialKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(specialFactorTopic());
}

TEST(FactorSpecialKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = specialFactorTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(FactorSpecialKit, TooFewDistinctQuestionsReportExhaustion)
{
    // x² - v² with v from 1 to 5: five signatures.
    expectExhaustionReported(specialFactorTopic(), topicCase<G>("monic differences up to 5", [](G& g) {
                                 g.p_nComplexity = 0;
                                 g.p_bCoefficientNot1 = 0;
                                 g.p_nNumberSize = 0;
                             }),
                             10);
}

TEST(FactorSpecialGenerator, StoresVersionOneAndTheTenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nCommonFactor = 2;
        g.p_bCommonFactorVariable = 1;
        g.p_bTwoVariables = 0;
        g.p_bUnfactorable = 1;
        g.p_bVariableLast = 0;
        g.p_nComplexity = 1;
        g.p_nFactorDegree = 2;
        g.p_bCoefficientNot1 = 0;
        g.p_nNumberSize = 6;
    });
    const QByteArray expected = storedInts({ 1, 1, 2, 1, 0, 1, 0, 1, 2, 0, 6 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(FactorSpecialGenerator, RangeLabelAndCommonFactorVariableFollowTheOptions)
{
    const int expected[][2] = { { 0, 5 }, { 1, 7 }, { 2, 10 }, { 3, 12 }, { 4, 14 }, { 5, 16 }, { 6, 20 }, { 7, 50 }, { -1, 10 } };
    for (const auto& row : expected)
        EXPECT_EQ(G::maxNumberOfIndex(row[0]), row[1]) << row[0];
    SetPtr<G> set = newTopicSet<G>();
    MFactorSpecialOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("(\u00b15)"));
    EXPECT_FALSE(dialog.form()->IDC_CFVARIABLE->isEnabled());
    dialog.form()->numRange->setValue(7);
    dialog.form()->IDC_CFALWAYS->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("(\u00b150)"));
    EXPECT_TRUE(dialog.form()->IDC_CFVARIABLE->isEnabled());
}

TEST(FactorSpecialGenerator, FactorsAreCoprimeAndNeverFactorFurther)
{
    struct Case
    {
        int degree;
        int complexity;
        int coefficientNot1;
    };
    const Case cases[] = { { 1, 0, 0 }, { 1, 1, 1 }, { 2, 0, 0 }, { 2, 2, 1 }, { 0, 2, 1 } };
    threadSrand(11);
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.p_nFactorDegree = c.degree;
            g.p_nComplexity = c.complexity;
            g.p_bCoefficientNot1 = c.coefficientNot1;
            g.p_bVariableLast = 1;
            g.p_nNumberSize = 7;
        });
        for (int i = 0; i < 5000; ++i) {
            G::Factors f;
            MAttemptBudget budget;
            ASSERT_TRUE(G::makeFactors(*set->options(), f, budget));
            ASSERT_EQ(gcd(f.A, f.B), 1) << f.A << " " << f.B;
            const int a = std::abs(f.A);
            const int b = std::abs(f.B);
            if (c.degree == 2) {
                // x⁶ - 64 = (x³ + 8)(x³ - 8) and (x³ + 8)² are never asked.
                ASSERT_FALSE(isPerfectPower(a, 3) && isPerfectPower(b, 3)) << f.A << " " << f.B;
            } else if (c.degree == 1 && (f.difference() || (f.A < 0) != (f.B < 0))) {
                ASSERT_FALSE(isPerfectSquare(a) && isPerfectSquare(b)) << f.A << " " << f.B;
            }
        }
    }
}

TEST(FactorSpecialGenerator, UnfactorableSumsAnswerByTheCommonFactorOption)
{
    for (int commonFactor : { 0, 2 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.p_nComplexity = 0;
            g.p_bUnfactorable = 1;
            g.p_nCommonFactor = commonFactor;
            g.p_nFactorDegree = 1;
            g.p_nNumberSize = 4;
        });
        threadSrand(3);
        int sums = 0;
        for (int i = 0; i < 1500; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            if (q->getSignature()[6] != 1)
                continue;
            ++sums;
            const MMathList& answer = answerOf(*q);
            ASSERT_EQ(answer.count(), 1);
            if (commonFactor == 0) {
                ASSERT_EQ(answer.at(0)->type(), kMathObjectText);
                EXPECT_EQ(answer.at(0)->toText().toQString(), QStringLiteral("Not factorable"));
            } else {
                ASSERT_EQ(answer.at(0)->type(), kMathObjectExpression);
            }
            // A²x⁴ + B² factors when 2AB is a square (x⁴ + 4). The body is
            // m(A²x⁴ + B²), with A and B coprime: m is the greatest common
            // divisor of its values at 0 and the difference at 1.
            const MExpression& body = *static_cast<const MExpression*>(q->bodyList().at(0)->getObject());
            double atZero = 0;
            double atOne = 0;
            ASSERT_TRUE(body.evaluate(&atZero, body.getSingleVariable(), 0));
            ASSERT_TRUE(body.evaluate(&atOne, body.getSingleVariable(), 1));
            const int squareB = int(std::lround(atZero));
            const int squareA = int(std::lround(atOne - atZero));
            const int m = gcd(squareA, squareB);
            const long long twiceAB = 2LL * std::lround(std::sqrt(double(squareA / m) * double(squareB / m)));
            EXPECT_FALSE(twiceAB > 0 && isPerfectSquare(int(twiceAB))) << twiceAB;
        }
        EXPECT_GT(sums, 40);
    }
}

TEST(FactorSpecialGenerator, OnePolynomialSignsAlikeWhateverItsLettersAndItsDraw)
{
    // Medium asked 36 - 12b + b² as (b - 6)² and 36 - 12k + k² as (6 - k)²,
    // the variable put last: one question.
    EXPECT_GT(printedTwinsSignAlike("MFactorSpecialGenerator", topicPreset(MTopicPreset::kMedium), 137, 3000), 0);
    EXPECT_GT(printedTwinsSignAlike("MFactorSpecialGenerator", topicPreset(MTopicPreset::kHard), 5, 3000), 0);
}

TEST(FactorSpecialGenerator, OnlyNotFactorableOrALetterOnlySquareStandsAloneInItsForm)
{
    // The allowance of the sweep holds for the worded answer, and for the
    // square of two letters alone ((x^2 + y^2)^2): each rule's wrong choice
    // keeps a number or a minus sign unless it is that answer again. Every
    // other factorization has a wrong choice of its form beside it.
    const auto allowed = [](const MExpQuestion& q) {
        if (q.getChoiceText(q.getCorrectIndex()) == "Not factorable")
            return true;
        const choiceforms::MPrintedLooks looks = choiceforms::printedLooks(q.choiceAt(q.getCorrectIndex()));
        return !looks.number && !looks.minus;
    };
    for (const MTopicOptions& options : specialFactorCases()) {
        QString found;
        kitGiveaways(specialFactorTopic(), options, 29, 120, &found, allowed);
        EXPECT_TRUE(found.isEmpty()) << options.name.toStdString() << ": " << found.toStdString();
    }
}

TEST(FactorSpecialGenerator, WrongChoicesShareTheAnswersLooks)
{
    // "Not factorable" stood beside factorizations on every preset, where no
    // question is keyed so (17 % of questions); a slip of the x term's sign
    // led with a minus no answer showed (18.6 % on the defaults); and
    // (x - 3)^2 was the only choice without a plus among the slips'
    // (x + 3)(x - 3) and (x + 9)^2 (11 % on every preset).
    const QList<int> looks{ kLookWords, kLookLeadingSign, kLookPlusBetweenTerms, kLookMinusBetweenTerms };
    for (const MTopicOptions& options : specialFactorCases()) {
        const MLooksApart apart = looksApart(specialFactorTopic(), options, looks, 31, 400, 8);
        EXPECT_TRUE(apart.wrongOnly.isEmpty()) << options.name.toStdString() << ": "
                                               << apart.wrongOnly.join(QStringLiteral("; ")).toStdString();
        EXPECT_LE(apart.answerAlone, 4) << options.name.toStdString() << ": " << apart.example.toStdString();
    }
}

TEST(FactorSpecialGenerator, WhereEveryAnswerHasACommonFactorSoDoesEveryChoice)
{
    // Hard's slips without the common factor, (x + 9)(x - 9) beside
    // 4(x + 9)(x - 9) and 4((x - 9)^2), held a number fewer than any
    // answer (19.5 % of questions).
    for (const MTopicOptions& options : specialFactorCases()) {
        if (options.name != QLatin1String("Hard") && !options.name.contains(QLatin1String("always a factor")))
            continue;
        int bare = 0;
        QString example;
        forEachTopicQuestion(specialFactorTopic(), options, 23, 300, [&](const MExpQuestion& q) {
            for (int i = 0; i < shownChoiceCount(q); ++i) {
                if (q.getChoiceText(i).toQString().startsWith(QLatin1Char('('))) {
                    ++bare;
                    example = describeChoices(q);
                    break;
                }
            }
        }, true);
        EXPECT_EQ(bare, 0) << options.name.toStdString() << ": " << example.toStdString();
    }
}

}  // namespace mfactorspecialgenerator_test
