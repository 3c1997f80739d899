// "Multi-step inequalities": the topic kit for every preset and option case,
// the stored record, the constant inequalities' answers and lines, the
// special questions and the dialog's rules.

#include "inequalitiestopics.h"
#include "lookcues.h"
#include "twinrule.h"
#include "topicclasssets.h"

#include "topics/inequalities/mmultistepinequalitiesgenerator.h"
#include "topics/inequalities/mmultistepinequalitiesoptions.h"

#include "ui_mmultistepinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mmultistepinequalities_test {

namespace {

using G = MMultiStepInequalitiesGenerator;

// Gives the solution set when the correct choice opens with one ("No solution." or "All real
// numbers."), or null when it is empty or opens with a plain inequality. The count is checked
// before at(0) and the type tag before the static_cast, so the cast is reached only for an object
// tagged as a solution set. The special cases test counts the questions where this is not null.
const MSolutionSet* answerSet(const MExpQuestion& q)
{
    const MMathList& answer = q.choiceAt(q.getCorrectIndex());
    const MMathObject* first = answer.count() > 0 ? answer.at(0) : nullptr;
    return first && first->type() == kMathObjectSolutionSet ? static_cast<const MSolutionSet*>(first->getObject())
                                                            : nullptr;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(MultiStepInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    // The presets in full, the further cases in half: the topic is slow to make.
    const MTopicKitTopic topic = multiStepInequalitiesTopic();
    // The presets must come first in this list, because the loop tells them from the further cases
    // by position alone. A case put in front of them would take a preset's 1000 questions and push
    // the last preset down to 500.
    const QList<MTopicOptions> cases = multiStepInequalitiesCases();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < topicPresets().size() ? 1000 : 500);
}

TEST(MultiStepInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : multiStepInequalitiesCases())
        expectOptionsRoundTrip(multiStepInequalitiesTopic(), options);
}

TEST(MultiStepInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(multiStepInequalitiesTopic());
}

// The kit's own reading of an answer: a letter that cancels between decimal
// products leaves rounding noise in the sides' difference, which is no slope.
TEST(MultiStepInequalitiesKit, ALetterCancelledBetweenDecimalProductsReadsAsOneNumberCompared)
{
    // In the first two rows -91.8 times -72.4 is 6646.32, so the left side is -91.8b + 6563.62 and
    // the right side is -91.8b - 8390.52. The letter cancels and the left side is greater by
    // 14954.14, which makes "<" never true and ">" always true. The third row has -91.7 on the
    // right, so a true slope of -0.1 is left: -0.1b + 14945 < 0 gives b > 149450. Rounding noise
    // must be dropped without losing a slope that small.
    const struct
    {
        const char* text;
        const char* set;
    } cases[] = {
        { "-82.7 + (-91.8(b - 72.4)) < -91.8(b + 91.4)", "the empty set" },
        { "-82.7 + (-91.8(b - 72.4)) > -91.8(b + 91.4)", "(-inf, inf)" },
        { "-82.7 + (-91.8(b - 72.4)) < -91.7(b + 91.4)", "(149450, inf)" },
    };
    for (const auto& c : cases) {
        MNumberSet set;
        // This is an assertion and not an expectation because the set means nothing when the text
        // could not be read as an inequality.
        ASSERT_TRUE(inequalitySet(MInequality(c.text), set)) << c.text;
        EXPECT_EQ(describeSet(set), QString::fromLatin1(c.set)) << c.text;
    }
}

TEST(MultiStepInequalitiesKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(multiStepInequalitiesTopic(), options, 50);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(MultiStepInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    // Registration has to come first: the lookup below finds the class by its name among the
    // registered ones.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MMultiStepInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    // If the object is not an MGenerator, the cast leaves this pointer null. A dynamic_cast of
    // null is null again, so the assertion below also catches that case before any text is read
    // through the pointer.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Solve each inequality and graph its solution.");
    EXPECT_EQ(made->getDescription(), "Solving Multi-Step Inequalities Containing Integers");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving Multi-Step Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MMultiStepInequalitiesOptions");
}

TEST(MultiStepInequalitiesGenerator, StoresVersionOneAndTheNineFieldsInStoredOrder)
{
    // The values differ from field to field where they can, so that a changed order shows in the
    // bytes: only the number size is 9, and it must come third, after the version and one other
    // value.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 9;
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 0;
        g.m_nComplexity = 2;
        g.m_bBothSides = 1;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
        g.m_bIncludeSpecialCases = 0;
    });
    // The record is ten 32-bit integers, the version 1 and then the nine fields, with no names or
    // tags between them. Only position tells a reader which field a value belongs to, so moving or
    // inserting a field changes what every later value means.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 9, 0, 2, 1, 0, 2, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- the constant inequalities -------------------------------------------------------------

