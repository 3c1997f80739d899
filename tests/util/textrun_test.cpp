#include "paintingtesting.h"

#include "util/fonts.h"
#include "util/textrun.h"

#include "support/testthread.h"

#include <QFontMetrics>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace textrun_test {

namespace {

QFont fontOf(const char* family, int pixelSize)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    return f;
}

// The width the installed face gives the text, measured independently.
int measuredWidth(const QImage& device, const QFont& font, const QString& text)
{
    return QFontMetrics(font, const_cast<QImage*>(&device)).horizontalAdvance(text);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

TEST(TextRunTest, HeightAndDepthFollowThePixelSizeOnly)
{
    TwipsCanvas canvas;
    struct Case { const char* family; int size; int depth; int height; } cases[] = {
        { "Times New Roman", 240, 58, 274 }, { "Symbol", 240, 53, 293 },
        { "Times New Roman", 160, 38, 182 }, { "Arial", 240, 58, 274 },
        { "Symbol", 140, 30, 170 },
    };
    for (const Case& c : cases) {
        for (const char* text : { "", "x", "Qgjy", "(" }) {
            MIntPoint pen(0, 0);
            const MTextExtent e = drawTextRun(canvas.get(), fontOf(c.family, c.size), text, pen, 1);
            EXPECT_EQ(e.depth(), c.depth) << c.family << c.size << text;
            EXPECT_EQ(e.height(), c.height) << c.family << c.size << text;
        }
    }
}

TEST(TextRunTest, WidthIsTheMeasuredAdvanceAndThePenMoves)
{
    TwipsCanvas canvas;
    const QFont font = defaultFont();
    const QString text = "x + 12";
    MIntPoint pen(100, -500);
    const MTextExtent measured = drawTextRun(canvas.get(), font, text, pen, 1);
    EXPECT_EQ(pen, MIntPoint(100, -500));
    EXPECT_EQ(measured.width(), measuredWidth(canvas.image, font, text));
    EXPECT_GT(measured.width(), 0);

    const MTextExtent drawn = drawTextRun(canvas.get(), font, text, pen, 0);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(pen, MIntPoint(100 + measured.width(), -500));
    EXPECT_EQ(spaceWidth(canvas.get(), font), measuredWidth(canvas.image, font, " "));
}

// Widths are remembered; each stays the width of its own font and device,
// whichever was measured first: a text font and a symbol font that draws its
// glyphs from a list headed by the same family, sizes, styles and a device
// of another resolution, each measured twice in turn.
TEST(TextRunTest, RememberedWidthsStayThoseOfTheirFontAndDevice)
{
    TwipsCanvas screen;
    QImage fine(200, 200, QImage::Format_ARGB32_Premultiplied);
    fine.setDotsPerMeterX(11811);
    fine.setDotsPerMeterY(11811);
    fine.fill(Qt::white);
    QPainter finePainter(&fine);
    const QFont text = defaultFont();
    const QFont fonts[] = { text, symbolFont(text, false), italicFont(text), scaledFont(text, 2, 3),
                            fontOf("Arial", 240) };
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            for (const char* run : { " ", "x", "12", "(a)" }) {
                SCOPED_TRACE(font.toString().toStdString() + " '" + run + "'");
                const QString glyphs = glyphTextFor(font, run);
                MIntPoint pen(0, 0);
                EXPECT_EQ(drawTextRun(screen.get(), font, run, pen, 1).width(),
                          measuredWidth(screen.image, glyphFontFor(font), glyphs));
                EXPECT_EQ(drawTextRun(&finePainter, font, run, pen, 1).width(),
                          measuredWidth(fine, glyphFontFor(font), glyphs));
            }
        }
    }
}

