// "Absolute value inequalities": the topic kit for every preset and option
// case, the stored record, the compound answer of a problem, the special
// right sides and the dialog's rules.

#include "inequalitiestopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/inequalities/mabsvalueinequalitiesgenerator.h"
#include "topics/inequalities/mabsvalueinequalitiesoptions.h"

#include "ui_mabsvalueinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mcompoundinequality.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "geometry/mlinegraph.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/signaturetext.h"
#include "util/mrandom.h"

#include <QHash>
#include <QRegularExpression>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mabsvalueinequalities_test {

namespace {

using G = MAbsValueInequalitiesGenerator;

// The inequality with its bars read as brackets: what a student solves who
// ignores them.
MInequality withBarsAsBrackets(const MInequality& given)
{
    // The bars are dropped in the source text, where they read abs(...). Swapping "abs(" for "("
    // keeps the closing bracket paired, so the inside stays one group under any factor in front:
    // -2abs(x - 1) + 3 becomes -2(x - 1) + 3. A side without bars is parsed back from its own
    // text.
    const auto drop = [](MExpression side) {
        QString text = side.toSourceText(false).toQString();
        text.replace(QStringLiteral("abs("), QStringLiteral("("));
        return MExpression(text.toUtf8().constData());
    };
    // The relation is carried over as it stands. |2x - 1| + 3 <= 8 turns into (2x - 1) + 3 <= 8,
    // whose solution is the single ray x <= 3.
    return MInequality(drop(given.left()), given.relation(), drop(given.right()));
}

// Whether two inequalities in x hold at the same points about v.
bool holdAlike(const MInequality& a, const MInequality& b, double v)
{
    // Both inequalities must already be written in x, since this is the letter the test points are
    // put in for. A caller with another letter has to substitute first.
    const MExpression x("x");
    // Callers pass the boundary of a solved inequality as v. For x <= 3 the point 3 itself tells
    // <= from <, and the points on either side of it tell which way the ray runs.
    for (double d : { -2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0 }) {
        const MExpression at(MNumber(v + d));
        if (a.isSatisfiedBy(at, x) != b.isSatisfiedBy(at, x))
            return false;
    }
    return true;
}

// Expects a solved inequality with its number on the right, as in x <= 3, and gives that number as
// the point to sample around. If the right side can't be evaluated, the result is 0.
double rightValue(const MInequality& solved)
{
    double v = 0;
    return solved.right().evaluate(&v) ? v : 0.0;
}

// The body's one inequality.
bool givenOf(const MExpQuestion& q, MInequality& given)
{
    // A body with no entry or with several gives null here, so the function returns false and
    // leaves the caller's inequality as it was.
    const MMathObject* body = q.bodyList().count() == 1 ? q.bodyList().at(0) : nullptr;
    if (!body || body->type() != kMathObjectInequality)
        return false;
    // The cast relies on the type check just above.
    given = *static_cast<const MInequality*>(body->getObject());
    return true;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(AbsValueInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = absValueInequalitiesTopic();
    const QList<MTopicOptions> cases = absValueInequalitiesCases();
    // The case list starts with the presets, so an index below the number of presets means a
    // preset, which gets the larger figure. A case put in front of them would shift that split.
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < topicPresets().size() ? 1000 : 500);
}

TEST(AbsValueInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : absValueInequalitiesCases())
        expectOptionsRoundTrip(absValueInequalitiesTopic(), options);
}

TEST(AbsValueInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(absValueInequalitiesTopic());
}

TEST(AbsValueInequalitiesKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(absValueInequalitiesTopic(), options, 50);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(AbsValueInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    // The class has to be registered before it can be looked up by name on the next line.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MAbsValueInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // This check is what makes the static cast to G further down valid. A record that creates some
    // other class stops the test here.
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDescription(), "Solving Absolute Value Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving Absolute Value Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MAbsValueInequalitiesOptions");
    auto* set = static_cast<G*>(made.get());
    const auto q = question(*set);
    EXPECT_EQ(made->getDirections(), "Solve each inequality and graph its solution.");
    EXPECT_EQ(q->getSignature()[0], 131);
}

