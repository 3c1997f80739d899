/*
 * Checks the way from text to term and back to plain text, TeX and ASCII markup. Parsing is judged
 * through a flat description of the parsed parts, taken before simplifying so that the order of
 * the source stays visible. The writers are compared side by side on the same terms, because they
 * differ in how they show powers, symbols and unit coefficients. The last test parses a long chain
 * of subscripts and walks down the result to see where nesting stops.
 */
#include "mathtesting.h"
#include "math/mterm.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"

#include <gtest/gtest.h>

#include <string>

namespace mterm_text_test {

namespace {

// Coefficient, then each variable as code (or symbol number), exponent and
// subscript text in brackets.
CString describe(const MTerm& t)
{
    CString s = t.coefficient().toText();
    for (int k = 0; k < t.variables().count(); ++k) {
        const MVariable& v = t.variables().at(k);
        CString e;
        // Named symbols have small codes that are not printable letters, so they are shown as
        // numbers.
        if (v.isNamedSymbol())
            e.format(" #%d", v.code());
        else
            e.format(" %c", v.code());
        s += e;
        if (v.subscript())
            s += CString("[") + v.subscript()->toText() + "]";
    }
    return s;
}

} // namespace

TEST(MTermTextTest, Parse)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* parsed;
    };
    // A symbol name counts only if it fills the whole run of letters: 2pi is pi, but 2pix is p, i,
    // x, and xi is one symbol while xiy is three letters. Digits after a letter form its
    // subscript. Without brackets a subscript takes the rest, so x_n+1 has the subscript n + 1,
    // whereas 2pi+3 stops at the plus and still succeeds.
    const Case cases[] = {
        { "-3.5xy", true, "-3.5 x y" },
        { "4.0", true, "4" },
        { "-x", true, "-1 x" },
        { "12", true, "12" },
        { "x2", true, "1 x[2]" },
        { "x12y", true, "1 x[12] y" },
        { "a_[n+1]", true, "1 a[n + 1]" },
        { "v_\"max\"", true, "1 v[max]" },
        { "x_n+1", true, "1 x[n + 1]" },
        { "2pi", true, "2 #1" },
        { "PI", true, "1 #1" },
        { "Pi", true, "1 #1" },
        { "2pix", true, "2 p i x" },
        { "xi", true, "1 #16" },
        { "xiy", true, "1 x i y" },
        { "2pi+3", true, "2 #1" },
        { "theta_2", true, "1 #2[2]" },
        { "3x*y", false, "" },
        { "x_[", false, "" },
        { "x_\"", false, "" },
        { "x_\"ab", false, "" },
        { "x_[ab", false, "" },
        { "", false, "" },
        { ".5", true, "0.5" },
    };
    for (const Case& c : cases) {
        MTerm t;
        EXPECT_EQ(t.parse(c.text), c.ok) << c.text;
        // This holds after a failed parse too. The constructor differs: on bad text it settles on
        // a simplified zero, as checked below the loop.
        EXPECT_EQ(t.state(), kTermNeedsSimplifying);
        if (c.ok) {
            EXPECT_EQ(describe(t), c.parsed) << c.text;
        }
    }
    EXPECT_TRUE(MTerm("3x*y").equalsInteger(0));
    EXPECT_EQ(MTerm("3x*y").state(), kTermSimplified);
}

