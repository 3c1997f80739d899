// Inequalities: reading from text, the relation codes, text forms that read
// back, markup, layout, hash, the truth tests, solving linear inequalities
// (with the sign turned over for negative divisors) and the archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/minequality.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

namespace minequality_test {

namespace {

// simplify works on the expression in place, so the result is built in a local and then returned.
MExpression simplified(const char* text)
{
    MExpression e(text);
    e.simplify(605);
    return e;
}

// Sides are compared by equivalence and not by spelling, so a case passes however the reader
// arranges the terms. Left and right are not interchangeable.
bool sidesAre(const MInequality& q, const char* left, const char* right)
{
    return q.left().isEquivalentTo(simplified(left)) && q.right().isEquivalentTo(simplified(right));
}

} // namespace

TEST(MInequalityTest, TextSplitsAtTheFirstSignAfterTheFirstCharacter)
{
    struct Case {
        const char* text;
        const char* left;
        int relation;
        const char* right;
    };
    // The search for a sign starts at the second character, so in "<5" the sign is passed over. A
    // two-character sign is taken whole: in "x + 1 >= 2" the right side is 2 and not "= 2". A lone
    // = does not count as a sign. Text without a usable sign gives the default, 0 <= 0.
    const Case cases[] = {
        { "x + 1 >= 2", "x+1", kRelationGreaterOrEqual, "2" },
        { "3 <> y", "3", kRelationNotEqual, "y" },
        { "2x<7", "2x", kRelationLess, "7" },
        { "y > -1", "y", kRelationGreater, "-1" },
        { "a <= b", "a", kRelationLessOrEqual, "b" },
        { "<5", "0", kRelationLessOrEqual, "0" },
        { "a = b", "0", kRelationLessOrEqual, "0" },
        { "x", "0", kRelationLessOrEqual, "0" },
        { "", "0", kRelationLessOrEqual, "0" },
    };
    for (const Case& c : cases) {
        const MInequality q(c.text);
        EXPECT_EQ(q.relation(), c.relation) << c.text;
        EXPECT_TRUE(sidesAre(q, c.left, c.right)) << c.text;
    }
    // The text splits correctly, but the right side "1/" is unfinished, and an error in a side
    // counts as an error of the whole inequality.
    EXPECT_TRUE(MInequality("x < 1/").hasError());
    EXPECT_FALSE(MInequality("x < 1").hasError());
}

TEST(MInequalityTest, RelationCodes)
{
    MInequality q(var('x'), kRelationNotEqual, MExpression(2));
    EXPECT_EQ(q.relation(), kRelationNotEqual);
    EXPECT_EQ(q.setRelation(kRelationNotEqual), kRelationNotEqual);
    EXPECT_EQ(q.relation(), kRelationNotEqual); // setRelation ignores 100
    // Not-equal has no direction, so turning it round leaves it as it is, and getDirection below
    // returns false for it.
    q.reverseRelation();
    EXPECT_EQ(q.relation(), kRelationNotEqual);
    int direction = 7;
    EXPECT_FALSE(q.getDirection(direction));
    // The constructor turns a code it does not know into kRelationInvalid, so 45 itself is not
    // kept. Loading from an archive behaves differently, as the last test shows.
    EXPECT_EQ(MInequality(var('x'), 45, MExpression(2)).relation(), kRelationInvalid);
    EXPECT_FALSE(MInequality(var('x'), 45, MExpression(2)).isValid());

    MInequality r("2 <= x");
    // Swapping the sides also turns the sign, so the meaning stays the same: 2 <= x becomes x >=
    // 2.
    r.swapSides();
    EXPECT_EQ(r.relation(), kRelationGreaterOrEqual);
    EXPECT_TRUE(sidesAre(r, "x", "2"));
    EXPECT_TRUE(r.isGreaterRelation() && r.isInclusive() && !r.isLessRelation());
    EXPECT_TRUE(r.getDirection(direction));
    EXPECT_EQ(direction, 0);
    // reverseRelation, unlike swapSides, is checked here for the code alone. 40 and 50 change
    // places, as do 60 and 70, while 80 is its own reverse.
    const int codes[][2] = { { 40, 50 }, { 50, 40 }, { 60, 70 }, { 70, 60 }, { 80, 80 } };
    for (const auto& c : codes) {
        MInequality s(var('x'), c[0], MExpression(1));
        s.reverseRelation();
        EXPECT_EQ(s.relation(), c[1]);
    }
}

TEST(MInequalityTest, TextFormsReadBack)
{
    const MInequality q("x + 1 >= 2");
    EXPECT_EQ(q.toText(), q.left().toText() + " >= 2");
    EXPECT_EQ(MInequality(var('x'), kRelationInvalid, MExpression(1)).toText(), CString("Error with type."));
    // An unknown code gives a question mark from the two relation helpers, while the text of a
    // whole invalid inequality is an error message.
    EXPECT_EQ(MInequality::relationText(45), CString("?"));
    EXPECT_EQ(MInequality::relationGlyph(45), QStringLiteral("?"));
    EXPECT_EQ(MInequality::relationGlyph(kRelationLessOrEqual), symbolText(kSymbolLessOrEqual));
    EXPECT_EQ(MInequality::relationGlyph(kRelationNotEqual), symbolText(kSymbolNotEqual));

    for (const char* text : { "x + 1 >= 2", "3 <> y", "(x^2 - 1)/(2x) < sqrt(5)", "-x <= 1/2", "y > -4" }) {
        const MInequality original(text);
        MMathObject back;
        // The text goes back through the general object reader, so it must also be recognised as
        // an inequality there and not just be readable by MInequality.
        back.setFromText(original.toSourceText());
        // The type is asserted before the static_cast below, which does no check of its own.
        ASSERT_EQ(back.type(), kMathObjectInequality) << original.toSourceText().constData();
        EXPECT_TRUE(static_cast<MInequality*>(back.getObject())->isEqual(original)) << text;
    }
}

TEST(MInequalityTest, MarkupUsesTheRelationSymbol)
{
    const MInequality q("x <= 2");
    EXPECT_TRUE(q.canWriteMarkup(kMarkupTeX));
    // The expected markup is built with the same joiner from the parts, so the test fixes the sign
    // and the order of the sides without repeating the joiner's spacing rules.
    EXPECT_EQ(q.getMarkup(kMarkupTeX), joinMarkup3(kMarkupTeX, q.left().getMarkup(kMarkupTeX), CString("\\le"),
                                                   q.right().getMarkup(kMarkupTeX)));
    // find gives -1 when there is no match, so these lines only ask that the sign occurs somewhere
    // in the markup.
    EXPECT_NE(MInequality("x < 2").getMarkup(kMarkupAsciiMath).find("lt"), -1);
    EXPECT_NE(MInequality("x <> 2").getMarkup(kMarkupAsciiMath).find("!="), -1);
    // Markup is refused for either of two reasons: a relation with no symbol, as here, or a side
    // with an error, as on the next line.
    EXPECT_FALSE(MInequality(var('x'), kRelationInvalid, MExpression(1)).canWriteMarkup(kMarkupTeX));
    EXPECT_FALSE(MInequality("x < 1/").canWriteMarkup(kMarkupTeX));
}

TEST(MInequalityTest, LayoutIsTheSidesAndTheGlyph)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MInequality q("x >= 3");
    MIntPoint origin(0, 0);
    // A last argument of 1 measures and leaves the origin alone. A 0 paints and moves the point
    // right by the full width.
    const MTextExtent measured = q.draw(p, origin, 1);
    EXPECT_EQ(origin.x, 0);
    MIntPoint at(0, 0);
    MExpression left = q.left();
    MExpression right = q.right();
    // The expected extent is put together from the left side, the sign and the right side, each
    // one set beside what came before. The parts are only measured, so they can share one starting
    // point.
    MTextExtent expected = left.layout(p, at, defaultFont(), MLayoutOptions::measure());
    // The spaces on both sides of the glyph are part of the run and count towards the width.
    // Changing them in the drawing code changes this measurement.
    const QString sign = QStringLiteral(" ") + symbolText(kSymbolGreaterOrEqual) + QStringLiteral(" ");
    expected = MTextExtent::beside(expected, drawTextRun(p, symbolFont(defaultFont(), false), sign, at, 1));
    expected = MTextExtent::beside(expected, right.layout(p, at, defaultFont(), MLayoutOptions::measure()));
    EXPECT_EQ(measured, expected);
    MIntPoint paint(0, 0);
    EXPECT_EQ(q.draw(p, paint, 0), measured);
    EXPECT_EQ(paint.x, measured.width());
}

