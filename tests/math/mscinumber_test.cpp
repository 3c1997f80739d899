// Numbers in scientific notation: normalising (also of values only a damaged
// file holds), arithmetic with rounding, hash keys, decimal text, the
// expression form, random numbers, distractors and the archive record.

#include "mathtesting.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mscinumber.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace mscinumber_test {

namespace {

MSciNumber normalized(double mantissa, int exponent)
{
    MSciNumber n(mantissa, exponent);
    n.normalize();
    return n;
}

} // namespace

TEST(SciNumberTest, NormalizeMovesTheMantissaIntoOneToTen)
{
    struct Case
    {
        double mantissa;
        int exponent;
        double expectedMantissa;
        int expectedExponent;
    };
    const Case kCases[] = {
        { 12.4, -3, 1.24, -2 },
        { 0.031, 5, 3.1, 3 },
        { 10, 2, 1, 3 }, // exactly 10 is not normal
        { 9.9999999, 0, 9.9999999, 0 },
        { 1, 0, 1, 0 },
        { 99.900025, 6, 9.9900025, 7 },
        // Outside what the producers make: a negative mantissa keeps its sign.
        { -125, 0, -1.25, 2 },
        { -0.5, 1, -5, 0 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mantissa);
        const MSciNumber n = normalized(c.mantissa, c.exponent);
        EXPECT_NEAR(n.mantissa(), c.expectedMantissa, 1e-12);
        EXPECT_EQ(n.exponent(), c.expectedExponent);
    }
}

TEST(SciNumberTest, NormalizeEndsForValuesWithoutANormalForm)
{
    // A stored file can supply any of these; each stays as it is.
    EXPECT_EQ(normalized(0, 7).mantissa(), 0);
    EXPECT_EQ(normalized(0, 7).exponent(), 7);
    EXPECT_TRUE(std::isnan(normalized(std::nan(""), 3).mantissa()));
    EXPECT_EQ(normalized(std::numeric_limits<double>::infinity(), 3).exponent(), 3);
    EXPECT_EQ(normalized(-std::numeric_limits<double>::infinity(), 3).exponent(), 3);
    // The extremes of a double end too, and the exponent saturates.
    EXPECT_EQ(normalized(std::numeric_limits<double>::max(), 0).exponent(), 308);
    EXPECT_EQ(normalized(std::numeric_limits<double>::denorm_min(), 0).exponent(), -324);
    EXPECT_EQ(normalized(500, INT_MAX).exponent(), INT_MAX);
    EXPECT_EQ(normalized(0.5, INT_MIN).exponent(), INT_MIN);
    // And so do the operations built on it.
    EXPECT_EQ(MSciNumber(0, 1).multiply(MSciNumber(2, 3)).mantissa(), 0);
    EXPECT_TRUE(std::isinf(MSciNumber(1, 0).divide(MSciNumber(0, 0)).mantissa()));
    (void)MSciNumber(std::nan(""), 0).hashKey();
}

TEST(SciNumberTest, ArithmeticRoundsToThreeDecimals)
{
    const MSciNumber squared = MSciNumber(9.995, 3).power(2);
    EXPECT_DOUBLE_EQ(squared.mantissa(), 9.99);
    EXPECT_EQ(squared.exponent(), 7);
    const MSciNumber product = MSciNumber(3.1, 2).multiply(MSciNumber(4, -5));
    EXPECT_DOUBLE_EQ(product.mantissa(), 1.24);
    EXPECT_EQ(product.exponent(), -2);
    const MSciNumber quotient = MSciNumber(1.5, 4).divide(MSciNumber(6, -2));
    EXPECT_DOUBLE_EQ(quotient.mantissa(), 2.5);
    EXPECT_EQ(quotient.exponent(), 5);
    // Rounding up to 10 moves on to 1 x 10^(e + 1).
    const MSciNumber ten = MSciNumber(1.56, 1).multiply(MSciNumber(6.41, 2));
    EXPECT_DOUBLE_EQ(ten.mantissa(), 1);
    EXPECT_EQ(ten.exponent(), 4);
    // Halves are decided on the exact value, not on its binary neighbour.
    const MSciNumber half = MSciNumber(1.15, 0).multiply(MSciNumber(1.15, 0));
    EXPECT_DOUBLE_EQ(half.mantissa(), 1.323);
    const MSciNumber tenth = MSciNumber(3.33, 1).multiply(MSciNumber(3.33, -4));
    EXPECT_DOUBLE_EQ(tenth.mantissa(), 1.109);
    EXPECT_EQ(tenth.exponent(), -2);
    const MSciNumber negativePower = MSciNumber(2, 3).power(-2);
    EXPECT_DOUBLE_EQ(negativePower.mantissa(), 2.5);
    EXPECT_EQ(negativePower.exponent(), -7);
}

