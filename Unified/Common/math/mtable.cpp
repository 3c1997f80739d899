// The table model: entries with their paddings, alignments and borders, row
// and column views, the setters that reach many cells at once, the border
// getters that settle which side of a line wins, and the row and column
// metrics the layout is built from.

#include "mtable.h"

#include "math/mmathobject.h"

#include <algorithm>

namespace {

// The style of a line no cell carries.
MElementStyle emptyBorderStyle()
{
    return MElementStyle(0, 0, 0);
}

// The wider of the two sides; on a tie the second (lower or right) cell's own.
MElementStyle widerSide(const MTableEntry* first, const MElementStyle* firstSide, const MTableEntry* second,
                        const MElementStyle* secondSide)
{
    // The first cell wins only when it stands alone or its side is strictly wider. Widths 5 and 3
    // give the first cell's style, 3 and 3 the second's.
    if (first && (!second || firstSide->width() > secondSide->width()))
        return *firstSide;
    if (second)
        return *secondSide;
    return emptyBorderStyle();
}

} // namespace

// ---- border and entry --------------------------------------------------------

MTableEntryBorder::MTableEntryBorder()
{
    setDefault();
}

void MTableEntryBorder::setDefault()
{
    for (MElementStyle* side : { &left, &right, &top, &bottom })
        *side = MElementStyle(0, 0, 0);
}

// The paddings have to be set here because the other members take their defaults in the class
// body.
MTableEntry::MTableEntry() : padding(kDefaultPadding, kDefaultPadding, kDefaultPadding, kDefaultPadding) {}

void MTableEntry::setContent(const MMathList& list)
{
    content = list;
    // extent is a cached copy, so code that writes content directly must call measure() itself
    // before it reads a size.
    measure();
}

void MTableEntry::measure()
{
    // Cached layout goes first, so that the extent comes from the list as it is now.
    content.invalidateLayout(1);
    extent = content.measure(nullptr);
}

MTextExtent MTableEntry::paddedExtent() const
{
    MTextExtent e(extent);
    // With the default paddings of 36, an extent 100 wide, 50 high and 10 deep becomes 172 wide,
    // 122 high and 46 deep.
    e.grow(padding.left + padding.right, padding.top + padding.bottom, padding.bottom);
    return e;
}

// ---- entry lists -------------------------------------------------------------

MTableEntryList::MTableEntryList(int owns) : ownsEntries(owns) {}

// The flag must be 0 before assign() runs, since assign() starts by releasing and the release
// reads it.
MTableEntryList::MTableEntryList(const MTableEntryList& other) : CObject(), ownsEntries(0)
{
    assign(other);
}

MTableEntryList::~MTableEntryList()
{
    releaseEntries();
}

// Deletes the entries only in an owning list; a view merely forgets its pointers, which still
// belong to a table row.
void MTableEntryList::releaseEntries()
{
    if (ownsEntries) {
        for (POSITION pos = entries.getHeadPosition(); pos;)
            delete static_cast<MTableEntry*>(entries.getNext(pos));
    }
    entries.removeAll();
}

MTableEntryList& MTableEntryList::assign(const MTableEntryList& other)
{
    // Without this test a self-assignment would empty the list, and delete owned entries, before
    // copying from it.
    if (this == &other)
        return *this;
    releaseEntries();
    entries.addTail(other.entries);
    // Only pointers were copied, so the list is a view from here on even if it owned entries
    // before, and ensureEntries() no longer grows it.
    ownsEntries = 0;
    return *this;
}

void MTableEntryList::ensureEntries(int n)
{
    // A view would create entries that nobody frees, so only an owning row
    // grows; the table gives its rows the entries before it makes a view.
    if (!ownsEntries)
        return;
    while (entries.getCount() < n)
        entries.addTail(new MTableEntry);
}

MTableEntry* MTableEntryList::entryAt(int index) const
{
    // Out of range gives null, which callers use to detect the missing cells of a ragged row.
    if (index < 0 || index >= entries.getCount())
        return nullptr;
    return static_cast<MTableEntry*>(entries.getAt(entries.findIndex(index)));
}

