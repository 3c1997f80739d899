#pragma once

// Where an italic letter (a to z, A to Z) stands beside the coefficient
// before it and the exponent after it, from its glyph's measured side
// bearings. The tables of letterLeadingSpace and letterTrailingSpace give
// each letter a share of a space before and after it; the glyphs of the
// fonts at hand reach past their advance by other amounts, so beside a
// coefficient and an exponent the measured glyph has the last word:
//  - before the letter: its share, but at least as much as its glyph
//    reaches left of its advance (so that its ink never reaches back over
//    the coefficient) and at most a fifth of a space more than that (the
//    table's least share), so that no share meant for another font's tail
//    sets the letter off its coefficient;
//  - before its exponent: no more of its trailing share than its italic
//    correction, how far its glyph reaches right of its advance, as a
//    typesetter sets a superscript; the rest of the share stays with the
//    letter after the exponent, so that the letter's width, and whatever
//    follows it, keep their places.
// Named symbols (the bytes 1 to 3) and every other byte keep the tables.

#include <QtGlobal>

class QFont;
class QPainter;

// The space before a letter that opens a product of variables; width is
// the blank width of the letter font.
int letterLeadingRoom(QPainter* painter, const QFont& letterFont, int width, char letter);
// How much of the letter's trailing space (letterTrailingSpace of width)
// comes after its exponent instead of before it.
int letterExponentPull(QPainter* painter, const QFont& letterFont, int width, char letter);
// How far the letter's glyph reaches left of its advance and right of it
// (0 where it keeps inside), in the painter's units.
int letterLeftOverhang(QPainter* painter, const QFont& letterFont, char letter);
int letterItalicCorrection(QPainter* painter, const QFont& letterFont, char letter);
