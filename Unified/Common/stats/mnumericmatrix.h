#pragma once

// MNumericMatrix: a dense matrix of doubles for numeric work (the normal
// equations of the least-squares fits). Unlike the symbolic MMatrix it does
// arithmetic on plain doubles; it prints by converting itself to an MMatrix.
// It is not stored in files.
//
// Entries are addressed by 0-based row and column. The empty matrix (no rows)
// is the failure result of every operation that makes a matrix: the callers
// test hasRows().

#include "math/mprintable.h"

#include <QList>

class MMatrix;

// One row: its values left to right and the number it is declared to have.
struct MNumericRow
{
    QList<double> entries;
    int length = 0;

    // Entries 0 ... length - 1 become the value (appended where missing).
    void fill(double value);
    // entry j += factor * other entry j for j = startColumn ... length - 1.
    void addMultiple(double factor, const MNumericRow& other, int startColumn);
};

class MNumericMatrix : public MPrintable
{
public:
    // Construction: rows x columns of zeros; a count below 1 gives the empty matrix.
    explicit MNumericMatrix(int rows = 0, int columns = 0);
    MNumericMatrix(const MNumericMatrix& other) = default;
    MNumericMatrix& operator=(const MNumericMatrix& other) = default;
    ~MNumericMatrix() override;

    // Every entry of the first rows rows becomes 0; rows are reused where they
    // exist, and rows beyond the new count are dropped.
    void setSize(int rows, int columns);

    // Queries.
    bool hasRows() const { return !m_rows.isEmpty(); }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    // The entry at a position inside the counts.
    double& entry(int row, int column) { return m_rows[row].entries[column]; }
    double entry(int row, int column) const { return m_rows.at(row).entries.at(column); }

    // Row steps of the elimination (numericmatrixops.h): rows i and p trade
    // places; row k += factor x row i from the start column on; row j is
    // multiplied through.
    void swapRows(int i, int p);
    void addMultipleOfRow(int k, double factor, int i, int startColumn);
    void scaleRow(int j, double factor);

    // Operations: new matrices; the empty matrix when they cannot be done.
    MNumericMatrix transpose() const;
    // this x other; needs this's column count to equal other's row count.
    MNumericMatrix multiply(const MNumericMatrix& other) const;
    // Gauss-Jordan elimination with partial pivoting; singular when the
    // largest pivot candidate of a column is below 1e-13 in magnitude.
    MNumericMatrix inverse() const;

    // An MMatrix of the values as decimal numbers (whole values as integers);
    // the empty MMatrix when this has no rows.
    MMatrix toMatrix() const;

    // Printing: through toMatrix, or the text "Invalid Matrix" without rows.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;

private:
    QList<MNumericRow> m_rows;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

// The determinant of the 3 x 3 matrix given row by row, expanded along the
// first column.
double determinant3x3(const double& a11, const double& a12, const double& a13, const double& a21,
                      const double& a22, const double& a23, const double& a31, const double& a32,
                      const double& a33);
