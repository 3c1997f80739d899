// A compound inequality's solution on a number line. The compound lives in
// math, which knows nothing of number lines; this one operation is defined
// here, beside them, so that the libraries keep their order.

#include "math/expressionvalues.h"
#include "math/mcompoundinequality.h"

#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"

#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The range lo - a margin to hi + another; the upper margin is drawn first.
bool setRangeAround(MLineGraph& line, double lo, double hi, int marginLow, int marginHigh)
{
    const qint64 up = randomInt(marginLow, marginHigh);
    const qint64 down = randomInt(marginLow, marginHigh);
    // The sums are made in 64 bits so that a value near the ends of int cannot overflow before the
    // test below. truncToInt drops the fraction: 3.7 with margins 4 down and 2 up gives -1 to 5.
    const qint64 from = qint64(truncToInt(lo)) - down;
    const qint64 to = qint64(truncToInt(hi)) + up;
    if (from < INT_MIN || to > INT_MAX)
        return false;
    line.setRange(int(from), int(to));
    return true;
}

} // namespace

// Solves into out, then picks the picture from the type of object the solution turned out to be.
// On false the old intervals are already gone and out already holds the solution, so the caller
// cannot treat the line as unchanged.
bool MCompoundInequality::makeNumberLine(MLineGraph& line, MMathObject& out) const
{
    constexpr int kPointMarginLow = 2;
    constexpr int kPointMarginHigh = 4;
    constexpr int kSetLowFrom = -8;
    constexpr int kSetLowTo = -4;
    constexpr int kSetHighFrom = 4;
    constexpr int kSetHighTo = 8;
    constexpr int kOrMarginLow = 3;
    constexpr int kOrMarginHigh = 5;
    constexpr int kAndMarginLow = 1;
    constexpr int kAndMarginHigh = 3;

    line.deleteAllIntervals();
    solve(out);
    switch (out.type()) {
    case kMathObjectEquation: {
        const auto* equation = static_cast<const MEquation*>(out.getObject());
        double v = 0;
        if (!equation || !finiteValueOf(equation->right(), v)
            || !setRangeAround(line, v, v, kPointMarginLow, kPointMarginHigh))
            return false;
        // One solution is drawn as an interval that starts and ends at the same value.
        line.addInterval(MInterval(1, v, v, 1));
        return true;
    }
    case kMathObjectInequality: {
        const auto* inequality = static_cast<const MInequality*>(out.getObject());
        double v = 0;
        // Only the right side is read, so the bound has to stand there, as in x < 4. The value is
        // tested before setRangeAround, so a failure here draws no random numbers.
        if (!inequality || !finiteValueOf(inequality->right(), v)
            || !setRangeAround(line, v, v, kPointMarginLow, kPointMarginHigh))
            return false;
        line.addInterval(MInterval(*inequality));
        return true;
    }
    case kMathObjectSolutionSet: {
        const auto* set = static_cast<const MSolutionSet*>(out.getObject());
        // With no bound to centre on, the range is picked to straddle 0 and is 8 to 16 units long.
        const int high = randomInt(kSetHighFrom, kSetHighTo);
        const int low = randomInt(kSetLowFrom, kSetLowTo);
        line.setRange(low, high);
        // A set of another kind adds no interval, and the line with just its range still counts as
        // success.
        if (set && set->kind() == kSolutionAllReals)
            line.addInterval(MInterval(0, kIntervalUnboundedLow, kIntervalUnboundedHigh, 0));
        return true;
    }
    case kMathObjectCompoundInequality: {
        const auto* compound = static_cast<const MCompoundInequality*>(out.getObject());
        if (!compound)
            return false;
        double a = 0;
        double b = 0;
        // A chain such as 1 < x < 5 has its first bound on the left of its first inequality;
        // otherwise both bounds are on the right.
        const MExpression& aSide = compound->isChain() ? compound->first().left() : compound->first().right();
        if (!finiteValueOf(aSide, a) || !finiteValueOf(compound->second().right(), b))
            return false;
        // The bounds may come in either order: x > 5 or x < 1 gives a = 5 and b = 1, hence lo = 1
        // and hi = 5.
        const double lo = std::min(double(truncToInt(a)), double(truncToInt(b)));
        const double hi = std::max(double(truncToInt(a)), double(truncToInt(b)));
        const MInterval first(compound->first());
        const MInterval second(compound->second());
        if (compound->connector() == kConnectorOr) {
            if (!setRangeAround(line, lo, hi, kOrMarginLow, kOrMarginHigh))
                return false;
            // For "or" both parts stay separate intervals, since either one satisfies the
            // compound.
            line.addInterval(first);
            line.addInterval(second);
        } else {
            if (!setRangeAround(line, lo, hi, kAndMarginLow, kAndMarginHigh))
                return false;
            // For "and" and for chains only the overlap solves both parts, so a single interval is
            // added.
            line.addInterval(first.intersect(second));
        }
        return true;
    }
    default:
        return false;
    }
}
