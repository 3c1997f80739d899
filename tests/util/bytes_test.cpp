/*
 * Checks how byte arrays and whole devices are stored as length-prefixed archive blocks, along
 * with joining arrays, cloning objects through an archive and measuring UTF-8 sequences. storeWith
 * runs a writer and returns the bytes it produced, and loadWith runs a reader over given bytes, so
 * a test can compare the exact layout or feed in damaged data written as hex. Refused input shows
 * as an MArchiveException, and the tests then check that the reader's target is as it was before.
 */
#include "support/archivetesting.h"

#include "util/bytes.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>

namespace bytes_test {

namespace {

// A small registered class for the deep-copy round trip.
class MBytesTestRecord : public CObject
{
    M_DECLARE_SERIAL(MBytesTestRecord)

public:
    qint32 number = 0;
    CString text;
    // Both branches must handle the fields in the same order, as the archive holds no field names
    // to match them by.
    void Serialize(CArchive& ar) override
    {
        if (ar.isStoring()) {
            ar.writeInt32(number);
            ar << text;
        } else {
            ar.readInt32(number);
            ar >> text;
        }
    }
};

M_IMPLEMENT_SERIAL(MBytesTestRecord, CObject, 1)

// Raises while loading, to show that the copy passes the failure on.
class MBytesFailingRecord : public CObject
{
    M_DECLARE_SERIAL(MBytesFailingRecord)

public:
    void Serialize(CArchive& ar) override
    {
        // Storing succeeds, so an exception out of cloneByArchive() must come from its loading
        // half.
        if (ar.isLoading())
            MArchiveException(QStringLiteral("refused")).raise();
    }
};

M_IMPLEMENT_SERIAL(MBytesFailingRecord, CObject, 1)

QByteArray storeBytes(const QByteArray& bytes)
{
    return storeWith([&](CArchive& ar) { writeByteArray(ar, bytes); });
}

} // namespace

TEST(BytesTest, JoinKeepsBothInputs)
{
    const QByteArray first("ab"), second("cde"), empty;
    EXPECT_EQ(joinByteArrays(first, second), QByteArray("abcde"));
    EXPECT_EQ(joinByteArrays(empty, second), second);
    EXPECT_EQ(joinByteArrays(first, empty), first);
    EXPECT_EQ(first, QByteArray("ab"));
    EXPECT_EQ(second, QByteArray("cde"));
}

TEST(BytesTest, ByteArrayBlockRoundTrips)
{
    // The block is a four-byte length, lowest byte first, and then the data; an empty array is the
    // length alone.
    EXPECT_EQ(hexBytes(storeBytes(QByteArray())), QByteArray("00 00 00 00"));
    // The explicit size of 3 keeps the zero byte and the z after it, where a plain literal would
    // end at the zero.
    EXPECT_EQ(hexBytes(storeBytes(QByteArray("\x01\x00z", 3))), QByteArray("03 00 00 00 01 00 7A"));
    // 70000 does not fit in 16 bits, so a length cut to two bytes would show here.
    for (const QByteArray& original : {QByteArray(), QByteArray("x"), QByteArray(70000, '\x9C')}) {
        // Filled beforehand to show that reading replaces the old content, even with an empty
        // array.
        QByteArray back("previous");
        loadWith(storeBytes(original), [&](CArchive& ar) { readByteArray(ar, back); });
        EXPECT_EQ(back, original);
    }
}

TEST(BytesTest, DamagedByteArrayBlocks)
{
    // A negative length reads as an empty array.
    QByteArray back("previous");
    loadWith(fromHex("FF FF FF FF"), [&](CArchive& ar) { readByteArray(ar, back); });
    EXPECT_TRUE(back.isEmpty());

    // A length the data cannot hold is refused before anything changes.
    for (const char* damaged : {"05 00 00 00 61 62", "FF FF FF 7F", "01 00"}) {
        // Put back for each case: 5 bytes stated with 2 present, the largest signed length with no
        // data, and a length field cut to two of its four bytes.
        back = "previous";
        EXPECT_THROW(loadWith(fromHex(damaged), [&](CArchive& ar) { readByteArray(ar, back); }),
                     MArchiveException)
            << damaged;
        EXPECT_EQ(back, QByteArray("previous"));
    }
}

TEST(BytesTest, DeviceBlockRoundTripsAndKeepsPosition)
{
    QBuffer source;
    source.setData(QByteArray(5000, 'q') + QByteArray("tail"));
    source.open(QIODevice::ReadOnly);
    // Moved off the start to show that the whole device is stored wherever it stands, and that its
    // position is put back.
    source.seek(7);
    const QByteArray stored = storeWith([&](CArchive& ar) { writeDeviceBlock(ar, &source); });
    EXPECT_EQ(source.pos(), 7);
    // 5000 + 4 bytes is 5004, or 0x138C, stored as 8C 13 and six zeros: a device block has an
    // eight-byte length, unlike the four bytes of an array block.
    EXPECT_EQ(hexBytes(stored.left(8)), QByteArray("8C 13 00 00 00 00 00 00"));

    QIODevice* holder = nullptr;
    loadWith(stored, [&](CArchive& ar) { readDeviceBlock(ar, holder); });
    // The caller owns the device that readDeviceBlock() creates. It is taken over before the
    // assertions, which may leave the test early.
    std::unique_ptr<QIODevice> owned(holder);
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->isOpen());
    holder->seek(0);
    EXPECT_EQ(holder->readAll(), source.data());

