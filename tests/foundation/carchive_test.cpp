#include "testobjects.h"
#include "support/archivetesting.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace carchive_test {

namespace {

const char kObListClass[] = "FF FF 00 00 07 00 43 4F 62 4C 69 73 74";

class CArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override { registerTestObjects(); }
};

// Loads bytes and releases whatever was created, keeping only the outcome.
template <typename Exception>
void expectLoadThrows(const QByteArray& bytes)
{
    loadWith(bytes, [](CArchive& ar) {
        EXPECT_THROW(
            {
                try {
                    ar.ReadObject(nullptr);
                } catch (...) {
                    releaseCreated(ar);
                    throw;
                }
            },
            Exception);
    });
}

} // namespace

TEST_F(CArchiveTest, WorkedListExampleByteForByte)
{
    CObList inner;
    CObList outer;
    outer.addTail(&inner);
    outer.addTail(static_cast<CObject*>(nullptr));
    outer.addTail(&inner);

    const QByteArray bytes = storeObject(&outer);
    EXPECT_EQ(bytes.size(), 23);
    EXPECT_EQ(hexBytes(bytes), "FF FF 00 00 07 00 43 4F 62 4C 69 73 74 03 00 01 80 00 00 00 00 03 00");

    std::unique_ptr<CObject> loaded(loadObject(bytes));
    auto* list = dynamic_cast<CObList*>(loaded.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 3);
    CObject* first = list->getAt(list->findIndex(0));
    EXPECT_EQ(list->getAt(list->findIndex(1)), nullptr);
    EXPECT_EQ(list->getAt(list->findIndex(2)), first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRuntimeClass(), CObList::classRecord());
    delete first;
}

TEST_F(CArchiveTest, NullReference)
{
    EXPECT_EQ(hexBytes(storeObject(nullptr)), "00 00");
    EXPECT_EQ(loadObject(fromHex("00 00")), nullptr);
}

TEST_F(CArchiveTest, CountForms)
{
    EXPECT_EQ(hexBytes(storeWith([](CArchive& ar) { ar.writeCount(0xFFFF); })), "FF FF FF FF 00 00");
    EXPECT_EQ(hexBytes(storeWith([](CArchive& ar) { ar.writeCount(0xFFFE); })), "FE FF");
    quint32 n = 0;
    QByteArray bytes = fromHex("FF FF 03 00 00 00");
    bytes.append(3, 'x');
    loadWith(bytes, [&](CArchive& ar) { ar.readCount(n); });
    EXPECT_EQ(n, 3u);
}

TEST_F(CArchiveTest, PrimitivesRoundTrip)
{
    const QByteArray bytes = storeWith([](CArchive& ar) {
        ar.writeInt8(-5).writeInt16(-300).writeInt32(123456789).writeInt64(-9876543210LL);
        ar.writeDouble(-0.125).writeBool(true);
    });
    EXPECT_EQ(bytes.size(), 1 + 2 + 4 + 8 + 8 + 1);
    EXPECT_EQ(hexBytes(bytes.mid(3, 4)), "15 CD 5B 07"); // little-endian
    loadWith(bytes, [](CArchive& ar) {
        qint8 a;
        qint16 b;
        long c;
        qint64 d;
        double e;
        bool f;
        ar.readInt8(a).readInt16(b).readLong(c).readInt64(d).readDouble(e).readBool(f);
        EXPECT_EQ(a, -5);
        EXPECT_EQ(b, -300);
        EXPECT_EQ(c, 123456789);
        EXPECT_EQ(d, -9876543210LL);
        EXPECT_EQ(e, -0.125);
        EXPECT_TRUE(f);
    });
    loadWith(fromHex("07"), [](CArchive& ar) {
        bool b = false;
        ar.readBool(b);
        EXPECT_TRUE(b);
    });
}

