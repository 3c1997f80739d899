#pragma once

// The font-derived measures from which math layout builds every offset, the
// points of a radical sign, and delimiters stretched to their content.
//
// Measures follow from a font's pixel size and the Symbol test alone, except
// those that measure a fixed letter with drawTextRun. All values are page
// units; divisions truncate, the multiplication done first.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QFont>
#include <QPen>
#include <QString>

class QPainter;

// The line height L: 293/240 of the pixel size for a Symbol font, 274/240 otherwise.
int fontLineHeight(const QFont& font);
int fractionShift(const QFont& font);
int ruleWidth(const QFont& font);
// Fraction bars and rules: the painter's pen colour, width L / 25, miter
// joins, flat caps.
QPen rulePen(QPainter* painter, const QFont& font);
int variableExponentRaise(const QFont& font);
int numeratorRise(QPainter* painter, const QFont& font);
int denominatorDrop(QPainter* painter, const QFont& font);
int exponentRaise(QPainter* painter, const QFont& font);
int letterXDepth(QPainter* painter, const QFont& font);
int letterMWidth(QPainter* painter, const QFont& font);
int halfLetterHHeight(QPainter* painter, const QFont& font);
int halfLetterXWidth(QPainter* painter, const QFont& font);

// The five points of a radical sign of height h and width w, relative to its
// bottom-left corner with y up: the short stroke's start and top, the bottom
// vertex, the top of the long stroke and the corner of the index's space.
void radicalSignPoints(int h, int w, MIntPoint points[5]);

// The page box a stretched delimiter's glyph box is mapped onto: top-left
// corner (x, top) with y up, and its size.
struct MDelimiterBox
{
    int x = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int bottom() const { return top - height; }
};
MDelimiterBox stretchedDelimiterBox(const QFont& font, const MIntPoint& position,
                                    const MTextExtent& target, int width, int fitGlyph);

// Draws the glyph text stretched to span target and moves the pen right by
// its width. The result always carries the target's height and depth.
MTextExtent drawStretchedDelimiter(QPainter* painter, const QFont& font, const QString& text,
                                   MIntPoint& position, const MTextExtent& target, int fitGlyph,
                                   int measureOnly, int widthPercent);
MTextExtent drawStretchedParenthesis(QPainter* painter, MIntPoint& position, const QFont& font,
                                     const MTextExtent& target, int opening, int measureOnly);
// An angle bracket drawn as two lines, one blank wide.
MTextExtent drawAngleBracket(const MTextExtent& content, bool opening, QPainter* painter,
                             MIntPoint& position, const QFont& font, int measureOnly);
