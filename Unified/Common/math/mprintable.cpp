/*
 * Supplies the shared behaviour of printable objects on top of the virtual draw, getMarkup and
 * getChildren. Pictures are made in two passes: draw with flags 1 measures on a scratch painter,
 * the extent is converted to pixels to size an image, and draw with flags 0 paints into it.
 * Delimited markup wraps what getMarkup returns, and the digit counts recurse through the
 * children.
 */
#include "mprintable.h"

#include "mexpression.h"

#include "util/clipboardimage.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kBaseDotsPerInch = 96;
// No rendered picture grows beyond this many pixels a side.
constexpr int kMaxImageSide = 16384;

// A margin whose blank count fell short grows by the minimum blank when it is
// itself smaller than that, and doubles otherwise.
int grownMargin(int margin, int blankCount, int minimumBlank)
{
    if (blankCount >= minimumBlank)
        return margin;
    // Doubling a margin of 0 would leave it at 0, so small margins grow by addition. With a
    // minimum of 5, a margin of 3 becomes 8, while 5 becomes 10.
    return margin < minimumBlank ? margin + minimumBlank : margin * 2;
}

} // namespace

MPrintable::~MPrintable() = default;

bool MPrintable::canWriteMarkup(int) const
{
    // Refuses every mode, so getDelimitedMarkup gives an empty string until a subclass overrides
    // both this and getMarkup.
    return false;
}

CString MPrintable::getDelimitedMarkup(int mode) const
{
    auto tex = [](const CString& t) { return CString("\\(") + t + "\\)"; };
    auto ascii = [](const CString& a) { return CString("`") + a + "`"; };
    switch (mode) {
    case kMarkupTeX: {
        if (!canWriteMarkup(kMarkupTeX))
            return CString();
        const CString t = getMarkup(kMarkupTeX);
        return t.isEmpty() ? t : tex(t);
    }
    case kMarkupAsciiMath: {
        if (!canWriteMarkup(kMarkupAsciiMath))
            return CString();
        const CString a = getMarkup(kMarkupAsciiMath);
        return a.isEmpty() ? a : ascii(a);
    }
    // A refused mode counts as empty, which leaves the choice to the other one. Lengths are
    // compared with delimiters, four characters for TeX and two for AsciiMath: TeX of 4 against
    // AsciiMath of 6 ties at 8 and gives TeX, while AsciiMath of 5 wins with 7.
    case kMarkupShorter: {
        const CString t = canWriteMarkup(kMarkupTeX) ? getMarkup(kMarkupTeX) : CString();
        const CString a = canWriteMarkup(kMarkupAsciiMath) ? getMarkup(kMarkupAsciiMath) : CString();
        if (t.isEmpty())
            return a.isEmpty() ? CString() : ascii(a);
        if (a.isEmpty())
            return tex(t);
        // AsciiMath only when its delimited form is strictly shorter.
        return a.getLength() + 2 < t.getLength() + 4 ? ascii(a) : tex(t);
    }
    default:
        return CString();
    }
}

CString MPrintable::getMarkup(int) const
{
    return CString();
}

QList<MPrintable*> MPrintable::getChildren() const
{
    return QList<MPrintable*>();
}

int MPrintable::getMaxDigits() const
{
    // An object without children reports 0, so a class that shows a number itself has to override
    // this.
    int most = 0;
    for (const MPrintable* child : getChildren())
        most = qMax(most, child->getMaxDigits());
    return most;
}

int MPrintable::getMaxDecimalPlaces() const
{
    int most = 0;
    for (const MPrintable* child : getChildren())
        most = qMax(most, child->getMaxDecimalPlaces());
    return most;
}

MTextExtent MPrintable::measure()
{
    MScratchTwipsPainter scratch(1.0);
    MIntPoint origin(0, 0);
    return draw(scratch.painter(), origin, 1);
}

void MPrintable::copyToClipboard(int zoomPercent, double marginInches)
{
    const double scale = zoomPercent / 100.0;
    MScratchTwipsPainter scratch(scale);
    MIntPoint origin(0, 0);
    const MTextExtent extent = draw(scratch.painter(), origin, 1);
    const int margin = inchesToTwips(marginInches);
    // The margin is added in twips, before the conversion to pixels, so it scales with the zoom.
    // Half an inch is 720 twips, which turns a width of 1000 into 2440.
    int width = extent.width() + 2 * margin;
    int height = extent.height() + 2 * margin;
    logicalToDeviceSize(scratch.painter(), width, height);

    QImage image = transparentScratchImage(width, height);
    if (image.isNull())
        return;
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, scale);
        // With y up, the baseline goes below the top edge by the margin plus the ascent. A margin
        // of 720 and an ascent of 200 put it at -920, so the content starts at -720.
        MIntPoint at(margin, -(extent.ascent() + margin));
        draw(&painter, at, 0);
    }
    copyImageToClipboardAtScale(image, scale);
}