TEST(AbsValueInequalitiesGenerator, StoresVersionOneAndTheTenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 11;
        g.m_nNumberFormat = 2;
        g.m_nDirections = 1;
        g.m_nInsideOperations = 2;
        g.m_nOutsideOperations = 1;
        g.m_bProvideGraph = 0;
        g.m_bSpecialCases = 1;
        g.m_bReversedSubtraction = 1;
        g.m_bDivisionFirst = 0;
    });
    // The leading 1 is the version. The ten values after it follow the order of the assignments
    // above, from m_nQuestionType = 1 and m_nNumberSize = 11 to m_bDivisionFirst = 0. Reordering
    // the fields when storing, or adding one, changes these bytes and fails the comparison.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 11, 2, 1, 2, 1, 0, 1, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(AbsValueInequalitiesGenerator, LargestNumbersFollowTheSlider)
{
    // The steps are uneven, one at a time up to 10 and then 12, 14, 20, 40 and 100, so the
    // expected values are listed for indexes 0 to 12.
    const int expected[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 100 };
    for (int p = 0; p < 13; ++p)
        EXPECT_EQ(G::largestNumberOfIndex(p), expected[p]) << p;
    // Indexes past either end give 13, a value outside the table. They are not moved to the
    // nearest entry, which would give 100 or 3.
    EXPECT_EQ(G::largestNumberOfIndex(13), 13);
    EXPECT_EQ(G::largestNumberOfIndex(-1), 13);
}

// --- the compound answer ----------------------------------------------------------------------

TEST(AbsValueInequalitiesGenerator, UndoingTheOutsideGivesAnAndOrAnOrCompound)
{
    const struct
    {
        // The letter o in the outside expression marks the place of the absolute value: inside "x
        // - 1" with outside "-2o + 3" stands for -2|x - 1| + 3.
        const char* inside;
        const char* outside;
        int relation;
        int right;
        const char* expected;
    } cases[] = {
        // |2x - 1| + 3 <= 8
        { "2x - 1", "o + 3", kRelationLessOrEqual, 8, "2x - 1 <= 5 and 2x - 1 >= -5" },
        // -|x + 2| + 5 <= 1
        { "x + 2", "-o + 5", kRelationLessOrEqual, 1, "x + 2 >= 4 or x + 2 <= -4" },
        // -2|x - 1| + 3 >= -5: the negative coefficient turns >= into an "and"
        { "x - 1", "-2o + 3", kRelationGreaterOrEqual, -5, "x - 1 <= 4 and x - 1 >= -4" },
        // |x| > 3
        { "x", "o", kRelationGreater, 3, "x > 3 or x < -3" },
    };
    for (const auto& c : cases) {
        MCompoundInequality answer;
        // The outside is undone first, and dividing by a negative coefficient flips the relation.
        // In the third row -2|x - 1| + 3 >= -5 becomes -2|x - 1| >= -8, then |x - 1| <= 4, and
        // "less than" gives an "and". The parts keep the whole inside on the left; they are not
        // solved for x here.
        ASSERT_TRUE(G::buildCompoundAnswer(MExpression(), c.relation, MExpression(c.right), MExpression(c.inside),
                                           MExpression(c.outside), answer))
            << c.expected;
        const MCompoundInequality expected(c.expected);
        EXPECT_EQ(answer.connector(), expected.connector()) << c.expected;
        // The order of the parts counts. The first has the bound as it came out, and the second
        // has its negative with the relation turned round, as in x > 3 or x < -3.
        EXPECT_TRUE(answer.first().isEqual(expected.first())) << c.expected << ": " << answer.toText().toQString().toStdString();
        EXPECT_TRUE(answer.second().isEqual(expected.second())) << c.expected << ": " << answer.toText().toQString().toStdString();
    }
}

TEST(AbsValueInequalitiesGenerator, SpecialRightSidesGiveNoSolutionOrAllRealNumbers)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bSpecialCases = 1; });
    // A fixed seed keeps the draws the same from run to run, so the limits on the count below are
    // not left to chance.
    threadSrand(17);
    int specials = 0;
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        const MMathObject* answer = q->choiceAt(q->getCorrectIndex()).at(0);
        // The comparison adds 1 for an answer that is a solution set, such as "No solution" or
        // "All real numbers", and 0 for any other.
        specials += answer->type() == kMathObjectSolutionSet;
        // An equation would be the answer to something like |x| <= 0, which holds at x = 0 alone.
        // Such right sides must not turn up among the special cases.
        EXPECT_NE(answer->type(), kMathObjectEquation);
    }
    // Special answers have to appear, but must stay under 45 percent of the 200 questions, so that
    // ordinary compounds remain the larger part.
    EXPECT_GT(specials, 20);
    EXPECT_LT(specials, 90);
}