TEST(MTermTextTest, TextAndMarkup)
{
    struct Case
    {
        MTerm term;
        const char* text;
        const char* tex;
        const char* ascii;
    };
    MTerm threeDegrees(27, 1, 3);
    // Plain text repeats a variable for its power (xx) where the markup writes x^2. A coefficient
    // of 1 is dropped before a variable but kept before the degree sign. In TeX a single digit
    // needs no braces, hence \frac3{14}.
    const Case cases[] = {
        { MTerm(1), "1", "1", "1" },
        { MTerm(-1), "-1", "-1", "-1" },
        { MTerm("-x"), "-x", "-x", "-x" },
        { MTerm("1x"), "x", "x", "x" },
        { MTerm(27, 1, 1), "DEGREES", "1\xC2\xB0", "1\xC2\xB0" },
        { threeDegrees, "3DEGREES", "3\xC2\xB0", "3\xC2\xB0" },
        { MTerm(MNumber(-3, 14, 0, 0), MVariable('x', 2)), "-3/14xx", "-\\frac3{14}x^2", "-3/14x^2" },
        { MTerm(MNumber(2, 1)), "2i", "2i", "2i" },
        { MTerm("2pi"), "2PI", "2\\pi", "2pi" },
        { MTerm(MNumber(1), MVariable(kNamedPi, 1)), "PI", "\\pi", "pi" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.term.toText(), c.text);
        EXPECT_EQ(c.term.getMarkup(0), c.tex) << c.text;
        EXPECT_EQ(c.term.getMarkup(1), c.ascii) << c.text;
    }
    // The second argument drops a leading minus sign, for callers that write the sign themselves.
    EXPECT_EQ(MTerm("-x").writeMarkup(0, true, false), "x");
    EXPECT_EQ(MTerm("-3x").writeMarkup(1, true, false), "3x");
    EXPECT_EQ(MTerm(3).writeMarkup(0, false, true), "3");
    // The third argument drops a coefficient of 1, which leaves an empty string for the plain
    // number 1.
    EXPECT_EQ(MTerm(1).writeMarkup(0, false, true), "");
}

TEST(MTermTextTest, DigitCounts)
{
    EXPECT_EQ(MTerm("12345").getTermMaxDigits(), 5);
    // A coefficient of 1 or -1 is not written before a variable or i, so it has no digits to
    // count. Exponents do count: x^100 gives 3.
    EXPECT_EQ(MTerm("-x").getTermMaxDigits(), 0);
    MTerm power(MNumber(1), MVariable('x', 100));
    EXPECT_EQ(power.getTermMaxDigits(), 3);
    EXPECT_EQ(MTerm(MNumber(-1, 1)).getTermMaxDigits(), 0);
    EXPECT_EQ(MTerm("3.25x").getTermMaxDecimalPlaces(), 2);
    // The printable's own counts look at the subscripts only.
    EXPECT_EQ(MTerm("12345").getMaxDigits(), 0);
    EXPECT_EQ(MTerm("x_[1234]").getMaxDigits(), 4);
    EXPECT_TRUE(MTerm("3xy").isSingleLine());
    EXPECT_FALSE(MTerm(MNumber(1), MVariable('x', 2)).isSingleLine());
    EXPECT_FALSE(MTerm("3x").hasBigOperator());
}

TEST(MTermTextTest, DeeplyNestedSubscriptsAreKeptAsText)
{
    // Found by the fuzzer: the 22nd power of a subscripted y is written as
    // 22 subscripted y's in a row, which read back as subscripts nested 22
    // deep, each level written twice over (2^22 texts). Past four levels the
    // rest of the subscript is kept as its text, in the same characters.
    std::string text = "x";
    // Each round appends y_5, and the next y is read as part of the subscript before it, so 22
    // rounds ask for 22 levels.
    for (int k = 0; k < 22; ++k)
        text += "y_5";
    MTerm t;
    ASSERT_TRUE(t.parse(text.c_str()));
    int depth = 0;
    const MTerm* level = &t;
    while (level) {
        const MVariable* subscripted = nullptr;
        for (int k = 0; k < level->variables().count(); ++k) {
            if (level->variables().at(k).subscript())
                subscripted = &level->variables().at(k);
        }
        if (!subscripted)
            break;
        ++depth;
        const MExpression* inner = subscriptExpression(subscripted->subscript());
        // A subscript kept as text has no term to descend into, so the walk ends there.
        level = inner && inner->kind() == kExpressionTerm ? &inner->term() : nullptr;
    }
    // Four levels are parsed, and the fifth subscript holds the remaining text.
    EXPECT_EQ(depth, 5);
    const CString written = t.toText();
    EXPECT_GE(written.getLength(), int(text.size()));
    // The run of y_5 without brackets shows that the tail kept its source characters.
    EXPECT_NE(written.find("y_5y_5y_5"), -1);
}

}  // namespace mterm_text_test