QImage MPrintable::renderToImage(double zoomPercent, int left, int top, int right, int bottom,
                                 int minimumBlank, int border)
{
    const double scale = zoomPercent / 100.0;
    // Runs at most seven times: the first rendering and kMaxRenderRetries more. The margins stay
    // in pixels between rounds and are converted to page units afresh in each.
    for (int attempt = 0;; ++attempt) {
        MScratchTwipsPainter scratch(scale);
        MIntPoint origin(0, 0);
        const MTextExtent extent = draw(scratch.painter(), origin, 1);
        int width = extent.width();
        int height = extent.height();
        logicalToDeviceSize(scratch.painter(), width, height);
        MIntRect pageMargins(left, top, right, bottom);
        deviceToLogicalRect(scratch.painter(), pageMargins);

        QImage image = transparentScratchImage(width + left + right, height + top + bottom);
        if (image.isNull())
            return image;
        {
            QPainter painter(&image);
            setUpTwipsPainter(&painter, 0, scale);
            // The absolute value makes the top margin a plain distance, whichever sign the
            // conversion to y-up units gives it.
            MIntPoint at(pageMargins.left, -(extent.ascent() + std::abs(pageMargins.top)));
            draw(&painter, at, 0);
        }

        int topCount = 0, bottomCount = 0, leftCount = 0, rightCount = 0;
        // Painting can reach beyond the measured extent, so the blank rows and columns are counted
        // on the finished image. A side with too few may have had its content cut off.
        findContentBounds(image, topCount, bottomCount, leftCount, rightCount, 0);
        const bool clear = topCount >= minimumBlank && bottomCount >= minimumBlank
            && leftCount >= minimumBlank && rightCount >= minimumBlank;
        // Worked out before the exit test, which needs the next margins to tell whether another
        // round would exceed the size limit. A side that already has enough blank keeps its
        // margin.
        const int nextTop = grownMargin(top, topCount, minimumBlank);
        const int nextBottom = grownMargin(bottom, bottomCount, minimumBlank);
        const int nextLeft = grownMargin(left, leftCount, minimumBlank);
        const int nextRight = grownMargin(right, rightCount, minimumBlank);
        // Past the retry cap, or when wider margins would make the picture too
        // large, the crop at hand is the result.
        const bool lastAttempt = attempt >= kMaxRenderRetries
            || qint64(width) + nextLeft + nextRight > kMaxImageSide
            || qint64(height) + nextTop + nextBottom > kMaxImageSide;
        if (clear || lastAttempt) {
            // The crop removes all blank space, margins included. At least one pixel is kept each
            // way, so an image with nothing painted still gives a valid rectangle.
            const QRect content(leftCount, topCount,
                                qMax(1, image.width() - leftCount - rightCount),
                                qMax(1, image.height() - topCount - bottomCount));
            if (border == 0)
                return image.copy(content);
            QImage framed = transparentScratchImage(content.width() + 2 * border,
                                             content.height() + 2 * border);
            if (framed.isNull())
                return framed;
            QPainter painter(&framed);
            // Source mode copies the pixels with their alpha instead of blending them into the
            // transparent frame.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(border, border), image, content);
            return framed;
        }
        // The content came too close to an edge: render again with wider margins.
        top = nextTop;
        bottom = nextBottom;
        left = nextLeft;
        right = nextRight;
    }
}

bool copyImageToClipboardAtScale(const QImage& image, double scale)
{
    // A scale of 1.5 gives 144 dots per inch, so the enlarged picture keeps its intended physical
    // size.
    return copyImageToClipboard(image, roundToInt(scale * kBaseDotsPerInch));
}

void MPrintable::convertFractionsToDecimals()
{
    // Visits direct children only; fractions nested deeper are left alone. Children that are not
    // expressions fail the cast and are skipped.
    for (MPrintable* child : getChildren()) {
        auto* expression = dynamic_cast<MExpression*>(child);
        if (!expression || !expression->isPlainFraction())
            continue;
        double value = 0.0;
        // A fraction that does not evaluate (a zero denominator) stays as it
        // is instead of turning into a made-up decimal.
        if (!expression->evaluate(&value))
            continue;
        *expression = MExpression(value);
    }
}