// A run of a font sized in pixels, measured for the layout on the 96-dpi
// image and drawn once there, is drawn on a finer image and on a PDF writer
// as it was shaped: neither measured nor shaped again. A font sized in
// points has other widths at another resolution, so it is measured anew.
TEST(TextRunTest, ARunMeasuredForTheLayoutIsTheRunPrinted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage fine(200, 200, QImage::Format_ARGB32_Premultiplied);
    fine.setDotsPerMeterX(11811);
    fine.setDotsPerMeterY(11811);
    fine.fill(Qt::white);
    QPdfWriter writer(folder.filePath(QStringLiteral("runs.pdf")));
    QPainter finePainter(&fine);
    QPainter pdfPainter(&writer);
    QFont points = defaultFont();
    points.setPointSize(12);
    struct Case { const char* device; QPainter* painter; QFont font; quint64 measured; quint64 shaped; };
    const Case cases[] = {
        { "finer image", &finePainter, defaultFont(), 0, 0 },
        { "PDF writer", &pdfPainter, defaultFont(), 0, 0 },
        { "PDF writer, points", &pdfPainter, points, 0, 1 },
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        TwipsCanvas screen;
        const QString run = QStringLiteral("x = %1").arg(7300 + serial++);
        MIntPoint pen(0, 0);
        const MTextExtent measured = drawTextRun(screen.get(), c.font, run, pen, 1);
        drawTextRun(screen.get(), c.font, run, pen, 0);
        const MTextRunShapings before = textRunShapings();
        MIntPoint printed(0, -400);
        const MTextExtent drawn = drawTextRun(c.painter, c.font, run, printed, 0);
        EXPECT_EQ(textRunShapings().measured - before.measured, c.measured);
        EXPECT_EQ(textRunShapings().shaped - before.shaped, c.shaped);
        if (c.font.pixelSize() > 0)
            EXPECT_EQ(drawn.width(), measured.width());
    }
}

// Glyphs drawn from their kept run at the top left of a box, stretched as a
// brace or bracket is, land pixel for pixel where text laid out in the box
// lands, drawn again, on an image of another resolution, or waiting in a
// batch of runs.
TEST(TextRunTest, TextFromTheTopOfABoxLandsAsTextLaidOutInIt)
{
    const QFont text = defaultFont();
    const QFont fonts[] = { glyphFontFor(text), glyphFontFor(symbolFont(text, false)) };
    struct Scale { double x; double y; } scales[] = { { 1.0, -1.0 }, { 1.3, -2.6 }, { 0.8, -4.1 } };
    for (int dotsPerMeter : { 3780, 11811 }) {
        for (const QFont& font : fonts) {
            for (const char* glyph : { "{", "}", "(", "[" }) {
                for (const Scale& scale : scales) {
                    SCOPED_TRACE(font.family().toStdString() + " '" + glyph + "' " + std::to_string(scale.y) + " "
                                 + std::to_string(dotsPerMeter));
                    const QString glyphs = glyphTextFor(font, glyph);
                    enum Way { kLaidOut, kFromRun, kInBatch };
                    auto paint = [&](Way way) {
                        QImage image(160, 240, QImage::Format_ARGB32_Premultiplied);
                        image.setDotsPerMeterX(dotsPerMeter);
                        image.setDotsPerMeterY(dotsPerMeter);
                        image.fill(Qt::white);
                        QPainter painter(&image);
                        setUpTwipsPainter(&painter, 0, 1.0);
                        painter.setFont(font);
                        painter.translate(300, -200);
                        painter.scale(scale.x, scale.y);
                        const QRect box(0, 0, 400, 600);
                        std::optional<MTextRunBatch> batch;
                        if (way == kInBatch)
                            batch.emplace(&painter);
                        for (int round = 0; round < 2; ++round) {
                            if (way != kLaidOut)
                                drawTextFromTop(&painter, box, glyphs);
                            else
                                painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, glyphs);
                            painter.translate(500, 0);
                        }
                        batch.reset();
                        painter.end();
                        return image;
                    };
                    const QImage laidOut = paint(kLaidOut);
                    EXPECT_TRUE(hasInk(laidOut));
                    EXPECT_EQ(paint(kFromRun), laidOut);
                    EXPECT_EQ(paint(kInBatch), laidOut);
                }
            }
        }
    }
}