void MTableEntryList::setAlignment(int value)
{
    // The list holds pointers, so this and the setters below change the table's own cells even
    // when called on a view.
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->horizontalAlignment = value;
}

void MTableEntryList::setLeftPadding(int value)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->padding.left = value;
}

void MTableEntryList::setPadding(int left, int top, int right, int bottom)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->padding.set(left, top, right, bottom);
}

void MTableRow::setTopPadding(int value)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->padding.top = value;
}

void MTableRow::setBottomPadding(int value)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->padding.bottom = value;
}

void MTableRow::setBackgroundColor(int colour)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->background = colour;
}

MTextExtent MTableRow::extent() const
{
    MTextExtent combined;
    int otherHeight = 0;
    for (POSITION pos = entries.getHeadPosition(); pos;) {
        const auto* entry = static_cast<const MTableEntry*>(entries.getNext(pos));
        const MTextExtent padded = entry->paddedExtent();
        // Cells on the baseline are merged side by side, which keeps the greatest ascent and
        // depth; the others count only by their height.
        if (entry->verticalAlignment == kTableAlignBaseline)
            combined = MTextExtent::beside(combined, padded);
        else
            otherHeight = std::max(otherHeight, padded.height());
    }
    // Cells off the baseline share their extra room above and below it.
    const int extra = otherHeight - combined.height();
    // A merged height of 60 beside another cell of 100 leaves 40 extra: 20 goes to the depth and
    // 20 above the baseline. An odd unit goes above.
    if (extra > 0)
        combined.grow(0, extra, extra / 2);
    // The merging also adds up widths, which mean nothing for a row's height and depth.
    combined.setWidth(0);
    return combined;
}

void MTableColumn::setRightPadding(int value)
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->padding.right = value;
}

void MTableColumn::measureEntries()
{
    for (POSITION pos = entries.getHeadPosition(); pos;)
        static_cast<MTableEntry*>(entries.getNext(pos))->measure();
}

// Reads the cached extents, so measureEntries() has to come first when contents have changed.
int MTableColumn::width() const
{
    int widest = 0;
    for (POSITION pos = entries.getHeadPosition(); pos;)
        widest = std::max(widest, static_cast<const MTableEntry*>(entries.getNext(pos))->paddedExtent().width());
    return widest;
}

// ---- table -------------------------------------------------------------------

MTable::MTable() : m_anchorMode(kTableAnchorFirstRow) {}

// Deleting a row deletes its entries, so views from row() or column() must not be used after the
// table is gone.
MTable::~MTable()
{
    for (POSITION pos = m_rows.getHeadPosition(); pos;)
        delete static_cast<MTableRow*>(m_rows.getNext(pos));
    m_rows.removeAll();
}

MTableRow* MTable::rowAt(int r) const
{
    if (r < 0 || r >= m_rows.getCount())
        return nullptr;
    return static_cast<MTableRow*>(m_rows.getAt(m_rows.findIndex(r)));
}

int MTable::columnCount() const
{
    int widest = 0;
    for (POSITION pos = m_rows.getHeadPosition(); pos;)
        widest = std::max(widest, static_cast<const MTableRow*>(m_rows.getNext(pos))->count());
    return widest;
}

// Only grows: missing rows are appended first, then each row shorter than the wanted width is
// filled up. Longer rows keep their extra cells.
void MTable::ensureSize(int rows, int columns)
{
    while (m_rows.getCount() < rows)
        m_rows.addTail(new MTableRow);
    for (POSITION pos = m_rows.getHeadPosition(); pos;)
        static_cast<MTableRow*>(m_rows.getNext(pos))->ensureEntries(columns);
}

MTableEntry* MTable::setEntry(int row, int column, const MMathList& content)
{
    if (row < 0 || column < 0)
        return nullptr;
    // Guarantees that entryAt() below finds a cell, which is why its result is used unchecked. In
    // an empty table, cell (2, 1) creates three rows of two entries.
    ensureSize(row + 1, column + 1);
    MTableEntry* entry = entryAt(row, column);
    entry->setContent(content);
    return entry;
}

MTableEntry* MTable::setEntryObject(int row, int column, const MMathObject& object)
{
    return setEntry(row, column, MMathList(object));
}