TEST(AbsValueInequalitiesGenerator, SolveOnlyChoicesAreSolutionsAlone)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nDirections = 1; });
    threadSrand(5);
    for (int i = 0; i < 50; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(q->getWorkShape(), nullptr);
        // One entry in a choice means the solution stands without a number line beside it.
        for (int c = 0; c < q->getNumChoices(); ++c)
            EXPECT_EQ(q->choiceAt(c).count(), 1);
    }
    EXPECT_EQ(set->getDirections(), "Solve each inequality.");
}

// --- the dialog ---------------------------------------------------------------------------

TEST(AbsValueInequalitiesGenerator, NoAnswerStandsAloneInItsForm)
{
    // "|4v - 9| < 17" answered -2 < v < 13/2 among whole compounds, and
    // "|x| <= -2" "No solution" among compounds: the complement, the other
    // special set, now stands beside a special answer, and the last place
    // waits for a wrong choice of the answer's form.
    const QList<MTopicOptions> cases = {
        topicPreset(MTopicPreset::kMedium),
        topicCase<G>("no operations, smallest numbers, special cases", [](G& g) {
            // Size index 0 allows numbers up to 3. With no operations inside or outside, few
            // different problems are possible, which makes a fitting set of wrong choices hardest
            // to find.
            g.m_nNumberSize = 0;
            g.m_nInsideOperations = 0;
            g.m_nOutsideOperations = 0;
            g.m_bSpecialCases = 1;
        }),
    };
    expectNoGiveaways(absValueInequalitiesTopic(), cases, 9, 300);
}

// --- wrong choices ---------------------------------------------------------------------------

TEST(AbsValueInequalitiesGenerator, EachKindOfWrongChoiceIsMadeFromTheQuestionsOwnParts)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nOutsideOperations = 1; });
    const MExpression x("x");
    threadSrand(23);
    for (int round = 0; round < 40; ++round) {
        // One budget serves the whole round: building the problem and all seven wrong choices
        // after it draw on the same object.
        MAttemptBudget budget;
        G::Problem problem;
        int signature[6] = { 0, 0, 0, 0, 0, 0 };
        ASSERT_TRUE(G::buildProblem(*set->options(), x, budget, problem.given, problem.answer, problem.withoutBars, signature));
        // Kept to show, after each choice made, that makeWrongChoice leaves the problem it is
        // given unchanged.
        const G::Problem before = problem;
        MInequality barsIgnored;
        // The expected choice for kBarsIgnored, solved here from the problem's own barless form
        // before any wrong choice has been drawn.
        ASSERT_TRUE(problem.withoutBars.solve(barsIgnored));
        // The expected complement is built from a copy, because mirror() changes the object it is
        // called on and problem.answer is still needed as it is.
        MCompoundInequality mirrored = problem.answer;
        mirrored.mirror();
        MLineGraph mirroredLine;
        MMathObject complement;
        // Besides the line, this call fills in the object that states the mirrored set. That
        // object is what a kComplement choice is compared with below.
        ASSERT_TRUE(mirrored.makeNumberLine(mirroredLine, complement));

        // Another problem first, then each kind in turn: none is worked out
        // from what an earlier kind drew.
        for (int kind : { G::kOtherProblem, G::kBarsIgnored, G::kRandomCompound, G::kComplement, G::kOtherProblem,
                          G::kComplement, G::kBarsIgnored }) {
            // Adds the number of the kind to a failure message, as the same checks run for several
            // kinds, some of them twice.
            SCOPED_TRACE(kind);
            MMathObject wrong;
            MLineGraph line;
            // The kinds that draw something new may come back empty-handed. The two worked out
            // from the problem itself, bars ignored and complement, must succeed whatever was
            // drawn before them.
            if (!G::makeWrongChoice(*set->options(), kind, x, problem, budget, wrong, line)) {
                EXPECT_NE(kind, G::kBarsIgnored);
                EXPECT_NE(kind, G::kComplement);
                continue;
            }
            if (kind == G::kBarsIgnored) {
                ASSERT_EQ(wrong.type(), kMathObjectInequality);
                const auto& made = *static_cast<const MInequality*>(wrong.getObject());
                EXPECT_TRUE(made.isEqual(barsIgnored)) << made.toText().toQString().toStdString();
                // A second check that does not lean on problem.withoutBars: the bars are taken out
                // of the given inequality's text, and the result must hold at the same points
                // around the solved boundary.
                EXPECT_TRUE(holdAlike(made, withBarsAsBrackets(problem.given), rightValue(barsIgnored)))
                    << problem.given.toText().toQString().toStdString();
            } else if (kind == G::kComplement) {
                EXPECT_TRUE(wrong.isEqual(complement)) << wrong.toText().toQString().toStdString();
            }
            EXPECT_TRUE(problem.given.isEqual(before.given));
            EXPECT_TRUE(problem.answer.isEqual(before.answer));
            EXPECT_TRUE(problem.withoutBars.isEqual(before.withoutBars));
        }
    }
}

