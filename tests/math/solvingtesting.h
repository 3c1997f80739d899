#pragma once

// Helpers of the solving tests: the values of a solution set as numbers, and
// the comparison of a set with the values it should list.

#include "math/mexpression.h"
#include "math/msolutionset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The listed values in their order; a value without a number is NaN.
inline std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int k = 0; k < set.count(); ++k) {
        MExpression v;
        double x = std::nan("");
        if (set.solutionAt(k, v) && !v.evaluate(&x))
            x = std::nan("");
        out.push_back(x);
    }
    return out;
}

// The set is a list of exactly these values, in this order.
inline ::testing::AssertionResult listsInOrder(const MSolutionSet& set, const std::vector<double>& want)
{
    if (set.kind() != kSolutionList)
        return ::testing::AssertionFailure() << "kind " << set.kind() << ", not a list";
    const std::vector<double> got = valuesOf(set);
    bool same = got.size() == want.size();
    for (size_t k = 0; same && k < got.size(); ++k)
        same = std::fabs(got[k] - want[k]) < 1e-9;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "got {";
    for (double g : got)
        failure << " " << g;
    failure << " } want {";
    for (double w : want)
        failure << " " << w;
    return failure << " } (" << set.toText().constData() << ")";
}

// The same in any order.
inline ::testing::AssertionResult lists(const MSolutionSet& set, std::vector<double> want)
{
    std::vector<double> got = valuesOf(set);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    MSolutionSet sorted;
    for (double g : got)
        sorted.appendSolution(MExpression(g), 1);
    if (set.kind() != kSolutionList)
        return ::testing::AssertionFailure() << "kind " << set.kind() << ", not a list";
    ::testing::AssertionResult r = listsInOrder(sorted, want);
    if (!r)
        r << " from " << set.toText().constData();
    return r;
}
