// "Compound inequalities": the topic kit for every preset and option case,
// the stored record, the forms of the compounds and the dialog's rules.

#include "inequalitiestopics.h"

#include "choicerules.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/inequalities/mcompoundinequalitiesgenerator.h"
#include "topics/inequalities/mcompoundinequalitiesoptions.h"

#include "ui_mcompoundinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mcompoundinequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "topicsupport/mattemptbudget.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mcompoundinequalities_test {

namespace {

using G = MCompoundInequalitiesGenerator;

// The cast is unchecked, so this may be used only on a question whose first body object is a
// compound inequality. The result is a reference reached through the question, so each caller
// keeps the question in a local for as long as it reads the compound.
const MCompoundInequality& bodyOf(const MExpQuestion& q)
{
    return *static_cast<const MCompoundInequality*>(q.bodyList().at(0)->getObject());
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(CompoundInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = compoundInequalitiesTopic();
    const QList<MTopicOptions> cases = compoundInequalitiesCases();
    // The position in the list decides the sweep size, not the name of the case: an index below
    // the number of presets gets 1000, the rest 500. The larger size therefore reaches the presets
    // only while they stand at the front of the list.
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < topicPresets().size() ? 1000 : 500);
}

TEST(CompoundInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : compoundInequalitiesCases())
        expectOptionsRoundTrip(compoundInequalitiesTopic(), options);
}

TEST(CompoundInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(compoundInequalitiesTopic());
}

TEST(CompoundInequalitiesKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(compoundInequalitiesTopic(), options, 50);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(CompoundInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    // The topics are registered first, so that the lookup by class name has a record to find.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MCompoundInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    // This one check covers two failures: if the created object is no generator, the first cast
    // already gives null, and dynamic_cast of null gives null again. It has to stand before the
    // first use of the pointer.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(made->getDescription(), "Solving Compound Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Solving Compound Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MCompoundInequalitiesOptions");
    const auto q = question(*set);
    EXPECT_EQ(made->getDirections(), "Solve each compound inequality and graph its solution.");
    EXPECT_EQ(q->getSignature()[0], 130);
}

TEST(CompoundInequalitiesGenerator, StoresVersionOneAndTheTenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberSize = 11;
        g.m_nNumberFormat = 2;
        g.m_nJunctionType = 1;
        g.m_nDirections = 1;
        g.m_nConjunctionFormat = 0;
        g.m_nComplexity = 2;
        g.m_bGiveGraph = 0;
        g.m_bIncludeSpecialCases = 1;
        g.m_bTreatTenMinusX = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // Eleven numbers for ten fields: the leading 1 is the version, the rest follow the order
        // of the assignments above. So 11 is m_nNumberSize, and the run 0, 2, 0 is
        // m_nConjunctionFormat, m_nComplexity and m_bGiveGraph.
        for (qint32 v : { 1, 1, 11, 2, 1, 1, 0, 2, 0, 1, 1 })
            ar.writeInt32(v);
    });
    // The bytes are compared whole, so a field that is added, dropped, moved or written in another
    // width fails here.
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- the compounds -----------------------------------------------------------------------------

TEST(CompoundInequalitiesGenerator, ProperCompoundsAreIntervalsOrDisjointRays)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nComplexity = 1; });
    // The seed is fixed before the first question, which makes the 200 questions repeatable. The
    // counts below are thus bounds on one fixed sample, and a change in the generator's random
    // draws can shift them.
    threadSrand(31);
    int ors = 0;
    int chains = 0;
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        const MCompoundInequality& given = bodyOf(*q);
        EXPECT_FALSE(given.isReducible()) << given.toText().toQString().toStdString();
        // The comparison adds 1 for an "or" compound and 0 for the others.
        ors += given.connector() == kConnectorOr;
        chains += given.isChain();
        const MMathObject* answer = q->choiceAt(q->getCorrectIndex()).at(0);
        EXPECT_EQ(answer->type(), kMathObjectCompoundInequality);
    }
    // The bounds are loose on purpose of a random split: 61 to 139 of 200 may be "or" compounds,
    // about 30 to 70 percent, and at least 21 must be chains.
    EXPECT_GT(ors, 60);
    EXPECT_LT(ors, 140);
    EXPECT_GT(chains, 20);
}

