// The settings record of a set's options: a version, then the option
// fields in stored order, each from the version that added it on. An older
// record gives a later field its value when absent; a newer record is
// refused and a cut record raises the archive's error, and neither changes
// an option.

#include "generators/moptionrecord.h"

#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

namespace moptionrecord_test {

namespace {

// Three options as a topic might hold them: an int of the first version, a
// bool of the first version and an int that came with version 2.
struct Options
{
    qint32 size = 3;
    bool flag = false;
    qint32 later = 7;
};

constexpr qint32 kVersion = 2;
constexpr qint32 kLaterAbsent = 5;

qint32 serialize(CArchive& ar, Options& o)
{
    return serializeOptionInts(ar, kVersion, { o.size, o.flag, MOptionField(o.later, 2, kLaterAbsent) });
}

QByteArray recordOf(qint32 version, std::initializer_list<qint32> ints, bool flag)
{
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(version);
        auto value = ints.begin();
        ar.writeInt32(*value++);
        ar.writeBool(flag);
        for (; value != ints.end(); ++value)
            ar.writeInt32(*value);
    });
}

bool sameOptions(const Options& a, const Options& b)
{
    return a.size == b.size && a.flag == b.flag && a.later == b.later;
}

} // namespace

TEST(SerializeOptionInts, StoresTheVersionThenEachFieldABoolAsOneByte)
{
    Options o;
    o.size = 9;
    o.flag = true;
    o.later = -4;
    const QByteArray bytes = storeWith([&](CArchive& ar) { EXPECT_EQ(serialize(ar, o), kVersion); });
    EXPECT_EQ(hexBytes(bytes), hexBytes(recordOf(kVersion, { 9, -4 }, true)));
    EXPECT_EQ(bytes.size(), 4 + 4 + 1 + 4);

    Options back;
    loadWith(bytes, [&](CArchive& ar) { EXPECT_EQ(serialize(ar, back), kVersion); });
    EXPECT_TRUE(sameOptions(back, o));
}

TEST(SerializeOptionInts, AnOlderRecordGivesALaterFieldItsAbsentValue)
{
    // Version 1 has no "later"; a record before the versions were counted
    // holds what version 1 holds.
    for (qint32 version : { 1, 0 }) {
        Options o;
        o.later = 11;
        loadWith(recordOf(version, { 8 }, true), [&](CArchive& ar) { EXPECT_EQ(serialize(ar, o), version); });
        EXPECT_EQ(o.size, 8) << version;
        EXPECT_TRUE(o.flag) << version;
        EXPECT_EQ(o.later, kLaterAbsent) << version;
    }
}

TEST(SerializeOptionInts, AFieldThatOneVersionAloneLacksIsReadFromTheOthers)
{
    struct Case
    {
        qint32 version;
        bool held;
    };
    for (const Case& c : { Case{ 0, true }, Case{ 1, false }, Case{ 2, true } }) {
        qint32 first = 0;
        qint32 lacked = 9;
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            ar.writeInt32(c.version);
            ar.writeInt32(4);
            if (c.held)
                ar.writeInt32(1);
        });
        loadWith(bytes, [&](CArchive& ar) {
            serializeOptionInts(ar, 2, { first, MOptionField::lackedOnlyBy(lacked, 1) });
            // The whole record was read, and no more.
            EXPECT_EQ(ar.bytesRemaining(), 0) << c.version;
        });
        EXPECT_EQ(first, 4) << c.version;
        EXPECT_EQ(lacked, c.held ? 1 : 0) << c.version;
    }
}

TEST(SerializeOptionInts, AFutureVersionIsRefusedAndChangesNothing)
{
    Options o;
    o.size = 6;
    const Options before = o;
    const QByteArray bytes = recordOf(kVersion + 1, { 1, 2 }, true);
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { serialize(ar, o); }), MLoadingFutureVersionException);
    EXPECT_TRUE(sameOptions(o, before));
}

TEST(SerializeOptionInts, AShortRecordChangesNothing)
{
    const QByteArray whole = recordOf(kVersion, { 1, 2 }, true);
    // Cut inside the last field, after the bool, and inside the version.
    for (int cut : { 1, 4, 5, 9 }) {
        Options o;
        const Options before = o;
        EXPECT_ANY_THROW(loadWith(whole.left(whole.size() - cut), [&](CArchive& ar) { serialize(ar, o); })) << cut;
        EXPECT_TRUE(sameOptions(o, before)) << cut;
    }
}

TEST(SerializeOptionInts, AWatchCountsTheRecordsOfItsThread)
{
    Options o;
    MOptionRecordWatch outer;
    storeWith([&](CArchive& ar) { serialize(ar, o); });
    {
        MOptionRecordWatch inner;
        storeWith([&](CArchive& ar) {
            serialize(ar, o);
            serialize(ar, o);
        });
        EXPECT_EQ(inner.records(), 2);
    }
    EXPECT_EQ(outer.records(), 1) << "the innermost watch counts";
}

}  // namespace moptionrecord_test
