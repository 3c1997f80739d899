/*
 * Exercises a number value that can be an integer, fraction, mixed number, decimal or the
 * undefined number, each optionally imaginary. Small helpers build values in unreduced form and
 * pass them through an in-memory archive. Most tests are tables whose rows are compared by text
 * and often by kind as well, because two kinds can print alike: 2.9999999999999996 prints "3" yet
 * stays a decimal. The tests share no state, so they can run in any order.
 */
#include "mathtesting.h"
#include "math/mnumber.h"

#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace mnumber_test {

namespace {

// Nothing is reduced here and a zero denominator is passed on, so a test can hold 4/2, -3/-14 or
// 1/0 exactly as written.
MNumber fraction(int n, int d)
{
    return MNumber(n, d, 0, 0);
}

// Takes the improper form, not a whole part: mixed(7, 2) is the number printed as "3 1/2". Only
// the third constructor argument differs from fraction().
MNumber mixed(int n, int d)
{
    return MNumber(n, d, 1, 0);
}

// Takes its argument by value because reduce() changes the object in place; temporaries can be
// passed and the caller's number is left alone.
MNumber reduced(MNumber n)
{
    n.reduce();
    return n;
}

// The target starts as the default integer 1, so a read that stored nothing would show up for a
// number with any other value.
MNumber roundTrip(const MNumber& n)
{
    const QByteArray bytes = storeWith([&](CArchive& ar) { n.writeToArchive(ar); });
    MNumber back;
    loadWith(bytes, [&](CArchive& ar) { back.readFromArchive(ar); });
    return back;
}

// The text is space-separated hex bytes. An exception raised while reading leaves this function,
// which the tests for refused forms depend on.
MNumber loadBytes(const char* hex)
{
    MNumber n;
    loadWith(fromHex(hex), [&](CArchive& ar) { n.readFromArchive(ar); });
    return n;
}

} // namespace

TEST(MNumberTest, ConstructionAndReduction)
{
    struct Case
    {
        MNumber number;
        int kind;
        const char* text;
    };
    // In the two-argument constructor the second argument marks the number as imaginary, so
    // MNumber(0, 1) is "0i" until reducing drops the i. The two near-integers are each one double
    // step from a whole number, yet only the one just above 2 becomes an integer; the one just
    // below 3 stays a decimal and merely prints as "3".
    const Case cases[] = {
        { MNumber(), kNumberInteger, "1" },
        { reduced(fraction(6, -4)), kNumberFraction, "-3/2" },
        { reduced(fraction(4, -2)), kNumberInteger, "-2" },
        { reduced(mixed(2, 3)), kNumberFraction, "2/3" },
        { reduced(mixed(7, 2)), kNumberMixed, "3 1/2" },
        { reduced(mixed(14, 4)), kNumberMixed, "3 1/2" },
        { MNumber(2.0000000000000004), kNumberInteger, "2" },
        { MNumber(2.9999999999999996), kNumberDecimal, "3" },
        { MNumber(-2.5), kNumberDecimal, "-2.5" },
        { fraction(5, 0), kNumberUndefined, "ERROR 011.4" },
        { MNumber(0, 1), kNumberInteger, "0i" },
        { reduced(MNumber(0, 1)), kNumberInteger, "0" },
        { MNumber(1, 1), kNumberInteger, "i" },
        { MNumber(-1, 1), kNumberInteger, "-i" },
        { MNumber(3, 1), kNumberInteger, "3i" },
        // Values beyond the int range stay decimals instead of converting badly.
        { MNumber(1e20), kNumberDecimal, "1e+20" },
        { MNumber(1.5e20), kNumberDecimal, "1.5e+20" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.kind(), c.kind) << c.text;
        EXPECT_EQ(c.number.toText(), c.text);
    }
}

