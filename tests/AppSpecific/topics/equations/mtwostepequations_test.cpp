// "Two-step equations": the steps that build an equation backwards, the
// topic kit on every preset and option case, the stored form, the dialog
// and the rules of the equations it writes.

#include "equationstopics.h"
#include "lookcues.h"
#include "choicerules.h"

#include "topicsupport/mtwostepbuilders.h"
#include "topics/equations/mtwostepequationsgenerator.h"
#include "topics/equations/mtwostepequationsoptions.h"

#include "ui_mtwostepequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QLabel>
#include <QRadioButton>
#include <QSet>

#include <cmath>
#include <memory>

namespace mtwostepequations_test {

namespace {

using G = MTwoStepEquationsGenerator;

// One result of makeEquation. As the tests below read it, signature[0] is the type of the equation
// and signature[1] its solution in thousandths, so x = -2 is held as -2000. The equation is worth
// reading when made is true, which is why the loops assert that first.
struct Built
{
    MEquation equation;
    int signature[4] = {};
    bool made = false;
    // Picks the side without the variable, since the variable may stand on either one. It is
    // returned by reference, so the Built has to outlive its use.
    const MExpression& numberSide() const
    {
        return equation.left().hasVariables(false) ? equation.right() : equation.left();
    }
};

// Reseeds the thread's random numbers on each call, so the same options and seed give the same
// list. A failed build is kept with made false rather than skipped, so the list has n entries and
// the caller can see the failure.
QList<Built> buildMany(const G& set, int n, unsigned seed = 5)
{
    threadSrand(seed);
    QList<Built> built;
    for (int i = 0; i < n; ++i) {
        Built b;
        b.made = G::makeEquation(set.workingOptions(), b.equation, b.signature);
        built << b;
    }
    return built;
}

} // namespace

// --- the steps -------------------------------------------------------------------------------

TEST(TwoStepBuilders, IntegerDivisionDividesTheRunningValueOrRefuses)
{
    threadSrand(3);
    QSet<int> divisors;
    for (int i = 0; i < 400; ++i) {
        MExpression e("x");
        // The value is read and written: the step starts from x = 12 and, having drawn 4, leaves 3
        // for x / 4 = 3. Multiplying back must give 12, which fails if the division left a
        // remainder.
        int value = 12;
        int out = 0;
        ASSERT_TRUE(divideByRandomDivisor(e, 10, kRandomInteger, false, value, out));
        divisors << out;
        EXPECT_EQ(value * out, 12);
        EXPECT_EQ(e.kind(), kExpressionQuotient);
    }
    // The 10 passed in does not cap the divisors here, as 12 is expected too. 1 is absent because
    // it would change nothing, 5 because it leaves a remainder.
    EXPECT_EQ(divisors, (QSet<int>{ 2, 3, 4, 6, 12 }));

    // Primes, 1 and their negatives have no divisor worth writing, even with negative divisors
    // allowed. A refusal must leave the value, the out parameter and the expression as they were,
    // so that a caller can go on with the same equation; the 99 would show a stray write.
    for (int refused : { 7, 1, -1, 13, -2 }) {
        MExpression e("x");
        const MExpression before = e;
        int value = refused;
        int out = 99;
        EXPECT_FALSE(divideByRandomDivisor(e, 10, kRandomInteger, true, value, out)) << refused;
        EXPECT_EQ(value, refused);
        EXPECT_EQ(out, 99);
        EXPECT_TRUE(e.isStructurallyEqual(before));
    }

    // Zero is divisible by every other number, so its divisors cannot be listed from the value.
    // Here the argument does set the limit: 6 gives 2 to 6, and the running value stays 0.
    QSet<int> zeroDivisors;
    for (int i = 0; i < 400; ++i) {
        MExpression e("x");
        int value = 0;
        int out = 0;
        ASSERT_TRUE(divideByRandomDivisor(e, 6, kRandomInteger, false, value, out));
        zeroDivisors << out;
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(zeroDivisors, (QSet<int>{ 2, 3, 4, 5, 6 }));
}

TEST(TwoStepBuilders, NegativeDivisorsComeAboutThirtyPercentOfTheTime)
{
    threadSrand(8);
    int negative = 0;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        MExpression e("x");
        int value = 24;
        int out = 0;
        ASSERT_TRUE(divideByRandomDivisor(e, 10, kRandomInteger, true, value, out));
        negative += out < 0;
        EXPECT_EQ(value * out, 24);
    }
    // With 3000 draws at 0.30 the standard error is about 0.008, so the tolerance of 0.04 is
    // nearly five of them: wide enough for chance, narrow enough to notice a changed share.
    EXPECT_NEAR(double(negative) / n, 0.30, 0.04);
}

TEST(TwoStepBuilders, FactorsAreNeverOneAndTermsGoEitherSide)
{
    threadSrand(4);
    bool minusOne = false;
    bool numberFirst = false;
    bool numberLast = false;
    for (int i = 0; i < 1000; ++i) {
        MExpression e("x");
        int value = 2;
        int out = 0;
        ASSERT_TRUE(multiplyByRandomFactor(e, 3, kRandomInteger, value, out));
        EXPECT_NE(out, 0);
        // The factor comes out in thousandths, unlike the plain divisor of divideByRandomDivisor,
        // so 1000 means a factor of 1. A factor of -3 gives out = -3000 and turns the value 2 into
        // -6.
        EXPECT_NE(out, 1000);
        EXPECT_EQ(value, 2 * (out / 1000));
        // Only +1 is ruled out. A factor of -1 does change the equation, and it has to turn up at
        // least once.
        minusOne = minusOne || out == -1000;

        MExpression s("x");
        int sum = 5;
        ASSERT_TRUE(addRandomTerm(s, 4, kRandomInteger, sum, out));
        EXPECT_NE(out, 0);
        // The term is in thousandths as well: -4000 takes the sum from 5 to 1.
        EXPECT_EQ(sum, 5 + out / 1000);
        ASSERT_EQ(s.kind(), kExpressionSum);
        // Over the whole loop the number must have stood both before and after the variable; a
        // single pass can show just one of the two.
        numberFirst = numberFirst || !s.child(0).hasVariables(false);
        numberLast = numberLast || !s.child(1).hasVariables(false);
    }
    EXPECT_TRUE(minusOne);
    EXPECT_TRUE(numberFirst && numberLast);
}

TEST(TwoStepBuilders, PrimesAndOneHaveNoDivisorStep)
{
    for (int n : { 1, 2, 3, 5, 7, 97 })
        EXPECT_TRUE(isPrimeOrOne(n)) << n;
    // 91 is 7 * 13 and easily taken for a prime. -3 does not count as prime, so a caller with a
    // negative value has to deal with the sign itself.
    for (int n : { 0, 4, 9, 12, 91, -3 })
        EXPECT_FALSE(isPrimeOrOne(n)) << n;
}

// --- the topic kit --------------------------------------------------------------------------

TEST(TwoStepEquationsKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : twoStepCases())
        expectSweepPasses(twoStepTopic(), options, 1000);
}

