/*
 * Picks the printable rectangle and turns it, with the graph's measured extent, into baseline
 * positions for one copy or a grid of copies. The chosen rectangle is in inches; the layout
 * converts it to page units and then works in whole numbers. No state is kept between calls.
 */
#include "mgraphpaperlayout.h"

#include "util/numerichelpers.h"
#include "util/twipspainter.h"

#include <QtGlobal>

namespace {

// The page assumed when the printer reports nothing usable: letter paper
// less quarter-inch margins.
const QRectF kGenericRect(0.25, 0.25, 8.0, 10.0);

bool isUsable(const QRectF& inches)
{
    return inches.width() >= kLeastUsableInches && inches.height() >= kLeastUsableInches;
}

} // namespace

bool graphPaperWantsLandscape(const MTextExtent& extent)
{
    return extent.width() > kLandscapeThreshold && extent.height() < kLandscapeThreshold;
}

QRectF chooseGraphPaperRect(const QRectF& painted, const QRectF& original, CString* warning)
{
    if (isUsable(painted))
        return painted;
    if (isUsable(original)) {
        if (warning)
            *warning = "MGraphDialog::printGraphs() - Printer returned a bad paint rect.  Using original value.";
        return original;
    }
    if (warning)
        *warning = "MGraphDialog::printGraphs() - Printer returned two bad paint rects.  Using generic value.";
    return kGenericRect;
}

MGraphPaperLayout layOutGraphPaper(const QRectF& inches, const MTextExtent& extent, bool asMany)
{
    MGraphPaperLayout layout;
    layout.pageWidth = roundToInt(inches.width() * kTwipsPerInch);
    layout.pageHeight = roundToInt(inches.height() * kTwipsPerInch);
    const int W = layout.pageWidth;
    const int H = layout.pageHeight;
    const int w = extent.width();
    const int h = extent.height();
    const int a = extent.ascent();
    if (!asMany) {
        // The page runs from 0 down to -H and a baseline lies one ascent below the top of its
        // copy, so the centred top, h / 2 - H / 2, is lowered by a.
        layout.origins << MIntPoint(W / 2 - w / 2, h / 2 - H / 2 - a);
        return layout;
    }
    // Integer division; a graph larger than the page still gets one cell.
    layout.columns = qMax(1, (W + kGraphPaperGap) / qMax(1, w + kGraphPaperGap));
    // The page gets one gap added because n copies need only n - 1 gaps. On 8 by 10 inches a graph
    // of 2880 by 2880 gives 11720 / 3080 = 3 columns and 14600 / 3080 = 4 rows.
    layout.rows = qMax(1, (H + kGraphPaperGap) / qMax(1, h + kGraphPaperGap));
    // Cells share out the page, so in that example each copy is centred in a cell 3840 wide, 480
    // from its left edge.
    const int cellWidth = W / layout.columns;
    const int cellHeight = H / layout.rows;
    for (int i = 0; i < layout.columns; ++i) {
        for (int j = 0; j < layout.rows; ++j)
            layout.origins << MIntPoint(i * cellWidth + (cellWidth - w) / 2, -(j * cellHeight) - (cellHeight - h) / 2 - a);
    }
    return layout;
}
