// Expression layout and painting. Widths depend on the installed fonts, so
// every width expected here is built from measured text runs or from the
// extents of the children; heights and depths derived from pixel sizes are
// exact. Drawings are compared as ink of two renderings on one machine.

#include "expressiontesting.h"
#include "mathtesting.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mnotationstyles.h"

#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

namespace mexpression_layout_test {

namespace {

// Where the tests draw: well inside a 400 x 200 pixel canvas (15 twips a pixel).
const MIntPoint kDrawAt(300, -1800);

// Measures a text without painting it: the last argument 1 only measures, while 0 paints. The
// origin is local, so the caller's pen is not involved.
MTextExtent run(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, 1);
}

// The expression is taken by reference because layout stores the extent in the node. A second call
// on the same node returns that stored extent until invalidateLayout() is called, so use a fresh
// node when the style or the font changes.
MTextExtent measureOf(MExpression& e, QPainter* painter, const QFont& font = defaultFont(), bool parens = false)
{
    MIntPoint origin(0, 0);
    return e.layout(painter, origin, font, MLayoutOptions::measure().inParentheses(parens));
}

// The image of one expression drawn at kDrawAt.
QImage drawn(MExpression e)
{
    TwipsCanvas canvas(400, 200);
    MIntPoint pen = kDrawAt;
    e.draw(canvas.get(), pen, 0);
    return canvas.finish().copy();
}

// Works on its own copy, so one expression can be given several styles without one changing the
// other.
MExpression withOption(MExpression e, int code)
{
    e.setOption(code, false);
    return e;
}

} // namespace

TEST(ExpressionLayoutTest, DrawingAdvancesThePenByTheWidthAndMeasuringLeavesIt)
{
    const char* const texts[] = { "x^2 + 3x - 1", "(2x+1)/(x-3)", "sin(x+1)", "sqrt(x)", "root(3, x)", "log(2, x)",
                                  "ln(z)", "abs(x-1)", "norm(v)", "floor(x)", "factorial(n)", "perm(5, 2)",
                                  "comb(5, 2)", "compose(f, g)", "lagrange(2, f)", "leibniz(1, e^x, x)",
                                  "lim(x, 0, f, -1)", "asin(x)", "2(x+1)" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MExpression e(text);
        ASSERT_TRUE(e.isValid());
        TwipsCanvas canvas(400, 200);
        MIntPoint pen = kDrawAt;
        const MTextExtent measured = e.layout(canvas.get(), pen, defaultFont(), MLayoutOptions::measure());
        EXPECT_EQ(pen, kDrawAt);
        EXPECT_TRUE(e.layoutValid());
        EXPECT_GT(measured.width(), 0);
        // Without this, the paint pass would start from the extent stored by the measuring pass,
        // and the comparison below would prove less.
        e.invalidateLayout();
        const MTextExtent painted = e.draw(canvas.get(), pen, 0);
        EXPECT_EQ(painted, measured);
        // Only x moves, by exactly the measured width; the pen stays on the same baseline.
        EXPECT_EQ(pen, MIntPoint(kDrawAt.x + measured.width(), kDrawAt.y));
    }
}

TEST(ExpressionLayoutTest, MeasuringReturnsTheCachedExtentUntilInvalidated)
{
    TwipsCanvas canvas;
    MExpression e("x + 1");
    // The true extent is taken first, because the planted one replaces it in the node.
    const MTextExtent real = measureOf(e, canvas.get());
    // A planted extent is returned as it is: the children are not asked.
    e.setCachedExtent(MTextExtent(1, 2, 1));
    EXPECT_EQ(measureOf(e, canvas.get()), MTextExtent(1, 2, 1));
    e.invalidateLayout();
    EXPECT_EQ(measureOf(e, canvas.get()), real);
}

TEST(ExpressionLayoutTest, AnInvalidNodePaintsIllegalExpression)
{
    TwipsCanvas canvas;
    // Text that cannot be parsed still gives an expression object, and laying it out must show the
    // message in place of nothing.
    MExpression e("2x +");
    ASSERT_FALSE(e.isValid());
    EXPECT_EQ(measureOf(e, canvas.get()), run(canvas.get(), defaultFont(), "Illegal Expression"));
}