TEST(TwoStepEquationsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : twoStepCases())
        expectOptionsRoundTrip(twoStepTopic(), options);
}

TEST(TwoStepEquationsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(twoStepTopic());
}

TEST(TwoStepEquationsKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(twoStepTopic(), options, 50);
}

TEST(TwoStepEquationsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Largest number 3 without multiplying first: three types, 13 solutions and
    // a few factors, divisors and terms, well under 1,000 signatures.
    expectExhaustionReported(twoStepTopic(), topicCase<G>("smallest", [](G& g) {
                                 // This field is an index into the sizes, not the number itself.
                                 g.m_nNumberSize = 0;
                                 g.m_bBigDivision = 0;
                             }),
                             1000);
}

// --- the stored form and the set ---------------------------------------------------------------

TEST(TwoStepEquationsGenerator, IsMadeByClassNameWithItsDefaultsAndTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MTwoStepEquationsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getBaseClassName(), "CObject");
    // A wrong class makes the casts give null, which the assertion below catches before set is
    // used. made keeps the ownership; set is a second view of the same object.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Solve each equation.");
    EXPECT_EQ(set->getDescription(), "Solving Two-Step Equations");
    EXPECT_EQ(set->options()->windowTitle(), "Solving Two-Step Equations");
    EXPECT_EQ(set->options()->m_pGenerator, set);

    // The integers are compared in order, so moving a field in the stored record fails here just
    // as a changed default does.
    EXPECT_EQ(topicRecord(*set), storedInts({ 1, 0, 3, 0, 2, 0, 1 }));
}