// An "or" answer was the only compound among simple inequalities in 61 of
// 148 questions: a compound answer now always has a wrong compound beside it.
TEST(CompoundInequalitiesGenerator, ACompoundAnswerIsNeverTheOnlyCompound)
{
    for (qint32 junction : { 0, 1, 2 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nQuestionType = 1;
            g.m_nJunctionType = junction;
        });
        threadSrand(80 + junction);
        for (int i = 0; i < 200; ++i) {
            const auto q = question(*set);
            ASSERT_FALSE(q->isRejected());
            // The rule runs one way only: a question whose answer is not a compound is passed
            // over, whatever its wrong choices are.
            if (q->choiceAt(q->getCorrectIndex()).at(0)->type() != kMathObjectCompoundInequality)
                continue;
            int compounds = 0;
            // The test on k leaves the answer itself out, so this counts wrong compounds. With a
            // compound answer, one wrong compound and two simple inequalities the count is 1,
            // which is just enough.
            for (int k = 0; k < q->getNumChoices(); ++k)
                compounds += k != q->getCorrectIndex() && q->choiceAt(k).at(0)->type() == kMathObjectCompoundInequality;
            EXPECT_GE(compounds, 1) << q->getChoiceText(q->getCorrectIndex()).constData();
        }
    }
}

TEST(CompoundInequalitiesGenerator, NoAnswerIsAloneInItsForm)
{
    // These two cases showed it: "No solution" or "All real numbers" as the
    // only special set, a point "n = -5" among rays, a whole boundary or a
    // compound of tenths among wrong ones of other places. A special answer
    // has the other special set beside it.
    struct Case
    {
        std::function<void(G&)> options;
        unsigned seed;
    };
    const Case cases[] = {
        { [](G& g) {
             g.m_nJunctionType = 0;
             g.m_nConjunctionFormat = 0;
             g.m_bIncludeSpecialCases = 1;
         },
          5 },
        { [](G& g) {
             g.m_nNumberFormat = 2;
             g.m_nComplexity = 2;
             g.m_bIncludeSpecialCases = 1;
             g.m_bGiveGraph = 0;
         },
          6 },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            c.options(g);
            // Set after the case's own options, so that no case can replace it.
            g.m_nQuestionType = 1;
        });
        threadSrand(c.seed);
        for (int i = 0; i < 150; ++i) {
            const auto q = question(*set);
            ASSERT_FALSE(q->isRejected());
            // This stands before the skip below, so it is asked of all answers and not just of the
            // special sets.
            EXPECT_FALSE(answerGivesItselfAway(*q)) << q->getQuestionText().constData();
            const MMathObject& answer = *q->choiceAt(q->getCorrectIndex()).at(0);
            if (answer.type() != kMathObjectSolutionSet)
                continue;
            int special = 0;
            // Here the answer is counted too, unlike in the test of compound answers. The limit of
            // 2 therefore means the answer and at least one wrong special set.
            for (int k = 0; k < q->getNumChoices(); ++k)
                special += q->choiceAt(k).at(0)->type() == kMathObjectSolutionSet;
            EXPECT_GE(special, 2) << q->getQuestionText().constData();
        }
    }
}

TEST(CompoundInequalitiesGenerator, WithoutSpecialCasesNoWrongChoiceStandsApartFromTheCompounds)
{
    // An "and" answer is always an interval there: its parts solved alone
    // (one number, two terms, often no bar) and "No solution" were choices
    // that only wrong choices took, in every question of the solve-only case
    // with "and" written out; among compounds alone the answer must not stand
    // apart by its signs either.
    const QStringList looks{ QStringLiteral("fraction bars"), QStringLiteral("the count of terms"),
                             QStringLiteral("the count of numbers"), QStringLiteral("a leading sign"),
                             QStringLiteral("words") };
    expectNoCuesInLooks(compoundInequalitiesTopic(), compoundInequalitiesCases(), looks, 5, 300);
}

