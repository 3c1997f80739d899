// "Order of operations": the topic kit for every preset and option case, the
// registration, the stored form, the builders and the rules of the
// questions it writes.

#include "beginningalgebratopics.h"
#include "printedtext.h"

#include "topics/beginning-algebra/morderofopgenerator.h"
#include "topics/beginning-algebra/morderofopoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <memory>

namespace morderofopgenerator_test {

namespace {

using G = MOrderOfOpGenerator;

// Seeds first, so a run writes the same questions each time and a failure can be repeated. Each
// question is destroyed after its visit, so visit must not keep a reference to it. A failed ASSERT
// leaves just this helper: the calling test goes on with whatever the visits have counted so far.
void forEachQuestion(G& set, int count, const std::function<void(const MExpQuestion&)>& visit, unsigned seed = 5)
{
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> made(set.makeValidQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        ASSERT_FALSE(question->isRejected());
        visit(*question);
    }
}

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions need a function returning
// void. A failed evaluation is recorded and the caller still gets a number.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(recomputeValue(e, v));
    return v;
}

// Every quotient below e, with its dividend's and divisor's values.
void forEachQuotient(const MExpression& e, const std::function<void(double, double)>& visit)
{
    // The node is visited before its children, so a quotient inside a dividend or divisor is
    // reported too, after the outer one.
    if (e.getKind() == kExpressionQuotient)
        visit(valueOf(e.child(0)), valueOf(e.child(1)));
    if (e.getKind() == kExpressionTerm)
        return;
    for (int i = 0; i < e.childCount(); ++i)
        forEachQuotient(e.child(i), visit);
}

// Precondition: the body's first item is an expression. The cast is unchecked, and the reference
// is good no longer than q.
const MExpression& bodyExpression(const MExpQuestion& q)
{
    return *static_cast<const MExpression*>(q.bodyList().at(0)->getObject());
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(OrderOfOperationsKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(orderOfOpTopic(), orderOfOpCases(), beginningAlgebraKitChecks());
}

// --- registration, construction and the stored form ------------------------------------------

TEST(OrderOfOperationsGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    // The lookup by name below depends on the classes having been registered.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MOrderOfOpGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getBaseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 1);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    // The default options' directions; the title names the topic until a question is made.
    EXPECT_EQ(set->getDirections(), "Evaluate each expression.");
    EXPECT_EQ(set->getDescription(), "Order of Operations");
    EXPECT_EQ(set->getTrailingSpace(), 800);
    EXPECT_EQ(set->options()->m_pGenerator, set);
    EXPECT_EQ(set->options()->windowTitle(), "Order Of Operations Options");
    // The ten defaults in memory order. The size check guards the byte comparisons: a field added
    // to the struct stops the build here until this table has a value for it.
    const qint32 expected[] = { 0, 0, 0, 1, 1, 0, 0, 0, 1, 1 };
    const MOrderOfOpFields defaults;
    static_assert(sizeof(defaults) == sizeof(expected), "ten fields");
    EXPECT_EQ(std::memcmp(&defaults, expected, sizeof(expected)), 0);
    EXPECT_EQ(std::memcmp(static_cast<const MOrderOfOpFields*>(set->options()), expected, sizeof(expected)), 0);
}

TEST(OrderOfOperationsGenerator, StoresVersionOneAndTheTenFieldsInOrder)
{
    // Each value differs from the default at its place (0 becomes 1, 0 becomes 2, 1 becomes 0 and
    // so on), so a field that is not stored or not loaded shows up in the comparisons.
    const qint32 values[] = { 1, 2, 1, 0, 0, 1, 1, 5, 4, 0 };
    SetPtr<G> set = newTopicSet<G>([&](G& g) {
        std::memcpy(static_cast<MOrderOfOpFields*>(&g), values, sizeof(values));
    });
    const QByteArray expected = storedInts({ 1 }) + storedInts(values);
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    SetPtr<G> loaded = newTopicSet<G>();
    loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    // Read from the options object, so this also shows that loading hands the values on from the
    // generator.
    EXPECT_EQ(std::memcmp(static_cast<const MOrderOfOpFields*>(loaded->options()), values, sizeof(values)), 0);
    // A short record changes nothing.
    SetPtr<G> fresh = newTopicSet<G>();
    // Two bytes are cut from the end, so earlier values can already have been read when the
    // exception comes. None of them may stay: one field is looked at on the generator and one on
    // its options, and the stored value of each differs from the default expected here.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 2), [&](CArchive& ar) { fresh->Serialize(ar); }));
    EXPECT_EQ(fresh->m_nNumberFormat, 0);
    EXPECT_EQ(fresh->options()->m_nNumberSize, 1);
}

TEST(OrderOfOperationsGenerator, NumberRangeOfEachSize)
{
    const int tops[] = { 4, 6, 10, 15, 20, 30, 10, 10 };
    // Sizes 6 and -1 lie outside the table of sizes and fall back to 10, the same top as size 2.
    const int sizes[] = { 0, 1, 2, 3, 4, 5, 6, -1 };
    for (int i = 0; i < 8; ++i) {
        for (int avoid = 0; avoid < 2; ++avoid) {
            SetPtr<G> set = newTopicSet<G>([&](G& g) {
                g.m_nNumberSize = sizes[i];
                g.m_bAvoidNegatives = avoid;
            });
            int lo = 0;
            int hi = 0;
            set->getNumberRange(lo, hi);
            EXPECT_EQ(hi, tops[i]) << sizes[i];
            // Avoiding negatives moves the lower end alone: size 1 gives -6 to 6, or 1 to 6.
            EXPECT_EQ(lo, avoid ? 1 : -tops[i]) << sizes[i];
        }
    }
}

// --- the builders ---------------------------------------------------------------------------

TEST(OrderOfOperationsBuilders, LeavesTargetsAndTheOperationBound)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bAvoidNegatives = 0; });
    MOrderOfOpBuilder build(*set->options());
    threadSrand(4);
    EXPECT_TRUE(build.buildExpression(0, 7, false, false).equalsInteger(7));
    // The bound on operations: asked for 21 with no target, the builder gives back a plain 1
    // instead of a tree.
    EXPECT_TRUE(build.buildExpression(21, MOrderOfOpBuilder::kAnyValue, false, false).equalsInteger(1));
    for (int i = 0; i < 200; ++i) {
        const MExpression leaf = build.buildExpression(0, MOrderOfOpBuilder::kAnyValue, false, false);
        EXPECT_EQ(leaf.getKind(), kExpressionTerm);
        EXPECT_NE(valueOf(leaf), 0);
        // A target is reached exactly, whatever the operations.
        const int target = randomInt(-60, 60, true);
        // Cleared each time, so that buildFailed() below speaks for this build alone.
        build.resetBuildFailed();
        // The default number size tops out at 6, yet the targets run from -60 to 60: the number
        // range does not limit what a build can be asked to reach.
        const MExpression built = build.buildExpression(randomInt(1, 6), target, false, false);
        EXPECT_FALSE(build.buildFailed());
        EXPECT_NEAR(valueOf(built), target, 1e-9) << built.toText().constData();
    }
}