// A buffer's objects are read in place, any other device through its
// stream: the same values, and the device just past each object once it is
// read and past the last value when the archive ends.
TEST_F(CArchiveTest, BufferAndFileReadAlike)
{
    CObList inner;
    CObList outer;
    outer.addTail(&inner);
    outer.addTail(&inner);
    const int objectBytes = storeObject(&outer).size();
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        ar.writeInt16(-300);
        ar.WriteObject(&outer);
        ar.writeDouble(2.5).writeInt32(7);
        ar.writeRawData("abc", 3);
    }) + fromHex("01 02");
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(bytes);
    QByteArray held = bytes;
    QBuffer buffer(&held);
    struct Case
    {
        const char* name;
        QIODevice* device;
    };
    for (const Case& c : { Case { "file", &file }, Case { "buffer", &buffer } }) {
        SCOPED_TRACE(c.name);
        c.device->close();
        ASSERT_TRUE(c.device->open(QIODevice::ReadOnly));
        {
            CArchive ar(c.device, kArchiveLoad);
            qint16 a = 0;
            double b = 0;
            qint32 d = 0;
            char raw[3] = {};
            ar.readInt16(a);
            std::unique_ptr<CObject> loaded(ar.ReadObject(nullptr));
            EXPECT_EQ(c.device->pos(), 2 + objectBytes);
            auto* list = dynamic_cast<CObList*>(loaded.get());
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->getCount(), 2);
            CObject* first = list->getAt(list->findIndex(0));
            EXPECT_EQ(list->getAt(list->findIndex(1)), first);
            delete first;
            ar.readDouble(b).readInt32(d);
            EXPECT_EQ(ar.readRawData(raw, 3), 3);
            EXPECT_EQ(a, -300);
            EXPECT_EQ(b, 2.5);
            EXPECT_EQ(d, 7);
            EXPECT_EQ(QByteArray(raw, 3), "abc");
            EXPECT_EQ(ar.bytesRemaining(), 2);
        }
        EXPECT_EQ(c.device->pos(), bytes.size() - 2);
        // The device handed out stands where the archive stopped, and the
        // archive reads on from wherever the caller left it.
        c.device->seek(2);
        CArchive ar(c.device, kArchiveLoad);
        std::unique_ptr<CObject> again(ar.ReadObject(nullptr));
        QIODevice* device = ar.getFile();
        EXPECT_EQ(device->pos(), 2 + objectBytes);
        if (auto* list = dynamic_cast<CObList*>(again.get()))
            delete list->getAt(list->findIndex(0));
        ASSERT_TRUE(device->seek(bytes.size() - 2));
        qint16 rest = 0;
        ar.readInt16(rest);
        EXPECT_EQ(rest, 0x0201);
        qint8 past = 0;
        EXPECT_THROW(ar.readInt8(past), MArchiveException);
    }
}

TEST_F(CArchiveTest, LargeIndicesUseTheEscapeTag)
{
    // Object k gets index k + 2 (0 is null, 1 the class).
    std::vector<std::unique_ptr<CObList>> lists(0x7FFE);
    for (auto& l : lists)
        l = std::make_unique<CObList>();
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        for (auto& l : lists)
            ar.WriteObject(l.get());
        ar.WriteObject(lists[0x7FFC].get());
        ar.WriteObject(lists[0x7FFD].get());
    });
    EXPECT_EQ(hexBytes(bytes.right(8)), "FE 7F FF 7F FF 7F 00 00");
}

TEST_F(CArchiveTest, LargeClassTagReads)
{
    const QByteArray bytes = fromHex(kObListClass) + fromHex("00 00 FF 7F 01 00 00 80 00 00");
    loadWith(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> a(ar.ReadObject(nullptr));
        std::unique_ptr<CObject> b(ar.ReadObject(nullptr));
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(b->getRuntimeClass(), CObList::classRecord());
    });
}

TEST_F(CArchiveTest, IndexErrors)
{
    expectLoadThrows<MArchiveInvalidIndex>(fromHex("00 80"));
    expectLoadThrows<MArchiveInvalidIndex>(fromHex("05 00"));
    expectLoadThrows<MArchiveInvalidIndex>(fromHex("05 80"));
    // An empty list at 2, then a class tag naming it, then an object tag naming the class.
    const QByteArray list = fromHex(kObListClass) + fromHex("00 00");
    loadWith(list + fromHex("02 80"), [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveBadIndex);
    });
    loadWith(list + fromHex("01 00"), [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveBadIndex);
    });
    loadWith(fromHex("02 00"), [](CArchive& ar) {
        EXPECT_THROW(ar.ReadClass(nullptr, nullptr, nullptr), MArchiveUnexpectedTagType);
    });
}

