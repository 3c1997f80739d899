/*
 * Checks vector and point arithmetic, interval membership and storage in an archive, using small
 * figures that can be worked by hand. Results expected to be free of rounding are compared
 * exactly, and those that go through trigonometry mostly within 1e-12. The archive test writes
 * objects to bytes and reads them back, then feeds in a hand-made stream with a higher version
 * number. Each test builds its own values, so their order does not matter.
 */
#include "math/mpoint.h"

#include "../support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mpoint_test {

TEST(MPointTest, UnitVectorAtAnAngle)
{
    // The angle is slightly off 90, yet x must be exactly 0 and y exactly 1. Plain cosine and sine
    // would leave a tiny x here, so the constructor has to snap near-vertical directions.
    const MVector up(90.0000000000001);
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.y, 1);
    const MVector down(-90.0);
    EXPECT_EQ(down.x, 0);
    EXPECT_EQ(down.y, -1);
    const MVector left(180.0);
    EXPECT_NEAR(left.x, -1, 1e-12);
    EXPECT_NEAR(left.y, 0, 1e-12);
    const MVector diagonal(-135.0);
    EXPECT_NEAR(diagonal.x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(diagonal.y, -std::sqrt(0.5), 1e-12);
    const MVector wrapped(405.0);
    EXPECT_NEAR(wrapped.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(wrapped.y, std::sqrt(0.5), 1e-12);
}

TEST(MPointTest, VectorArithmetic)
{
    // A vector this short has no usable direction, so normalizing gives 0 instead of stretching it
    // to length 1.
    EXPECT_EQ(MVector(1e-20, 0).normalized().x, 0);
    EXPECT_EQ(MVector(3, 4).length(), 5);
    EXPECT_EQ(MVector(1, 2).plus(MVector(3, 4)).y, 6);
    EXPECT_EQ(MVector(1, 2).scaledBy(-2).x, -2);
    EXPECT_EQ(MVector(1, 2).negated().y, -2);
    // Near 2, neighbouring doubles lie about 4e-16 apart, so 2 + 1e-16 is already 2 and the
    // vectors are equal.
    EXPECT_EQ(MVector(1, 2).differs(MVector(1, 2 + 1e-16)), 0);
    EXPECT_EQ(MVector(1, 2).differs(MVector(1, 2.001)), 1);
    MVector v(1, 2);
    v.swapComponents();
    v.scale(3);
    EXPECT_EQ(v.x, 6);
    EXPECT_EQ(v.y, 3);
    EXPECT_NEAR(MVector(0, 1).angleDegrees(), 90, 1e-12);
    EXPECT_NEAR(MVector(-1, 0).angleDegrees(), 180, 1e-12);
    const MVector turned = MVector(1, 0).rotatedBy(90);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
    EXPECT_NEAR(sweepAngle(MPoint(1, 0), MVector(0, 1)), 90, 1e-12);
}

TEST(MPointTest, PointOperations)
{
    const double xy[2] = { 1, 2 };
    MPoint p(xy);
    EXPECT_TRUE(p.isEqual(MPoint(MVector(1, 2))));
    EXPECT_TRUE(MPoint(p, MVector(1, 1)).isEqual(MPoint(2, 3)));
    // subtractVector returns a new point and leaves p at (1, 2), which is why the translation by
    // -2 below ends at x = -1.
    EXPECT_TRUE(p.subtractVector(MVector(1, 1)).isEqual(MPoint(0, 1)));
    p.translate(MVector(-2, 0));
    EXPECT_EQ(p.x, -1);
    // Conversion cuts toward zero: -1.7 gives -1 and 2.9 gives 2, where rounding would give -2 and
    // 3.
    EXPECT_EQ(MPoint(-1.7, 2.9).toIntPoint(), MIntPoint(-1, 2));
    double out[2];
    MPoint(5, 6).coordinates(out);
    EXPECT_EQ(out[1], 6);
    EXPECT_EQ(pointDistance(MPoint(0, 0), MPoint(3, 4)), 5);
    MPoint a(1, 1);
    MPoint b(2, 2);
    swapPoints(a, b);
    EXPECT_EQ(a.x, 2);
    EXPECT_EQ(b.y, 1);
}

TEST(MPointTest, IntervalEnds)
{
    struct Case {
        double x;
        bool lowClosed;
        bool highClosed;
        bool inside;
    };
    // At a bound only that bound's own flag counts. 1 + 1e-17 is stored as 1, so it follows the
    // closed upper end.
    const Case cases[] = {
        { 0, false, true, false }, { 0, true, false, true },   { 1, true, false, false },
        { 1, false, true, true },  { 0.5, false, false, true }, { 1 + 1e-17, false, true, true },
        { 2, true, true, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isInInterval(c.x, 0, c.lowClosed, 1, c.highClosed), c.inside) << c.x;
}

TEST(MPointTest, ArchiveRoundTripsAndRefusesANewerVersion)
{
    MPoint::classRecord();
    MVector::classRecord();
    // 0.1 has no exact binary form and 1e300 overflows a float, so exact equality after loading
    // requires full doubles.
    const MPoint p(0.1, -1e300);
    std::unique_ptr<CObject> back(loadObject(storeObject(&p), MPoint::classRecord()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<MPoint*>(back.get())->x, 0.1);
    EXPECT_EQ(static_cast<MPoint*>(back.get())->y, -1e300);
    const MVector v(3, -4);
    std::unique_ptr<CObject> backV(loadObject(storeObject(&v), MVector::classRecord()));
    ASSERT_NE(backV, nullptr);
    EXPECT_EQ(static_cast<MVector*>(backV.get())->differs(v), 0);

    const QByteArray future = storeWith([](CArchive& ar) {
        ar.writeInt32(2);
        ar.writeDouble(1);
        ar.writeDouble(2);
    });
    // The starting values show that the version is refused before x is overwritten.
    MVector target(7, 8);
    EXPECT_THROW(loadWith(future, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    EXPECT_EQ(target.x, 7);
}

}  // namespace mpoint_test
