// "Equations" of rational expressions: the topic kit for every preset and
// option case, the registration, the stored record, the dialog's presets
// and the questions' texts and sets.

#include "rationalexpressionstopics.h"
#include "choicerules.h"
#include "twinrule.h"
#include "loneanswerform.h"

#include "topics/rational-expressions/mrationalequationsgenerator.h"
#include "topics/rational-expressions/mrationalequationsoptions.h"

#include "ui_mrationalequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRegularExpression>

#include <memory>

namespace mrationalequationsgenerator_test {

namespace {

using G = MRationalEquationsGenerator;

} // namespace

TEST(RationalEquationsKit, EveryPresetAndCasePassesTheKit)
{
    const MTopicKitTopic topic = rationalEquationsTopic();
    expectKitChecks(topic, rationalEquationsCases(), rationalKitChecks(topic));
}

TEST(RationalEquationsGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MRationalEquationsGenerator", "Solve each equation.  Remember to check for extraneous solutions.",
                     "Solving Rational Equations", "Solving Rational Equations", 480);
}

TEST(RationalEquationsGenerator, StoresVersionOneAndTheFiveFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 10;
        g.requireQuadratic = 1;
        g.denominatorContent = 1;
        g.includeNoDenominator = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 10, 1, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(RationalEquationsGenerator, AnswersAreNeverNoSolutionAndWrongSetsHoldOneOrTwoValues)
{
    for (qint32 quadratic : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([quadratic](G& g) {
            g.requireQuadratic = quadratic;
            g.denominatorContent = 1;
        });
        threadSrand(17);
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
            ASSERT_FALSE(q->isRejected());
            EXPECT_EQ(q->getInstructionText(), "Solve: ");
            EXPECT_EQ(q->getSignature()[0], 157);
            EXPECT_NE(q->getChoiceText(q->getCorrectIndex()), CString("No solution."));
            for (int c = 0; c < q->getNumChoices(); ++c) {
                const MSolutionSet* s = firstSolutionSet(q->choiceAt(c));
                ASSERT_TRUE(s);
                EXPECT_GE(s->count(), 1);
                if (c != q->getCorrectIndex()) {
                    EXPECT_LE(s->count(), 2);
                }
            }
        }
    }
}

TEST(RationalEquationsOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, quadratic, content, bare;
        const char* label;
    };
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 3, 0, 0, 0, "\u00b16" },
                         { &MQueryOptions::onMediumClicked, 4, 0, 1, 1, "\u00b18" },
                         { &MQueryOptions::onHardClicked, 4, 1, 1, 1, "\u00b18" } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MRationalEquationsFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.requireQuadratic, row.quadratic);
        EXPECT_EQ(f.denominatorContent, row.content);
        EXPECT_EQ(f.includeNoDenominator, row.bare);
        EXPECT_EQ(f.useMultipleChoice, 1);
        EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8(row.label));
    }
}

TEST(RationalEquationsGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A whole or fractional solution stood alone among the others.
    for (const MTopicOptions& options : rationalEquationsCases()) {
        QString lonely;
        const double share = loneAnswerFormShare(rationalEquationsTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(RationalEquationsGenerator, OneEquationInTwoLettersIsOneQuestion)
{
    // "2/b² = 1/b − 1/b²" and "2/r² = 1/r − 1/r²" were two questions of one
    // Easy set: two draws of other numbers wrote one equation.
    SetPtr<G> set = newTopicSet<G>();
    topicPreset(MTopicPreset::kEasy).apply(*set);
    threadSrand(29);
    MTwinSignatures seen;
    for (int i = 0; i < 400; ++i) {
        const auto q = makeOneQuestion(*set);
        seen.add(printedText(q->bodyList()).replace(QRegularExpression(QStringLiteral("[a-z](?![a-z])")),
                                                    QStringLiteral("x")),
                 *q);
    }
    EXPECT_GT(seen.twins(), 0);
}

TEST(RationalEquationsGenerator, AtMostOneWrongChoiceIsAnExcludedValue)
{
    // Hard once printed the answer as the only choice that was not an
    // excluded value: every wrong choice held the extraneous root. One such
    // wrong choice tests the student; all of them gave the answer away.
    for (const MTopicOptions& options : topicPresets()) {
        int kept = 0;
        forEachTopicQuestion(rationalEquationsTopic(), options, 1, 500, [&](const MExpQuestion& q) {
            const auto* equation = static_cast<const MEquation*>(q.bodyList().at(0)->getObject());
            const MSolutionSet excluded = equation->findExcludedValues();
            int holding = 0;
            for (int i = 0; i < q.getNumChoices(); ++i) {
                if (i == q.getCorrectIndex())
                    continue;
                const auto* set = static_cast<const MSolutionSet*>(q.choiceAt(i).at(0)->getObject());
                bool holds = false;
                for (int k = 0; k < set->count(); ++k) {
                    MExpression value;
                    for (int e = 0; set->solutionAt(k, value) && e < excluded.count(); ++e) {
                        MExpression bad;
                        holds = holds || (excluded.solutionAt(e, bad) && value.isEquivalentTo(bad));
                    }
                }
                holding += holds ? 1 : 0;
            }
            EXPECT_LE(holding, 1) << options.name.toStdString() << ": " << q.getQuestionText().constData();
            kept += holding;
        }, true);
        EXPECT_GT(kept, 0) << options.name.toStdString() << ": the extraneous root stays among the wrong choices";
    }
}

TEST(RationalEquationsGenerator, AWrongSetHoldsAsManyValuesAsTheAnswer)
{
    // A linear equation has one root, yet one wrong set in ten held two:
    // the only choices with two values (and with their numbers) were struck
    // out at a glance; a quadratic's answer of one value, among sets of two,
    // stood alone.
    for (const MTopicOptions& options : rationalEquationsCases()) {
        SCOPED_TRACE(options.name.toStdString());
        MGiveawayCount count;
        forEachTopicQuestion(rationalEquationsTopic(), options, 5, 500, [&](const MExpQuestion& q) { count.count(q); },
                             true);
        count.finish();
        ASSERT_GT(count.withChoices, 0);
        for (const QString& look : { QStringLiteral("the count of terms"), QStringLiteral("the count of numbers") }) {
            EXPECT_LE(count.byKind.value(look), kGiveawayShare * count.withChoices)
                << look.toStdString() << ": " << count.examples.value(look).join(QLatin1String(" // ")).toStdString();
        }
    }
}

}  // namespace mrationalequationsgenerator_test
