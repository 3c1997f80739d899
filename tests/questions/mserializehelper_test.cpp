/*
 * Checks the keyed list that objects use to store named, typed values, both as exact bytes and as
 * what the getters return after loading. Values go into a helper, are stored into an archive in
 * memory and are loaded into a second helper, while input that the adders cannot make is put
 * together by hand from raw words. The tests also fix who owns buffers and objects after they are
 * added, copied or taken out. The last ones feed damaged, deeply nested and randomly altered data,
 * which must load or raise an exception.
 */
#include "questions/mdocumentlog.h"
#include "questions/mserializehelper.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "foundation/testobjects.h"
#include "support/archivetesting.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace mserializehelper_test {

// A keyed holder of one more of its kind, for nesting through OBJECT datums.
class MTestKeyedHolder : public CObject
{
    M_DECLARE_SERIAL(MTestKeyedHolder)

public:
    ~MTestKeyedHolder() override;
    void Serialize(CArchive& ar) override;
    // Owned: the destructor deletes it, and with it the whole chain below.
    MTestKeyedHolder* child = nullptr;
};

namespace {

// A successful store returns 1; this is checked here so that the tests need not repeat it.
QByteArray storeHelper(const MSerializeHelper& helper)
{
    return storeWith([&](CArchive& ar) { EXPECT_EQ(helper.store(ar), 1); });
}

void loadHelper(const QByteArray& bytes, MSerializeHelper& helper, int expected = 1)
{
    loadWith(bytes, [&](CArchive& ar) { EXPECT_EQ(helper.load(ar), expected); });
}

// Writes a captured log for the life of the object.
class CapturedLog
{
public:
    // The members are built in the order they are declared: the directory has to exist before the
    // log's path is made from it, and the previous log is noted before it is replaced.
    CapturedLog()
        : m_log(CString(m_dir.filePath(QStringLiteral("test.log"))), kLogDebug, false)
        , m_previous(documentLog())
    {
        setDocumentLog(&m_log);
    }
    // Puts the former log back while m_log still exists, so the global pointer is not left on a
    // destroyed object.
    ~CapturedLog() { setDocumentLog(m_previous); }
    // Reads the file while the log is still in use. A file that cannot be opened gives an empty
    // text, so a check for a message then fails.
    QString text() const
    {
        QFile file(m_dir.filePath(QStringLiteral("test.log")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    MLogFile& log() { return m_log; }

private:
    // Declared before the log so that it is destroyed after it: the log is gone by the time the
    // directory is removed.
    QTemporaryDir m_dir;
    MLogFile m_log;
    MLogFile* m_previous;
};

// A datum of any type code written by hand, for input the adders never make.
QByteArray datumBytes(qint32 version, qint32 type, const char* name, const QByteArray& value)
{
    // The layout of one datum: version, type, name, then the bare value. No length is added, so a
    // type that needs one must have it in the value.
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(version);
        ar.writeInt32(type);
        ar << CString(name);
        ar.writeRawData(value.constData(), value.size());
    });
}

// The count is written as given and need not match the datums, which is how lists with a wrong
// count are made.
QByteArray listBytes(qint32 count, const QByteArray& datums)
{
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(count);
        ar.writeRawData(datums.constData(), datums.size());
    });
}

} // namespace

M_IMPLEMENT_SERIAL(MTestKeyedHolder, CObject, 1)

MTestKeyedHolder::~MTestKeyedHolder()
{
    delete child;
}

void MTestKeyedHolder::Serialize(CArchive& ar)
{
    MSerializeHelper helper;
    if (ar.isStoring()) {
        if (child)
            helper.addObject("child", child, false, false);
        helper.store(ar);
        return;
    }
    helper.load(ar);
    // Taken out of the helper, which ends with this call and would otherwise release it. The class
    // record refuses any other class, which is what makes the cast sound. A holder stored without
    // a child gets a null here, and that ends the chain.
    child = static_cast<MTestKeyedHolder*>(helper.getObject("child", true, MTestKeyedHolder::classRecord()));
}

