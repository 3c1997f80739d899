// "Simplifying and excluded values": the topic kit for every preset and
// option case, the registration, the stored record, the dialog's rules and
// the answers of each directions kind.

#include "rationalexpressionstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/rational-expressions/msimplifyrationalexpgenerator.h"
#include "topics/rational-expressions/msimplifyrationalexpoptions.h"

#include "ui_msimplifyrationalexpoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QLabel>

namespace msimplifyrationalexpgenerator_test {

namespace {

using G = MSimplifyRationalExpGenerator;

} // namespace

TEST(SimplifyRationalKit, EveryPresetAndCasePassesTheKit)
{
    // One topic object feeds both the sweep and the list of checks, so the checks are built for
    // the very topic they run on.
    const MTopicKitTopic topic = simplifyRationalTopic();
    expectKitChecks(topic, simplifyRationalCases(), rationalKitChecks(topic));
}

TEST(SimplifyRationalGenerator, TheAnswerSharesItsSignsPowersAndBracketsWithAWrongChoice)
{
    // A reduced quotient with its excluded values once stood alone by a
    // sign, a power, a factor's brackets or its count of numbers; and by its
    // count of terms (a - 2 ; {1} among one-term quotients), which the watch
    // read over the expression and its values at once.
    expectAnswerInTheCrowdOnEveryPreset(simplifyRationalTopic(), { QStringLiteral("a leading sign"),
                                                                   QStringLiteral("a minus between terms"),
                                                                   QStringLiteral("a plus between terms"),
                                                                   QStringLiteral("exponents"),
                                                                   QStringLiteral("parentheses"),
                                                                   QStringLiteral("the count of numbers"),
                                                                   QStringLiteral("the count of terms") });
}

TEST(SimplifyRationalGenerator, TheAnswerSharesItsCountsOfNumbersAndTermsWithAWrongChoice)
{
    // (30m^2(m + 50))/((7m - 25)(m + 72)) stood alone by its five numbers
    // among new quotients of three or four, and the excluded value {-4} by
    // its minus, which read as a term, among {4} and sets of two.
    const QList<MTopicOptions> cases = casesNamed(simplifyRationalCases(),
        { QStringLiteral("more than two, simplify, size 8"), QStringLiteral("both sides, excluded values, hard") });
    // Stops the test unless both names matched. If a case is renamed in simplifyRationalCases(),
    // this fails instead of letting the look checks below run on fewer cases than the two they
    // were written for.
    ASSERT_EQ(cases.size(), 2);
    expectNoChoiceCues(simplifyRationalTopic(), cases,
                       { QStringLiteral("the count of numbers"), QStringLiteral("the count of terms") });
}

TEST(SimplifyRationalGenerator, IsMadeByClassNameWithItsTexts)
{
    // Registration comes first because the set is then made from its class name as a string.
    registerAlgebra1Topics();
    expectMadeByName("MSimplifyRationalExpGenerator", "Simplify each and state the excluded values.",
                     "Simplifying Rational Expressions", "Simplifying Rational Expressions", 800);
}

TEST(SimplifyRationalGenerator, StoresVersionOneAndTheSevenFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 7;
        g.directionsKind = 1;
        g.includeOppositeFactors = 0;
        g.includeUnsimplifiable = 1;
        g.hardFactoring = 1;
        g.complexity = 3;
    });
    // Written by hand as the record should read: 1 for the version, then useMultipleChoice 1,
    // numberSize 7, directionsKind 1, includeOppositeFactors 0, includeUnsimplifiable 1,
    // hardFactoring 1 and complexity 3. Adding, dropping or moving a field changes the bytes and
    // fails the comparison, a sign that records already stored would be read differently.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 7, 1, 0, 1, 1, 3 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(SimplifyRationalGenerator, DirectionsFollowTheKindAndTheInstructionStays)
{
    const char* const directions[] = { "Simplify each expression.", "State the excluded values for each.",
                                       "Simplify each and state the excluded values." };
    // The kind is the index into the table, so the order of the texts above matters: 0 simplifies,
    // 1 asks for excluded values, 2 asks for both.
    for (qint32 kind = 0; kind < 3; ++kind) {
        SetPtr<G> set = newTopicSet<G>([kind](G& g) { g.directionsKind = kind; });
        EXPECT_EQ(set->getDirections(), directions[kind]);
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        // The instruction, the leading signature number and the count of five choices are the same
        // for all three kinds; even kind 1, which asks only for excluded values, keeps "Simplify:
        // ".
        EXPECT_EQ(q->getInstructionText(), "Simplify: ");
        EXPECT_EQ(q->getSignature()[0], 119);
        EXPECT_EQ(q->getNumChoices(), 5);
    }
}

