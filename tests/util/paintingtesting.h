#pragma once

// A 96-dpi image with a painter set up in page units, for painting tests,
// and a white image of a window of page units at a chosen resolution.

#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <memory>

struct TwipsCanvas
{
    QImage image;
    std::unique_ptr<QPainter> painter;

    explicit TwipsCanvas(int width = 200, int height = 200, double scale = 1.0)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        setUpTwipsPainter(painter.get(), 0, scale);
    }
    QPainter* get() const { return painter.get(); }
    // Ends painting so that the image can be read.
    const QImage& finish()
    {
        painter->end();
        return image;
    }
};

// A white image of columns by rows pixels showing the window of page units
// whose top-left corner is (left, top), y up, twipsPerPixel units a pixel,
// with what draw paints on it.
template <typename Draw>
QImage paintedTwipsWindow(int left, int top, int columns, int rows, int twipsPerPixel, Draw draw)
{
    QImage image(columns, rows, QImage::Format_RGB32);
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpTwipsPainter(&painter, 0, 1.0);
    painter.setWindow(left, top, columns * twipsPerPixel, -rows * twipsPerPixel);
    painter.setViewport(0, 0, columns, rows);
    draw(&painter);
    painter.end();
    return image;
}
