#pragma once

// Comparisons that the word-problem makers of several chapters share.

#include "util/numerichelpers.h"

namespace topicnum {

// Equal within the tolerance every word problem uses for its stated numbers.
inline bool approx(double a, double b)
{
    constexpr int kApproxFactor = 4;
    return isApproxEqual(a, b, kApproxFactor);
}

} // namespace topicnum