TEST(MultiStepInequalitiesGenerator, AConstantInequalityGivesNoSolutionOrAllRealNumbers)
{
    // The last two rows settle the equal case: 3 >= 3 holds because the sign includes equality, 3
    // > 3 does not.
    const struct
    {
        const char* text;
        bool all;
    } cases[] = { { "2 < 0", false }, { "2 < 10", true }, { "3 >= 3", true }, { "3 > 3", false } };
    threadSrand(3);
    for (const auto& c : cases) {
        // The left end of the line is drawn at random, so each text is settled thirty times to try
        // the range of ends and not just one.
        for (int i = 0; i < 30; ++i) {
            MSolutionSet set;
            // The set and the line start with contents on purpose: a solution, one interval, and a
            // window from 0 to 5. Settling must replace them all, so a leftover solution would
            // fail the empty check and a leftover interval would fail the count of intervals.
            set.addSolution(MExpression(4));
            MLineGraph line(0, 5, 3.0);
            line.addInterval(MInterval(1, 1.0, 2.0, 1));
            ASSERT_TRUE(settleConstantInequality(MInequality(c.text), set, line)) << c.text;
            // The window may start anywhere from -10 to 10 and is 10 units long, so it reaches 20
            // at the most.
            EXPECT_GE(line.min(), -10);
            EXPECT_LE(line.min(), 10);
            EXPECT_EQ(line.max(), line.min() + 10);
            if (c.all) {
                EXPECT_EQ(set.kind(), kSolutionAllReals) << c.text;
                ASSERT_EQ(line.intervals().size(), 1);
                // All real numbers is drawn as a single interval with both ends open. Its ends at
                // -9999999.9 and 9999999.9 lie far outside any window between -10 and 20, so
                // neither end can show on the line.
                const MInterval& whole = *line.intervals().first();
                EXPECT_DOUBLE_EQ(whole.low(), -9999999.9);
                EXPECT_DOUBLE_EQ(whole.high(), 9999999.9);
                EXPECT_FALSE(whole.lowClosed());
                EXPECT_FALSE(whole.highClosed());
                EXPECT_DOUBLE_EQ(line.length(), 0.6);
            } else {
                EXPECT_TRUE(set.isEmpty()) << c.text;
                EXPECT_TRUE(line.intervals().isEmpty());
                EXPECT_DOUBLE_EQ(line.length(), 1.0);
            }
        }
    }
    // A variable that stays changes nothing.
    MSolutionSet set;
    // This window is 5 units long while a settled one is 10, so a right end still at 5 shows that
    // the line was left alone. The false result tells the caller that the inequality still has to
    // be solved for its variable.
    MLineGraph line(0, 5, 3.0);
    EXPECT_FALSE(settleConstantInequality(MInequality("2x < 4"), set, line));
    EXPECT_EQ(line.max(), 5);
}

TEST(MultiStepInequalitiesGenerator, BesideASpecialAnswerNoRayPrintsAMixedNumber)
{
    // The rays beside "No solution." or "All real numbers." had boundaries
    // drawn as mixed numbers, which no solved answer prints: with fractions
    // 10 % of the questions held a count of numbers only wrong choices took.
    expectNoCuesInLooks(multiStepInequalitiesTopic(), multiStepInequalitiesCases(),
                        { QStringLiteral("the count of numbers") }, 5, 300);
}

TEST(MultiStepInequalitiesGenerator, SpecialCasesComeOnlyWhenAskedAndAboutOneInFive)
{
    // Both settings run with the same seed and the same other fields, so the option for special
    // cases is the only difference between the two passes.
    for (int special : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = 1;
            g.m_bBothSides = 1;
            g.m_bIncludeSpecialCases = special;
        });
        threadSrand(21);
        int specials = 0;
        int setChoices = 0;
        for (int i = 0; i < 300; ++i) {
            const auto q = question(*set);
            ASSERT_FALSE(q->isRejected());
            // Only the correct choice counts here. Wrong choices that are solution sets are
            // counted apart, in setChoices.
            if (answerSet(*q))
                ++specials;
            // Every choice is looked at, not just the answer, because with the option off a
            // special set must not turn up as a wrong choice either.
            for (int c = 0; c < q->getNumChoices(); ++c) {
                const MMathList& choice = q->choiceAt(c);
                if (choice.count() > 0 && choice.at(0)->type() == kMathObjectSolutionSet)
                    ++setChoices;
            }
        }
        // One in five of 300 questions is 60. The bounds of 30 and 100 leave room on both sides,
        // so a change in the order of random draws does not fail the test while a clearly
        // different share does.
        if (special) {
            EXPECT_GT(specials, 30);
            EXPECT_LT(specials, 100);
        } else {
            EXPECT_EQ(specials, 0);
            EXPECT_EQ(setChoices, 0);
        }
    }
}

TEST(MultiStepInequalitiesGenerator, DecimalQuestionsKeepToTwoPlacesMostly)
{
    // Only the number format is set, to decimals; the other fields keep the defaults of a new set.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberFormat = 2; });
    threadSrand(8);
    int threePlaces = 0;
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        const int places = q->bodyList().at(0)->getMaxDecimalPlaces();
        EXPECT_LE(places, 3);
        EXPECT_LE(q->choiceAt(q->getCorrectIndex()).at(0)->getMaxDecimalPlaces(), 3);
        // The comparison adds 1 or 0. Three places are allowed in a single question, but fewer
        // than 40 of the 200, one in five, may need them.
        threePlaces += places == 3;
    }
    EXPECT_LT(threePlaces, 40);
}

