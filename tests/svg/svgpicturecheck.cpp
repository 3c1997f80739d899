#include "svgpicturecheck.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

namespace svgpicturecheck {

QImage renderWithQt(const QByteArray& svg, QSize size)
{
    QImage image(kZoom * size.width(), kZoom * size.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

namespace {

bool isClose(QRgb p, QRgb q)
{
    return std::abs(qRed(p) - qRed(q)) <= kChannelTolerance && std::abs(qGreen(p) - qGreen(q)) <= kChannelTolerance &&
           std::abs(qBlue(p) - qBlue(q)) <= kChannelTolerance && std::abs(qAlpha(p) - qAlpha(q)) <= kChannelTolerance;
}

// Pixels of a that no pixel of b at most one pixel away matches.
qint64 unmatchedPixels(const QImage& a, const QImage& b)
{
    qint64 unmatched = 0;
    for (int row = 0; row < a.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(row));
        for (int column = 0; column < a.width(); ++column) {
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                const int y = row + dy;
                if (y < 0 || y >= b.height())
                    continue;
                const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int x = column + dx;
                    matched = x >= 0 && x < b.width() && isClose(p[column], q[x]);
                }
            }
            if (!matched)
                ++unmatched;
        }
    }
    return unmatched;
}

} // namespace

// A pixel counts as the same when its neighbour within half a pixel of the
// picture matches: the no-break spaces that keep doubled blanks have no
// kerning pairs, which moves the words after them by a fraction of a pixel.
double differentShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    const qint64 different = std::max(unmatchedPixels(x, y), unmatchedPixels(y, x));
    return double(different) / (qint64(x.width()) * x.height());
}

bool drawTheSame(const QByteArray& a, const QByteArray& b, QSize size)
{
    return differentShare(renderWithQt(a, size), renderWithQt(b, size)) <= kMaxDifferentShare;
}

} // namespace svgpicturecheck
