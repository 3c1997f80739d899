/*
 * Compresses byte arrays into gzip members and reads them back, comparing the results with fixed
 * bytes, with a CRC built one byte at a time and, if installed, with the gzip program. Reading
 * returns a flag and fills an output array and an error text that must agree: success leaves the
 * error empty, while failure sets it and leaves the output as it was. The later tests damage a
 * good member in chosen or random places to hold the reader to that contract.
 */
#include "support/archivetesting.h"

#include "util/gzipmember.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace gzipmember_test {

namespace {

// Gives the same bytes on every call, since the generator has a fixed seed. The first part is
// number text that compresses well (0, 919, 838 and so on), the second 3000 random bytes that
// hardly compress, so both kinds of input pass through the compressor.
QByteArray sampleData()
{
    QByteArray data;
    for (int i = 0; i < 5000; ++i)
        data += QByteArray::number(i * 7919 % 1000) + (i % 13 == 0 ? "\n" : " ");
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i)
        data += char(random.bounded(256));
    return data;
}

// The step function does no inversion itself, so the register starts as all ones and is inverted
// at the end. Empty data therefore gives ~0xFFFFFFFF, which is 0.
quint32 stepwiseCrc(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data)
        crc = crc32(unsigned(quint8(c)), crc);
    return ~crc;
}

} // namespace

TEST(GzipMemberTest, AbcMemberBytes)
{
    const QByteArray member = gzipCompress("abc", -1);
    EXPECT_EQ(hexBytes(member.left(10)), QByteArray("1F 8B 08 00 00 00 00 00 00 0B"));
    // The trailer holds the CRC and then the length, low byte first: C2 41 24 35 reads as
    // 0x352441C2, and 03 00 00 00 as three bytes.
    EXPECT_EQ(hexBytes(member.right(8)), QByteArray("C2 41 24 35 03 00 00 00"));
    QByteArray back;
    CString error;
    ASSERT_TRUE(gzipUncompress(member, back, error)) << error.constData();
    EXPECT_EQ(back, QByteArray("abc"));
}

TEST(GzipMemberTest, Crc32StepMatchesTheWholeCrc)
{
    struct Case { QByteArray data; quint32 crc; } cases[] = {
        {QByteArray(), 0x00000000u},
        {QByteArray("abc"), 0x352441C2u},
        {QByteArray("123456789"), 0xCBF43926u}, // the standard check value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crc32Of(c.data), c.crc);
        EXPECT_EQ(stepwiseCrc(c.data), c.crc);
    }
    const QByteArray data = sampleData();
    EXPECT_EQ(stepwiseCrc(data), crc32Of(data));
    // Only the low eight bits of the byte count.
    EXPECT_EQ(crc32(0x161u, 0xFFFFFFFFu), crc32(0x61u, 0xFFFFFFFFu));
}

TEST(GzipMemberTest, RoundTripsAtEveryLevel)
{
    const QByteArray data = sampleData();
    // 42 and -7 lie outside zlib's range of -1 to 9 and must still yield a readable member.
    for (int level : {-1, 0, 1, 6, 9, 42, -7}) {
        const QByteArray member = gzipCompress(data, level);
        QByteArray back;
        CString error;
        ASSERT_TRUE(gzipUncompress(member, back, error)) << level << error.constData();
        EXPECT_EQ(back, data) << level;
    }
    // Empty input: a member with an empty final block.
    const QByteArray empty = gzipCompress(QByteArray(), -1);
    EXPECT_EQ(hexBytes(empty), QByteArray("1F 8B 08 00 00 00 00 00 00 0B 03 00 00 00 00 00 00 00 00 00"));
    // Starts non-empty to show that a successful read of an empty member clears old content.
    QByteArray back("x");
    CString error;
    ASSERT_TRUE(gzipUncompress(empty, back, error));
    EXPECT_TRUE(back.isEmpty());
}

