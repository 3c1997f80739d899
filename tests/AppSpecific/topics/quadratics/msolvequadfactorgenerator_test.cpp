// "Solving equations by factoring": the topic kit for every preset and
// option case, with every answer checked against the body's own roots; the
// stored order (the size last), the factors of the worked example, the
// dialog's factored form, and the factor rules.

#include "quadraticstopics.h"
#include "loneanswerform.h"

#include "topics/quadratics/msolvequadfactorgenerator.h"
#include "topics/quadratics/msolvequadfactoroptions.h"
#include "topics/quadratics/quadraticsolving.h"

#include "ui_msolvequadfactoroptions.h"

#include "printedtext.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "topicsupport/mattemptbudget.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>

#include <cstdlib>
#include <memory>

namespace msolvequadfactorgenerator_test {

namespace {

using G = MSolveQuadFactorGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return makeQuadraticQuestion(set);
}

// Returns the number of values in a choice, or -1 when the choice isn't exactly one solution set.
// An empty solution set gives 0, so the two cases stay apart, and -1 can't pass for the one-value
// set that the double-root test looks for.
int solutionCount(const MMathList& choice)
{
    // The type test has to come before the static_cast below, which does no checking of its own.
    if (choice.count() != 1 || choice.at(0)->type() != kMathObjectSolutionSet)
        return -1;
    return static_cast<const MSolutionSet*>(choice.at(0)->getObject())->count();
}

} // namespace

TEST(SolveQuadFactorKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(factoringTopic(), factoringCases(), quadraticEquationKitChecks());
}

TEST(SolveQuadFactorKit, TooFewDistinctQuestionsReportExhaustion)
{
    // (X + b1)(X + b2) with b from ±1 ... ±3 and b1 ≠ -b2: 30 signatures.
    expectExhaustionReported(factoringTopic(), topicCase<G>("lead 1 up to 3, no lone factor", [](G& g) {
                                 // The 30 counts ordered pairs: six values for each of b1 and b2
                                 // make 36, less the 6 pairs with b1 = -b2. The request for 40 is
                                 // above that.
                                 g.complexity = 1;
                                 g.includeNoLinearTerm = 0;
                                 g.numberSize = 0;
                             }),
                             40);
}

TEST(SolveQuadFactorGenerator, StoresTheSizeLastAndLabelsIt)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 6;
        g.commonFactorMode = 2;
        g.includeNoLinearTerm = 0;
        g.quadraticOnLeft = 0;
        g.complexity = 2;
        g.equationForm = 3;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // Eight integers for seven fields: a leading 1, then multiple choice, common factor mode,
        // no linear term, quadratic on the left, complexity, equation form and size. The size is
        // set second in the callback but must be written last.
        for (qint32 v : { 1, 1, 2, 0, 0, 2, 3, 6 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getTrailingSpace(), 800);
    EXPECT_STREQ(set->getEffectiveDirections().constData(), "Solve each equation by factoring.");
    EXPECT_STREQ(set->getDescription().constData(), "Solving Quadratic Equations By Factoring");
    MSolveQuadFactorOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.optionsChanged();
    // numberSize is an index and not the bound itself: index 6 stands for numbers up to 20, which
    // is what the label has to show.
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b120"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Solving Quadratic Equations By Factoring"));
}

TEST(SolveQuadFactorGenerator, AFactoredLeftSideFixesTheRightSideAtZero)
{
    // Form 3 is a starting value other than 0, so the 0 expected below must have been set by the
    // factored choice.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.equationForm = 3; });
    MSolveQuadFactorOptions& dialog = *set->options();
    dialog.updateData(false);
    dialog.form()->IDC_FACTORED->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.equationForm, 0);
    EXPECT_TRUE(dialog.form()->IDC_RIGHTZERO->isChecked());
    // The zero button is disabled too, since a factored left side leaves nothing to choose in this
    // group.
    for (QRadioButton* b : { dialog.form()->IDC_RIGHTZERO, dialog.form()->IDC_RIGHTNUM, dialog.form()->IDC_TERMSMOVED,
                             dialog.form()->IDC_DUPLICATETERMS })
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The lock has to lift again once the factored form is given up, or the other equation forms
    // would stay out of reach.
    dialog.form()->IDC_COEF1->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(dialog.form()->IDC_DUPLICATETERMS->isEnabled());
}

