// Damaged archives: every truncation and many random mutations of a valid
// archive either load or throw an MException; none may crash or hang.

#include "testobjects.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <random>

namespace carchive_robustness_test {

namespace {

QByteArray sampleArchive()
{
    registerTestObjects();
    MTestRecord a;
    a.number = 7;
    a.ratio = 1.5;
    a.text = "first record with some text";
    MTestRecord b;
    b.text = CString(QByteArray(300, 'b').constData()); // a long length prefix
    b.link = &a;
    CObList inner;
    inner.addTail(&a);
    inner.addTail(&b);
    MTestVersioned v;
    a.children.addTail(&inner);
    a.children.addTail(&v);
    a.children.addTail(&a);
    a.link = &inner;
    CObList top;
    top.addTail(&a);
    top.addTail(static_cast<CObject*>(nullptr));
    top.addTail(&b);
    return storeObject(&top);
}

// Loads the bytes; returns whether they loaded. Anything but an MException escapes.
bool tryLoad(const QByteArray& bytes)
{
    bool loaded = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            ar.ReadObject(nullptr);
            loaded = true;
        } catch (const MException&) {
        }
        releaseCreated(ar);
    });
    return loaded;
}

} // namespace

TEST(CArchiveRobustnessTest, EveryTruncationThrows)
{
    const QByteArray valid = sampleArchive();
    ASSERT_TRUE(tryLoad(valid));
    for (int n = 0; n < valid.size(); ++n)
        EXPECT_FALSE(tryLoad(valid.left(n))) << "truncated to " << n;
}

TEST(CArchiveRobustnessTest, RandomMutationsLoadOrThrow)
{
    const QByteArray valid = sampleArchive();
    std::mt19937 rng(20261215);
    int loaded = 0;
    for (int round = 0; round < 3000; ++round)
        loaded += tryLoad(mutatedBytes(valid, 1 + round % 4, rng)) ? 1 : 0;
    // Some mutations only touch field values; those still load.
    EXPECT_GT(loaded, 0);
}

}  // namespace carchive_robustness_test
