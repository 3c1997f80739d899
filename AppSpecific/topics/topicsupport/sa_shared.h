#pragma once

// Small number helpers that topics of several chapters share.

#include <cmath>

namespace topicshared {

// Whether v is a whole number, but for a difference below 1e-9 that sums of
// decimals leave.
inline bool isNearlyWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

} // namespace topicshared