TEST(OrderOfOperationsGenerator, IntegerQuotientsAreExactWithDivisorsInTheRange)
{
    // Both settings are run because avoiding negatives changes the range that divisors are held
    // to. At the default size the checks below admit 2 to 6 when negatives are avoided, and
    // otherwise -6 to 6 without 0 and 1, so -1 passes.
    for (int avoid = 0; avoid < 2; ++avoid) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumOperationsIndex = 5;
            g.m_bAvoidNegatives = avoid;
            g.m_bMultipleChoice = 1;
        });
        int lo = 0;
        int hi = 0;
        set->getNumberRange(lo, hi);
        // Counted so that the test cannot pass by meeting hardly any quotients.
        int quotients = 0;
        forEachQuestion(*set, 300, [&](const MExpQuestion& q) {
            forEachQuotient(bodyExpression(q), [&](double dividend, double divisor) {
                ++quotients;
                // A zero divisor does not stop the run: floating-point division gives an infinity
                // or NaN, and the checks below report it.
                const double quotient = dividend / divisor;
                EXPECT_NEAR(quotient, std::round(quotient), 1e-9);
                EXPECT_NE(divisor, 0);
                EXPECT_NE(divisor, 1);
                EXPECT_GE(divisor, lo);
                EXPECT_LE(divisor, hi);
            });
            if (avoid) {
                // The answer must be above 0: for a whole number the 0.1 threshold means at least
                // 1 and leaves room for rounding. The wrong choices may be 0 but not negative.
                EXPECT_GE(valueOf(*static_cast<const MExpression*>(q.choiceAt(q.getCorrectIndex()).at(0)->getObject())), 0.1);
                for (int i = 0; i < q.getNumChoices(); ++i)
                    EXPECT_GE(valueOf(*static_cast<const MExpression*>(q.choiceAt(i).at(0)->getObject())), 0);
            }
        });
        EXPECT_GT(quotients, 100);
    }
}

