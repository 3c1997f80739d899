#include "clipboardimage.h"

#include "numerichelpers.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>

namespace {

constexpr double kInchesPerMetre = 39.3700787;

} // namespace

bool copyImageToClipboard(const QImage& source, int dotsPerInch)
{
    if (source.isNull() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    QImage image(source);
    const int dotsPerMetre = roundToInt(dotsPerInch * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const bool pngReady = image.save(&buffer, "PNG");

    auto* data = new QMimeData;
    if (pngReady)
        data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}