TEST(KeyedDatumTest, RectIsStoredTopBottomLeftRight)
{
    MSerializeHelper helper;
    helper.addRect("r", 1, 2, 3, 4);
    const QByteArray bytes = storeHelper(helper);
    // Words are little-endian: list version 1, count 1, datum version 1, the type, then a length
    // byte 01 and 72 for the name \"r\". The value follows as 2, 4, 1, 3, though it was added as
    // 1, 2, 3, 4.
    EXPECT_EQ(hexBytes(bytes), QByteArray("01 00 00 00 01 00 00 00 01 00 00 00 E4 2E 00 00 01 72 "
                                          "02 00 00 00 04 00 00 00 01 00 00 00 03 00 00 00"));
    MSerializeHelper loaded;
    loadHelper(bytes, loaded);
    MIntRect rect;
    ASSERT_TRUE(loaded.getRect("r", rect));
    EXPECT_EQ(rect, MIntRect(1, 2, 3, 4));
}

TEST(KeyedDatumTest, EveryTypeRoundTrips)
{
    MSerializeHelper helper;
    helper.addInt("int", -7);
    // Two bytes beyond ASCII, which must come back unchanged.
    helper.addString("text", "caf\xc3\xa9");
    helper.addSize("size", 640, 480);
    helper.addDateTime("when", QDateTime(QDate(2020, 5, 17), QTime(8, 30, 5), Qt::UTC));
    helper.addBool("yes", true);
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty.
    helper.addByteArray("bytes", QByteArray("\x00\x01\x02", 3));
    // The types without adders come only from files; built by hand here.
    helper.addTail(new MSerializableData("double", 2.5));
    // Too big for 32 bits: cut to a 32-bit integer, this value would come back as 0.
    helper.addTail(new MSerializableData("wide", qint64(1) << 40));
    // The type is named because the same 32-bit value could also be stored as an INT.
    helper.addTail(new MSerializableData("long", qint32(-3), kDatumLong));
    helper.addTail(new MSerializableData("point", 5, -6, kDatumPoint));

    MSerializeHelper loaded;
    loadHelper(storeHelper(helper), loaded);
    // Six values from the adders and four built by hand.
    ASSERT_EQ(loaded.getCount(), 10);

    qint32 i = 0;
    CString text;
    QSize size;
    QDateTime when;
    bool yes = false;
    QByteArray bytes;
    EXPECT_TRUE(loaded.getInt("int", i));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(loaded.getString("text", text));
    EXPECT_EQ(text, "caf\xc3\xa9");
    EXPECT_TRUE(loaded.getSize("size", size));
    EXPECT_EQ(size, QSize(640, 480));
    EXPECT_TRUE(loaded.getDateTime("when", when));
    EXPECT_EQ(when, QDateTime(QDate(2020, 5, 17), QTime(8, 30, 5), Qt::UTC));
    EXPECT_TRUE(loaded.getBool("yes", yes));
    EXPECT_TRUE(yes);
    // The last argument decides whether the value is taken out of the helper; false leaves it
    // there.
    EXPECT_TRUE(loaded.getByteArray("bytes", bytes, false));
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x02", 3));

    const MSerializableData* d = loaded.findDatum("double", kDatumDouble);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->doubleValue(), 2.5);
    d = loaded.findDatum("wide", kDatumLongLong);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->integerValue(), qint64(1) << 40);
    d = loaded.findDatum("long", kDatumLong);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->integerValue(), -3);
    d = loaded.findDatum("point", kDatumPoint);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->firstValue(), 5);
    EXPECT_EQ(d->secondValue(), -6);
    // A LONG is not an INT to the getter.
    EXPECT_FALSE(loaded.getInt("long", i));
    EXPECT_EQ(i, -7);
}

