#pragma once

// The interface of everything that can be laid out, painted, measured and
// written as math markup. Pages, question views, the clipboard copy and the
// TeX and AsciiMath exporters work on MPrintable alone.
//
// Geometry is in page units (twips) with y up, on a painter prepared by
// setUpTwipsPainter. draw() lays the object out with the left end of its
// baseline at origin; flags 0 paints and moves origin right by the painted
// width, any other value only measures and leaves origin alone.

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QImage>
#include <QList>

class QPainter;

// Markup modes: TeX, AsciiMath, and (delimited markup only) the shorter of
// the two delimited forms, TeX on a tie.
enum MMarkupMode : int {
    kMarkupTeX = 0,
    kMarkupAsciiMath = 1,
    kMarkupShorter = 2,
};

class MPrintable
{
public:
    virtual ~MPrintable();

    virtual MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) = 0;
    virtual bool canWriteMarkup(int mode) const;
    // "\(T\)" or "`A`", or the shorter of them in mode 2; empty when the mode
    // is refused or its markup is empty.
    virtual CString getDelimitedMarkup(int mode) const;
    virtual CString getMarkup(int mode) const;
    // The printables directly inside this one; the list does not own them.
    virtual QList<MPrintable*> getChildren() const;
    // Replaces every child expression that is a plain numeric fraction by its
    // decimal value, in place, so the parent keeps the same child objects.
    void convertFractionsToDecimals();
    // The most digits, and digits after the point, of any number shown inside.
    virtual int getMaxDigits() const;
    virtual int getMaxDecimalPlaces() const;

    // The extent as draw measures it, on a scratch image.
    MTextExtent measure();
    // A transparent picture of the object with a margin around it, on the clipboard.
    void copyToClipboard(int zoomPercent, double marginInches);
    // The object rendered and cropped to its painted content, with a
    // transparent border. Margins, minimum blank and border are pixels.
    QImage renderToImage(double zoomPercent, int left, int top, int right, int bottom,
                         int minimumBlank, int border);

    // renderToImage grows its margins at most this many times when the content
    // comes too close to an edge, then returns the crop it has.
    static constexpr int kMaxRenderRetries = 6;
};

// The picture on the clipboard at scale × 96 dots per inch.
bool copyImageToClipboardAtScale(const QImage& image, double scale);