TEST(SimplifyRationalGenerator, BothJoinsTheReducedFormAndTheExcludedValues)
{
    // directionsKind is left alone, so this test leans on a new set starting with the kind that
    // asks for both; a changed default would break the three-part answers expected below.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.complexity = 2; });
    threadSrand(11);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        ASSERT_FALSE(q->isRejected());
        const MMathList& answer = q->choiceAt(q->getCorrectIndex());
        // Fatal, because the lines below index items 0 to 2 of the answer.
        ASSERT_EQ(answer.count(), 3) << printedText(answer).toStdString();
        EXPECT_EQ(answer.at(0)->type(), kMathObjectExpression);
        EXPECT_EQ(answer.at(1)->type(), kMathObjectText);
        // The separator is compared exactly, with one space before the semicolon and two after it.
        EXPECT_TRUE(answer.at(1)->isEqual(MMathObject(" ;  ")));
        // A denominator that is never zero leaves no set to print, so a plain text may stand in
        // the third place instead.
        EXPECT_TRUE(answer.at(2)->type() == kMathObjectSolutionSet
                    || answer.at(2)->isEqual(MMathObject("No excluded values.")));
    }
}

TEST(SimplifyRationalGenerator, MonomialExcludedValuesAreZeroOrNoneAndWrongOnesSingleValues)
{
    // With complexity 0 the denominators are monomials or plain numbers. One such as 6x^2 is zero
    // only at x = 0, and a plain number is never zero, which leaves two possible right answers:
    // the set {0} or the text for none.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.complexity = 0;
        g.directionsKind = 1;
        g.includeUnsimplifiable = 1;
        g.useMultipleChoice = 1;
    });
    threadSrand(5);
    // Records that the text answer turned up in the run; without the check after the loop, its
    // branch could go unvisited and the test would still pass.
    bool sawNone = false;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
        ASSERT_FALSE(q->isRejected());
        const MMathList& answer = q->choiceAt(q->getCorrectIndex());
        // Null when the answer is the text rather than a set, which picks the branch below.
        const MSolutionSet* zeros = firstSolutionSet(answer);
        if (zeros) {
            // The count is checked before solutionAt(0) reads the only value.
            ASSERT_EQ(zeros->count(), 1);
            MExpression v;
            zeros->solutionAt(0, v);
            EXPECT_TRUE(v.isEquivalentTo(MExpression(0)));
        } else {
            EXPECT_TRUE(answer.count() == 1 && answer.at(0)->isEqual(MMathObject("No excluded values.")));
            sawNone = true;
        }
        for (int c = 0; c < q->getNumChoices(); ++c) {
            // The right answer must be skipped: it may hold no set at all, and its 0 would fail
            // the range of 1 to 10 asked of wrong values.
            if (c == q->getCorrectIndex())
                continue;
            const MSolutionSet* wrong = firstSolutionSet(q->choiceAt(c));
            ASSERT_TRUE(wrong);
            ASSERT_EQ(wrong->count(), 1);
            MExpression v;
            wrong->solutionAt(0, v);
            // evaluate() must yield a plain number, so a value with a letter in it fails first.
            // The range then admits 1 or 10 but not 0, -4 or 11, and the comparison with its
            // rounded self turns away a fraction such as 2.5.
            double k = 0;
            ASSERT_TRUE(v.evaluate(&k));
            // No minus beside the answer's 0: a negative value was struck
            // out by its sign alone.
            EXPECT_TRUE(k >= 1 && k <= 10 && k == std::round(k)) << k;
        }
    }
    EXPECT_TRUE(sawNone);
}

