/*
 * Stores a block's corner, size and page and derives its rectangle; with y up, the bottom edge is
 * y minus the height.
 */
#include "mplacement.h"

void MPlacement::atPoint(qint32 onPage, const MIntPoint& point)
{
    x = point.x;
    y = point.y;
    width = 0;
    height = 0;
    page = onPage;
}

void MPlacement::setSize(const MTextExtent& extent)
{
    width = extent.width();
    height = extent.height();
}

MIntRect MPlacement::toRect() const
{
    return MIntRect(x, y, x + width, y - height);
}

MIntPoint MPlacement::bottomRight() const
{
    return MIntPoint(x + width, y - height);
}

bool MPlacement::contains(qint32 onPage, const MIntPoint& point) const
{
    // A block at y = 100 with height 30 takes points from y 70 to 100.
    return onPage == page && x <= point.x && point.x <= x + width && y - height <= point.y && point.y <= y;
}