TEST(AbsValueInequalitiesGenerator, EverySingleInequalityChoiceSolvesTheQuestionWithItsBarsIgnored)
{
    // Single inequalities among the wrong choices come from one kind only:
    // the question's own inequality with its bars dropped, solved, however
    // many other problems were drawn for the choices before it.
    for (const MTopicOptions& preset : topicPresets()) {
        SCOPED_TRACE(preset.name.toStdString());
        SetPtr<G> set = newTopicSet<G>();
        if (preset.apply)
            preset.apply(*set);
        // Set after the preset, so that no preset can override it, and before settingsToDialog(),
        // so that the dialog gets the preset's fields and this one together.
        set->m_nDirections = 1;
        set->settingsToDialog();
        threadSrand(41);
        int checked = 0;
        for (int i = 0; i < 150; ++i) {
            const auto q = question(*set);
            MInequality given;
            if (q->isRejected() || !givenOf(*q, given))
                continue;
            for (int c = 0; c < q->getNumChoices(); ++c) {
                const MMathObject* choice = q->choiceAt(c).count() ? q->choiceAt(c).at(0) : nullptr;
                // Passes over the correct choice, empty choices, compounds and special sets. What
                // remains are the wrong choices that are a single inequality.
                if (c == q->getCorrectIndex() || !choice || choice->type() != kMathObjectInequality)
                    continue;
                const auto& made = *static_cast<const MInequality*>(choice->getObject());
                // The letter is the question's own; the check reads it as x.
                QString text = made.toSourceText().toQString();
                // The letter may stand on either side of the given inequality, so the right side
                // is asked when the left has none.
                const char letter = given.left().getSingleVariable() ? given.left().getSingleVariable()
                                                                     : given.right().getSingleVariable();
                // The substitution is done on copies, so a failure message still shows the
                // question and the choice in their own letter.
                MInequality inX = made;
                MInequality givenInX = given;
                if (letter && letter != 'x') {
                    inX.left().substituteVariable(letter, MExpression("x"), 0);
                    inX.right().substituteVariable(letter, MExpression("x"), 0);
                    givenInX.left().substituteVariable(letter, MExpression("x"), 0);
                    givenInX.right().substituteVariable(letter, MExpression("x"), 0);
                }
                // The choice is already solved, so its right side is the boundary to sample
                // around.
                EXPECT_TRUE(holdAlike(inX, withBarsAsBrackets(givenInX), rightValue(inX)))
                    << given.toText().toQString().toStdString() << ": " << text.toStdString();
                ++checked;
            }
        }
        // Without this the test would also pass if no single inequality had turned up at all.
        EXPECT_GT(checked, 10);
    }
}

