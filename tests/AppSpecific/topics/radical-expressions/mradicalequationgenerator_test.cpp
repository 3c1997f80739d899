// "Radical Equations": the topic kit for every preset and option case, the
// registration, the stored record, the dialog's rules and the answers of
// the worked examples, extraneous roots and "No solution.".

#include "radicalexpressionstopics.h"
#include "lookcues.h"
#include "twinrule.h"

#include "topics/radical-expressions/mradicalequationgenerator.h"
#include "topics/radical-expressions/mradicalequationoptions.h"

#include "ui_mradicalequationoptions.h"

#include "topicsupport/mattemptbudget.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include <algorithm>
#include <memory>

namespace mradicalequationgenerator_test {

namespace {

using G = MRadicalEquationGenerator;

// An equation as buildEquation makes it from the dialog's options, as
// printed, with its answer's values sorted.
struct BuiltEquation
{
    // The printed form, such as sqrt(x+3)=4, which the tests match with patterns.
    QString text;
    // Whole-number roots in ascending order, so that lists compare without regard to the order
    // they were found in; empty when the equation has no solution.
    QList<int> answer;
    // What buildEquation returned; the callers check it before relying on the text and the answer.
    bool built = false;
};

// Calls the generator's static steps directly, drawFor and then buildEquation, instead of making a
// whole question. This gives the tests the equation and its roots as values, with no choices to
// take apart. The options come from the set's dialog, and both users of this helper make one
// question from the set before their first call.
BuiltEquation buildOne(G& set)
{
    MEquation equation;
    MSolutionSet answer;
    // buildEquation needs room for the six numbers of the record; this helper does not read them.
    qint32 record[6] = { 0, 0, 0, 0, 0, 0 };
    // A fresh budget for each equation, so that attempts spent on one draw do not count against
    // the next.
    MAttemptBudget budget;
    BuiltEquation made;
    MRadicalEquationDraw draw = G::drawFor(*set.options());
    made.built = G::buildEquation(draw, equation, answer, record, budget);
    made.text = printedText(MMathList{ MMathObject(equation) });
    for (int i = 0; i < answer.count(); ++i) {
        MExpression value;
        answer.solutionAt(i, value);
        // The conversion cuts off any fraction, so the lists are meaningful only because the roots
        // are whole numbers.
        made.answer << int(valueOf(value));
    }
    std::sort(made.answer.begin(), made.answer.end());
    return made;
}

// The answer of the first equation built under the options that the pattern
// matches whole; false when none comes in the draws.
bool answerOfFirstMatch(const std::function<void(G&)>& options, const QString& pattern, QList<int>& answer)
{
    // Each call builds its own set and seeds the generator again, so an example's draws do not
    // depend on the examples run before it.
    SetPtr<G> set = newTopicSet<G>(options);
    threadSrand(31);
    makeOneQuestion(*set);
    // The added group makes ^ and $ hold for both sides of an alternation; without it ^ would bind
    // only the first form and $ only the last. It also takes number 1, so a pattern's own groups
    // start at 2: that is why the patterns below refer back to their letters with \2 and \3.
    const QRegularExpression match(QStringLiteral("^(") + pattern + QStringLiteral(")$"));
    // The bound ends the search when the options cannot produce the pattern; the caller then fails
    // on the false result instead of hanging.
    for (int draw = 0; draw < 20000; ++draw) {
        const BuiltEquation made = buildOne(*set);
        EXPECT_TRUE(made.built);
        if (match.match(made.text).hasMatch()) {
            answer = made.answer;
            return true;
        }
    }
    return false;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(RadicalEquationKit, SweepsStoresLoadsAndFillsOnThreads)
{
    expectKitChecks(radicalEquationTopic(), radicalEquationCases());
}

TEST(RadicalEquationKit, RadicalEqualsVariableOfTheSmallestSizeIsExhausted)
{
    // r1 from 1 to 3 and r2 = -(r1 + 1) or 0: six questions.
    expectExhaustionReported(radicalEquationTopic(), topicCase<G>("radical = variable, size 0", [](G& g) {
                                 g.complexity = 2;
                                 g.moreSteps = 0;
                                 // Size 0 has the range 3, which is the upper end of r1. Three
                                 // values of r1 with two of r2 each give the six questions.
                                 g.numberSize = 0;
                             }),
                             10);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(RadicalEquationGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MRadicalEquationGenerator", "Solve each equation.  Remember to check for extraneous solutions.",
                     "Solving Radical Equations", "Radical Equations", 480);
    // Complexity 3 is radical = binomial, the form whose record is checked below.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.complexity = 3; });
    threadSrand(5);
    const auto made = makeOneQuestion(*set);
    EXPECT_EQ(made->getInstructionText(), "Solve: ");
    // Radical = binomial records r1, r2, t, 0, 0 and its two steps.
    EXPECT_EQ(made->getSignature()[0], 154);
    EXPECT_EQ(made->getSignature()[4], 0);
    EXPECT_EQ(made->getSignature()[5], 0);
    EXPECT_EQ(made->getSignature()[6], 2);
}

// The version 1 comes first, then useMultipleChoice, numberSize, moreSteps, complexity and
// alwaysIsolated. The values 8, 0 and 2 mark the places of the middle fields, so an exchange among
// them shows.
TEST(RadicalEquationGenerator, StoresVersionOneAndTheFiveFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 8;
        g.moreSteps = 0;
        g.complexity = 2;
        g.alwaysIsolated = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 8, 0, 2, 1 })
            ar.writeInt32(v);
    });
    // Comparing as hex text lets a failure print both records in readable form.
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    const int expectedRanges[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100, 200, 300 };
    for (int size = 0; size < 11; ++size)
        EXPECT_EQ(G::numberRange(size), expectedRanges[size]);
    // Sizes past either end of the table, 11 as well as -1, fall back to 13.
    EXPECT_EQ(G::numberRange(11), 13);
    EXPECT_EQ(G::numberRange(-1), 13);
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(RadicalEquationOptions, ComplexityRulesTheStepsAndIsolationAndPresetsSetTheirFields)
{
    // Isolation starts switched on, so that the test can see the dialog clear it.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.alwaysIsolated = 1; });
    auto* dialog = set->options();
    Ui::MRadicalEquationOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    // ±10 belongs to size 3 in the table of ranges, the size a new set starts with.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    EXPECT_TRUE(ui.IDC_ISOLATED->isChecked());
    for (QRadioButton* noSideToMove : { ui.IDC_RADRAD, ui.IDC_RADVAR }) {
        // The pass before leaves the box cleared and disabled. It is set again here, or the second
        // button would pass without the dialog having done anything.
        ui.IDC_ISOLATED->setEnabled(true);
        ui.IDC_ISOLATED->setChecked(true);
        noSideToMove->setChecked(true);
        dialog->optionsChanged();
        EXPECT_FALSE(ui.IDC_ISOLATED->isChecked());
        EXPECT_FALSE(ui.IDC_ISOLATED->isEnabled());
        // The rule must reach the stored field and not just the check box, since the field is what
        // the set draws from.
        EXPECT_EQ(dialog->alwaysIsolated, 0);
        EXPECT_TRUE(ui.IDC_ZEROONE->isEnabled() && ui.IDC_ONETWO->isEnabled());
    }
    // Zero or one step is chosen first, so that the move to one or two steps below can come only
    // from the rule for radical = binomial. That form fixes moreSteps at 1 and locks both step
    // buttons, while isolation becomes available again.
    ui.IDC_ZEROONE->setChecked(true);
    ui.IDC_RADBI->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_ONETWO->isChecked());
    EXPECT_EQ(dialog->moreSteps, 1);
    EXPECT_FALSE(ui.IDC_ZEROONE->isEnabled() || ui.IDC_ONETWO->isEnabled());
    EXPECT_TRUE(ui.IDC_ISOLATED->isEnabled());
    // A single radical lifts every restriction: both step buttons and the isolation box must be
    // usable again, whatever the earlier forms locked.
    ui.IDC_SINGLE->setChecked(true);
    ui.numRange->setValue(0);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_ZEROONE->isEnabled() && ui.IDC_ONETWO->isEnabled() && ui.IDC_ISOLATED->isEnabled());
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b13"));

    struct Row
    {
        // A pointer to the click handler lets one loop run the three presets through the same
        // checks.
        void (MQueryOptions::*click)();
        qint32 size, steps, complexity, isolated;
    };
    // Medium's "always isolated" is cleared with radical = variable.
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 1, 0, 0, 1 },
                         { &MQueryOptions::onMediumClicked, 3, 1, 2, 0 },
                         { &MQueryOptions::onHardClicked, 3, 1, 3, 0 } };
    // One dialog takes the presets in turn, so each must replace the state left by the last: Easy
    // leaves isolation on, and Medium has to end with it off.
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MRadicalEquationFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.moreSteps, row.steps);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.alwaysIsolated, row.isolated);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(RadicalEquationGenerator, TheWorkedExamplesDropTheirExtraneousRoots)
{
    const struct
    {
        const char* name;
        // The options only make the wanted equation possible; the search draws until it appears.
        std::function<void(G&)> options;
        // Either order of the sides, any letter.
        const char* pattern;
        QList<int> answer;
    } examples[] = {
        { "sqrt(x + 3) = 4",
          [](G& g) {
              // Squaring gives x + 3 = 16, so x = 13. Size 1 has the range 5, small enough for
              // this equation to turn up within the draws.
              g.numberSize = 1;
              g.moreSteps = 0;
              g.alwaysIsolated = 1;
          },
          "sqrt\\([a-z]\\+3\\)=4|4=sqrt\\([a-z]\\+3\\)", { 13 } },
        // -4 is extraneous.
        { "sqrt(12 - x) = x",
          [](G& g) {
              // Squaring gives x² + x - 12 = 0, with roots 3 and -4. At -4 the radical is √16 = 4
              // and the other side is -4, so only 3 may remain.
              g.complexity = 2;
              g.moreSteps = 0;
              g.numberSize = 0;
          },
          "sqrt\\(12-([a-z])\\)=\\2|([a-z])=sqrt\\(12-\\3\\)", { 3 } },
        // -3 is extraneous.
        { "sqrt(3x + 13) = x + 1",
          [](G& g) {
              // Squaring gives x² - x - 12 = 0, with roots 4 and -3. At -3 the radical is √4 = 2
              // but x + 1 is -2, so -3 has to be dropped.
              g.complexity = 3;
              g.alwaysIsolated = 1;
              g.numberSize = 1;
          },
          "sqrt\\(3([a-z])\\+13\\)=\\2\\+1|([a-z])\\+1=sqrt\\(3\\3\\+13\\)", { 4 } },
    };
    for (const auto& example : examples) {
        QList<int> answer;
        // A failed search leaves the list empty, so the test stops here with the example's name
        // rather than comparing nothing with the expected roots.
        ASSERT_TRUE(answerOfFirstMatch(example.options, QString::fromLatin1(example.pattern), answer)) << example.name;
        EXPECT_EQ(answer, example.answer) << example.name;
    }
}

