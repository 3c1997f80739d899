#pragma once

// The arithmetic of the numeric matrix's product and inverse, written once
// for any dense storage M that offers rowCount(), columnCount(), entry(i, j)
// (a reference where M is not const), swapRows(i, p), addMultipleOfRow(k,
// factor, i, startColumn) (row k += factor x row i from that column on) and
// scaleRow(j, factor). MNumericMatrix runs on it, and so does the regression
// fit's inverse on its allocation-light storage (the fit sums its products
// in matrixProductInto's order itself): both give the same values to the last
// bit.

#include "util/numerichelpers.h"

#include <cmath>

namespace numericmatrixops {

// result = a x b; result has a's rows and b's columns. Each entry is summed
// from 0 in order of k.
template <class M>
void matrixProductInto(const M& a, const M& b, M& result)
{
    for (int i = 0; i < a.rowCount(); ++i) {
        for (int j = 0; j < b.columnCount(); ++j) {
            double total = 0;
            for (int k = 0; k < a.columnCount(); ++k)
                total += a.entry(i, k) * b.entry(k, j);
            result.entry(i, j) = total;
        }
    }
}

// Gauss-Jordan elimination with partial pivoting of the square matrix a
// (consumed) into inv, which starts as the identity of its size; false when
// a pivot is zero (the matrix is singular).
template <class M>
bool invertInto(M& a, M& inv)
{
    const int n = a.rowCount();
    // Forward elimination: below each pivot, column i becomes 0.
    for (int i = 0; i < n; ++i) {
        int pivot = i;
        for (int p = i + 1; p < n; ++p) {
            // Strictly larger only, so ties keep the upper row.
            if (std::fabs(a.entry(p, i)) > std::fabs(a.entry(pivot, i)))
                pivot = p;
        }
        if (isApproxZero(a.entry(pivot, i)))
            return false;
        if (pivot != i) {
            a.swapRows(i, pivot);
            inv.swapRows(i, pivot);
        }
        for (int k = i + 1; k < n; ++k) {
            const double f = a.entry(k, i) / -a.entry(i, i);
            a.addMultipleOfRow(k, f, i, i + 1);
            a.entry(k, i) = 0;
            inv.addMultipleOfRow(k, f, i, 0);
        }
    }
    // Back substitution on the inverse alone; the eliminated matrix only
    // supplies the factors.
    for (int j = n - 1; j >= 0; --j) {
        for (int k = 0; k < j; ++k)
            inv.addMultipleOfRow(k, a.entry(k, j) / -a.entry(j, j), j, 0);
        inv.scaleRow(j, 1 / a.entry(j, j));
    }
    return true;
}

} // namespace numericmatrixops