TEST(AbsValueInequalitiesGenerator, InequalitiesThatDifferOnlyInTheirLetterShareASignature)
{
    // On Easy |r/3| > 3 and |x/3| > 3 came in one set, in both formats.
    for (int directions : { 0, 1 }) {
        SCOPED_TRACE(directions);
        SetPtr<G> set = newTopicSet<G>();
        topicPreset(MTopicPreset::kEasy).apply(*set);
        set->m_nDirections = directions;
        set->settingsToDialog();
        threadSrand(7);
        // Holds the signature of the first question seen for each letter-free text. Later
        // questions with the same text are compared with that one.
        QHash<QString, MQuestionSignature> byText;
        int lettersApart = 0;
        QHash<QString, QString> firstText;
        for (int i = 0; i < 1500; ++i) {
            const auto q = question(*set);
            MInequality given;
            if (q->isRejected() || !givenOf(*q, given))
                continue;
            const QString text = given.toText().toQString();
            QString letterFree = text;
            // Lowercase letters all become x, so |r/3| > 3 and |x/3| > 3 end up under one key
            // while their numbers and signs still keep different problems apart.
            letterFree.replace(QRegularExpression(QStringLiteral("[a-z]")), QStringLiteral("x"));
            const auto it = byText.constFind(letterFree);
            if (it == byText.constEnd()) {
                byText.insert(letterFree, q->getSignature());
                firstText.insert(letterFree, text);
                continue;
            }
            // Counts the repeats that really differ in their letter. A repeat in the same letter
            // says nothing about the rule, so the minimum below rests on this count and not on all
            // repeats.
            lettersApart += firstText.value(letterFree) != text;
            EXPECT_TRUE(*it == q->getSignature()) << firstText.value(letterFree).toStdString() << " / "
                                                  << text.toStdString();
        }
        EXPECT_GT(lettersApart, 10);
    }
    // The two of the report, made alike but for the letter.
    const MInequality r(MExpression("abs(r/3)"), kRelationGreater, MExpression(3));
    const MInequality x(MExpression("abs(x/3)"), kRelationGreater, MExpression(3));
    // Compares the text codes directly, so this pair is covered even if the random draws above
    // don't bring it up.
    EXPECT_EQ(signaturetext::textCode(signaturetext::withLettersInOrder(r.toText().toQString())),
              signaturetext::textCode(signaturetext::withLettersInOrder(x.toText().toQString())));
}

TEST(AbsValueInequalitiesOptions, PresetsSetTheirFieldsAndTheControlsFollow)
{
    // These two are set to 1 so that the end of the test can show that the preset buttons leave
    // them alone.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDirections = 1;
    });
    auto* dialog = set->options();
    Ui::MAbsValueInequalitiesOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->onHardClicked();
    // A reference to the dialog's live fields, so the values read after each click are the ones
    // that click has set.
    const MAbsValueInequalitiesFields& f = *dialog;
    EXPECT_EQ(f.m_nNumberSize, 7);
    EXPECT_EQ(f.m_nInsideOperations, 2);
    EXPECT_EQ(f.m_nOutsideOperations, 1);
    EXPECT_EQ(f.m_bSpecialCases, 1);
    EXPECT_EQ(f.m_bReversedSubtraction, 1);
    // The label shows the largest number for the slider's index, not the index: 7 stands for 10,
    // and Easy's 3 further down stands for 6.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("(\u00b110)"));
    EXPECT_FALSE(ui.IDC_GIVEGRAPH->isEnabled());
    EXPECT_TRUE(ui.IDC_SUBVAR2->isEnabled());
    EXPECT_TRUE(ui.IDC_BIGDIV->isEnabled());
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumberSize, 3);
    EXPECT_EQ(f.m_nInsideOperations, 1);
    EXPECT_EQ(f.m_nOutsideOperations, 0);
    EXPECT_EQ(f.m_bDivisionFirst, 0);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("(\u00b16)"));
    EXPECT_TRUE(ui.IDC_SUBVAR2->isEnabled());
    EXPECT_FALSE(ui.IDC_BIGDIV->isEnabled());
    // Medium comes last because it is the one that turns IDC_SUBVAR2 off. After Hard and Easy the
    // control was enabled, so the change is visible here.
    dialog->onMediumClicked();
    EXPECT_FALSE(ui.IDC_SUBVAR2->isEnabled());
    EXPECT_EQ(f.m_nQuestionType, 1);
    EXPECT_EQ(f.m_nDirections, 1);
}

TEST(AbsValueInequalitiesGenerator, AnAnswerOfNumbersIsNeverTheOnlyChoiceReadingOr)
{
    // Two rays joined by "or" stood among intervals and single rays (15 of
    // 754 answers of numbers in the fractions case); the special answers,
    // "No solution." beside "All real numbers.", are set aside.
    const auto specialAnswer = [](const MExpQuestion& q) {
        // The solution is the first entry of a choice; in the graphing format a number line can
        // follow it.
        return q.choiceAt(q.getCorrectIndex()).at(0)->type() == kMathObjectSolutionSet;
    };
    expectNoCuesInLooks(absValueInequalitiesTopic(), absValueInequalitiesCases(), { QStringLiteral("words") }, 5,
                        1000, 0.005, specialAnswer);
}

}  // namespace mabsvalueinequalities_test
