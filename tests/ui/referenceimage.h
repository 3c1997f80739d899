#pragma once

// Compares a painted picture with a reference PNG under tests/ui/data (or
// another folder of tests/), allowing for the small differences that font
// rendering brings between machines. Setting OMNARO_WRITE_REFERENCES=1
// writes the picture as the new reference instead; look at it before
// checking it in.

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include "support/sourcetree.h"

// A widget painted into a 96-dpi image at its current size, over the ground.
inline QImage renderWidget(QWidget& widget, const QColor& ground = Qt::transparent)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(ground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The bounding box of the pixels that differ from the background.
inline QRect inkBounds(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The number of pixels where any channel differs by more than the tolerance.
inline int countDifferentPixels(const QImage& a, const QImage& b, int tolerance)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++count;
        }
    }
    return count;
}

// The reference is tests/<folder>/<name>.
inline void expectMatchesReferenceIn(const char* folder, const QImage& image, const char* name)
{
    const QString path =
        sourceTreePath("/tests/") + QLatin1String(folder) + QLatin1Char('/') + QLatin1String(name);
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        return;
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "missing reference " << path.toStdString();
    ASSERT_EQ(image.size(), reference.size()) << name;
    // Antialiased glyph edges may move by a pixel; shapes and colours may not.
    constexpr int kChannelTolerance = 40;
    const int allowed = image.width() * image.height() / 200;
    EXPECT_LE(countDifferentPixels(image, reference, kChannelTolerance), allowed) << name;
}

inline void expectMatchesReference(const QImage& image, const char* name)
{
    expectMatchesReferenceIn("ui/data", image, name);
}
