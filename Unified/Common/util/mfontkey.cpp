/*
 * Copies a font's properties into plain values, compares keys on all of them but hashes only a
 * few, so keys differing just in, say, underline share a hash and equality tells them apart.
 */
#include "mfontkey.h"

#include <QHash>

#include <tuple>

namespace {

// A field left out here would let fonts differing in it share a cache entry. The numbers come
// first, so most mismatches can end the comparison before any string is read.
auto tied(const MFontKey& key)
{
    return std::tie(key.pointSize, key.pixelSize, key.weight, key.style, key.stretch, key.strategy, key.hint,
                    key.hinting, key.capitalization, key.letterSpacing, key.letterSpacingType, key.wordSpacing,
                    key.kerning, key.fixedPitch, key.underline, key.overline, key.strikeOut, key.family,
                    key.families, key.styleName);
}

} // namespace

MFontKey::MFontKey(const QFont& font)
    : family(font.family())
    , families(font.families())
    , styleName(font.styleName())
    , pointSize(font.pointSizeF())
    , pixelSize(font.pixelSize())
    , weight(font.weight())
    , style(int(font.style()))
    , stretch(font.stretch())
    , strategy(int(font.styleStrategy()))
    , hint(int(font.styleHint()))
    , hinting(int(font.hintingPreference()))
    , capitalization(int(font.capitalization()))
    , letterSpacing(font.letterSpacing())
    , letterSpacingType(int(font.letterSpacingType()))
    , wordSpacing(font.wordSpacing())
    , kerning(font.kerning())
    , fixedPitch(font.fixedPitch())
    , underline(font.underline())
    , overline(font.overline())
    , strikeOut(font.strikeOut())
{
}

bool MFontKey::operator==(const MFontKey& other) const
{
    return tied(*this) == tied(other);
}

uint qHash(const MFontKey& key, uint seed)
{
    uint h = ::qHash(key.family, seed);
    h = h * 31 + uint(key.pixelSize) * 7 + uint(key.weight) * 3 + uint(key.style);
    // Fonts sized in points all report a pixel size of -1, so the point size is what spreads them.
    return h ^ ::qHash(key.pointSize, seed);
}
