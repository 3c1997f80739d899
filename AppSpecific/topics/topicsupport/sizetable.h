#pragma once

// The "Size of numbers" slider of many topics: each slider position stands
// for the largest number of a topic's own table. A stored position outside
// the table (a file from elsewhere, a hand-edited value) reads as the
// topic's fallback instead of running off the table.

#include <QString>

template <int N>
int sizeTableEntry(const int (&table)[N], int position, int fallback)
{
    return position >= 0 && position < N ? table[position] : fallback;
}

// The slider's label: "±" and the largest number.
inline QString plusMinusLabel(int largest)
{
    return QStringLiteral("\u00b1%1").arg(largest);
}
