/*
 * Checks the lengths that formula layout derives from a font, and the delimiters, radical and
 * angle brackets drawn from them. Some measures need only the font, others a painter, which a
 * canvas supplies. The drawing functions return an extent and take a flag: with 1 they only
 * measure and leave the pen position alone, with 0 they draw and advance it. Expected glyph widths
 * come from the same text-run measuring, so they follow whichever face is installed.
 */
#include "paintingtesting.h"

#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mathmetrics_test {

namespace {

QFont fontOf(const char* family, int pixelSize)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    return f;
}

int measuredWidth(QPainter* painter, const QFont& font, const char* text)
{
    // The run needs a pen position, but only its width is wanted here, so a throwaway point is
    // passed.
    MIntPoint scratch(0, 0);
    return drawTextRun(painter, font, text, scratch, 1).width();
}

} // namespace

TEST(MathMetricsTest, MeasuresOfTheDefaultFont)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont font = defaultFont();
    EXPECT_EQ(fontLineHeight(font), 274);
    EXPECT_EQ(fractionShift(font), 164);
    EXPECT_EQ(ruleWidth(font), 10);
    EXPECT_EQ(variableExponentRaise(font), 106);
    EXPECT_EQ(numeratorRise(p, font), 106);
    EXPECT_EQ(denominatorDrop(p, font), -52);
    EXPECT_EQ(letterXDepth(p, font), 58);
    EXPECT_EQ(halfLetterHHeight(p, font), 137);
    EXPECT_EQ(letterMWidth(p, font), measuredWidth(p, font, "m"));
    EXPECT_EQ(halfLetterXWidth(p, font), measuredWidth(p, font, "x") / 2);
    EXPECT_EQ(fontLineHeight(fontOf("Symbol", 240)), 293);
    // The height scales with the pixel size: 274 * 160 / 240 is 182.7, rounded to 183.
    EXPECT_EQ(fontLineHeight(fontOf("Times New Roman", 160)), 183);
    QFont pointSized("Times New Roman");
    pointSized.setPointSize(12);
    // A font set in points has no pixel size to scale from, so its height is 0.
    EXPECT_EQ(fontLineHeight(pointSized), 0);
}

TEST(MathMetricsTest, ExponentRaiseFollowsTheSymbolSwitch)
{
    TwipsCanvas canvas;
    EXPECT_EQ(exponentRaise(canvas.get(), defaultFont()), 149);
    setUseUnicodeSymbols(true);
    EXPECT_EQ(exponentRaise(canvas.get(), defaultFont()), 130);
    // The switch is process-wide and would alter later tests. The EXPECT checks above do not leave
    // the function on failure, so this reset is still reached.
    setUseUnicodeSymbols(false);
}

TEST(MathMetricsTest, RulePenTakesThePainterColour)
{
    TwipsCanvas canvas;
    // The odd width of 99 shows that only the colour is taken from the painter; the width of 10
    // comes from the font.
    canvas.get()->setPen(QPen(QColor(10, 20, 30), 99));
    const QPen pen = rulePen(canvas.get(), defaultFont());
    EXPECT_EQ(pen.color(), QColor(10, 20, 30));
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
}

TEST(MathMetricsTest, RadicalSignPoints)
{
    MIntPoint points[5];
    radicalSignPoints(300, 200, points);
    // The y values run from 0 to 300, the first argument, and the x values from 0 to 200, the
    // second.
    const MIntPoint expected[5] = { { 0, 90 }, { 40, 120 }, { 125, 0 }, { 200, 300 }, { 150, 120 } };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(points[i], expected[i]) << i;
}

