// Pictures uploaded over a slow line (a throttled forwarder in front of the
// local service): an upload that lasts longer than the deadline completes
// while it moves, with exactly the pictures asked, and one whose line stops
// fails as a stall.

#include "servicetesting.h"
#include "serviceforms.h"

#include "../net/throttledforwarder.h"

#include <QRandomGenerator>

#include <memory>

namespace morreluploadline_test {

namespace {

// Twelve MiB of pictures on a 100 KiB/s uplink take about twice the 60 s
// deadline. The tests run the race forty times faster, with a deadline of
// 1.5 s, and the line sixty times faster, so that the 12 MiB take 2 s: the
// upload still outlasts its deadline, and the 4 MiB or so that the
// loopback's send buffer takes ahead of the line drain within the deadline,
// as a real line's smaller buffers do. Nothing but that drain can stall the
// moving line, so its stall time is kept well clear of it.
constexpr int kDeadlineMs = 1500;
constexpr int kStallMs = 3000;
constexpr qint64 kLineBytesPerSecond = 6 * 1024 * 1024;
constexpr int kPictures = 12;
constexpr int kPictureBytes = 1024 * 1024;

class UploadLineTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        m_line = std::make_unique<MThrottledForwarder>(m_server.serverPort(), kLineBytesPerSecond);
        ASSERT_TRUE(m_line->start());
        QSettings().setValue(QStringLiteral("Orrel/ApiHost"), m_line->hostSetting());
        scriptJson("/assignment_/uploadimages", {});
    }

    // Bytes that no compression on the way could shrink.
    static QMap<QByteArray, QByteArray> pictures()
    {
        QRandomGenerator random(91);
        QMap<QByteArray, QByteArray> made;
        for (int i = 0; i < kPictures; ++i) {
            QByteArray bytes(kPictureBytes, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), kPictureBytes / 4);
            made.insert(expectedSignature(bytes), bytes);
        }
        return made;
    }

    std::unique_ptr<MThrottledForwarder> m_line;
    MOrrelInterface m_client;
};

} // namespace

TEST_F(UploadLineTest, ASlowUploadCompletesWhileItMovesAndFailsWhenItStops)
{
    const struct
    {
        const char* name;
        qint64 stopAfter; // -1: the line never stops
        int stallMs;
        int deadlineMs;
        const char* text; // empty: uploaded
    } cases[] = {
        { "moving", -1, kStallMs, kDeadlineMs, "" },
        // The deadline is longer than the stall here: only the stall can end it.
        { "stopped", 256 * 1024, kTestStallMs, 3 * kTestStallMs, "Timeout" },
    };
    const QMap<QByteArray, QByteArray> sent = pictures();
    QSignalSpy uploaded(&m_client, &MOrrelInterface::doneUploadImages);
    for (const auto& c : cases) {
        setStallTimeoutOverride(c.stallMs);
        setDeadlineOverride(c.deadlineMs);
        m_line->stopAfter(c.stopAfter);
        const int before = requestsTo("/assignment_/uploadimages").size();
        m_client.uploadImages(sent);
        ASSERT_TRUE(waitUntil([&] { return !uploaded.isEmpty(); }, 30000)) << c.name;
        const MOrrelActionResult result = uploaded.takeFirst().first().value<MOrrelActionResult>();
        EXPECT_EQ(result.failed, *c.text != '\0') << c.name;
        EXPECT_EQ(result.message, c.text) << c.name;

        const QList<MRecordedRequest> received = requestsTo("/assignment_/uploadimages").mid(before);
        if (*c.text) {
            EXPECT_TRUE(received.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(received.size(), 1) << c.name;
        const QList<MFormPart> parts = formParts(received.first());
        ASSERT_EQ(parts.size(), kPictures + 1) << c.name;
        QMap<QByteArray, QByteArray> arrived;
        for (const MFormPart& part : parts.mid(1))
            arrived.insert(MOrrelInterface::fromBase64Url(QString::fromLatin1(part.fileName)), part.body);
        EXPECT_TRUE(arrived == sent) << c.name;
        EXPECT_GE(m_line->forwarded(), qint64(kPictures) * kPictureBytes) << c.name;
    }
}

}  // namespace morreluploadline_test
