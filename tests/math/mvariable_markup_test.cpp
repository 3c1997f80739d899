/*
 * Checks how single variables and lists of them are written as plain text, as source text that can
 * be read back, and as TeX (0) or ASCII (1) markup. Small builders make variables with a parsed
 * expression or literal text as subscript, since the two are quoted and bracketed differently. The
 * list tests then look at the joins, where neighbours must not run together into another name. The
 * final test asks which variables count as flat.
 */
#include "mathtesting.h"
#include "math/mvariablelist.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"

#include <gtest/gtest.h>

namespace mvariable_markup_test {

namespace {

MVariable var(int code, int exponent)
{
    return MVariable(quint8(code), exponent);
}

MVariable withSubscript(int code, int exponent, MMathObject* subscript)
{
    return MVariable(quint8(code), exponent, subscript);
}

MMathObject* expression(const char* text)
{
    // The text is parsed here, so "n+1" becomes an expression; the helper below keeps its
    // characters as they are.
    return new MMathObject(MExpression(text));
}

MMathObject* text(const char* t)
{
    return new MMathObject(CString(t));
}

} // namespace

TEST(MVariableMarkupTest, VariableForms)
{
    struct Case
    {
        MVariable variable;
        const char* text;
        const char* tex;
        const char* ascii;
    };
    // TeX puts braces round an exponent or subscript of more than one character, so x^9 stays bare
    // and x^{10} does not. ASCII markup groups with parentheses instead, as in x_(n+1).
    const Case cases[] = {
        { var('x', 10), "x^10", "x^{10}", "x^10" },
        { var('x', 9), "x^9", "x^9", "x^9" },
        { var('x', -1), "x^-1", "x^{-1}", "x^-1" },
        { withSubscript('x', 3, expression("2")), "x_2^3", "x_2^3", "x_2^3" },
        { withSubscript('x', 12, expression("n+1")), "x_n + 1^12", "x_{n+1}^{12}", "x_(n+1)^12" },
        { withSubscript('v', 1, text("max")), "v_max", "v_\\text{max}", "v_text(max)" },
        { withSubscript('v', 1, text("a")), "v_a", "v_\\text a", "v_text(a)" },
        { var(1, 1), "PI", "\\pi", "pi" },
        { var(3, 1), "INFINITY", "\\infty", "oo" },
        { var(26, 1), "BLANK", "\\text{__}", "text(__)" },
        { var(27, 1), "DEGREES", "\xC2\xB0", "\xC2\xB0" },
        { var(17, 1), "OMICRON", "o", "o" },
        // Codes no reader makes (a damaged file) cannot open a tag or close
        // the inline delimiters of the markup.
        { var('<', 1), "<", "&lt;", "&lt;" },
        { var('`', 1), "`", "'", "'" },
        { var('0', 1), "0", "0", "0" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.variable.toText(), c.text);
        EXPECT_EQ(c.variable.markup(0), c.tex);
        EXPECT_EQ(c.variable.markup(1), c.ascii);
    }
    // ASCII markup writes literal text as text(...), so a bracket inside would confuse where it
    // ends. TeX uses braces and can write it. Callers should ask canWriteSubscript first, as the
    // refused form yields only the word ERROR.
    const MVariable bracket = withSubscript('v', 1, text("f(x)"));
    EXPECT_FALSE(bracket.canWriteSubscript(1));
    EXPECT_TRUE(bracket.canWriteSubscript(0));
    EXPECT_EQ(bracket.subscriptMarkup(1), "ERROR");
}

TEST(MVariableMarkupTest, SourceText)
{
    EXPECT_EQ(withSubscript('x', 1, expression("1")).subscriptSourceText(), "1");
    EXPECT_EQ(withSubscript('x', 1, expression("n")).subscriptSourceText(), "_n");
    // An empty result means that the subscript has no short source form. subscriptText still
    // writes something for display in the same cases, such as _n + 1.
    EXPECT_EQ(withSubscript('x', 1, expression("n+1")).subscriptSourceText(), "");
    EXPECT_EQ(withSubscript('v', 1, text("max")).subscriptSourceText(), "_\"max\"");
    EXPECT_EQ(withSubscript('v', 1, text("it's")).subscriptSourceText(), "");
    EXPECT_EQ(withSubscript('v', 1, text("it's")).subscriptText(), "_\"it's\"");
    EXPECT_EQ(withSubscript('x', 1, expression("n+1")).subscriptText(), "_n + 1");

    struct Case
    {
        MVariableList variables;
        const char* text;
    };
    // A star separates a named symbol from its neighbours, and follows a digit subscript, so that
    // x1*y keeps its parts apart. Moderate powers are repeated letters, and an exponent of 0
    // writes nothing.
    const Case cases[] = {
        { list({ var('x', 2), var('y', 1) }), "xxy" },
        { list({ var(1, 1), var('x', 1) }), "PI*x" },
        { list({ var('x', 1), var(1, 1) }), "x*PI" },
        { list({ var(1, 2) }), "PI*PI" },
        { list({ withSubscript('x', 1, expression("1")), var('y', 1) }), "x1*y" },
        { list({ var('x', 0) }), "" },
        // A power far beyond any worksheet's is written once, with "^".
        { list({ var('x', 5000), var(1, 1) }), "x^5000*PI" },
        { list({ var('x', 5000), var('y', 1) }), "x^5000*y" },
        // Two named symbols in a row get a star from each side (intended).
        { list({ var(1, 1), var(2, 1) }), "PI**THETA" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.variables.toText(), c.text);
}

TEST(MVariableMarkupTest, ListMarkup)
{
    // The join decides the spacing: none before a control word or between
    // two names that do not spell a third across the seam.
    EXPECT_EQ(list({ var(1, 1), var(2, 1) }).markup(0), "\\pi\\theta");
    // The space ends the control word; without it TeX would read \pix.
    EXPECT_EQ(list({ var(1, 1), var('x', 1) }).markup(0), "\\pi x");
    EXPECT_EQ(list({ var(1, 1), var(2, 1) }).markup(1), "pitheta");
    // Written together, s, i and n would read as the sine function. The break falls only where the
    // name would be completed, so "si" stays joined.
    EXPECT_EQ(list({ var('s', 1), var('i', 1), var('n', 1) }).markup(1), "si n");
    EXPECT_EQ(list({ var('d', 1), var('x', 1) }).markup(1), "dx");
    EXPECT_EQ(list({ var('d', 1), var('a', 1) }).markup(1), "da");
    EXPECT_EQ(list({ var('x', 2), var('y', 1) }).markup(0), "x^2y");
    const MVariableList bracketed = list({ var('x', 1), withSubscript('v', 1, text("(1)")) });
    // One subscript that cannot be written is enough to refuse the whole list.
    EXPECT_FALSE(bracketed.canWriteMarkup(1));
    EXPECT_TRUE(bracketed.canWriteMarkup(0));
}

TEST(MVariableMarkupTest, Flatness)
{
    EXPECT_TRUE(var('x', 1).isFlat());
    EXPECT_FALSE(var('x', 2).isFlat());
    EXPECT_TRUE(withSubscript('v', 1, text("max")).isFlat());
    // Both subscripts are literal text, yet "max" is flat and "top" is not, so the letters
    // themselves matter.
    EXPECT_FALSE(withSubscript('v', 1, text("top")).isFlat());
    EXPECT_TRUE(withSubscript('a', 1, expression("n+1")).isFlat());
    EXPECT_TRUE(list({ var('x', 1), var('y', 1) }).isFlat());
    // One raised exponent makes the whole list not flat.
    EXPECT_FALSE(list({ var('x', 1), var('y', 3) }).isFlat());
}

}  // namespace mvariable_markup_test
