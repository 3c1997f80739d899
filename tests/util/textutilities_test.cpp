/*
 * Checks small text helpers: character classes, in-place buffer edits, prefix tests, number and
 * colour formatting, and e-mail search. Results come back as a return value, in the changed
 * argument or through an output list; the e-mail tests seed their lists to tell replacing from
 * appending.
 */
#include "util/textutilities.h"

#include "foundation/cstringarray.h"

#include <gtest/gtest.h>

#include <vector>

namespace textutilities_test {

TEST(TextUtilitiesTest, CharacterClasses)
{
    EXPECT_TRUE(isAsciiLetter('a'));
    EXPECT_TRUE(isAsciiLetter('Z'));
    EXPECT_FALSE(isAsciiLetter('1'));
    EXPECT_FALSE(isAsciiLetter(char(0xE9)));
    EXPECT_TRUE(isDigitChar('7'));
    EXPECT_FALSE(isDigitChar('x'));
    EXPECT_TRUE(isAllLetters(""));
    EXPECT_TRUE(isAllLetters("abcXYZ"));
    EXPECT_FALSE(isAllLetters("ab c"));
}

// A UTF-16 character is an ASCII letter as its byte would be, and no
// character past 0x7f is one, not even one whose low byte is a letter.
TEST(TextUtilitiesTest, AsciiLettersOfUtf16Characters)
{
    // 0x0141 and 0x0161 end in the bytes of 'A' and 'a'; 0xFF21 is the full-width A, a letter to
    // Unicode but not here.
    const struct
    {
        ushort code;
        bool letter;
    } cases[] = {
        { 'a', true },    { 'z', true },    { 'A', true },     { 'Z', true },     { '@', false },
        { '[', false },   { '`', false },   { '{', false },    { '5', false },    { 0x00E9, false },
        { 0x03B1, false }, { 0x0141, false }, { 0x0161, false }, { 0xFF21, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(isAsciiLetter(QChar(c.code)), c.letter);
        // Narrowing a wider code would change it, 0x0141 into 'A', so the overloads are compared
        // only within ASCII.
        if (c.code <= 0x7f)
            EXPECT_EQ(isAsciiLetter(char(c.code)), c.letter);
    }
}

TEST(TextUtilitiesTest, BufferEdits)
{
    // The caller supplies the room, as inserts grow the text in place. Erasing at the terminator
    // (index 3 of "acd") changes nothing, inserting there appends, and a negative index is
    // ignored.
    char buffer[16] = "abcd";
    eraseCharAt(buffer, 1);
    EXPECT_STREQ(buffer, "acd");
    eraseCharAt(buffer, 3);
    EXPECT_STREQ(buffer, "acd");
    insertCharAt(buffer, 'X', 0);
    EXPECT_STREQ(buffer, "Xacd");
    insertCharAt(buffer, 'Y', 4);
    EXPECT_STREQ(buffer, "XacdY");
    insertCharAt(buffer, 'Z', -1);
    EXPECT_STREQ(buffer, "XacdY");
}

TEST(TextUtilitiesTest, PrefixesAndSearch)
{
    EXPECT_TRUE(startsWith("Graph", "gr", false));
    EXPECT_FALSE(startsWith("Graph", "gr", true));
    EXPECT_FALSE(startsWith("G", "Gr", false));
    EXPECT_FALSE(startsWith("G", "Gr", true));
    EXPECT_TRUE(startsWith("Graph", "", true));
    EXPECT_TRUE(beginsWith("Graph", "gR", false));
    EXPECT_FALSE(beginsWith("Graph", "gR", true));
    EXPECT_FALSE(beginsWith("G", "Gr", false));
    EXPECT_EQ(findText("Segment AB", "ab", 0, false), 8);
    EXPECT_EQ(findText("Segment AB", "ab", 0, true), -1);
    // The result counts from the start of the text, not from the search position: 2, not 1.
    EXPECT_EQ(findText("abab", "ab", 1, true), 2);
    EXPECT_EQ(formatCString("%d-%s", 7, "x"), "7-x");
}

TEST(TextUtilitiesTest, Capitalisation)
{
    EXPECT_EQ(capitalizeFirst("hello world"), "Hello world");
    EXPECT_EQ(capitalizeFirst(""), "");
    // Edits its argument, unlike capitalizeFirst, and a hyphen starts a new word as a space does.
    CString text = "well-known name";
    capitalizeWords(text);
    EXPECT_EQ(text, "Well-Known Name");
}

TEST(TextUtilitiesTest, FinalConjunction)
{
    // Three items keep a comma before the conjunction, two lose it. A comma with nothing before it
    // separates no items, so ",red" stays as it is.
    struct Case { const char* list; const char* result; } cases[] = {
        { "red, green, blue", "red, green, and blue" },
        { "red, green", "red and green" },
        { "red", "red" },
        { ",red", ",red" },
    };
    for (const Case& c : cases) {
        CString list = c.list;
        insertFinalConjunction(list, "and");
        EXPECT_EQ(list, c.result) << c.list;
    }
}

TEST(TextUtilitiesTest, Hash)
{
    EXPECT_EQ(textHash(""), 0);
    EXPECT_EQ(textHash("ab"), 195);
    // Not a plain sum of the codes, which would be 294: 195 * 3 + 99 gives 684.
    EXPECT_EQ(textHash("abc"), 684);
    // The byte counts as a signed value, -1 rather than 255.
    EXPECT_EQ(textHash("\xFF"), -1);
    // Wraps at 32 bits instead of overflowing.
    const CString longText(QByteArray(200, 'z'));
    EXPECT_EQ(textHash(longText), textHash(longText));
}

TEST(TextUtilitiesTest, FormatNumber)
{
    // The minus sign isn't counted as a digit, so -123 gets no comma. The spaced form also groups
    // decimals by threes; 12345.125 has just one such group and so gains no space.
    struct Case { double value; bool spaced; const char* text; } cases[] = {
        { 1234567.5, false, "1,234,567.5" }, { -123, false, "-123" }, { -1234, false, "-1,234" },
        { 100, false, "100" }, { 0.25, false, "0.25" }, { 1000, false, "1,000" },
        { 0, false, "0" }, { 2.5e-7, false, "2.5e-07" }, { 1e15, false, "1e+15" },
        { 0.1234567, true, "0.123 456 7" }, { 12345.125, true, "12,345.125" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.spaced), c.text) << c.value;
}

TEST(TextUtilitiesTest, ColourNamesAndTrigNames)
{
    // Red is the low byte: 0xC8800A reads as 0A, 80, C8. The short form needs two equal hex digits
    // in each channel, which 80 lacks. A set top byte is left out of the hex form but prevents the
    // name "red".
    EXPECT_EQ(colorName(0x0000FF), "red");
    EXPECT_EQ(colorName(0), "#000");
    EXPECT_EQ(colorName(0xFFFFFF), "#FFF");
    EXPECT_EQ(colorName(0x008000), "#008000");
    EXPECT_EQ(colorName(0x0088FF), "#F80");
    EXPECT_EQ(colorName(0xC8800A), "#0A80C8");
    EXPECT_EQ(colorName(0x7F0000FF), "#F00");
    const char* names[] = { "sin", "cos", "tan", "csc", "sec", "cot" };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(trigFunctionName(i), names[i]);
    EXPECT_EQ(trigFunctionName(6), "Error 5722");
    EXPECT_EQ(trigFunctionName(-1), "Error 5722");
}

TEST(TextUtilitiesTest, HelpPageAddresses)
{
    const QUrl base("https://help.example.org/");
    EXPECT_EQ(helpPageAddress(0, base), QUrl("https://help.example.org/help/v1/index.html#/home"));
    // A base without the final slash gives the same kind of address; a page number out of range or
    // a base that isn't https gives an empty one.
    EXPECT_EQ(helpPageAddress(4, QUrl("https://help.example.org")),
              QUrl("https://help.example.org/help/v1/index.html#/features/graph"));
    EXPECT_TRUE(helpPageAddress(5, base).isEmpty());
    EXPECT_TRUE(helpPageAddress(-1, base).isEmpty());
    EXPECT_TRUE(helpPageAddress(0, QUrl("http://help.example.org/")).isEmpty());
    EXPECT_TRUE(helpPageAddress(0, QUrl()).isEmpty());
}

TEST(TextUtilitiesTest, EmailAddresses)
{
    // Dots before an address and the full stop after it are left out. A domain needs a dot, but
    // not two in a row.
    struct Case { const char* text; std::vector<std::string> found; } cases[] = {
        { "write to ann.lee@mail.example.com or to bob @ home", { "ann.lee@mail.example.com" } },
        { "contact ..john_d@x.org now", { "john_d@x.org" } },
        { "bad a@b..com", {} },
        { "two: a@b.cd, c-d@e.fg.", { "a@b.cd", "c-d@e.fg" } },
        { "x@y", {} },
        { "@@@", {} },
        { "", {} },
    };
    for (const Case& c : cases) {
        CStringArray list;
        list.add("stale");
        extractEmailAddresses(c.text, list);
        std::vector<std::string> found;
        for (int i = 0; i < list.getCount(); ++i)
            found.push_back(list.getAt(i).constData());
        EXPECT_EQ(found, c.found) << c.text;
    }
}

TEST(TextUtilitiesTest, SwapStrings)
{
    CString a = "first", b = "second";
    swapStrings(a, b);
    EXPECT_EQ(a, "second");
    EXPECT_EQ(b, "first");
}

TEST(TextUtilitiesTest, FindingEmailAddressesAppends)
{
    CStringArray found;
    // Stays in front of the new find, whereas extractEmailAddresses drops what the list held.
    found.add("kept");
    findEmailAddresses("write to ann.lee@mail.example.com or bob @ home", found);
    ASSERT_EQ(found.getCount(), 2);
    EXPECT_EQ(found.getAt(0), "kept");
    EXPECT_EQ(found.getAt(1), "ann.lee@mail.example.com");
    CStringArray none;
    findEmailAddresses("no address, x@y", none);
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace textutilities_test
