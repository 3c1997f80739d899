/*
 * Exercises CString through its results and, in many places, its exact buffer capacity, which
 * counts the terminator: "abc" reports 4 and a default string 0. Most tests build strings, edit
 * them and compare text, returned count and capacity, so a change in allocation shows up even
 * where the text stays right. The archive tests pass strings through storeWith and loadWith, or
 * load hand-written bytes, which fixes the stored form as well as the round trip. Each test builds
 * its own strings, so their order doesn't matter.
 */
#include "foundation/cstring.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <cstring>

namespace cstring_test {

namespace {

// Loads into a fresh string what was just stored. A mistake made alike in storing and loading
// would cancel out here, so other tests compare the raw bytes.
CString roundTrip(const CString& s)
{
    const QByteArray bytes = storeWith([&](CArchive& ar) { ar << s; });
    CString back;
    loadWith(bytes, [&](CArchive& ar) { ar >> back; });
    return back;
}

} // namespace

TEST(CStringTest, ConstructionAllocatesExactly)
{
    CString empty;
    EXPECT_EQ(empty.getCapacity(), 0);
    EXPECT_STREQ(empty.constData(), "");

    EXPECT_EQ(CString('x').getCapacity(), 2);
    // A zero character counts as no text, so nothing is allocated for it.
    EXPECT_EQ(CString(char(0)).getCapacity(), 0);
    EXPECT_EQ(CString("abc").getCapacity(), 4);
    EXPECT_EQ(CString("abcdef", 3).getCapacity(), 4);
    EXPECT_EQ(CString("ab", 5).getLength(), 2); // stops at the terminator
    // Capacity follows the length asked for, 5 + 1, although only two characters were found.
    EXPECT_EQ(CString("ab", 5).getCapacity(), 6);
    EXPECT_EQ(CString(nullptr, 3).getCapacity(), 0);
    // The accented letter takes two bytes in UTF-8, so the length is 3 + 2: lengths count bytes,
    // not characters.
    EXPECT_EQ(CString(QString::fromUtf8("caf\xc3\xa9")).getLength(), 5);

    // Copying differs from default construction here: the copy of an empty string has room for a
    // terminator.
    const CString copyOfEmpty(empty);
    EXPECT_EQ(copyOfEmpty.getCapacity(), 1);

    CString moved(CString("hello"));
    CString source("abc");
    CString taker(std::move(source));
    EXPECT_EQ(taker, "abc");
    EXPECT_EQ(source.getCapacity(), 0);
    EXPECT_TRUE(source.isEmpty());
}

TEST(CStringTest, AssignmentReusesOrTakesBuffers)
{
    CString target("a long enough text");
    const int capacity = target.getCapacity();
    target = CString("short");
    EXPECT_EQ(target, "short");
    EXPECT_EQ(target.getCapacity(), capacity); // a larger own buffer is kept

    // The two bytes of "x" can't hold the source, so this is the other outcome of a move: the
    // source ends up empty with capacity 0.
    CString small("x");
    CString big("a much longer source");
    small = std::move(big);
    EXPECT_EQ(small, "a much longer source");
    EXPECT_TRUE(big.isEmpty());
    EXPECT_EQ(big.getCapacity(), 0);

    // Self-assignment must not release or clear the text before it has been copied.
    CString self("same");
    self = self;
    EXPECT_EQ(self, "same");
}

TEST(CStringTest, ElementAccess)
{
    CString s("abcdef");
    // Reading at the length gives the terminator, and indexes outside the text also give 0 instead
    // of failing.
    EXPECT_EQ(s.getAt(6), 0);
    EXPECT_EQ(s.getAt(-1), 0);
    EXPECT_EQ(s.getAt(7), 0);
    EXPECT_EQ(s.getAt(2), 'c');

    // Position 6 holds the terminator, so the write is ignored; writing 0 at position 5, inside
    // the text, shortens the string instead.
    s.setAt(6, 'z');
    EXPECT_EQ(s, "abcdef");
    s.setAt(5, 0);
    EXPECT_EQ(s, "abcde");
    s.setAt(0, 'A');
    EXPECT_EQ(s, "Abcde");
}

TEST(CStringTest, Search)
{
    const CString s("abcdef");
    // An empty needle matches at the start position while that lies within the text; 7 is past the
    // length of 6.
    EXPECT_EQ(s.find("", 3), 3);
    EXPECT_EQ(s.find("", 7), -1);
    EXPECT_EQ(s.find("cd"), 2);
    EXPECT_EQ(s.find("cd", 3), -1);
    EXPECT_EQ(s.find("efg"), -1);
    // A null needle is not found, unlike an empty one; the cast names the const char* overload.
    EXPECT_EQ(s.find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(s.find('f', 5), 5);
    EXPECT_EQ(s.find('a', 6), -1);
    EXPECT_EQ(s.find('a', -1), -1);
    EXPECT_EQ(s.findNoCase("CD"), 2);
    // The earliest place in the text wins, not the order of the set: 'e' at 4 comes before 'f' at
    // 5.
    EXPECT_EQ(s.findOneOf("xfe"), 4);
    EXPECT_EQ(s.findOneOf(""), -1);
    EXPECT_EQ(CString("abcb").reverseFind('b'), 3);
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_FALSE(s.startsWith(nullptr));
    EXPECT_TRUE(s.endsWith("ef"));
    EXPECT_FALSE(s.endsWith("abcdefg"));
}

TEST(CStringTest, Comparison)
{
    EXPECT_EQ(CString("abc").compare("abd"), -1);
    EXPECT_EQ(CString("abc").compare("abc"), 0);
    // As a signed char 0xE9 would be -23 and sort below 'a' (97); as an unsigned byte it is 233.
    EXPECT_EQ(CString("\xe9").compare("a"), 1); // unsigned bytes
    EXPECT_EQ(CString("ABC").compareNoCase("abc"), 0);
    // Without case folding 'a' (97) against 'A' (65) would make this positive.
    EXPECT_LT(CString("abc").compareNoCase("ABD"), 0);
    EXPECT_TRUE(CString("x") == CString("x"));
    EXPECT_TRUE(CString() == "");
}

TEST(CStringTest, Substrings)
{
    const CString s("abc");
    EXPECT_TRUE(s.mid(10, 2).isEmpty());
    EXPECT_EQ(s.mid(10, 2).getCapacity(), 0);
    // A negative start moves to 0 and the count stays 2; counting from -5 would leave nothing.
    EXPECT_EQ(s.mid(-5, 2), "ab");
    EXPECT_EQ(s.mid(1), "bc");
    EXPECT_EQ(s.mid(1, 1).getCapacity(), 2);
    EXPECT_TRUE(s.left(-1).isEmpty());
    EXPECT_EQ(s.right(10), "abc");
    EXPECT_EQ(s.right(2), "bc");
    EXPECT_EQ(s.left(2), "ab");
}

TEST(CStringTest, Replace)
{
    CString a("aaa");
    // The search must go on after the inserted text, or the new "aa" would be hit again without
    // end.
    EXPECT_EQ(a.replace("a", "aa"), 3);
    EXPECT_EQ(a, "aaaaaa");

    CString b("xabyab");
    EXPECT_EQ(b.replace("ab", nullptr), 2);
    EXPECT_EQ(b, "xy");

    CString c("abcb");
    // Putting a zero in place of the first 'b' ends the text there, so the second 'b' is not
    // counted.
    EXPECT_EQ(c.replace('b', char(0)), 1);
    EXPECT_EQ(c, "a");

    CString d("a-b-c");
    EXPECT_EQ(d.replace('-', '+'), 2);
    EXPECT_EQ(d, "a+b+c");

    CString e("One one ONE");
    EXPECT_EQ(e.replaceNoCase("one", "1"), 3);
    EXPECT_EQ(e, "1 1 1");

    CString f("abc");
    EXPECT_EQ(f.replace("", "x"), 0);
    EXPECT_EQ(f.replace("zz", "x"), 0);

    // Hits at both ends, next to each other, and none searched again.
    struct Case
    {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* result;
    };
    // In "aaa" the hit at 0 uses up two characters, and the one left can't match "aa", hence one
    // replacement and "ba".
    const Case cases[] = {
        { "aaaa", "aa", "a", 2, "aa" },
        { "aaa", "aa", "b", 1, "ba" },
        { "+ -x + -y+ -", "+ -", "- ", 3, "- x - y- " },
        { "x* (a)* (b)", "* (", "(", 2, "x(a)(b)" },
        { "abab", "ab", "ba", 2, "baba" },
        { "-a-", "-", "<->", 2, "<->a<->" },
        { "ab", "ab", "abab", 1, "abab" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CString s(c.text);
        EXPECT_EQ(s.replace(c.oldText, c.newText), c.count);
        EXPECT_EQ(s, c.result);
    }
    // Growing reserves exactly the new length and its terminator.
    CString g("a-b-c");
    // Five characters lose two and gain two times three, which makes 9, plus the terminator.
    EXPECT_EQ(g.replace("-", " - "), 2);
    EXPECT_EQ(g, "a - b - c");
    EXPECT_EQ(g.getCapacity(), 10);
}

TEST(CStringTest, Editing)
{
    CString s("abc");
    // The source is the string's own buffer, so growing must not lose the old text before it is
    // copied.
    s += s;
    EXPECT_EQ(s, "abcabc");
    s += 'd';
    EXPECT_EQ(s, "abcabcd");

    CString t("ace");
    EXPECT_EQ(t.insert(1, 'b'), 4);
    EXPECT_EQ(t.insert(99, "fg"), 6);
    EXPECT_EQ(t, "abcefg");
    EXPECT_EQ(t.insert(-4, "_"), 7);
    EXPECT_EQ(t, "_abcefg");
    // A zero inserted at 3 cuts "_abcefg" there, and the new length is returned.
    EXPECT_EQ(t.insert(3, char(0)), 3);
    EXPECT_EQ(t, "_ab");

    CString u("abcdef");
    // The start is moved to 0 with the count kept, so "ab" goes; remove returns the length left,
    // while chop below returns the number removed.
    EXPECT_EQ(u.remove(-2, 2), 4);
    EXPECT_EQ(u, "cdef");
    EXPECT_EQ(u.remove(2, 100), 2);
    EXPECT_EQ(u.remove(5, 1), 2);
    u = "a.b.c";
    u.removeChar('.');
    EXPECT_EQ(u, "abc");

    CString blanks("   ");
    blanks.trimLeft(" ");
    EXPECT_TRUE(blanks.isEmpty());
    CString padded("--x--");
    padded.trim('-');
    EXPECT_EQ(padded, "x");
    CString ws(" \tx y\t ");
    ws.trim(" \t");
    EXPECT_EQ(ws, "x y");

    CString three("abc");
    EXPECT_EQ(three.chop(5), 3);
    EXPECT_TRUE(three.isEmpty());
    CString shared;
    EXPECT_EQ(shared.chop(1), 0);

    // Only ASCII letters change case; altering the bytes C3 A9 would damage the UTF-8 character.
    CString mixed("aB1\xc3\xa9");
    mixed.makeUpper();
    EXPECT_EQ(mixed, "AB1\xc3\xa9");
    mixed.makeLower();
    EXPECT_EQ(mixed, "ab1\xc3\xa9");
}

TEST(CStringTest, ConcatenationAllocatesExactly)
{
    const CString joined = CString("ab") + "cde";
    EXPECT_EQ(joined, "abcde");
    EXPECT_EQ(joined.getCapacity(), 6);
    EXPECT_EQ('x' + CString("y"), "xy");
    EXPECT_EQ("p" + CString("q") + 'r', "pqr");
}

TEST(CStringTest, Tokenize)
{
    // The leading comma is skipped, "a" ends at the comma at 2, and pos moves to 3. The second
    // token ends at the last comma, leaving no text after it, so pos becomes -1 at once, and a
    // call with -1 yields an empty string.
    const CString s(",a,,b,");
    int pos = 0;
    EXPECT_EQ(s.tokenize(",", pos), "a");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(s.tokenize(",", pos), "b");
    EXPECT_EQ(pos, -1);
    EXPECT_TRUE(s.tokenize(",", pos).isEmpty());
    EXPECT_EQ(pos, -1);

    int p2 = 0;
    const CString one("word");
    EXPECT_EQ(one.tokenize(" ", p2), "word");
    EXPECT_EQ(p2, -1);
}

TEST(CStringTest, BufferLocking)
{
    CString s;
    char* buffer = s.getBuffer(2);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(s.getCapacity(), 5); // raised to 4 on the shared buffer
    EXPECT_EQ(s.getBuffer(10), nullptr);
    // Four bytes include the terminator, from which releaseBuffer(-1) can tell the length.
    std::memcpy(buffer, "hey", 4);
    s.format("%d", 5); // ignored while locked
    s.releaseBuffer(-1);
    EXPECT_EQ(s, "hey");
    s.getBuffer(3);
    s.releaseBuffer(1);
    EXPECT_EQ(s, "h");

    CString f;
    f.format("%s=%d %.2f", "n", -3, 2.5);
    EXPECT_EQ(f, "n=-3 2.50");
    EXPECT_EQ(f.getCapacity(), f.getLength() + 1);
}

TEST(CStringTest, Utf8Validity)
{
    struct Case {
        const char* bytes;
        bool valid;
    } cases[] = {
        { "plain", true },
        { "caf\xc3\xa9", true },
        { "\xe2\x82\xac", true },
        { "\xf0\x9f\x98\x80", true },
        { "caf\xe9", false },
        { "\x80", false },
        { "\xc3", false },
        { "\xe2\x82", false },
        { "\xfe", false },
        { "\xc3\x41", false },
    };
    for (const Case& c : cases) {
        const CString s(c.bytes);
        EXPECT_EQ(s.isValidUtf8(), c.valid) << c.bytes;
        EXPECT_EQ(s.isLegacyEncoded(), !c.valid) << c.bytes;
    }
    EXPECT_FALSE(CString("ascii").isLegacyEncoded());
}

TEST(CStringTest, LegacyTextIsRepairedOnLoad)
{
    // 04 is the length, and E9 alone is not valid UTF-8, so loading turns it into C3 A9 and the
    // string grows to 5 bytes.
    const QByteArray stored = fromHex("04 63 61 66 E9");
    CString loaded;
    loadWith(stored, [&](CArchive& ar) { ar >> loaded; });
    EXPECT_EQ(hexBytes(QByteArray(loaded.constData(), loaded.getLength())), "63 61 66 C3 A9");

    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
    // the two apart.
    CString euro("\x80");
    EXPECT_TRUE(euro.convertLegacyEncoding());
    EXPECT_EQ(euro, "\xe2\x82\xac");
}

TEST(CStringTest, LengthPrefixes)
{
    // Lengths up to 254 fit one byte; from 255 an FF leads two bytes, and from 0xFFFE FF FF FF
    // leads four, which makes 7.
    struct Case {
        int length;
        int prefixBytes;
    } cases[] = { { 0, 1 }, { 254, 1 }, { 255, 3 }, { 0xFFFD, 3 }, { 0xFFFE, 7 }, { 70000, 7 } };
    for (const Case& c : cases) {
        const CString s(QByteArray(c.length, 'q').constData());
        const QByteArray bytes = storeWith([&](CArchive& ar) { ar << s; });
        EXPECT_EQ(bytes.size(), c.prefixBytes + c.length) << c.length;
        EXPECT_EQ(roundTrip(s), s) << c.length;
    }
    // 300 is 0x012C, stored low byte first after the FF.
    const QByteArray big = storeWith([](CArchive& ar) { ar << CString(QByteArray(300, 'z').constData()); });
    EXPECT_EQ(hexBytes(big.left(3)), "FF 2C 01");
}

TEST(CStringTest, EscapedZeroLengthPrefix)
{
    const QByteArray stored = fromHex("FF FE FF 07");
    // Starting with text shows that loading an empty string clears the old one.
    CString s("keep");
    qint8 next = 0;
    loadWith(stored, [&](CArchive& ar) {
        ar >> s;
        ar.readInt8(next);
    });
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(next, 7); // the prefix took exactly three bytes
}

TEST(CStringTest, ShortReadIsAnError)
{
    // Length 5 announced, three bytes present.
    const QByteArray stored = fromHex("05 61 62 63");
    CString s;
    EXPECT_THROW(loadWith(stored, [&](CArchive& ar) { ar >> s; }), MArchiveException);
    // The long form announces 0x7FFFFFFF bytes with one present; adding a terminator to that
    // length would already overflow a 32-bit int.
    const QByteArray hugeLength = fromHex("FF FF FF FF FF FF 7F 61");
    EXPECT_THROW(loadWith(hugeLength, [&](CArchive& ar) { ar >> s; }), MArchiveException);
}

TEST(CStringTest, HashFollowsBytes)
{
    EXPECT_EQ(qHash(CString("abc"), 7), qHash(CString("abc"), 7));
    // The hash must equal that of a QByteArray with the same bytes and seed.
    EXPECT_EQ(qHash(CString("abc"), 7), qHash(QByteArray("abc"), 7));
}

TEST(CStringTest, QStringConversion)
{
    const CString s("\xce\xb1\xce\xb2");
    EXPECT_EQ(s.toQString(), QString::fromUtf8("\xce\xb1\xce\xb2"));
    EXPECT_EQ(CString("\xe9").toQString("Windows-1252"), QString(QChar(0xE9)));
}

}  // namespace cstring_test