TEST(KeyedDatumTest, GettersMatchNameAndType)
{
    MSerializeHelper helper;
    helper.addString("x", "text");
    // One name is used for a bool and two ints. A lookup needs both name and type, so the bool
    // does not hide the ints, and 4 is found before 5.
    helper.addBool("b", false);
    helper.addInt("b", 4);
    helper.addInt("b", 5);
    // A value no datum holds, so a getter that fails but still writes to its output is noticed.
    qint32 value = 99;
    EXPECT_FALSE(helper.getInt("x", value));
    EXPECT_EQ(value, 99);
    EXPECT_FALSE(helper.getInt("X", value)); // case-sensitive
    EXPECT_TRUE(helper.getInt("b", value));
    EXPECT_EQ(value, 4); // the first of its type wins
    // Starts as the opposite of the stored value, so reading false proves that the getter wrote
    // it.
    bool flag = true;
    EXPECT_TRUE(helper.getBool("b", flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(helper.getObject("x", false), nullptr);
    EXPECT_EQ(helper.getBuffer("x", false), nullptr);
    QByteArray bytes("kept");
    // Asking to take a datum of the wrong type fails like a plain read and leaves the output
    // alone.
    EXPECT_FALSE(helper.getByteArray("x", bytes, true));
    EXPECT_EQ(bytes, QByteArray("kept"));
}

TEST(KeyedDatumTest, DateTimeStoredForms)
{
    struct Case {
        QDateTime value;
        const char* stored;
    };
    // Seconds since 1970: one minute past is 60, stored as 3C. An invalid date has FF FF FF FF in
    // the low word, which keeps it apart from 1970 itself, stored as zeros.
    const Case cases[] = {
        { QDateTime(), "FF FF FF FF 00 00 00 00" },
        { QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), "00 00 00 00 00 00 00 00" },
        { QDateTime(QDate(1970, 1, 1), QTime(0, 1), Qt::UTC), "3C 00 00 00 00 00 00 00" },
    };
    for (const Case& c : cases) {
        MSerializeHelper helper;
        helper.addDateTime("d", c.value);
        const QByteArray bytes = storeHelper(helper);
        // The value is the last thing written, so its eight bytes are the tail of the data.
        EXPECT_EQ(hexBytes(bytes.right(8)), QByteArray(c.stored));
        MSerializeHelper loaded;
        loadHelper(bytes, loaded);
        // Starts valid, so the invalid case passes only if the getter overwrites it.
        QDateTime read = QDateTime::currentDateTime();
        ASSERT_TRUE(loaded.getDateTime("d", read));
        EXPECT_EQ(read.isValid(), c.value.isValid());
        if (c.value.isValid()) {
            EXPECT_EQ(read.toSecsSinceEpoch(), c.value.toSecsSinceEpoch());
        }
    }
}

TEST(KeyedDatumTest, BuffersAreCopiedOrTaken)
{
    MSerializeHelper helper;
    helper.addByteArray("empty", QByteArray());
    const QByteArray bytes = storeHelper(helper);
    // An empty array is stored as an eight-byte length of 0 with nothing after it.
    EXPECT_EQ(hexBytes(bytes.right(8)), QByteArray("00 00 00 00 00 00 00 00"));

    QBuffer source;
    source.setData("payload");
    source.open(QIODevice::ReadOnly);
    // Leaves the source in the middle. The copy must still hold all of \"payload\", not just the
    // \"load\" from position 3 on, and the source must stay at 3.
    source.seek(3);
    helper.addBuffer("copy", &source, true);
    EXPECT_EQ(source.pos(), 3);

    MSerializeHelper loaded;
    loadHelper(storeHelper(helper), loaded);
    // Reading without taking gives the caller a buffer of its own, and the datum remains for the
    // second call. Taking then hands it over, so a third call finds nothing.
    std::unique_ptr<QBuffer> copy(loaded.getBuffer("copy", false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(), QByteArray("payload"));
    EXPECT_TRUE(copy->isOpen());
    std::unique_ptr<QBuffer> taken(loaded.getBuffer("copy", true));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->data(), QByteArray("payload"));
    EXPECT_EQ(loaded.getBuffer("copy", true), nullptr);
}

TEST(KeyedDatumTest, ObjectListTravelsInItsOwnArchive)
{
    auto* list = new CObList;
    for (int i = 0; i < 3; ++i) {
        auto* record = new MTestRecord;
        record->number = 10 + i;
        list->addTail(record);
    }
    MSerializeHelper helper;
    // The helper takes over the list as it is, so the test must not delete it. The second datum
    // gets a copy of its own; sharing one list would release it twice.
    helper.addObject("sets", list, false, true);
    helper.addObject("sets again", list, true, true); // a deep copy, owned apart
    const QByteArray bytes = storeHelper(helper);

    MSerializeHelper loaded;
    loadHelper(bytes, loaded);
    // Refused as the wrong class, and left in place.
    EXPECT_EQ(loaded.getObject("sets", true, MTestRecord::classRecord()), nullptr);
    std::unique_ptr<CObject> copy(loaded.getObject("sets", false));
    ASSERT_TRUE(copy);
    std::unique_ptr<CObject> taken(loaded.getObject("sets", true, CObList::classRecord()));
    ASSERT_TRUE(taken);
    EXPECT_EQ(loaded.getObject("sets", true), nullptr);
    auto* readList = dynamic_cast<CObList*>(taken.get());
    ASSERT_NE(readList, nullptr);
    ASSERT_EQ(readList->getCount(), 3);
    POSITION pos = readList->getHeadPosition();
    for (int i = 0; i < 3; ++i) {
        auto* record = dynamic_cast<MTestRecord*>(readList->getNext(pos));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->number, 10 + i);
    }
    // Both lists now belong to the test. Their records are deleted one by one here, and the
    // unique_ptrs then free the emptied lists.
    for (CObList* owned : { readList, static_cast<CObList*>(copy.get()) }) {
        while (!owned->isEmpty())
            delete owned->removeHead();
    }
    // The other datum still owns its list and releases it with the helper.
    EXPECT_NE(loaded.findDatum("sets again", kDatumObject), nullptr);
}

