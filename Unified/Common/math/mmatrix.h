#pragma once

// MMatrix: a rectangular array of expressions. It is the payload of a matrix
// node (kind 18), which may stand for the determinant of the array, and the
// component store of the component vectors (one column of two or three
// entries). Entries are addressed with 1-based row and column numbers; every
// loop runs row by row, column by column.
//
// Files: mmatrix.cpp (construction, queries, arithmetic, determinant, hash,
// archive record), mmatrix_text.cpp (reading the bracketed text, the text
// forms and the markup), mmatrix_layout.cpp (layout and painting).

#include "math/mexpression.h"
#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

#include <vector>

class CArchive;
class QFont;
class QPainter;
struct MIntPoint;

class MMatrix : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMatrix)
public:
    // A stored matrix holds at most this many entries; more is taken for a
    // damaged file rather than allocated.
    static constexpr int kMaxStoredEntries = 65536;
    // The symbolic determinant expands by cofactors, which grows with n!;
    // larger arrays have no symbolic determinant.
    static constexpr int kMaxSymbolicDeterminantSize = 6;

    // Construction.
    MMatrix();
    MMatrix(int rows, int columns);
    // The bracketed rows "[[1, 2], [3, 4]]"; empty when the text is refused.
    explicit MMatrix(const char* text);
    MMatrix(const MMatrix& other);
    MMatrix& operator=(const MMatrix& other);
    ~MMatrix() override;

    // Deletes the entries: 0 x 0, both flags 0.
    void clear();
    // rows x columns entries of 0 (empty for a count of 0 or less). Keeps the
    // determinant flag and clears the augmented flag.
    void setSize(int rows, int columns);
    MMatrix& assign(const MMatrix& other);

    // Queries.
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool hasEntries() const { return m_rows > 0 && m_columns > 0 && !m_entries.empty(); }
    // Null outside 1..rows, 1..columns.
    MExpression* entryAt(int row, int column) const;
    MExpression* entry(int row, int column) const { return entryAt(row, column); }
    void setEntry(int row, int column, const MExpression& value);
    // The first two (or three) rows of the column become copies of the values;
    // nothing happens for a column out of range or too few rows.
    void setColumn(int column, const MExpression& first, const MExpression& second);
    void setColumn(int column, const MExpression& first, const MExpression& second, const MExpression& third);
    bool isDeterminant() const { return m_isDeterminant != 0; }
    void setDeterminant(bool on) { m_isDeterminant = on ? 1 : 0; }
    bool printAsAugmentedMatrix() const { return m_printAsAugmentedMatrix != 0; }
    void setPrintAsAugmentedMatrix(bool on) { m_printAsAugmentedMatrix = on ? 1 : 0; }

    // Same counts and determinant flag, and (when both have entries) every
    // pair of entries equivalent. The augmented flag is not compared.
    bool isEqual(const MMatrix& other) const;
    bool isStructurallyEqual(const MMatrix& other) const { return isEqual(other); }
    bool isComplete() const;
    bool containsKind(int kind) const;
    // False without entries or when an entry has no value; else the largest.
    bool getMaxConstantValue(double& out) const;
    // Starts rows, columns, determinant flag; the hash of entry (i, j), 0-based,
    // is added to part (i + j) mod 3. All 0 without entries.
    void hashParts(int& first, int& second, int& third) const;
    int computeHash() const;

    // Operations on the entries, in place.
    void simplifyEntries(int mode);
    // Sets the display option on every entry and its descendants; the result
    // of the last entry.
    bool setOption(int code);
    void multiplyEntriesBy(const MExpression& k);
    void invalidateLayout();
    // A copy whose entries are multiplied in place by k.
    MMatrix scaledBy(const MExpression& k) const;
    // A copy with every entry's terms negated; the option is handed on.
    MMatrix negated(int option = 0) const;

    // The determinant of a square matrix of at most
    // kMaxSymbolicDeterminantSize rows, expanded along the first row: a sum
    // of signed products of entries, not simplified. False (and out
    // unchanged) for any other matrix.
    bool determinant(MExpression& out) const;
    // The numeric determinant of a square matrix whose entries all evaluate;
    // by elimination with partial pivoting, exact for small integers.
    bool evaluateDeterminant(double& out) const;

    // Text forms and markup (mmatrix_text.cpp). The display text writes the
    // entries' display texts ("det([[80, -4], [1, 500]])"); the source text
    // writes their source texts in the same frame, so that it reads back.
    CString toText() const;
    CString toSourceText() const;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    // Layout and painting in page units (mmatrix_layout.cpp). Drawing moves
    // origin.x right by the width; measuring leaves it.
    MTextExtent layoutMatrix(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);
    // The node's payload layout: flags 0 paints, any other value measures.
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, int flags);
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;

    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    // The shape check and entry reading of the text constructor.
    bool readText(const char* text);
    // Index of entry (row, column), both 1-based and in range.
    size_t indexOf(int row, int column) const { return size_t(row - 1) * size_t(m_columns) + size_t(column - 1); }
    void swapWith(MMatrix& other);

    int m_rows;
    int m_columns;
    // Row by row; empty when the matrix has no entries.
    std::vector<MExpression> m_entries;
    int m_isDeterminant;
    int m_printAsAugmentedMatrix;
};

// The layout distances of a matrix set in a font, in page units: the default
// pixel size 240 gives pen 12, side margin 110, top margin 20, row gap 30,
// column gap 260 and bracket arms of 90; other sizes scale them.
struct MMatrixMetrics
{
    int penWidth = 0;
    int sideMargin = 0;
    int topMargin = 0;
    int rowGap = 0;
    int columnGap = 0;
    int armLength = 0;
};
MMatrixMetrics matrixMetrics(const QFont& font);

// The matrix arithmetic of sums and products of matrix nodes. The results
// hold new nodes over copies of the operands, not simplified.
MMatrix scalarTimesMatrix(const MExpression& k, const MMatrix& m);
bool canAddMatrices(const MMatrix& a, const MMatrix& b);
// False when the counts differ; else result (sized like a) holds the sums.
bool addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& result);
bool canMultiplyMatrices(const MMatrix& a, const MMatrix& b);
// False unless canMultiplyMatrices; else result is a.rows x b.columns.
bool multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& result);
