// The notation a tagged figure writes as TeX and AsciiMath.

#include "geometrytesting.h"

#include "geometry/mshape.h"

#include "math/mmarkuphelpers.h"

#include <gtest/gtest.h>

namespace mshape_markup_test {

namespace {

// Point names as AsciiMath joins them, letter by letter.
CString letters(const char* names)
{
    // Joining one letter at a time through the same helper as the code under test means the
    // expected text follows whatever joinMarkup puts between two letters, with no spacing written
    // out here.
    CString joined;
    for (const char* p = names; *p; ++p)
        joined = joinMarkup(1, joined, CString(*p));
    return joined;
}

// AsciiMath needs brackets around an argument of several letters; the single-letter case in the
// table goes without them.
CString parenthesised(const char* names)
{
    return "(" + letters(names) + ")";
}

MShape tagged(const char* tag)
{
    // The tag is set bare here, while a shape built from text, as in a later test, takes it after
    // the ManualEdit= key.
    MShape shape;
    shape.setManualEdit(CString(tag));
    return shape;
}

} // namespace

TEST(MShapeMarkupTest, EachPrefixWritesItsCommand)
{
    struct Case
    {
        const char* tag;
        CString tex;
        CString asciiMath;
    };
    // An empty string stands for a format that cannot express the tag: an arc has TeX but no
    // AsciiMath. Keywords match in either case, and a malformed or unknown tag leaves both formats
    // empty.
    const Case cases[] = {
        { "[line AB]", joinMarkup(0, "\\overleftrightarrow", "{AB}"), joinMarkup(1, "oversetharr", parenthesised("AB")) },
        { "[ray CD]", joinMarkup(0, "\\overrightarrow", "{CD}"), joinMarkup(1, "vec", parenthesised("CD")) },
        { "[segment AB]", joinMarkup(0, "\\overline", "{AB}"), joinMarkup(1, "bar", parenthesised("AB")) },
        { "[segment A]", joinMarkup(0, "\\overline", "A"), joinMarkup(1, "bar", "A") },
        { "[arc AB]", joinMarkup(0, "\\overarc", "{AB}"), CString() },
        { "[triangle ABC]", joinMarkup(0, "\\triangle", "ABC"), CString() },
        { "[angle ABC]", joinMarkup(0, "\\angle", "ABC"), joinMarkup(1, "/_", letters("ABC")) },
        { "[circle O]", joinMarkup(0, "\\circledot", "O"), CString() },
        { "[measure of segment AB]", joinMarkup(0, "", "AB"), letters("AB") },
        { "[measure of arc AB]", joinMarkup(0, "m\\overarc", "{AB}"), CString() },
        { "[length of arc AB]", joinMarkup(0, "l\\overarc", "{AB}"), CString() },
        { "[measure of angle B]", joinMarkup(0, "m\\angle", "B"), joinMarkup(1, "m/_", "B") },
        { "[SEGMENT AB]", joinMarkup(0, "\\overline", "{AB}"), joinMarkup(1, "bar", parenthesised("AB")) },
        { "[segment A1]", joinMarkup(0, "\\overline", groupTexArgument("\\textit{A1}")), CString() },
        { "[segment A}]", CString(), CString() }, // braces cannot go into TeX
        { "[segment AB] x", CString(), CString() }, // not one bracket group
        { "[square AB]", CString(), CString() },
        { "[segment ]", CString(), CString() },
        { "segment AB", CString(), CString() },
    };
    for (const Case& c : cases) {
        const MShape shape = tagged(c.tag);
        EXPECT_EQ(shape.getMarkup(0), c.tex) << c.tag;
        EXPECT_EQ(shape.getMarkup(1), c.asciiMath) << c.tag;
        EXPECT_EQ(shape.canWriteMarkup(0), !c.tex.isEmpty()) << c.tag;
        EXPECT_EQ(shape.canWriteMarkup(1), !c.asciiMath.isEmpty()) << c.tag;
        // Format 0 is TeX and 1 is AsciiMath; format 2 is available exactly when TeX is.
        EXPECT_EQ(shape.canWriteMarkup(2), !c.tex.isEmpty()) << c.tag;
    }
}

TEST(MShapeMarkupTest, ASegmentTagWritesTheOverline)
{
    MShape shape{ CString("ManualEdit=[segment AB]") };
    const CString tex = shape.getMarkup(0);
    // Searching instead of comparing leaves room for whatever markup surrounds the command.
    EXPECT_GE(tex.find("\\overline"), 0);
    EXPECT_GE(tex.find("AB"), 0);
    EXPECT_FALSE(tagged("[arc AB]").canWriteMarkup(1));
    EXPECT_TRUE(tagged("[arc AB]").canWriteMarkup(0));
    EXPECT_TRUE(MShape(CString("ManualEdit=")).getMarkup(0).isEmpty());
}

TEST(MShapeMarkupTest, APiecewiseTagWritesTheFunction)
{
    // The tag contains bracket groups of its own and still counts as one outer group, so the
    // closing bracket has to be matched by nesting, not by taking the first one found.
    const MShape shape = tagged("[piecewise [x] if [x<1], [3] if [x>=1]]");
    EXPECT_TRUE(shape.canWriteMarkup(0));
    EXPECT_GE(shape.getMarkup(0).find("\\begin"), 0);
    // A piecewise tag that cannot be parsed gives empty markup, not a partly written function.
    EXPECT_TRUE(tagged("[piecewise nonsense]").getMarkup(0).isEmpty());
}

}  // namespace mshape_markup_test
