#pragma once

// The letter rule: an italic letter stands between the coefficient before
// it and the exponent after it as a typesetter sets it, close to each and
// touching neither. Every letter a to z and A to Z is painted in terms of
// the worksheet font at 1440 dots per inch (a pixel a twip): the
// coefficient alone (20 to 29, so that every digit stands before the
// letter), the coefficient with the letter, and the coefficient with the
// letter squared; and the letter squared as a power of the letter alone.
// What each painting adds to the one before is the letter's ink, then the
// exponent's. Between the digit's ink and the letter's, and between the
// letter's ink and the exponent's:
//  - no touching: at least an eighth of the font's word space stays clear
//    every way (about a dot of a 300-dpi printer at the worksheet's size);
//  - close: across, from the one's ink box to the other's, the layout lays
//    at most half a word space beyond the blank the two glyphs keep inside
//    their own advances (a digit 1 or a letter U keeps much, an italic f's
//    hook none), as a typesetter sets a superscript right after the
//    letter's italic correction.
// The word space and the glyphs' own blanks are measured, painted in the
// fonts the layout sets digits, letters and exponents in.

#include <QImage>
#include <QString>
#include <QStringList>

class QFont;

// The blanks between two inks painted one after the other (each image
// holds the ink of everything painted so far, on white, the same window).
struct MInkBlank
{
    // The least distance between the two inks, every way, in pixels: 0 when
    // they touch (neighbouring pixels), negative when they overlap.
    double clear = 0;
    // From the right edge of the first ink's box to the left edge of the
    // second's, in pixels (negative when the boxes overlap).
    int across = 0;
    // False when either ink is empty.
    bool found = false;
};

// The blank between the ink of before and what after adds to it.
MInkBlank inkBlank(const QImage& before, const QImage& after);

// The bounds of the rule for a word space of the given width (twips): the
// least blank kept every way between two inks, and the most that the layout
// may lay between two glyphs beyond what they keep inside their advances.
struct MLetterBounds
{
    double leastClear = 0;
    double mostLaid = 0;
};
MLetterBounds letterBounds(int wordSpace);

// What breaks the rule in the font (the worksheet font at some pixel size),
// one problem for each letter and blank.
QStringList checkLetterSpacing(const QFont& font);
