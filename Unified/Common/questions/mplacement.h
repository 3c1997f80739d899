#pragma once

// Where the page layout last put a block (a question, a set's directions):
// the top-left corner, the size and the page, in page units with y up. The
// document's hit tests read these records; a question also keeps its cached
// measured size in the width and height.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

struct MPlacement
{
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 page = 0;

    void clear() { *this = MPlacement(); }
    // The point as the top-left corner of an empty block on the page.
    void atPoint(qint32 onPage, const MIntPoint& point);
    void setSize(const MTextExtent& extent);
    // (x, y, x + width, y - height).
    MIntRect toRect() const;
    MIntPoint bottomRight() const;
    // Edges count as inside.
    bool contains(qint32 onPage, const MIntPoint& point) const;
};
