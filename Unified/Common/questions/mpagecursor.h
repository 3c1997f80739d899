#pragma once

// The page layout cursor: it walks down the pages of an assignment from the
// first, and every block (the heading, a set's directions, a question, an
// answer-sheet entry) asks it for a place. The cursor answers with the
// block's top-left corner and moves on, beside the previous block when the
// block fits there, else to a new row, else to a new page.
//
// Positions are in twips with y up: on every page the paper's top edge is
// y = 0 and the page reaches down to y = -page height. The content area runs
// from the left margin to page width - right margin and from -top margin down
// to bottom margin - page height (the floor).
//
#include "foundation/mintgeometry.h"

#include <QSize>

// How wide a column a placed block takes. The values are the layout's own
// numbers; any value but Full, Half and Third places as OwnWidth does.
enum class MColumnMode : int {
    // As many equal columns as blocks of the block's own width fit across
    // (a block of width 0 or less counts as 4320).
    OwnWidth = 0,
    // One column of the content width.
    Full = 1,
    // Two equal columns.
    Half = 2,
    // Three equal columns.
    Third = 3,
};

class MPageCursor
{
public:
    // The width that a block of no width of its own stands for in column mode 0.
    static constexpr int kDefaultBlockWidth = 4320;
    // The block that staysInRow and needsNewRow try when given none.
    static constexpr int kProbeBlockHeight = 180;
    // The largest page size and margin taken, 100 inches.
    static constexpr int kMaxExtent = 144000;

    // On the default page.
    MPageCursor();

    // A page of 11520 by 15120 with margins of 720, at the top of page 1.
    void setDefaultPage();
    // False, and nothing changes, for a negative width or height; otherwise
    // the cursor starts at the top of page 1. Sizes and margins beyond 100
    // inches either way (only a damaged file holds such values) are taken as
    // 100 inches, so that no sum of them overflows.
    bool setPage(const QSize& size, const MIntRect& margins);

    // Places a block, writing its top-left corner and giving it the column
    // width; 1 when a new page was opened, else 0.
    int placeBlock(QSize& size, MIntPoint& position, MColumnMode columnMode);
    // Whether placeBlock would keep to the current page; the cursor stays
    // where it is, but the size takes the column width.
    bool fitsOnPage(QSize& size, MColumnMode columnMode);
    // Whether the block (or a probe of width 0 and height 180), placed in
    // its own width, would share the current row.
    bool staysInRow(const QSize* size = nullptr) const;
    bool needsNewRow() const { return !staysInRow(); }
    void newPage();

    int currentPage() const { return m_page; }
    // The whole pages before the current one plus the used share of the
    // current page's content height.
    double fractionalPages() const;
    // Marks a cursor that is no longer used.
    void invalidate();

    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    int leftMargin() const { return m_leftMargin; }
    int topMargin() const { return m_topMargin; }
    int rightMargin() const { return m_rightMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    int rowTop() const { return m_rowTop; }
    int lowest() const { return m_lowest; }
    int x() const { return m_x; }
    // The content width: page width less both side margins.
    int contentWidth() const { return m_pageWidth - m_leftMargin - m_rightMargin; }
    int floor() const { return m_bottomMargin - m_pageHeight; }

    // Every field alike: the same paper, margins and place.
    bool operator==(const MPageCursor& other) const;
    bool operator!=(const MPageCursor& other) const { return !(*this == other); }

private:
    int columnWidth(int blockWidth, MColumnMode columnMode) const;

    qint32 m_pageWidth;
    qint32 m_pageHeight;
    qint32 m_leftMargin;
    qint32 m_topMargin;
    qint32 m_rightMargin;
    qint32 m_bottomMargin;
    qint32 m_page;
    qint32 m_rowTop;
    qint32 m_lowest;
    qint32 m_x;
};
