#include "expressiontesting.h"

#include "math/mexpvector.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

TEST(MExpVectorTest, EqualityComparesComponentsOnly)
{
    MExpVector2D a(MExpression(1), var('x'));
    MExpVector2D b(MExpression(1), var('x'));
    b.setTailPoint({ 3, 4 });
    EXPECT_TRUE(a.isEqual(b));
    MExpVector2D c(MExpression(2), var('x'));
    EXPECT_FALSE(a.isEqual(c));
    EXPECT_EQ(a.computeHash(), b.computeHash());
}

TEST(MExpVectorTest, CopyKeepsThePointsAndTheArchiveDoesNot)
{
    MExpVector2D v(MExpression(1), MExpression(2));
    v.setHeadPoint({ 1, 2 });
    v.setTailPoint({ -1, 5 });
    const MExpVector2D copy(v);
    EXPECT_EQ(copy.headPoint().x, 1);
    EXPECT_EQ(copy.tailPoint().y, 5);
    MExpVector2D assigned;
    assigned = v;
    EXPECT_EQ(assigned.headPoint().y, 2);
    EXPECT_TRUE(assigned.isEqual(v));

    const QByteArray bytes = storeWith([&](CArchive& ar) { v.Serialize(ar); });
    MExpVector2D back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isEqual(v));
    EXPECT_EQ(back.headPoint().x, 0);
    EXPECT_EQ(back.tailPoint().y, 0);
}

TEST(MExpVectorTest, SelfAssignmentOfA3DVectorChangesNothing)
{
    MExpVector3D v(MExpression(1), MExpression(2), MExpression(3));
    v.headTuple().setCount(3);
    MExpVector3D& alias = v;
    v = alias;
    EXPECT_EQ(v.dimension(), 3);
    EXPECT_EQ(describe(*v.component(2)), "3");
    EXPECT_EQ(v.headTuple().count(), 3);
}

TEST(MExpVectorTest, VectorVariablesCompareByTheirVariable)
{
    const MVectorVar a(MVariable('v', 1), CString("first"));
    const MVectorVar b(MVariable('v', 1), CString("second"));
    const MVectorVar c(MVariable('w', 1), CString("first"));
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_FALSE(a.isEqual(c));
    const MVectorVar fresh;
    EXPECT_EQ(fresh.name().code(), '0');
    EXPECT_EQ(fresh.name().exponent(), 1);

    const QByteArray bytes = storeWith([&](CArchive& ar) { const_cast<MVectorVar&>(a).Serialize(ar); });
    MVectorVar back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isEqual(a));
    EXPECT_EQ(back.text(), "first");
}

TEST(MExpVectorTest, NewerRecordsAreRefused)
{
    const QByteArray bytes = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    MExpVector2D v;
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { v.Serialize(ar); }), MLoadingFutureVersionException);
    MVectorVar w;
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { w.Serialize(ar); }), MLoadingFutureVersionException);
    // The component matrix's own version is checked too.
    const QByteArray matrix = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(3);
    });
    EXPECT_THROW(loadWith(matrix, [&](CArchive& ar) { v.Serialize(ar); }), MLoadingFutureVersionException);
}

TEST(MExpVectorTest, FactoriesMakeVectorsOfTheirDimension)
{
    std::unique_ptr<CObject> two(MExpVector2D::classRecord()->CreateObject());
    std::unique_ptr<CObject> three(MExpVector3D::classRecord()->CreateObject());
    EXPECT_EQ(dynamic_cast<MExpVector2D*>(two.get())->dimension(), 2);
    EXPECT_EQ(dynamic_cast<MExpVector3D*>(three.get())->dimension(), 3);
    EXPECT_EQ(two->getRuntimeClass()->getClassName(), "MExpVector2D");
}
