/*
 * Paints a printable into a pixel image and checks the result by single colours or against a
 * stored picture. An image from printedImage can go to colourAt, whose result isNearColour or
 * isBluish then judges, or as a whole to expectMatchesGeometryReference. Page y grows upwards
 * throughout, so points inside the image have negative y.
 */
#include "graphtesting.h"

#include "../ui/referenceimage.h"

#include "util/twipspainter.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>
#include "support/sourcetree.h"

namespace {

constexpr double kTwipsPerPixel = 15;
// Antialiased edges and glyphs may differ by a pixel between machines.
constexpr int kChannelTolerance = 48;
// One pixel in 100 may exceed the channel tolerance: a 200 by 100 image passes with up to 200
// outliers.
constexpr int kOutlierShareDenominator = 100;

} // namespace

QImage printedImage(MPrintable& printable, int width, int height, const MIntPoint& pen)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint at = pen;
        printable.draw(&painter, at, 0);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QColor colourAt(const QImage& image, double x, double y)
{
    // Unlike a plain cast, floor keeps points just outside off the edge pixels: y = 5 gives -0.33,
    // hence row -1 and an invalid colour. The point (100, -100) reads pixel (6, 6).
    const int px = int(std::floor(x / kTwipsPerPixel));
    const int py = int(std::floor(-y / kTwipsPerPixel));
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return QColor();
    return QColor(image.pixel(px, py));
}

bool isNearColour(const QColor& actual, const QColor& expected, int tolerance)
{
    return actual.isValid() && std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

bool isBluish(const QColor& colour)
{
    constexpr int kLead = 60;
    return colour.isValid() && colour.blue() >= colour.red() + kLead && colour.blue() >= colour.green() + kLead;
}

void expectMatchesGeometryReference(const QImage& image, const char* name)
{
    const QString path = sourceTreePath("/tests/geometry/references/") + QLatin1String(name);
    // Write mode returns before any comparison, so a run in it says nothing about changed
    // pictures.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        return;
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "missing reference " << path.toStdString();
    ASSERT_EQ(image.size(), reference.size()) << name;
    const int outliers = countDifferentPixels(image, reference, kChannelTolerance);
    EXPECT_LE(outliers, image.width() * image.height() / kOutlierShareDenominator) << name;
}