TEST(GzipMemberTest, SystemGzipRestoresTheInput)
{
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    if (gzip.isEmpty()) {
        GTEST_SKIP() << "gzip is not on PATH";
    }
    for (const QByteArray& data : {QByteArray("abc"), QByteArray(), sampleData()}) {
        QProcess process;
        process.start(gzip, {QStringLiteral("-dc")});
        ASSERT_TRUE(process.waitForStarted());
        process.write(gzipCompress(data, 9));
        // gzip reads until its input ends; without this close it would keep waiting and the wait
        // below would time out.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        EXPECT_EQ(process.readAllStandardOutput(), data);
    }
}

TEST(GzipMemberTest, DamagedMembersFailClearly)
{
    const QByteArray good = gzipCompress(sampleData(), 6);
    // A negative position counts from the end: -8 is the first CRC byte and -1 the highest length
    // byte. Each call changes its own copy, so good stays intact for the next case.
    auto changed = [&](int at, char value) {
        QByteArray bytes = good;
        bytes[at < 0 ? bytes.size() + at : at] = value;
        return bytes;
    };
    struct Case { const char* what; QByteArray member; } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(10)},
        {"not gzip", changed(0, 'x')},
        {"method", changed(2, 7)},
        {"reserved flag", changed(3, char(0x20))},
        {"truncated", good.left(good.size() / 2)},
        {"last byte cut", good.left(good.size() - 1)},
        {"crc", changed(-8, char(good[good.size() - 8] ^ 1))},
        {"length", changed(-1, 1)},
        {"deflate data", changed(10, char(0xFF))},
        {"trailing bytes", good + QByteArray("junk")},
        {"name never ends", QByteArray::fromHex("1f8b0808000000000000") + QByteArray(20, 'n')},
    };
    for (const Case& c : cases) {
        // The filler shows that a failed read does not touch the caller's output.
        QByteArray back("kept");
        CString error;
        EXPECT_FALSE(gzipUncompress(c.member, back, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(back, QByteArray("kept")) << c.what;
    }
    // A member that inflates past the cap is refused.
    QByteArray back;
    CString error;
    // The member itself is small, but it unpacks to 1048576 bytes against a cap of 1000.
    EXPECT_FALSE(gzipUncompress(gzipCompress(QByteArray(1 << 20, 'z'), 9), back, error, 1000));
    EXPECT_FALSE(error.isEmpty());
}

TEST(GzipMemberTest, ReadsOptionalHeaderFields)
{
    // A member as other tools write it: a file name and a comment.
    QByteArray member = gzipCompress("hello", -1);
    // 0x18 sets the flags for a name (0x08) and a comment (0x10). Both fields end in a zero byte
    // and belong between the ten header bytes and the deflate data, name first.
    QByteArray withFields = member.left(3) + char(0x18) + member.mid(4, 6) + "name.txt" + '\0' + "note" + '\0'
                            + member.mid(10);
    QByteArray back;
    CString error;
    ASSERT_TRUE(gzipUncompress(withFields, back, error)) << error.constData();
    EXPECT_EQ(back, QByteArray("hello"));
}

TEST(GzipMemberTest, MutatedMembersNeverCrash)
{
    // Random damage anywhere: every outcome is a clean answer.
    const QByteArray data = sampleData().left(2000);
    const QByteArray good = gzipCompress(data, 6);
    QRandomGenerator random(20261215);
    for (int round = 0; round < 500; ++round) {
        QByteArray member = good;
        // One to four bytes are replaced, and a random value may equal the old one. A round can
        // thus leave the member undamaged, which is why success is allowed below.
        const int changes = 1 + random.bounded(4);
        for (int k = 0; k < changes; ++k)
            member[random.bounded(member.size())] = char(random.bounded(256));
        if (round % 5 == 0)
            member.truncate(random.bounded(member.size()));
        QByteArray back;
        CString error;
        const bool ok = gzipUncompress(member, back, error);
        EXPECT_EQ(ok, error.isEmpty());
        // Damage that passes the CRC and length checks can only be in the
        // header bytes that carry nothing (time stamp, XFL, OS).
        if (ok) {
            EXPECT_EQ(back, data);
        }
    }
}

}  // namespace gzipmember_test
