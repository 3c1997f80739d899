// Layout of numbers, variable lists and terms. Widths depend on the
// installed fonts, so every expectation is built from measured text runs.

#include "mathtesting.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"

#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

namespace mathlayout_test {

namespace {

// Measures without painting: the last argument is 1 to measure and 0 to paint. The pen is a local,
// so callers need none of their own.
MTextExtent run(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, 1);
}

int width(QPainter* painter, const QFont& font, const QString& text)
{
    return run(painter, font, text).width();
}

// One pixel that differs from pure white is enough, so faint edges of letters count as well. The
// answer is meaningful only on a canvas that starts out white; an image without pixels has no ink.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return true;
        }
    }
    return false;
}

} // namespace

TEST(MathLayoutTest, NumbersAreTextRunsSideBySide)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    const QFont digits = symbolFont(font, false);
    const QString minus = symbolText(kSymbolMinus);

    MIntPoint origin(0, 0);
    const MTextExtent negative = MNumber(-12).layout(p, origin, font, false, false, 1);
    // The minus is a run of its own with the symbol font's sign, not a hyphen in front of the
    // digits, so the two widths are added.
    EXPECT_EQ(negative.width(), width(p, digits, minus) + width(p, digits, "12"));
    EXPECT_EQ(negative.height(), textRunHeight(digits));
    EXPECT_EQ(negative.depth(), textRunDepth(digits));
    // Measuring leaves the pen where it was, which lets one origin serve all the calls here.
    EXPECT_EQ(origin, MIntPoint(0, 0));
    // The first flag leaves out the minus, so -12 is as wide as 12. The second, in the next check,
    // leaves out a 1, so -1 shrinks to its minus.
    EXPECT_EQ(MNumber(-12).layout(p, origin, font, true, false, 1).width(), width(p, digits, "12"));
    EXPECT_EQ(MNumber(-1).layout(p, origin, font, false, true, 1).width(), width(p, digits, minus));

    const MTextExtent imaginary = MNumber(3, 1).layout(p, origin, font, false, false, 1);
    EXPECT_EQ(imaginary.width(), width(p, digits, "3") + width(p, italicFont(font), "i"));
    EXPECT_EQ(MNumber(0.25).layout(p, origin, font, false, false, 1).width(), width(p, digits, "0.25"));
    // The second argument is the denominator, as in the 7 / 2 of the mixed number below. With 0
    // there the layout gives an error text, set in the passed font and not in the digits font.
    EXPECT_EQ(MNumber(1, 0, 0, 0).layout(p, origin, font, false, false, 1).width(),
              width(p, font, "ERROR 011.4"));

    // Painting gives the same extent and moves the pen by the width.
    MIntPoint pen(200, -400);
    const MTextExtent painted = MNumber(-12).draw(p, pen, 0);
    EXPECT_EQ(painted, negative);
    EXPECT_EQ(pen, MIntPoint(200 + negative.width(), -400));
    // The other calls on this canvas only measure, so any ink comes from the draw above.
    EXPECT_TRUE(hasInk(canvas.finish()));
}

TEST(MathLayoutTest, FractionsAndMixedNumbersGoThroughTheQuotientLayout)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MIntPoint origin(0, 0);
    MNumber mixed(7, 2, 1, 0);
    const MTextExtent measured = mixed.layout(p, origin, font, false, false, 1);
    // 7 / 2 is 3 with remainder 1, so the mixed number is expected as a whole 3 beside the
    // quotient 1/2, with half a space between them.
    MExpression quotient(kExpressionQuotient, MExpression(MTerm(1)), MExpression(MTerm(2)));
    const int whole = MNumber(3).layout(p, origin, font, false, false, 1).width();
    EXPECT_EQ(measured.width(), whole + spaceWidth(p, font) / 2
                                    + quotient.layout(p, origin, font, MLayoutOptions::measure()).width());
    MIntPoint pen(0, -400);
    EXPECT_EQ(mixed.layout(p, pen, font, false, false, 0), measured);
    EXPECT_EQ(pen.x, measured.width());
}

