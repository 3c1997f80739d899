/*
 * Opens a twips painter on a small transparent image, whose resolution is fixed before the painter
 * is attached to it.
 */
#include "mscratchpainter.h"

#include "util/twipspainter.h"

namespace {

constexpr int kScratchSide = 5;

QImage scratchImage()
{
    QImage image(kScratchSide, kScratchSide, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// The image is declared before the painter, so it is built first and destroyed last.
MScratchPainter::MScratchPainter(double scale)
    : m_image(scratchImage())
    , m_painter(&m_image)
{
    setUpTwipsPainter(&m_painter, 0, scale);
}
