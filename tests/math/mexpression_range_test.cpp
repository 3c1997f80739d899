// Numbers past the number range never pass for valid results: arithmetic
// that leaves the range makes the node invalid, an expansion whose
// coefficients would leave it keeps its unexpanded form, and number texts or
// stored decimals past the double range are refused or become undefined.

#include "expressiontesting.h"
#include "math/mnumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mexpression_range_test {

namespace {

MExpression simplified(const std::string& text, int mode = 600)
{
    MExpression e(text.c_str());
    e.simplify(mode);
    return e;
}

std::string digits(char digit, int count)
{
    return std::string(size_t(count), digit);
}

} // namespace

TEST(MExpressionRangeTest, ArithmeticPastTheRangeMakesTheTreeInvalid)
{
    for (const char* text : { "100000*100000", "2147483647+1", "-2147483647-2", "3/3000032/4000-a",
                              "x + 65536*65536", "(100000x)(100000y)" }) {
        for (int mode : { 600, 601 }) {
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(mode));
            const MExpression e = simplified(text, mode);
            EXPECT_FALSE(e.isValid());
            EXPECT_EQ(e.toText().find("ERROR"), -1);
        }
    }
    // Up to the edge of the range the results are exact.
    EXPECT_EQ(simplified("46340*46340").toText(), "2147395600");
    EXPECT_EQ(simplified("2147483646+1").toText(), "2147483647");
}

TEST(MExpressionRangeTest, ExpansionsPastTheRangeKeepTheirForm)
{
    struct Case {
        const char* text;
        int kind;
    };
    const Case cases[] = {
        { "(x+100000)^2", kExpressionPower },
        { "(100000x)^2", kExpressionPower },
        { "(x+y+1)^23", kExpressionPower },
        { "(x-1)^34", kExpressionPower },
        { "(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)(x-12)(x-13)", kExpressionProduct },
        { "2(x+1073741824)", kExpressionProduct },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression original(c.text);
        const MExpression e = simplified(c.text);
        ASSERT_TRUE(e.isValid());
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_FALSE(e.holdsNumberOutOfRange());
        // Same value as the text (where it has only x).
        for (double x : { -1.0, 0.5, 2.0 }) {
            double a = 0;
            double b = 0;
            if (original.evaluate(&b, 'x', x) && e.evaluate(&a, 'x', x)) {
                EXPECT_NEAR(a, b, 1e-9 * std::fabs(b)) << x;
            }
        }
    }
    // The same shapes within the range multiply out.
    const MExpression twelve = simplified("(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)(x-12)");
    EXPECT_EQ(twelve.kind(), kExpressionSum);
    EXPECT_EQ(twelve.childCount(), 13);
    EXPECT_EQ(simplified("(x+10000)^2").toText(), simplified("xx+20000x+100000000").toText());
}

TEST(MExpressionRangeTest, NumberTextsPastTheRangeAreRefused)
{
    // A 310-digit number is past the double range; it once read as the
    // decimal "inf", whose source text read back as three letters.
    const std::string huge = digits('7', 310);
    const MExpression alone(huge.c_str());
    EXPECT_FALSE(alone.isComplete());
    const std::string sum = huge + "x+" + digits('3', 310);
    for (int mode : { 600, 601 }) {
        MExpression e(sum.c_str());
        EXPECT_NE(e.simplify(mode), -1);
        EXPECT_FALSE(e.isComplete());
    }
    // A long number within the range is a decimal whose source text reads
    // back to the same value.
    MExpression long300(digits('7', 300).c_str());
    ASSERT_EQ(long300.kind(), kExpressionTerm);
    const CString source = long300.toSourceText();
    EXPECT_EQ(source.find("inf"), -1);
    double a = 0;
    double b = 0;
    ASSERT_TRUE(long300.evaluate(&a));
    ASSERT_TRUE(MExpression(source.constData()).evaluate(&b));
    EXPECT_NEAR(a, b, 1e-9 * a);
    // The same for the exponent forms of small and large decimals, which the
    // reader would take for products with e.
    for (double v : { 1.5e-7, -2.5e20, 7.25e15 }) {
        MExpression decimal{ MNumber(v) };
        const CString text = decimal.toSourceText();
        EXPECT_EQ(text.find('e'), -1) << text.constData();
        double back = 0;
        ASSERT_TRUE(MExpression(text.constData()).evaluate(&back)) << text.constData();
        EXPECT_NEAR(back, v, 1e-9 * std::fabs(v)) << text.constData();
    }
    // Squared it leaves the double range.
    const MExpression squared = simplified(digits('7', 300) + "*" + digits('7', 300));
    EXPECT_FALSE(squared.isValid());
}

TEST(MExpressionRangeTest, DecimalsPastTheDoubleRangeAreUndefined)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : { inf, -inf, std::numeric_limits<double>::quiet_NaN() }) {
        EXPECT_TRUE(MNumber(v).isUndefined()) << v;
        // As stored by an older writer or a damaged file.
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            ar.writeInt32(1001);
            ar.writeInt32(2);
            ar.writeInt32(0);
            ar.writeDouble(v);
        });
        MNumber loaded;
        loadWith(bytes, [&](CArchive& ar) { loaded.readFromArchive(ar); });
        EXPECT_TRUE(loaded.isUndefined()) << v;
    }
    MNumber big(1e308);
    EXPECT_TRUE(big.multipliedBy(MNumber(10.0)).isUndefined());
    EXPECT_TRUE(big.dividedBy(MNumber(1e-10)).isUndefined());
    MNumber sum(1e308);
    sum.add(MNumber(1e308));
    EXPECT_TRUE(sum.isUndefined());
    EXPECT_EQ(big.toText(), "1e+308");
}

}  // namespace mexpression_range_test
