/*
 * Checks a painter set up to draw in twips, 1440 to the inch, and the conversions between twips
 * and pixels. At 96 dpi a pixel is 15 twips. Twip y grows upwards and pixel y downwards, so points
 * below the origin have negative twip y.
 */
#include "paintingtesting.h"

#include <gtest/gtest.h>

namespace twipspainter_test {

TEST(TwipsPainterTest, SetUpMapsTwipsToPixelsWithYUp)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    EXPECT_EQ(p->viewport(), QRect(0, 0, 9600, 9600));
    EXPECT_EQ(p->window().left(), 0);
    // QRect gives its far edges as start + size - 1, so a window 144000 wide and -144000 high ends
    // at 143999 and -144001.
    EXPECT_EQ(p->window().right(), 143999);
    EXPECT_EQ(p->window().bottom(), -144001);
    EXPECT_TRUE(p->testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(p->testRenderHint(QPainter::TextAntialiasing));
    EXPECT_EQ(p->backgroundMode(), Qt::TransparentMode);
    EXPECT_EQ(p->pen().color(), QColor(0, 0, 0, 255));

    MIntPoint point(0, -1440);
    logicalToDevicePoint(p, point);
    EXPECT_EQ(point, MIntPoint(0, 96));
    deviceToLogicalPoint(p, point);
    EXPECT_EQ(point, MIntPoint(0, -1440));
    // Qt's own mapping agrees.
    EXPECT_EQ(p->combinedTransform().map(QPoint(1440, -2880)), QPoint(96, 192));
}

TEST(TwipsPainterTest, ColourAndScale)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    // Red sits in the low byte of the colour: 0x10 red, 0x80 green, 0xFF blue. The scale enlarges
    // the viewport, 9600 * 1.5 = 14400.
    setUpTwipsPainter(&painter, 0x00FF8010, 1.5);
    EXPECT_EQ(painter.pen().color(), QColor(0x10, 0x80, 0xFF, 255));
    EXPECT_EQ(painter.viewport(), QRect(0, 0, 14400, 14400));
}

TEST(TwipsPainterTest, Conversions)
{
    TwipsCanvas canvas;
    QPainter* p = canvas.get();
    MIntRect r(1440, -720, 2880, -1440);
    logicalToDeviceRect(p, r);
    EXPECT_EQ(r, MIntRect(96, 48, 192, 96));
    deviceToLogicalRect(p, r);
    EXPECT_EQ(r, MIntRect(1440, -720, 2880, -1440));
    int w = 1440, h = 720;
    // Sizes keep their sign, unlike y positions: a height of 720 becomes 48.
    logicalToDeviceSize(p, w, h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 48);
    deviceToLogicalSize(p, w, h);
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(h, 720);
    // Halves round away from zero: 1 twip is 1/15 pixel, 8 twips 0.53 pixel.
    MIntPoint point(8, -8);
    logicalToDevicePoint(p, point);
    EXPECT_EQ(point, MIntPoint(1, 1));
    EXPECT_EQ(deviceToLogicalX(p, 10), 150);
    EXPECT_EQ(inchesToTwips(0.05), 72);
    EXPECT_EQ(inchesToTwips(-0.5), -720);
    EXPECT_EQ(millimetresToTwips(25.4), 1440);
    // 10 / 25.4 * 1440 = 566.93, which rounds to 567.
    EXPECT_EQ(millimetresToTwips(10), 567);
}

}  // namespace twipspainter_test
