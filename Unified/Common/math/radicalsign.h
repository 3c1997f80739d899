#pragma once

// The radical sign of a square root as one filled outline: a short stroke
// rising to the left, the thin down stroke to the bottom vertex, the long
// stroke up to the overbar and the overbar itself, all one stroke thickness
// (a 25th of the font's line height) wide.

#include "foundation/mtextextent.h"

#include <QFont>

class QPainter;

// (x, y) is the sign's origin in page units (y up); b is the room left of the
// radicand, which the strokes fill; extent's width and height are W and H, the
// width the overbar covers beyond b and its height above the origin. Fills
// with the painter's pen colour; a sign too small to construct draws nothing.
void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int b,
                     const MTextExtent& extent);