MTableEntry* MTable::entryAt(int row, int column) const
{
    const MTableRow* r = rowAt(row);
    return r ? r->entryAt(column) : nullptr;
}

MTableRow MTable::row(int r) const
{
    MTableRow view;
    // assign() turns the new row, which starts out as an owner, into a view; the other branch
    // clears the flag by hand so that the empty result cannot grow either.
    if (const MTableRow* own = rowAt(r))
        view.assign(*own);
    else
        view.ownsEntries = 0;
    return view;
}

// Not const, because it may widen the table: column(4) on rows of 3 and 2 entries makes both 5
// long. A negative index changes nothing and gives an empty view.
MTableColumn MTable::column(int c)
{
    MTableColumn view;
    if (c < 0)
        return view;
    for (POSITION pos = m_rows.getHeadPosition(); pos;) {
        auto* r = static_cast<MTableRow*>(m_rows.getNext(pos));
        // The list setters dereference each pointer unchecked, so a short row must get its entry
        // before the view takes it.
        r->ensureEntries(c + 1);
        view.entries.addTail(r->entryAt(c));
    }
    return view;
}

void MTable::setPadding(int left, int top, int right, int bottom)
{
    for (POSITION pos = m_rows.getHeadPosition(); pos;)
        static_cast<MTableRow*>(m_rows.getNext(pos))->setPadding(left, top, right, bottom);
}

void MTable::setCellAlignment(int value)
{
    for (POSITION pos = m_rows.getHeadPosition(); pos;)
        static_cast<MTableRow*>(m_rows.getNext(pos))->setAlignment(value);
}

void MTable::setHorizontalBorder(int column, int rowLine, int count, const MElementStyle& style)
{
    if (column < 0 || rowLine < 0 || count <= 0)
        return;
    // Cuts the run at the table's edge; a start past the last column makes the count zero or
    // negative and the loop does nothing.
    count = std::min(count, columnCount() - column);
    const bool bottomLine = rowLine == rowCount();
    for (int i = 0; i < count; ++i) {
        MTableEntry* entry = bottomLine ? entryAt(rowLine - 1, column + i) : entryAt(rowLine, column + i);
        if (!entry)
            continue;
        (bottomLine ? entry->border.bottom : entry->border.top) = style;
    }
}

void MTable::setVerticalBorder(int columnLine, int row, int count, const MElementStyle& style)
{
    if (columnLine < 0 || row < 0 || count <= 0)
        return;
    count = std::min(count, rowCount() - row);
    // The same rule turned sideways: a line is the left side of the cell after it, except for the
    // right edge, which is the right side of the last column.
    const bool rightEdge = columnLine == columnCount();
    for (int i = 0; i < count; ++i) {
        MTableEntry* entry = rightEdge ? entryAt(row + i, columnLine - 1) : entryAt(row + i, columnLine);
        // A ragged row may have no cell at this line and is passed over.
        if (!entry)
            continue;
        (rightEdge ? entry->border.right : entry->border.left) = style;
    }
}

void MTable::setAllBorders(const MElementStyle& style)
{
    const int rows = rowCount();
    const int columns = columnCount();
    // Both loops include the end, as n rows have n + 1 lines: a table of 2 rows and 3 columns gets
    // 3 horizontal and 4 vertical lines.
    for (int i = 0; i <= rows; ++i)
        setHorizontalBorder(0, i, columns, style);
    for (int j = 0; j <= columns; ++j)
        setVerticalBorder(j, 0, rows, style);
}

// At column 0 there is no left neighbour and at the column count no right one; entryAt() gives
// null there and the remaining cell decides alone.
MElementStyle MTable::getVerticalBorder(int row, int column) const
{
    const MTableEntry* a = entryAt(row, column - 1);
    const MTableEntry* b = entryAt(row, column);
    return widerSide(a, a ? &a->border.right : nullptr, b, b ? &b->border.left : nullptr);
}

MElementStyle MTable::getHorizontalBorder(int row, int column) const
{
    const MTableEntry* a = entryAt(row - 1, column);
    const MTableEntry* b = entryAt(row, column);
    return widerSide(a, a ? &a->border.bottom : nullptr, b, b ? &b->border.top : nullptr);
}
