// The request and reply layer against the local HTTPS server: byte sizes,
// error texts, the success test, reading lines, the https rule, what GET
// and POST send, the limits on stalled, endless-headed, slowly sent and
// oversized replies, redirects, a proxy reached and one unreachable, the
// reply watcher's phases and saving a body.

#include "nettesting.h"

#include "net/mnetworkmanager.h"
#include "net/mnetworkreplyinfo.h"
#include "net/mnetworkrequesthelper.h"
#include "net/mnetworkshell.h"
#include "ui/proxysettings.h"
#include "util/protectedsecret.h"

#include "localproxy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrlQuery>

#include <climits>
#include <memory>

namespace networkreplies_test {

namespace {

using ReplyPtr = std::unique_ptr<QNetworkReply>;

// Most tests here run one round trip: they script an answer for a path on the fixture's server,
// send a request for that path to the configured web host, wait in finish and then check the
// reply, the requests the server recorded, or both. helperFor hands out a request that can still
// be changed before it is sent, while fetch does the whole trip for a plain GET. The script has to
// be in place before the request goes out. The upload limits are tested without a server, on a
// reply whose signals the test sends itself, and a counting shell shows when the manager is asked
// for. Replies are held in ReplyPtr, so they go at the end of their scope even when an ASSERT
// leaves early.
class RequestLayerTest : public NetTest
{
protected:
    // Returns a request that has not been sent, so that the test can still set a query, a cap or a
    // deadline before it calls get or post. The path must have been scripted by the time it is
    // sent.
    std::unique_ptr<MNetworkRequestHelper> helperFor(const QString& path)
    {
        auto helper = std::make_unique<MNetworkRequestHelper>(app().networkManager());
        helper->url = hostUrl(configuredWebHost(), path);
        // hostUrl builds an http address, and get and post return null for plain http. Without
        // this step nothing would be sent.
        helper->useHttpsIfPossible();
        return helper;
    }
    // The reply comes back finished, with its body unread, and belongs to the caller. It outlives
    // the helper, which is destroyed on return.
    ReplyPtr fetch(const QByteArray& path, const MScriptedReply& reply)
    {
        m_server.script(path, reply);
        MNetworkRequestHelper helper(app().networkManager());
        helper.url = hostUrl(configuredWebHost(), QString::fromLatin1(path));
        helper.useHttpsIfPossible();
        ReplyPtr answer(helper.get());
        // EXPECT and not ASSERT, because ASSERT can leave only a function that returns void. After
        // a failure the caller still gets the reply, which may be null or unfinished.
        EXPECT_TRUE(finish(answer.get()));
        return answer;
    }
    // The other fields keep the defaults of MScriptedReply. Tests take this as a base and change
    // the one or two fields that make their case, such as the status or the point where sending
    // stops.
    static MScriptedReply body(const QByteArray& text)
    {
        MScriptedReply reply;
        reply.body = text;
        return reply;
    }
};

// The resident memory of this process, or -1 where it cannot be read.
qint64 residentBytes()
{
    // This file exists on Linux. Elsewhere the open fails, and the -1 lets the memory test skip
    // itself.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives the value in kB, as in "VmRSS:   2048 kB". Cutting the six characters of
    // the label and trimming leaves "2048 kB", whose first word times 1024 gives 2097152 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// A reply whose upload the test reports itself, to watch the limits.
class ScriptedUpload : public QNetworkReply
{
public:
    // A POST reply with no manager and no connection behind it. It is opened for reading as a real
    // reply would be, and its progress comes solely from the calls the test makes.
    ScriptedUpload()
    {
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly);
    }
    void report(qint64 sent, qint64 total) { emit uploadProgress(sent, total); }
    // Stands for the arrival of the answer's head, which a real reply also tells through this
    // signal.
    void headIn() { emit metaDataChanged(); }
    // The test never calls this itself, so a set flag means that the limits ended the reply. Error
    // and finished state are set before the signal, so that a slot on finished already sees the
    // final state.
    void abort() override
    {
        aborted = true;
        // This error is the same for every abort. The tests expect "Timeout" or the text about a
        // slow server instead, so the reason has to come from the limits and not from here.
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit finished();
    }
    bool aborted = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// The installed shell, counting how often a request asks it for the manager.
class CountingShell : public MNetworkShell
{
public:
    // Mutable because the counted method is const in the interface.
    mutable int managerCalls = 0;

    // Counts the call and then passes on the manager of the installed shell, so that a request
    // that does go out travels the normal way. The other overrides only forward.
    QNetworkAccessManager* networkManager() const override
    {
        ++managerCalls;
        return networkShell().networkManager();
    }
    QString productName() const override { return networkShell().productName(); }
    MVersion programVersion() const override { return networkShell().programVersion(); }
    QString updateListPath() const override { return networkShell().updateListPath(); }
    QUrl updatePage() const override { return networkShell().updatePage(); }
    int notificationProductBit() const override { return networkShell().notificationProductBit(); }
    QString platformText() const override { return networkShell().platformText(); }
    void setLastUpdateCheck(const QDate& day) override { networkShell().setLastUpdateCheck(day); }
    void setNextNotificationCheck(const QDate& day) override { networkShell().setNextNotificationCheck(day); }
    void setAutoCheckForUpdates(bool on) override { networkShell().setAutoCheckForUpdates(on); }
    MLogFile* log() const override { return networkShell().log(); }
    QWidget* dialogParent() const override { return networkShell().dialogParent(); }
    int runDialog(QDialog& dialog) override { return networkShell().runDialog(dialog); }
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) override
    {
        return networkShell().ask(parent, icon, title, text, buttons);
    }
    void openUrl(const QUrl& url) override { networkShell().openUrl(url); }
};

TEST(FormatByteSize, PrintsTheLargestFittingUnit)
{
    // A unit is 1024 of the one below and is chosen before rounding: 1048575 is still below 1 MB,
    // so it prints as 1024.0 KB. 5000000 / 1048576 is 4.77, hence 4.8 MB. A negative size stays in
    // bytes, and the largest qint64, just under 2^63, gives 8.0 EB without overflow.
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = { { 0, "0 B" },           { 1023, "1023 B" },     { 1024, "1.0 KB" },
                  { 1536, "1.5 KB" },      { 1048575, "1024.0 KB" }, { 1048576, "1.0 MB" },
                  { 5000000, "4.8 MB" },   { -5, "-5 B" },         { qint64(1) << 30, "1.0 GB" },
                  { qint64(3) << 40, "3.0 TB" }, { qint64(1) << 50, "1.0 PB" }, { LLONG_MAX, "8.0 EB" } };
    for (const auto& c : cases)
        EXPECT_EQ(formatByteSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(NetworkErrorText, NamesEachCodeAndNumbersTheRest)
{
    EXPECT_EQ(networkErrorText(QNetworkReply::NoError), "No error");
    EXPECT_EQ(networkErrorText(QNetworkReply::RemoteHostClosedError), "Remove host closed");
    EXPECT_EQ(networkErrorText(QNetworkReply::TimeoutError), "Timeout");
    EXPECT_EQ(networkErrorText(QNetworkReply::SslHandshakeFailedError), "SSL handshake failed");
    EXPECT_EQ(networkErrorText(QNetworkReply::ContentNotFoundError), "Content not found");
    EXPECT_EQ(networkErrorText(QNetworkReply::ProtocolFailure), "Protocol failure");
    // Both are values of Qt's error enumeration and not HTTP statuses. A page that is not found
    // arrives as ContentNotFoundError, and this 404 is merely a number without a text.
    EXPECT_EQ(networkErrorText(QNetworkReply::NetworkError(206)), "Unknown error code (206)");
    EXPECT_EQ(networkErrorText(QNetworkReply::NetworkError(404)), "Unknown error code (404)");
}

TEST(ServerPaths, OnlyPlainAbsolutePathsOnTheConfiguredHost)
{
    // Two dots inside a name are harmless, while a whole segment of one or two dots is refused.
    // Decoding is repeated: /dl/%252e%252e/x turns into /dl/%2e%2e/x and then into /dl/../x. Bytes
    // that are not valid UTF-8 are refused too, such as %ff or the overlong %c0%ae, which a lax
    // decoder reads as a dot.
    for (const char* good : { "/dl/setup.msi", "/dl/setup..msi", "/dl/setup%20two.msi", "/dl/v1.2/", "/dl/%C3%A9t%C3%A9/" })
        EXPECT_TRUE(isSafeServerPath(QString::fromLatin1(good))) << good;
    // Read as written and as the server decodes them.
    for (const char* bad : { "", "dl/setup.msi", "//evil.example/x", "/a\\b", "/a@b", "/a/../b", "/x?y=1", "/x#y",
                             "/dl/%2e%2e/%2e%2e/etc/passwd", "/dl/%2E%2E/x", "/dl/%252e%252e/x", "/dl/..", "/./x",
                             "/dl/%2e/x", "/a%5cb", "/a%00b", "/a\x01/b", "/a%0d%0aHost:x", "/%2fevil.example/x",
                             "/a%40b", "/x%3fy", "/%25252525252e%25252525252e/x", "/dl/%c0%ae%c0%ae/x",
                             "/dl/%ff/x" })
        EXPECT_FALSE(isSafeServerPath(QString::fromLatin1(bad))) << bad;

    // The result has the http scheme and a lower-case host. Turning it into https is a separate
    // step of the request helper.
    EXPECT_EQ(hostUrl("127.0.0.1:8443", "/a.txt").toString(), "http://127.0.0.1:8443/a.txt");
    EXPECT_EQ(hostUrl("Example.org", "/a.txt").toString(), "http://example.org/a.txt");
    // A refused host gives an empty address, which get later turns into a null reply. Ports run
    // from 1 to 65535, so 0 and 70000 are out; a user name, a space, a path or an empty label
    // between dots also spoils the host.
    for (const char* host : { "", "user@example.org", "example.org:0", "example.org:70000", "exa mple.org",
                              "example.org/x", "a..b" })
        EXPECT_TRUE(hostUrl(QString::fromLatin1(host), "/a.txt").isEmpty()) << host;

    // Host and port must match; the scheme and the case of the host do not count. An address with
    // a user name is refused even on the right host, and an empty host setting matches nothing.
    EXPECT_TRUE(isOnHost(QUrl("https://127.0.0.1:8443/p.png"), "127.0.0.1:8443"));
    EXPECT_TRUE(isOnHost(QUrl("http://EXAMPLE.org/p.png"), "example.org"));
    EXPECT_FALSE(isOnHost(QUrl("https://127.0.0.1:9443/p.png"), "127.0.0.1:8443"));
    EXPECT_FALSE(isOnHost(QUrl("https://other.org/p.png"), "example.org"));
    EXPECT_FALSE(isOnHost(QUrl("https://me@example.org/p.png"), "example.org"));
    EXPECT_FALSE(isOnHost(QUrl("https://example.org/p.png"), ""));
}

TEST_F(RequestLayerTest, TheRuleMakesEveryAddressHttpsAndNothingElseIsSent)
{
    app().preferences().useHttps = 2;
    MNetworkRequestHelper helper(app().networkManager());
    helper.url = QUrl("http://127.0.0.1:1/list.txt?x=1");
    EXPECT_TRUE(helper.useHttpsIfPossible());
    // The scheme alone changes; port and query stay as they were.
    EXPECT_EQ(helper.url.toString(), "https://127.0.0.1:1/list.txt?x=1");
    // The preferences belong to the application, which all tests share, and neither SetUp nor
    // TearDown sets this value.
    app().preferences().useHttps = 0;

    // Plain http, an empty address and a missing manager send nothing.
    MNetworkRequestHelper plain(app().networkManager());
    plain.url = QUrl("http://127.0.0.1/list.txt");
    // A refused request is told by a null reply and not by a reply with an error, so a caller has
    // to check the pointer before using it.
    EXPECT_EQ(plain.get(), nullptr);
    EXPECT_EQ(plain.post(), nullptr);
    MNetworkRequestHelper empty(app().networkManager());
    EXPECT_EQ(empty.get(), nullptr);
    MNetworkRequestHelper noManager(nullptr);
    noManager.url = QUrl("https://127.0.0.1/list.txt");
    EXPECT_EQ(noManager.get(), nullptr);
    // Without a host setting no address can be built.
    QSettings().remove(QStringLiteral("Network/WebHost"));
    EXPECT_TRUE(hostUrl(configuredWebHost(), "/list.txt").isEmpty());
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(RequestLayerTest, GetSendsTheUserAgentAndReplacesTheQuery)
{
    m_server.script("/q.txt", body("ok"));
    auto helper = helperFor("/q.txt");
    // This query must not reach the server: once items are added, they take the place of the one
    // in the address.
    helper->url.setQuery(QStringLiteral("old=1"));
    helper->userAgent = QStringLiteral("Tester (v1.00)");
    helper->addQueryItem("a", "1");
    // A repeated key is kept as a second item in the order of adding, and its space goes out as
    // %20.
    helper->addQueryItem("a", "two words");
    ReplyPtr reply(helper->get());
    ASSERT_TRUE(finish(reply.get()));
    EXPECT_TRUE(replySucceeded(reply.get())) << qPrintable(replyFailureText(reply.get()));
    // ASSERT, because first() on an empty list would be undefined.
    ASSERT_EQ(m_server.requests().size(), 1);
    const MRecordedRequest& request = m_server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/q.txt?a=1&a=two%20words");
    EXPECT_EQ(request.headers.value("user-agent"), "Tester (v1.00)");

}

TEST_F(RequestLayerTest, PostSendsAFormBodyWithPlusSignsKept)
{
    m_server.script("/form.cgi", body("thanks"));
    auto helper = helperFor("/form.cgi");
    // Each of these characters has a meaning in a form body. A bare plus would be read as a space,
    // so it is sent as %2B; the space becomes %20, the equals sign %3D, the ampersand %26, and the
    // accented letter its two UTF-8 bytes %C3%A9.
    helper->addQueryItem("b", QStringLiteral("2+2 = 4 & caf\u00e9"));
    ReplyPtr reply(helper->post());
    ASSERT_TRUE(finish(reply.get()));
    // A POST without items is still sent, with an empty body and the same content type.
    auto empty = helperFor("/form.cgi");
    ReplyPtr second(empty->post());
    ASSERT_TRUE(finish(second.get()));

    ASSERT_EQ(m_server.requests().size(), 2);
    const MRecordedRequest& form = m_server.requests().at(0);
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(form.path, "/form.cgi");
    EXPECT_EQ(form.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.body, "b=2%2B2%20%3D%204%20%26%20caf%C3%A9");
    const QUrlQuery decoded(QString::fromLatin1(form.body));
    EXPECT_EQ(decoded.queryItemValue("b", QUrl::FullyDecoded), QStringLiteral("2+2 = 4 & caf\u00e9"));
    EXPECT_EQ(m_server.requests().at(1).body, "");
    EXPECT_EQ(m_server.requests().at(1).headers.value("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(RequestLayerTest, OnlyStatus200WithoutErrorSucceeds)
{
    // A 204 is a success in HTTP, yet it counts as a failure here because no content comes with
    // it. HTTP allows it no body, so the script leaves that empty.
    for (int status : { 200, 204, 301, 404, 500 }) {
        MScriptedReply reply = body(status == 204 ? QByteArray() : QByteArray("x"));
        reply.status = status;
        const QByteArray path = "/s" + QByteArray::number(status);
        ReplyPtr answer = fetch(path, reply);
        EXPECT_EQ(replySucceeded(answer.get()), status == 200) << status;
    }
    // A connection that closes before its announced length is an error.
    MScriptedReply cut = body(QByteArray(4000, 'x'));
    // The server announces 4000 bytes and closes after 100. The head has already said 200 by then,
    // so the status alone would pass for success, and the reply's error has to be looked at as
    // well.
    cut.cutAfter = 100;
    ReplyPtr answer = fetch("/cut", cut);
    EXPECT_FALSE(replySucceeded(answer.get()));
    EXPECT_EQ(replyError(answer.get()), QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(replyFailureText(answer.get()), "Remove host closed");
}

TEST_F(RequestLayerTest, ReadsLinesOfAtMost2047Bytes)
{
    // Either line ending is removed, the blank line stays as an empty entry, and the last line
    // counts although no line end follows it.
    ReplyPtr four = fetch("/four", body("1.02\r\n/dl/setup.msi\n\nlast"));
    EXPECT_EQ(readReplyLines(four.get()), QStringList({ "1.02", "/dl/setup.msi", "", "last" }));
    EXPECT_TRUE(readReplyLines(four.get()).isEmpty()); // reading consumed the body

    // One line of 5000 bytes without a line end comes back in pieces: 2047 + 2047 + 906.
    ReplyPtr longLine = fetch("/long", body(QByteArray(5000, 'a')));
    const QStringList pieces = readReplyLines(longLine.get());
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0).size(), 2047);
    EXPECT_EQ(pieces.at(1).size(), 2047);
    EXPECT_EQ(pieces.at(2).size(), 906);

    // The length 20 is given because the text holds a zero byte, at which a plain C string would
    // end. All carriage returns before the line feed go, and "two\0cut" keeps just what precedes
    // the zero.
    ReplyPtr ends = fetch("/ends", body(QByteArray("one\r\r\ntwo\0cut\nthree\n", 20)));
    bool damaged = false;
    EXPECT_EQ(readReplyLines(ends.get(), &damaged), QStringList({ "one", "two", "three" }));
    // The zero byte that cut a line is told.
    EXPECT_TRUE(damaged);
    ReplyPtr whole = fetch("/whole", body("one\ntwo\n"));
    // Cleared first, so that the true left by the damaged body cannot be taken for the result of
    // this call.
    damaged = false;
    EXPECT_EQ(readReplyLines(whole.get(), &damaged), QStringList({ "one", "two" }));
    EXPECT_FALSE(damaged);

    // The answer starts after five seconds, so the reply is still running when it is read. Reading
    // then gives an empty list at once instead of waiting, and the abort spares the test the
    // delay.
    MScriptedReply slow = body("never seen");
    slow.delayMs = 5000;
    m_server.script("/slow", slow);
    auto helper = helperFor("/slow");
    ReplyPtr running(helper->get());
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(readReplyLines(running.get()).isEmpty());
    running->abort();
}

TEST_F(RequestLayerTest, AStalledReplyEndsAsTimeout)
{
    setStallTimeoutOverride(kTestStallMs);
    MScriptedReply stalled = body(QByteArray(1000, 'x'));
    // Ten of the 1000 bytes arrive and then nothing more, while the connection stays open. Only
    // the stall clock, set to one second above, can end this.
    stalled.stallAfter = 10;
    ReplyPtr reply = fetch("/stalled", stalled);
    EXPECT_FALSE(replySucceeded(reply.get()));
    EXPECT_EQ(replyError(reply.get()), QNetworkReply::TimeoutError);
    EXPECT_EQ(replyFailureText(reply.get()), "Timeout");

    // A server that never answers at all ends the same way.
    MScriptedReply silent = body("late");
    // The delay of a minute is far beyond the ten seconds that finish waits, so the test passes
    // only if the stall limit also runs before the first byte.
    silent.delayMs = 60000;
    ReplyPtr quiet = fetch("/silent", silent);
    EXPECT_EQ(replyFailureText(quiet.get()), "Timeout");
}

TEST_F(RequestLayerTest, ADripEndsByItsDeadlineOrItsMinimumRate)
{
    // At one byte per 600 ms the 200 bytes would take two minutes. Calling drip also sets the
    // stall time to 3000 ms, which the pauses never reach, and the deadline to 1500 ms.
    m_server.script("/drip", drip("text/plain", QByteArray(200, 'd')));
    // The first case has a deadline and no least rate, the second the reverse. A drip brings under
    // 2 bytes a second, far below the 1024 asked for, and both must end with the same text.
    const struct
    {
        const char* name;
        int deadlineMs;
        qint64 minBytesPerSecond;
    } cases[] = {
        { "deadline", MNetworkRequestHelper::kDefaultDeadlineMs, 0 },
        { "rate", 0, 1024 },
    };
    for (const auto& c : cases) {
        auto helper = helperFor("/drip");
        helper->deadlineMs = c.deadlineMs;
        helper->minBytesPerSecond = c.minBytesPerSecond;
        // This grace alone would outlast the 20 seconds the test waits, so the rate case too
        // depends on the short override that drip has set.
        helper->rateGraceMs = 60000;
        ReplyPtr reply(helper->get());
        ASSERT_TRUE(finish(reply.get(), 20000)) << c.name;
        EXPECT_FALSE(replySucceeded(reply.get())) << c.name;
        EXPECT_EQ(replyError(reply.get()), QNetworkReply::TimeoutError) << c.name;
        EXPECT_EQ(replyFailureText(reply.get()), "The server is too slow to answer") << c.name;
    }
}

TEST_F(RequestLayerTest, AnEndlessHeadIsRefusedAtItsBoundWithLittleMemory)
{
    // The network library would hold every byte of a head until it is whole
    // (and abort the program at 2 GiB); the program's own reader refuses one
    // past 64 KiB or 100 lines, and a head that trickles in ends at its
    // deadline.
    constexpr qint64 kMemoryBound = 128 * 1024 * 1024;
    MScriptedReply oneLine;
    oneLine.endlessHead = true;
    MScriptedReply manyLines = oneLine;
    manyLines.endlessHeadLines = true;
    // Unlike a drip, this sends its head in pieces too. A status line such as "HTTP/1.1 200 OK"
    // with its line end has 17 bytes and takes about 800 ms at one byte per 50 ms, longer than the
    // 500 ms allowed for the head.
    MScriptedReply trickle = body("x");
    trickle.pieceBytes = 1;
    trickle.pauseMs = 50;
    const struct
    {
        const char* name;
        MScriptedReply reply;
        QNetworkReply::NetworkError error;
        QString text;
    } cases[] = {
        { "one endless line", oneLine, QNetworkReply::ProtocolFailure, malformedAnswerText() },
        { "endless lines", manyLines, QNetworkReply::ProtocolFailure, malformedAnswerText() },
        { "a trickling head", trickle, QNetworkReply::TimeoutError, "Timeout" },
    };
    setHeadDeadlineOverride(500);
    // Bytes keep coming every 50 ms, so a stall time of three seconds stays out of play even if
    // timers run late, and the head's deadline is what ends the trickle.
    setStallTimeoutOverride(3 * kTestStallMs);
    for (const auto& c : cases) {
        m_server.script("/head", c.reply);
        // Measured anew in each round, since the process already holds memory from earlier tests
        // and rounds. The bound applies to the growth and not to the total.
        const qint64 before = residentBytes();
        if (before < 0)
            GTEST_SKIP() << "this system does not tell a process's memory";
        qint64 peak = before;
        auto helper = helperFor("/head");
        ReplyPtr reply(helper->get());
        ASSERT_NE(reply, nullptr) << c.name;
        // The memory is sampled each time the wait checks its condition, so the peak is the
        // highest of these samples.
        ASSERT_TRUE(waitUntil([&] {
            peak = qMax(peak, residentBytes());
            return reply->isFinished();
        })) << c.name;
        EXPECT_FALSE(replySucceeded(reply.get())) << c.name;
        EXPECT_EQ(replyError(reply.get()), c.error) << c.name;
        EXPECT_EQ(replyFailureText(reply.get()), c.text) << c.name;
        EXPECT_LT(peak - before, kMemoryBound) << c.name;
    }
}

TEST(ReplyLimits, AnUploadKeepsItsLeastRateAndTheAnswerWaitsForTheQueue)
{
    // While the body goes out only its average rate counts; once it has all
    // been handed over, the answer's clocks wait for the body's size at that
    // rate, so that the system's send queue can drain.
    constexpr qint64 kRate = MReplyLimits::kDefaultMinUploadBytesPerSecond;
    constexpr qint64 kLarge = 100 * 1024 * 1024; // 6400 s at the least rate
    // 100 MiB in 6400 s means a rate of 16384 bytes a second, so this is 16 bytes. The large body
    // holds the answer's clocks back for far longer than the test watches, the small one for
    // practically no time.
    constexpr qint64 kSmall = kRate / 1000;      // 1 ms at the least rate
    constexpr int kWatchMs = 600;
    const struct
    {
        const char* name;
        QList<QPair<qint64, qint64>> reports; // sent, total; the first at once, the second after the grace
        int stallMs;
        const char* text; // empty: still running
        bool headAfter = false; // the answer's head comes after the last report
    } cases[] = {
        { "trickle", { { 1, kLarge } }, 60000, "The server is too slow to answer" },
        { "stopped", { { 1, kLarge } }, 50, "Timeout" },
        { "moving", { { 1, kLarge }, { kLarge - 1, kLarge } }, 60000, "" },
        // Handed over: the head deadline waits for the queue to drain.
        { "queue draining", { { 1, kLarge }, { kLarge, kLarge } }, 60000, "" },
        // The answer that has begun while the queue could still drain has
        // its own deadline from then on.
        { "answer too slow", { { 1, kLarge }, { kLarge, kLarge } }, 60000, "The server is too slow to answer", true },
        // A small body is drained at once: the head deadline runs.
        { "answer awaited", { { 1, kSmall }, { kSmall, kSmall } }, 60000, "Timeout" },
        // The network library's closing report of a reply that reported no
        // upload starts none: the head deadline runs.
        { "closing report", { { 0, 0 } }, 60000, "Timeout" },
    };
    for (const auto& c : cases) {
        // All times are cut to milliseconds so that a case is decided within the 600 ms watched.
        // The head's 100 ms would pass six times in that span, so a reply still running at the end
        // shows that this clock was held back.
        MReplyLimits limits;
        limits.uploadGraceMs = 25;
        limits.minUploadBytesPerSecond = kRate;
        limits.stallMs = c.stallMs;
        limits.headMs = 100;
        // Set just for the case whose head arrives; elsewhere it is 0, so that the upload, stall
        // and head limits decide alone.
        limits.deadlineMs = c.headAfter ? 100 : 0;
        ScriptedUpload reply;
        // The limits must be attached before the first report, since they learn of the upload
        // through the reply's signals.
        limitReply(&reply, limits);
        reply.report(c.reports.first().first, c.reports.first().second);
        QElapsedTimer clock;
        clock.start();
        // Waits 50 ms, twice the grace, so that the second report falls after it. One byte in that
        // time is about 20 bytes a second and fails the least rate, while the large body less one
        // byte passes it easily.
        waitUntil([&] { return clock.elapsed() > 2 * limits.uploadGraceMs; });
        if (c.reports.size() > 1 && !reply.aborted)
            reply.report(c.reports.last().first, c.reports.last().second);
        if (c.headAfter)
            reply.headIn();
        // The condition itself ends the wait after 600 ms; the guard of twice that is there for a
        // busy machine.
        waitUntil([&] { return reply.aborted || clock.elapsed() > kWatchMs; }, 2 * kWatchMs);
        EXPECT_EQ(reply.aborted, *c.text != '\0') << c.name;
        EXPECT_EQ(replyFailureText(&reply), *c.text ? QString::fromLatin1(c.text) : QStringLiteral("No error")) << c.name;
    }
}

TEST_F(RequestLayerTest, AProxyThatCannotBeReachedIsNamed)
{
    // Port 0 lets the system choose a free port. Closing the server again leaves a port number on
    // which nothing listens, so that a connection to it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    // The network library calls these an unknown error; a server that
    // refuses without a proxy keeps its own text.
    const struct
    {
        const char* name;
        QNetworkProxy proxy;
        const char* text;
    } cases[] = {
        { "socks5", QNetworkProxy(QNetworkProxy::Socks5Proxy, "127.0.0.1", port), "The proxy could not be reached" },
        { "http", QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", port), "The proxy could not be reached" },
        { "no proxy", QNetworkProxy(QNetworkProxy::NoProxy), "Connection refused" },
    };
    for (const auto& c : cases) {
        // A manager of its own, so that the proxy set here does not touch the one the application
        // shares. It is declared before the reply and so outlives it.
        MNetworkManager manager;
        manager.setProxy(c.proxy);
        MNetworkRequestHelper helper(&manager);
        // The target is the same closed port. With a proxy the connection already fails on the way
        // to the proxy; without one it is the server itself that refuses.
        helper.url = hostUrl(QStringLiteral("127.0.0.1:%1").arg(port), "/list.txt");
        helper.useHttpsIfPossible();
        ReplyPtr reply(helper.get());
        ASSERT_TRUE(finish(reply.get())) << c.name;
        EXPECT_FALSE(replySucceeded(reply.get())) << c.name;
        EXPECT_EQ(replyFailureText(reply.get()), c.text) << c.name;
    }
}

TEST_F(RequestLayerTest, ARedirectIsAnAnswerAndNeverFollowed)
{
    // Another server on another port, which no request may reach.
    MLocalHttpsServer other;
    ASSERT_TRUE(other.start());
    other.script("/x", body("followed"));
    const QByteArray otherPort = QByteArray::number(other.serverPort());
    // A local file, another server over http and over https, and a relative path on the same
    // server: each is tried with each of the four statuses.
    for (const QByteArray& target : { QByteArray("file:///etc/passwd"), "http://127.0.0.1:" + otherPort + "/x",
                                      "https://127.0.0.1:" + otherPort + "/x", QByteArray("/x") }) {
        for (int status : { 301, 302, 307, 308 }) {
            MScriptedReply moved = body("moved");
            moved.status = status;
            moved.headers << "Location: " + target;
            ReplyPtr reply = fetch("/moved", moved);
            EXPECT_FALSE(replySucceeded(reply.get())) << target.constData() << ' ' << status;
            EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            // The target is handed on as the server wrote it, so "/x" stays relative. The reply's
            // own address, checked next, is still the one that was asked for.
            EXPECT_EQ(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(), QUrl::fromEncoded(target));
            EXPECT_EQ(reply->url().path(), "/moved");
        }
    }
    EXPECT_TRUE(other.requests().isEmpty());
}

TEST_F(RequestLayerTest, ARequestGoesThroughTheProxyOfTheSettingsWithItsPassword)
{
    m_server.script("/list.txt", body("2.60\n"));
    const struct
    {
        const char* name;
        MLocalProxy::Kind kind;
        int type; // the setting "Type": 0 SOCKS5, else HTTP
    } cases[] = { { "socks5", MLocalProxy::Socks5, 0 }, { "http", MLocalProxy::Http, 1 } };
    for (const auto& c : cases) {
        // A new proxy for each kind, with the name and password it is to see. Its port differs
        // from run to run, so it goes into the settings below.
        MLocalProxy proxy(c.kind, "teacher", "proxy pass");
        ASSERT_TRUE(proxy.start()) << c.name;
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/ProxyChoice"), int(kProxyCustom));
        settings.setValue(QStringLiteral("Proxy/HostName"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("Proxy/Port"), proxy.port());
        settings.setValue(QStringLiteral("Proxy/Type"), c.type);
        settings.setValue(QStringLiteral("Proxy/UserName"), QStringLiteral("teacher"));
        // The setting holds the password in encoded form, so the test also covers its way back:
        // the proxy has to receive the plain text.
        settings.setValue(QStringLiteral("Proxy/Design"), encodeProxyPassword(QStringLiteral("proxy pass")));
        // Has to follow the settings and precede the request, because this is what carries them
        // into the shared manager.
        app().applyProxySettings();
        auto helper = helperFor("/list.txt");
        ReplyPtr reply(helper->get());
        ASSERT_TRUE(finish(reply.get())) << c.name;
        EXPECT_TRUE(replySucceeded(reply.get())) << c.name << ' ' << qPrintable(replyFailureText(reply.get()));
        EXPECT_EQ(reply->readAll(), "2.60\n") << c.name;
        // The proxy names the web host as its target, which shows that the request did not go
        // around it.
        EXPECT_EQ(proxy.targets(), QStringList({ m_server.hostSetting() })) << c.name;
        EXPECT_EQ(proxy.credentials(), QList<QByteArray>({ "teacher:proxy pass" })) << c.name;
        // The manager is shared, so the proxy must be off it before this one is destroyed. If an
        // ASSERT leaves the loop early, the next SetUp does the same.
        app().networkManager()->setProxy(QNetworkProxy::NoProxy);
    }
}

TEST_F(RequestLayerTest, AServerErrorSaysSoWithItsStatus)
{
    // A 5xx status is put down to the server and a 4xx to the request, each with its number. 404
    // keeps the text of its own error code.
    const struct
    {
        int status;
        const char* text;
    } cases[] = {
        // The network library's code for these is 401 ("Unknown error code (401)").
        { 500, "The server reported an error (HTTP Code 500)" },
        { 503, "The server reported an error (HTTP Code 503)" },
        { 404, "Content not found" },
        { 410, "The server did not accept the request (HTTP Code 410)" },
    };
    for (const auto& c : cases) {
        MScriptedReply reply = body("x");
        reply.status = c.status;
        ReplyPtr answer = fetch("/e" + QByteArray::number(c.status), reply);
        EXPECT_EQ(replyFailureText(answer.get()), c.text) << c.status;
    }
}

TEST_F(RequestLayerTest, EveryRequestAsksForTls12OrLater)
{
    EXPECT_EQ(QSslConfiguration::defaultConfiguration().protocol(), QSsl::TlsV1_2OrLater);
    m_server.script("/tls", body("ok"));
    auto getter = helperFor("/tls");
    ReplyPtr got(getter->get());
    auto poster = helperFor("/tls");
    ReplyPtr posted(poster->post());
    // Both requests are already under way here, so the loop merely waits for them in turn. GET and
    // POST are checked separately because each is sent by its own method.
    for (QNetworkReply* reply : { got.get(), posted.get() }) {
        ASSERT_TRUE(finish(reply));
        EXPECT_EQ(reply->request().sslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
        EXPECT_TRUE(replySucceeded(reply)) << qPrintable(replyFailureText(reply));
    }
}

TEST_F(RequestLayerTest, AReplyPastItsCapIsAborted)
{
    // Announced too large: stopped before the body is read.
    m_server.script("/announced", body(QByteArray(2000, 'x')));
    auto helper = helperFor("/announced");
    // The server announces 2000 bytes, twice this cap, so the head is enough to refuse the reply.
    helper->maxReplyBytes = 1000;
    ReplyPtr reply(helper->get());
    ASSERT_TRUE(finish(reply.get()));
    EXPECT_FALSE(replySucceeded(reply.get()));
    EXPECT_EQ(replyFailureText(reply.get()), "Reply too large");

    // Growing too large without an honest length.
    MScriptedReply liar = body(QByteArray(200000, 'y'));
    // 10 bytes are announced and 200000 sent, in pieces of 50000, so the announced length passes
    // the cap of 100 while the body goes far beyond it.
    liar.announcedLength = 10;
    liar.pieceBytes = 50000;
    liar.pauseMs = 5;
    m_server.script("/liar", liar);
    auto second = helperFor("/liar");
    second->maxReplyBytes = 100;
    ReplyPtr grown(second->get());
    ASSERT_TRUE(finish(grown.get()));
    // Qt reads no more than the announced length; the reply then holds at
    // most that, never more than the cap.
    EXPECT_LE(grown->bytesAvailable(), 100);
}

TEST_F(RequestLayerTest, OnlyARequestThatGoesOutAsksTheShellForTheManager)
{
    // The program makes its manager at the first call, so a request that
    // cannot go out must not make one.
    CountingShell shell;
    MNetworkRequestHelper empty(shell);
    EXPECT_EQ(empty.get(), nullptr);
    MNetworkRequestHelper plain(shell);
    plain.url = QUrl("http://127.0.0.1/list.txt");
    EXPECT_EQ(plain.get(), nullptr);
    EXPECT_EQ(plain.post(), nullptr);
    MNetworkRequestHelper noHost(shell);
    noHost.url = hostUrl(QString(), "/list.txt");
    // An empty address stays unusable after this step, so the request is turned down before the
    // shell is asked.
    noHost.useHttpsIfPossible();
    EXPECT_EQ(noHost.get(), nullptr);
    EXPECT_EQ(shell.managerCalls, 0);

    m_server.script("/list.txt", body("2.60\n"));
    MNetworkRequestHelper sent(shell);
    sent.url = hostUrl(configuredWebHost(), "/list.txt");
    sent.useHttpsIfPossible();
    ReplyPtr reply(sent.get());
    ASSERT_TRUE(finish(reply.get()));
    EXPECT_TRUE(replySucceeded(reply.get()));
    // The reply comes from the application's own manager, since the counting shell passes that one
    // on. A single request asks for it once.
    EXPECT_EQ(reply->manager(), app().networkManager());
    EXPECT_EQ(shell.managerCalls, 1);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(RequestLayerTest, AnotherAuthorityFailsTheHandshake)
{
    // This server's certificate comes from an authority that the fixture does not trust. The
    // address is built from this server's own host, because the web host setting names the other
    // one.
    MLocalHttpsServer other(MLocalHttpsServer::OtherAuthority);
    ASSERT_TRUE(other.start());
    other.script("/list.txt", body("2.60\n/dl/setup.msi\n"));
    MNetworkRequestHelper helper(app().networkManager());
    helper.url = hostUrl(other.hostSetting(), "/list.txt");
    helper.useHttpsIfPossible();
    ReplyPtr reply(helper.get());
    ASSERT_TRUE(finish(reply.get()));
    EXPECT_FALSE(replySucceeded(reply.get()));
    EXPECT_EQ(replyFailureText(reply.get()), "SSL handshake failed");
    // The handshake fails before any HTTP is sent, so the server has nothing to record.
    EXPECT_TRUE(other.requests().isEmpty());
}

TEST_F(RequestLayerTest, TheWatcherFollowsTheTransferPhases)
{
    m_server.script("/get", body(QByteArray(3000, 'g')));
    auto getter = helperFor("/get");
    ReplyPtr got(getter->get());
    // The watcher is made right after get, before the event loop runs again, so it misses no step
    // of the transfer.
    MNetworkReplyInfo watcher(got.get(), nullptr);
    QList<int> states;
    QObject::connect(&watcher, &MNetworkReplyInfo::stateChanged, [&states](MNetworkReplyInfo::State s) { states << s; });
    // The state it starts in is not signalled, which is why the list below begins with
    // Downloading. There is no speed to show before the transfer or after it.
    EXPECT_EQ(watcher.stateText(), "Connecting");
    EXPECT_TRUE(watcher.speedText().isEmpty());
    ASSERT_TRUE(finish(got.get()));
    EXPECT_EQ(states, QList<int>({ MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished }));
    EXPECT_EQ(watcher.stateText(), "Finished");
    EXPECT_TRUE(watcher.speedText().isEmpty());

    m_server.script("/post", body("done"));
    auto poster = helperFor("/post");
    // Gives the POST a body of some 5000 bytes, so that there is an upload to report. Waiting is
    // the phase between the last byte sent and the start of the answer.
    poster->addQueryItem("b", QString(5000, QLatin1Char('p')));
    ReplyPtr posted(poster->post());
    MNetworkReplyInfo postWatcher(posted.get(), nullptr);
    QList<int> postStates;
    QObject::connect(&postWatcher, &MNetworkReplyInfo::stateChanged,
                     [&postStates](MNetworkReplyInfo::State s) { postStates << s; });
    ASSERT_TRUE(finish(posted.get()));
    EXPECT_EQ(postStates, QList<int>({ MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting,
                                       MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished }));
}

TEST_F(RequestLayerTest, SavesTheBodyOnceAndNothingWhenItIsGone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ReplyPtr reply = fetch("/file.bin", body("installer bytes"));
    MNetworkReplyInfo watcher(reply.get(), nullptr);
    const QString path = folder.filePath("file.bin");
    // Writing reads the body out of the reply, so it works once.
    EXPECT_TRUE(watcher.writeToFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "installer bytes");

    const QString second = folder.filePath("again.bin");
    // With the body gone the call fails and must leave no empty file behind, which could be taken
    // for a finished download.
    EXPECT_FALSE(watcher.writeToFile(second));
    EXPECT_FALSE(QFile::exists(second));
    // A watcher without a reply is allowed and simply has nothing to save.
    MNetworkReplyInfo none(nullptr, nullptr);
    EXPECT_FALSE(none.writeToFile(second));
}

} // namespace

}  // namespace networkreplies_test
