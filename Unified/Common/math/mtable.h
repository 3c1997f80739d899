#pragma once

// MTable: a grid of cells, each holding a math list with its own paddings,
// alignments, background colour and four border styles. Tables are built in
// code, laid out once into a figure of cell labels and border segments (the
// figure is built by the geometry library, geometry/tableshape.cpp) and
// shown as a math-list element. They are never
// archived: the entry classes keep CObject's record and store nothing, and
// what a document keeps is the laid-out shape.
//
// Rows own their entries; columns, and rows copied out of a table, are views
// onto entries that a table row owns. Rows may be ragged; the column count is
// the longest row, and the layout pads the short ones with default entries.

#include "math/mmathlist.h"
#include "math/melementstyle.h"
#include "math/mpoint.h"

#include "foundation/cobject.h"
#include "foundation/cptrlist.h"
#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

class CArchive;
class MShape;

// Where the laid-out table sits relative to the baseline of its math list.
enum MTableAnchorMode {
    kTableAnchorMiddle = -20,      // the table's middle on the baseline
    kTableAnchorBottom = -30,      // the bottom line on the baseline
    kTableAnchorFirstRow = -40,    // the first row's baseline on the baseline
    kTableAnchorMathAxis = -50     // the table's middle at the math axis
};

enum MTableAlignment {
    kTableAlignBaseline = 1,       // vertical only: on the row's baseline
    kTableAlignLeft = 1,
    kTableAlignCentre = 2,
    kTableAlignRight = 3,
    kTableAlignTop = 3,
    kTableAlignBottom = 4
};

class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder();
    // Black, opaque, solid and 0 wide on all four sides: draws nothing.
    void setDefault();
    void Serialize(CArchive&) override {}

    MElementStyle left;
    MElementStyle right;
    MElementStyle top;
    MElementStyle bottom;
};

class MTableEntry : public CObject
{
public:
    static constexpr int kDefaultPadding = 36;
    static constexpr int kNoBackground = 0xFFFFFF;

    MTableEntry();
    // The content becomes a copy and the extent its measured extent.
    void setContent(const MMathList& list);
    // Re-measures the content into the cached extent.
    void measure();
    // extent grown by the paddings: width by left + right, height by top +
    // bottom, depth by bottom.
    MTextExtent paddedExtent() const;
    void Serialize(CArchive&) override {}

    MMathList content;
    MTextExtent extent;
    CString name;
    MIntRect padding;
    int verticalAlignment = kTableAlignBaseline;
    int horizontalAlignment = kTableAlignLeft;
    MTableEntryBorder border;
    int background = kNoBackground;
};

class MTableEntryList : public CObject
{
public:
    // A new list owns its entries when the flag is 1.
    explicit MTableEntryList(int owns);
    // Copies are views onto the other's entries.
    MTableEntryList(const MTableEntryList& other);
    MTableEntryList& operator=(const MTableEntryList& other) { return assign(other); }
    ~MTableEntryList() override;
    // Releases the own entries (deleting them when owned), then views the
    // other's entries.
    MTableEntryList& assign(const MTableEntryList& other);

    int count() const { return entries.getCount(); }
    // Appends default entries until there are n; a view is left as it is.
    void ensureEntries(int n);
    MTableEntry* entryAt(int index) const;
    void setAlignment(int value);
    void setLeftPadding(int value);
    void setPadding(int left, int top, int right, int bottom);
    void Serialize(CArchive&) override {}

    CObList entries;
    int ownsEntries;

protected:
    void releaseEntries();
};

class MTableRow : public MTableEntryList
{
public:
    MTableRow() : MTableEntryList(1) {}
    MTableRow(const MTableRow& other) = default;
    MTableRow& operator=(const MTableRow& other) = default;

    void setTopPadding(int value);
    void setBottomPadding(int value);
    void setBackgroundColor(int colour);
    // The row's height and depth (width 0): baseline cells share a baseline,
    // the others only claim room, shared above and below it.
    MTextExtent extent() const;
};

class MTableColumn : public MTableEntryList
{
public:
    MTableColumn() : MTableEntryList(0) {}
    MTableColumn(const MTableColumn& other) = default;
    MTableColumn& operator=(const MTableColumn& other) = default;

    void setRightPadding(int value);
    void measureEntries();
    // The widest padded entry; 0 for an empty column.
    int width() const;
};

class MTable
{
public:
    MTable();
    MTable(const MTable&) = delete;
    MTable& operator=(const MTable&) = delete;
    ~MTable();

    int rowCount() const { return m_rows.getCount(); }
    int columnCount() const;
    void ensureSize(int rows, int columns);
    // Null for a negative row or column; otherwise grows the table to hold
    // the cell and gives it the content.
    MTableEntry* setEntry(int row, int column, const MMathList& content);
    MTableEntry* setEntryObject(int row, int column, const MMathObject& object);
    MTableEntry* entryAt(int row, int column) const;
    // A view of the row, or an empty row when there is none.
    MTableRow row(int r) const;
    // A view of the column; first gives every row at least c + 1 entries.
    MTableColumn column(int c);
    void setPadding(int left, int top, int right, int bottom);
    void setCellAlignment(int value);

    // Borders on the line above row r (the bottom line when r is the row
    // count) for n cells from column c, and on the line left of column c (the
    // right edge when c is the column count) for n cells from row r.
    void setHorizontalBorder(int column, int rowLine, int count, const MElementStyle& style);
    void setVerticalBorder(int columnLine, int row, int count, const MElementStyle& style);
    void setAllBorders(const MElementStyle& style);
    // The style drawn on a cell's left or top line: the wider of the two
    // cells' sides, the lower or right cell's own on a tie.
    MElementStyle getVerticalBorder(int row, int column) const;
    MElementStyle getHorizontalBorder(int row, int column) const;

    int anchorMode() const { return m_anchorMode; }
    void setAnchorMode(int mode) { m_anchorMode = mode; }

    // Layout (mtable_layout.cpp). buildShape gives a new figure (the
    // caller's), or null when there are no rows.
    MShape* buildShape();
    // The list gets the figure as its one element, or "<Table Empty>".
    void toMathList(MMathList& out);
    // How far the laid-out table moves up for the anchor mode.
    int anchorShift(int totalHeight, const MTextExtent& firstRow) const;

private:
    MTableRow* rowAt(int r) const;

    CPtrList m_rows;
    int m_anchorMode;
};
