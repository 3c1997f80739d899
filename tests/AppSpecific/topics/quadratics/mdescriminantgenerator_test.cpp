// "Understanding the discriminant": the topic kit for every preset and
// option case, with every answer checked against the D of the body itself;
// the stored order, the texts that follow the question kind, the three
// fixed choices of "state the number", and the type texts with and without
// telling rational from irrational.

#include "quadraticstopics.h"
#include "choicerules.h"

#include "topics/quadratics/mdescriminantgenerator.h"
#include "topics/quadratics/mdescriminantoptions.h"

#include "ui_mdescriminantoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>

#include <memory>
#include <set>

namespace mdescriminantgenerator_test {

namespace {

using G = MDescriminantGenerator;

// Passes the set to the shared quadratic helper; the caller owns the question it gets back.
std::unique_ptr<MExpQuestion> make(G& set)
{
    return makeQuadraticQuestion(set);
}

} // namespace

TEST(DescriminantKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(discriminantTopic(), discriminantCases(), quadraticEquationKitChecks());
}

// With numbers from -4 to 4, a has 8 values and b and c have 9 each: 8 * (81 - 1) = 640. Asking
// for 700 distinct questions therefore cannot succeed. Raising numberSize or allowing other
// equation forms would change that count, so 700 has to be reconsidered along with them.
TEST(DescriminantKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Up to 4 there are 640 triples (a ≠ 0, b and c not both 0).
    expectExhaustionReported(discriminantTopic(), topicCase<G>("state, smallest numbers", [](G& g) {
                                 g.questionKind = 1;
                                 g.equationForm = 0;
                                 g.numberSize = 0;
                             }),
                             700);
}

TEST(DescriminantGenerator, StoresItsFieldsAndFollowsTheKindsTexts)
{
    // The size 8 and the form 3 differ from the other values, so moving either one in the stored
    // order changes the fingerprint.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 8;
        g.questionKind = 1;
        g.equationForm = 3;
        g.discriminateKinds = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // Six integers for the five fields set above. Adding, dropping or moving a stored field
        // breaks this comparison.
        for (qint32 v : { 1, 1, 8, 1, 3, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_STREQ(set->getDescription().constData(), "Using the Discriminant to Find the Number of Real Solutions");
    EXPECT_STREQ(set->getEffectiveDirections().constData(),
                 "Use the discriminant to determine the number of real solutions to each equation.");
    MDescriminantOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Using the Discriminant"));
    // The dialog is filled and told of the change before its label is read; the label then shows
    // 50, the largest number for size 8.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("50"));
    // Indexes 10 and -1 lie outside the table and give 13. They are not drawn to the nearest row,
    // which would give 100 and 4.
    const int sizes[][2] = { { 0, 4 }, { 1, 6 }, { 6, 16 }, { 7, 20 }, { 9, 100 }, { 10, 13 }, { -1, 13 } };
    for (const auto& row : sizes)
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];
}

TEST(DescriminantGenerator, StatingTheNumberOffersExactlyNoneOneAndTwo)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.questionKind = 1;
        g.useMultipleChoice = 1;
    });
    // The fixed seed makes the run repeatable. The checks on variety at the end of this test and
    // the next depend on it and on the number of questions drawn.
    threadSrand(17);
    std::set<QString> answers;
    for (int i = 0; i < 300; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        // An assertion that stops the test, because the loop below reads choices 0 to 2.
        ASSERT_EQ(q->getNumChoices(), 3);
        std::set<QString> choices;
        for (int k = 0; k < 3; ++k)
            choices.insert(discriminantChoiceText(q->choiceAt(k)));
        // Comparing sets ignores the order of the choices and still catches a repeated one, which
        // would leave fewer than three entries.
        EXPECT_EQ(choices, (std::set<QString>{ "None", "One", "Two" }));
        answers.insert(discriminantChoiceText(q->choiceAt(q->getCorrectIndex())));
        EXPECT_STREQ(q->getInstructionText().constData(), "State the number of real solutions: ");
    }
    // Each of the three must have been the right answer at least once, so a generator stuck on one
    // or two counts fails.
    EXPECT_EQ(answers.size(), 3u);
}

TEST(DescriminantGenerator, TypeTextsTellRationalFromIrrationalOnlyWhenAsked)
{
    for (int discriminate : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.questionKind = 2;
            g.discriminateKinds = discriminate;
        });
        threadSrand(23);
        std::set<QString> types;
        for (int i = 0; i < 400; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            // For this kind the text has two parts around " ; ", and the second is the type of
            // solutions. The size is asserted before that part is read.
            const QStringList parts = discriminantChoiceText(q->choiceAt(q->getCorrectIndex())).split(" ; ");
            ASSERT_EQ(parts.size(), 2);
            types.insert(parts.at(1));
            EXPECT_FALSE(parts.at(1).contains("irrational") && !discriminate);
        }
        const std::set<QString> expected = discriminate
            ? std::set<QString>{ "one rational solution", "two rational solutions", "two irrational solutions",
                                 "two imaginary solutions" }
            : std::set<QString>{ "one real solution", "two real solutions", "two imaginary solutions" };
        // Equality works both ways: an unexpected type fails, and so does an expected one that
        // never came up in the 400 questions. With discriminateKinds off, "two real solutions"
        // stands for the rational and the irrational pair alike.
        EXPECT_EQ(types, expected);
    }
}

TEST(DescriminantGenerator, AWrongChoiceSharesTheAnswersSignAndWords)
{
    // A negative discriminant among positive ones (Easy: 17 % of its
    // questions) and the answer's type of solutions among three others of
    // one type (54 % on the defaults and Medium) stood alone.
    for (const MTopicOptions& options : topicPresets()) {
        // A fresh count for each preset, so that a poor preset cannot hide behind the others.
        MGiveawayCount count;
        forEachTopicQuestion(discriminantTopic(), options, 1, 1000, [&](const MExpQuestion& q) { count.count(q); },
                             true);
        count.finish();
        // The limit is a share of the questions counted as having choices, not of the 1000
        // requested, and the conversion drops any fraction. It is taken after finish().
        const int most = int(kGiveawayShare * count.withChoices);
        for (const QString look : { QStringLiteral("a leading sign"), QStringLiteral("words") })
            EXPECT_LE(count.byKind.value(look), most)
                << options.name.toStdString() << ", " << look.toStdString() << ": "
                << count.examples.value(look).join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace mdescriminantgenerator_test
