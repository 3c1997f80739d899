// "Percent of change": the topic kit for every preset and option case, each
// question worked out again from its two values in exact decimals with its
// rounding, the percent texts, the limits of the changes, the registration
// and the stored record.

#include "proportionstopics.h"

#include "topics/proportions/mpercentchangegenerator.h"
#include "topics/proportions/mpercentchangeoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>

#include <memory>

namespace mpercentchangegenerator_test {

namespace {

using G = MPercentChangeGenerator;

} // namespace

// Runs the shared kit over the topic with the same list of option cases that the read-back and
// wrong-choice tests below loop over, so a case added to that list reaches all three.
TEST(PercentChangeKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(percentChangeTopic(), percentChangeCases());
}

// Each option case runs twice, once for each rounding setting, and percentChangeProblem gets the
// same setting, so a question is worked out again under the rule it was made with. A non-empty
// text from it says what is wrong.
TEST(PercentChangeKit, AnswersReadBackWithTheirRounding)
{
    for (int rounding = 0; rounding <= 1; ++rounding) {
        for (const MTopicOptions& options : percentChangeCases()) {
            const MTopicOptions withRounding{ options.name, [&](MGenerator& g) {
                                                 // A case may bring no settings of its own; an empty
                                                 // apply is skipped rather than called.
                                                 if (options.apply)
                                                     options.apply(g);
                                                 // Set after the case's own settings, so the rounding
                                                 // of the loop wins over whatever the case chose.
                                                 static_cast<G&>(g).m_nRounding = rounding;
                                                 g.settingsToDialog();
                                             } };
            forEachTopicQuestion(percentChangeTopic(), withRounding, 7, 200, [&](const MExpQuestion& q) {
                const QString why = percentChangeProblem(q, rounding);
                EXPECT_TRUE(why.isEmpty()) << why.toStdString();
            }, true);
        }
    }
}

// The percent is taken of the first value, so swapping the two changes it: 8 to 9 is 1/8 = 12.5%,
// printed as 13% in whole percents, while 9 to 8 is 1/9 = 11.1%, printed as 11%.
TEST(PercentChangeGenerator, PercentTextsAndTheLimitsOfTheChange)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nRounding = 0; });
    EXPECT_EQ(G::changeText(*set->options(), 8, 9), "13% increase");
    EXPECT_EQ(G::changeText(*set->options(), 9, 8), "11% decrease");
    // Switches the same options object to tenths: 12.5% now keeps its tenth, and 100 to 112.34
    // drops from 12.34% to 12.3%.
    set->options()->m_nRounding = 1;
    EXPECT_EQ(G::changeText(*set->options(), 8, 9), "12.5% increase");
    EXPECT_EQ(G::changeText(*set->options(), 100, 112.34), "12.3% increase");
    // The rate goes in as a fraction, 0.025 for 2.5%, and false as the last argument gives a
    // decrease.
    EXPECT_EQ(G::rateText(*set->options(), 0.025, false), "2.5% decrease");

    threadSrand(9);
    for (int i = 0; i < 500; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        EXPECT_EQ(s[0], 135);
        // Entries 1 and 2 are the value before and the value after. They are widened to 64 bits so
        // that the multiplication by 50 below can't overflow.
        const qint64 a = s[1];
        const qint64 b = s[2];
        EXPECT_NE(a, b);
        // At most 100 %, at least 2 % (both bounds allowed).
        EXPECT_LE(std::llabs(b - a), a);
        // The lower bound without a division: from 200 to 204 gives 4 * 50 = 200, just allowed,
        // while 200 to 203 gives 150 and fails.
        EXPECT_GE(std::llabs(b - a) * 50, a);
        EXPECT_EQ(q->getInstructionText(), "Find the percent change: ");
    }
}

TEST(PercentChangeGenerator, IsMadeByClassNameAndStoresTheRoundingLast)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MPercentChangeGenerator");
    // An assertion rather than an expectation, because the record is dereferenced on the next
    // line.
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Find each percent change.  State if it is an increase or a decrease.");
    EXPECT_EQ(made->getDescription(), "Finding Percent Change");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Finding Percent Change");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MPercentChangeOptions");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 2;
        g.m_nRounding = 0;
        g.m_bAbove100 = 1;
        g.m_bBelow2 = 0;
        g.m_bUseUnits = 1;
    });
    // In the order the lambda sets them, the fields would read 1, 2, 0, 1, 0, 1 after the leading
    // 1. The record moves the rounding behind the others, which gives 1, 2, 1, 0, 1, 0.
    const QByteArray expected = storedInts({ 1, 1, 2, 1, 0, 1, 0 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
    set->options()->updateData(false);
    set->options()->optionsChanged();
    EXPECT_EQ(set->options()->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QStringLiteral("0 to 80"));
    // The hard preset raises the number size from 2 to 6, while the rounding and the units must
    // still hold the values set above.
    set->options()->onHardClicked();
    EXPECT_EQ(set->options()->m_nNumberSize, 6);
    EXPECT_EQ(set->options()->m_nRounding, 0);
    EXPECT_EQ(set->options()->m_bUseUnits, 1);
}

// 84 to 4 is a drop of 80/84, about 95%; dividing by the new value instead gives 80/4 = 2000%. A
// positive quantity that falls by 100% or more would end at zero or below, so such a choice could
// be ruled out without any work.
TEST(PercentChangeGenerator, NoChoiceDecreasesAPositiveQuantityByItsWholeOrMore)
{
    // "From 84 to 4" once offered "2000% decrease" beside the answer.
    for (const MTopicOptions& options : percentChangeCases()) {
        // Counts the decreases seen, so that a case whose choices never show one fails at the end
        // instead of passing unchecked.
        int decreases = 0;
        forEachTopicQuestion(percentChangeTopic(), options, 3, 600, [&](const MExpQuestion& q) {
            for (int i = 0; i < q.getNumChoices(); ++i) {
                const QString text = q.getChoiceText(i).toQString();
                if (!text.endsWith(QLatin1String("% decrease")))
                    continue;
                ++decreases;
                const double percent = text.left(text.indexOf(QLatin1Char('%'))).toDouble();
                EXPECT_LT(percent, 100) << options.name.toStdString() << ": " << text.toStdString();
            }
        }, true);
        EXPECT_GT(decreases, 0) << options.name.toStdString();
    }
}

}  // namespace mpercentchangegenerator_test