TEST(MultiStepInequalitiesGenerator, NoAnswerStandsAloneInItsForm)
{
    // "No solution" or "All real numbers" stood alone among inequalities, a
    // whole boundary among tenths and a fraction among mixed numbers: the
    // other special set now stands beside a special answer, and random
    // wrong boundaries take the answer's form.
    const QList<MTopicOptions> cases = {
        topicPreset(MTopicPreset::kHard),
        topicCase<G>("fractions, distributing twice on both sides, solve only", [](G& g) {
            g.m_nNumberFormat = 1;
            g.m_nComplexity = 2;
            g.m_bBothSides = 1;
            g.m_nDirections = 1;
        }),
        topicCase<G>("decimals on both sides", [](G& g) {
            g.m_nNumberFormat = 2;
            g.m_nComplexity = 0;
            g.m_bBothSides = 1;
        }),
    };
    expectNoGiveaways(multiStepInequalitiesTopic(), cases, 7, 300);
}

TEST(MultiStepInequalitiesGenerator, OneInequalityIsOneQuestionWhateverDrawOrLetterMadeIt)
{
    // Two draws printed "-3 (3k + 2) <= -33" and "-3 (3a + 2) <= -33" under
    // two signatures, so one set held both.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        // The smallest numbers without special cases leave few different inequalities, so the same
        // one comes up again within the 400 draws.
        g.m_nNumberSize = 0;
        g.m_bIncludeSpecialCases = 0;
        g.m_nDirections = 1;
        g.m_nQuestionType = 1;
    });
    threadSrand(2);
    // The count has to be above zero: if no inequality came up twice, there would have been no
    // pair of signatures to compare and the test would pass without showing anything.
    EXPECT_GT(expectTwinsShareASignature(*set, 400), 0);
}

// --- the dialog ---------------------------------------------------------------------------

TEST(MultiStepInequalitiesOptions, PresetsSetTheirFieldsAndTheControlsFollow)
{
    // These three fields belong to no preset. They are given values here that must still stand
    // after both Hard and Easy have been clicked, which the last three expectations check.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDirections = 1;
        g.m_bGiveGraph = 0;
    });
    auto* dialog = set->options();
    Ui::MMultiStepInequalitiesOptions& ui = *dialog->form();
    // The controls are filled from the fields before any click, so the preset handlers start from
    // a dialog that shows this set's own choices.
    dialog->updateData(false);
    dialog->onHardClicked();
    // This is a reference to the dialog's own fields, not a copy, so the same name shows the new
    // values after the Easy click further down.
    const MMultiStepInequalitiesFields& f = *dialog;
    EXPECT_EQ(f.m_nNumberSize, 8);
    EXPECT_EQ(f.m_nComplexity, 2);
    EXPECT_EQ(f.m_bBothSides, 1);
    EXPECT_EQ(f.m_bIncludeSpecialCases, 1);
    // The label gives the range that belongs to the size's index, not the index itself: size 8
    // reads as 12 either way from zero, and size 3 as 6.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b112"));
    // Two separate rules switch controls off here. The provided graph is off because the
    // directions are set to solve only, and the choice of side is off because Hard puts the
    // variable on both sides.
    EXPECT_FALSE(ui.IDC_GIVEGRAPH->isEnabled());
    EXPECT_FALSE(ui.IDC_LEFT->isEnabled());
    EXPECT_FALSE(ui.IDC_EITHER->isEnabled());
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumberSize, 3);
    EXPECT_EQ(f.m_nComplexity, 0);
    EXPECT_EQ(f.m_bBothSides, 0);
    EXPECT_EQ(f.m_bIncludeSpecialCases, 0);
    EXPECT_EQ(f.m_nVariableSide, 2);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b16"));
    // Easy takes the variable off one side again, so the choice of side must come back. A rule
    // that only ever disabled the controls would fail here.
    EXPECT_TRUE(ui.IDC_RIGHT->isEnabled());
    EXPECT_EQ(f.m_nQuestionType, 1);
    EXPECT_EQ(f.m_nDirections, 1);
    EXPECT_EQ(f.m_bGiveGraph, 0);
}

TEST(MultiStepInequalitiesChoices, TheAnswerSharesItsSignWithAWrongChoice)
{
    // "3 (3 + 3r) >= 36" once answered r >= 3 among r >= -5, r >= -1 and r >= -3.
    const QList<MTopicOptions> cases
        = casesNamed(multiStepInequalitiesCases(), { "smallest numbers, no special cases, solve only",
                                                     "fractions, distributing twice on both sides, solve only" });
    // The cases are picked by name, so a renamed case would drop out of the list. The count stops
    // the test then, instead of letting it pass on fewer cases. In the example above, 3 + 3r >= 12
    // gives r >= 3, the only positive boundary, which gave the answer away by its sign.
    ASSERT_EQ(cases.size(), 2);
    expectLooksWithoutCues(multiStepInequalitiesTopic(), cases, { "a leading sign" });
}

}  // namespace mmultistepinequalities_test