TEST(MNumberTest, Accessors)
{
    EXPECT_DOUBLE_EQ(fraction(3, 4).toDouble(), 0.75);
    // The undefined number converts to 1.0, not to infinity or NaN.
    EXPECT_DOUBLE_EQ(fraction(1, 0).toDouble(), 1.0);
    // Conversion truncates toward zero: -7/2 is -3.5 and gives -3, where rounding down would give
    // -4.
    EXPECT_EQ(fraction(-7, 2).toInteger(), -3);
    EXPECT_EQ(MNumber(-2.7).toInteger(), -2);
    EXPECT_EQ(MNumber(1e20).toInteger(), INT_MAX);
    // The true quotient is 2147483648, one more than an int holds, so the result is held at
    // INT_MAX, just as 1e20 is.
    EXPECT_EQ(fraction(INT_MIN, -1).toInteger(), INT_MAX);
    EXPECT_TRUE(fraction(3, 4).getDenominator().isInteger(4));
    // An integer reports 0 as its numerator, not its own value.
    EXPECT_TRUE(MNumber(5).getNumerator().isInteger(0));
    int out = 0;
    MNumber six = fraction(12, 2);
    EXPECT_TRUE(six.getExactInteger(out));
    EXPECT_EQ(out, 6);
    MNumber imaginary(2, 1);
    // An imaginary number is refused even though its coefficient 2 is whole.
    EXPECT_FALSE(imaginary.getExactInteger(out));
    EXPECT_TRUE(MNumber(-3).isNegative());
    EXPECT_FALSE(MNumber(-3, 1).isNegative());
    EXPECT_FALSE(fraction(1, 0).isNegative());
    // Zero is tested with a tolerance, so a tiny rounding residue such as 1e-14 counts as zero.
    EXPECT_TRUE(MNumber(1e-14).isZero());
    EXPECT_FALSE(fraction(1, 0).isZero());
    EXPECT_TRUE(MNumber(1, 1).isImaginaryUnit());
    EXPECT_TRUE(MNumber(-1, 1).isMinusImaginaryUnit());
}

TEST(MNumberTest, Arithmetic)
{
    struct Case
    {
        MNumber result;
        int kind;
        const char* text;
    };
    MNumber sum;
    // Adds on a copy because add() changes its own object. It also expects add() to return true,
    // so the row with 1/0 shows that an undefined operand still counts as a completed addition.
    auto plus = [&](const MNumber& a, const MNumber& b) {
        MNumber r(a);
        EXPECT_TRUE(r.add(b));
        return r;
    };
    // Results come back reduced: 2/3 divided by 4/9 is 18/12, hence "3/2". One decimal operand
    // makes the sum a decimal, but a whole result turns back into an integer, as 0.5 + 0.5 does. A
    // divisor as small as 1e-20 is treated as zero.
    const Case cases[] = {
        { plus(fraction(1, 2), MNumber(0.25)), kNumberDecimal, "0.75" },
        { plus(MNumber(0.5), MNumber(0.5)), kNumberInteger, "1" },
        { plus(fraction(1, 2), fraction(1, 3)), kNumberFraction, "5/6" },
        { plus(MNumber(1), fraction(1, 2)), kNumberFraction, "3/2" },
        { plus(MNumber(0.1), MNumber(0.2)), kNumberDecimal, "0.3" },
        { plus(MNumber(0), MNumber(2, 1)), kNumberInteger, "2i" },
        { plus(MNumber(2, 1), MNumber(3, 1)), kNumberInteger, "5i" },
        { plus(fraction(1, 0), MNumber(1)), kNumberUndefined, "ERROR 011.4" },
        { plus(mixed(3, 2), mixed(3, 2)), kNumberInteger, "3" },
        { MNumber(1, 1).multipliedBy(MNumber(1, 1)), kNumberInteger, "-1" },
        { MNumber(1).dividedBy(MNumber(1, 1)), kNumberInteger, "-i" },
        { MNumber(6, 1).dividedBy(MNumber(3, 1)), kNumberInteger, "2" },
        { MNumber(6, 1).dividedBy(MNumber(4)), kNumberFraction, "3/2i" },
        { MNumber(5).dividedBy(MNumber(0)), kNumberUndefined, "ERROR 011.4" },
        { MNumber(5).dividedBy(MNumber(1e-20)), kNumberUndefined, "ERROR 011.4" },
        { MNumber(6).dividedBy(MNumber(-4)), kNumberFraction, "-3/2" },
        { fraction(2, 3).dividedBy(fraction(4, 9)), kNumberFraction, "3/2" },
        { fraction(2, 3).multipliedBy(MNumber(3)), kNumberInteger, "2" },
        { MNumber(1.5).multipliedBy(fraction(1, 2)), kNumberDecimal, "0.75" },
        { fraction(1, 3).multipliedBy(fraction(1, 0)), kNumberUndefined, "ERROR 011.4" },
        { MNumber(7).negated(), kNumberInteger, "-7" },
        { fraction(6, 4).negated(), kNumberFraction, "-3/2" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.toText(), c.text);
        EXPECT_EQ(c.result.kind(), c.kind) << c.text;
    }

    // A nonzero real and an imaginary number have no single-number sum. add() reports false and
    // must leave the left operand at 3; the static sum() refuses the same pair.
    MNumber three(3);
    EXPECT_FALSE(three.add(MNumber(2, 1)));
    EXPECT_TRUE(three.isInteger(3));
    EXPECT_FALSE(MNumber::sum(MNumber(3), MNumber(2, 1), sum));
    EXPECT_TRUE(MNumber::difference(MNumber(3), fraction(1, 2), sum));
    EXPECT_EQ(sum.toText(), "5/2");
    MNumber undefined = fraction(1, 0);
    EXPECT_FALSE(undefined.negate());
}