TEST(OrderOfOperationsGenerator, SubstitutionNamesTheValuesOfTheLettersItHolds)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 1;
        g.m_nNumOperationsIndex = 2;
    });
    int withoutY = 0;
    forEachQuestion(*set, 400, [&](const MExpQuestion& q) {
        const MMathList& body = q.bodyList();
        const MExpression& e = bodyExpression(q);
        EXPECT_GE(e.countVariables(true, true), 2);
        // Two letters make five items: the expression, "; use ", an equation, ", and " and an
        // equation. Three letters make seven. The fatal checks here guard the indexing and the
        // cast that follow.
        ASSERT_GE(body.count(), 4);
        ASSERT_EQ(body.at(1)->type(), kMathObjectText);
        EXPECT_EQ(*static_cast<const CString*>(body.at(1)->getObject()), "; use ");
        // The equations alternate with their separators: ", " then ", and ".
        QStringList separators;
        int equations = 0;
        // Whatever is not an equation from here on is cast to CString unchecked, so the body must
        // hold no third kind of item after "; use ".
        for (int i = 2; i < body.count(); ++i) {
            if (body.at(i)->type() == kMathObjectEquation)
                ++equations;
            else
                separators << static_cast<const CString*>(body.at(i)->getObject())->toQString();
        }
        // One equation for each letter of the expression: a value given for an absent letter would
        // raise the count and fail here.
        EXPECT_EQ(equations, e.countVariables(true, true));
        EXPECT_EQ(separators.size(), equations - 1);
        EXPECT_EQ(separators.last(), ", and ");
        if (equations == 3) {
            EXPECT_EQ(separators.first(), ", ");
        }
        const auto& last = *static_cast<const MEquation*>(body.at(body.count() - 1)->getObject());
        // Counts the questions with two equations whose last one is for a letter the expression
        // holds. The check after the loop makes sure that this case came up.
        if (equations == 2 && e.hasVariable(last.left().getSingleVariable()))
            ++withoutY;
        EXPECT_EQ(q.getInstructionText(), "Evaluate using the values given: ");
    });
    EXPECT_GT(withoutY, 0);
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDescription(), "Evaluating Expressions with Integers");
    EXPECT_EQ(set->getDirections(), "Evaluate each using the values given.");
}

TEST(OrderOfOperationsGenerator, ASubtractedPowerOrGroupPrintsNoUnitFactor)
{
    // A difference once printed its factor -1 as "x - 1z²" and "- 1(x - y)".
    struct Case
    {
        qint32 complexity;
        qint32 style;
        qint32 parenthesize;
    };
    const Case kCases[] = { { 1, 0, 1 }, { 1, 1, 1 }, { 1, 2, 0 }, { 1, 1, 0 }, { 0, 0, 1 }, { 0, 1, 1 } };
    for (const Case& c : kCases) {
        // Packs the row into one number for the failure message: { 1, 2, 0 } shows as 120.
        SCOPED_TRACE(c.complexity * 100 + c.style * 10 + c.parenthesize);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = c.complexity;
            g.m_nMultiplicationStyle = c.style;
            g.m_bParenthesizeNegatives = c.parenthesize;
            g.m_bAvoidNegatives = 0;
            g.m_bUseAbsoluteValue = 1;
            g.m_nNumOperationsIndex = 3;
        });
        int groups = 0;
        forEachQuestion(*set, 300, [&](const MExpQuestion& q) {
            MMathList body = q.bodyList();
            const QString printed = printedText(body);
            // Compared with an empty list rather than tested for emptiness, so that a failure
            // prints the coefficients found.
            EXPECT_EQ(unitCoefficients(printed), QStringList()) << printed.toStdString();
            // Adds at most 1 for each question, however many groups it has. The pattern takes a
            // hyphen or the minus sign U+2212, with or without one space, before an opening
            // parenthesis.
            groups += printed.contains(QRegularExpression(QStringLiteral("[-\u2212] ?\\("))) ? 1 : 0;
        });
        EXPECT_GT(groups, 0) << "a subtracted group reads -(...)";
    }
}

