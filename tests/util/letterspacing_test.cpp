// The spaces beside an italic letter from its measured glyph: named symbols
// keep their table shares; a letter's room before it never lets its glyph
// reach back past where it starts nor sets it more than a fifth of a space
// further; before an exponent a letter keeps no more of its trailing share
// than its italic correction.

#include "util/fonts.h"
#include "util/letterspacing.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <gtest/gtest.h>

namespace letterspacing_test {

TEST(LetterSpacingTest, NamedSymbolsAndOtherBytesKeepTheTables)
{
    MScratchTwipsPainter scratch;
    const QFont letters = italicFont(defaultFont());
    const int width = spaceWidth(scratch.painter(), letters);
    for (char code : { '\1', '\2', '\3', '7', '+' }) {
        EXPECT_EQ(letterLeadingRoom(scratch.painter(), letters, width, code), letterLeadingSpace(width, code))
            << int(code);
        EXPECT_EQ(letterExponentPull(scratch.painter(), letters, width, code), 0) << int(code);
        EXPECT_EQ(letterItalicCorrection(scratch.painter(), letters, code), 0) << int(code);
    }
}

TEST(LetterSpacingTest, EveryLetterStandsAsItsGlyphNeeds)
{
    MScratchTwipsPainter scratch;
    QPainter* p = scratch.painter();
    for (int size : { 240, 180 }) {
        QFont letters = italicFont(defaultFont());
        letters.setPixelSize(size);
        const int width = spaceWidth(p, letters);
        for (char c : QByteArray("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            const int overhang = letterLeftOverhang(p, letters, c);
            const int room = letterLeadingRoom(p, letters, width, c);
            EXPECT_GE(room, overhang) << c << " at " << size;
            EXPECT_LE(room, overhang + width / 5) << c << " at " << size;
            EXPECT_EQ(room, qBound(overhang, letterLeadingSpace(width, c), overhang + width / 5)) << c;
            const int share = letterTrailingSpace(width, c);
            const int pull = letterExponentPull(p, letters, width, c);
            EXPECT_GE(pull, 0) << c;
            EXPECT_EQ(share - pull, qMin(share, letterItalicCorrection(p, letters, c))) << c << " at " << size;
        }
    }
    // The italic f of the worksheet font reaches right of its advance, and
    // its trailing share is more than its hook needs.
    const QFont letters = italicFont(defaultFont());
    const int width = spaceWidth(p, letters);
    EXPECT_GT(letterItalicCorrection(p, letters, 'f'), 0);
    EXPECT_GT(letterExponentPull(p, letters, width, 'f'), 0);
}

} // namespace letterspacing_test
