// "Dividing rational numbers": the topic kit for every preset and option
// case, the stored form, the numbers drawn, the decimal and avoid rules, the
// written forms and the dialog's exclusive boxes and label.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/mdividerationalgenerator.h"
#include "topics/beginning-algebra/mdividerationaloptions.h"

#include "ui_mdividerationaloptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace mdividerationalgenerator_test {

namespace {

using G = MDivideRationalGenerator;

// The cast is unchecked, so pass only a list whose first object is an MExpression, such as a
// question body or a choice here. The result is a reference to that object, not a copy, so use it
// only while the question is alive.
const MExpression& expressionOf(const MMathList& list)
{
    return *static_cast<const MExpression*>(list.at(0)->getObject());
}

// A failed evaluation is recorded with the expression's text but does not stop the test. The
// caller then gets 0, or whatever evaluate() wrote before it failed.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(&v)) << e.toText().constData();
    return v;
}

// Slots that getOptions() leaves unwritten stay 0, so ask only for codes other than 0; 0 could
// match an empty slot.
bool hasOption(const MExpression& e, int code)
{
    int codes[MExpression::kOptionCount] = {};
    e.getOptions(codes);
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Each made question of the options, with its dividend and divisor values
// (from the signature) and the answer's value.
void forEachQuestion(G& set, unsigned seed, int count,
                     const std::function<void(const MExpQuestion&, double dividend, double divisor, double answer)>& visit)
{
    // The fixed seed makes each run draw the same questions, so checks such as "a divisor of -1
    // was seen" give the same result each time.
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        // The question is destroyed at the end of each pass, so a visitor must copy what it wants
        // to keep.
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        // ASSERT macros return from the function they stand in, which is why this helper returns
        // void. A failure here ends the loop, but the calling test goes on with its later checks.
        ASSERT_NE(q, nullptr);
        ASSERT_FALSE(q->isRejected());
        const MQuestionSignature& s = q->getSignature();
        ASSERT_EQ(s[0], G::kSignatureCode);
        // The signature holds the dividend and divisor in thousandths: 12000 and 4000 read as 12
        // and 4, and 2500 as 2.5. Dividing by 1000.0 and not 1000 keeps the decimal part. The
        // answer is evaluated from the correct choice instead, so the visitor can compare two
        // independent sources.
        visit(*q, s[1] / 1000.0, s[2] / 1000.0, valueOf(expressionOf(q->choiceAt(q->getCorrectIndex()))));
    }
}

} // namespace

TEST(DivideRationalKit, EveryPresetAndCasePassesTheKitAlsoOnThreadsWithBothPositiveOptions)
{
    expectKitChecks(divideRationalTopic(), divideRationalCases(),
                    beginningAlgebraKitChecks({ topicCase<G>("both positive options", [](G& g) {
                        // The dialog's boxes clear each other, so clicking cannot lead to this
                        // pair. A set can still hold it, as its fields can be written directly,
                        // and making questions has to cope with it.
                        g.m_bAllPositive = 1;
                        g.m_bAvoidAllPositive = 1;
                    }) }));
}

TEST(DivideRationalKit, TheSmallestPositiveIntegersAllowOneQuestionOnly)
{
    // Divisor and quotient can only be 2: 4 over 2.
    expectExhaustionReported(divideRationalTopic(), topicCase<G>("4 over 2 only", [](G& g) {
                                 // Index 0 stands for a largest number of 2. With 0 and 1 ruled
                                 // out and no negative numbers, 2 is all that is left, so the
                                 // three questions asked for below cannot be found.
                                 g.m_nNumberSize = 0;
                                 g.m_bAllPositive = 1;
                             }),
                             3);
}

