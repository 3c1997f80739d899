#pragma once

// A topic's presets as one table: each row names an option field and the
// values that Easy, Medium and Hard give it. Fields without a row keep what
// the dialog showed, as the preset buttons promise.

#include <QtGlobal>

enum class MPresetLevel { kEasy, kMedium, kHard };

// Value is qint32 for the numbers and radio indexes, bool for the check
// boxes a dialog keeps as bool fields (MPresetRow<Fields, bool>).
template <class Fields, class Value = qint32>
struct MPresetRow
{
    Value Fields::*field;
    Value easy;
    Value medium;
    Value hard;
};

template <class Fields, class Rows>
void setPresetFields(Fields& fields, const Rows& rows, MPresetLevel level)
{
    for (const auto& row : rows) {
        auto value = row.hard;
        if (level == MPresetLevel::kEasy)
            value = row.easy;
        else if (level == MPresetLevel::kMedium)
            value = row.medium;
        fields.*(row.field) = value;
    }
}