TEST(KeyedDatumTest, TakenDatumIsNotCountedWhenStoredAgain)
{
    MSerializeHelper helper;
    helper.addInt("a", 1);
    helper.addByteArray("b", "xyz");
    QByteArray bytes;
    // Taking the value leaves a spent datum behind. If the next store counted it, the list would
    // announce two datums and hold one.
    ASSERT_TRUE(helper.getByteArray("b", bytes, true));
    MSerializeHelper loaded;
    loadHelper(storeHelper(helper), loaded);
    EXPECT_EQ(loaded.getCount(), 1);
}

TEST(KeyedDatumTest, UnknownListVersionLoadsEmpty)
{
    CapturedLog log;
    // List version 2 followed by a word of 1. After the version is refused, that word must still
    // be unread.
    const QByteArray bytes = fromHex("02 00 00 00 01 00 00 00");
    MSerializeHelper helper;
    // Loading replaces what the helper held, even when the list is refused: this value must be
    // gone afterwards.
    helper.addInt("old", 1);
    loadWith(bytes, [&](CArchive& ar) {
        EXPECT_EQ(helper.load(ar), 0);
        qint32 next = 0;
        ar.readInt32(next); // the position is right after the version word
        EXPECT_EQ(next, 1);
    });
    EXPECT_EQ(helper.getCount(), 0);
    EXPECT_EQ(log.text().count(QStringLiteral("(W) ")), 1);
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("MSerializeHelper::load: Can't load data because version is 2")));
    // A refused load must not leave a prefix on the shared log, or it would show up in later
    // lines.
    EXPECT_TRUE(log.log().m_prefix.isEmpty());
}