TEST(RadicalEquationGenerator, OnlyNegativeRootsAnswerNoSolutionAndNoWrongChoiceIsEmpty)
{
    // In radical = variable the variable equals a square root, so a negative root cannot satisfy
    // the equation. When both roots are negative, nothing is left to answer with.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 2;
        g.useMultipleChoice = 1;
    });
    threadSrand(12);
    int empty = 0;
    for (int i = 0; i < 300; ++i) {
        const auto q = makeOneQuestion(*set);
        if (q->getChoiceText(q->getCorrectIndex()) == "No solution.") {
            ++empty;
            // Both drawn roots were negative.
            EXPECT_LT(q->getSignature()[1], 0);
            EXPECT_LT(q->getSignature()[2], 0);
        }
        for (int c = 0; c < q->getNumChoices(); ++c) {
            // The wrong choices are checked in every question, including those where the answer
            // itself is "No solution.", so that text can appear only as the correct choice.
            if (c != q->getCorrectIndex()) {
                EXPECT_NE(q->getChoiceText(c), "No solution.") << printedText(q->bodyList()).toStdString();
            }
        }
    }
    // One question in ten of those with two steps.
    EXPECT_GT(empty, 0);
}

TEST(RadicalEquationGenerator, SingleRadicalsWithoutStepsAreSquaresOfTheirNumbers)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.moreSteps = 0;
        g.alwaysIsolated = 1;
    });
    threadSrand(3);
    makeOneQuestion(*set);
    // Matches a lone letter under the root, with the number on either side. Forms such as
    // sqrt(x+3)=4 do not match and are passed over.
    const QRegularExpression bare(QStringLiteral("^sqrt\\([a-z]\\)=(\\d+)$|^(\\d+)=sqrt\\([a-z]\\)$"));
    bool plain = false;
    bool zero = false;
    for (int i = 0; i < 400; ++i) {
        const BuiltEquation made = buildOne(*set);
        const QRegularExpressionMatch match = bare.match(made.text);
        if (!match.hasMatch())
            continue;
        plain = true;
        // Only one of the two groups is filled: sqrt(x)=7 fills the first and 7=sqrt(x) the
        // second. Both give d = 7 and so the answer 49.
        const int d = (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
        EXPECT_EQ(made.answer, QList<int>{ d * d }) << made.text.toStdString();
        // Remembers whether √x = 0 was drawn, the edge case whose answer is 0; the test requires
        // it to come up at least once.
        zero = zero || d == 0;
    }
    EXPECT_TRUE(plain);
    EXPECT_TRUE(zero);
}

