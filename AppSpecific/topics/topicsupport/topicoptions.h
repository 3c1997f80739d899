#pragma once

// How the topics read the options they are given.

#include <QtGlobal>

namespace topicoption {

// A stored option outside lo ... hi becomes fallback (a value no control
// offers, read from a damaged file).
inline void keepInRange(qint32& field, qint32 lo, qint32 hi, qint32 fallback)
{
    if (field < lo || field > hi)
        field = fallback;
}

} // namespace topicoption