TEST(DivideRationalGenerator, IsMadeByClassNameWithItsTextsAndStoresItsFieldsInOrder)
{
    // Registering here lets the lookup by name work when this test runs alone, without relying on
    // an earlier test.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MDivideRationalGenerator");
    ASSERT_NE(record, nullptr);
    // If the record made an object of another class, the cast gives null, and so does the next
    // one; the assertion after them reports it.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Find each quotient.");
    // The title names the format from the start (the set's copies make its questions).
    EXPECT_EQ(set->getDescription(), "Dividing Integers");
    EXPECT_EQ(set->options()->windowTitle(), "Dividing Rational Numbers");
    // The order is multiple choice, number size, number format, division style, avoid all
    // positive, can use zero, all positive. The memory is compared as seven 32-bit integers in a
    // row, so moving, adding or widening a field in MDivideRationalFields breaks this check and
    // the other memcmp checks below.
    const qint32 defaults[] = { 0, 3, 0, 0, 0, 0, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MDivideRationalFields*>(set->options()), defaults, sizeof(defaults)), 0);
    const int largest[] = { 2, 5, 8, 10, 15, 20, 30, 50, 100, 13, 13 };
    // Indexes 0 to 8 are the real sizes. 9 and -1 lie just outside on either side, and both give
    // 13.
    const int index[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1 };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(index[i]), largest[i]) << index[i];

    set->m_nNumberSize = 5;
    set->m_nNumberFormat = 1;
    set->m_nDivisionStyle = 1;
    set->m_bCanUseZero = 1;
    set->m_bAllPositive = 1;
    // The set and its dialog each have their own copy of the fields. Writing to the set alone
    // would leave the dialog with the defaults checked above.
    set->settingsToDialog();
    EXPECT_EQ(set->getDescription(), "Dividing Fractions");
    // The leading 2 is the stored version. The rest are the seven fields in memory order: multiple
    // choice 0, size 5, format 1, style 1, avoiding 0, zero 1, all positive 1.
    const QByteArray expected = storedInts({ 2, 0, 5, 1, 1, 0, 1, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(DivideRationalGenerator, VersionOneLoadsWithAllPositiveOffAndStoresAsVersionTwo)
{
    SetPtr<G> old = newTopicSet<G>();
    // Version 1 has six fields and ends with can use zero; all positive came with version 2.
    const qint32 six[] = { 1, 4, 2, 1, 1, 1 };
    const QByteArray bytes = storedSet(*old, storedInts({ 1 }) + storedInts(six));
    // All positive starts switched on, so the load has to clear it. Starting from the default 0
    // would hide a load that just skips the missing field.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bAllPositive = 1; });
    loadWith(bytes, [&](CArchive& ar) { set->Serialize(ar); });
    EXPECT_EQ(std::memcmp(static_cast<const MDivideRationalFields*>(set.get()), six, sizeof(six)), 0);
    EXPECT_EQ(set->m_bAllPositive, 0);
    EXPECT_EQ(set->options()->m_bAllPositive, 0);
    EXPECT_EQ(set->options()->m_nNumberSize, 4);
    // Storing again writes version 2, the same six values and a 0 for the seventh field.
    const QByteArray expected = storedInts({ 2 }) + storedInts(six) + storedInts({ 0 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    // Size 7 is neither the default 3 nor the stored 4, so the last check shows that the refused
    // load of version 3 left the field alone.
    SetPtr<G> fresh = newTopicSet<G>([](G& g) { g.m_nNumberSize = 7; });
    expectFutureVersionRefused(*old, bytes, *fresh, 3);
    EXPECT_EQ(fresh->m_nNumberSize, 7);
}

TEST(DivideRationalGenerator, DefaultIntegersHaveAnIntegerAnswerAndDivisorOtherThanZeroAndOne)
{
    SetPtr<G> set = newTopicSet<G>();
    bool sawMinusOne = false;
    bool sawHundred = false;
    forEachQuestion(*set, 5, 2000, [&](const MExpQuestion& q, double dividend, double divisor, double answer) {
        EXPECT_EQ(answer, std::trunc(answer));
        // Exact comparison is fine here: whole numbers of this size and their products have no
        // rounding error in a double.
        EXPECT_EQ(answer * divisor, dividend);
        for (double v : { answer, divisor }) {
            // The default size index 3 stands for 10. Only the answer and the divisor are held to
            // it; the dividend is their product and may reach 100.
            EXPECT_LE(std::fabs(v), 10);
            EXPECT_NE(v, 0);
            EXPECT_NE(v, 1);
        }
        // 1 is ruled out but -1 is not, so the run must show at least one divisor of -1.
        sawMinusOne = sawMinusOne || divisor == -1;
        sawHundred = sawHundred || std::fabs(dividend) == 100;
        // The fraction line: the dividend, without its unit factor, over the divisor.
        EXPECT_EQ(expressionOf(q.bodyList()).getKind(), kExpressionQuotient);
        EXPECT_EQ(printedFormProblem(q), QString());
        EXPECT_EQ(q.getInstructionText(), "Find the quotient: ");
    });
    EXPECT_TRUE(sawMinusOne);
    EXPECT_TRUE(sawHundred);
    EXPECT_EQ(set->getDescription(), "Dividing Integers");
}

TEST(DivideRationalGenerator, AvoidingTwoPositiveNumbersKeepsTheOtherSigns)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bAvoidAllPositive = 1;
        g.m_nDivisionStyle = 1;
    });
    int signs[4] = {};
    forEachQuestion(*set, 9, 2000, [&](const MExpQuestion&, double dividend, double divisor, double) {
        EXPECT_FALSE(dividend > 0 && divisor > 0) << dividend << " / " << divisor;
        // The dividend's sign counts 1 and the divisor's 2: 12 / 4 goes to slot 0, -12 / 4 to 1,
        // 12 / -4 to 2 and -12 / -4 to 3. Slot 0 must stay empty while the other three fill.
        ++signs[(dividend < 0 ? 1 : 0) + (divisor < 0 ? 2 : 0)];
    });
    EXPECT_EQ(signs[0], 0);
    EXPECT_GT(signs[1], 0);
    EXPECT_GT(signs[2], 0);
    EXPECT_GT(signs[3], 0);
    // 12 over 4 is drawn again (3 is the drawn quotient with integers); its sign variants stay.
    const MExpression twelve(12), four(4);
    EXPECT_TRUE(G::redrawsNumbers(*set->options(), 3, twelve, four));
    EXPECT_FALSE(G::redrawsNumbers(*set->options(), -3, MExpression(-12), four));
    EXPECT_FALSE(G::redrawsNumbers(*set->options(), -3, twelve, MExpression(-4)));
    EXPECT_FALSE(G::redrawsNumbers(*set->options(), 3, MExpression(-12), MExpression(-4)));
}

TEST(DivideRationalGenerator, DecimalsKeepQuotientsOfAtMostThreePlaces)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberFormat = 2; });
    MDivisionProblem problem;
    // 0.7 / 0.3 is 2.333... and never ends, so the pair is refused, while 0.6 / 0.3 is exactly 2
    // and is kept.
    EXPECT_FALSE(G::buildQuotient(*set->options(), MExpression(0.7), MExpression(0.3), 3, problem));
    ASSERT_TRUE(G::buildQuotient(*set->options(), MExpression(0.6), MExpression(0.3), 2, problem));
    EXPECT_TRUE(problem.answer.isEquivalentTo(MExpression(2))) << problem.answer.toText().constData();
    // The same literal comes back without arithmetic, so comparing for equality is exact.
    EXPECT_EQ(problem.divisorValue, 0.3);

    set->m_bCanUseZero = 1;
    set->m_bMultipleChoice = 1;
    set->settingsToDialog();
    forEachQuestion(*set, 13, 1000, [&](const MExpQuestion& q, double, double divisor, double answer) {
        EXPECT_NE(divisor, 0);
        // Zero was allowed above, yet with decimals it must not turn up as an answer.
        EXPECT_NE(answer, 0);
        for (int c = 0; c < 5; ++c)
            EXPECT_LE(expressionOf(q.choiceAt(c)).getMaxDecimalPlaces(), 3) << c;
    });
    EXPECT_EQ(set->getDescription(), "Dividing Decimals");
}

