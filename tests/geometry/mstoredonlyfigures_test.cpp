// The figures that files hold and this system only reads, copies and
// writes: parallel lines with a transversal (the shape record alone, its
// value not stored) and the 3-D graph (its doubles, flag and vectors kept
// exactly).

#include "geometrytesting.h"

#include "geometry/m3dgraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mparallelandtransversal.h"

#include <gtest/gtest.h>

#include <memory>

namespace mstoredonlyfigures_test {

namespace {

// Builds two sample figures with awkward values and checks what survives storing, loading and
// copying. Both builders return a new object that the tests either put in a unique_ptr or pass to
// addElement of a holder shape. The parallels must store the same bytes as a plain MShape copied
// from them, so the value 7 comes back from a file as 0 but stays 7 in a copy. The graph must come
// back whole, and single bytes of its record are then changed to check that an unknown version is
// refused.
MParallelAndTransversal* parallels()
{
    auto* figure = new MParallelAndTransversal(CString("P"));
    figure->addElement(new MLineSegment(0, 0, 1000, 0, CString("l1")));
    figure->addElement(new MLineSegment(0, 300, 1000, 300, CString("l2")));
    figure->addElement(new MLineSegment(200, -100, 700, 500, CString("t")));
    figure->setValue(7);
    return figure;
}

M3DGraph* graph()
{
    auto* g = new M3DGraph(CString("G"));
    g->addElement(new MLineSegment(0, 0, 10, 20, CString("axis")));
    g->setValue1(1.0 / 3);
    g->setFlag(-5);
    // 1e300 is beyond the range of a float and 4e-310 is a denormal double, so a detour through a
    // narrower type would show.
    g->vector(1) = MVector(0.1, -1e300);
    g->vector(2) = MVector(2.0 / 7, 4e-310);
    g->vector(3) = MVector(-0.0, 12345.678);
    return g;
}

} // namespace

TEST(MStoredOnlyFiguresTest, ParallelsStoreTheShapeRecordAlone)
{
    const std::unique_ptr<MParallelAndTransversal> figure(parallels());
    EXPECT_EQ(figure->name(), CString("P Group"));
    EXPECT_EQ(MParallelAndTransversal().name(), CString("Group"));
    MShape plain(*figure);
    EXPECT_EQ(storedForm(*figure), storedForm(plain));

    const std::unique_ptr<MParallelAndTransversal> back = roundTrip(*figure);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value(), 0);
    EXPECT_EQ(back->elementCount(), 3);
    EXPECT_TRUE(back->isEquivalent(*figure));

    const MParallelAndTransversal copy(*figure);
    EXPECT_EQ(copy.value(), 7);
}

TEST(MStoredOnlyFiguresTest, GraphKeepsItsFieldsExactly)
{
    const std::unique_ptr<M3DGraph> original(graph());
    const QByteArray tagged = storeObject(original.get());
    const std::unique_ptr<CObject> loaded(loadObject(tagged));
    const auto* back = dynamic_cast<const M3DGraph*>(loaded.get());
    ASSERT_NE(back, nullptr);
    // Storing the loaded graph again compares every byte. This also guards the sign of the -0.0 in
    // vector 3, which the == comparisons below can't tell from 0.
    EXPECT_EQ(storeObject(loaded.get()), tagged);
    EXPECT_EQ(back->value1(), 1.0 / 3);
    EXPECT_EQ(back->flag(), -5);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(back->vector(k).x, original->vector(k).x) << k;
        EXPECT_EQ(back->vector(k).y, original->vector(k).y) << k;
    }
    EXPECT_EQ(back->elementCount(), 1);

    // The graph's version follows the shape record; each vector has its own.
    QByteArray bytes = storedForm(*original);
    // The shape record's length depends on the name and the elements, so it is measured on a plain
    // MShape copy. That length is the offset of the first byte after it.
    const int at = storedForm(MShape(*original)).size();
    ASSERT_EQ(bytes[at], char(1));
    bytes[at] = 2;
    EXPECT_TRUE(refusesAsFutureVersion(*original, bytes));
    bytes = storedForm(*original);
    // The record ends with the two 8-byte doubles of vector 3, 16 bytes, so the 4-byte version
    // before them starts 20 from the end.
    bytes[bytes.size() - 20] = 2; // vector 3's version
    EXPECT_TRUE(refusesAsFutureVersion(*original, bytes));

    const M3DGraph copy(*original);
    EXPECT_EQ(copy.vector(2).x, 2.0 / 7);
    EXPECT_EQ(copy.flag(), -5);
    MShape holder;
    holder.addElement(graph());
    holder.addElement(parallels());
    MShape deep;
    deep.copyElementsFrom(holder);
    EXPECT_NE(dynamic_cast<M3DGraph*>(deep.elementAt(0)), nullptr);
    EXPECT_EQ(static_cast<M3DGraph*>(deep.elementAt(0))->value1(), 1.0 / 3);
    ASSERT_NE(dynamic_cast<MParallelAndTransversal*>(deep.elementAt(1)), nullptr);
    EXPECT_EQ(static_cast<MParallelAndTransversal*>(deep.elementAt(1))->value(), 7);
}

}  // namespace mstoredonlyfigures_test
