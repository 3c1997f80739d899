// "Percents": the topic kit for every preset and option case, each question
// worked out again from its sentence in exact decimals, the quantity texts
// and the rounding, the registration and the stored record.

#include "proportionstopics.h"
#include "lookcues.h"
#include "choicerules.h"

#include "topics/proportions/mpercentgenerator.h"
#include "topics/proportions/mpercentoptions.h"
#include "topics/proportions/percenttext.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRegularExpression>

#include <memory>

namespace mpercentgenerator_test {

namespace {

using G = MPercentGenerator;

} // namespace

TEST(PercentKit, EveryPresetAndCasePassesTheKitAndReadsBackExactly)
{
    expectKitChecks(percentTopic(), percentCases());
}

// Covers three helpers. A quantity of exactly 1 takes the singular unit, and dollars show cents
// only when the amount isn't whole: $12 but $12.50.
TEST(PercentText, QuantitiesNumbersAndRounding)
{
    const struct
    {
        double x;
        int unit;
        const char* text;
    } cases[] = { { 1, 1, "1 minute" }, { 1.5, 1, "1.5 minutes" }, { 12, 0, "$12" },  { 12.5, 0, "$12.50" },
                  { 3, 6, "3 inches" }, { 2, 2, "2 ft" },          { 1, 4, "1 gram" }, { 0.25, 8, "0.25 hours" } };
    for (const auto& c : cases) {
        // A copy, because the function takes the unit by reference and may write to it. A unit
        // that is already chosen must come back unchanged.
        int unit = c.unit;
        EXPECT_EQ(formatQuantityWithUnit(c.x, unit), c.text);
        EXPECT_EQ(unit, c.unit);
    }
    threadSrand(3);
    for (int i = 0; i < 200; ++i) {
        // With -1 the function picks a unit itself and writes it back. The pick must lie in 1 to
        // 8, so dollars, unit 0, are never drawn.
        int unit = -1;
        formatQuantityWithUnit(2.5, unit);
        EXPECT_TRUE(unit >= 1 && unit <= 8) << unit;
    }
    // Six significant digits, a common default for printing doubles, would turn this into
    // 1.00009e+08.
    EXPECT_EQ(formatPlainNumber(100009000), "100009000");
    EXPECT_EQ(formatPlainNumber(0.05), "0.05");
    EXPECT_EQ(formatPlainNumber(-0.0), "0");
    EXPECT_EQ(formatPlainNumber(12.5), "12.5");
    // Half away from zero on the decimal value: 2.05 is stored just below it.
    const struct
    {
        double x;
        // The unit takes part in choosing the places: 2.05 goes to 2.1 with no unit or with unit
        // 3, but stays 2.05 in dollars. Small values keep hundredths in other units too, as 0.125
        // becomes 0.13.
        int unit;
        double rounded;
    } rounding[] = { { 2.05, -1, 2.1 }, { 2.05, 3, 2.1 }, { 2.05, 0, 2.05 }, { 1.995, -1, 2.0 },
                     { 0.125, 1, 0.13 }, { 12.345, 0, 12.35 }, { 12.25, 5, 12.3 },
                     // A large whole keeps its last digit.
                     { 9348 * 100 / 0.16, 0, 5842500 } };
    for (const auto& r : rounding) {
        // The rounding changes its argument in place, so it works on a copy and the message can
        // still show the value given.
        double x = r.x;
        roundPercentAnswer(x, r.unit);
        EXPECT_DOUBLE_EQ(x, r.rounded) << r.x;
    }
}

// Both limits are switched off here, so percents above 100 and the very small ones must not turn
// up in the questions that ask for the percent.
TEST(PercentGenerator, AnyGivesEachKindAndTheLimitsHold)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bAbove100 = 0;
        g.m_bBelow1 = 0;
    });
    threadSrand(5);
    int kinds[3] = {};
    for (int i = 0; i < 600; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        // Must stop the test on failure, since the kind is used as an index into the three
        // counters on the next line.
        ASSERT_TRUE(s[1] >= 0 && s[1] <= 2);
        ++kinds[s[1]];
        EXPECT_TRUE(q->getInstructionText().isEmpty());
        const QString text = q->getChoiceText(q->getCorrectIndex()).toQString();
        if (s[1] == 0) {
            // Part and whole: above 1 % and at most 100 %.
            EXPECT_LE(s[2], s[3]);
            // Part over whole above 1%, without a division: 2 of 100 gives 200 > 100 and passes, 1
            // of 100 gives 100 > 100 and fails. The 64-bit product can't overflow.
            EXPECT_GT(qint64(s[2]) * 100, qint64(s[3]));
        }
        EXPECT_TRUE(percentProblem(*q).isEmpty()) << percentProblem(*q).toStdString();
        // Catches a number printed in exponent form, such as 1e+06. A unit word like "minutes"
        // would trip it as well, so the check suits answers without units only.
        EXPECT_FALSE(text.contains(QLatin1Char('e')));
    }
    // 600 draws over three kinds average 200 each if they are equally likely; the floor of 150
    // leaves room for chance.
    for (int k : kinds)
        EXPECT_GT(k, 150);
}