TEST_F(CArchiveTest, UnknownClasses)
{
    QByteArray longName = fromHex("FF FF 01 00 40 00");
    longName.append(64, 'M');
    expectLoadThrows<MArchiveUnknownClass>(longName);
    QByteArray unregistered = fromHex("FF FF 01 00 0D 00");
    unregistered.append("MConicSection");
    expectLoadThrows<MArchiveUnknownClass>(unregistered);
    expectLoadThrows<MArchiveUnknownClass>(fromHex("FF FF 00 00 07 00 43 4F 62")); // name cut short
    QByteArray caseDiffers = fromHex("FF FF 00 00 07 00");
    caseDiffers.append("coblist");
    expectLoadThrows<MArchiveUnknownClass>(caseDiffers);
}

TEST_F(CArchiveTest, SchemaRules)
{
    QByteArray wrongSchema = fromHex("FF FF 02 00 0B 00");
    wrongSchema.append("MTestRecord");
    expectLoadThrows<MArchiveUnknownSchema>(wrongSchema);

    // The versionable class accepts schema 2 and reports it for later references too.
    QByteArray versioned = fromHex("FF FF 02 00 0E 00");
    versioned.append("MTestVersioned");
    versioned.append(fromHex("01 80"));
    loadWith(versioned, [](CArchive& ar) {
        std::unique_ptr<CObject> a(ar.ReadObject(nullptr));
        std::unique_ptr<CObject> b(ar.ReadObject(nullptr));
        EXPECT_EQ(static_cast<MTestVersioned*>(a.get())->loadedSchema, 2);
        EXPECT_EQ(static_cast<MTestVersioned*>(b.get())->loadedSchema, 2);
        EXPECT_EQ(ar.getObjectSchema(), -1);
    });

    // A stored CObject passes the schema test but makes no object.
    QByteArray root = fromHex("FF FF FF FF 07 00");
    root.append("CObject");
    expectLoadThrows<MArchiveCreateObjectFailed>(root);
}

TEST_F(CArchiveTest, WrongModeAndInvalidClasses)
{
    loadWith(QByteArray(), [](CArchive& ar) {
        EXPECT_THROW(ar.WriteClass(CObList::classRecord()), MArchiveWrongMode);
        EXPECT_THROW(ar.writeInt32(1), MArchiveWrongMode);
    });
    storeWith([](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveWrongMode);
        EXPECT_THROW(ar.WriteClass(nullptr), MArchiveNullClass);
        MTestTransient transient;
        EXPECT_THROW(ar.WriteObject(&transient), MArchiveInvalidSchema);
    });
    loadWith(fromHex("00 00"), [](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(MTestTransient::classRecord()), MArchiveInvalidSchema);
    });
}

TEST_F(CArchiveTest, SharedObjectsAndCyclesSurvive)
{
    MTestRecord shared;
    shared.number = 42;
    shared.text = "shared";
    MTestRecord holder;
    holder.ratio = 2.5;
    holder.flag = true;
    holder.link = &shared;
    holder.children.addTail(&shared);
    holder.children.addTail(&holder); // refers to itself

    const QByteArray bytes = storeObject(&holder);
    // "shared" is written once.
    EXPECT_EQ(bytes.count("shared"), 1);

    loadWith(bytes, [](CArchive& ar) {
        CObject* obj = ar.ReadObject(MTestRecord::classRecord());
        auto* h = dynamic_cast<MTestRecord*>(obj);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->ratio, 2.5);
        EXPECT_TRUE(h->flag);
        EXPECT_EQ(h->loadedSchema, 1);
        auto* s = dynamic_cast<MTestRecord*>(h->link);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->number, 42);
        EXPECT_EQ(s->text, "shared");
        ASSERT_EQ(h->children.getCount(), 2);
        EXPECT_EQ(h->children.getAt(h->children.getHeadPosition()), s);
        EXPECT_EQ(h->children.getAt(h->children.getTailPosition()), h);
        releaseCreated(ar);
    });
}

TEST_F(CArchiveTest, ExpectedClassIsEnforced)
{
    CObList list;
    const QByteArray bytes = storeObject(&list);
    loadWith(bytes, [](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(MTestRecord::classRecord()), MArchiveException);
        EXPECT_TRUE(ar.createdObjects().isEmpty()); // refused before creation
    });
    std::unique_ptr<CObject> asObject(loadObject(bytes, CObject::classRecord()));
    EXPECT_NE(asObject, nullptr);
}