TEST(CompoundInequalitiesGenerator, DoubleInequalitiesPointOneWayMostlyLessThan)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nJunctionType = 0;
        g.m_nConjunctionFormat = 0;
    });
    threadSrand(32);
    int less = 0;
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        const MCompoundInequality& given = bodyOf(*q);
        // The chain form is asserted before the two relations are compared, as the comparison is
        // meant for a double inequality.
        ASSERT_TRUE(given.isChain()) << given.toText().toQString().toStdString();
        // -3 < x < 5 gives true and true, 5 > x > -3 gives false and false, and both pass. A mixed
        // pair such as -3 < x > 5 would give true and false and fail.
        EXPECT_EQ(given.first().isLessRelation(), given.second().isLessRelation());
        less += given.first().isLessRelation();
    }
    // The two bounds allow 161 to 199 of 200. The upper one matters as well: at least one chain
    // must point the other way, so the "greater" form may not vanish.
    EXPECT_GT(less, 160);
    EXPECT_LT(less, 200);
}

TEST(CompoundInequalitiesGenerator, SpecialCompoundsReduce)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    for (bool orKind : { false, true }) {
        threadSrand(orKind ? 41 : 42);
        for (int i = 0; i < 50; ++i) {
            // Budget, signature and compound are made anew in each round, so nothing used up or
            // filled in one round reaches the next.
            MAttemptBudget budget;
            int signature[6] = {};
            MCompoundInequality compound;
            const MExpression x = randomVariable();
            // The makers are called directly, without building a question. A false result leaves
            // the test at once, so the compound is read only after a success.
            ASSERT_TRUE(orKind ? G::makeOrCompound(*set->options(), x, true, signature, budget, compound)
                               : G::makeAndCompound(*set->options(), x, true, signature, budget, compound));
            // With true as the third argument the compound has to be reducible, the reverse of
            // what is expected of proper compounds.
            EXPECT_TRUE(compound.isReducible()) << compound.toText().toQString().toStdString();
        }
    }
    // The makers get the dialog's own options by reference; after 100 calls the complexity must
    // still be 0.
    EXPECT_EQ(dialog->m_nComplexity, 0);
}

// --- the dialog ---------------------------------------------------------------------------

TEST(CompoundInequalitiesOptions, PresetsSetTheirFieldsAndTheControlsFollow)
{
    // Both fields start at 1 to tell apart what a preset resets and what it keeps: the directions
    // go back to 0, the question type stays 1.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDirections = 1;
    });
    auto* dialog = set->options();
    Ui::MCompoundInequalitiesOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->onHardClicked();
    // A reference to the dialog's own fields, not a copy, so it shows the new values after each
    // click below.
    const MCompoundInequalitiesFields& f = *dialog;
    EXPECT_EQ(f.m_nNumberSize, 10);
    EXPECT_EQ(f.m_nComplexity, 2);
    EXPECT_EQ(f.m_nDirections, 0);
    EXPECT_EQ(f.m_bIncludeSpecialCases, 1);
    // The label shows twice the stored size: 10 gives 20 here, and 3 gives 6 after the easy
    // preset.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b120"));
    EXPECT_TRUE(ui.IDC_GIVEGRAPH->isEnabled());
    // The hard preset must disable this control and the easy one enable it again, so the update is
    // tested in both directions on one dialog.
    EXPECT_FALSE(ui.IDC_SUBVAR2->isEnabled());
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumberSize, 3);
    EXPECT_EQ(f.m_nConjunctionFormat, 0);
    EXPECT_EQ(f.m_bTreatTenMinusX, 0);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b16"));
    EXPECT_TRUE(ui.IDC_SUBVAR2->isEnabled());
    EXPECT_EQ(f.m_nQuestionType, 1);
    // click() acts like a user and emits the button's signals, so the graph control has to follow
    // without a direct call to a handler.
    ui.IDC_SOLVEONLY->click();
    EXPECT_FALSE(ui.IDC_GIVEGRAPH->isEnabled());
}

}  // namespace mcompoundinequalities_test