TEST(SolveQuadFactorGenerator, TheWorkedExampleAnswersMinusThreeAndTwo)
{
    // (X + 3)(X - 2), k = 1, right side zero: X² + X - 6 = 0, answered {-3, 2}.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.equationForm = 0;
        g.includeNoLinearTerm = 0;
    });
    bool found = false;
    // Searches up to 399 seeds with 20 questions each and stops at the first match. Fixed seeds
    // make the search repeatable.
    for (unsigned seed = 1; seed < 400 && !found; ++seed) {
        threadSrand(seed);
        for (int i = 0; i < 20 && !found; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            // Coefficients stand in thousandths: 1000, -2000 is X - 2 and 1000, 3000 is X + 3,
            // followed by the common factor 1. A match therefore fixes the whole equation apart
            // from its letter.
            const MQuestionSignature s = q->getSignature();
            // The factors stand in the signature in a fixed order: X - 2 first.
            if (s[0] != 113 || s[1] != 1000 || s[2] != -2000 || s[3] != 1000 || s[4] != 3000 || s[5] != 1 || s[6] != 0)
                continue;
            found = true;
            MMathList body = q->bodyList();
            QString text = printedText(body).simplified();
            // The variable's letter varies between questions. It is the first character only
            // because the leading coefficient is 1; with 2x² a digit would stand there.
            const QChar letter = text.at(0);
            text.replace(letter, QLatin1Char('x'));
            EXPECT_EQ(text, QStringLiteral("x 2 + x \u2212 6 = 0")) << text.toStdString();
            QList<double> roots{ -3, 2 };
            EXPECT_TRUE(sameValues(q->choiceAt(q->getCorrectIndex()), roots, nullptr));
            EXPECT_STREQ(q->getInstructionText().constData(), "Solve by factoring: ");
        }
    }
    // The checks run only on a match, so the search itself has to succeed.
    EXPECT_TRUE(found);
}

TEST(SolveQuadFactorGenerator, FactorsArePrimitiveAndFollowTheOptions)
{
    struct Case
    {
        int complexity;
        int noLinearTerm;
        int commonFactor;
        int size;
    };
    // The four cases between them cover each complexity, each common factor mode and both settings
    // of the linear term option, with bounds that differ by size.
    const Case cases[] = { { 0, 1, 2, 0 }, { 1, 0, 0, 2 }, { 2, 1, 1, 4 }, { 2, 0, 2, 0 } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.complexity = c.complexity;
            g.includeNoLinearTerm = c.noLinearTerm;
            g.commonFactorMode = c.commonFactor;
            g.numberSize = c.size;
        });
        const int n = quadsolve::largestNumberOfIndex(c.size);
        threadSrand(21);
        bool lone = false;
        for (int i = 0; i < 600; ++i) {
            G::Factors f;
            MAttemptBudget budget;
            ASSERT_TRUE(G::makeFactoredQuadratic(*set->options(), f, MExpression("x"), budget));
            // b2 = 0 makes the second factor a bare x, as in x(x + 3). Only the second factor may
            // be bare, which is why b1 must not be 0.
            const bool loneFactor = f.b2 == 0;
            lone = lone || loneFactor;
            EXPECT_NE(f.b1, 0);
            // A factor such as 2x + 4 would hide a common 2 that belongs in k, so each factor's
            // own numbers must share no divisor. A bare factor must have a2 = 1 for the same
            // reason: 2x would hide a 2.
            EXPECT_TRUE(loneFactor ? f.a2 == 1 : gcd(f.a2, f.b2) == 1) << f.a2 << " " << f.b2;
            EXPECT_EQ(gcd(f.a1, f.b1), 1);
            EXPECT_TRUE(std::abs(f.b1) <= n && std::abs(f.b2) <= n && f.a1 <= n && f.a2 <= n);
            if (c.complexity == 1) {
                EXPECT_EQ(f.a1, 1);
            }
            if (c.complexity == 2) {
                // At least one of the two leading coefficients must exceed 1; a product of 1 would
                // be the plain x² case.
                EXPECT_GT(f.a1 * f.a2, 1);
            }
            if (c.commonFactor == 2) {
                EXPECT_TRUE(f.k >= 2 && f.k <= n) << f.k;
            }
            if (c.commonFactor == 0) {
                EXPECT_EQ(f.k, 1);
            }
            if (!c.noLinearTerm) {
                // Conjugate factors cancel the linear term, as (x + 3)(x - 3) = x² - 9 does, so
                // they are barred when the option is off.
                EXPECT_FALSE(f.a1 == f.a2 && f.b1 == -f.b2);
            }
            if (c.size == 0 && c.complexity == 2 && f.a1 != 1 && f.a2 != 1) {
                EXPECT_TRUE(f.a1 == 2 || f.a1 == 3);
            }
        }
        // The same option also decides whether a bare x factor turns up: at least once in the 600
        // draws when it is on, and not at all when it is off.
        EXPECT_EQ(lone, c.noLinearTerm != 0) << c.complexity;
    }
}

