// The letter rule over the worksheet font at the sizes its math is set in,
// the blanks it measures on inks of known places, and its planted faults:
// an exponent a word space off its letter, and a letter set against its
// coefficient.

#include "letterrule.h"

#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"
#include "util/twipspainter.h"
#include "../../util/paintingtesting.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace letterrule_test {

namespace {

// The worksheets' text and math, the overlays of figures and the answers
// of the scatter plots.
constexpr int kWorksheetSizes[] = { 240, 200, 180 };

QFont worksheetFont(int size)
{
    QFont font = defaultFont();
    font.setPixelSize(size);
    return font;
}

QImage blankWindow(int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void inkRect(QImage& image, const QRect& rect)
{
    QPainter painter(&image);
    painter.fillRect(rect, Qt::black);
}

// A run of the font drawn with its baseline start at the point of a window
// a twip a pixel, over what is there already.
QImage withRun(const QImage& under, const QFont& font, const QString& text, const MIntPoint& at, const QRect& window)
{
    const QImage run = paintedTwipsWindow(window.left(), window.top(), window.width(), window.height(), 1,
                                          [&](QPainter* painter) {
                                              MIntPoint pen = at;
                                              drawTextRun(painter, font, text, pen, 0);
                                          });
    QImage both = under.copy();
    QPainter painter(&both);
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.drawImage(0, 0, run);
    return both;
}

} // namespace

TEST(LetterRule, EveryLetterOfTheWorksheetFontStandsCloseToItsCoefficientAndItsExponent)
{
    for (int size : kWorksheetSizes) {
        const QStringList problems = checkLetterSpacing(worksheetFont(size));
        EXPECT_TRUE(problems.isEmpty()) << "at " << size << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LetterRule, MeasuresTheBlankBetweenTwoInksEveryWayAndAcross)
{
    struct Case
    {
        const char* name;
        QRect second;
        double clear;
        int across;
    };
    // The first ink covers columns 10 to 19 and rows 10 to 19.
    const Case cases[] = {
        { "beside, touching", QRect(20, 10, 5, 10), 0.0, 0 },
        { "beside, three columns clear", QRect(23, 12, 5, 5), 3.0, 3 },
        // From (19, 10) to (23, 5).
        { "above and right, a diagonal apart", QRect(23, 0, 5, 6), std::sqrt(41.0) - 1, 3 },
        { "under and reaching back", QRect(5, 25, 30, 5), 5.0, -15 },
    };
    for (const Case& c : cases) {
        QImage before = blankWindow();
        inkRect(before, QRect(10, 10, 10, 10));
        QImage after = before.copy();
        inkRect(after, c.second);
        const MInkBlank blank = inkBlank(before, after);
        ASSERT_TRUE(blank.found) << c.name;
        EXPECT_NEAR(blank.clear, c.clear, 0.01) << c.name;
        EXPECT_EQ(blank.across, c.across) << c.name;
    }
    EXPECT_FALSE(inkBlank(blankWindow(), blankWindow()).found);
}

// The faults the rule is for, set by hand with the font's own runs: the
// exponent of f where the letter's trailing share (nine tenths of a space)
// put it, and an A drawn right at the end of its coefficient, where its
// foot reaches back to the digit.
TEST(LetterRule, AnExponentAWordSpaceOffAndALetterAgainstItsCoefficientBreakIt)
{
    const QFont font = worksheetFont(240);
    const QFont digitFont = symbolFont(font, false);
    const QFont letter = italicFont(font);
    const QFont exponent = scriptFont(symbolFont(font, false));
    MScratchTwipsPainter scratch;
    QPainter* p = scratch.painter();
    const MLetterBounds bounds = letterBounds(spaceWidth(p, font));
    const QRect window(-240, 480, 960, 720);
    MIntPoint scratchPen(0, 0);
    const int coefficient = drawTextRun(p, digitFont, QStringLiteral("24"), scratchPen, 1).width();
    const int f = drawTextRun(p, letter, QStringLiteral("f"), scratchPen, 1).width();
    const int share = spaceWidth(p, letter) * 9 / 10;
    const int gap = spaceWidth(p, exponent) / 3;

    const QImage digits =
        withRun(blankWindow(window.width(), window.height()), digitFont, QStringLiteral("24"), MIntPoint(0, 0), window);
    const QImage withF = withRun(digits, letter, QStringLiteral("f"), MIntPoint(coefficient, 0), window);
    const QImage detached = withRun(withF, exponent, QStringLiteral("2"),
                                    MIntPoint(coefficient + f + share + gap, variableExponentRaise(font)), window);
    // The hook of f keeps no blank inside its advance, nor does the 2 much.
    const MInkBlank exponentBlank = inkBlank(withF, detached);
    EXPECT_GT(exponentBlank.across, bounds.mostLaid);
    EXPECT_GE(exponentBlank.clear, bounds.leastClear);

    const QImage withA = withRun(digits, letter, QStringLiteral("A"), MIntPoint(coefficient, 0), window);
    const MInkBlank letterBlank = inkBlank(digits, withA);
    EXPECT_LT(letterBlank.clear, bounds.leastClear);
    EXPECT_LE(letterBlank.across, bounds.mostLaid);
}

} // namespace letterrule_test
