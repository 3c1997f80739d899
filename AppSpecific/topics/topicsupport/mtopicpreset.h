#pragma once

// A topic's presets as one table: each row names an option field and the
// values that Easy, Medium and Hard give it. Fields without a row keep what
// the dialog showed, as the preset buttons promise.

#include <QtGlobal>

enum class MPresetLevel { kEasy, kMedium, kHard };

template <class Fields>
struct MPresetRow
{
    qint32 Fields::*field;
    qint32 easy;
    qint32 medium;
    qint32 hard;
};

template <class Fields, class Rows>
void setPresetFields(Fields& fields, const Rows& rows, MPresetLevel level)
{
    for (const MPresetRow<Fields>& row : rows) {
        qint32 value = row.hard;
        if (level == MPresetLevel::kEasy)
            value = row.easy;
        else if (level == MPresetLevel::kMedium)
            value = row.medium;
        fields.*(row.field) = value;
    }
}