TEST_F(CArchiveTest, NestingIsCapped)
{
    auto nestedLists = [](int depth) {
        QByteArray bytes = fromHex(kObListClass);
        for (int i = 1; i < depth; ++i)
            bytes += fromHex("01 00 01 80");
        bytes += fromHex("00 00");
        return bytes;
    };
    loadWith(nestedLists(CArchive::kMaxNesting), [](CArchive& ar) {
        EXPECT_NO_THROW(ar.ReadObject(nullptr));
        EXPECT_EQ(ar.createdObjects().size(), CArchive::kMaxNesting);
        releaseCreated(ar);
    });
    expectLoadThrows<MArchiveException>(nestedLists(CArchive::kMaxNesting + 1));
}

TEST_F(CArchiveTest, ShortReadsAndOversizedCountsThrow)
{
    loadWith(fromHex("01 02"), [](CArchive& ar) {
        qint32 v;
        EXPECT_THROW(ar.readInt32(v), MArchiveException);
    });
    loadWith(fromHex("10 00 01"), [](CArchive& ar) { EXPECT_THROW(ar.readCount(), MArchiveException); });
    // A list announcing more elements than there are bytes.
    expectLoadThrows<MArchiveException>(fromHex(kObListClass) + fromHex("FF FF 00 00 00 10"));
    // A truncated list fails rather than loading null elements.
    expectLoadThrows<MArchiveException>(fromHex(kObListClass) + fromHex("02 00 00 00"));
}

TEST_F(CArchiveTest, ObjectListLoadingAppends)
{
    CObList a, b, c;
    CObList stored;
    stored.addTail(&a);
    stored.addTail(&b);
    stored.addTail(&c);
    const QByteArray bytes = storeWith([&](CArchive& ar) { stored.Serialize(ar); });
    EXPECT_EQ(hexBytes(bytes.left(2)), "03 00");

    CObList target;
    CObList x, y;
    target.addTail(&x);
    target.addTail(&y);
    loadWith(bytes, [&](CArchive& ar) {
        target.Serialize(ar);
        EXPECT_EQ(target.getCount(), 5);
        releaseCreated(ar);
    });
}

TEST_F(CArchiveTest, CompressionHelpers)
{
    const QByteArray data(5000, 'a');
    const QByteArray packed = qCompressBytes(data, 9);
    EXPECT_LT(packed.size(), data.size());
    EXPECT_EQ(qUncompressBytes(packed), data);
    // A declared size that no stream of this length could produce is refused.
    QByteArray lying = packed;
    lying[0] = char(0x7F);
    EXPECT_TRUE(qUncompressBytes(lying).isEmpty());
    EXPECT_TRUE(qUncompressBytes(QByteArray("ab")).isEmpty());
}

TEST_F(CArchiveTest, DamagedListGivesBackWhatItLoaded)
{
    // A list of two records whose second is cut short: the first record is
    // released with the list, nothing is left behind.
    MTestRecord a;
    MTestRecord b;
    b.text = "second";
    CObList list;
    list.addTail(&a);
    list.addTail(&b);
    const QByteArray bytes = storeObject(&list);
    loadWith(bytes.left(bytes.size() - 4), [](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveException);
        EXPECT_TRUE(ar.createdObjects().isEmpty());
    });
}

TEST_F(CArchiveTest, DamagedListThatNamesAnElementTwiceReleasesItOnce)
{
    // The second element refers back to the first, the third is cut short:
    // the record read afresh is released once, and the reference to it is
    // not followed into freed memory.
    MTestRecord a;
    MTestRecord b;
    b.text = "third";
    CObList list;
    list.addTail(&a);
    list.addTail(&a);
    list.addTail(&b);
    const QByteArray bytes = storeObject(&list);
    loadWith(bytes.left(bytes.size() - 4), [](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveException);
        EXPECT_TRUE(ar.createdObjects().isEmpty());
    });
}

TEST_F(CArchiveTest, CopiesOfLoadedObjectsAndObjectsThatOutliveTheirArchiveAreNobodys)
{
    MTestVersioned a;
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&a);
    });
    // A copy of a loaded object is a new object: its death leaves the
    // original handed out.
    loadWith(bytes, [](CArchive& ar) {
        auto* loaded = static_cast<MTestVersioned*>(ar.ReadObject(nullptr));
        ASSERT_NE(loaded, nullptr);
        {
            MTestVersioned copy(*loaded);
            EXPECT_FALSE(ar.isObjectComplete(&copy));
        }
        EXPECT_EQ(ar.createdObjects(), QList<CObject*>{ loaded });
        EXPECT_EQ(ar.ReadObject(nullptr), loaded);
        releaseCreated(ar);
    });
    // An object that outlives the archive that loaded it dies without
    // touching a later archive, wherever that archive lies.
    CObject* survivor = nullptr;
    loadWith(bytes, [&](CArchive& ar) { survivor = ar.ReadObject(nullptr); });
    ASSERT_NE(survivor, nullptr);
    loadWith(bytes, [&](CArchive& ar) {
        CObject* fresh = ar.ReadObject(nullptr);
        delete survivor;
        EXPECT_EQ(ar.createdObjects(), QList<CObject*>{ fresh });
        EXPECT_EQ(ar.ReadObject(nullptr), fresh);
        releaseCreated(ar);
    });
}