TEST(RadicalEquationGenerator, OneEquationInTwoLettersIsOneQuestion)
{
    // "n = √(2 − n)" and "x = √(2 − x)" were two questions of one set: the
    // roots signed in draw order, and with a step count the equation never shows.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        // Radical = variable at size 0 has few equations, so 200 draws repeat some of them in
        // different letters.
        g.complexity = 2;
        g.numberSize = 0;
    });
    threadSrand(1);
    MTwinSignatures seen;
    for (int i = 0; i < 200; ++i) {
        const auto q = makeOneQuestion(*set);
        // Puts x for any letter that no other letter follows. That takes the variable and also the
        // t of sqrt, which changes alike in every key: sqrt(2-n) and sqrt(2-x) both become
        // sqrx(2-x).
        seen.add(printedText(q->bodyList()).replace(QRegularExpression(QStringLiteral("[a-z](?![a-z])")),
                                                    QStringLiteral("x")),
                 *q);
    }
    // Repeats must have occurred, or no two signatures would have been compared.
    EXPECT_GT(seen.twins(), 0);
}

TEST(RadicalEquationGenerator, OneRootAnswersStandBesideAOneRootWrongChoice)
{
    // {7} was the only one-value set among pairs in a third of the radical =
    // binomial questions; a single radical's answer printed (74146²)/262.
    for (int complexity : { 0, 3 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.complexity = complexity;
            // Size 10 reaches 300, where a single radical's square grows large; radical = binomial
            // uses size 3, with the range 10.
            g.numberSize = complexity == 0 ? 10 : 3;
            g.useMultipleChoice = 1;
        });
        threadSrand(16);
        for (int i = 0; i < 200; ++i) {
            const auto q = makeOneQuestion(*set);
            const QString answer = q->getChoiceText(q->getCorrectIndex()).toQString();
            // Applies to every answer, before the skip below: the roots are whole numbers, so a
            // slash would mean an unreduced fraction was printed.
            EXPECT_FALSE(answer.contains(QLatin1Char('/'))) << answer.toStdString();
            // A comma separates two values, so an answer with one is a pair. Pairs and "No
            // solution." need no one-value companion and are skipped.
            if (answer == QLatin1String("No solution.") || answer.contains(QLatin1Char(',')))
                continue;
            int single = 0;
            // Adds 1 for each wrong choice without a comma. At least one is needed, or the answer
            // would be the only choice of its shape.
            for (int c = 0; c < q->getNumChoices(); ++c)
                single += c != q->getCorrectIndex() && !q->getChoiceText(c).toQString().contains(QLatin1Char(','));
            EXPECT_GT(single, 0) << printedText(q->bodyList()).toStdString();
        }
    }
}

