/*
 * Hands out places for blocks, row by row and page by page. The state is the current page, the top
 * of the current row, the lowest bottom edge reached and the x where the next block would start.
 * placeBlock advances all of it, while fitsOnPage and staysInRow try a placement and leave the
 * cursor as it was. Setting a page returns to page 1, so it belongs before the first block.
 */
#include "mpagecursor.h"

namespace {

constexpr int kDefaultPageWidth = 11520;
constexpr int kDefaultPageHeight = 15120;
constexpr int kDefaultMargin = 720;

} // namespace

MPageCursor::MPageCursor()
{
    setDefaultPage();
}

void MPageCursor::setDefaultPage()
{
    m_pageWidth = kDefaultPageWidth;
    m_pageHeight = kDefaultPageHeight;
    m_leftMargin = m_topMargin = m_rightMargin = m_bottomMargin = kDefaultMargin;
    m_page = 1;
    m_rowTop = m_lowest = -kDefaultMargin;
    m_x = kDefaultMargin;
}

bool MPageCursor::setPage(const QSize& size, const MIntRect& margins)
{
    if (size.width() < 0 || size.height() < 0)
        return false;
    auto bounded = [](qint32 value) { return qBound(-kMaxExtent, value, kMaxExtent); };
    m_pageWidth = bounded(size.width());
    m_pageHeight = bounded(size.height());
    m_leftMargin = bounded(margins.left);
    m_topMargin = bounded(margins.top);
    m_rightMargin = bounded(margins.right);
    m_bottomMargin = bounded(margins.bottom);
    m_page = 1;
    m_rowTop = m_lowest = -m_topMargin;
    m_x = m_leftMargin;
    return true;
}

int MPageCursor::columnWidth(int blockWidth, MColumnMode columnMode) const
{
    const int w = contentWidth();
    switch (columnMode) {
    case MColumnMode::Full:
        return w;
    case MColumnMode::Half:
        return w / 2;
    case MColumnMode::Third:
        return w / 3;
    case MColumnMode::OwnWidth:
        break;
    }
    const int width = blockWidth > 0 ? blockWidth : kDefaultBlockWidth;
    // On the default page the content is 10080 wide: a block of 4320 fits twice and gets 5040,
    // while one of 12000 does not fit once and gets the full width.
    const int n = w / width;
    return n == 0 ? w : w / n;
}

int MPageCursor::placeBlock(QSize& size, MIntPoint& position, MColumnMode columnMode)
{
    const int column = columnWidth(size.width(), columnMode);
    size.setWidth(column);
    const int height = size.height();
    // Wide sums in 64 bits: the heights come from measured content and
    // may be large.
    const qint64 floorY = floor();
    // With columns of 5040 on the default page, blocks start at 720 and 5760; a third would run
    // from 10800 to 15840, past the limit of 10800, and so leaves the row.
    if (qint64(m_x) + column > qint64(m_pageWidth) - m_rightMargin) {
        // Not beside the previous block: a new row when it fits below.
        if (qint64(m_lowest) - height >= floorY) {
            position.set(m_leftMargin, m_lowest);
            m_rowTop = m_lowest;
            m_lowest -= height;
            m_x = m_leftMargin + column;
            return 0;
        }
    } else if (qint64(m_rowTop) - height >= floorY) {
        position.set(m_x, m_rowTop);
        m_x += column;
        // A shorter neighbour must not raise the row's bottom, or the next row would overlap the
        // taller block.
        m_lowest = qMin(m_lowest, m_rowTop - height);
        return 0;
    }
    // A block taller than the content area still starts a page of its own
    // and runs past the floor.
    position.set(m_leftMargin, -m_topMargin);
    ++m_page;
    m_rowTop = -m_topMargin;
    m_lowest = -m_topMargin - height;
    m_x = m_leftMargin + column;
    return 1;
}

bool MPageCursor::fitsOnPage(QSize& size, MColumnMode columnMode)
{
    const MPageCursor kept = *this;
    MIntPoint position;
    const bool opened = placeBlock(size, position, columnMode) != 0;
    *this = kept;
    return !opened;
}

bool MPageCursor::staysInRow(const QSize* size) const
{
    // A copy takes the trial placement, so this cursor and the caller's size stay untouched.
    MPageCursor copy = *this;
    QSize block = size ? *size : QSize(0, kProbeBlockHeight);
    MIntPoint position;
    copy.placeBlock(block, position, MColumnMode::OwnWidth);
    return copy.m_rowTop == m_rowTop;
}

void MPageCursor::newPage()
{
    ++m_page;
    m_x = m_leftMargin;
    m_rowTop = m_lowest = -m_topMargin;
}

double MPageCursor::fractionalPages() const
{
    const int contentHeight = m_pageHeight - m_bottomMargin - m_topMargin;
    const double whole = m_page - 1;
    // Margins that leave no content height count a used page as whole.
    if (contentHeight <= 0)
        return m_lowest < -m_topMargin ? whole + 1.0 : whole;
    // On page 2 of the default layout with m_lowest at -7560, 6840 of 13680 twips are used: 1 +
    // 0.5 = 1.5.
    return whole - double(qint64(m_lowest) + m_topMargin) / contentHeight;
}

void MPageCursor::invalidate()
{
    m_pageWidth = m_pageHeight = 0;
    m_rowTop = m_lowest = m_x = -1;
}

bool MPageCursor::operator==(const MPageCursor& other) const
{
    return m_pageWidth == other.m_pageWidth && m_pageHeight == other.m_pageHeight
        && m_leftMargin == other.m_leftMargin && m_topMargin == other.m_topMargin
        && m_rightMargin == other.m_rightMargin && m_bottomMargin == other.m_bottomMargin && m_page == other.m_page
        && m_rowTop == other.m_rowTop && m_lowest == other.m_lowest && m_x == other.m_x;
}