TEST(TwoStepEquationsGenerator, LargestNumberOfEachSizeIndex)
{
    // Indices 0 to 8 have their own sizes; one past either end, 9 and -1, falls back to 13.
    const int expected[][2] = { { 0, 3 },  { 1, 5 },  { 2, 8 },   { 3, 10 }, { 4, 12 }, { 5, 14 },
                                { 6, 20 }, { 7, 40 }, { 8, 100 }, { 9, 13 }, { -1, 13 } };
    for (const auto& row : expected) {
        SetPtr<G> set = newTopicSet<G>([&row](G& g) { g.m_nNumberSize = row[0]; });
        EXPECT_EQ(set->largestNumber(), row[1]) << row[0];
        EXPECT_EQ(G::largestNumberOfIndex(row[0]), row[1]) << row[0];
    }
}

TEST(TwoStepEquationsGenerator, TypesFollowTheNumberFormatAndBigDivision)
{
    struct Case
    {
        qint32 format;
        qint32 bigDivision;
        QSet<int> types;
    };
    // Type 4 needs bigDivision, and format 1 leaves out types 3 and 4 whatever bigDivision says.
    const Case cases[] = { { 0, 1, { 1, 2, 3, 4 } }, { 0, 0, { 1, 2, 3 } }, { 1, 1, { 1, 2 } },
                           { 1, 0, { 1, 2 } },       { 2, 1, { 1, 2, 3, 4 } }, { 2, 0, { 1, 2, 3 } } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) {
            g.m_nNumberFormat = c.format;
            g.m_bBigDivision = c.bigDivision;
        });
        QSet<int> types;
        for (const Built& b : buildMany(*set, 400)) {
            ASSERT_TRUE(b.made);
            types << b.signature[0];
        }
        // Comparing whole sets fails on a type that never came up as well as on one that should
        // not have.
        EXPECT_EQ(types, c.types) << c.format << " " << c.bigDivision;
    }
}

TEST(TwoStepEquationsGenerator, IntegerNumberSidesAreWholeAndSolutionsInRange)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bNegDivisor = 1; });
    const int n = set->largestNumber();
    bool zero = false;
    for (const Built& b : buildMany(*set, 2000)) {
        ASSERT_TRUE(b.made);
        EXPECT_TRUE(b.numberSide().isExactInteger()) << b.equation.toText().constData();
        // The bound is twice the largest number, in thousandths: for n = 10 it is 20000, so x runs
        // from -20 to 20.
        EXPECT_LE(std::abs(b.signature[1]), 2 * n * 1000);
        zero = zero || b.signature[1] == 0;
        MSolutionSet answer;
        // Solves the finished equation afresh, so the solution noted while building backwards is
        // checked against what the student would find.
        ASSERT_TRUE(b.equation.solve(answer, nullptr, 1));
        MExpression s;
        double x = 0;
        ASSERT_TRUE(answer.solutionAt(0, s) && s.evaluate(&x));
        // Rounded, not cut off, because a double such as 2.9999999 times 1000 would otherwise
        // become 2999.
        EXPECT_EQ(int(std::lround(x * 1000)), b.signature[1]) << b.equation.toText().constData();
    }
    EXPECT_TRUE(zero);
}

TEST(TwoStepEquationsGenerator, DecimalNumberSidesKeepFewPlaces)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberFormat = 2; });
    int three = 0;
    const QList<Built> built = buildMany(*set, 2000);
    for (const Built& b : built) {
        ASSERT_TRUE(b.made);
        const int places = b.numberSide().getMaxDecimalPlaces();
        EXPECT_LE(places, 3);
        three += places == 3;
    }
    // Three places are allowed but must stay rare: fewer than 200 of the 2000 equations.
    EXPECT_LT(three, built.size() / 10);
}

