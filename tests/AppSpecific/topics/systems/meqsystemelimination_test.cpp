// "Solving by elimination" and "Solving by substitution": the topic kit on
// every preset and option case with the independent Cramer check, the
// shapes of the coefficients by complexity, the stored forms and the
// dialogs' size label and enabling rule.

#include "systemstopics.h"

#include "topics/systems/meqsystemeliminationgenerator.h"
#include "topics/systems/meqsystemeliminationoptions.h"
#include "topics/systems/meqsystemsubstitutiongenerator.h"
#include "topics/systems/meqsystemsubstitutionoptions.h"

#include "ui_meqsystemeliminationoptions.h"
#include "ui_meqsystemsubstitutionoptions.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cstdlib>
#include <memory>
#include <tuple>

namespace meqsystemelimination_test {

namespace {

using E = MEqSystemEliminationGenerator;
using S = MEqSystemSubstitutionGenerator;

// Tests both directions because either line can hold the larger coefficient. The sign does not
// matter, since a remainder of zero is zero either way: 3 and -6 give true, while 4 and -6 leave 4
// and -2 and give false. Both arguments must be nonzero, as a remainder by zero is undefined.
bool dividesEither(int a, int b)
{
    return a % b == 0 || b % a == 0;
}

} // namespace

// --- elimination ----------------------------------------------------------------------------

TEST(EqSystemEliminationKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = eliminationTopic();
    for (const MTopicOptions& options : eliminationCases())
        expectSweepPasses(topic, options, 1000);
}

// The round trip and the recomputed answers run over the full case list, the threaded sets over
// the presets with 50 questions each.
TEST(EqSystemEliminationKit, OptionsRoundTripOutOfRangeThreadsAndIndependentCheck)
{
    const MTopicKitTopic topic = eliminationTopic();
    for (const MTopicOptions& options : eliminationCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
    expectTwoThousandAnswersRecomputed(topic, eliminationCases());
}

TEST(EqSystemEliminationGenerator, CoefficientsTakeTheOperationTheComplexityNames)
{
    for (qint32 complexity = 0; complexity < 4; ++complexity) {
        // Slider positions, not bounds: the range label test further down ties 0, 3 and 8 to ±4,
        // ±10 and ±100, so the smallest, a middle and the largest size are covered.
        for (qint32 size : { 0, 3, 8 }) {
            SetPtr<E> set = newSystemsSet<E>([&](E& g) {
                g.p_nComplexity = complexity;
                g.p_nNumberSize = size;
            });
            const int r = set->rangeFromSize();
            // Sizes stay below 10, so complexity * 10 + size gives each combination its own seed,
            // from 7 up to 45. A failure can be replayed from the complexity and size in its
            // message.
            threadSrand(7 + unsigned(complexity * 10 + size));
            int special = 0;
            for (int i = 0; i < 1000; ++i) {
                E::Coefficients s;
                // The static chooser is called directly, without building a question, so the raw
                // coefficients can be checked. It has to be an ASSERT, because the checks below
                // read what it filled in.
                ASSERT_TRUE(E::chooseCoefficients(*set->options(), s)) << complexity << " " << size;
                // The constants may reach three times the bound on the solution: with r = 4 the
                // solution stays within ±4 and the right sides within ±12.
                EXPECT_LE(std::abs(s.c1), 3 * r);
                EXPECT_LE(std::abs(s.c2), 3 * r);
                EXPECT_LE(std::abs(s.x0), r);
                EXPECT_LE(std::abs(s.y0), r);
                // Kind 25 marks the systems with exactly one solution. The other kinds count as
                // special, and their left sides must be multiples of each other, as in 2x + 3y and
                // 4x + 6y, where 2 * 6 equals 4 * 3.
                if (s.kind != 25) {
                    ++special;
                    // Left sides in proportion.
                    EXPECT_EQ(qint64(s.a1) * s.b2, qint64(s.a2) * s.b1);
                    // The column shapes below describe how a single solution is reached, so they
                    // do not apply to a special system.
                    continue;
                }
                // A nonzero determinant is what guarantees one solution. The products are taken in
                // 64 bits so that they cannot overflow an int.
                EXPECT_NE(qint64(s.a1) * s.b2, qint64(s.a2) * s.b1);
                // The eliminated column: x unless the roles were exchanged.
                switch (complexity) {
                // Opposite coefficients in one column, such as 3x and -3x, vanish when the lines
                // are added.
                case 0:
                    EXPECT_TRUE(s.a1 == -s.a2 || s.b1 == -s.b2);
                    break;
                // Equal coefficients in one column call for subtraction. The other column must be
                // neither opposite, or adding would do as well, nor equal, or the left sides would
                // be the same. An example is 3x + 2y and 3x + 5y.
                case 1:
                    EXPECT_TRUE((s.a1 == s.a2 && s.b1 != -s.b2 && s.b1 != s.b2)
                                || (s.b1 == s.b2 && s.a1 != -s.a2 && s.a1 != s.a2));
                    break;
                // One line has to be multiplied: a coefficient is at least twice the other one in
                // its column, and the other column differs in absolute value so that it does not
                // cancel directly. For 6x + 5y and 2x + 3y, 6 % 2 is 0, 6 / 2 is 3 and 5 is not 3,
                // so xColumn holds. The four flags cover either column with the larger number in
                // either line. They are computed before the check, so no coefficient may be zero
                // here.
                case 2: {
                    const bool xColumn = s.a1 % s.a2 == 0 && std::abs(s.a1 / s.a2) >= 2 && std::abs(s.b1) != std::abs(s.b2);
                    const bool xColumnSwapped = s.a2 % s.a1 == 0 && std::abs(s.a2 / s.a1) >= 2 && std::abs(s.b1) != std::abs(s.b2);
                    const bool yColumn = s.b1 % s.b2 == 0 && std::abs(s.b1 / s.b2) >= 2 && std::abs(s.a1) != std::abs(s.a2);
                    const bool yColumnSwapped = s.b2 % s.b1 == 0 && std::abs(s.b2 / s.b1) >= 2 && std::abs(s.a1) != std::abs(s.a2);
                    EXPECT_TRUE(xColumn || xColumnSwapped || yColumn || yColumnSwapped)
                        << s.a1 << " " << s.b1 << " / " << s.a2 << " " << s.b2;
                    break;
                }
                // Both lines have to be multiplied: in neither column does one coefficient divide
                // the other, as with 4x + 3y and 6x + 5y. A coefficient of ±1 would divide its
                // partner, so it is ruled out as well.
                default:
                    for (int v : { s.a1, s.b1, s.a2, s.b2 })
                        EXPECT_NE(std::abs(v), 1);
                    EXPECT_FALSE(dividesEither(s.a1, s.a2));
                    EXPECT_FALSE(dividesEither(s.b1, s.b2));
                    break;
                }
            }
            // Of 1000 systems, 100 to 180 may be special. The share must hold for each complexity
            // and size, so neither option may shift it.
            EXPECT_NEAR(special / 1000.0, 0.14, 0.04) << complexity << " " << size;
        }
    }
}

TEST(EqSystemEliminationGenerator, StoredFormTextsAndRangeLabel)
{
    SetPtr<E> set = newSystemsSet<E>([](E& g) {
        g.p_bMultipleChoice = 1;
        g.p_nComplexity = 3;
        g.p_nNumberSize = 5;
        g.p_bXOnly = 1;
        g.p_bIncludeSpecialCases = 0;
        g.p_bArrangeTerms = 1;
    });
    // A leading 1 comes first, then the six options in the order they are assigned above. A field
    // that is added, dropped or moved in the stored form changes these bytes.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 3, 5, 1, 0, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    EXPECT_EQ(set->getDirections(), "Use elimination to find the x-coordinate of the solution to each system.");
    std::unique_ptr<MQuestion> q(set->makeQuestion());
    EXPECT_EQ(q->getSignature()[0], 143);
    EXPECT_EQ(q->getInstructionText(), "Find x by elimination: ");
    // Read a second time because a question has been made in between, which must not change the
    // set's own directions.
    EXPECT_EQ(set->getDirections(), "Use elimination to find the x-coordinate of the solution to each system.");
    EXPECT_EQ(set->getDescription(), "Solving Systems of Equations by Elimination");

    MEqSystemEliminationOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), "Solving Systems of Equations by Elimination");
    // The steps are uneven, by two up to 14 and then 20, 50 and 100, so the label is compared with
    // a table and not with a formula.
    const int ranges[] = { 4, 6, 8, 10, 12, 14, 20, 50, 100 };
    for (int position = 0; position <= 8; ++position) {
        dialog.form()->numRange->setValue(position);
        // Called by hand after moving the slider, so that the label and p_nNumberSize are up to
        // date before both are read.
        dialog.optionsChanged();
        EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b1%1").arg(ranges[position]));
        EXPECT_EQ(dialog.p_nNumberSize, position);
    }
}