TEST(TextRunTest, EmptyTextKeepsThePenAndThePainterFont)
{
    TwipsCanvas canvas;
    QFont previous("Arial");
    previous.setPixelSize(100);
    canvas.get()->setFont(previous);
    MIntPoint pen(10, -20);
    const MTextExtent e = drawTextRun(canvas.get(), defaultFont(), "", pen, 0);
    EXPECT_EQ(e, MTextExtent(0, 274, 58));
    EXPECT_EQ(pen, MIntPoint(10, -20));
    EXPECT_EQ(canvas.get()->font().family(), "Arial");
    EXPECT_EQ(canvas.get()->font().pixelSize(), 100);
    drawTextRun(canvas.get(), symbolFont(defaultFont(), false), "p", pen, 0);
    EXPECT_EQ(canvas.get()->font().family(), "Arial");
    EXPECT_EQ(canvas.get()->font().pixelSize(), 100);
}

TEST(TextRunTest, SymbolCodesAreMeasuredAndDrawnAsUnicode)
{
    TwipsCanvas canvas;
    const QFont symbol = symbolFont(defaultFont(), false);
    MIntPoint pen(0, -300);
    const MTextExtent e = drawTextRun(canvas.get(), symbol, symbolText(kSymbolPi), pen, 1);
    EXPECT_EQ(e.width(), measuredWidth(canvas.image, glyphFontFor(symbol), QString(QChar(0x03C0))));
    EXPECT_EQ(e.height(), 293);
    drawTextRun(canvas.get(), symbol, symbolText(kSymbolPi), pen, 0);
    EXPECT_TRUE(hasInk(canvas.finish()));
}

TEST(TextRunTest, TextIsDrawnAboveItsBaseline)
{
    // The baseline one inch below the top edge: ink lies above 96 pixels
    // (descender-free text) and starts near the left edge.
    TwipsCanvas canvas(200, 200);
    MIntPoint pen(0, -1440);
    drawTextRun(canvas.get(), defaultFont(), "HHH", pen, 0);
    const QImage& image = canvas.finish();
    int top = 0, bottom = 0, left = 0, right = 0;
    findContentBounds(image.convertToFormat(QImage::Format_ARGB32), top, bottom, left, right,
                      0xFFFFFFFFu);
    EXPECT_LE(image.height() - bottom, 97);
    EXPECT_GE(image.height() - bottom, 94);
    // Cap height of a 16-pixel serif is about 10 to 12 pixels.
    EXPECT_GE(top, 96 - 13);
    EXPECT_LE(top, 96 - 9);
    EXPECT_LE(left, 2);
}

TEST(TextRunTest, LetterSpacing)
{
    struct Case { char letter; int leading; int trailing; } cases[] = {
        { 3, 20, 0 }, { 'M', 12, 24 }, { 'N', 12, 24 }, { 'g', 12, 0 }, { 'x', 12, 0 },
        { 'f', 48, 54 }, { 'j', 36, 12 }, { 'p', 30, 0 }, { 'y', 24, 0 }, { 1, 0, 15 },
        { 2, 0, 33 }, { 'F', 0, 20 }, { 'd', 0, 20 }, { 'T', 0, 30 }, { 'l', 0, 12 },
        { 'a', 0, 0 }, { 0, 0, 0 }, { char(0xE9), 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterLeadingSpace(60, c.letter), c.leading) << int(c.letter);
        EXPECT_EQ(letterTrailingSpace(60, c.letter), c.trailing) << int(c.letter);
    }
    EXPECT_EQ(letterLeadingSpace(7, 'f'), 5);
}

