#pragma once

// A question picture for the online assignment service: the printable drawn
// as SVG, its view box cropped to the ink actually painted, rewritten smaller
// by the SVG simplifier, compressed as a gzip file and named by a 32-byte
// hash. Equal pictures give equal bytes and so equal hashes, which lets the
// service and one assignment hold each picture once.
//
// Pictures are made on worker threads: everything here paints on its own
// buffers and images only.

#include "foundation/mintgeometry.h"

#include <QByteArray>
#include <QObject>

class MPrintable;

// Names a picture by its gzip bytes. The service client installs its
// request signature; until then (the question model's own tests) the
// SHA-256 digest stands in.
using MOrrelImageHasher = QByteArray (*)(const QByteArray& gzipBytes);
void setOrrelImageHasher(MOrrelImageHasher hasher);

class MOrrelImage : public QObject
{
public:
    // The ink search widens a side whose blank lines are fewer than this.
    static constexpr int kMinimumBlankLines = 18;
    // It widens at most this often, and no margin beyond this many pixels;
    // then it keeps its last measurement (ink that reaches every edge would
    // otherwise widen for ever).
    static constexpr int kMaxMarginGrowths = 8;
    static constexpr int kMaxMarginPixels = 4096;
    static constexpr int kSvgMargin = 20;

    explicit MOrrelImage(MPrintable& printable);

    const QByteArray& hash() const { return m_hash; }
    const QByteArray& gzipBytes() const { return m_gzip; }
    const QByteArray& svgBytes() const { return m_svg; }

    // The simplified SVG document of the printable, its view box the ink
    // with a padding of 2 pixels (4 on the right).
    static QByteArray renderPrintableSvg(MPrintable& printable);
    // The painted extent in pixels at 96 dpi relative to the printable's
    // origin, y down, edges inclusive. Margins are pixels.
    static MIntRect measureInkBounds(MPrintable& printable, int left, int top, int right, int bottom);
    // The margin of the next search for a side with that many blank lines.
    static int nextInkMargin(int margin, int blankLines);

private:
    QByteArray m_svg;
    QByteArray m_gzip;
    QByteArray m_hash;
};