TEST(EqSystemEliminationGenerator, TheSameTwoLinesInTheOtherOrderAreOneSystem)
{
    // The lines exchange places with 50 %, so on this seed about half the
    // systems drew their lines in the other order of a twin; the signature
    // holds them in one order so that the set refuses the twin.
    SetPtr<E> set = newSystemsSet<E>();
    threadSrand(11);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MQuestion> q(set->makeQuestion());
        // s[0] is the topic's number, s[1] to s[3] hold a, b and c of one line and s[4] to s[6]
        // those of the other. Tuples compare from the left, so (2, 3, 7) comes before (2, 5, 1).
        const MQuestionSignature& s = q->getSignature();
        EXPECT_LE(std::make_tuple(s[1], s[2], s[3]), std::make_tuple(s[4], s[5], s[6])) << i;
    }
}

// --- substitution ---------------------------------------------------------------------------

TEST(EqSystemSubstitutionKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = substitutionTopic();
    for (const MTopicOptions& options : substitutionCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(EqSystemSubstitutionKit, OptionsRoundTripOutOfRangeThreadsAndIndependentCheck)
{
    const MTopicKitTopic topic = substitutionTopic();
    for (const MTopicOptions& options : substitutionCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
    expectTwoThousandAnswersRecomputed(topic, substitutionCases());
}

TEST(EqSystemSubstitutionKit, TooFewDistinctSystemsReportExhaustion)
{
    // Both lines y = a x + c with a in [-4, 4] and small solutions: a few thousand systems.
    expectExhaustionReported(substitutionTopic(), topicCase<S>("both solved for y, smallest numbers", [](S& g) {
                                 // These settings keep the supply of distinct systems small, so
                                 // that the 6000 asked for below cannot be met.
                                 g.p_nComplexity = 0;
                                 g.p_nNumberSize = 0;
                                 g.p_bHorizontalLines = 0;
                             }),
                             6000);
}

TEST(EqSystemSubstitutionGenerator, ComplexityDecidesWhatIsSolvedForY)
{
    // Shown equations solved for y read "y = ..." with y alone on the left.
    auto solvedForY = [](const MMathObject& row) {
        // The cast is unchecked and relies on each row holding an equation.
        const auto* e = static_cast<const MEquation*>(row.getObject());
        // Both halves are needed, since a line with y on the right too is not yet solved for y.
        return e->left().toText() == "y" && !e->right().hasVariable('y');
    };
    for (qint32 complexity = 0; complexity < 4; ++complexity) {
        SetPtr<S> set = newSystemsSet<S>([complexity](S& g) { g.p_nComplexity = complexity; });
        threadSrand(3 + unsigned(complexity));
        int special = 0;
        for (int i = 0; i < 600; ++i) {
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set->makeQuestion()));
            // The first body object is a vertical list with one equation in each of its two rows.
            const auto* rows = static_cast<const MVerticalList*>(q->bodyList().at(0)->getObject());
            const int solved = solvedForY(*rows->row(0)->at(0)) + solvedForY(*rows->row(1)->at(0));
            const MQuestionSignature& s = q->getSignature();
            EXPECT_EQ(s[0], 142);
            // The signature may hold the lines in either order (complexity 0, 2, 3).
            const bool horizontalFirst = (s[1] == 0 && s[2] == 1) || (s[4] == 0 && s[5] == 1);
            // Relies on the order of the enum: the text answers start at kNoSolution, after the
            // pair and the single x value.
            special += statedAnswer(*q, q->getCorrectIndex()).kind >= MStatedAnswer::kNoSolution;
            if (complexity == 0) {
                EXPECT_EQ(solved, 2);
            } else if (complexity == 1) {
                // The second line may happen to be solved for y as well, so two are accepted.
                EXPECT_GE(solved, 1);
            } else if (complexity == 3 && !horizontalFirst) {
                // Looks at the a and b of both lines and skips the constants s[3] and s[6]. A
                // horizontal first line is left out because y = c has b = 1 itself; -1 is still
                // allowed.
                for (int k : { 1, 2, 4, 5 })
                    EXPECT_NE(s[k], 1) << "no coefficient +1";
            } else if (complexity == 2) {
                // With a coefficient of +1 somewhere, a variable can be isolated without dividing.
                EXPECT_TRUE(s[1] == 1 || s[2] == 1 || s[4] == 1 || s[5] == 1);
            }
            if (horizontalFirst) {
                EXPECT_EQ(statedAnswer(*q, q->getCorrectIndex()).kind == MStatedAnswer::kPair
                              || statedAnswer(*q, q->getCorrectIndex()).kind == MStatedAnswer::kX,
                          true)
                    << "a first line y = c is never special";
            }
        }
        if (complexity == 0) {
            EXPECT_EQ(special, 0);
        } else {
            // Between 48 and 108 of the 600 questions may be special.
            EXPECT_NEAR(special / 600.0, 0.13, 0.05) << complexity;
        }
    }
}

TEST(EqSystemSubstitutionGenerator, LinesShownAlikeAreOneSystemInEitherOrder)
{
    // Where both lines are shown in one form, the same two lines in the
    // other order are one system; under complexity 1 the first line alone
    // is solved for y, so its order shows and the signature keeps it.
    for (qint32 complexity = 0; complexity < 4; ++complexity) {
        SetPtr<S> set = newSystemsSet<S>([complexity](S& g) { g.p_nComplexity = complexity; });
        threadSrand(21 + unsigned(complexity));
        int reversed = 0;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MQuestion> q(set->makeQuestion());
            const MQuestionSignature& s = q->getSignature();
            // Strictly greater, so two equal triples would not count as reversed.
            reversed += std::make_tuple(s[1], s[2], s[3]) > std::make_tuple(s[4], s[5], s[6]);
        }
        if (complexity == 1)
            EXPECT_GT(reversed, 0);
        else
            EXPECT_EQ(reversed, 0) << complexity;
    }
}