TEST(TextRunTest, FindContentBounds)
{
    QImage image(10, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    int top = -1, bottom = -1, left = -1, right = -1;
    findContentBounds(image, top, bottom, left, right, 0);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 8);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);

    image.setPixel(2, 1, 0xFF000000);
    image.setPixel(6, 5, 0xFF000000);
    findContentBounds(image, top, bottom, left, right, 0);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 3);
}

TEST(TextRunTest, DebugDrawingsRestoreThePainter)
{
    TwipsCanvas canvas;
    const QPen pen(Qt::green, 7);
    canvas.get()->setPen(pen);
    drawDebugGrid(canvas.get());
    EXPECT_EQ(canvas.get()->pen(), pen);
    drawExtentOutline(canvas.get(), MIntPoint(200, -600), MTextExtent(300, 274, 58), 0xFF0000FFu);
    EXPECT_EQ(canvas.get()->pen(), pen);
    EXPECT_TRUE(hasInk(canvas.finish()));
}

TEST(TextRunTest, WorkerThreadsMeasureOnImagesWithTheirOwnFonts)
{
    TwipsCanvas canvas;
    MIntPoint pen(0, 0);
    const MTextExtent expected = drawTextRun(canvas.get(), defaultFont(), "x^2 + 3", pen, 1);
    constexpr int kThreads = 6;
    MTextExtent results[kThreads];
    const QFont* fonts[kThreads] = {};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.push_back(startTestThread([&results, &fonts, i] {
            TwipsCanvas local;
            for (int k = 0; k < 20; ++k) {
                MIntPoint at(0, -300);
                results[i] = drawTextRun(local.get(), defaultFont(), "x^2 + 3", at, 0);
            }
            fonts[i] = &defaultFont();
        }));
    }
    for (auto& t : threads)
        waitForTestThread(*t);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(results[i], expected) << i;
        // A finished thread's identity may be reused by a later one, so only
        // the difference from this live thread's font is certain.
        EXPECT_NE(fonts[i], &defaultFont()) << i;
    }
}

namespace {

// Runs in two fonts and two inks, on two baselines and under a turned
// painter, as math draws them; with a rule drawn over the first ones part
// way through.
void drawMixedRuns(QPainter* painter, bool batched)
{
    std::unique_ptr<MTextRunBatch> batch;
    if (batched)
        batch = std::make_unique<MTextRunBatch>(painter);
    const QFont serif = fontOf("Liberation Serif", 240);
    const QFont symbols = symbolFont(serif, false);
    MIntPoint pen(100, -400);
    drawTextRun(painter, serif, QStringLiteral("12)  "), pen, 0);
    drawTextRun(painter, symbols, QStringLiteral("345"), pen, 0);
    drawTextRun(painter, symbols, QStringLiteral(" + "), pen, 0);
    {
        const MScopedPainterPen red(painter, QPen(QColor(255, 10, 10)));
        drawTextRun(painter, symbols, QStringLiteral("678"), pen, 0);
    }
    // The rule lies over the runs before it, as drawn at once.
    flushTextRuns(painter);
    painter->drawLine(100, -480, pen.x, -480);
    MIntPoint below(100, -900);
    drawTextRun(painter, symbols, QStringLiteral("1023"), below, 0);
    painter->translate(1500, 0);
    MIntPoint turned(100, -900);
    drawTextRun(painter, serif, QStringLiteral("x"), turned, 0);
    painter->translate(-1500, 0);
}

} // namespace

// A batch draws its runs on the same pixels as drawing each at once, in the
// same order with the drawing between them, and leaves the painter as it was.
TEST(TextRunTest, BatchedRunsLandWhereRunsDrawnAtOnceLand)
{
    TwipsCanvas direct(300, 120, 1.0);
    drawMixedRuns(direct.get(), false);
    TwipsCanvas batched(300, 120, 1.0);
    const QTransform transform = batched.get()->worldTransform();
    const QPen pen = batched.get()->pen();
    drawMixedRuns(batched.get(), true);
    EXPECT_EQ(batched.get()->worldTransform(), transform);
    EXPECT_EQ(batched.get()->pen(), pen);
    const QImage& expected = direct.finish();
    ASSERT_TRUE(hasInk(expected));
    EXPECT_EQ(batched.finish(), expected);
}

