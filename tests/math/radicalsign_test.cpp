/*
 * Draws a radical sign in logical units on a small canvas and checks the resulting device pixels.
 * The first test maps its sample points through the painter before it calls finish(), then reads
 * colours from the image that returns. Logical y grows upward, so the top of the box is y + h and
 * maps to the smaller device y.
 */
#include "math/radicalsign.h"

#include "util/paintingtesting.h"

#include "util/mathmetrics.h"

#include <gtest/gtest.h>

namespace radicalsign_test {

namespace {

// The large size keeps e, the line height divided by 25, well above zero: a line height of 1000
// gives 40.
QFont largeSerif()
{
    QFont font("Times New Roman");
    font.setPixelSize(960);
    return font;
}

bool isRed(QRgb c)
{
    // The limits leave room for slight blending only: pure red passes, while red half mixed with
    // white, about (255, 128, 128), fails.
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

QPoint devicePoint(QPainter* painter, double x, double y)
{
    MIntPoint p{ int(x), int(y) };
    logicalToDevicePoint(painter, p);
    return QPoint(p.x, p.y);
}

} // namespace

TEST(RadicalSignTest, FillsTheSignInsideItsBox)
{
    TwipsCanvas canvas(300, 300);
    QPainter* painter = canvas.get();
    painter->setPen(QPen(QColor(255, 0, 0)));
    const QFont font = largeSerif();
    const int e = fontLineHeight(font) / 25;
    const int x = 300, y = -3000, b = 600, w = 1800, h = 1200;
    drawRadicalSign(painter, font, x, y, b, MTextExtent(w, h, 0));
    // Half of e below the top edge is the middle of the overbar, if that fills the topmost e units
    // of the box.
    const QPoint overbar = devicePoint(painter, x + b + w / 2, y + h - e / 2);
    const QPoint above = devicePoint(painter, x + b + w / 2, y + h + 3 * e);
    const QPoint inside = devicePoint(painter, x + b + w / 2, y + h / 2);
    const QPoint topLeft = devicePoint(painter, x - e, y + h + e);
    const QPoint bottomRight = devicePoint(painter, x + b + w + e, y - e);
    const int middleOfRoom = devicePoint(painter, x + b / 2, y).x();
    const QImage& image = canvas.finish();

    EXPECT_TRUE(isRed(image.pixel(overbar)));
    EXPECT_EQ(image.pixel(above), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(inside), QColor(Qt::white).rgb());
    int painted = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            if (image.pixel(px, py) == QColor(Qt::white).rgb())
                continue;
            // Counted for the lower bound below, which divides logical lengths by 15 to get
            // pixels: w = 1800 gives 120.
            ++painted;
            EXPECT_TRUE(px >= topLeft.x() && px <= bottomRight.x() && py >= topLeft.y()
                        && py <= bottomRight.y())
                << px << " " << py;
        }
    }
    // The overbar alone covers about w x e.
    EXPECT_GT(painted, (w / 15) * (e / 15));
    // Something is drawn on the short stroke's side, left of the long stroke.
    bool leftPart = false;
    for (int px = topLeft.x(); px < middleOfRoom; ++px) {
        for (int py = topLeft.y(); py <= bottomRight.y(); ++py)
            leftPart = leftPart || isRed(image.pixel(px, py));
    }
    EXPECT_TRUE(leftPart);
}

TEST(RadicalSignTest, DegenerateSizesDrawNothing)
{
    TwipsCanvas canvas(100, 100);
    canvas.get()->setPen(QPen(QColor(255, 0, 0)));
    // The pen is red although no stroke is expected, so a stray one would stand out from the white
    // ground.
    drawRadicalSign(canvas.get(), largeSerif(), 100, -1000, 0, MTextExtent(0, 0, 0));
    const QImage& image = canvas.finish();
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px)
            ASSERT_EQ(image.pixel(px, py), QColor(Qt::white).rgb());
    }
}

}  // namespace radicalsign_test