// Exact arithmetic that leaves 32 bits is detected instead of wrapping.
TEST(MNumberTest, OverflowGivesTheUndefinedNumber)
{
    const MNumber big(INT_MAX);
    MNumber r(big);
    r.add(MNumber(1));
    EXPECT_TRUE(r.isUndefined());
    EXPECT_TRUE(big.multipliedBy(MNumber(2)).isUndefined());
    // The denominators multiply to 2^32, which does not fit in 32 bits, and nothing cancels.
    EXPECT_TRUE(fraction(1, 65536).multipliedBy(fraction(1, 65536)).isUndefined());
    // A product whose reduced form fits is still exact.
    EXPECT_EQ(fraction(65536, 3).multipliedBy(fraction(3, 65536)).toText(), "1");
    // INT_MIN has no positive counterpart in an int, so dividing it by -1, negating it, or moving
    // the sign out of a denominator of INT_MIN all overflow.
    EXPECT_TRUE(MNumber(INT_MIN).dividedBy(MNumber(-1)).isUndefined());
    MNumber most(INT_MIN);
    EXPECT_FALSE(most.negate());
    EXPECT_TRUE(most.isUndefined());
    EXPECT_TRUE(reduced(fraction(1, INT_MIN)).isUndefined());
    // Zero signals overflow here: 2^31 is one past INT_MAX, while 2^30 still fits.
    EXPECT_EQ(MNumber::intPow(2, 31), 0);
    EXPECT_EQ(MNumber::intPow(2, 30), 1 << 30);
    EXPECT_EQ(MNumber::intPow(-3, 3), -27);
    EXPECT_EQ(MNumber::intPow(7, 0), 1);
    EXPECT_EQ(MNumber::intPow(-1, -1), -1);
}

TEST(MNumberTest, Comparison)
{
    // Equality goes by value, not by form, so the unreduced 4/2 equals 2.
    EXPECT_TRUE(MNumber(2).isEqual(fraction(4, 2)));
    EXPECT_TRUE(MNumber(0.5).isEqual(fraction(1, 2)));
    EXPECT_FALSE(MNumber(2, 1).isEqual(MNumber(2)));
    EXPECT_TRUE(MNumber(3).isNotEqual(MNumber(4)));
    EXPECT_TRUE(MNumber(3).isGreaterThan(fraction(5, 2)));
    EXPECT_TRUE(fraction(5, 2).isLessThan(MNumber(3)));
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so this holds only because the comparison
    // allows a tolerance.
    EXPECT_TRUE(MNumber(0.3).isGreaterOrEqual(MNumber(0.1 + 0.2)));
    EXPECT_FALSE(MNumber(2).isGreaterOrEqual(MNumber(3)));
}

