#pragma once

// What of a QFont the widths, glyphs and ink of its text depend on, as plain
// values: the key of the caches that measuring and drawing keep per thread.
// It holds no QFont, so that no font engine outlives the thread's font
// cache, and it is quick to make and compare (QFont::key writes every
// property out as text, numbers and all, and that on every measure).

#include <QFont>
#include <QString>
#include <QStringList>

struct MFontKey
{
    explicit MFontKey(const QFont& font);
    bool operator==(const MFontKey& other) const;
    bool operator!=(const MFontKey& other) const { return !(*this == other); }

    QString family;
    // A symbol font's glyphs come from the first installed of a list.
    QStringList families;
    QString styleName;
    qreal pointSize;
    int pixelSize;
    int weight;
    int style;
    int stretch;
    int strategy;
    int hint;
    int hinting;
    int capitalization;
    qreal letterSpacing;
    int letterSpacingType;
    qreal wordSpacing;
    bool kerning;
    bool fixedPitch;
    bool underline;
    bool overline;
    bool strikeOut;
};

uint qHash(const MFontKey& key, uint seed = 0);
