// Path data, transforms, colours and text spacing: exact outputs.

#include "svg/svgvalues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

struct PathCase
{
    const char* data;
    bool closing;
    const char* expected;
};

// The shorter form wins and a tie stays absolute: from 100,100 the step to 110,100 is h10 rather
// than H110, while from 10,20 to 30,20 both H30 and h20 take three characters, so H30 stands. L1,1
// from 100,100 is kept because l-99-99 is longer. With closing set, a last lineto back to the
// start becomes z.
TEST(SvgValues, CompactPathDataWritesTheShortestCommands)
{
    const PathCase cases[] = {
        { "M100,100 L110,100 L110,110 L100,100", true, "M100,100h10v10z" },
        { "M10,20 L30,20 L30,40 L10,20", true, "M10,20H30V40z" },
        // Without closing the last side stays a lineto, relative being shorter.
        { "M100,100 L110,100 L110,110 L100,100", false, "M100,100h10v10l-10-10" },
        // The absolute form is kept when the relative one is not shorter.
        { "M100,100 L1,1", false, "M100,100L1,1" },
        { "M0,0 C10,0 20,10 20,20", false, "M0,0C10,0 20,10 20,20" },
        { "M100,100 C101,100 102,101 102,102", false, "M100,100c1,0 2,1 2,2" },
        { "M100,100 C90,100 80,90 80,80", false, "M100,100c-10,0-20-10-20-20" },
        // A repeated letter is dropped before a minus sign, once per pair.
        { "M100,100 L105,105 L102,107 L101,108", false, "M100,100l5,5-3,2l-1,1" },
        // After the moveto a lineto pair needs no letter when it starts with a minus.
        { "M5,-5 L-90,-60", false, "M5-5-90-60" },
        // Six significant digits in the differences.
        { "M0.1234567,0 L1.2345678,1", false, "M0.1234567,0l1.11111,1" },
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(compactPathData(QString::fromLatin1(c.data), c.closing), QString::fromLatin1(c.expected)) << c.data;
}

// Data outside the expected shape comes back whole, not shortened up to the odd part: "M0,0 L1,1
// M5,5 L6,6" keeps even its first lineto. Spacing counts too, since "M0,0L1,1" is left alone.
TEST(SvgValues, CompactPathDataLeavesOtherDataAsItWas)
{
    const char* const kept[] = {
        "M0,0 L10,0 Z",       "M0,0 H10",          "M0,0 L1e5,0",         "M0,0 l10,0",
        "M0,0 c1,1 2,2 3,3",  "M0,0 L1,1 M5,5 L6,6", "M0,0L1,1",          "M0,0 A5,5 0 0 1 10,10",
        // Shapes the generator never writes: missing pairs, unreadable numbers.
        "M0,0 L1,2 3,4",      "M0,0 C1,1 2,2",     "M0,0 L1..2,3",        "L0,0 L1,1",
        "",
    };
    for (const char* data : kept)
        EXPECT_EQ(compactPathData(QString::fromLatin1(data), true), QString::fromLatin1(data)) << data;
}

// The trailing space of the point list must not produce an empty last pair. The result has the
// spacing that compactPathData accepts, so the two calls can be chained.
TEST(SvgValues, PolylinePointsBecomePathData)
{
    const QString data = pointsToPathData(QStringLiteral("100,100 110,100 110,110 100,100 "));
    EXPECT_EQ(data, QStringLiteral("M100,100 L110,100 L110,110 L100,100"));
    EXPECT_EQ(compactPathData(data, false), QStringLiteral("M100,100h10v10l-10-10"));
}

// x and y go in as the current point and come out as the segment's end, so these calls build on
// one another and their order matters.
TEST(SvgValues, SegmentsMoveTheCurrentPoint)
{
    double x = 100, y = 100;
    EXPECT_EQ(shortestLineTo(QStringLiteral("L1,1"), x, y), QStringLiteral("L1,1"));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // "v0" is not shorter than "V1".
    EXPECT_EQ(shortestLineTo(QStringLiteral("L1,1"), x, y), QStringLiteral("V1"));
    // From 1,1 the differences are 0.00001 and -51. The first is written 1e-05, and the minus sign
    // of the second serves as the separator.
    EXPECT_EQ(shortestLineTo(QStringLiteral("L1.00001,-50"), x, y), QStringLiteral("l1e-05-51"));
    // The control points and the end are all measured from the segment's start at 1.00001,-50, not
    // from one another, which gives 1,1 then 2,2 then 3,3.
    EXPECT_EQ(shortestCurveTo(QStringLiteral("C2.00001,-49 3.00001,-48 4.00001,-47"), x, y),
              QStringLiteral("c1,1 2,2 3,3"));
    EXPECT_DOUBLE_EQ(x, 4.00001);
    EXPECT_DOUBLE_EQ(y, -47);
}

TEST(SvgValues, NumbersUseTheGeneralFormatInTheCLocaleWhateverTheProcessLocale)
{
    const double values[] = { 0.5, 1e-05, -99, 100000, 1e6, 123456.7, 0.000123456789, -0.1, 3.0 };
    for (double v : values) {
        char expected[64];
        // snprintf follows the process locale, so this comparison has to come before the locale is
        // switched below.
        std::snprintf(expected, sizeof expected, "%g", v);
        EXPECT_EQ(formatSvgNumber(v), QString::fromLatin1(expected)) << v;
    }
    // setlocale returns null where the German locale is not installed, and the check is then
    // skipped. With it, printf-style output would give "0,5".
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(formatSvgNumber(0.5), QStringLiteral("0.5"));
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_NUMERIC, "C");
    }
}

