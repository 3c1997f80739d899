// The update check against the local server: the outcomes, the log lines,
// the recorded day, the installer's address and digest, hostile lists and
// cancelling.

#include "nettesting.h"

#include "net/mnetworkshell.h"
#include "net/mwinupdatechecktask.h"

#include "../support/preferencesguard.h"

#include <QDate>
#include <QSignalSpy>

namespace mwinupdatechecktask_test {

namespace {

class UpdateCheckTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // A day long past, so that a test can tell a check that recorded today from one that left
        // the day alone.
        m_preferences->lastUpdateCheck = QDate(2020, 1, 1);
    }
    void TearDown() override
    {
        // Undoes setVersion(), which changes the program's own data and would otherwise carry over
        // into the next test.
        app().programInfo().initialize();
        NetTest::TearDown();
    }
    void serveList(const QByteArray& list, int status = 200)
    {
        MScriptedReply reply;
        reply.status = status;
        reply.body = list;
        m_server.script("/updates/QA1-X.txt", reply);
    }
    // Runs a check to its end; the signals it sent, in order.
    QStringList runCheck(MWinUpdateCheckTask& task)
    {
        // The handlers are connected before start(), since a check without a host finishes inside
        // it. They stay connected and write to this local list, so each task gets one run. The
        // outcome goes in as its number: 1 for an update, 2 for up to date, 4 for a failure.
        QStringList signalsSeen;
        QObject::connect(&task, &MWinUpdateCheckTask::updateAvailable, [&] { signalsSeen << "updateAvailable"; });
        QObject::connect(&task, &MWinUpdateCheckTask::finished,
                         [&](MWinUpdateCheckTask::Outcome o) { signalsSeen << QStringLiteral("finished %1").arg(o); });
        task.start();
        waitUntil([&] { return task.outcome() != MWinUpdateCheckTask::NoOutcome; });
        // Anything sent late would show up here.
        QCoreApplication::processEvents();
        return signalsSeen;
    }
    void setVersion(const MVersion& version) { app().programInfo().setVersion(version); }

    MPreferencesGuard m_preferences;
};

TEST_F(UpdateCheckTest, ANewerVersionIsAnnouncedOnceAndLogged)
{
    // The lines of a list are the version, the path on the web host, the path on the download host
    // and the digest. The last two may be missing, as here. 2.60 is above the program's 2.52, so
    // it counts as an update.
    serveList("2.60\n/dl/setup.msi\n");
    MWinUpdateCheckTask task;
    EXPECT_EQ(runCheck(task), QStringList({ "updateAvailable", "finished 1" }));
    EXPECT_EQ(task.outcome(), MWinUpdateCheckTask::UpdateAvailable);
    EXPECT_EQ(task.latestVersion(), MVersion(2, 60, 0, 0));
    EXPECT_EQ(m_preferences->lastUpdateCheck, QDate::currentDate());
    EXPECT_TRUE(logLines().contains("(I) Checking for software updates"));
    EXPECT_TRUE(logLines().contains("(I) New version available: 2.60"));
    // No download path: the web host's path.
    EXPECT_EQ(task.downloadUrl(), hostUrl(m_server.hostSetting(), "/dl/setup.msi"));
    EXPECT_TRUE(task.installerSha256().isEmpty());

    // One request in all: the check itself does not fetch the installer.
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().path, "/updates/QA1-X.txt");
    EXPECT_EQ(m_server.requests().first().headers.value("user-agent"), "Updater for Omnaro Algebra 1 (v2.52)");
}

TEST_F(UpdateCheckTest, TheSameOrAnOlderListIsUpToDate)
{
    // The program is set to the listed version, then to one just above it; only a higher listed
    // version is an update. The list has CRLF line ends this time, which must not spoil the
    // reading.
    for (const MVersion& own : { MVersion(2, 60, 0, 0), MVersion(2, 60, 0, 1) }) {
        setVersion(own);
        m_preferences->lastUpdateCheck = QDate(2020, 1, 1);
        serveList("2.60\r\n/dl/setup.msi\r\n");
        MWinUpdateCheckTask task;
        EXPECT_EQ(runCheck(task), QStringList({ "finished 2" }));
        EXPECT_EQ(m_preferences->lastUpdateCheck, QDate::currentDate());
    }
    EXPECT_TRUE(logLines().contains("(I) Software up to date"));
}

