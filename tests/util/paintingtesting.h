#pragma once

// A 96-dpi image with a painter set up in page units, for painting tests.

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