TEST(RadicalEquationGenerator, WrongChoicesShareTheAnswersSignsAndValueCounts)
{
    // Negated and guessed values beside answers that are never negative (84 %
    // of the single radicals, 75 % of radical = binomial), and pairs of values
    // beside one-value answers (half of the single radicals), gave the
    // answer away or struck wrong choices out unread.
    const auto noSolution = [](const MExpQuestion& q) {
        return q.getChoiceText(q.getCorrectIndex()).toQString() == QLatin1String("No solution.");
    };
    // Goes by the names of the cases. Medium is included because that preset selects radical =
    // variable, so a new case of this form needs the same opening words in its name to be sorted
    // correctly.
    const auto squaresToVariable = [](const MTopicOptions& c) {
        return c.name == QLatin1String("Medium") || c.name.startsWith(QLatin1String("radical = variable"));
    };
    QList<MTopicOptions> cases;
    QList<MTopicOptions> variableCases;
    // Each case goes into exactly one list: the first is held to all three looks, the second only
    // to the leading sign.
    for (const MTopicOptions& c : radicalEquationCases())
        (squaresToVariable(c) ? variableCases : cases) << c;
    expectNoCuesInLooks(radicalEquationTopic(), cases,
                        { QStringLiteral("a leading sign"), QStringLiteral("the count of numbers"),
                          QStringLiteral("the count of terms") },
                        5, 300, 0.02, noSolution);
    // x = root(...): the negative wrong values are the extraneous roots (a
    // named reason); the answer still never stands alone in its sign.
    for (const MTopicOptions& c : variableCases) {
        // A new count for each case keeps a poor result in one from being hidden by good results
        // in another.
        MGiveawayCount count;
        forEachTopicQuestion(radicalEquationTopic(), c, 5, 300, [&](const MExpQuestion& q) { count.count(q); }, true);
        // The totals are read only after the count has been closed.
        count.finish();
        // The limit is 2 % of the questions with choices, cut to a whole number: 280 questions
        // give 5.6 and allow 5, and fewer than 50 allow none.
        EXPECT_LE(count.answerAlone.value(QStringLiteral("a leading sign")), int(0.02 * count.withChoices))
            << c.name.toStdString();
    }
}

}  // namespace mradicalequationgenerator_test
