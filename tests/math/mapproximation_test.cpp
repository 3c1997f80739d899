// Approximations: reading either sign, text forms that read back, markup,
// layout, the hash multiplier and the archive record with its two versions.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mapproximation.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

namespace mapproximation_test {

TEST(MApproximationTest, TextReadsEitherSignAfterTheFirstCharacter)
{
    struct Case {
        const char* text;
        // True where the text doesn't count as an approximation: nothing before the sign, a second
        // relation after it, a plain equation or no text. Both sides are then 0.
        bool zero;
    };
    const Case cases[] = {
        { "x ~= 3.14", false }, { "x =~ 3.14", false }, { "~= 5", true },
        { "a ~= b = c", true }, { "x = 3", true },      { "", true },
    };
    for (const Case& c : cases) {
        const MApproximation a(c.text);
        // Both sides must be 0, so a text that fills just one of them, such as the 5 of "~= 5",
        // would not pass as rejected.
        const bool zero = a.left().isEquivalentTo(MExpression(0)) && a.right().isEquivalentTo(MExpression(0));
        EXPECT_EQ(zero, c.zero) << c.text;
        if (!c.zero) {
            EXPECT_TRUE(a.left().isEquivalentTo(var('x'))) << c.text;
            EXPECT_TRUE(a.right().isEquivalentTo(MExpression(3.14))) << c.text;
        }
    }
}

TEST(MApproximationTest, TextFormsMarkupAndHash)
{
    const MApproximation a(var('x'), MExpression(1.41));
    EXPECT_EQ(a.toText(), CString("x ~= 1.41"));
    EXPECT_EQ(a.toSourceText(), CString("[x ~= 1.41]"));
    EXPECT_EQ(a.getMarkup(kMarkupTeX), joinMarkup3(kMarkupTeX, CString("x"), CString("\\approx"), CString("1.41")));
    EXPECT_EQ(a.getMarkup(kMarkupAsciiMath), joinMarkup3(kMarkupAsciiMath, CString("x"), CString("~~"),
                                                         CString("1.41")));
    const MApproximation b(MExpression(1.41), var('x'));
    // The hash ignores the order of the sides: x ~= 1.41 and 1.41 ~= x agree.
    EXPECT_EQ(a.getHash(), b.getHash());
    // The multiplier 91 belongs to approximations; the next check shows that an equation with the
    // same two sides hashes differently.
    EXPECT_EQ(a.getHash(), relationHash(var('x').computeHash(), MExpression(1.41).computeHash(), 91));
    EXPECT_NE(a.getHash(), MEquation(var('x'), MExpression(1.41)).getHash());

    // The source text reads back as the same approximation.
    const MApproximation hard("y ~= (2x - 1)/3 + sqrt(2)");
    MMathObject back;
    back.setFromText(hard.toSourceText());
    // The text alone decides which type setFromText() creates. The cast below holds for this type
    // only, so the test ends here on another one.
    ASSERT_EQ(back.type(), kMathObjectApproximation);
    EXPECT_TRUE(static_cast<MApproximation*>(back.getObject())->isEqual(hard));
}

TEST(MApproximationTest, LayoutUsesTheAlmostEqualSign)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MApproximation a("x ~= 2");
    MIntPoint origin(0, 0);
    const MTextExtent measured = a.draw(p, origin, 1);
    MIntPoint at(0, 0);
    MExpression left = a.left();
    MExpression right = a.right();
    // The expected extent is put together from left to right out of the same three pieces: left
    // side, sign, right side. No fixed numbers are possible because the widths come from the
    // installed fonts.
    MTextExtent expected = left.layout(p, at, defaultFont(), MLayoutOptions::measure());
    const QString sign = QStringLiteral(" ") + symbolText(kSymbolAlmostEqual) + QStringLiteral(" ");
    // The sign and the space on either side of it form one run in the symbol font, so the spaces
    // have that font's width and not the one of the default font.
    expected = MTextExtent::beside(expected, drawTextRun(p, symbolFont(defaultFont(), false), sign, at, 1));
    expected = MTextExtent::beside(expected, right.layout(p, at, defaultFont(), MLayoutOptions::measure()));
    EXPECT_EQ(measured, expected);
}

TEST(MApproximationTest, ArchiveRecordHasTwoVersions)
{
    const MApproximation a("x ~= 0.333");
    const QByteArray bytes = storeWith([&](CArchive& ar) { writeApproximation(ar, a); });
    MApproximation back;
    loadWith(bytes, [&](CArchive& ar) { readApproximation(ar, back); });
    EXPECT_TRUE(back.isEqual(a));
    // The record's two version numbers start at bytes 0 and 4. Raising either one to 2 must be
    // enough to make the reader refuse the record.
    for (int at : { 0, 4 }) {
        // A fresh copy each round keeps the other version valid, so each check is tested on its
        // own.
        QByteArray future = bytes;
        future[at] = 2;
        // The target starts with a value unlike the stored x ~= 0.333, so a reader that changed it
        // before throwing would be noticed.
        MApproximation kept("y ~= 1");
        EXPECT_THROW(loadWith(future, [&](CArchive& ar) { readApproximation(ar, kept); }),
                     MLoadingFutureVersionException)
            << at;
        EXPECT_TRUE(kept.isEqual(MApproximation("y ~= 1")));
    }
}

}  // namespace mapproximation_test