TEST(MathLayoutTest, VariableListSpacing)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    const QFont letters = italicFont(font);
    const QFont upright = symbolFont(font, false);
    const QFont exponentFont = scriptFont(upright);
    const int u = spaceWidth(p, letters);
    const int sw = spaceWidth(p, exponentFont);
    const MTextExtent plus = run(p, upright, "+");
    const int wx = width(p, letters, "x");
    const int wy = width(p, letters, "y");
    MIntPoint origin(0, 0);

    const MTextExtent x = list({ MVariable('x', 1) }).layout(p, origin, font, 1);
    // The space before and after a letter depends on the letter and is scaled by the space of the
    // italic font.
    EXPECT_EQ(x.width(), letterLeadingSpace(u, 'x') + wx + letterTrailingSpace(u, 'x'));
    // Height and depth are those of an upright "+", not of the letter itself, so lists of
    // different letters line up.
    EXPECT_EQ(x.height(), plus.height());
    EXPECT_EQ(x.depth(), plus.depth());

    const MTextExtent xy = list({ MVariable('x', 1), MVariable('y', 1) }).layout(p, origin, font, 1);
    // Only the outer edges get letter spacing: the space before x and the one after y. Nothing is
    // added between the two letters.
    EXPECT_EQ(xy.width(), letterLeadingSpace(u, 'x') + wx + wy + letterTrailingSpace(u, 'y'));

    const MTextExtent x2y = list({ MVariable('x', 2), MVariable('y', 1) }).layout(p, origin, font, 1);
    const int exponent = width(p, exponentFont, "2");
    // An exponent brings back the trailing space of its letter and adds a third of the script
    // font's space twice. Each third is rounded down by itself: a space of 50 gives 16 + 16 = 32,
    // not 100 / 3 = 33.
    EXPECT_EQ(x2y.width(), letterLeadingSpace(u, 'x') + wx + letterTrailingSpace(u, 'x') + sw / 3
                               + (sw / 3 + exponent) + wy + letterTrailingSpace(u, 'y'));
    // The raised exponent does not enlarge the height.
    EXPECT_EQ(x2y.height(), plus.height());

    // A subscript only adds depth and its own width.
    MVariableList subscripted = list({ MVariable('x', 1, new MMathObject(MExpression("1"))) });
    const MTextExtent xs = subscripted.layout(p, origin, font, 1);
    MMathObject probe{ MExpression("1") };
    // The probe stands in for the subscript, so it needs the subscript size before it is measured.
    probe.setFontSize(subscriptPixelSize(font));
    const MTextExtent r = probe.measure();
    EXPECT_EQ(xs.width(), x.width() + r.width());
    // The subscript reaches down by its height less one script space: 150 high with a space of 40
    // gives 110. The depth of the "+" stays the lower limit.
    EXPECT_EQ(xs.depth(), qMax(plus.depth(), r.height() - sw));

    MIntPoint pen(100, -600);
    const MTextExtent painted = list({ MVariable('x', 2), MVariable('y', 1) }).draw(p, pen, 0);
    EXPECT_EQ(painted, x2y);
    EXPECT_EQ(pen, MIntPoint(100 + x2y.width(), -600));
    EXPECT_TRUE(hasInk(canvas.finish()));
    // An empty list takes no room at all; it doesn't get the height of the "+" either.
    EXPECT_EQ(MVariableList().layout(p, origin, font, 1), MTextExtent(0, 0, 0));
}

TEST(MathLayoutTest, TermCoefficientsAndCache)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MIntPoint origin(0, 0);
    const MVariableList x = list({ MVariable('x', 1) });
    const int wx = x.layout(p, origin, font, 1).width();
    const int minus = width(p, symbolFont(font, false), symbolText(kSymbolMinus));

    MTerm negative("-x");
    // The coefficient -1 shows as its minus alone, without the 1.
    EXPECT_EQ(negative.layout(p, origin, font, false, false, true).width(), minus + wx);
    // The first measurement is cached. Without dropping it, the call with the other flag could
    // return the width that still includes the minus.
    negative.invalidateLayout();
    EXPECT_EQ(negative.layout(p, origin, font, true, false, true).width(), wx);
    MTerm unit("x");
    EXPECT_EQ(unit.layout(p, origin, font, false, false, true).width(), wx);
    MTerm degree(27, 1, 1);
    // Unlike x, whose coefficient 1 takes no room, this term must come out wider than its variable
    // list alone.
    EXPECT_GT(degree.layout(p, origin, font, false, false, true).width(),
              list({ MVariable(27, 1) }).layout(p, origin, font, 1).width());

    // Measuring twice returns the cached extent; painting lays out again.
    MTerm three("3x");
    const MTextExtent first = three.layout(p, origin, font, false, false, true);
    EXPECT_TRUE(three.extentValid());
    EXPECT_EQ(three.layout(p, origin, font, false, false, true), first);
    MIntPoint pen(0, -400);
    EXPECT_EQ(three.draw(p, pen, 0), first);
    EXPECT_EQ(pen.x, first.width());
    three.simplify(kSimplifySmallest);
    three.setCoefficient(MNumber(4));
    // An extent measured for 3x must not survive the change to 4x, or later layouts would use a
    // stale width. The check covers simplify() and setCoefficient() together.
    EXPECT_FALSE(three.extentValid());
    EXPECT_TRUE(hasInk(canvas.finish()));
}

}  // namespace mathlayout_test