TEST(MNumberTest, RatiosAndRoots)
{
    // Both arguments are rewritten in place. Clearing the denominator of 2/3 : 4 gives 2 : 12, and
    // dividing by 2 gives 1 : 6.
    MNumber a = fraction(2, 3), b(4);
    MNumber::reduceRatio(a, b);
    EXPECT_EQ(a.toText() + ":" + b.toText(), "1:6");
    a = mixed(3, 2);
    b = MNumber(3);
    MNumber::reduceRatio(a, b);
    EXPECT_EQ(a.toText() + ":" + b.toText(), "1:2");
    a = MNumber(1.5);
    b = MNumber(0.5);
    MNumber::reduceRatio(a, b);
    EXPECT_EQ(a.toText() + ":" + b.toText(), "3:1");
    // A sign shared by both sides cancels along with the common factor 2.
    a = MNumber(-4);
    b = MNumber(-6);
    MNumber::reduceRatio(a, b);
    EXPECT_EQ(a.toText() + ":" + b.toText(), "2:3");

    struct RootCase
    {
        MNumber number;
        int index;
        const char* outside;
        const char* inside;
    };
    // In each row the outside part raised to the index, times the inside part, gives the number
    // back: 54 is 3^3 times 2. Negative numbers stay inside whole, even for index 1, and index 0
    // extracts nothing.
    const RootCase roots[] = {
        { MNumber(72), 2, "6", "2" },
        { MNumber(-8), 2, "1", "-8" },
        { fraction(3, 4), 2, "1/2", "3" },
        { MNumber(54), 3, "3", "2" },
        { MNumber(16.0), 2, "4", "1" },
        { MNumber(12), 0, "1", "12" },
        { MNumber(2147483629), 1, "2147483629", "1" },
        { MNumber(-6), 1, "1", "-6" },
    };
    for (const RootCase& r : roots) {
        MNumber out, in;
        r.number.extractRoot(r.index, out, in);
        EXPECT_EQ(out.toText(), r.outside) << r.number.toText().constData();
        EXPECT_EQ(in.toText(), r.inside) << r.number.toText().constData();
    }
    // 12 contains the square 4, while 15 has no square factor. A negative number qualifies under
    // an odd index but not here under index 4, and a negative index is refused.
    EXPECT_TRUE(MNumber(12).canSimplifyRoot(2));
    EXPECT_FALSE(MNumber(15).canSimplifyRoot(2));
    EXPECT_TRUE(MNumber(-5).canSimplifyRoot(3));
    EXPECT_FALSE(MNumber(-5).canSimplifyRoot(4));
    EXPECT_FALSE(MNumber(12).canSimplifyRoot(-2));
    EXPECT_TRUE(MNumber(2147483647).canSimplifyRoot(1));
    EXPECT_TRUE(fraction(1, 3).canSimplifyRoot(2));
}

