// Intervals: the empty marker, intervals from inequalities, intersections
// and the stored record.

#include "geometrytesting.h"

#include "geometry/minterval.h"

#include "../support/archivetesting.h"

#include "foundation/mexception.h"
#include "math/minequality.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace minterval_test {

namespace {

// Checks an interval by reading its four end values back through getEnds and comparing them with
// an expected Ends, laid out in the same order. The reversed, default, unsolvable and
// non-overlapping cases share one expected value, kEmpty. The last test works on bytes instead: it
// stores an interval, loads it again, then feeds in altered or hand-written records and checks
// that they are refused.
struct Ends {
    int lowClosed;
    double low;
    double high;
    int highClosed;
};

void expectEnds(const MInterval& interval, const Ends& expected, const char* what)
{
    // The expected closedness is 0 or 1 throughout, so -1 makes the comparison fail if getEnds
    // leaves a flag unset.
    int lowClosed = -1;
    int highClosed = -1;
    double low = 0;
    double high = 0;
    interval.getEnds(lowClosed, low, high, highClosed);
    EXPECT_EQ(lowClosed, expected.lowClosed) << what;
    EXPECT_DOUBLE_EQ(low, expected.low) << what;
    EXPECT_DOUBLE_EQ(high, expected.high) << what;
    EXPECT_EQ(highClosed, expected.highClosed) << what;
}

// Two open ends at the same number, so the marker contains not even 20 itself.
const Ends kEmpty{ 0, 20, 20, 0 };

} // namespace

TEST(MIntervalTest, AHighEndBelowTheLowEndGivesTheEmptyMarker)
{
    // Nothing of the input survives: the closed flags passed as 1 come out as 0 as well.
    expectEnds(MInterval(1, 5, 3, 1), kEmpty, "reversed");
    EXPECT_TRUE(MInterval(1, 5, 3, 1).isEmptyMarker());
    expectEnds(MInterval(), kEmpty, "default");
    expectEnds(MInterval(1, 4, 4, 1), { 1, 4, 4, 1 }, "one point");
}

TEST(MIntervalTest, InequalitiesGiveOneSidedIntervals)
{
    const struct {
        const char* text;
        Ends ends;
    } cases[] = {
        { "x > 3", { 0, 3, kIntervalUnboundedHigh, 0 } },
        { "x >= 3", { 1, 3, kIntervalUnboundedHigh, 0 } },
        { "x < 3", { 0, kIntervalUnboundedLow, 3, 0 } },
        { "x <= 3", { 0, kIntervalUnboundedLow, 3, 1 } },
        // Solving flips the relation for a negative coefficient.
        { "-2x < 6", { 0, -3, kIntervalUnboundedHigh, 0 } },
        { "3 >= x", { 0, kIntervalUnboundedLow, 3, 1 } },
        // Two variables cannot be solved.
        { "x + y > 3", kEmpty },
    };
    for (const auto& c : cases)
        expectEnds(MInterval(MInequality(c.text)), c.ends, c.text);
}

TEST(MIntervalTest, UnboundedEndsAreRecognisedApproximately)
{
    const MInterval all(0, kIntervalUnboundedLow, kIntervalUnboundedHigh, 0);
    EXPECT_TRUE(all.isLowUnbounded());
    EXPECT_TRUE(all.isHighUnbounded());
    // These large ends still count as finite, so the tolerance around the unbounded values has to
    // stop short of them.
    const MInterval bounded(1, -9999999, 9999999, 1);
    EXPECT_FALSE(bounded.isLowUnbounded());
    EXPECT_FALSE(bounded.isHighUnbounded());
}

TEST(MIntervalTest, IntersectionsTakeTheInnerEndsAndTheirClosedness)
{
    const struct {
        MInterval a;
        MInterval b;
        Ends expected;
        const char* what;
    } cases[] = {
        { MInterval(1, 1, 2, 0), MInterval(1, 2, 3, 1), { 1, 2, 2, 0 }, "[1,2) and [2,3]" },
        // Touching where both are open shares no number at all.
        { MInterval(1, 1, 2, 0), MInterval(0, 2, 3, 1), kEmpty, "[1,2) and (2,3]" },
        { MInterval(1, 1, 2, 1), MInterval(1, 3, 4, 1), kEmpty, "[1,2] and [3,4]" },
        { MInterval(1, 1, 5, 1), MInterval(0, 2, 8, 1), { 0, 2, 5, 1 }, "[1,5] and (2,8]" },
        { MInterval(1, 1, 5, 0), MInterval(0, 1, 5, 1), { 0, 1, 5, 0 }, "equal ends: closed only where both are" },
        { MInterval(1, 1, 5, 1), MInterval(1, 1, 5, 1), { 1, 1, 5, 1 }, "the same interval" },
        { MInterval(0, -3, kIntervalUnboundedHigh, 0), MInterval(0, kIntervalUnboundedLow, 4, 1),
          { 0, -3, 4, 1 }, "two half lines" },
    };
    // Both orders are tried because the result must not depend on which interval is the receiver.
    // For [1,5] and (2,8] the larger low end 2 brings its open flag and the smaller high end 5 its
    // closed one, giving (2,5].
    for (const auto& c : cases) {
        expectEnds(c.a.intersect(c.b), c.expected, c.what);
        expectEnds(c.b.intersect(c.a), c.expected, c.what);
    }
}

TEST(MIntervalTest, EqualityComparesEndsExactlyAndClosednessAsTruth)
{
    // Flags 2 and 1 are both true and therefore equal, while a difference of 0.0000001 in an end
    // is enough to make intervals differ.
    EXPECT_TRUE(MInterval(1, 1, 2, 0).isEqual(MInterval(2, 1, 2, 0)));
    EXPECT_FALSE(MInterval(1, 1, 2, 0).isEqual(MInterval(1, 1, 2, 1)));
    EXPECT_FALSE(MInterval(1, 1, 2, 0).isEqual(MInterval(1, 1, 2.0000001, 0)));
}

TEST(MIntervalTest, RecordRoundTripsAndRefusesNewerOrDamagedForms)
{
    const MInterval interval(1, -2.5, 7, 0);
    const QByteArray bytes = storedForm(interval);
    // Version, low, high, lowClosed, highClosed.
    ASSERT_EQ(bytes.size(), 4 + 8 + 8 + 4 + 4);
    const auto back = reloaded<MInterval>(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(interval));
    EXPECT_EQ(storedForm(*back), bytes);

    QByteArray newer = bytes;
    // Byte 0 belongs to the version, which comes first in the record.
    newer[0] = 2;
    bool refused = false;
    loadWith(newer, [&](CArchive& ar) {
        MInterval fresh;
        // The exception is caught inside the callback so that its exact type can be checked.
        try {
            fresh.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so a check for high below low would not catch the first
    // pair. The others are reversed ends and an infinite end.
    for (const auto& ends : { std::make_pair(nan, 1.0), std::make_pair(5.0, 1.0),
                              std::make_pair(0.0, std::numeric_limits<double>::infinity()) }) {
        const QByteArray damaged = storeWith([&](CArchive& ar) {
            ar.writeInt32(1);
            ar.writeDouble(ends.first);
            ar.writeDouble(ends.second);
            ar.writeInt32(1);
            ar.writeInt32(1);
        });
        // The target starts with known ends, to show that a refused record leaves the old value
        // untouched.
        MInterval target(1, 1, 2, 1);
        EXPECT_FALSE(loadInto(target, damaged)) << ends.first << " " << ends.second;
        EXPECT_TRUE(target.isEqual(MInterval(1, 1, 2, 1)));
    }
}

}  // namespace minterval_test
