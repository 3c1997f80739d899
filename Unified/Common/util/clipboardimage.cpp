#include "clipboardimage.h"

#include "numerichelpers.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QThread>

// Two forms go on the clipboard at once, as the Windows build offers a
// device-independent bitmap and a registered "PNG" format: the PNG bytes
// under "image/png", which keep the picture's transparency, and an opaque
// bitmap (the picture drawn over white) as the clipboard's image, which the
// platform offers in its own bitmap formats. Both carry the resolution, so a
// pasted picture keeps its physical size.

namespace {

// Dots per metre = dots per inch × 39.3700787, in integers.
constexpr int kMetreNumerator = 393700787;
constexpr int kMetreDenominator = 10000000;

void setResolution(QImage& image, int dotsPerMetre)
{
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

// The picture as a 32-bit RGB bitmap: transparent parts become white.
QImage opaqueBitmap(const QImage& source, int dotsPerMetre)
{
    QImage bitmap(source.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, source);
    }
    setResolution(bitmap, dotsPerMetre);
    return bitmap;
}

QByteArray pngBytes(const QImage& source, int dotsPerMetre)
{
    QImage copy(source);
    setResolution(copy, dotsPerMetre);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !copy.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

} // namespace

int dotsPerMetreFromDotsPerInch(int dotsPerInch)
{
    return mulDiv(dotsPerInch, kMetreNumerator, kMetreDenominator);
}

bool copyImageToClipboard(const QImage& source, int dotsPerInch)
{
    if (source.isNull() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const int dotsPerMetre = dotsPerMetreFromDotsPerInch(dotsPerInch);
    const QImage bitmap = opaqueBitmap(source, dotsPerMetre);
    const QByteArray png = pngBytes(source, dotsPerMetre);
    if (bitmap.isNull() && png.isEmpty())
        return false;

    auto* data = new QMimeData;
    if (!png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    if (!bitmap.isNull())
        data->setImageData(bitmap);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}