TEST(ExpressionLayoutTest, AbsoluteValueBarsScaleWithThePixelSize)
{
    // At 240: 4 gaps of 50 and 2 bars of 12 wide, 10 above and below, and
    // the half bar width that the square ends paint past each end.
    const struct {
        // The extra sizes grow in step with the pixel size. At 240 the width is 4 * 50 + 2 * 12 =
        // 224, the height 2 * 10 + 12 = 32 and the depth 10 + 6 = 16; 480 doubles them and 120
        // halves them.
        int pixelSize;
        int extraWidth;
        int extraHeight;
        int extraDepth;
    } cases[] = { { 240, 224, 32, 16 }, { 480, 448, 64, 32 }, { 120, 112, 16, 8 } };
    TwipsCanvas canvas;
    for (const auto& c : cases) {
        QFont font = defaultFont();
        font.setPixelSize(c.pixelSize);
        // The child is made anew for each size, so an extent stored under the previous font size
        // cannot be returned.
        MExpression child("x - 1");
        const MTextExtent inner = measureOf(child, canvas.get(), font);
        MExpression e = unary(kExpressionAbsoluteValue, child);
        MIntPoint pen(0, 0);
        const MTextExtent bars = e.layoutAbsoluteValue(canvas.get(), pen, font, true);
        EXPECT_EQ(bars, MTextExtent(inner.width() + c.extraWidth, inner.height() + c.extraHeight,
                                    inner.depth() + c.extraDepth));
    }
}

TEST(ExpressionLayoutTest, StackedNegativeFractionPullsTheMinusOutOnlyUnderStyle101)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression minusThreeQuarters = node(kExpressionQuotient, MExpression(-3), MExpression(4));
    minusThreeQuarters.setOption(kNoNegativeParens, false);
    MExpression threeQuarters = node(kExpressionQuotient, MExpression(3), MExpression(4));
    threeQuarters.setOption(kNoNegativeParens, false);
    const MTextExtent minus = run(p, symbolFont(font, false), symbolText(kSymbolMinus));
    // The multiplication comes first, so integer division loses less than one unit: a space of 50
    // gives 150 / 4 = 37.
    const int gap = 3 * spaceWidth(p, font) / 4;

    // Style 101: a separate minus and a gap, then the fraction 3/4.
    MExpression pulled = withOption(minusThreeQuarters, kQuotientStacked);
    const MTextExtent positive = measureOf(threeQuarters, p);
    EXPECT_EQ(measureOf(pulled, p).width(), minus.width() + gap + positive.width());
    // The expected picture is put together by hand: the minus moves the pen by its width, the gap
    // is added, and 3/4 is drawn from there. Equal ink shows that the parts stand in the right
    // places, which the width alone cannot.
    TwipsCanvas expected(400, 200);
    MIntPoint pen = kDrawAt;
    drawTextRun(expected.get(), symbolFont(font, false), symbolText(kSymbolMinus), pen, 0);
    pen.x += gap;
    threeQuarters.draw(expected.get(), pen, 0);
    EXPECT_EQ(drawn(pulled), expected.finish());

    // Style 103: the sign stays on the numerator, over the bar.
    MExpression kept = withOption(minusThreeQuarters, kQuotientStackedTerms);
    // The bar runs this far past the wider part on each side. The minus counts towards the
    // numerator's width here, so it is inside the maximum and not added in front.
    const int pad = 20;
    MExpression four(4);
    EXPECT_EQ(measureOf(kept, p).width(),
              2 * pad + qMax(minus.width() + run(p, symbolFont(font, false), "3").width(), measureOf(four, p).width()));
    EXPECT_NE(drawn(kept), drawn(pulled));
}

TEST(ExpressionLayoutTest, StackedQuotientExtentFollowsTheFontMeasures)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression e("(2x+1)/(x-3)");
    MExpression top("2x+1");
    MExpression bottom("x-3");
    const MTextExtent q = measureOf(top, p, font);
    const MTextExtent r = measureOf(bottom, p, font);
    // The distance between the two baselines. With ascents of 100, depths of 20, a numerator rise
    // of 50 and a denominator drop of 40 it is 20 + 50 + 40 + 100 = 210. The whole height is then
    // 20 + 100 + 210 = 330, of which 120 + 40 = 160 lie below the quotient's own baseline.
    const int rise = q.depth() + numeratorRise(p, font) + denominatorDrop(p, font) + r.ascent();
    EXPECT_EQ(measureOf(e, p), MTextExtent(40 + qMax(q.width(), r.width()), r.depth() + q.ascent() + rise,
                                           r.height() + denominatorDrop(p, font)));
}

