/*
 * Draws a printable as SVG, compresses the document and hashes the compressed bytes, all within
 * the constructor. renderPrintableSvg draws the SVG first; measureInkBounds then draws the same
 * printable onto raster images to find where the ink really ends, and that rectangle sets the view
 * box. The hash function is shared by the whole process, so it has to be installed before the
 * pictures it should name are built.
 */
#include "morrelimage.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mprintable.h"
#include "svg/msvgsimplifier.h"
#include "util/gzipmember.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>
#include <QSvgGenerator>

#include <atomic>

namespace {

constexpr int kSvgDotsPerInch = 96;
constexpr int kTwipsPerPixel = kTwipsPerInch / kSvgDotsPerInch;
constexpr int kGzipLevel = 9;

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Atomic because worker threads may read the hasher while another thread installs one.
std::atomic<MOrrelImageHasher> imageHasher{ &sha256 };

// How far the ink reaches beyond one edge of the box, in pixels at 96 dpi.
int overhang(int margin, int blank, int dotsPerInch)
{
    // With margin 20 and 18 blank lines at 96 dpi the ink reaches 2 pixels out; a negative result
    // means it ends inside the box.
    return roundToInt(double(margin - blank) * kSvgDotsPerInch / dotsPerInch);
}

} // namespace

void setOrrelImageHasher(MOrrelImageHasher hasher)
{
    // A null hasher brings back the SHA-256 digest, so the constructor can call the stored pointer
    // unchecked.
    imageHasher.store(hasher ? hasher : &sha256);
}

// Each step reads the member before it, and members initialise in the order the class declares
// them, so m_svg, m_gzip and m_hash must keep that order.
MOrrelImage::MOrrelImage(MPrintable& printable)
    : m_svg(renderPrintableSvg(printable))
    , m_gzip(gzipCompress(m_svg, kGzipLevel))
    , m_hash(imageHasher.load()(m_gzip))
{
}

int MOrrelImage::nextInkMargin(int margin, int blankLines)
{
    if (blankLines >= kMinimumBlankLines)
        return margin;
    // A margin of 20 with 5 blank lines becomes 40; a margin of 0 becomes 18.
    return margin >= kMinimumBlankLines ? 2 * margin : margin + kMinimumBlankLines;
}

MIntRect MOrrelImage::measureInkBounds(MPrintable& printable, int left, int top, int right, int bottom)
{
    for (int growths = 0;; ++growths) {
        MTextExtent extent;
        int width = 0, height = 0, leftTwips = left, topTwips = top;
        {
            MScratchTwipsPainter scratch;
            MIntPoint origin(0, 0);
            extent = printable.draw(scratch.painter(), origin, 1);
            width = extent.width();
            height = extent.height();
            logicalToDeviceSize(scratch.painter(), width, height);
            deviceToLogicalSize(scratch.painter(), leftTwips, topTwips);
        }
        const MIntRect box(0, -(extent.ascent() / kTwipsPerPixel), extent.width() / kTwipsPerPixel,
                           extent.depth() / kTwipsPerPixel);
        QImage image = transparentScratchImage(width + left + right, height + top + bottom);
        if (image.isNull())
            return box;
        {
            QPainter painter(&image);
            setUpTwipsPainter(&painter, 0, 1.0);
            // Twips run with y up, so the origin goes below the image's top by the margin plus the
            // ascent.
            MIntPoint at(leftTwips, -(extent.ascent() + topTwips));
            printable.draw(&painter, at, 0);
        }
        const int dotsPerInch = image.logicalDpiX();

        int blankTop = 0, blankBottom = 0, blankLeft = 0, blankRight = 0;
        findContentBounds(image, blankTop, blankBottom, blankLeft, blankRight, 0);
        // Nothing painted: the box itself.
        if (blankLeft >= image.width())
            return box;

        const int nextLeft = nextInkMargin(left, blankLeft);
        const int nextTop = nextInkMargin(top, blankTop);
        const int nextRight = nextInkMargin(right, blankRight);
        const int nextBottom = nextInkMargin(bottom, blankBottom);
        const bool clear = nextLeft == left && nextTop == top && nextRight == right && nextBottom == bottom;
        // From a margin of 20 the doubling reaches 2560 after seven growths; the next step, 5120,
        // passes 4096 and ends the search.
        const bool capped = growths >= kMaxMarginGrowths
            || qMax(qMax(nextLeft, nextTop), qMax(nextRight, nextBottom)) > kMaxMarginPixels;
        if (clear || capped) {
            // The blank counts belong to the margins just painted with, so these margins and not
            // the next ones enter the result.
            return MIntRect(-overhang(left, blankLeft, dotsPerInch),
                            -(extent.ascent() / kTwipsPerPixel + overhang(top, blankTop, dotsPerInch)),
                            extent.width() / kTwipsPerPixel + overhang(right, blankRight, dotsPerInch),
                            extent.depth() / kTwipsPerPixel + overhang(bottom, blankBottom, dotsPerInch));
        }
        left = nextLeft;
        top = nextTop;
        right = nextRight;
        bottom = nextBottom;
    }
}

QByteArray MOrrelImage::renderPrintableSvg(MPrintable& printable)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgDotsPerInch);

    // Cached layouts may come from another device or symbol mode.
    if (auto* list = dynamic_cast<MMathList*>(&printable))
        list->invalidateLayout(true);
    else if (auto* object = dynamic_cast<MMathObject*>(&printable))
        object->invalidateLayout();
    {
        // The painter must be destroyed before buffer.data() is read, because ending it completes
        // the SVG document.
        QPainter painter(&generator);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint origin(0, 0);
        printable.draw(&painter, origin, 0);
    }

    const MIntRect ink = measureInkBounds(printable, kSvgMargin, kSvgMargin, kSvgMargin, kSvgMargin);
    // Ink from (0, -10) to (100, 5) gives a view from (-2, -12) to (103, 6), which is 106 by 19
    // pixels with both edges counted.
    const MIntRect view(ink.left - 2, ink.top - 2, ink.right + 3, ink.bottom + 1);
    MSvgSimplifier simplifier(buffer.data());
    simplifier.prepare();
    simplifier.simplify();
    simplifier.setSize(view.right - view.left + 1, view.bottom - view.top + 1);
    simplifier.setViewBox(view);
    return simplifier.toByteArray(-1);
}