TEST(MInequalityTest, HashByRelation)
{
    const MExpression x = var('x');
    const MExpression three(3);
    const quint32 a = quint32(x.computeHash());
    const quint32 b = quint32(three.computeHash());
    // Here a is the hash of the left side and b that of the right. For the greater sign they
    // change roles, so 3 > x, with 3 on the left, gives the same b - 7 * a as x < 3. The inclusive
    // form adds 59, and not-equal is symmetric in its sides. The unsigned type makes overflow
    // wrap.
    EXPECT_EQ(MInequality(x, kRelationLess, three).getHash(), int(b - 7 * a));
    EXPECT_EQ(MInequality(x, kRelationGreater, three).getHash(), int(a - 7 * b));
    EXPECT_EQ(MInequality(x, kRelationLessOrEqual, three).getHash(), int(b - 7 * a + 59));
    EXPECT_EQ(MInequality(x, kRelationNotEqual, three).getHash(), int(11 * (a + b)));
    EXPECT_EQ(MInequality(x, kRelationInvalid, three).getHash(), -1);
    // x < 3 and 3 > x hash alike but are not equal.
    EXPECT_EQ(MInequality("x < 3").getHash(), MInequality("3 > x").getHash());
    // isEqual compares the sides where they stand, so equal hashes do not settle equality and a
    // lookup by hash needs this check as well.
    EXPECT_FALSE(MInequality("x < 3").isEqual(MInequality("3 > x")));
    EXPECT_TRUE(MInequality("x < 3").isEqual(MInequality("x<3")));
}