TEST(ExpressionLayoutTest, ProductSignsFollowTheStyle)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont symbols = symbolFont(defaultFont(), false);
    MExpression x("x");
    MExpression y("y");
    MExpression three(3);
    // The spaces on both sides belong to the run, so they are measured in the symbol font together
    // with the sign.
    const int dot = run(p, symbols, " " + symbolText(kSymbolDotOperator) + " ").width();
    const int times = run(p, symbols, " " + symbolText(kSymbolTimes) + " ").width();
    const struct {
        MExpression product;
        int style;
        int sign;
        const MExpression* left;
        const MExpression* right;
    } cases[] = {
        { node(kExpressionProduct, three, x), kProductDot, 0, &three, &x },
        { node(kExpressionProduct, x, y), kProductDot, dot, &x, &y },
        { node(kExpressionProduct, x, y), kProductTimes, times, &x, &y },
    };
    // A number before a letter gets no sign even under the dot style, so the sign width for 3x is
    // 0. Copies are measured because layout writes to the node and the table is const.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        MExpression e = withOption(c.product, c.style);
        MExpression l(*c.left);
        MExpression r(*c.right);
        EXPECT_EQ(measureOf(e, p).width(), measureOf(l, p).width() + c.sign + measureOf(r, p).width());
    }
}

TEST(ExpressionLayoutTest, AnUnknownProductSignGivesAnEmptyExtent)
{
    TwipsCanvas canvas;
    MExpression e = node(kExpressionProduct, MExpression("x"), MExpression("y"));
    int codes[MExpression::kOptionCount];
    // The options are read and written back as a whole, so that only slot 1, the product style,
    // differs from what the node had.
    e.getOptions(codes);
    for (int style : { 0, 200, 204, 301 }) {
        codes[1] = style;
        e.setOptions(codes);
        // Drops the extent of the style before, so that each style is really measured.
        e.invalidateLayout();
        EXPECT_EQ(measureOf(e, canvas.get()), MTextExtent()) << style;
    }
}

TEST(ExpressionLayoutTest, PowerRaisesTheExponentInTheScriptFont)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression x("x");
    MExpression two(2);
    const MTextExtent base = measureOf(x, p, font);
    const MTextExtent exponent = measureOf(two, p, scriptFont(font));
    const int raise = exponentRaise(p, font);
    MExpression square("x^2");
    const MTextExtent e = measureOf(square, p, font);
    EXPECT_EQ(e.width(), base.width() + spaceWidth(p, scriptFont(font)) / 3 + exponent.width());
    // The exponent adds height only where it reaches above the base. With a base ascent of 150, an
    // exponent 120 high and a raise of 90 the ascent is 150 + 30 = 180; an exponent 80 high would
    // add nothing. The depth is that of the base in either case.
    EXPECT_EQ(e.ascent(), base.ascent() + qMax(0, exponent.height() - raise));
    EXPECT_EQ(e.depth(), base.depth());
}

TEST(ExpressionLayoutTest, TrigArgumentsAreEnclosedOnlyWhenCompound)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    const int head = run(p, font, "sin").width() + spaceWidth(p, font);
    MExpression sum("x+1");
    MExpression x("x");
    MExpression sinSum("sin(x+1)");
    MExpression sinX("sin(x)");
    // The flag true measures x + 1 with its parentheses, while the single x below is measured
    // bare. Both follow the same head, the function name and one space.
    EXPECT_EQ(measureOf(sinSum, p).width(), head + measureOf(sum, p, font, true).width());
    EXPECT_EQ(measureOf(sinX, p).width(), head + measureOf(x, p).width());
}