TEST(KeyedDatumTest, StoringLogsEachDatum)
{
    CapturedLog log;
    MSerializeHelper helper;
    helper.addRect("r", 1, 2, 3, 4);
    helper.addBool("flag", true);
    storeHelper(helper);
    const QString text = log.text();
    // The lines for single datums are indented between a start and a finish line. A rectangle is
    // printed in its stored order, top, bottom, left, right, and a bool as 1.
    EXPECT_TRUE(text.contains(QStringLiteral("(D) Helper - Storing 2 elements")));
    EXPECT_TRUE(text.contains(QStringLiteral("(D)    Helper - Storing datum {RECT r = {t:2, b:4, l:1, r:3}}")));
    EXPECT_TRUE(text.contains(QStringLiteral("(D)    Helper - Storing datum {bool flag = 1}")));
    EXPECT_TRUE(text.contains(QStringLiteral("(D) Helper - Finished storing")));
}

TEST(KeyedDatumTest, UnknownTypesAreSkipped)
{
    // The value opens with an eight-byte length of 3, and the loader uses it to step over AA BB CC
    // to the next datum. A type added later can be skipped by this reader only if it starts with
    // such a length.
    const QByteArray unknown = datumBytes(1, 4242, "future", fromHex("03 00 00 00 00 00 00 00 AA BB CC"));
    const QByteArray known = datumBytes(1, kDatumInt, "n", fromHex("2A 00 00 00"));
    MSerializeHelper helper;
    loadHelper(listBytes(2, unknown + known), helper);
    // The list announces two datums, but a skipped one leaves nothing in the helper.
    ASSERT_EQ(helper.getCount(), 1);
    qint32 n = 0;
    EXPECT_TRUE(helper.getInt("n", n));
    EXPECT_EQ(n, 42);
    EXPECT_EQ(datumTypeName(4242), "Unknown (4242)");
    EXPECT_EQ(datumTypeName(0), "Unknown (0)");
    EXPECT_EQ(datumTypeName(kDatumLongLong), "LONG LONG");
}

TEST(KeyedDatumTest, DatumOfAnotherVersionIsLeftOut)
{
    CapturedLog log;
    // Only the version word of the odd datum is read; the next datum follows it.
    const QByteArray known = datumBytes(1, kDatumBool, "b", fromHex("01"));
    MSerializeHelper helper;
    // Unlike an unknown type, a datum of another version is not stepped over by length: reading
    // goes on straight after its four-byte version word.
    loadHelper(listBytes(2, fromHex("07 00 00 00") + known), helper);
    EXPECT_EQ(helper.getCount(), 1);
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("loadSerializableDatum: Can't load datum because version (7) is not 1")));
}

TEST(KeyedDatumTest, DamagedListsAreRefused)
{
    const QByteArray intDatum = datumBytes(1, kDatumInt, "n", fromHex("2A 00 00 00"));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Counts and lengths are checked against the data at hand. The overlong buffer claims 40000000
    // hex, over a billion bytes, with one byte present; the negative one is -1 in all eight bytes.
    // The short value has two of an int's four bytes.
    const Case cases[] = {
        { "negative count", listBytes(-1, QByteArray()) },
        { "count beyond the data", listBytes(1000000, intDatum) },
        { "short value", listBytes(1, intDatum.left(intDatum.size() - 2)) },
        { "buffer longer than the data", listBytes(1, datumBytes(1, kDatumBuffer, "b", fromHex("00 00 00 40 00 00 00 00 01"))) },
        { "negative buffer length", listBytes(1, datumBytes(1, kDatumBuffer, "b", fromHex("FF FF FF FF FF FF FF FF"))) },
        { "unknown type longer than the data", listBytes(1, datumBytes(1, 5, "u", fromHex("10 00 00 00 00 00 00 00"))) },
        { "object archive cut short", listBytes(1, datumBytes(1, kDatumObject, "o", fromHex("06 00 00 00 00 00 00 00 01 00 00 00 FF FF"))) },
        { "object of an unknown class", listBytes(1, datumBytes(1, kDatumObject, "o", fromHex("0E 00 00 00 00 00 00 00 01 00 00 00 FF FF 01 00 02 00 51 51"))) },
    };
    for (const Case& c : cases) {
        MSerializeHelper helper;
        EXPECT_THROW(loadWith(c.bytes, [&](CArchive& ar) { helper.load(ar); }), MArchiveException) << c.what;
    }
}