TEST(DivideRationalGenerator, FractionsHaveANumberThatIsNotWholeAndTheSignStyleStacksThem)
{
    for (int style = 0; style < 2; ++style) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumberFormat = 1;
            g.m_nDivisionStyle = style;
        });
        forEachQuestion(*set, 17, 500, [&](const MExpQuestion& q, double, double, double) {
            const MExpression& body = expressionOf(q.bodyList());
            ASSERT_EQ(body.getKind(), kExpressionQuotient);
            double a = 0;
            double b = 0;
            // The two sides are read from the printed body and not from the signature, as the
            // check is about the numbers the student sees. The assertion leaves only this lambda;
            // the loop goes on with the next question.
            ASSERT_TRUE(body.child(0).evaluate(&a) && body.child(1).evaluate(&b));
            // One number that is not whole is enough: 6 over 2/3 passes, 6 over 3 fails.
            EXPECT_FALSE(a == std::trunc(a) && b == std::trunc(b)) << body.toText().constData();
            EXPECT_EQ(hasOption(body, kQuotientStackedTerms), style == 1);
            EXPECT_EQ(printedFormProblem(q), QString());
        });
    }
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nDivisionStyle = 1; });
    forEachQuestion(*set, 3, 50, [&](const MExpQuestion& q, double, double, double) {
        EXPECT_TRUE(hasOption(expressionOf(q.bodyList()), kQuotientDivisionSign));
    });
}

