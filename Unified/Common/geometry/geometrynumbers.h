#pragma once

// The integer arithmetic of drawn geometry, kept in one place so that no
// coordinate read from a damaged file can overflow: double-to-int
// conversions saturate (truncToInt, roundToInt), sums of ints saturate, and
// fingerprints are combined in unsigned 32-bit arithmetic, which wraps by
// definition.

#include "math/mpoint.h"
#include "util/numerichelpers.h"

#include <QtGlobal>

#include <climits>

namespace geometrynumbers {

// The sum clamped to the int range.
inline int addSaturated(int a, int b)
{
    const qint64 s = qint64(a) + qint64(b);
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : int(s));
}

// a - b and -a, clamped likewise.
inline int subSaturated(int a, int b)
{
    const qint64 s = qint64(a) - qint64(b);
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : int(s));
}
inline int negSaturated(int a)
{
    return subSaturated(0, a);
}

// trunc(v) + origin, the pixel position of a painted coordinate.
inline int placed(double v, int origin)
{
    return addSaturated(truncToInt(v), origin);
}

// Fingerprint arithmetic: products and sums modulo 2^32.
inline quint32 wrap(int v)
{
    return quint32(v);
}
inline int unwrap(quint32 v)
{
    return int(v);
}

// A point with each coordinate at the nearest whole page unit, ties upward.
MPoint snappedToWholeUnits(const MPoint& p);

// Extends the box [xMin, xMax] x [yMin, yMax] by another; the first box
// given (when started is false) initialises it.
void includeBox(bool& started, int& xMin, int& xMax, int& yMin, int& yMax, int bxMin, int bxMax, int byMin,
                int byMax);

// Widens the box by the integer half of a stroke's width on every side (the
// ink of a pen of that width).
void widenByHalf(int width, int& xMin, int& xMax, int& yMin, int& yMax);

} // namespace geometrynumbers
