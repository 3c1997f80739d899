// "Literal equations": the topic kit on every preset and on every
// combination of the options, the answer rule checked by substitution at
// random points, the combination step, the stored form, the letters and the
// dialog's rule for "One variable always isolated to one side".

#include "equationstopics.h"
#include "choicelooks.h"
#include "choicerules.h"
#include "lookcues.h"

#include "topics/equations/mliteralequationsgenerator.h"
#include "topics/equations/mliteralequationsoptions.h"
#include "topics/equations/monestepequationsgenerator.h"
#include "topicsupport/choiceforms.h"

#include "ui_mliteralequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSet>

#include <cmath>
#include <memory>
#include <random>

namespace mliteralequations_test {

namespace {

using G = MLiteralEquationsGenerator;

const MEquation* equationOf(const MMathList& list)
{
    return bodyOrAnswerEquation(list);
}

} // namespace

TEST(LiteralEquationsKit, EveryPresetAndCombinationSweepsCleanly)
{
    for (const MTopicOptions& options : literalCases() + literalNarrowCases())
        expectSweepPasses(literalTopic(), options, 200);
}

TEST(LiteralEquationsKit, PresetsSweepAThousandQuestions)
{
    for (const MTopicOptions& options : literalPresets())
        expectSweepPasses(literalTopic(), options, 1000);
}

TEST(LiteralEquationsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : literalCases() + literalNarrowCases())
        expectOptionsRoundTrip(literalTopic(), options);
}

TEST(LiteralEquationsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    // A question may reject itself here, so the kit's load is read whole.
    const MTopicSweep sweep = loadOutOfRange(literalTopic());
    EXPECT_EQ(sweep.questions, 200);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(LiteralEquationsKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : literalPresets())
        expectThreadedSet(literalTopic(), options, 20);
}

// The letters were the rest of their variety: the Hard preset ends in
// "Possibilities Exhausted" after its 26 questions, the narrow
// combinations after 24 at the most.
TEST(LiteralEquationsKit, NarrowOptionsReportExhaustion)
{
    expectExhaustionReported(literalTopic(), topicPreset(MTopicPreset::kHard), kLiteralHardQuestions + 1);
    for (const MTopicOptions& options : literalNarrowCases())
        expectExhaustionReported(literalTopic(), options, 25);
}

TEST(LiteralEquationsKit, FactoringOnOneSideWithoutNumbersReportsExhaustion)
{
    for (qint32 variables : { 1, 2 }) {
        expectExhaustionReported(literalTopic(), topicCase<G>("factoring on one side", [variables](G& g) {
                                     g.m_nNumVariables = variables;
                                     g.m_nComplexity = 1;
                                     g.m_bVarOneSide = true;
                                 }),
                                 40);
    }
}

TEST(LiteralEquationsGenerator, DefaultsStoreEighteenBytesAfterTheSetsRecord)
{
    SetPtr<G> set = newTopicSet<G>();
    const QByteArray own("\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00", 18);
    EXPECT_EQ(topicRecord(*set), own);
    EXPECT_EQ(set->options()->windowTitle(), "Literal Equations");
}

TEST(LiteralEquationsGenerator, BodiesNameTheLetterAndHaveEnoughDistinctLetters)
{
    for (int variables = 0; variables < 3; ++variables) {
        SetPtr<G> set = newTopicSet<G>([variables](G& g) {
            g.m_nNumVariables = variables;
            g.setQuestionType(kQuestionMultipleChoice);
        });
        threadSrand(50 + variables);
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            ASSERT_NE(made, nullptr);
            const auto& q = static_cast<const MExpQuestion&>(*made);
            EXPECT_EQ(q.getSignature()[0], 215);
            EXPECT_EQ(q.getInstructionText(), "Solve each equation for the given variable: ");
            const MMathList& body = q.bodyList();
            ASSERT_EQ(body.count(), 3);
            const MMathObject* text = body.at(1);
            ASSERT_EQ(text->type(), kMathObjectText);
            const char letter = static_cast<const MExpression*>(body.at(2)->getObject())->getSingleVariable();
            EXPECT_TRUE(letter == 'x' || letter == 'a') << letter;
            const int distinct = equationOf(body)->countVariables(true, true);
            EXPECT_GE(distinct, variables == 0 ? 2 : variables == 1 ? 3 : 4);
        }
        EXPECT_EQ(set->getDirections(), "Solve each equation for the indicated variable.");
        EXPECT_EQ(set->getDescription(), "Solving Literal Equations");
    }
}

// Every question wrote the set's directions and title again, over the
// texts the set had (and its worker copies' came back to it): the maker
// now writes nothing on the set, its texts and options stay as they were.
TEST(LiteralEquationsGenerator, MakingQuestionsWritesNothingOnTheSet)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.setQuestionType(kQuestionMultipleChoice); });
    SetPtr<MOneStepEquationsGenerator> other = newTopicSet<MOneStepEquationsGenerator>();
    ASSERT_NE(other->getDirections(), set->getDirections());
    set->copyFrom(*other);
    const QByteArray before = set->settingsBytes();
    threadSrand(23);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        ASSERT_NE(made, nullptr);
    }
    EXPECT_EQ(set->getDirections(), other->getDirections());
    EXPECT_EQ(set->getDescription(), other->getDescription());
    EXPECT_EQ(set->settingsBytes(), before);
}

