#pragma once

// Small shared steps of the expression layout files: measuring a node at the
// origin, moving the pen by a gap that counts in the extent, and distances
// given for the 240-twip default font scaled to the font in use. Private to
// the layout files.

#include "math/mexpression.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

namespace layoutstep {

// The extent of a node measured at (0, 0) in the form of the options:
// nothing is drawn, no pen moves.
inline MTextExtent measureNode(MExpression& e, QPainter* painter, const QFont& font,
                               MLayoutOptions options = MLayoutOptions::measure())
{
    MIntPoint origin(0, 0);
    options.measureOnly = true;
    return e.layout(painter, origin, font, options);
}

// Adds a horizontal gap to the extent and, when drawing, to the pen.
inline void addGap(MTextExtent& extent, MIntPoint& pen, int gap, bool measureOnly)
{
    extent.setWidth(extent.width() + gap);
    if (!measureOnly)
        pen.x += gap;
}

// A distance given for the default pixel size, scaled to the font.
inline int scaledDistance(int distance, const QFont& font)
{
    return mulDiv(distance, fontPixelSize(font), kDefaultFontPixelSize);
}

// The drawing-run flag of drawTextRun and the delimiters.
inline int runFlag(bool measureOnly)
{
    return measureOnly ? 1 : 0;
}

// A single-letter variable term or the term i: written without parentheses
// where a function name would otherwise need them.
inline bool isPlainVariableTerm(const MExpression& e)
{
    return e.isLinearMonomial(false, false)
        || (e.kind() == kExpressionTerm && e.term().variables().isEmpty() && e.term().coefficient().isImaginaryUnit());
}

// Fraction bars sit at 9/20 of the fraction shift above the baseline.
constexpr int kBarHeightNumerator = 9;
constexpr int kBarHeightDenominator = 20;

} // namespace layoutstep
