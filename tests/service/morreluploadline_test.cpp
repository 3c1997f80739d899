// A posting over a slow line (a throttled forwarder in front of the local
// service): twelve MiB of pictures at 100 KiB/s and a post with a 1 MiB
// assignment file at 20 KiB/s complete, with exactly the bytes sent, and an
// upload whose line stops fails as a stall.
//
// What the client counts as sent has only been handed to the system, whose
// send queue on the loopback holds some 4 MiB: a line of 100 KiB/s carries
// that for 40 s after the last byte was handed over, longer than the 15 s
// that the answer's head may take, and a 1 MiB post at 20 KiB/s sits in the
// queue whole for 50 s. Each case runs its line, the least upload rate and
// every time limit `scale` times faster, so that the same arithmetic takes
// seconds; the queue, which does not scale, keeps its real size and so
// drains `scale` times faster too, just as the times that it must outlast.

#include "servicetesting.h"
#include "serviceforms.h"

#include "../net/throttledforwarder.h"

#include "net/mnetworkrequesthelper.h"

#include <QRandomGenerator>

#include <memory>

namespace morreluploadline_test {

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * 1024;
constexpr int kPictureBytes = int(kMiB);
constexpr char kUpload[] = "/assignment_/uploadimages";
constexpr char kPost[] = "/assignment_/post";

// Bytes that no compression on the way could shrink.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

QMap<QByteArray, QByteArray> pictures(int count)
{
    QMap<QByteArray, QByteArray> made;
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes = randomBytes(kPictureBytes, quint32(91 + i));
        made.insert(expectedSignature(bytes), bytes);
    }
    return made;
}

class UploadLineTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        configureSigning();
        scriptJson(kUpload, {});
        scriptJson(kPost, {}, 201);
    }
    void TearDown() override
    {
        setUploadFloorOverride(0);
        ServiceTest::TearDown();
    }

    // A line of the real rate run `scale` times faster, with the limits of
    // every call run as fast.
    void openLine(qint64 realBytesPerSecond, int scale, qint64 stopAfter = -1)
    {
        m_line = std::make_unique<MThrottledForwarder>(m_server.serverPort(), realBytesPerSecond * scale);
        ASSERT_TRUE(m_line->start());
        m_line->stopAfter(stopAfter);
        QSettings().setValue(QStringLiteral("Orrel/ApiHost"), m_line->hostSetting());
        setStallTimeoutOverride(MOrrelInterface::kStallMs / scale);
        // The deadline and the upload's grace are both a minute.
        setDeadlineOverride(MOrrelInterface::kDeadlineMs / scale);
        setHeadDeadlineOverride(MReplyLimits::kDefaultHeadMs / scale);
        setUploadFloorOverride(MReplyLimits::kDefaultMinUploadBytesPerSecond * scale);
    }

    std::unique_ptr<MThrottledForwarder> m_line;
    MOrrelInterface m_client;
};

} // namespace

TEST_F(UploadLineTest, TwelveMiBOfPicturesAt100KiBPerSecondAreUploaded)
{
    openLine(100 * kKiB, 30);
    const QMap<QByteArray, QByteArray> sent = pictures(12);
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    m_client.uploadImages(sent);
    ASSERT_TRUE(waitUntil([&] { return !uploaded.isEmpty(); }, 60000));
    const MOrrelActionResult result = uploaded.first().first().value<MOrrelActionResult>();
    EXPECT_FALSE(result.failed) << qPrintable(result.message);

    const QList<MRecordedRequest> received = requestsTo(kUpload);
    ASSERT_EQ(received.size(), 1);
    const QList<MFormPart> parts = formParts(received.first());
    ASSERT_EQ(parts.size(), sent.size() + 1);
    QMap<QByteArray, QByteArray> arrived;
    for (const MFormPart& part : parts.mid(1))
        arrived.insert(MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName)), part.body);
    EXPECT_TRUE(arrived == sent);
    EXPECT_GE(m_line->forwarded(), 12 * kMiB);
}

TEST_F(UploadLineTest, APostWithAnAssignmentFileOf1MiBAt20KiBPerSecondIsPosted)
{
    openLine(20 * kKiB, 20);
    const QByteArray file = randomBytes(int(kMiB), 7);
    QSignalSpy posted(&m_client, &MOrrelInterface::donePostAssignment);
    m_client.postAssignment({ { "Title", "Week 3" } }, file);
    ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }, 60000));
    const MOrrelActionResult result = posted.first().first().value<MOrrelActionResult>();
    EXPECT_FALSE(result.failed) << qPrintable(result.message);

    const QList<MRecordedRequest> received = requestsTo(kPost);
    ASSERT_EQ(received.size(), 1);
    const QList<MFormPart> parts = formParts(received.first());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(1).body, file);
}

TEST_F(UploadLineTest, AnUploadWhoseLineStopsFailsAsAStall)
{
    // The line carries 2 MiB of the twelve and then nothing more, while the
    // connection stays open.
    openLine(100 * kKiB, 120, 2 * kMiB);
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    m_client.uploadImages(pictures(12));
    ASSERT_TRUE(waitUntil([&] { return !uploaded.isEmpty(); }, 60000));
    const MOrrelActionResult result = uploaded.first().first().value<MOrrelActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, "Timeout");
    EXPECT_TRUE(requestsTo(kUpload).isEmpty());
    // The stop came in the body, not before the request began.
    EXPECT_EQ(m_line->forwarded(), 2 * kMiB);
}

}  // namespace morreluploadline_test