// 0.2% of 1 is 0.002, which is 0 in hundredths. The settings aim at such cases, with the smallest
// number size and percents below 1 allowed, and run without and with units.
TEST(PercentGenerator, FindThePartNeverAnswersZero)
{
    // Small percents of small wholes ("0.2% of 1") once rounded the part to 0.
    for (int units = 0; units < 2; ++units) {
        SCOPED_TRACE(units);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = 1;
            g.m_nNumberSize = 0;
            g.m_bBelow1 = 1;
            g.m_bUseUnits = units;
        });
        threadSrand(3);
        for (int i = 0; i < 1500; ++i) {
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
            ASSERT_FALSE(q->isRejected());
            const QString answer = q->getChoiceText(q->getCorrectIndex()).toQString();
            EXPECT_NE(q->getSignature()[2], 0) << answer.toStdString();
            // Strips the dollar sign or the unit word so that the rest reads as a number: "1.5
            // minutes" becomes 1.5. The removal edits a copy because the message needs the full
            // answer. A text that can't be read converts to 0 and so fails too.
            const QString digits = QString(answer).remove(QRegularExpression(QStringLiteral("[^0-9.]")));
            EXPECT_NE(digits.toDouble(), 0) << answer.toStdString();
        }
    }
}

TEST(PercentGenerator, IsMadeByClassNameAndStoresItsFieldsInOrder)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MPercentGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Solve each problem.");
    EXPECT_EQ(made->getDescription(), "Percents");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Percent Problems");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MPercentOptions");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 6;
        g.m_nComplexity = 1;
        g.m_bAbove100 = 0;
        g.m_bBelow1 = 1;
        g.m_bUseUnits = 1;
    });
    // After the leading 1 the numbers follow the order in which the lambda sets the fields. The
    // comparison is on the raw bytes, so moving, adding or dropping a stored field breaks it.
    const QByteArray expected = storedInts({ 1, 1, 6, 1, 0, 1, 1 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
    set->options()->updateData(false);
    set->options()->optionsChanged();
    EXPECT_EQ(set->options()->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QStringLiteral("0 to 800"));
    // The easy preset moves the number size from 6 to 2 and the complexity from 1 to 3, while the
    // units stay switched on.
    set->options()->onEasyClicked();
    EXPECT_EQ(set->options()->m_bUseUnits, 1);
    EXPECT_EQ(set->options()->m_nNumberSize, 2);
    EXPECT_EQ(set->options()->m_nComplexity, 3);
}

// In the example 52% stood alone as a whole percent: 100/52 gives both 192.3% and 1.92%, and the
// other two had tenths.
TEST(PercentGenerator, AnAnswerOfTenthsOrWholesHasAWrongChoiceOfItsPlaces)
{
    // "What percent of 100 is 52?" once offered 52% among 192.3%, 1.92%,
    // 139.7% and 3.6%. Only an answer of 2 or less, rounded to hundredths,
    // may still stand alone in its places.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nQuestionType = 1; });
    threadSrand(11);
    int aloneAboveTwo = 0;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_FALSE(q->isRejected());
        const QString form = percentChoiceForm(*q->choiceAt(q->getCorrectIndex()).at(0));
        // Answers whose form contains ".2" are let through as the hundredths excused above; any
        // other answer that gives itself away is counted, and the count must end at zero.
        if (!form.contains(QLatin1String(".2")) && answerGivesItselfAway(*q))
            ++aloneAboveTwo;
    }
    EXPECT_EQ(aloneAboveTwo, 0);
}

// 1.08 was the only choice with two places, so its look alone gave it away. In the other example
// 1.68 is the inverted ratio 52/30.9, with one place more than the right 59.4. The check covers
// the presets only, not the option cases.
TEST(PercentChoices, TheAnswersPlacesAreSharedAndWrongPercentsKeepTheAnswersTenths)
{
    // "6% of 18 is what?" once answered 1.08 among 108, 7031 and 300, and
    // "What percent of 52 is 30.9?" 59.4% beside 1.68%.
    expectLooksWithoutCues(percentTopic(), topicPresets(), { "the count of decimal places" }, 1000);
}

}  // namespace mpercentgenerator_test