TEST(LiteralEquationsGenerator, FewLettersWithoutNumbersGiveThreeLetterEquations)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumVariables = 0; });
    threadSrand(8);
    for (int i = 0; i < 200; ++i) {
        MRestartBuild build;
        ASSERT_TRUE(set->buildQuestion(build, false));
        const MEquation& e = G::equation(build);
        EXPECT_EQ(e.countVariables(true, true), 3) << e.toText().constData();
        EXPECT_EQ(e.left().kind(), kExpressionTerm) << e.toText().constData();
        // Slips built from c and g alone.
        std::unique_ptr<MMathList> wrong(set->wrongChoice(build));
        const MEquation* w = equationOf(*wrong);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->right().hasVariable(G::solveFor(build).getSingleVariable()));
    }
}

TEST(LiteralEquationsGenerator, CombiningWithoutAQuotientAndWithConstants)
{
    threadSrand(19);
    QSet<int> ops;
    for (int i = 0; i < 400; ++i) {
        MExpression result;
        int op = 0;
        G::combineRandomly(MExpression("x"), MExpression("c"), result, op, true, G::kQuotient, G::kWithNumbers);
        ops << op;
        EXPECT_NE(op, G::kQuotient);
        // The constant that replaces c is never -1, 0 or 1 for a product.
        EXPECT_FALSE(result.hasVariable('c')) << result.toText().constData();
    }
    EXPECT_EQ(ops, (QSet<int>{ 1, 2, 3 }));
}

// Two wrong choices were the same answer twice (x = -k/(w - v) beside
// x = k/(-w + v)), and a quotient answer stood alone among sums and
// products; both for every number of letters, with and without factoring.
TEST(LiteralEquationsGenerator, WrongChoicesAreDistinctAndShareTheAnswersForm)
{
    for (int variables = 0; variables < 3; ++variables) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            SetPtr<G> set = newTopicSet<G>([&](G& g) {
                g.m_nNumVariables = variables;
                g.m_nComplexity = complexity;
                g.setQuestionType(kQuestionMultipleChoice);
            });
            threadSrand(80 + variables * 2 + complexity);
            for (int i = 0; i < 200; ++i) {
                std::unique_ptr<MQuestion> made(set->makeQuestion());
                const auto& q = static_cast<const MExpQuestion&>(*made);
                ASSERT_FALSE(q.isRejected());
                const auto quotient = [&q](int k) {
                    return static_cast<const MEquation*>(q.choiceAt(k).at(0)->getObject())->right().containsKind(
                        kExpressionQuotient);
                };
                int sameForm = 0;
                for (int k = 0; k < q.getNumChoices(); ++k) {
                    if (k != q.getCorrectIndex())
                        sameForm += quotient(k) == quotient(q.getCorrectIndex());
                    for (int j = 0; j < k; ++j)
                        EXPECT_FALSE(equivalentChoices(q.choiceAt(j), q.choiceAt(k)))
                            << q.getChoiceText(j).constData() << " and " << q.getChoiceText(k).constData();
                }
                EXPECT_GE(sameForm, 1) << q.getChoiceText(q.getCorrectIndex()).constData();
            }
        }
    }
}

TEST(LiteralEquationsGenerator, AQuotientOfALoneNumberKeepsAWrongQuotientBesideIt)
{
    // Factoring with numbers solves u = (-2a + 1)/a to a = 1/(u + 2); the
    // slip that turns it over gave u + 2, no quotient, so that the answer
    // was the only quotient in about one question in ten.
    for (bool oneSide : { false, true }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumVariables = 0;
            g.m_bNoNumbers = false;
            g.m_nComplexity = 1;
            g.m_bVarOneSide = oneSide;
            g.setQuestionType(kQuestionMultipleChoice);
        });
        threadSrand(14);
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            const auto& q = static_cast<const MExpQuestion&>(*made);
            if (q.isRejected())
                continue;
            EXPECT_FALSE(answerGivesItselfAway(q)) << q.getQuestionText().constData() << " "
                                                   << q.getChoiceText(q.getCorrectIndex()).constData();
        }
    }
}

// "c a = d + r" and "k a = w + v" signed apart, so that a set could hold
// both; on Hard the letters were the whole of the variety.
TEST(LiteralEquationsGenerator, EquationsThatDifferOnlyInTheirLettersSignAlike)
{
    const MTopicKitTopic topic = literalTopic();
    for (MTopicPreset preset : { MTopicPreset::kMedium, MTopicPreset::kHard }) {
        MTopicSetPtr set = newTopicSet(topic.className, topicPreset(preset));
        ASSERT_TRUE(set);
        const QStringList twins = choiceFormAndTwinFaults(*set, 5, 300).filter(QStringLiteral("two signatures"));
        EXPECT_EQ(twins, QStringList()) << topicPreset(preset).name.toStdString();
    }
}

