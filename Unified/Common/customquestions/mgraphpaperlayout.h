#pragma once

// Where the graph paper window prints its graph: the orientation chosen from
// the graph's measured extent, the printable rectangle trusted (the
// painter's, the printer's first answer, or a generic letter page, with the
// warning that the fallback logs), and the baseline positions of the copies.
// Lengths are page units (1440 per inch), y up from 0 at the top of the
// printable area. Nothing here touches a printer, so every rule is checked
// without one.

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QRectF>
#include <QVector>

// A graph wider than 8 inches but less than 8 inches high turns the page.
constexpr int kLandscapeThreshold = 11520;
// The least gap between neighbouring copies on graph paper.
constexpr int kGraphPaperGap = 200;
// A printable rectangle narrower or lower than this is not believed.
constexpr double kLeastUsableInches = 3.0;

bool graphPaperWantsLandscape(const MTextExtent& extent);

// Rectangles in inches. Returns the rectangle to lay out on; warning gets the
// line to log at warning level, or stays empty when the painted one is good.
QRectF chooseGraphPaperRect(const QRectF& painted, const QRectF& original, CString* warning);

struct MGraphPaperLayout
{
    int pageWidth = 0;  // W
    int pageHeight = 0; // H
    int columns = 1;
    int rows = 1;
    // Left ends of the copies' baselines, column by column, top to bottom.
    QVector<MIntPoint> origins;
};

// One copy centred on the page, or as many as fit with the gap between them.
MGraphPaperLayout layOutGraphPaper(const QRectF& inches, const MTextExtent& extent, bool asMany);