TEST(OrderOfOperationsGenerator, DecimalAnswersAreDecimalsOfFewPlaces)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nNumberFormat = 2;
        g.m_nNumOperationsIndex = 3;
        g.m_nDivisionStyle = 0;
    });
    forEachQuestion(*set, 300, [&](const MExpQuestion& q) {
        const auto& answer = *static_cast<const MExpression*>(q.choiceAt(q.getCorrectIndex()).at(0)->getObject());
        EXPECT_NE(answer.getKind(), kExpressionQuotient);
        // An answer of 0.125 passes, 0.0625 does not.
        EXPECT_LE(answer.getMaxDecimalPlaces(), 3);
    });
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDescription(), "Order of Operations with Decimals");
}

TEST(OrderOfOperationsBuilders, DisplayOptionsFollowTheStyles)
{
    struct Case
    {
        qint32 format, division, multiplication, parentheses;
        int quotient, product, negative;
    };
    // In the second row the number format overrides the division setting: setting 1 gives the
    // division sign with formats 0 and 2, but stacked terms with format 1.
    const Case cases[] = {
        { 0, 0, 0, 1, kQuotientStacked, kProductTimes, kNegativeParens },
        { 1, 1, 1, 0, kQuotientStackedTerms, kProductJuxtaposition, 0 },
        { 2, 1, 2, 1, kQuotientDivisionSign, kProductDot, kNegativeParens },
        { 0, 1, 0, 0, kQuotientDivisionSign, kProductTimes, 0 },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumberFormat = c.format;
            g.m_nDivisionStyle = c.division;
            g.m_nMultiplicationStyle = c.multiplication;
            g.m_bParenthesizeNegatives = c.parentheses;
        });
        // (2 times -3) over 5 holds one of each thing the styles touch: a quotient, a product and
        // a negative number.
        MExpression e(kExpressionQuotient, MExpression(kExpressionProduct, MExpression(2), MExpression(-3)),
                      MExpression(5));
        MOrderOfOpBuilder(*set->options()).applyDisplayOptions(e);
        EXPECT_EQ(e.quotientStyle(), c.quotient);
        EXPECT_EQ(e.child(0).productSign(), c.product);
        // A 0 in the table leaves the parentheses unchecked for that row; it does not assert that
        // there are none.
        if (c.negative) {
            EXPECT_EQ(e.child(0).negativeNumberParens(), c.negative);
        }
    }
}

TEST(OrderOfOperationsChoices, TheAnswerHasAWrongChoiceOfItsLook)
{
    // "14 + ((1.5 + 11.9) + ...)" once answered 37 among 28.7, 45.8, 41.9
    // and 25.9, and a substitution -2 among fractions.
    // A look the slips cannot reach in a hundred draws is rare, not impossible.
    expectAnswersShareTheirForm(orderOfOpTopic(), orderOfOpCases(), 1);
}

TEST(OrderOfOpChoices, TheAnswerSharesItsSignAndWrongChoicesHaveNoMorePlaces)
{
    // "-0.7 ((1.2 - 3) + 5.4)" once answered -2.52 among 0.38, 3.28 and 2.18,
    // and decimal answers of two places stood beside 49.908.
    const QStringList cases = { "format 1, absolute values, 3 operations", "format 2, absolute values, 3 operations",
                                "format 2, complexity 1, avoid negatives 1, 7 operations",
                                "format 2, complexity 0, avoid negatives 1, 7 operations" };
    const QList<MTopicOptions> chosen = casesNamed(orderOfOpCases(), cases);
    // Fatal, so that a case renamed in orderOfOpCases() stops the test here instead of quietly
    // dropping out of the check.
    ASSERT_EQ(chosen.size(), cases.size());
    expectLooksWithoutCues(orderOfOpTopic(), topicPresets() + chosen, { "a leading sign", "the count of decimal places" });
}

}  // namespace morderofopgenerator_test
