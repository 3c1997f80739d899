#include "util/clipboardimage.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QThread>

#include <gtest/gtest.h>

TEST(ClipboardImageTest, PngBytesAndImageCarryTheResolution)
{
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 30, 255));
    ASSERT_TRUE(copyImageToClipboard(image, 384));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/png"));
    QByteArray png = data->data("image/png");
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "PNG");
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(4, 3));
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
    bool result = true;
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    std::unique_ptr<QThread> thread(QThread::create([&] { result = copyImageToClipboard(image, 96); }));
    thread->start();
    thread->wait();
    EXPECT_FALSE(result);
}