TEST(ExpressionLayoutTest, RootsShowAnIndexOnlyWhenNotSquare)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    const int m = letterMWidth(p, font);
    MExpression x("x");
    const MTextExtent r = measureOf(x, p);
    MExpression square("sqrt(x)");
    // The sign stands on the letter x's depth above the radicand's bottom;
    // its overbar, a stroke centred on the radicand's height and two gaps,
    // and its mitred bottom vertex are inside the extent, and the bar runs
    // two gaps past the radicand.
    const int g = m / 10;
    const int dx = letterXDepth(p, font);
    const int stroke = ruleWidth(font);
    // The lower vertex counts only when it reaches below the radicand. With both depths 0 and a
    // stroke of 12 the sign itself gives a depth of 24.
    const int depth = qMax(r.depth(), r.depth() - dx + 2 * stroke);
    // Half the stroke is rounded up, so an odd width is not cut off: 13 gives 7.
    const int ascent = dx - r.depth() + r.height() + 2 * g + (stroke + 1) / 2;
    // For an m width of 240 the gap g is 24, and the sign with its gaps adds 72 + 40 + 240 = 352
    // to the radicand's width.
    EXPECT_EQ(measureOf(square, p), MTextExtent(r.width() + 3 * g + m / 6 + m, ascent + depth, depth));
    // A narrow index leaves the size alone but adds ink.
    MExpression cube("root(3, x)");
    EXPECT_EQ(measureOf(cube, p).width(), measureOf(square, p).width());
    EXPECT_NE(drawn(MExpression("root(3, x)")), drawn(MExpression("sqrt(x)")));
}

TEST(ExpressionLayoutTest, LogarithmsShowOnlyOtherBases)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    const QFont script = scriptFont(font);
    const int h = halfLetterXWidth(p, script);
    MExpression x("x");
    MExpression two(2);
    const int arg = measureOf(x, p).width();
    const int log = run(p, uprightFont(font), "log").width();
    MExpression base2("log(2, x)");
    MExpression base10("log(10, x)");
    MExpression natural("ln(x)");
    // Base 10 is left out, so only the two half-letter gaps come on top of the name and the
    // argument. Base 2 adds its digit in the script font and one more gap; ln has a name of its
    // own and shows no base.
    EXPECT_EQ(measureOf(base10, p).width(), log + arg + 2 * h);
    EXPECT_EQ(measureOf(base2, p).width(), log + arg + 2 * h + measureOf(two, p, script).width() + h);
    EXPECT_EQ(measureOf(natural, p).width(), run(p, uprightFont(font), "ln").width() + arg + 2 * h);
}

TEST(ExpressionLayoutTest, NegativeLeadingFractionOfASumIsEnclosedUnder301)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MExpression fraction = node(kExpressionQuotient, MExpression(-1), MExpression(2));
    MExpression sum = node(kExpressionSum, fraction, MExpression("x"));
    MExpression with = withOption(sum, kNegativeParens);
    MExpression without = withOption(sum, kNoNegativeParens);
    MExpression f301 = withOption(fraction, kNegativeParens);
    MExpression f302 = withOption(fraction, kNoNegativeParens);
    // The width of all but the fraction is found by subtraction, so the spacing around the plus
    // need not be known. The same rest must fit the sum without parentheses, which shows that the
    // two styles differ only in the fraction.
    const int rest = measureOf(with, p).width() - measureOf(f301, p, defaultFont(), true).width();
    EXPECT_EQ(measureOf(without, p).width(), rest + measureOf(f302, p).width());
    EXPECT_GT(measureOf(with, p).width(), measureOf(without, p).width());
}

TEST(ExpressionLayoutTest, LagrangeOrdersUpToThreeArePrimes)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression f("f");
    const int fw = measureOf(f, p).width();
    MExpression second("lagrange(2, f)");
    // Order 2 is two prime marks in the italic font, after which half a script space follows.
    EXPECT_EQ(measureOf(second, p).width(),
              fw + run(p, italicFont(font), "''").width() + spaceWidth(p, scriptFont(font)) / 2);
    MExpression fourth("lagrange(4, f)");
    MExpression four(4);
    // From order 4 on, the number itself is set in the script font with parentheses, a third of a
    // script space after the function.
    EXPECT_EQ(measureOf(fourth, p).width(),
              fw + spaceWidth(p, scriptFont(font)) / 3 + measureOf(four, p, scriptFont(font), true).width());
}