TEST_F(CArchiveTest, ARefusedRecordGivesBackWhatItMadeEachOnce)
{
    MTestRecord a;
    MTestRecord b;
    MTestRecord c;
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
    });
    loadWith(bytes, [](CArchive& ar) {
        CObject* before = ar.ReadObject(nullptr);
        const int mark = ar.getMapCount();
        CObject* first = ar.ReadObject(nullptr);
        CObject* second = ar.ReadObject(nullptr);
        MTestRecord notLoaded;
        // Named twice, with one made before the record and one not made by
        // the archive at all: only the record's own go, each once.
        ar.releaseCreatedObjects({ second, first, second, before, &notLoaded }, mark);
        EXPECT_EQ(ar.createdObjects(), QList<CObject*>{ before });
        releaseCreated(ar);
    });
}

// Counts its deletions; deletes what it owns with it.
class MCountedOwner : public CObject
{
public:
    static int s_deleted;
    CObject* owned = nullptr;
    ~MCountedOwner() override
    {
        ++s_deleted;
        delete owned;
    }
};
int MCountedOwner::s_deleted = 0;

TEST_F(CArchiveTest, WhatAClosedArchiveMadeIsGivenBackEachOnceWhateverOwnsWhat)
{
    // Earliest first: an owner, what it owns, and one on its own (named
    // twice). The owned one goes with its owner and is passed over after.
    MCountedOwner::s_deleted = 0;
    auto* owner = new MCountedOwner;
    auto* owned = new MCountedOwner;
    owner->owned = owned;
    auto* alone = new MCountedOwner;
    CArchive::releaseLoadedObjects({ owner, owned, alone, alone });
    EXPECT_EQ(MCountedOwner::s_deleted, 3);

    // One that a live archive still tracks stays that archive's.
    MTestRecord a;
    const QByteArray bytes = storeWith([&](CArchive& ar) { ar.WriteObject(&a); });
    loadWith(bytes, [](CArchive& ar) {
        CObject* loaded = ar.ReadObject(nullptr);
        CArchive::releaseLoadedObjects({ loaded });
        EXPECT_EQ(ar.createdObjects(), QList<CObject*>{ loaded });
        releaseCreated(ar);
    });
}

TEST_F(CArchiveTest, ObjectsThatDieAreForgotten)
{
    // Loading: a loaded object deleted before the archive is done is no
    // longer handed out, neither by createdObjects nor by a later reference.
    MTestRecord a;
    a.number = 1;
    MTestRecord b;
    b.number = 2;
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&a);
    });
    loadWith(bytes, [](CArchive& ar) {
        CObject* first = ar.ReadObject(nullptr);
        CObject* second = ar.ReadObject(nullptr);
        ASSERT_NE(first, nullptr);
        delete first;
        EXPECT_EQ(ar.createdObjects(), QList<CObject*>{ second });
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
        releaseCreated(ar);
        EXPECT_TRUE(ar.createdObjects().isEmpty());
    });

    // Storing: an object that dies during the pass and whose address a new
    // object takes is not written as a reference to the dead one.
    alignas(MTestRecord) unsigned char storage[sizeof(MTestRecord)];
    const QByteArray reused = storeWith([&](CArchive& ar) {
        auto* old = new (storage) MTestRecord;
        old->number = 10;
        ar.WriteObject(old);
        old->~MTestRecord();
        auto* fresh = new (storage) MTestRecord;
        fresh->number = 20;
        ar.WriteObject(fresh);
        fresh->~MTestRecord();
    });
    loadWith(reused, [](CArchive& ar) {
        auto* first = static_cast<MTestRecord*>(ar.ReadObject(nullptr));
        auto* second = static_cast<MTestRecord*>(ar.ReadObject(nullptr));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->number, 10);
        EXPECT_EQ(second->number, 20);
        releaseCreated(ar);
    });
}

}  // namespace carchive_test