// Runs wait only while the batch lives and only on its painter; a run drawn
// without a batch, or inside MUnbatchedTextRuns, is on the picture at once.
TEST(TextRunTest, RunsWaitOnlyInTheirBatch)
{
    const QFont serif = fontOf("Liberation Serif", 240);
    TwipsCanvas canvas(200, 80, 1.0);
    TwipsCanvas other(200, 80, 1.0);
    {
        const MTextRunBatch batch(canvas.get());
        MIntPoint pen(100, -400);
        drawTextRun(canvas.get(), serif, QStringLiteral("x"), pen, 0);
        EXPECT_FALSE(hasInk(canvas.image)) << "the run waits";
        MIntPoint elsewhere(100, -400);
        drawTextRun(other.get(), serif, QStringLiteral("x"), elsewhere, 0);
        EXPECT_TRUE(hasInk(other.image)) << "another painter draws at once";
        {
            const MUnbatchedTextRuns unbatched(canvas.get());
            EXPECT_TRUE(hasInk(canvas.image)) << "the waiting run is drawn first";
            canvas.image.fill(Qt::white);
            MIntPoint at(100, -400);
            drawTextRun(canvas.get(), serif, QStringLiteral("y"), at, 0);
            EXPECT_TRUE(hasInk(canvas.image)) << "unbatched, a run is drawn at once";
        }
        canvas.image.fill(Qt::white);
        const MTextRunBatch inner(canvas.get());
        MIntPoint again(100, -400);
        drawTextRun(canvas.get(), serif, QStringLiteral("z"), again, 0);
    }
    EXPECT_TRUE(hasInk(canvas.image)) << "the batch draws its runs as it ends";
}

// Widths and shaped glyphs are remembered for a bounded number of runs: a
// long document's many runs met once (each question's number) make the
// cache let go of old runs, but a run met again and again stays right, and
// so do the runs let go of, measured again when they come back.
TEST(TextRunTest, RunsStayRightWhileManyOthersComeAndGo)
{
    const QFont serif = fontOf("Liberation Serif", 240);
    const QString hot = QStringLiteral("x = ");
    TwipsCanvas first(200, 80, 1.0);
    MIntPoint pen(100, -400);
    const int hotWidth = drawTextRun(first.get(), serif, hot, pen, 0).width();
    ASSERT_EQ(hotWidth, measuredWidth(first.image, serif, hot));

    TwipsCanvas canvas;
    constexpr int kRunsMetOnce = 25000;
    for (int i = 0; i < kRunsMetOnce; ++i) {
        MIntPoint at(0, 0);
        drawTextRun(canvas.get(), serif, QStringLiteral("%1)").arg(i), at, 1);
        if (i % 1000 == 0) {
            MIntPoint again(0, 0);
            ASSERT_EQ(drawTextRun(canvas.get(), serif, hot, again, 1).width(), hotWidth) << i;
        }
    }
    for (int i : { 0, 1, kRunsMetOnce / 2, kRunsMetOnce - 1 }) {
        const QString run = QStringLiteral("%1)").arg(i);
        MIntPoint at(0, 0);
        EXPECT_EQ(drawTextRun(canvas.get(), serif, run, at, 1).width(), measuredWidth(canvas.image, serif, run))
            << i;
    }
    TwipsCanvas second(200, 80, 1.0);
    MIntPoint again(100, -400);
    drawTextRun(second.get(), serif, hot, again, 0);
    EXPECT_EQ(second.finish(), first.finish());
}

}  // namespace textrun_test