TEST_F(UpdateCheckTest, UnusableListsFailAndKeepTheLastCheck)
{
    // A list fails as a whole even where part of it is good: the eighth has a usable web path and
    // a bad download path. The last one states its length, 31, as the literal alone would end at
    // the zero byte.
    const QByteArray lists[] = {
        "<html><body>Welcome</body></html>\n",  // a 200 page of HTML
        "",                                      // empty
        "0\n/dl/setup.msi\n",                   // no version
        "2.60\n/a.b\n/c.d\n",                   // paths of 4 characters
        "2.60\n/dl/../../etc/passwd\n",          // a path that climbs
        "2.60\n/dl/%2e%2e/%2e%2e/etc/passwd\n",  // the same, encoded
        "2.60\n//evil.example/setup.msi\n",      // another host
        "2.60\n/dl/setup.msi\n/x@evil/setup.msi\n",
        "4294967298.60\n/dl/setup.msi\n",       // a version that wrapped to 2.60
        "2147483648\n/dl/setup.msi\n",          // one that wrapped below the program's
        QByteArray("2.60\n/dl/setup.msi\0/etc/passwd\n", 31), // a zero byte cuts the path short
    };
    for (const QByteArray& list : lists) {
        serveList(list);
        // Requests add up over the loop, so the count is taken anew for each list.
        const int before = m_server.requests().size();
        MWinUpdateCheckTask task;
        EXPECT_EQ(runCheck(task), QStringList({ "finished 4" })) << list.constData();
        // Nothing follows the refused list.
        EXPECT_EQ(m_server.requests().size(), before + 1) << list.constData();
        EXPECT_EQ(m_preferences->lastUpdateCheck, QDate(2020, 1, 1)) << list.constData();
        EXPECT_EQ(task.failureText(), "The update list on the server could not be read.") << list.constData();
    }
    // Except for 204, which has no body, the statuses come with a good list, so that the status
    // alone must fail the check.
    const auto status = [](int code) {
        MScriptedReply reply;
        reply.status = code;
        reply.body = code == 204 ? "" : "2.60\n/dl/setup.msi\n";
        return reply;
    };
    const struct
    {
        const char* name;
        MScriptedReply reply;
        const char* text;
    } failures[] = {
        { "404", status(404), "Content not found" },
        { "500", status(500), "The server reported an error (HTTP Code 500)" },
        { "204", status(204), "The update server answered with status 204." },
        // A good list that never stalls, against the short deadline.
        { "drip", drip("text/plain", "2.60\n/dl/setup.msi\n"), "The server is too slow to answer" },
    };
    for (const auto& c : failures) {
        m_server.script("/updates/QA1-X.txt", c.reply);
        MWinUpdateCheckTask failed;
        EXPECT_EQ(runCheck(failed), QStringList({ "finished 4" })) << c.name;
        EXPECT_EQ(failed.failureText(), c.text) << c.name;
        EXPECT_EQ(m_preferences->lastUpdateCheck, QDate(2020, 1, 1)) << c.name;
    }
    // The limits shortened for the dripped answer are lifted before the good check below.
    setStallTimeoutOverride(0);
    setDeadlineOverride(0);
    // None of the failures may pass for an answer that the program is current.
    EXPECT_FALSE(logLines().contains("(I) Software up to date"));
    // The program goes on checking.
    serveList("2.60\n/dl/setup.msi\n");
    MWinUpdateCheckTask good;
    EXPECT_EQ(runCheck(good), QStringList({ "updateAvailable", "finished 1" }));
    EXPECT_TRUE(good.failureText().isEmpty());
}

TEST_F(UpdateCheckTest, WithoutAHostNothingIsSent)
{
    QSettings().remove(QStringLiteral("Network/WebHost"));
    MWinUpdateCheckTask task;
    QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
    task.start();
    // Nothing waits between start() and this line: with no host the signal is sent from inside
    // start(), so a caller has to connect first.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(task.outcome(), MWinUpdateCheckTask::Failed);
    EXPECT_EQ(task.failureText(), "No update server is set up on this computer.");
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(UpdateCheckTest, TheDownloadHostAndTheDigestComeFromTheList)
{
    const QByteArray digest(64, 'a');
    serveList("2.60\n/dl/web.msi\n/files/down.msi\n" + digest + "\n");
    MWinUpdateCheckTask task;
    runCheck(task);
    EXPECT_EQ(task.installerSha256(), QByteArray::fromHex(digest));
    // Without a download host the web host serves the installer.
    EXPECT_EQ(task.downloadUrl(), hostUrl(m_server.hostSetting(), "/dl/web.msi"));
    // The address is worked out at the call: the same finished task now gives the third line's
    // path on the download host. That host is only compared here, not contacted.
    QSettings().setValue(QStringLiteral("Network/DownloadHost"), QStringLiteral("127.0.0.1:9"));
    EXPECT_EQ(task.downloadUrl(), hostUrl("127.0.0.1:9", "/files/down.msi"));
    // A version line that starts with "." reads as "0.".
    serveList(".9\n/dl/setup.msi\n\nnot-a-digest\n");
    // An empty third line keeps the digest on the fourth, and a fourth line that is no digest
    // counts as none instead of failing the list. 0.9 is below 2.52, so the program is up to date.
    MWinUpdateCheckTask old;
    runCheck(old);
    EXPECT_EQ(old.latestVersion(), MVersion(0, 9, 0, 0));
    EXPECT_EQ(old.outcome(), MWinUpdateCheckTask::UpToDate);
    EXPECT_TRUE(old.installerSha256().isEmpty());
}

TEST_F(UpdateCheckTest, CancellingEndsTheCheckOnce)
{
    MScriptedReply slow;
    slow.body = "2.60\n/dl/setup.msi\n";
    // Long enough for the cancel to land while the answer is still owed; the wait for the request
    // makes sure that the check has gone out.
    slow.delayMs = 5000;
    m_server.script("/updates/QA1-X.txt", slow);
    MWinUpdateCheckTask task;
    task.cancel(); // before start: nothing
    QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
    task.start();
    waitUntil([&] { return !m_server.requests().isEmpty(); });
    task.cancel();
    waitUntil([&] { return finished.count() > 0; });
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.count(), 1);
    // Either outcome will do; what counts is that finished is sent once and that a later cancel
    // adds nothing.
    EXPECT_TRUE(task.outcome() == MWinUpdateCheckTask::Cancelled || task.outcome() == MWinUpdateCheckTask::Failed);
    task.cancel(); // after the end: nothing
    EXPECT_EQ(finished.count(), 1);
}

} // namespace

}  // namespace mwinupdatechecktask_test
