/*
 * Checks copyImageToClipboard() by reading back what it leaves on the application's clipboard: PNG
 * bytes and a ready image, both carrying the resolution. Transparency survives in the PNG, while
 * the image has it turned white. Null images and calls from a worker thread return false. The
 * conversion from dots per inch to dots per metre is also tested on its own.
 */
#include "util/clipboardimage.h"

#include "support/testthread.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QThread>

#include <gtest/gtest.h>

namespace clipboardimage_test {

TEST(ClipboardImageTest, PngBytesAndImageCarryTheResolution)
{
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 30, 255));
    ASSERT_TRUE(copyImageToClipboard(image, 384));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/png"));
    QByteArray png = data->data("image/png");
    // The buffer reads from png without copying it, so png must outlive both buffer and reader.
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "PNG");
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(4, 3));
    // 384 dots per inch divided by 0.0254 metres is 15118.1, stored as 15118.
    EXPECT_EQ(decoded.dotsPerMeterX(), 15118);
    EXPECT_EQ(decoded.pixelColor(1, 1), QColor(10, 20, 30, 255));
    ASSERT_TRUE(data->hasImage());
    const QImage held = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(held.size(), QSize(4, 3));
    EXPECT_EQ(held.dotsPerMeterX(), 15118);
}

TEST(ClipboardImageTest, RefusesNullImagesAndWorkerThreads)
{
    EXPECT_FALSE(copyImageToClipboard(QImage(), 96));
    // Starts as true, so a false at the end proves that the thread ran and was refused.
    bool result = true;
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    const std::unique_ptr<QThread> thread = startTestThread([&] { result = copyImageToClipboard(image, 96); });
    // The thread uses result and image by reference, so it must finish before result is read or
    // either goes out of scope.
    waitForTestThread(*thread);
    EXPECT_FALSE(result);
}

TEST(ClipboardImageTest, ResolutionInDotsPerMetreRoundsToTheNearestDot)
{
    const struct
    {
        int dotsPerInch;
        int dotsPerMetre;
    } cases[] = { { 96, 3780 }, { 192, 7559 }, { 384, 15118 }, { 72, 2835 }, { 0, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(dotsPerMetreFromDotsPerInch(c.dotsPerInch), c.dotsPerMetre) << c.dotsPerInch;
}

TEST(ClipboardImageTest, TransparencyStaysInThePngAndTurnsWhiteInTheBitmap)
{
    // Left half transparent, right half opaque blue.
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the left half needs this fill to be transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 255));
    ASSERT_TRUE(copyImageToClipboard(image, 96));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);

    QByteArray png = data->data("image/png");
    QBuffer buffer(&png);
    const QImage decoded = QImageReader(&buffer, "PNG").read();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
    EXPECT_EQ(decoded.dotsPerMeterY(), 3780);
    // Only alpha is compared, since a fully transparent premultiplied pixel keeps no colour.
    EXPECT_EQ(decoded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(decoded.pixelColor(3, 1), QColor(0, 0, 255));

    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    EXPECT_EQ(bitmap.dotsPerMeterX(), 3780);
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(bitmap.pixelColor(3, 1), QColor(0, 0, 255));
}

}  // namespace clipboardimage_test