TEST(TwoStepEquationsGenerator, WrongChoicesAreNonZeroNumbersOfTheRange)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bMultipleChoice = 1; });
    threadSrand(21);
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto& q = static_cast<MExpQuestion&>(*made);
        // This is the question's own signature, whose first entry is the same for each question
        // here; in makeEquation's signature that entry is the type.
        EXPECT_EQ(q.getSignature()[0], 124);
        EXPECT_EQ(q.getInstructionText(), "Solve: ");
        for (int c = 0; c < q.getNumChoices(); ++c) {
            // The rules below are for wrong choices, so the answer is left out.
            if (c == q.getCorrectIndex())
                continue;
            const auto* set0 = static_cast<const MSolutionSet*>(q.choiceAt(c).at(0)->getObject());
            MExpression w;
            double v = 0;
            ASSERT_TRUE(set0->solutionAt(0, w) && w.evaluate(&v));
            EXPECT_NE(v, 0);
            EXPECT_LE(std::fabs(v), 20);
        }
        // The question carries the title; the set takes it when it accepts one.
        ASSERT_NE(q.setTexts(), nullptr);
        EXPECT_EQ(q.setTexts()->description, "Solving Two-Step Equations Containing Integers");
    }
    // Making 200 questions has not touched the set's title; accepting one does.
    EXPECT_EQ(set->getDescription(), "Solving Two-Step Equations");
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDescription(), "Solving Two-Step Equations Containing Integers");
}

// --- the dialog -----------------------------------------------------------------------------------

TEST(TwoStepEquationsOptions, PresetsAndTheSizeLabel)
{
    // Multiple choice is switched on so that the loop below can show that no preset resets it.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bMultipleChoice = 1; });
    MTwoStepEquationsOptions& dialog = *set->options();
    Ui::MTwoStepEquationsOptions& ui = *dialog.form();
    dialog.updateData(false);
    // Loading the controls keeps the fields ("Either side" is not read back half loaded).
    EXPECT_EQ(dialog.m_nVariableSide, 2);
    EXPECT_TRUE(ui.IDC_EITHER->isChecked());
    EXPECT_EQ(ui.rangeLabel->text(), QStringLiteral("(\u00b15)"));
    EXPECT_EQ(ui.IDC_BIGDIVISION->text(), "Include problems that require multiplying first, like (x+2) / 3 = 10");
    EXPECT_EQ(ui.IDC_DIVNEG->text(), "Allow negative numbers in the denominator");
    struct Case
    {
        void (MTwoStepEquationsOptions::*preset)();
        qint32 size, format, side, bigDivision, negDivisor;
    };
    for (const Case& c : { Case{ &MTwoStepEquationsOptions::setEasyOptions, 1, 0, 0, 0, 0 },
                           Case{ &MTwoStepEquationsOptions::setMediumOptions, 4, 0, 0, 1, 0 },
                           Case{ &MTwoStepEquationsOptions::setHardOptions, 6, 0, 0, 1, 1 } }) {
        // Format and side are first set to 2, a value no preset asks for, so a preset that forgot
        // to write its 0 would be caught.
        dialog.m_nNumberFormat = 2;
        dialog.m_nVariableSide = 2;
        (dialog.*c.preset)();
        EXPECT_EQ(dialog.m_nNumberSize, c.size);
        EXPECT_EQ(dialog.m_nNumberFormat, c.format);
        EXPECT_EQ(dialog.m_nVariableSide, c.side);
        EXPECT_EQ(dialog.m_bBigDivision, c.bigDivision);
        EXPECT_EQ(dialog.m_bNegDivisor, c.negDivisor);
        EXPECT_EQ(dialog.m_bMultipleChoice, 1);
    }
    dialog.m_nNumberSize = 8;
    // The new size goes to the controls first, then optionsChanged renews the label. Size index 8
    // stands for 100.
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QStringLiteral("\u00b1100"));
}

TEST(TwoStepEquationsGenerator, RandomWrongChoicesAreWrittenAsTheAnswerIs)
{
    // An integer answer -2 among fractions, 18 or -0.036 among tenths.
    for (qint32 format : { 1, 2 }) {
        SetPtr<MTwoStepEquationsGenerator> set = newTopicSet<MTwoStepEquationsGenerator>([&](MTwoStepEquationsGenerator& g) {
            g.m_nNumberFormat = format;
            g.m_bMultipleChoice = 1;
        });
        const QStringList faults = choiceFormAndTwinFaults(*set, 42, 150);
        // Reports the number of faults and the first one, which is enough to find a broken rule
        // without flooding the log.
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << ": " << faults.value(0).toStdString();
    }
}

TEST(TwoStepEquationsGenerator, TheAnswerIsNeverAloneInItsSign)
{
    // The random wrong values left the answer the only one of its sign
    // (22 among -13, -15 and -7) in 11 to 14 % of the questions of every
    // preset.
    expectNoCuesInLooks(twoStepTopic(), topicPresets(), { QStringLiteral("a leading sign") }, 5, 300);
}

}  // namespace mtwostepequations_test