TEST(MNumberTest, Markup)
{
    struct Case
    {
        MNumber number;
        bool omitSign;
        bool omitUnit;
        const char* tex;
        const char* ascii;
    };
    // Column tex is format 0 and column ascii is format 1. TeX braces are left out for a single
    // digit, so 14 needs them and 3 does not. One negative sign moves in front of the fraction,
    // but two are kept in place. omitUnit shortens 1 to nothing and -1 to a bare minus, and the
    // undefined number writes nothing.
    const Case cases[] = {
        { fraction(1, 2), false, false, "\\frac12", "1/2" },
        { fraction(-3, 14), false, false, "-\\frac3{14}", "-3/14" },
        { fraction(-3, 14), true, false, "\\frac3{14}", "3/14" },
        { fraction(-3, -14), false, false, "\\frac{-3}{-14}", "(-3)/-14" },
        { mixed(7, 2), false, false, "3\\frac12", "3 1/2" },
        { mixed(-7, 2), true, false, "3\\frac12", "3 1/2" },
        { MNumber(-1, 1), false, false, "-i", "-i" },
        { MNumber(-1, 1), true, false, "i", "i" },
        { MNumber(1), false, true, "", "" },
        { MNumber(-1), false, true, "-", "-" },
        { MNumber(-12), false, false, "-12", "-12" },
        { MNumber(-12), true, false, "12", "12" },
        { MNumber(4, 1), false, false, "4i", "4i" },
        { MNumber(-0.25), false, false, "-0.25", "-0.25" },
        { fraction(1, 0), false, false, "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.markup(0, c.omitSign, c.omitUnit), c.tex) << c.tex;
        EXPECT_EQ(c.number.markup(1, c.omitSign, c.omitUnit), c.ascii) << c.ascii;
    }
    EXPECT_EQ(fraction(1, 2).getMarkup(0), "\\frac12");
    EXPECT_EQ(fraction(1, 2).getDelimitedMarkup(2), "`1/2`");
    EXPECT_TRUE(MNumber().canWriteMarkup(0) && MNumber().canWriteMarkup(1));
}

TEST(MNumberTest, DigitCounts)
{
    // Signs and the leading zero of 0.25 are not counted. A fraction gives the longer of its two
    // parts, so 13/200 gives 3. A mixed number is counted as displayed: 1001/10 is 100 1/10, which
    // gives 3 rather than 4.
    EXPECT_EQ(MNumber(12).getDigitCount(), 2);
    EXPECT_EQ(MNumber(-7).getDigitCount(), 1);
    EXPECT_EQ(MNumber(0.25).getDigitCount(), 2);
    EXPECT_EQ(MNumber(12.5).getDigitCount(), 3);
    EXPECT_EQ(fraction(13, 200).getDigitCount(), 3);
    EXPECT_EQ(mixed(1001, 10).getDigitCount(), 3);
    EXPECT_EQ(fraction(1, 0).getDigitCount(), 1);
    EXPECT_EQ(MNumber(0.25).getDecimalPlaces(), 2);
    EXPECT_EQ(MNumber(7).getDecimalPlaces(), 0);
    EXPECT_EQ(MNumber::digitCount(INT_MIN), 10);
    // A number has no children.
    EXPECT_EQ(MNumber(12345).getMaxDigits(), 0);
}

TEST(MNumberTest, Hash)
{
    // Equal values must hash alike however they were built, whether from an int, a double or a
    // reduced fraction.
    EXPECT_EQ(MNumber(3).getHash(), MNumber(3.0).getHash());
    EXPECT_EQ(MNumber(3).getHash(), reduced(fraction(6, 2)).getHash());
    EXPECT_NE(MNumber(3).getHash(), MNumber(3, 1).getHash());
    EXPECT_NE(MNumber(3).getHash(), MNumber(4).getHash());
    // The hash is a pure function of the value: recomputed by hand for 1.0,
    // whose bit pattern is 0x3FF00000 00000000.
    const quint32 x = 0x3FF00000u ^ (0u + 10u);
    // The low word of 1.0 is 0, so x comes to 0x3FF0000A.
    EXPECT_EQ(quint32(MNumber(1).getHash()), powMod(472891731u, x + 165u, 4294967291u));
}

TEST(MNumberTest, ArchiveRoundTrip)
{
    // The kind, text and flag are compared separately, since the text of an undefined number does
    // not show the flag.
    const MNumber numbers[] = { MNumber(-42), MNumber(3, 1), fraction(-3, 14), mixed(7, 2),
                                MNumber(0.125, 1), fraction(1, 0), MNumber(INT_MIN) };
    for (const MNumber& n : numbers) {
        const MNumber back = roundTrip(n);
        EXPECT_EQ(back.kind(), n.kind());
        EXPECT_EQ(back.toText(), n.toText());
        EXPECT_EQ(back.isImaginary(), n.isImaginary());
    }
    const QByteArray bytes = storeWith([](CArchive& ar) { fraction(-3, 14).writeToArchive(ar); });
    // Five little-endian words: 1002, which is kind 2 plus 1000, then version 2, imaginary flag 0,
    // numerator -3 and denominator 14.
    EXPECT_EQ(hexBytes(bytes), "EA 03 00 00 02 00 00 00 00 00 00 00 FD FF FF FF 0E 00 00 00");
}

TEST(MNumberTest, ReadsEveryStoredForm)
{
    // The earliest form: the bare kind, no version and no flag.
    MNumber earliest = loadBytes("03 00 00 00 07 00 00 00");
    EXPECT_TRUE(earliest.isInteger(7));
    earliest = loadBytes("02 00 00 00 01 00 00 00 03 00 00 00");
    EXPECT_EQ(earliest.toText(), "1/3");
    // Version 1 has no flag word; the flag is left as it was.
    MNumber v1(1, 1);
    // v1 starts out imaginary, so the i in "5i" can only come from the value it held before the
    // read. loadBytes() would not show this, as it starts from a real number.
    loadWith(fromHex("EB 03 00 00 01 00 00 00 05 00 00 00"), [&](CArchive& ar) { v1.readFromArchive(ar); });
    EXPECT_EQ(v1.toText(), "5i");
    // Version 2, undefined and decimal.
    EXPECT_TRUE(loadBytes("85 03 00 00 02 00 00 00 00 00 00 00").isUndefined());
    // The flag word is 1, and the last eight bytes are the little-endian double 0.5.
    EXPECT_EQ(loadBytes("E9 03 00 00 02 00 00 00 01 00 00 00 00 00 00 00 00 00 E0 3F").toText(), "0.5i");
    // A stored zero denominator reads as the undefined number.
    EXPECT_TRUE(loadBytes("EA 03 00 00 02 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00").isUndefined());
}

TEST(MNumberTest, RefusesNewerAndDamagedForms)
{
    // The three failures are a version of 3, a kind word of 1007 that matches no known kind, and
    // data that ends inside the version word.
    EXPECT_THROW(loadBytes("EB 03 00 00 03 00 00 00 00 00 00 00 05 00 00 00"),
                 MLoadingFutureVersionException);
    EXPECT_THROW(loadBytes("EF 03 00 00 02 00 00 00 00 00 00 00"), MArchiveException);
    EXPECT_THROW(loadBytes("EB 03 00 00 02 00"), MArchiveException);
}

}  // namespace mnumber_test