TEST(MathMetricsTest, StretchedDelimiterWidth)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont font = defaultFont();
    const QFont symbol = fontOf("Symbol", 240);
    const int g = measuredWidth(p, font, "(");
    const int gs = measuredWidth(p, symbol, "(");
    const MTextExtent target(500, 900, 300);
    MIntPoint pen(40, -80);
    // Width percent 0: 82 (46 for Symbol) percent of the glyph, whatever the target.
    EXPECT_EQ(drawStretchedDelimiter(p, font, "(", pen, target, 1, 1, 0),
              MTextExtent((g * 82 + 50) / 100, 900, 300));
    EXPECT_EQ(drawStretchedDelimiter(p, symbol, "(", pen, target, 1, 1, 0).width(),
              (gs * 46 + 50) / 100);
    // The glyph grows by the percentage of its stretch factor 900 / 274.
    const int raw = g + (900 * g * 15 / 274) / 100;
    // Integer division makes the order matter. For g = 80, 900 * 80 * 15 / 274 is 3941, then 39,
    // so raw is 119 and the width (119 * 82 + 50) / 100 = 98. The 50 rounds to nearest.
    EXPECT_EQ(drawStretchedParenthesis(p, pen, font, target, 1, 1).width(), (raw * 82 + 50) / 100);
    EXPECT_EQ(pen, MIntPoint(40, -80));
}

TEST(MathMetricsTest, FittedDelimiterBoxReachesBelowTheTarget)
{
    const QFont font = defaultFont();
    for (int t : { 274, 600, 1500 }) {
        const MTextExtent target(0, t, t / 4);
        const MIntPoint pen(0, -1000);
        const MDelimiterBox fitted = stretchedDelimiterBox(font, pen, target, 50, 1);
        EXPECT_GT(fitted.height, t);
        // y grows upward, so lower means smaller. For t = 600 the depth is 150 and the overshoot
        // 9, which puts the bottom at -1000 - 150 - 9 = -1159. Integer box fields explain the
        // tolerance of one.
        const double expectedBottom = pen.y - target.depth() - 0.015 * t;
        EXPECT_LE(std::fabs(fitted.bottom() - expectedBottom), 1.0) << t;
        const MDelimiterBox plain = stretchedDelimiterBox(font, pen, target, 50, 0);
        EXPECT_EQ(plain.top, pen.y + target.ascent());
        EXPECT_EQ(plain.height, t);
    }
}

TEST(MathMetricsTest, DrawingADelimiterInksItsBoxAndMovesThePen)
{
    TwipsCanvas canvas(100, 200);
    MIntPoint pen(300, -1800);
    const MTextExtent target(0, 1200, 300);
    const MTextExtent e = drawStretchedParenthesis(canvas.get(), pen, defaultFont(), target, 1, 0);
    EXPECT_EQ(pen.x, 300 + e.width());
    EXPECT_EQ(e.height(), 1200);
    EXPECT_EQ(e.depth(), 300);
    QImage image = canvas.finish().convertToFormat(QImage::Format_ARGB32);
    int top = 0, bottom = 0, left = 0, right = 0;
    findContentBounds(image, top, bottom, left, right, 0xFFFFFFFFu);
    // The target spans page y -2100 to -900, that is pixels 60 to 140.
    const int inkTop = top;
    // The bounds come back as margins, so the lower one is subtracted from the image height to get
    // a row.
    const int inkBottom = image.height() - bottom;
    EXPECT_NEAR(inkTop, 60, 6);
    EXPECT_NEAR(inkBottom, 141, 6);
    EXPECT_GE(left, 300 / 15 - 1);
}

TEST(MathMetricsTest, AngleBracket)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    const QFont font = defaultFont();
    const int b = spaceWidth(p, font);
    MIntPoint pen(0, -500);
    const MTextExtent empty = drawAngleBracket(MTextExtent(), true, p, pen, font, 1);
    // The bracket is smaller than its content by fixed parts of a space. With b = 60 the height
    // drops by 30 + 10 and the depth by 10, so empty content ends at -40 and -10, without clamping
    // to zero.
    EXPECT_EQ(empty, MTextExtent(b, -(b / 2) - (b / 6), -(b / 6)));
    EXPECT_LT(empty.height(), 0);
    EXPECT_LT(empty.depth(), 0);
    EXPECT_EQ(pen, MIntPoint(0, -500));
    const QPen kept(Qt::red, 3);
    // A distinctive pen shows that drawing puts the painter's own pen back.
    p->setPen(kept);
    const MTextExtent e = drawAngleBracket(MTextExtent(100, 274, 58), false, p, pen, font, 0);
    EXPECT_EQ(e, MTextExtent(b, 274 - b / 2 - b / 6, 58 - b / 6));
    EXPECT_EQ(pen, MIntPoint(b, -500));
    EXPECT_EQ(p->pen(), kept);
}

}  // namespace mathmetrics_test