TEST(MInequalityTest, ConstantTruthAndSatisfaction)
{
    struct Truth {
        const char* text;
        int truth;
    };
    // There are three answers, because an inequality with a variable is neither always true nor
    // always false. The constants pi and e have values, so pi < 4 and e > 3 can be decided.
    const Truth truths[] = {
        { "1 < 2", MInequality::kAlwaysTrue },  { "3 <= 1", MInequality::kAlwaysFalse },
        { "x < 2", MInequality::kNotConstant }, { "2 <> 2", MInequality::kAlwaysFalse },
        { "1 >= 1", MInequality::kAlwaysTrue }, { "5 > 6", MInequality::kAlwaysFalse },
        { "pi < 4", MInequality::kAlwaysTrue }, { "e > 3", MInequality::kAlwaysFalse },
    };
    for (const Truth& t : truths)
        EXPECT_EQ(MInequality(t.text).constantTruth(), t.truth) << t.text;
    EXPECT_TRUE(MInequality("1 < 2").isAlwaysTrue());
    EXPECT_TRUE(MInequality("3 <= 1").isAlwaysFalse());

    struct Satisfied {
        const char* text;
        int value;
        bool holds;
    };
    // The value is put in for x and the two sides are compared. 2x + 1 at 2 is 5, which is more
    // than 4. 3 - x at 3 is 0, which is not at least 1. The limit itself satisfies <= but not <.
    const Satisfied cases[] = {
        { "x <= 2", 2, true }, { "x < 2", 2, false }, { "x <> 2", 2, false },
        { "x <> 2", 1, true }, { "2x + 1 > 4", 2, true }, { "3 - x >= 1", 3, false },
    };
    for (const Satisfied& c : cases)
        EXPECT_EQ(MInequality(c.text).isSatisfiedBy(MExpression(c.value), var('x')), c.holds) << c.text;
}

TEST(MInequalityTest, SolvesLinearInequalitiesInOneVariable)
{
    struct Case {
        const char* text;
        int relation;
        double value;
    };
    // Dividing by a negative coefficient turns the sign: 3 - x >= 1 becomes -x >= -2 and then x <=
    // 2. The variable may also start on the right: 5 > 2y - 1 gives 6 > 2y, so y < 3. A
    // coefficient such as pi need not be rational.
    const Case cases[] = {
        { "3 - x >= 1", kRelationLessOrEqual, 2 },  { "2x + 1 < 7", kRelationLess, 3 },
        { "-2x < 6", kRelationGreater, -3 },        { "x <> 4", kRelationNotEqual, 4 },
        { "5 > 2y - 1", kRelationLess, 3 },         { "x/2 + 1 <= 0", kRelationLessOrEqual, -2 },
        { "pi*x < 2pi", kRelationLess, 2 },
    };
    for (const Case& c : cases) {
        MInequality out;
        ASSERT_TRUE(MInequality(c.text).solve(out)) << c.text;
        EXPECT_EQ(out.relation(), c.relation) << c.text;
        double v = 0;
        ASSERT_TRUE(out.right().evaluate(&v));
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_EQ(out.left().countVariables(true, true), 1);
    }
    // These are refused in turn for a square, a variable in the denominator, two variables and no
    // variable at all. On refusal the output keeps its old value, so callers must look at the
    // result before using it.
    for (const char* text : { "x^2 < 4", "1/x > 2", "x + y < 1", "1 < 2" }) {
        MInequality out("z > 9");
        EXPECT_FALSE(MInequality(text).solve(out)) << text;
        EXPECT_TRUE(out.isEqual(MInequality("z > 9"))) << text; // untouched
    }
}