TEST(LiteralEquationsOptions, IsolatedLetterBoxFollowsTheOtherOptions)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nNumVariables = 2;
        g.m_bVarOneSide = true;
    });
    MLiteralEquationsOptions& dialog = *set->options();
    Ui::MLiteralEquationsOptions& ui = *dialog.form();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_TRUE(ui.varOneSide->isEnabled());
    EXPECT_TRUE(ui.varOneSide->isChecked());
    ui.few->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(ui.varOneSide->isEnabled());
    EXPECT_FALSE(ui.varOneSide->isChecked());
    EXPECT_FALSE(dialog.m_bVarOneSide);
    for (QAbstractButton* other : { static_cast<QAbstractButton*>(ui.some), static_cast<QAbstractButton*>(ui.factoring) }) {
        ui.few->setChecked(true);
        ui.noFactoring->setChecked(true);
        dialog.optionsChanged();
        other->setChecked(true);
        dialog.optionsChanged();
        EXPECT_TRUE(ui.varOneSide->isEnabled());
        EXPECT_FALSE(ui.varOneSide->isChecked());
    }
    ui.few->setChecked(true);
    ui.noFactoring->setChecked(true);
    ui.noNumbers->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(ui.varOneSide->isEnabled());

    dialog.setEasyOptions();
    EXPECT_FALSE(dialog.m_bNoNumbers);
    EXPECT_TRUE(dialog.m_bVarOneSide);
    EXPECT_EQ(dialog.m_nNumVariables, 0);
    dialog.setHardOptions();
    EXPECT_TRUE(dialog.m_bNoNumbers);
    EXPECT_EQ(dialog.m_nNumVariables, 1);
    EXPECT_EQ(dialog.m_nComplexity, 1);
}

TEST(LiteralEquationsGenerator, AnAnswerWithoutAMinusSignHasAWrongChoiceWithoutOne)
{
    // The defaults and Medium answered x = k + w + v among choices that
    // each negate a term, in 5 % of their questions. Some wrong choices
    // shuffle their terms apart from the seed, so the count is held to one
    // in a hundred rather than to none.
    for (const MTopicPreset preset : { MTopicPreset::kDefaults, MTopicPreset::kMedium }) {
        QString example;
        EXPECT_LE(kitAnswersAloneInLook(literalTopic(), topicPreset(preset), 5, 300,
                                        choiceforms::printedLookName(choiceforms::kLookMinus), &example),
                  3)
            << example.toStdString();
    }
}

TEST(LiteralEquationsGenerator, ALeadingMinusIsNotAMinusBetweenTerms)
{
    // x = -m + n + p was the only choice without a subtraction between its
    // terms among x = -m - n - p, x = -m + n - p, x = -m - n + p and
    // x = m - n + p (the defaults and Medium 2.9 %): its leading minus was
    // taken for the look of a minus. Held, as printed, to the kit's share.
    const QStringList signs{ QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                             QStringLiteral("a plus between terms") };
    for (const MTopicOptions& options : topicPresets()) {
        int alone = 0;
        QString example;
        forEachTopicQuestion(literalTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            for (const QString& look : answerAloneInLooks(q)) {
                if (!signs.contains(look))
                    continue;
                ++alone;
                example = describeChoices(q) + QStringLiteral(" (") + look + QLatin1Char(')');
                break;
            }
        }, true);
        EXPECT_LE(alone, 6) << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(LiteralEquationsGenerator, ShownWrongChoicesPrintAsTheAnswersDo)
{
    // Multiplied out or added, a quotient's slips were the only choices
    // without a fraction bar (Easy 91 %, Hard 86 % of the questions), with
    // three or four terms (50 to 80 %), brackets and powers ((y + d)(c - g),
    // zzy - zym); k (v + w) was the only product among its sums, x = 0 the
    // only choice without a letter, and without numbers a few variables
    // gave negative products and quotients no answer is. A table: the
    // presets and the option cases that showed them.
    QList<MTopicOptions> cases = topicPresets();
    for (const MTopicOptions& options : literalCases() + literalNarrowCases()) {
        if (options.name.startsWith("variables 0, factoring 0, no numbers 1")
            || options.name.startsWith("variables 2, factoring 0, no numbers 1")
            || options.name == "variables 1, factoring 0, no numbers 0, one side 0")
            cases << options;
    }
    ASSERT_EQ(cases.size(), 4 + 5);
    expectNoCuesInLooks(literalTopic(), cases,
                        { "digits", "each letter", "a leading sign", "a minus between terms", "a plus between terms",
                          "fraction bars", "parentheses", "exponents", "the count of terms", "the count of numbers" },
                        7, 300);
}

}  // namespace mliteralequations_test
