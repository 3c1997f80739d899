#pragma once

// The values a stored int option may take, declared once where the option
// is bound: by the control that shows it in an options dialog (the range
// pass of the data exchange, dataexchange.h), or with the field itself in
// a record that no control shows. A value read from a file is brought into
// its range before anything computes with it.

#include <cstddef>
#include <cstring>
#include <vector>

struct MFieldRange
{
    int* field = nullptr;
    int low = 0;
    int high = 0;
    // A check box: any value but 0 is 1, as the box shows it checked.
    bool flag = false;

    static MFieldRange of(int* field, int low, int high) { return MFieldRange{ field, low, high, false }; }
    static MFieldRange flagOf(int* field) { return MFieldRange{ field, 0, 1, true }; }

    bool holds(int value) const { return value >= low && value <= high; }
    // The value as the range keeps it: the nearer end for a value outside.
    int bring(int value) const
    {
        if (flag)
            return value != 0 ? 1 : 0;
        return value < low ? low : (value > high ? high : value);
    }
};

// Brings each field into its range; true when one changed.
inline bool bringIntoRanges(const std::vector<MFieldRange>& ranges)
{
    bool changed = false;
    for (const MFieldRange& range : ranges) {
        const int brought = range.bring(*range.field);
        changed = changed || brought != *range.field;
        *range.field = brought;
    }
    return changed;
}

// A range as an offset into a record of fields rather than the address of
// one record's field, so that the ranges one record's controls gave hold
// for every record of its kind.
struct MFieldOffsetRange
{
    std::size_t offset = 0;
    MFieldRange range;
};

// The range as an offset into the record of size bytes at base; false for a
// field outside it.
inline bool offsetRangeWithin(const MFieldRange& range, const void* base, std::size_t size, MFieldOffsetRange& out)
{
    const char* first = static_cast<const char*>(base);
    const char* field = reinterpret_cast<const char*>(range.field);
    if (field < first || field + sizeof(int) > first + size)
        return false;
    out.offset = std::size_t(field - first);
    out.range = range;
    out.range.field = nullptr;
    return true;
}

// Brings each field of the record at base into its range; true when one changed.
inline bool bringIntoOffsetRanges(void* base, const std::vector<MFieldOffsetRange>& ranges)
{
    bool changed = false;
    for (const MFieldOffsetRange& at : ranges) {
        int* field = reinterpret_cast<int*>(static_cast<char*>(base) + at.offset);
        const int brought = at.range.bring(*field);
        changed = changed || brought != *field;
        *field = brought;
    }
    return changed;
}
