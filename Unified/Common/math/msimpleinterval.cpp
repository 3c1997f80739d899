/*
 * Compares x with both ends exactly, then rejects values approximately equal to an open end.
 */
#include "msimpleinterval.h"

#include "util/numerichelpers.h"

bool MSimpleInterval::contains(double x) const
{
    if (low > x || high < x)
        return false;
    if (!lowClosed && isApproxEqual(x, low, 4))
        return false;
    if (!highClosed && isApproxEqual(x, high, 4))
        return false;
    return true;
}