TEST(SolveQuadFactorGenerator, MirroredOrRelabelledEquationsShareOneSignature)
{
    // x² + x - 6 = 0 comes from (x + 3)(x - 2) and from (x - 2)(x + 3), and
    // m² + m - 6 = 0 is the same question again: one signature for all.
    for (int complexity : { 1, 2 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.complexity = complexity;
            g.equationForm = 0;
            // A small number range makes the same equation come up repeatedly within 3000 draws,
            // which the comparison depends on.
            g.numberSize = 1;
        });
        // Maps each normalized equation text to the signature of the question that first printed
        // it.
        QHash<QString, MQuestionSignature> seen;
        int twins = 0;
        threadSrand(29);
        for (int i = 0; i < 3000; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            // Rejected questions are left out of the comparison.
            if (q->isRejected())
                continue;
            MMathList body = q->bodyList();
            QString text = printedText(body).simplified();
            // One letter in the body: every letter reads as x.
            for (QChar& c : text) {
                if (c.isLetter())
                    c = QLatin1Char('x');
            }
            const auto found = seen.constFind(text);
            // The first sighting only records the signature. Each later one is compared with it,
            // so two signatures for one printed equation fail the test; they would let a set hold
            // the same question twice.
            if (found == seen.constEnd()) {
                seen.insert(text, q->getSignature());
                continue;
            }
            ++twins;
            EXPECT_EQ(found.value(), q->getSignature()) << text.toStdString();
        }
        // With no repeated text nothing would have been compared, so at least one repeat is
        // required for each complexity.
        EXPECT_GT(twins, 0) << complexity;
    }
}

TEST(SolveQuadFactorGenerator, ADoubleRootIsNotTheOnlyOneValueChoice)
{
    // (x - 3)² = 0 answers {3}; its wrong choices are one-value sets too.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    threadSrand(41);
    int doubles = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        // Keeps only questions whose correct answer is a single value, which for a factorable
        // quadratic means a double root.
        if (q->isRejected() || solutionCount(q->choiceAt(q->getCorrectIndex())) != 1)
            continue;
        ++doubles;
        // Every choice must hold exactly one value. If the wrong ones held two, the answer could
        // be picked by its shape without solving anything.
        for (int c = 0; c < q->getNumChoices(); ++c)
            EXPECT_EQ(solutionCount(q->choiceAt(c)), 1) << "choice " << c;
    }
    // Double roots come up by chance, so the test has to show that it met some.
    EXPECT_GT(doubles, 0);
}

TEST(SolveQuadFactorGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A double root was the only one-value set.
    for (const MTopicOptions& options : factoringCases()) {
        QString lonely;
        // Gives the share of 1000 questions in which the correct choice alone has its printed
        // form; lonely receives text for the failure message. The limit applies to each option
        // case separately, so one bad case can't be averaged away.
        const double share = loneAnswerFormShare(factoringTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(SolveQuadFactorGenerator, WrongRootsPrintAsTheAnswersDo)
{
    // Roots without a negative ({1, 8} among sets that each hold one: 11 % to
    // 14 % of the questions) and two fractions among sets of one (Easy 6 %)
    // stood alone.
    expectRootsInTheAnswersLooks(factoringTopic());
}

}  // namespace msolvequadfactorgenerator_test
