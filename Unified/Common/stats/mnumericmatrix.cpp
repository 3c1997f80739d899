#include "mnumericmatrix.h"

#include "math/mmatrix.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

#include <cmath>

namespace {

// A pivot is zero when it passes this approximate test against 0 (a
// magnitude below 1e-13).
bool isZeroPivot(double value)
{
    return isApproxEqual(std::fabs(value), 0, 4);
}

MNumericMatrix identity(int n)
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
        if (j < entries.size())
            entries[j] = value;
        else
            entries.append(value);
    }
}

void MNumericRow::addMultiple(double factor, const MNumericRow& other, int startColumn)
{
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
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < other.m_columnCount; ++j) {
            double total = 0;
            for (int k = 0; k < m_columnCount; ++k)
                total += entry(i, k) * other.entry(k, j);
            result.entry(i, j) = total;
        }
    }
    return result;
}

MNumericMatrix MNumericMatrix::inverse() const
{
    if (!hasRows() || m_rowCount != m_columnCount)
        return MNumericMatrix();
    const int n = m_rowCount;
    if (n == 1) {
        const double a = entry(0, 0);
        if (isApproxEqual(a, 0, 4))
            return MNumericMatrix();
        MNumericMatrix result(1, 1);
        result.entry(0, 0) = 1 / a;
        return result;
    }

    MNumericMatrix a(*this);
    MNumericMatrix inv = identity(n);
    // Forward elimination: below each pivot, column i becomes 0.
    for (int i = 0; i < n; ++i) {
        int pivot = i;
        for (int p = i + 1; p < n; ++p) {
            // Strictly larger only, so ties keep the upper row.
            if (std::fabs(a.entry(p, i)) > std::fabs(a.entry(pivot, i)))
                pivot = p;
        }
        if (isZeroPivot(a.entry(pivot, i)))
            return MNumericMatrix();
        if (pivot != i) {
            a.m_rows.swapItemsAt(i, pivot);
            inv.m_rows.swapItemsAt(i, pivot);
        }
        for (int k = i + 1; k < n; ++k) {
            const double f = a.entry(k, i) / -a.entry(i, i);
            a.m_rows[k].addMultiple(f, a.m_rows.at(i), i + 1);
            a.entry(k, i) = 0;
            inv.m_rows[k].addMultiple(f, inv.m_rows.at(i), 0);
        }
    }
    // Back substitution on the inverse alone; the eliminated matrix only
    // supplies the factors.
    for (int j = n - 1; j >= 0; --j) {
        for (int k = 0; k < j; ++k)
            inv.m_rows[k].addMultiple(a.entry(k, j) / -a.entry(j, j), inv.m_rows.at(j), 0);
        const double scale = 1 / a.entry(j, j);
        for (double& value : inv.m_rows[j].entries)
            value *= scale;
    }
    return inv;
}

// ---- printing -----------------------------------------------------------------

MMatrix MNumericMatrix::toMatrix() const
{
    if (!hasRows())
        return MMatrix();
    MMatrix result(m_rowCount, m_columnCount);
    for (int i = 0; i < m_rowCount; ++i) {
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
    return a11 * (a22 * a33 - a23 * a32) - a21 * (a12 * a33 - a13 * a32) + a31 * (a12 * a23 - a13 * a22);
}
