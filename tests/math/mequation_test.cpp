// Equations: reading left = right, text forms that read back, the order-free
// hash, markup, layout and the archive record.

#include "expressiontesting.h"
#include "mathtesting.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "../support/archivetesting.h"
#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "math/mmarkuphelpers.h"

#include <gtest/gtest.h>

namespace mequation_test {

namespace {

// Text that can't be read as one equation leaves 0 = 0, so this serves as the check for refusal.
// An equation that truly reads 0 = 0 looks the same, so the accepted cases below avoid it.
bool isZeroEquation(const MEquation& e)
{
    return e.left().isEquivalentTo(MExpression(0)) && e.right().isEquivalentTo(MExpression(0));
}

// The equation's sides are compared with text that has gone through simplify(605) too. Comparing
// with the raw text would make the test depend on how a side is printed.
MExpression simplified(const char* text)
{
    MExpression e(text);
    e.simplify(605);
    return e;
}

} // namespace

TEST(MEquationTest, TextSplitsAtTheOnlyTopLevelSign)
{
    struct Case {
        const char* text;
        const char* left;
        const char* right;
    };
    // A sign inside parentheses or brackets belongs to the side that holds it: "f(a=b) = 3" splits
    // at the second sign, giving f(a=b) and 3.
    const Case splits[] = {
        { "y = 2x + 1", "y", "2x + 1" },
        { "f(a=b) = 3", "f(a=b)", "3" },
        { "[a=b] = 3", "[a=b]", "3" },
    };
    for (const Case& c : splits) {
        const MEquation e(c.text);
        EXPECT_EQ(e.left().toText(), simplified(c.left).toText()) << c.text;
        EXPECT_EQ(e.right().toText(), simplified(c.right).toText()) << c.text;
        EXPECT_FALSE(isZeroEquation(e)) << c.text;
    }
    // Refused in turn: two top-level signs, no sign, no text, a sign inside parentheses, a sign
    // inside quotes, an unmatched closing parenthesis, and a quoted sign between two operands.
    for (const char* text : { "a = b = c", "x + 1", "", "(x = 1)", "\"=\"", ") x = 1", "x \"=\" 2" })
        EXPECT_TRUE(isZeroEquation(MEquation(text))) << text;
    EXPECT_TRUE(isZeroEquation(MEquation()));
    // The sign is found here, but the right side lacks its denominator, and that must show in
    // hasError().
    EXPECT_TRUE(MEquation("x = 1/").hasError());
    EXPECT_FALSE(MEquation("x = 1").hasError());
}

TEST(MEquationTest, TextFormsAndSourceReadsBack)
{
    const MEquation e("x = 3");
    EXPECT_EQ(e.toText(), CString("x = 3"));
    EXPECT_EQ(e.toSourceText(), CString("[x = 3]"));

    const MEquation hard("y = (x^2 - 1)/(2x) + sqrt(5)");
    const CString source = hard.toSourceText();
    // The source text is wrapped in brackets, and a sign inside brackets is not at the top level,
    // so both are cut off before reading back. For "[x = 3]", 7 characters long, substr(1, 5)
    // leaves "x = 3".
    const std::string inner = std::string(source.constData()).substr(1, source.getLength() - 2);
    const MEquation back(inner.c_str());
    EXPECT_TRUE(back.isEqual(hard)) << source.constData();
}

TEST(MEquationTest, HashIsOrderFreeAndEqualityIsNot)
{
    const MEquation a(var('x'), MExpression(3));
    const MEquation b(MExpression(3), var('x'));
    EXPECT_EQ(a.getHash(), b.getHash());
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_TRUE(a.isEqual(MEquation(a)));
    quint32 lo = quint32(var('x').computeHash());
    quint32 hi = quint32(MExpression(3).computeHash());
    // The smaller hash, compared as signed numbers, takes the factor 97 whichever side it comes
    // from. The sums stay in quint32 because signed overflow is undefined.
    if (int(hi) < int(lo))
        std::swap(lo, hi);
    EXPECT_EQ(a.getHash(), int(lo * 97u + hi));
    // Wrap-around on 32 bits, and the order is that of the signed hashes.
    EXPECT_EQ(relationHash(0x7fffffff, -1, 97), int(quint32(-1) * 97u + 0x7fffffffu));
    // Here -1 is the smaller value in both argument orders, so the result is -97 + 2147483647 =
    // 2147483550 each time.
    EXPECT_EQ(relationHash(-1, 0x7fffffff, 97), relationHash(0x7fffffff, -1, 97));
}

TEST(MEquationTest, QueriesOnBothSides)
{
    MEquation e("x + y = 2x");
    // x stands on both sides but counts once, so x and y make 2.
    EXPECT_EQ(e.countVariables(true, true), 2);
    int count = 0;
    char letters[8] = {};
    e.getVariableLetters(count, letters, false, false);
    EXPECT_EQ(count, 2);
    double value = 0;
    // Constants are compared by magnitude: -7 counts as 7 and beats 4.
    EXPECT_TRUE(MEquation("4 = -7").getMaxConstantValue(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(e.containsNodeKind(kExpressionSum));
    EXPECT_TRUE(e.isSingleLine());
    EXPECT_EQ(e.getChildren().size(), 2);
    MEquation copy;
    copy.assign(e);
    // Assigning an equation to itself must not lose its sides.
    copy.assign(copy);
    EXPECT_TRUE(copy.isEqual(e));
    copy.setToZero();
    EXPECT_TRUE(isZeroEquation(copy));
}

TEST(MEquationTest, MarkupJoinsTheSidesWithTheSign)
{
    const MEquation e("x = 3");
    EXPECT_TRUE(e.canWriteMarkup(kMarkupTeX));
    EXPECT_EQ(e.getMarkup(kMarkupTeX), joinMarkup3(kMarkupTeX, e.left().getMarkup(kMarkupTeX), CString("="),
                                                   e.right().getMarkup(kMarkupTeX)));
    EXPECT_NE(e.getMarkup(kMarkupAsciiMath).find("="), -1);
}

TEST(MEquationTest, LayoutIsTheSidesAndTheSignSideBySide)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MEquation e("x = 3");
    MIntPoint origin(0, 0);
    // With 1 as the last argument draw measures and leaves the point alone; with 0, further down,
    // it paints and moves the point right by the width.
    const MTextExtent measured = e.draw(p, origin, 1);
    EXPECT_EQ(origin.x, 0);

    MIntPoint at(0, 0);
    // The expected extent is built by hand from copies of the sides: left, then the sign in the
    // symbol font with a space on each side, then right.
    MExpression left = e.left();
    MExpression right = e.right();
    MTextExtent expected = left.layout(p, at, defaultFont(), MLayoutOptions::measure());
    const QString sign = QStringLiteral(" ") + symbolText(kSymbolEquals) + QStringLiteral(" ");
    expected = MTextExtent::beside(expected, drawTextRun(p, symbolFont(defaultFont(), false), sign, at, 1));
    expected = MTextExtent::beside(expected, right.layout(p, at, defaultFont(), MLayoutOptions::measure()));
    EXPECT_EQ(measured, expected);

    MIntPoint paint(0, 0);
    EXPECT_EQ(e.draw(p, paint, 0), measured);
    EXPECT_EQ(paint.x, measured.width());
}

TEST(MEquationTest, ArchiveRecordRoundTripsAndRefusesNewerVersions)
{
    const MEquation e("y = x^2 - 4");
    const QByteArray bytes = storeWith([&](CArchive& ar) { writeEquation(ar, e); });
    MEquation back;
    loadWith(bytes, [&](CArchive& ar) { readEquation(ar, back); });
    EXPECT_TRUE(back.isEqual(e));

    QByteArray future = bytes;
    // The record begins with its version, so changing the first byte to 2 makes it newer than the
    // reader knows. The target must keep x = 5 rather than end up half read.
    future[0] = 2;
    MEquation kept("x = 5");
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { readEquation(ar, kept); }), MLoadingFutureVersionException);
    EXPECT_TRUE(kept.isEqual(MEquation("x = 5")));

    // A record cut short leaves the equation as it was.
    const QByteArray cut = bytes.left(bytes.size() - 2);
    EXPECT_ANY_THROW(loadWith(cut, [&](CArchive& ar) { readEquation(ar, kept); }));
    EXPECT_TRUE(kept.isEqual(MEquation("x = 5")));
}

}  // namespace mequation_test