    // Into a closed existing device: opened and filled.
    QBuffer target;
    loadWith(stored, [&](CArchive& ar) { readDeviceBlockInto(ar, &target); });
    EXPECT_TRUE(target.isOpen());
    EXPECT_EQ(target.data(), source.data());
}

TEST(BytesTest, DamagedDeviceBlocksAreRefused)
{
    // 16 bytes stated, 3 present; and a length past the signed range.
    for (const char* damaged : {"10 00 00 00 00 00 00 00 61 62 63", "FF FF FF FF FF FF FF FF 00"}) {
        QIODevice* holder = nullptr;
        EXPECT_THROW(loadWith(fromHex(damaged), [&](CArchive& ar) { readDeviceBlock(ar, holder); }),
                     MArchiveException)
            << damaged;
        // Still null after the failure, so the caller has nothing to delete.
        EXPECT_EQ(holder, nullptr);
        QBuffer target;
        EXPECT_THROW(loadWith(fromHex(damaged), [&](CArchive& ar) { readDeviceBlockInto(ar, &target); }),
                     MArchiveException);
        EXPECT_TRUE(target.data().isEmpty());
    }
}

TEST(BytesTest, DeviceThatStopsShortIsNotStored)
{
    // A device that delivers less than its size fails instead of spinning
    // or writing a block shorter than it says; so does one it cannot read.
    class ShortDevice : public QBuffer
    {
    public:
        // Claims 13 bytes for the 3 it holds, so the reads run dry before the stated size is
        // reached.
        qint64 size() const override { return QBuffer::size() + 10; }
    };
    ShortDevice shortDevice;
    shortDevice.setData("abc");
    shortDevice.open(QIODevice::ReadOnly);
    shortDevice.seek(1);
    EXPECT_THROW(storeWith([&](CArchive& ar) { writeDeviceBlock(ar, &shortDevice); }), MArchiveException);
    // The position is put back on failure too.
    EXPECT_EQ(shortDevice.pos(), 1);

    // Never opened, so it has a size but cannot be read.
    QBuffer closed;
    closed.setData("abc");
    EXPECT_THROW(storeWith([&](CArchive& ar) { writeDeviceBlock(ar, &closed); }), MArchiveException);
}

TEST(BytesTest, OpenBufferOnCopies)
{
    QBuffer source;
    source.setData("hello");
    source.open(QIODevice::ReadOnly);
    // The source is read-only and stands at 3; the copy must take over neither, being writable and
    // at 0. Writing J there replaces the h in the copy alone.
    source.seek(3);
    std::unique_ptr<QBuffer> copy(openBufferOn(source));
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(copy->isReadable() && copy->isWritable());
    EXPECT_EQ(copy->pos(), 0);
    copy->write("J");
    EXPECT_EQ(copy->data(), QByteArray("Jello"));
    EXPECT_EQ(source.data(), QByteArray("hello"));
}

TEST(BytesTest, CloneByArchive)
{
    EXPECT_EQ(cloneByArchive(nullptr), nullptr);

    MBytesTestRecord original;
    original.number = -42;
    original.text = "seventeen";
    std::unique_ptr<CObject> copy(cloneByArchive(&original));
    ASSERT_NE(copy, nullptr);
    // Guards the unchecked cast below: a copy of another class ends the test here.
    ASSERT_EQ(copy->getRuntimeClass(), MBytesTestRecord::classRecord());
    const auto* record = static_cast<const MBytesTestRecord*>(copy.get());
    EXPECT_NE(record, &original);
    EXPECT_EQ(record->number, -42);
    EXPECT_EQ(record->text, CString("seventeen"));

    MBytesFailingRecord failing;
    EXPECT_THROW(cloneByArchive(&failing), MArchiveException);
}

TEST(BytesTest, Utf8SequenceLength)
{
    // The end index is exclusive. The result is the sequence's length, 0 for a plain ASCII byte or
    // no room, and -1 for a malformed or cut sequence. For example, E2 announces three bytes, so
    // E2 82 followed by A gives -1. That A stands in a literal of its own because it would
    // otherwise be read as another digit of the hex escape.
    struct Case { const char* bytes; int index; int end; int expected; } cases[] = {
        {"\xC3\xA9", 0, 2, 2},
        {"\xC3\xA9", 0, 1, -1},            // lead as the last byte before end
        {"\x80", 0, 1, -1},                // lone continuation byte
        {"\x80\x80", 0, 2, -1},
        {"A", 0, 1, 0},
        {"\xE2\x82" "A", 0, 3, -1},         // a non-continuation inside
        {"\xE2\x82\xAC", 0, 3, 3},
        {"\xF0\x9F\x98\x80", 0, 4, 4},
        {"\xF8\x88\x80\x80\x80", 0, 5, 5}, // five-byte forms count
        {"\xFC\x84\x80\x80\x80\x80", 0, 6, 6},
        {"\xC0\x80", 0, 2, 2},             // overlong forms count
        {"\xE2\x82\xAC", 0, 2, -1},        // cut short by end
        {"\xFE\x80", 0, 2, -1},
        {"\xFF\x80", 0, 2, -1},
        {"x\xC3\xA9", 1, 3, 2},
        {"\xC3\xA9", 2, 2, 0},             // no room at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLengthAt(c.bytes, c.index, c.end), c.expected)
            << hexBytes(QByteArray(c.bytes)).constData();
}

}  // namespace bytes_test
