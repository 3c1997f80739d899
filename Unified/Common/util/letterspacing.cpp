/*
 * Rounds a letter's measured overhangs up to whole units, then uses them to bound or reduce the
 * shares from the spacing tables; bytes that are not ASCII letters are never measured.
 */
#include "letterspacing.h"

#include "textrun.h"

#include "textutilities.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// The table's least share of a space: no letter is set further than this
// from its coefficient beyond what its glyph needs.
constexpr int kLeadingSlackDivisor = 5;

QFontMetricsF metricsOf(QPainter* painter, const QFont& font)
{
    return painter && painter->device() ? QFontMetricsF(font, painter->device()) : QFontMetricsF(font);
}

} // namespace

int letterLeftOverhang(QPainter* painter, const QFont& letterFont, char letter)
{
    if (!isAsciiLetter(letter))
        return 0;
    // A bearing is negative where ink passes the advance: -2.3 gives 3, while 1.5 gives 0.
    return qMax(0, int(std::ceil(-metricsOf(painter, letterFont).leftBearing(QLatin1Char(letter)))));
}

int letterItalicCorrection(QPainter* painter, const QFont& letterFont, char letter)
{
    if (!isAsciiLetter(letter))
        return 0;
    return qMax(0, int(std::ceil(-metricsOf(painter, letterFont).rightBearing(QLatin1Char(letter)))));
}

int letterLeadingRoom(QPainter* painter, const QFont& letterFont, int width, char letter)
{
    const int share = letterLeadingSpace(width, letter);
    if (!isAsciiLetter(letter))
        return share;
    const int overhang = letterLeftOverhang(painter, letterFont, letter);
    // With width 20 and overhang 3, a share of 1 becomes 3 and a share of 9 becomes 7.
    return qBound(overhang, share, overhang + width / kLeadingSlackDivisor);
}

int letterExponentPull(QPainter* painter, const QFont& letterFont, int width, char letter)
{
    const int share = letterTrailingSpace(width, letter);
    if (!isAsciiLetter(letter) || share <= 0)
        return 0;
    // A share of 6 with a correction of 2 gives 4; a correction of 8 gives 0, not a negative pull.
    return share - qMin(share, letterItalicCorrection(painter, letterFont, letter));
}
