// MMatrix: layout and painting in page units (y up).
//
// The entries are measured first; the columns take the width of their widest
// entry and the rows the height of their tallest. The array sits between two
// square brackets (or two bars for a determinant) with margins and gaps that
// scale with the font. With an odd number of rows the middle row's baseline
// is the matrix's; with an even number the matrix is centred on the fraction
// bar height. One pass measures; painting repeats it from the measured sizes.

#include "mmatrix.h"

#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

#include <QPainter>
#include <QPen>
#include <QPoint>

#include <cstdlib>
#include <vector>

namespace {

// The distances at the default pixel size 240, scaled to the font in use.
constexpr int kPenWidth = 12;       // the bracket lines
constexpr int kSideMargin = 110;    // between a bracket and the content
constexpr int kTopMargin = 20;      // above the first and below the last row
constexpr int kRowGap = 30;         // between rows
constexpr int kColumnGap = 260;     // between columns
constexpr int kArmLength = 90;      // the horizontal arms of a bracket
// The augmented rule stops this far (unscaled) inside the brackets' ends.
constexpr int kAugmentedRuleInset = 40;

int scaled(int distance, const QFont& font)
{
    return mulDiv(distance, std::abs(fontPixelSize(font)), kDefaultFontPixelSize);
}

} // namespace

MMatrixMetrics matrixMetrics(const QFont& font)
{
    MMatrixMetrics m;
    m.penWidth = scaled(kPenWidth, font);
    m.sideMargin = scaled(kSideMargin, font);
    m.topMargin = scaled(kTopMargin, font);
    m.rowGap = scaled(kRowGap, font);
    m.columnGap = scaled(kColumnGap, font);
    m.armLength = scaled(kArmLength, font);
    return m;
}

MTextExtent MMatrix::layout(QPainter* painter, MIntPoint& origin, const QFont& font, int flags)
{
    return layoutMatrix(painter, origin, font, flags != 0);
}

MTextExtent MMatrix::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutMatrix(painter, origin, defaultFont(), flags != 0);
}

MTextExtent MMatrix::layoutMatrix(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    if (!hasEntries()) {
        MMatrix stand("[[Invalid], [Matrix]]");
        return stand.layoutMatrix(painter, origin, font, measureOnly);
    }
    const MMatrixMetrics k = matrixMetrics(font);
    const int W = k.penWidth;
    const int H = k.sideMargin;
    const int V = k.topMargin;
    const int R = k.rowGap;
    const int G = k.columnGap;
    const int A = k.armLength;

    // Measure every entry; rows side by side on one baseline, columns by width.
    std::vector<MTextExtent> entryExtents(m_entries.size());
    std::vector<MTextExtent> rowExtents(static_cast<size_t>(m_rows));
    std::vector<int> columnWidths(size_t(m_columns), 0);
    for (int r = 1; r <= m_rows; ++r) {
        for (int c = 1; c <= m_columns; ++c) {
            MIntPoint at = origin;
            const MTextExtent e = m_entries[indexOf(r, c)].layout(painter, at, font, MLayoutOptions::measure());
            entryExtents[indexOf(r, c)] = e;
            rowExtents[size_t(r - 1)] += e;
            columnWidths[size_t(c - 1)] = qMax(columnWidths[size_t(c - 1)], e.width());
        }
    }
    int width = (m_columns - 1) * G + 2 * (W + H);
    for (int w : columnWidths)
        width += w;
    int height = (m_rows - 1) * R + 2 * (W + V);
    for (const MTextExtent& r : rowExtents)
        height += r.height();
    int depth = 0;
    if (m_rows % 2 == 1) {
        const int middle = m_rows / 2;
        depth = W + V + rowExtents[size_t(middle)].depth();
        for (int r = middle + 1; r < m_rows; ++r)
            depth += rowExtents[size_t(r)].height() + R;
    } else {
        depth = height / 2 - 3 * fractionShift(font) / 5;
    }
    const MTextExtent extent(width, height, depth);
    if (measureOnly)
        return extent;

    const int x = origin.x;
    const int y = origin.y;
    const int ascent = extent.ascent();
    int top = y + ascent - W - V;
    for (int r = 1; r <= m_rows; ++r) {
        const MTextExtent& row = rowExtents[size_t(r - 1)];
        top -= row.ascent();
        int columnStart = x + W + H;
        for (int c = 1; c <= m_columns; ++c) {
            const int columnWidth = columnWidths[size_t(c - 1)];
            MIntPoint at(columnStart + (columnWidth - entryExtents[indexOf(r, c)].width()) / 2, top);
            m_entries[indexOf(r, c)].layout(painter, at, font, MLayoutOptions::draw());
            columnStart += columnWidth + G;
        }
        top -= row.depth() + R;
    }

    QPen bracketPen(painter->pen().color(), W, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // The entries' waiting runs go first, as drawn before the brackets.
    flushTextRuns(painter);
    {
        const MScopedPainterPen scope(painter, bracketPen);
        const int high = y + ascent - W / 2;
        const int low = high + W - height;
        const int left = x + W / 2;
        const int right = x + width - W / 2;
        if (isDeterminant()) {
            painter->drawLine(left, high, left, low);
            painter->drawLine(right, high, right, low);
        } else {
            const QPoint leftBracket[] = { QPoint(left + A, high), QPoint(left, high), QPoint(left, low),
                                           QPoint(left + A, low) };
            const QPoint rightBracket[] = { QPoint(right - A, high), QPoint(right, high), QPoint(right, low),
                                            QPoint(right - A, low) };
            painter->drawPolyline(leftBracket, 4);
            painter->drawPolyline(rightBracket, 4);
        }
    }
    if (printAsAugmentedMatrix()) {
        const MScopedPainterState state(painter);
        int ruleX = x + W + H - G / 2;
        for (int c = 0; c + 1 < m_columns; ++c)
            ruleX += columnWidths[size_t(c)] + G;
        QPen dotted(bracketPen);
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(ruleX, y + ascent - kAugmentedRuleInset, ruleX, y - depth + kAugmentedRuleInset);
    }
    origin.x += width;
    return extent;
}