TEST(KeyedDatumTest, NestedObjectArchivesAreCapped)
{
    // One depth well within reach and one past the limit, taken from the constant so that the test
    // follows it.
    for (int depth : { 5, MSerializableData::kMaxNestedArchives + 4 }) {
        auto* top = new MTestKeyedHolder;
        MTestKeyedHolder* at = top;
        // Starts at 1 because top is the first level: a depth of 5 adds four children. Each child
        // is stored in an archive inside its parent's datum, so a longer chain nests archives
        // deeper.
        for (int i = 1; i < depth; ++i) {
            at->child = new MTestKeyedHolder;
            at = at->child;
        }
        const QByteArray bytes = storeObject(top);
        // Deletes the whole chain through the destructors; the bytes no longer need it.
        delete top;
        if (depth <= MSerializableData::kMaxNestedArchives) {
            std::unique_ptr<CObject> loaded(loadObject(bytes));
            int levels = 0;
            for (auto* h = dynamic_cast<MTestKeyedHolder*>(loaded.get()); h; h = h->child)
                ++levels;
            EXPECT_EQ(levels, depth);
        } else {
            EXPECT_THROW(loadObject(bytes), MArchiveException);
        }
    }
}

TEST(KeyedDatumTest, DamagedBytesNeverCrash)
{
    // Every datum type, an object list and a nested keyed object, then single
    // bytes changed and the data cut short: each load either works or throws
    // the archive's exception.
    auto* list = new CObList;
    list->addTail(new MTestRecord);
    auto* holder = new MTestKeyedHolder;
    holder->child = new MTestKeyedHolder;
    MSerializeHelper helper;
    helper.addInt("int", 1);
    helper.addString("text", "words");
    helper.addRect("rect", 1, 2, 3, 4);
    helper.addSize("size", 5, 6);
    helper.addDateTime("when", QDateTime(QDate(2021, 1, 2), QTime(3, 4), Qt::UTC));
    helper.addBool("flag", true);
    helper.addByteArray("bytes", "abc");
    // The helper owns the list and the holder from here on and releases them at the end of the
    // test.
    helper.addObject("list", list, false, true);
    helper.addObject("holder", holder, false, true);
    const QByteArray good = storeHelper(helper);

    // The fixed seed gives the same generator output on each run, so a failing round can be
    // repeated with the same build.
    std::mt19937 generator(12345);
    // The highest position is the last byte. It is therefore a valid index, and used as a length
    // it always cuts off at least one byte.
    std::uniform_int_distribution<int> position(0, good.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        // Every fourth round shortens the data. The others overwrite one to three bytes, depending
        // on round % 3; a byte may be hit twice or get the value it already had.
        if (round % 4 == 3) {
            bytes.truncate(position(generator));
        } else {
            for (int k = 0; k <= round % 3; ++k)
                bytes[position(generator)] = char(value(generator));
        }
        // A new helper for each round, destroyed with whatever it had loaded when the exception
        // came, so the cleanup of a half-read list is exercised too.
        MSerializeHelper loaded;
        try {
            loadWith(bytes, [&](CArchive& ar) { loaded.load(ar); });
        } catch (const MException&) {
        }
    }
}

}  // namespace mserializehelper_test