TEST(MInequalityTest, DividingByANegativeDenominatorTurnsTheSign)
{
    struct Case {
        const char* difference;
        int relation;
        int expected;
        double value;
    };
    // The function solves "difference relation 0". In (6 - 2x)/(-1) < 0, removing the denominator
    // gives 6 - 2x > 0, and dividing -2x > -6 by -2 turns the sign again, so x < 3. In the last
    // case x + 4 <= 0 gives x <= -4.
    const Case cases[] = {
        { "(x - 1)/(-2)", kRelationLess, kRelationGreater, 1 },      // (x-1)/(-2) < 0: x > 1
        { "(x - 1)/2", kRelationLess, kRelationLess, 1 },            // positive: kept
        { "(6 - 2x)/(-1)", kRelationLess, kRelationLess, 3 },        // two turns: x < 3
        { "(x + 4)/(-3)", kRelationGreaterOrEqual, kRelationLessOrEqual, -4 },
    };
    for (const Case& c : cases) {
        MInequality out;
        ASSERT_TRUE(solveLinearDifference(MExpression(c.difference), 'x', c.relation, out)) << c.difference;
        EXPECT_EQ(out.relation(), c.expected) << c.difference;
        double v = 0;
        ASSERT_TRUE(out.right().evaluate(&v));
        EXPECT_DOUBLE_EQ(v, c.value) << c.difference;
    }
    MInequality out;
    // The sign of the denominator x is not known, so there is no telling whether to turn the
    // relation. On the next line the denominator is 2 - 2 = 0. Both are refused.
    EXPECT_FALSE(solveLinearDifference(MExpression("(x - 1)/x"), 'x', kRelationLess, out));
    EXPECT_FALSE(solveLinearDifference(MExpression("(x - 1)/(2 - 2)"), 'x', kRelationLess, out));
}

TEST(MInequalityTest, ArchiveRecordRoundTripsAndKeepsTheStoredCode)
{
    const MInequality q("y >= x^2 - 4");
    const QByteArray bytes = storeWith([&](CArchive& ar) { writeInequality(ar, q); });
    MInequality back;
    loadWith(bytes, [&](CArchive& ar) { readInequality(ar, back); });
    EXPECT_TRUE(back.isEqual(q));

    QByteArray future = bytes;
    // The record starts with its version in little-endian order, so changing the first byte to 2
    // makes it a newer version.
    future[0] = 2;
    MInequality kept("x < 5");
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { readInequality(ar, kept); }), MLoadingFutureVersionException);
    EXPECT_TRUE(kept.isEqual(MInequality("x < 5")));
    // The relation is the last four bytes, so dropping two cuts into it after both sides have been
    // read. The target must still be unchanged, which means nothing may be stored in it before the
    // last read succeeds.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 2), [&](CArchive& ar) { readInequality(ar, kept); }));
    EXPECT_TRUE(kept.isEqual(MInequality("x < 5")));

    // Any stored relation is kept as it is.
    QByteArray odd = bytes;
    // This byte is the lowest of the four that hold the relation, so the stored code becomes 33.
    odd[odd.size() - 4] = 33;
    loadWith(odd, [&](CArchive& ar) { readInequality(ar, back); });
    // The constructor would have made an unknown code invalid, but the load keeps 33. The hash is
    // then 99 and not the -1 of an invalid relation, and the truth test gives 0.
    EXPECT_EQ(back.relation(), 33);
    EXPECT_EQ(back.getHash(), 99);
    EXPECT_EQ(back.constantTruth(), 0);
}

}  // namespace minequality_test