TEST(DivideRationalGenerator, ZeroMayBeTheDividendOnlyAndAllPositiveChoicesStayPositive)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bCanUseZero = 1;
        g.m_bAllPositive = 1;
        g.m_bMultipleChoice = 1;
        g.m_nNumberSize = 2;
    });
    bool sawZero = false;
    forEachQuestion(*set, 23, 1000, [&](const MExpQuestion& q, double dividend, double divisor, double answer) {
        // Greater than 1 rules out 0, 1 and negative divisors in one check.
        EXPECT_GT(divisor, 1);
        EXPECT_GE(dividend, 0);
        sawZero = sawZero || answer == 0;
        for (int c = 0; c < 5; ++c)
            EXPECT_GE(valueOf(expressionOf(q.choiceAt(c))), 0) << c;
    });
    EXPECT_TRUE(sawZero);
}

TEST(DivideRationalOptions, PositiveOnlyAndAvoidingExcludeEachOtherAndTheLabelShowsTheLargest)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bAvoidAllPositive = 1; });
    MDivideRationalOptions& dialog = *set->options();
    Ui::MDivideRationalOptions& ui = *dialog.form();
    dialog.updateData(false);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("(\u00b15)"));
    ASSERT_TRUE(ui.IDC_AVOIDDIVPOS->isChecked());
    ui.IDC_ALLPOSITIVE->click();
    EXPECT_TRUE(ui.IDC_ALLPOSITIVE->isChecked());
    EXPECT_FALSE(ui.IDC_AVOIDDIVPOS->isChecked());
    EXPECT_EQ(dialog.m_bAvoidAllPositive, 0);
    // The size index is still the default 3, which stands for 10. The label shows this once the
    // click has been handled; filling the controls with updateData(false) had not brought it
    // there.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    ui.IDC_AVOIDDIVPOS->click();
    EXPECT_TRUE(ui.IDC_AVOIDDIVPOS->isChecked());
    EXPECT_FALSE(ui.IDC_ALLPOSITIVE->isChecked());
    // The handler also clears the field, not just the box, so what is stored agrees with what is
    // shown.
    EXPECT_EQ(dialog.m_bAllPositive, 0);
    ui.numRange->setValue(6);
    dialog.optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b130"));
    // The presets leave the question type and positive-only alone.
    dialog.m_bMultipleChoice = 1;
    dialog.m_bAllPositive = 1;
    // The fields go to the controls first, so both agree when the preset handler runs.
    dialog.updateData(false);
    dialog.onHardClicked();
    // Multiple choice and all positive keep the 1 set above. The preset itself gives size index 3
    // (up to 10), fractions, the division sign and no zero.
    const qint32 hard[] = { 1, 3, 1, 1, 0, 0, 1 };
    EXPECT_EQ(std::memcmp(static_cast<const MDivideRationalFields*>(&dialog), hard, sizeof(hard)), 0);
    dialog.onEasyClicked();
    // Easy moves to size index 2 (up to 8) and to integers, and allows zero again.
    const qint32 easy[] = { 1, 2, 0, 1, 0, 1, 1 };
    EXPECT_EQ(std::memcmp(static_cast<const MDivideRationalFields*>(&dialog), easy, sizeof(easy)), 0);
}

TEST(DivideRationalChoices, TheAnswerHasAWrongChoiceOfItsForm)
{
    // "(1 * 4.2) / 5" once answered 0.84 among 2.7, 0.4, 21 and 9.2, and
    // "(1 * 2) / (2 / 3)" 3 among fractions.
    expectAnswersShareTheirForm(divideRationalTopic(), divideRationalCases());
}

// A look gives the answer away when the answer alone has it or lacks it, as with one positive
// number among negative ones.
TEST(DivideRationalChoices, TheAnswerSharesItsSignAndWholeChoicesStayWhole)
{
    // "(1 * 36) / 6" once answered 6 among -2, -4 and -6, and "(1 * 50) / 10"
    // 5 among integers and 0.2, the divisor over the dividend.
    expectLooksWithoutCues(divideRationalTopic(), topicPresets(), { "a leading sign", "a decimal point", "the count of decimal places" });
}

}  // namespace mdividerationalgenerator_test