TEST(EqSystemSubstitutionOptions, BothSolvedForYDisablesAndUnchecksSpecialCases)
{
    SetPtr<S> set = newSystemsSet<S>();
    MEqSystemSubstitutionOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), "Solving Systems of Equations by Substitution");
    // Fills the form from the dialog's members, so that the box states read below reflect the
    // options.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_TRUE(dialog.form()->IDC_INCLUDESPECIAL->isEnabled());
    EXPECT_TRUE(dialog.form()->IDC_INCLUDESPECIAL->isChecked());
    // Two lines solved for y are never special, so the box must be cleared as well as greyed, and
    // the stored option must follow it to 0.
    dialog.form()->IDC_BOTH->setChecked(true);
    dialog.optionsChanged();
    EXPECT_FALSE(dialog.form()->IDC_INCLUDESPECIAL->isEnabled());
    EXPECT_FALSE(dialog.form()->IDC_INCLUDESPECIAL->isChecked());
    EXPECT_EQ(dialog.p_bIncludeSpecialCases, 0);
    EXPECT_EQ(dialog.p_nComplexity, 0);
    // Leaving that choice makes the box available again. Its tick is not checked here.
    dialog.form()->IDC_SOLVED->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(dialog.form()->IDC_INCLUDESPECIAL->isEnabled());
    dialog.form()->numRange->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b14"));
    dialog.form()->numRange->setValue(8);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.form()->rangeLabel->text(), QStringLiteral("\u00b1100"));
}

}  // namespace meqsystemelimination_test