TEST(ExpressionLayoutTest, ALimitWithoutTargetSaysSo)
{
    TwipsCanvas canvas;
    // Built by hand with only the variable and the function, so no target is there. The child
    // count is asserted to make sure that this is the case being laid out.
    MExpression limit(kExpressionLimit, new MExpression("x"), new MExpression("f"));
    ASSERT_EQ(limit.childCount(), 2);
    // The message is a red styled run: without descenders it sits on the
    // baseline, so its extent is the styled text's, not the bare run's.
    MFancyText message(CString("Invalid Limit"), defaultFont());
    // The low byte of this colour is red, the reverse of a QRgb value, where the same number would
    // be blue.
    message.setColor(0x0000FF);
    MIntPoint origin(0, 0);
    const MTextExtent styled = message.draw(canvas.get(), origin, 1);
    EXPECT_EQ(styled.depth(), 0);
    EXPECT_EQ(measureOf(limit, canvas.get()), styled);

    // Its ink is red: no dark pixel, some strongly red ones.
    const QImage image = drawn(limit);
    int red = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each comparison adds 0 or 1. Full red counts as red and black as dark, while white
            // and a half-blended edge such as (255, 128, 128) count as neither, so smoothed letter
            // edges do not disturb the result.
            red += qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
            dark += qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(dark, 0);
}

TEST(ExpressionLayoutTest, FactorialAndGreatestIntegerFrameTheirArgument)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression n("n");
    const MTextExtent c = measureOf(n, p);
    MExpression factorial("factorial(n)");
    // The exclamation mark is set at 11/10 of the font size, and no gap lies between it and the
    // argument.
    EXPECT_EQ(measureOf(factorial, p).width(), c.width() + run(p, scaledFont(font, 11, 10), "!").width());
    // Floor brackets (the default style): margins, gaps, lines and feet.
    MExpression floor("floor(n)");
    const int a = 2 * spaceWidth(p, font) / 3;
    // The square ends of the 12-wide lines paint 6 past the corners.
    EXPECT_EQ(measureOf(floor, p), MTextExtent(c.width() + 2 * (50 + 12 + 20 + 20), c.height() + 2 * a + 20 + 12, c.depth() + a + 10 + 6));
}

TEST(ExpressionLayoutTest, PayloadNodesLayOutThroughTheirPayload)
{
    TwipsCanvas canvas;
    for (const char* text : { "vector(1, 2, 3)", "vector(v)", "eval(f, 2)", "integral(x^2, 0, 1)" }) {
        MExpression e(text);
        ASSERT_TRUE(e.isValid()) << text;
        MIntPoint origin(0, 0);
        // The payload is asked directly, and the node must pass on the same extent. The width
        // check keeps two empty extents from counting as a match.
        const MTextExtent own = e.layoutPayload(canvas.get(), origin, defaultFont(), 1);
        EXPECT_GT(own.width(), 0) << text;
        EXPECT_EQ(measureOf(e, canvas.get()), own) << text;
    }
}

TEST(ExpressionLayoutTest, GreatestIntegerBracketsFollowTheStyle)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont& font = defaultFont();
    MExpression n("n");
    MTextExtent c = measureOf(n, p);
    const int a = 2 * spaceWidth(p, font) / 3;
    // The argument is given the margin a above and below before the brackets are measured, because
    // they stretch to the enlarged extent.
    c.grow(0, 2 * a, a);
    MIntPoint origin(0, 0);
    const MTextExtent open = drawStretchedDelimiter(p, font, "[", origin, c, 1, 1, 15);
    const MTextExtent close = drawStretchedDelimiter(p, font, "]", origin, c, 1, 1, 15);
    // The style is held outside the expressions, so it has to be set before each measurement. A
    // new expression is used for each style, since a stored extent would hide the change.
    setNotationStyles(1, 0);
    MExpression single("floor(n)");
    const MTextExtent singleExtent = measureOf(single, p);
    setNotationStyles(2, 0);
    MExpression hollow("floor(n)");
    const MTextExtent hollowExtent = measureOf(hollow, p);
    // Sets the style back to 3 for the tests that follow. The extents are already taken at this
    // point, so the checks below do not depend on it.
    setNotationStyles(3, 0);
    EXPECT_EQ(singleExtent, MTextExtent::beside(MTextExtent::beside(open, c), close));
    EXPECT_GT(hollowExtent.width(), c.width());
    // The hollow brackets are only bounded: they must add width, but may not reach above or below
    // the enlarged argument.
    EXPECT_EQ(hollowExtent.height(), c.height());
}

}  // namespace mexpression_layout_test
