// "Solving equations by taking square roots": the topic kit for every
// preset and option case, with every answer checked against the body's own
// solutions; the stored form, the label, X² = 0, the empty set's text, the
// smallest irrational one-step equations and the equations without real
// solutions.

#include "quadraticstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/quadratics/msolvequadwithrootsgenerator.h"
#include "topics/quadratics/msolvequadwithrootsoptions.h"

#include "ui_msolvequadwithrootsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include "topicsupport/mattemptbudget.h"

#include <QHash>
#include <QLabel>
#include <QSlider>
#include <QStringList>

#include <memory>
#include <set>

namespace msolvequadwithrootsgenerator_test {

namespace {

using G = MSolveQuadWithRootsGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

const MSolutionSet& answerOf(const MExpQuestion& q)
{
    return *static_cast<const MSolutionSet*>(q.choiceAt(q.getCorrectIndex()).at(0)->getObject());
}

} // namespace

TEST(SolveQuadWithRootsKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(squareRootsTopic(), squareRootsCases());
}

TEST(SolveQuadWithRootsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // X² = 0, 1, 4 or 9.
    expectExhaustionReported(squareRootsTopic(), topicCase<G>("one-step rational up to 3", [](G& g) {
                                 g.p_nComplexity = 0;
                                 g.p_nAnswerType = 0;
                                 g.p_bNoSolution = 0;
                                 g.p_nNumberSize = 0;
                             }),
                             8);
}

TEST(SolveQuadWithRootsGenerator, StoresTheMultipleChoiceFlagSecond)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.p_nNumberSize = 6;
        g.p_bMultipleChoice = 1;
        g.p_nAnswerType = 0;
        g.p_nIrrationalAs = 0;
        g.p_bNoSolution = 0;
        g.p_nComplexity = 1;
        g.p_bFractions = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 6, 1, 0, 0, 0, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    const int sizes[][2] = { { 0, 3 }, { 1, 5 }, { 2, 8 }, { 3, 10 }, { 4, 12 }, { 5, 14 }, { 6, 20 }, { 7, 50 }, { 8, 100 }, { 9, 13 } };
    for (const auto& row : sizes)
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];
    MSolveQuadWithRootsOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b120"));
}

TEST(SolveQuadWithRootsGenerator, OneStepEquationsAtTheSmallestSize)
{
    // Irrational: X² = 2, 3, 5, 6, 7 or 8; rational: X² = 0, 1, 4 or 9, and X² = 0 answers {0}.
    for (int answerType : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.p_nComplexity = 0;
            g.p_nAnswerType = answerType;
            g.p_nIrrationalAs = 0;
            g.p_bNoSolution = 0;
            g.p_nNumberSize = 0;
        });
        threadSrand(8);
        std::set<int> rs;
        for (int i = 0; i < 400; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const int r = q->getSignature()[3];
            rs.insert(r);
            if (r == 0) {
                EXPECT_EQ(answerOf(*q).count(), 1);
            }
        }
        EXPECT_EQ(rs, answerType ? (std::set<int>{ 2, 3, 5, 6, 7, 8 }) : (std::set<int>{ 0, 1, 4, 9 }));
    }
}

TEST(SolveQuadWithRootsGenerator, EquationsWithoutRealSolutionsAnswerNoSolution)
{
    // Every complexity, both signs of a: (r - c)/a < 0 exactly when the set is empty.
    for (int complexity : { 0, 1, 2 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) { g.p_nComplexity = complexity; });
        threadSrand(12);
        int empty = 0;
        for (int i = 0; i < 1500; ++i) {
            G::Equation e;
            MAttemptBudget budget;
            ASSERT_TRUE(G::makeEquation(*set->options(), e, budget));
            const bool real = double(e.r - e.c) / e.a >= 0;
            EXPECT_EQ(real, e.hasRealSolutions());
            const std::unique_ptr<MExpQuestion> q = make(*set);
            if (answerOf(*q).count() == 0) {
                ++empty;
                EXPECT_EQ(answerOf(*q).emptySetText().toQString(), QStringLiteral("No solution."));
            }
        }
        EXPECT_GT(empty, 50);
    }
}

TEST(SolveQuadWithRootsGenerator, OnlyNoSolutionStandsAloneInItsForm)
{
    // Whole roots once stood alone among decimals (x² = 16 beside ±2.449)
    // and roots among whole numbers; the first wrong choice now takes the
    // answer's form, and only the empty set has no second of its form but
    // for a rare question whose rules drew no other equation's values of
    // its form (a fresh run's equation serving the later rules).
    for (const MTopicOptions& options : squareRootsCases()) {
        const auto emptySet = [](const MExpQuestion& q) {
            const MMathList& answer = q.choiceAt(q.getCorrectIndex());
            return answer.count() == 1 && answer.at(0)->type() == kMathObjectSolutionSet
                && static_cast<const MSolutionSet*>(answer.at(0)->getObject())->isEmpty();
        };
        QString example;
        EXPECT_LE(kitGiveaways(squareRootsTopic(), options, 31, 400, &example, emptySet), 2)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(SolveQuadWithRootsGenerator, WrongValuesPrintAsTheAnswersDo)
{
    // Radicals, or their decimals to thousandths, beside rational answers
    // (28 % to 54 % of the questions of rational answers up to 100, 7 % of
    // decimals at the smallest size), and the answer's decimals alone. The
    // one value of a root taken without its ± and "No solution." as the
    // answer are their own looks and are left out here.
    const QStringList looks{ QStringLiteral("radicals"), QStringLiteral("fraction bars"),
                             QStringLiteral("a decimal point"), QStringLiteral("the count of decimal places") };
    QList<MTopicOptions> cases = topicPresets();
    cases << squareRootsCases();
    for (const MTopicOptions& options : cases) {
        MGiveawayCount count;
        QHash<QString, int> answerAlone;
        QString example;
        forEachTopicQuestion(squareRootsTopic(), options, 1, 1000, [&](const MExpQuestion& q) {
            count.count(q);
            const MMathList& answer = q.choiceAt(q.getCorrectIndex());
            if (q.getQuestionType() != kQuestionMultipleChoice || answer.count() != 1
                || static_cast<const MSolutionSet*>(answer.at(0)->getObject())->isEmpty())
                return;
            for (const QString& look : answerAloneInLooks(q)) {
                ++answerAlone[look];
                example = describeChoices(q);
            }
        }, true);
        count.finish();
        const int most = int(kGiveawayShare * count.withChoices);
        for (const QString& look : looks) {
            EXPECT_LE(answerAlone.value(look), most)
                << options.name.toStdString() << ", the answer alone in " << look.toStdString() << ": "
                << example.toStdString();
            EXPECT_LE(count.wrongAlone.value(look), most)
                << options.name.toStdString() << ", wrong choices alone in " << look.toStdString() << ": "
                << count.examples.value(look).join(QStringLiteral(" | ")).toStdString();
        }
    }
}

}  // namespace msolvequadwithrootsgenerator_test