// A matrix becomes a scale when its second, third, fifth and sixth numbers are 0. Equal factors
// are written once, so 0.5 and 0.5 give scale(.5). A translation, a skew, five numbers, an
// unreadable number or a second transform in the list leaves the text untouched.
TEST(SvgValues, PureScalingMatricesBecomeScales)
{
    const std::pair<const char*, const char*> cases[] = {
        { "matrix(0.5, 0, 0, 0.5, 0, 0)", "scale(.5)" },
        { "matrix(-0.5,0,0,2,0,0)", "scale(-.5,2)" },
        { "matrix(0.0666667,0,0,-0.0666667,0,0)", "scale(.0666667,-.0666667)" },
        { "matrix(1,0,0,1,10,0)", "matrix(1,0,0,1,10,0)" },
        { "matrix(1,0.5,0,1,0,0)", "matrix(1,0.5,0,1,0,0)" },
        { "matrix(1,0,0,1,0)", "matrix(1,0,0,1,0)" },
        { "matrix(1,0,0,x,0,0)", "matrix(1,0,0,x,0,0)" },
        { "translate(3) matrix(2,0,0,2,0,0)", "translate(3) matrix(2,0,0,2,0,0)" },
        { "scale(2)", "scale(2)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(simplifyTransform(QString::fromLatin1(c.first)), QString::fromLatin1(c.second)) << c.first;
}

// A name gives way to a shorter hex form and the reverse: black becomes #000, #ff0000 becomes red.
// Three digits need doubled pairs, so #aabbcd stays. Shortened hex is in capitals, while unchanged
// text keeps its case.
TEST(SvgValues, ColoursTakeTheirShortForms)
{
    const std::pair<const char*, const char*> cases[] = {
        { "black", "#000" },  { "Black", "#000" },     { "#ff0000", "red" },       { "#F00", "red" },
        { "#AABBCC", "#ABC" }, { "#aabbcc", "#ABC" },  { "#aabbcd", "#aabbcd" },   { "none", "none" },
        { "#000000", "#000" }, { "#ffffff", "#FFF" },
        // A colour with alpha keeps it.
        { "#aabbccdd", "#aabbccdd" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortenColor(QString::fromLatin1(c.first)), QString::fromLatin1(c.second)) << c.first;
}

// One trailing space is harmless, but a leading one is not. A non-breaking space counts as white
// space here, so one after an ordinary space makes a doubled pair.
TEST(SvgValues, PreservedSpaceIsNeededForLeadingOrDoubledWhiteSpace)
{
    const QChar nbsp(0x00A0);
    EXPECT_FALSE(needsPreservedSpace(QString()));
    EXPECT_FALSE(needsPreservedSpace(QStringLiteral("a b ")));
    EXPECT_FALSE(needsPreservedSpace(QStringLiteral("x")));
    EXPECT_TRUE(needsPreservedSpace(QStringLiteral(" a")));
    EXPECT_TRUE(needsPreservedSpace(QStringLiteral("a  b")));
    EXPECT_TRUE(needsPreservedSpace(QStringLiteral("a ") + nbsp + QStringLiteral("b")));
    EXPECT_TRUE(needsPreservedSpace(nbsp + QStringLiteral("a")));
    // Collapsing would drop a line break altogether and join the words.
    EXPECT_TRUE(needsPreservedSpace(QStringLiteral("a\nb")));
}

} // namespace
