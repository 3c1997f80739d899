// "The Midpoint Formula": the topic kit for every preset and option case,
// the registration, the stored record, the dialog's rules and the answers
// of the two kinds of question.

#include "radicalexpressionstopics.h"
#include "loneanswerform.h"

#include "topics/radical-expressions/mmidpointgenerator.h"
#include "topics/radical-expressions/mmidpointoptions.h"

#include "ui_mmidpointoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include <memory>

namespace mmidpointgenerator_test {

namespace {

using G = MMidpointGenerator;

// Hands the new question to the caller through the unique_ptr, so each question of a loop is freed
// at the end of its pass.
std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(MidpointKit, SweepsStoresLoadsAndFillsOnThreads)
{
    // One topic value serves twice: it is swept by the kit and is also what radicalKitChecks
    // builds its extra checks from.
    const MTopicKitTopic topic = midpointTopic();
    expectKitChecks(topic, midpointCases(), radicalKitChecks(topic));
}

// --- registration and the stored record ---------------------------------------------------------

TEST(MidpointGenerator, IsMadeByClassNameWithItsTexts)
{
    // Registration comes first because the next check makes the set from its class name.
    registerAlgebra1Topics();
    expectMadeByName("MMidpointGenerator", "Find the midpoint of the line segment with the given endpoints.",
                     "Using The Midpoint Formula", "Using the Midpoint Formula", 900);
    // The directions depend on findEndpoint, so the second text needs a set with that option on.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.findEndpoint = 1; });
    EXPECT_EQ(set->getDirections(), "Given the midpoint and one endpoint of a line segment, find the other endpoint.");
}

// The stored record is a run of 32-bit integers: the version 1, then useMultipleChoice,
// numberSize, numberFormat, decimalAnswer and findEndpoint. A changed order or an added field
// alters these bytes and fails here.
TEST(MidpointGenerator, StoresVersionOneAndTheFiveFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 8;
        g.numberFormat = 1;
        g.decimalAnswer = 1;
        g.findEndpoint = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 8, 1, 1, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
    // The largest number for sizes 0 to 10. A size outside that span falls back to 13, as the
    // check of -3 below shows.
    const int expectedRanges[] = { 4, 6, 8, 10, 12, 14, 20, 40, 75, 200, 1000 };
    for (int size = 0; size < 11; ++size)
        EXPECT_EQ(G::numberRange(size), expectedRanges[size]);
    EXPECT_EQ(G::numberRange(-3), 13);
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(MidpointOptions, DecimalsGiveDecimalAnswersAndPresetsSetTheirFields)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    Ui::MMidpointOptions& ui = *dialog->form();
    // Moves the fields into the form; optionsChanged then brings the label and the enabled states
    // in line. Without this order the checks would read a form that has not caught up with the
    // options.
    dialog->updateData(false);
    dialog->optionsChanged();
    // ±10 is the entry of size 3 in the range table, so this also pins the size a new set starts
    // with.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    // Choosing decimals has to do three things at once: check the decimal answer, write it to the
    // field, and lock both answer buttons so that the choice cannot be undone.
    ui.IDC_DECIMALS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_DECIMAL->isChecked());
    EXPECT_EQ(dialog->decimalAnswer, 1);
    EXPECT_FALSE(ui.IDC_EXACT->isEnabled());
    EXPECT_FALSE(ui.IDC_DECIMAL->isEnabled());
    // Leaving decimals has to unlock the answer form again, or the dialog would stay stuck with
    // decimal answers.
    ui.IDC_FRACTIONS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_EXACT->isEnabled());

    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, format, decimal, endpoint;
    };
    // The columns follow Row: size, format, decimal answer, find endpoint. Hard is the one preset
    // that asks for the other endpoint and gives exact answers.
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 1, 0, 1, 0 },
                         { &MQueryOptions::onMediumClicked, 4, 2, 1, 0 },
                         { &MQueryOptions::onHardClicked, 2, 1, 0, 1 } };
    // The presets run one after another on the same dialog, so each must overwrite what the one
    // before left. Hard, for example, has to turn the decimal answer of Medium back to 0.
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MMidpointFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.numberFormat, row.format);
        EXPECT_EQ(f.decimalAnswer, row.decimal);
        EXPECT_EQ(f.findEndpoint, row.endpoint);
        // Multiple choice was switched on at the start, and a preset must leave it as it was.
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(MidpointGenerator, TheOtherEndpointOfThreeMinusFiveAboutOneTwo)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.findEndpoint = 1; });
    // The other endpoint is twice the midpoint less the known endpoint: 2·1 - 3 = -1 and 2·2 -
    // (-5) = 9. The sums are passed unevaluated, so answerForm has to reduce them itself.
    const MOrderedPair answer = G::answerForm(
        *set->options(), MOrderedPair(MExpression("1 + 1 - 3"), MExpression("2 + 2 - (-5)")));
    EXPECT_EQ(printedText(MMathList{ MMathObject(answer) }), QStringLiteral("(-1,9)"));
    threadSrand(4);
    const auto made = question(*set);
    EXPECT_EQ(made->getInstructionText(), "Find the other endpoint: ");
    EXPECT_EQ(made->getTrailingSpace(), 900);
}