TEST(SciNumberTest, HashKeysOfEqualValuesAgree)
{
    EXPECT_EQ(MSciNumber(2.5, 3).hashKey(), MSciNumber(25, 2).hashKey());
    EXPECT_EQ(MSciNumber(2.5, 3).hashKey(), 10000 * 25000 + 3 + 1000);
    EXPECT_NE(MSciNumber(2.5, 3).hashKey(), MSciNumber(2.5, 4).hashKey());
    EXPECT_NE(MSciNumber(2.5, 3).hashKey(), MSciNumber(2.6, 3).hashKey());
    // 0.345 x 10 is 3.4499... in binary; the key still counts them equal.
    EXPECT_EQ(MSciNumber(0.345, 5).hashKey(), MSciNumber(3.45, 4).hashKey());
    EXPECT_EQ(MSciNumber(10, 2).hashKey(), MSciNumber(1, 3).hashKey());
}

TEST(SciNumberTest, DecimalText)
{
    struct Case
    {
        double mantissa;
        int exponent;
        const char* text;
    };
    const Case kCases[] = {
        { 1.25, -2, "0.0125" }, { 3, 4, "30000" }, { 2.5, 0, "2.5" }, { 4.5, 1, "45" },
        { 7, -1, "0.7" },      { 1.005, 3, "1005" }, { 3.45, -5, "0.0000345" }, { 6, 4, "60000" },
        { 3.45, 10, "34500000000" },
    };
    for (const Case& c : kCases) {
        const MSciNumber n(c.mantissa, c.exponent);
        EXPECT_EQ(n.decimalText(), CString(c.text)) << c.text;
        const MMathObject o = n.toDecimalText();
        EXPECT_EQ(o.type(), kMathObjectText);
        EXPECT_EQ(o.toText(), CString(c.text));
    }
    // A stored exponent far below any double keeps the text short.
    EXPECT_LE(MSciNumber(1, INT_MIN).decimalText().getLength(), MSciNumber::kMaxDecimals + 2);
}

TEST(SciNumberTest, ExpressionForm)
{
    const MExpression e = MSciNumber(2.5, -3).toExpression();
    ASSERT_EQ(e.kind(), kExpressionProduct);
    EXPECT_EQ(e.productSign(), kProductTimes);
    ASSERT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(1).kind(), kExpressionPower);
    EXPECT_EQ(e.child(1).productSign(), kProductTimes);
    double v = 0;
    ASSERT_EQ(e.evaluate(&v), 1);
    EXPECT_DOUBLE_EQ(v, 0.0025);
    // An almost integral mantissa is an integer.
    const MExpression whole = MSciNumber(3.0000000000001, 2).toExpression();
    EXPECT_TRUE(whole.child(0).term().coefficient().isIntegerKind());
}

TEST(SciNumberTest, RandomNumbersAndDistractors)
{
    threadSrand(515);
    int moved = 0;
    for (int k = 0; k < 500; ++k) {
        MSciNumber n;
        const bool out = makeRandomSciNumber(n, 30, 6);
        const double m = n.mantissa();
        EXPECT_GE(n.exponent(), -6);
        EXPECT_LE(n.exponent(), 6);
        EXPECT_EQ(out, m < 1 || m >= 10) << m;
        // One to three significant digits, in its place.
        const double digits = normalized(m, 0).mantissa() * 100;
        EXPECT_NEAR(digits, std::round(digits), 1e-6) << m;
        moved += out ? 1 : 0;
    }
    EXPECT_GT(moved, 100);
    EXPECT_LT(moved, 200);
    // The same seed draws the same numbers.
    threadSrand(77);
    MSciNumber a;
    makeRandomSciNumber(a, 50, 9);
    threadSrand(77);
    MSciNumber b;
    makeRandomSciNumber(b, 50, 9);
    EXPECT_EQ(a.mantissa(), b.mantissa());
    EXPECT_EQ(a.exponent(), b.exponent());

    // A distractor changes the exponent or moves the mantissa by one place.
    threadSrand(9);
    int exponentChanges = 0;
    for (int k = 0; k < 300; ++k) {
        MSciNumber d(4.2, 5);
        d.makeDistractor();
        if (d.mantissa() == 4.2) {
            ++exponentChanges;
            EXPECT_LE(std::abs(d.exponent()), 6);
        } else {
            EXPECT_EQ(d.exponent(), 5);
            EXPECT_TRUE(std::fabs(d.mantissa() - 42) < 1e-9 || std::fabs(d.mantissa() - 0.42) < 1e-9);
        }
    }
    EXPECT_GT(exponentChanges, 150);
    EXPECT_LT(exponentChanges, 270);
    MSciNumber extreme(2, INT_MIN);
    for (int k = 0; k < 20; ++k)
        extreme.makeDistractor();
}

TEST(SciNumberTest, ArchiveRecord)
{
    MSciNumber n(6.02, 23);
    const QByteArray bytes = storeWith([&](CArchive& ar) { n.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 4 + 8 + 4);
    MSciNumber back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.mantissa(), 6.02);
    EXPECT_EQ(back.exponent(), 23);
    const QByteArray newer = storeWith([&](CArchive& ar) {
        ar.writeInt32(2);
        ar.writeDouble(1);
        ar.writeInt32(1);
    });
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { back.Serialize(ar); }), MLoadingFutureVersionException);
    std::unique_ptr<CObject> object(loadObject(storeObject(&n), MSciNumber::classRecord()));
    ASSERT_NE(dynamic_cast<MSciNumber*>(object.get()), nullptr);
    EXPECT_EQ(static_cast<MSciNumber*>(object.get())->exponent(), 23);
}

}  // namespace mscinumber_test