TEST(SimplifyRationalGenerator, LargestNumberOfEachSize)
{
    SetPtr<G> set = newTopicSet<G>();
    const int expected[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
    for (int size = 0; size < 9; ++size) {
        // The size is set on the dialog while the limit is asked of the set, so this also shows
        // that largestNumber() follows the dialog's field without a separate copying step.
        set->options()->numberSize = size;
        EXPECT_EQ(set->largestNumber(), expected[size]);
    }
    // 9 is the first size past the table of nine, where the limit falls back to 13.
    set->options()->numberSize = 9;
    EXPECT_EQ(set->largestNumber(), 13);
}

TEST(SimplifyRationalOptions, PresetsKeepTheDirectionsAndTheLabelFollowsTheSlider)
{
    // Both values are chosen before the presets run, so that a preset which overwrote either would
    // be caught in the loop.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.directionsKind = 1;
        g.useMultipleChoice = 1;
    });
    auto* dialog = set->options();
    // Moves the fields into the form's widgets before the presets start to change them.
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, opposite, unsimplifiable, hard, complexity;
        const char* label;
    };
    // The label shows the limit for the row's size: Easy has size 1, whose largest number is 5,
    // hence ±5; Medium and Hard have size 3, hence ±10. A change to the size table must be carried
    // over here.
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 1, 0, 0, 0, 1, "\u00b15" },
                         { &MQueryOptions::onMediumClicked, 3, 1, 1, 0, 2, "\u00b110" },
                         { &MQueryOptions::onHardClicked, 3, 1, 1, 1, 3, "\u00b110" } };
    // The presets run in turn on one dialog, so each starts from what the one before left: Medium
    // has to switch on the two boxes that Easy cleared.
    for (const Row& row : rows) {
        (dialog->*row.click)();
        // A reference to the dialog's own field part, not a copy, so it reads what the click has
        // just set.
        const MSimplifyRationalExpFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.includeOppositeFactors, row.opposite);
        EXPECT_EQ(f.includeUnsimplifiable, row.unsimplifiable);
        EXPECT_EQ(f.hardFactoring, row.hard);
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.directionsKind, 1);
        EXPECT_EQ(f.useMultipleChoice, 1);
        EXPECT_EQ(dialog->form()->rangeLabel->text(), QString::fromUtf8(row.label));
    }
}

TEST(SimplifyRationalGenerator, OppositeFactorsLeaveNoDenominatorLeadingNegative)
{
    // The opposite of a common factor, multiplied out with a second factor,
    // once printed the denominator -a^2 + 4a - 3.
    expectDenominatorsLeadPositive("MSimplifyRationalExpGenerator", [](MGenerator& set, qint32 complexity) {
        // The cast is unchecked and holds only because the class name passed above makes a set of
        // this type; the two must be changed together.
        auto& g = static_cast<G&>(set);
        g.complexity = complexity;
        g.includeOppositeFactors = 1;
    });
}

TEST(SimplifyRationalExpGenerator, AnAnswerOfOneStandsBesideMinusOne)
{
    // (p² - 14p + 40)/(p² - 14p + 40) = 1 was the only constant among
    // rational expressions (Medium).
    auto constant = [](const MMathList& choice) {
        // An answer here can join a reduced form with its excluded values, and only the expression
        // is searched for letters. A choice without any expression gives null and counts as not
        // constant.
        const MExpression* e = firstExpression(choice);
        return e && e->listVariableLetters(false).isEmpty();
    };
    int constants = 0;
    forEachTopicQuestion(simplifyRationalTopic(), topicPreset(MTopicPreset::kMedium), 1, 600,
                         [&](const MExpQuestion& q) {
                             // Questions whose answer keeps a letter have nothing to prove here.
                             if (!constant(q.choiceAt(q.getCorrectIndex())))
                                 return;
                             ++constants;
                             int others = 0;
                             // Adds one for each wrong choice that is also constant: an answer of
                             // 1 beside a -1 gives at least 1 and passes, while 1 among four
                             // quotients with letters gives 0 and fails.
                             for (int i = 0; i < q.getNumChoices(); ++i)
                                 others += i != q.getCorrectIndex() && constant(q.choiceAt(i));
                             EXPECT_GT(others, 0) << printedText(q.bodyList()).toStdString();
                         });
    // Fails if none of the questions drawn had a constant answer, since the check inside the
    // callback would then never have run.
    EXPECT_GT(constants, 0);
}

}  // namespace msimplifyrationalexpgenerator_test