TEST(MidpointGenerator, HalvesAreMixedNumbersOrDecimals)
{
    // The same midpoint is formed both ways: (2 + 3)/2 = 5/2 and (-4 + 1)/2 = -3/2. Only the
    // writing may differ; the values must stay 2.5 and -1.5.
    for (qint32 decimal : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([decimal](G& g) { g.decimalAnswer = decimal; });
        // The answer form follows the options given.
        const MOrderedPair answer = G::answerForm(*set->options(),
                                                  MOrderedPair(MExpression("(2 + 3)/2"), MExpression("(-4 + 1)/2")));
        const QString shown = printedText(MMathList{ MMathObject(answer) });
        // A decimal point must appear exactly when decimals were asked for, so a mixed number
        // under decimal = 1 fails as surely as 2.5 under decimal = 0.
        EXPECT_EQ(shown.contains(QLatin1Char('.')), decimal == 1) << shown.toStdString();
        EXPECT_NEAR(valueOf(answer.first()), 2.5, 1e-12);
        EXPECT_NEAR(valueOf(answer.second()), -1.5, 1e-12);
    }
}

TEST(MidpointGenerator, EndpointsInEitherOrderShareOneSignature)
{
    // (-9, -6) and (9, 7) have the midpoint of (9, 7) and (-9, -6): one question.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        // Size 0 limits the numbers to 4, so that the same pair of points comes up again within
        // 3,000 draws.
        g.findEndpoint = 0;
        g.numberSize = 0;
    });
    threadSrand(11);
    // Maps each unordered pair of points to the signature of the first question that showed it.
    QHash<QString, MQuestionSignature> seen;
    int twins = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto made = question(*set);
        const MMathList& body = made->bodyList();
        ASSERT_EQ(body.count(), 3);
        // The points are the first and third items of the body; the item between them is left out
        // of the key.
        QStringList points{ printedText(MMathList{ *body.at(0) }), printedText(MMathList{ *body.at(2) }) };
        // Sorting the two texts gives a pair and its reverse the same key, which is what lets the
        // signatures of swapped questions be compared.
        points.sort();
        const QString key = points.join(QLatin1String(" / "));
        const auto found = seen.constFind(key);
        if (found == seen.constEnd()) {
            seen.insert(key, made->getSignature());
            continue;
        }
        // Counts each question whose pair was seen before, in the same order or swapped.
        ++twins;
        EXPECT_EQ(found.value(), made->getSignature()) << key.toStdString();
    }
    // Guards the comparison above: without a repeated pair the loop would pass having compared
    // nothing.
    EXPECT_GT(twins, 0);
}

// The last case is picked by its name, so the string here must stay equal to the name given in
// midpointCases().
TEST(MidpointGenerator, AnAnswerOfHalvesHasAChoiceWrittenAlike)
{
    // (-5/2, -1/2) stood among whole pairs (Defaults), (86/5, 2/3) among
    // fractions of other shapes (Hard), (1.44, 1.929) among other places.
    expectFewKitGiveaways(midpointTopic(), { topicPreset(MTopicPreset::kDefaults), topicPreset(MTopicPreset::kHard) },
                          midpointCases(), { QStringLiteral("fractions, midpoint, decimal answers") }, 300, 1);
}

TEST(MidpointGenerator, TheAnswersSignIsSharedByAWrongChoice)
{
    // A pair without a negative coordinate stood alone among pairs that each
    // hold one, and the reverse (Hard: 12 % of its questions).
    expectFewCuesInLooks(midpointTopic(), { QStringLiteral("a leading sign") });
}

}  // namespace mmidpointgenerator_test
