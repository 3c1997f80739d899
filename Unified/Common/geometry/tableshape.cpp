// Laying a table out into a figure. Vertical segments reach half a crossing
// line's width past the ends of the line they belong to, so that corners
// are covered; horizontal segments are never extended. A segment is made
// only for a style at least 1 wide, and carries a copy of that style.

#include "tableshape.h"

#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"

#include "math/mtable.h"

#include <QVector>

#include <algorithm>

namespace {

// Content labels hang from their top-left corner (top bit 8 and the no-move
// bit 1).
constexpr int kCellLabelAnchor = 9;
constexpr int kOpaque = 255;

MShape* cellShape(const MTableEntry& entry, const MPoint& topLeft, const MTextExtent& cell)
{
    auto* shape = new MShape(entry.name);
    if (entry.background != MTableEntry::kNoBackground) {
        auto* fill = new MSimplePolygon(1, CString());
        fill->addPoint(topLeft);
        fill->addPoint(MPoint(topLeft.x + cell.width(), topLeft.y));
        fill->addPoint(MPoint(topLeft.x + cell.width(), topLeft.y - cell.height()));
        fill->addPoint(MPoint(topLeft.x, topLeft.y - cell.height()));
        fill->style().setColor(entry.background, kOpaque);
        fill->style().setWidth(0);
        shape->addElement(fill);
    }
    const MIntRect& padding = entry.padding;
    const MTextExtent& extent = entry.extent;
    int dx = padding.left;
    if (entry.horizontalAlignment == kTableAlignRight)
        dx = cell.width() - padding.right - extent.width();
    else if (entry.horizontalAlignment == kTableAlignCentre)
        dx = padding.left + (cell.width() - padding.left - padding.right - extent.width()) / 2;
    double top = 0;
    switch (entry.verticalAlignment) {
    case kTableAlignTop:
        top = topLeft.y - padding.top;
        break;
    case kTableAlignCentre:
        top = topLeft.y - (padding.top + (cell.height() - padding.bottom - padding.top - extent.height()) / 2);
        break;
    case kTableAlignBottom:
        top = topLeft.y + (padding.bottom - cell.height() + extent.height());
        break;
    default:
        // The content's baseline on the row's baseline.
        top = topLeft.y + (extent.ascent() - cell.ascent());
        break;
    }
    shape->addElement(new MLabel(entry.content, MPoint(topLeft.x + dx, top), kCellLabelAnchor, CString()));
    return shape;
}

MSimpleLineSegment* borderSegment(const MElementStyle& style, const MPoint& from, const MPoint& to)
{
    if (style.width() < 1)
        return nullptr;
    auto* segment = new MSimpleLineSegment(from, to, CString());
    segment->style() = style;
    return segment;
}

// The segment on the vertical line at x for column line n of row r.
MSimpleLineSegment* verticalSegment(const MTable& table, int r, int n, double x, double y, int height)
{
    const MElementStyle style = table.getVerticalBorder(r, n);
    if (style.width() < 1)
        return nullptr;
    double start = y;
    double end = y - height;
    // Where the line stops, it reaches over half the crossing line.
    if (table.getVerticalBorder(r - 1, n).width() < 1)
        start += std::max(table.getHorizontalBorder(r, n).width(), table.getHorizontalBorder(r, n - 1).width()) / 2;
    if (table.getVerticalBorder(r + 1, n).width() < 1)
        end -= std::max(table.getHorizontalBorder(r + 1, n).width(), table.getHorizontalBorder(r + 1, n - 1).width())
            / 2;
    return borderSegment(style, MPoint(x, start), MPoint(x, end));
}

} // namespace

MShape* buildTableShape(MTable& table)
{
    if (table.rowCount() == 0)
        return nullptr;
    const int n = table.columnCount();
    QVector<int> widths(n);
    for (int c = 0; c < n; ++c)
        widths[c] = table.column(c).width();
    QVector<MTextExtent> rowExtents;
    for (int r = 0; r < table.rowCount(); ++r)
        rowExtents.append(table.row(r).extent());

    auto* shape = new MShape(CString());
    int totalHeight = 0;
    int y = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        MTextExtent cell = rowExtents.at(r);
        int x = 0;
        for (int c = 0; c < n; ++c) {
            cell.setWidth(widths.at(c));
            shape->addElement(cellShape(*table.entryAt(r, c), MPoint(x, y), cell));
            x += widths.at(c);
        }
        y -= cell.height();
        totalHeight += cell.height();
    }

    // Horizontal lines: the top of every row, and the bottom of the last.
    y = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int height = rowExtents.at(r).height();
        int x = 0;
        for (int c = 0; c < n; ++c) {
            shape->addElement(borderSegment(table.getHorizontalBorder(r, c), MPoint(x, y), MPoint(x + widths.at(c), y)));
            x += widths.at(c);
        }
        if (r == table.rowCount() - 1) {
            x = 0;
            for (int c = 0; c < n; ++c) {
                shape->addElement(borderSegment(table.getHorizontalBorder(r + 1, c), MPoint(x, y - height),
                                                MPoint(x + widths.at(c), y - height)));
                x += widths.at(c);
            }
        }
        y -= height;
    }

    // Vertical lines: the left of every cell, and the right of the last.
    y = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int height = rowExtents.at(r).height();
        int x = 0;
        for (int c = 0; c < n; ++c) {
            shape->addElement(verticalSegment(table, r, c, x, y, height));
            x += widths.at(c);
        }
        if (n > 0)
            shape->addElement(verticalSegment(table, r, n, x, y, height));
        y -= height;
    }

    shape->translate(0, table.anchorShift(totalHeight, rowExtents.first()));
    shape->setLayoutMode(kLayoutOwnBaseline);
    return shape;
}
