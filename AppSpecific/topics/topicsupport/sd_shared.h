#pragma once

// Comparisons of the word problems' values, which are sums and products of
// drawn decimals and so carry rounding noise.

#include "util/numerichelpers.h"

namespace topicnumber {

// How closely two values must agree to count as one (isApproxEqual's factor).
constexpr double kApproxFactor = 4;

// a and b are one value, rounding noise aside.
inline bool approx(double a, double b)
{
    return isApproxEqual(a, b, kApproxFactor);
}

} // namespace topicnumber
