// Table layout: a table becomes one shape in page units (y up) holding, in
// drawing order, every cell's sub-shape row by row (background, then the
// content as a label), every horizontal border segment, then every vertical
// one. Vertical segments reach half a crossing line's width past the ends of
// the line they belong to, so that corners are covered; horizontal segments
// are never extended. The finished shape is moved to the table's anchor.

#include "mtable.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"

#include <QVector>

#include <algorithm>

namespace {

// Content labels hang from their top-left corner (top bit 8 and the no-move
// bit 1).
constexpr int kCellLabelAnchor = 9;
constexpr int kFillPolygon = 1;
constexpr int kOpaque = 255;
constexpr int kOwnBaselineMode = 3;
// The math axis sits at 11/30 of the ascent of the letter x.
constexpr int kMathAxisNumerator = 11;
constexpr int kMathAxisDenominator = 30;

int ascentOfLetterX()
{
    MMathList list{ MMathObject(MExpression("x")) };
    return list.measure(nullptr).ascent();
}

} // namespace

MShape* MTableEntry::buildShape(const MPoint& topLeft, const MTextExtent& cell) const
{
    auto* shape = new MShape(name);
    if (background != kNoBackground) {
        auto* fill = new MSimplePolygon(kFillPolygon, CString());
        fill->addPoint(topLeft);
        fill->addPoint(MPoint(topLeft.x + cell.width(), topLeft.y));
        fill->addPoint(MPoint(topLeft.x + cell.width(), topLeft.y - cell.height()));
        fill->addPoint(MPoint(topLeft.x, topLeft.y - cell.height()));
        fill->style.setColor(background, kOpaque);
        fill->style.setWidth(0);
        shape->addElement(fill);
    }
    int dx = padding.left;
    if (horizontalAlignment == kTableAlignRight)
        dx = cell.width() - padding.right - extent.width();
    else if (horizontalAlignment == kTableAlignCentre)
        dx = padding.left + (cell.width() - padding.left - padding.right - extent.width()) / 2;
    double top = 0;
    switch (verticalAlignment) {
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
    shape->addElement(new MLabel(content, MPoint(topLeft.x + dx, top), kCellLabelAnchor, CString()));
    return shape;
}

// ---- border segments ---------------------------------------------------------

MSimpleLineSegment* MTable::topEdgeSegment(int r, int c, const MPoint& at, int width, int) const
{
    const MElementStyle style = getHorizontalBorder(r, c);
    if (style.width() < 1)
        return nullptr;
    auto* segment = new MSimpleLineSegment(at, MPoint(at.x + width, at.y), CString());
    segment->style = style;
    return segment;
}

MSimpleLineSegment* MTable::bottomEdgeSegment(int r, int c, const MPoint& at, int width, int height) const
{
    const MElementStyle style = getHorizontalBorder(r + 1, c);
    if (style.width() < 1)
        return nullptr;
    auto* segment = new MSimpleLineSegment(MPoint(at.x, at.y - height), MPoint(at.x + width, at.y - height), CString());
    segment->style = style;
    return segment;
}

MSimpleLineSegment* MTable::verticalSegment(int r, int n, double x, double y, int height) const
{
    const MElementStyle style = getVerticalBorder(r, n);
    if (style.width() < 1)
        return nullptr;
    double start = y;
    double end = y - height;
    // Where the line stops, it reaches over half the crossing line.
    if (getVerticalBorder(r - 1, n).width() < 1)
        start += std::max(getHorizontalBorder(r, n).width(), getHorizontalBorder(r, n - 1).width()) / 2;
    if (getVerticalBorder(r + 1, n).width() < 1)
        end -= std::max(getHorizontalBorder(r + 1, n).width(), getHorizontalBorder(r + 1, n - 1).width()) / 2;
    auto* segment = new MSimpleLineSegment(MPoint(x, start), MPoint(x, end), CString());
    segment->style = style;
    return segment;
}

MSimpleLineSegment* MTable::leftEdgeSegment(int r, int c, const MPoint& at, int, int height) const
{
    return verticalSegment(r, c, at.x, at.y, height);
}

MSimpleLineSegment* MTable::rightEdgeSegment(int r, int c, const MPoint& at, int width, int height) const
{
    return verticalSegment(r, c + 1, at.x + width, at.y, height);
}

// ---- the whole table -----------------------------------------------------------

int MTable::anchorShift(int totalHeight, const MTextExtent& firstRow) const
{
    switch (m_anchorMode) {
    case kTableAnchorMiddle:
        return totalHeight / 2;
    case kTableAnchorBottom:
        return totalHeight;
    case kTableAnchorFirstRow:
        return firstRow.ascent();
    case kTableAnchorMathAxis:
        return ascentOfLetterX() * kMathAxisNumerator / kMathAxisDenominator + totalHeight / 2;
    default:
        return 0;
    }
}

MShape* MTable::buildShape()
{
    if (rowCount() == 0)
        return nullptr;
    const int n = columnCount();
    QVector<int> widths(n);
    for (int c = 0; c < n; ++c)
        widths[c] = column(c).width();
    QVector<MTextExtent> rowExtents;
    for (int r = 0; r < rowCount(); ++r)
        rowExtents.append(rowAt(r)->extent());

    auto* shape = new MShape(CString());
    int totalHeight = 0;
    int y = 0;
    for (int r = 0; r < rowCount(); ++r) {
        MTextExtent cell = rowExtents.at(r);
        int x = 0;
        for (int c = 0; c < n; ++c) {
            cell.setWidth(widths.at(c));
            shape->addElement(entryAt(r, c)->buildShape(MPoint(x, y), cell));
            x += widths.at(c);
        }
        y -= cell.height();
        totalHeight += cell.height();
    }

    y = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const int height = rowExtents.at(r).height();
        int x = 0;
        for (int c = 0; c < n; ++c) {
            shape->addElement(topEdgeSegment(r, c, MPoint(x, y), widths.at(c), height));
            x += widths.at(c);
        }
        if (r == rowCount() - 1) {
            x = 0;
            for (int c = 0; c < n; ++c) {
                shape->addElement(bottomEdgeSegment(r, c, MPoint(x, y), widths.at(c), height));
                x += widths.at(c);
            }
        }
        y -= height;
    }

    y = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const int height = rowExtents.at(r).height();
        int x = 0;
        for (int c = 0; c < n; ++c) {
            shape->addElement(leftEdgeSegment(r, c, MPoint(x, y), widths.at(c), height));
            x += widths.at(c);
        }
        if (n > 0)
            shape->addElement(rightEdgeSegment(r, n - 1, MPoint(x - widths.at(n - 1), y), widths.at(n - 1), height));
        y -= height;
    }

    shape->translate(0, anchorShift(totalHeight, rowExtents.first()));
    shape->layoutMode = kOwnBaselineMode;
    return shape;
}

void MTable::toMathList(MMathList& out)
{
    out.clear();
    if (MShape* shape = buildShape())
        out.appendOwned(new MMathObject(shape));
    else
        out.append(MMathObject("<Table Empty>"));
}
