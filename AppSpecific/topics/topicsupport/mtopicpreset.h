#pragma once

// A topic's presets as one table: each row names an option field and the
// values that Easy, Medium and Hard give it. Fields without a row keep what
// the dialog showed, as the preset buttons promise. A row names an int32
// field or a one-byte flag.

#include <QtGlobal>

enum class MPresetLevel { kEasy, kMedium, kHard };

template <class Fields>
struct MPresetRow
{
    MPresetRow(qint32 Fields::*intField, qint32 easyValue, qint32 mediumValue, qint32 hardValue)
        : field(intField), easy(easyValue), medium(mediumValue), hard(hardValue)
    {
    }
    MPresetRow(bool Fields::*flagField, bool easyValue, bool mediumValue, bool hardValue)
        : flag(flagField), easy(easyValue), medium(mediumValue), hard(hardValue)
    {
    }

    qint32 Fields::*field = nullptr;
    bool Fields::*flag = nullptr;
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
        if (row.flag)
            fields.*(row.flag) = value != 0;
        else
            fields.*(row.field) = value;
    }
}
