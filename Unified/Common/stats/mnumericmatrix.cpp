/*
 * Does plain arithmetic on doubles held as a list of rows, each carrying its own length. setSize
 * gives the rows one common length and zeroes them, and transpose, multiply and inverse build
 * their results on matrices sized that way, leaving their operands unchanged. The product and the
 * elimination run in numericmatrixops, while swapRows, addMultipleOfRow and scaleRow change this
 * matrix in place. Drawing goes through a symbolic copy made by toMatrix.
 */
#include "mnumericmatrix.h"

#include "numericmatrixops.h"

#include "math/mmatrix.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

#include <cmath>

namespace {

MNumericMatrix identityMatrix(int n)
{
    MNumericMatrix result(n, n);
    for (int i = 0; i < n; ++i)
        result.entry(i, i) = 1;
    return result;
}

} // namespace

// ---- rows ---------------------------------------------------------------------

void MNumericRow::fill(double value)
{
    entries.reserve(length);
    for (int j = 0; j < length; ++j) {
        // Overwriting where a value exists and appending where none does serves new and reused
        // rows alike. Values past length are left alone, which is why setSize trims a row first.
        if (j < entries.size())
            entries[j] = value;
        else
            entries.append(value);
    }
}

void MNumericRow::addMultiple(double factor, const MNumericRow& other, int startColumn)
{
    // Columns before startColumn stay as they are, and the other row must be at least as long as
    // this one. With factor -2 and startColumn 1, (1, 2, 3) and (0, 1, 1) give (1, 0, 1).
    for (int j = startColumn; j < length; ++j)
        entries[j] += factor * other.entries.at(j);
}

// ---- construction -------------------------------------------------------------

MNumericMatrix::MNumericMatrix(int rows, int columns)
{
    setSize(rows, columns);
}

MNumericMatrix::~MNumericMatrix() = default;

void MNumericMatrix::setSize(int rows, int columns)
{
    if (rows < 1 || columns < 1) {
        m_rows.clear();
        // The counts drop to 0 with the rows, so they agree with hasRows.
        m_rowCount = 0;
        m_columnCount = 0;
        return;
    }
    m_rowCount = rows;
    m_columnCount = columns;
    m_rows.reserve(rows);
    while (m_rows.size() > rows)
        m_rows.removeLast();
    while (m_rows.size() < rows)
        m_rows.append(MNumericRow());
    for (MNumericRow& row : m_rows) {
        row.length = columns;
        while (row.entries.size() > columns)
            row.entries.removeLast();
        row.fill(0);
    }
}

void MNumericMatrix::swapRows(int i, int p)
{
    m_rows.swapItemsAt(i, p);
}

void MNumericMatrix::addMultipleOfRow(int k, double factor, int i, int startColumn)
{
    m_rows[k].addMultiple(factor, m_rows.at(i), startColumn);
}

void MNumericMatrix::scaleRow(int j, double factor)
{
    for (double& value : m_rows[j].entries)
        value *= factor;
}

// ---- operations ---------------------------------------------------------------

MNumericMatrix MNumericMatrix::transpose() const
{
    if (!hasRows())
        return MNumericMatrix();
    MNumericMatrix result(m_columnCount, m_rowCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j)
            result.entry(j, i) = entry(i, j);
    }
    return result;
}

MNumericMatrix MNumericMatrix::multiply(const MNumericMatrix& other) const
{
    if (!hasRows() || !other.hasRows() || m_columnCount != other.m_rowCount)
        return MNumericMatrix();
    MNumericMatrix result(m_rowCount, other.m_columnCount);
    numericmatrixops::matrixProductInto(*this, other, result);
    return result;
}

MNumericMatrix MNumericMatrix::inverse() const
{
    if (!hasRows() || m_rowCount != m_columnCount)
        return MNumericMatrix();
    const int n = m_rowCount;
    // A single entry is inverted directly, so 4 becomes 0.25; an entry that isApproxEqual takes
    // for 0 has no inverse.
    if (n == 1) {
        const double a = entry(0, 0);
        if (isApproxEqual(a, 0, 4))
            return MNumericMatrix();
        MNumericMatrix result(1, 1);
        result.entry(0, 0) = 1 / a;
        return result;
    }

    // The elimination gets a copy, since this method must leave its own matrix as it was.
    MNumericMatrix a(*this);
    MNumericMatrix inv = identityMatrix(n);
    if (!numericmatrixops::invertInto(a, inv))
        return MNumericMatrix();
    return inv;
}

// ---- printing -----------------------------------------------------------------

MMatrix MNumericMatrix::toMatrix() const
{
    if (!hasRows())
        return MMatrix();
    MMatrix result(m_rowCount, m_columnCount);
    for (int i = 0; i < m_rowCount; ++i) {
        // MMatrix counts from 1, so entry (0, 0) here lands at (1, 1).
        for (int j = 0; j < m_columnCount; ++j)
            result.setEntry(i + 1, j + 1, MExpression(MTerm(MNumber(entry(i, j)))));
    }
    return result;
}

MTextExtent MNumericMatrix::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    if (hasRows())
        return toMatrix().draw(painter, origin, flags);
    return drawTextRun(painter, defaultFont(), QStringLiteral("Invalid Matrix"), origin, flags);
}

bool MNumericMatrix::canWriteMarkup(int) const
{
    return false;
}

double determinant3x3(const double& a11, const double& a12, const double& a13, const double& a21,
                      const double& a22, const double& a23, const double& a31, const double& a32,
                      const double& a33)
{
    // For the rows 1 2 3, 0 1 4 and 5 6 0 this is 1 (0 - 24) - 0 + 5 (8 - 3) = 1.
    return a11 * (a22 * a33 - a23 * a32) - a21 * (a12 * a33 - a13 * a32) + a31 * (a12 * a23 - a13 * a22);
}
