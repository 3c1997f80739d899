// The notification feed and its dialog against the local server: which
// records qualify, which one is shown, the next check day, the failures it
// logs, the picture limits and the link the picture opens.

#include "nettesting.h"

#include "net/mnetworkshell.h"
#include "net/mnotificationsdlg.h"
#include "net/mnotificationstask.h"

#include "support/scriptedinteraction.h"
#include "../support/preferencesguard.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QXmlStreamReader>

namespace mnotificationstask_test {

namespace {

// Stands in for the browser: notes every https address handed to it.
class BrowserRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt finds the slot by the name "open", so it must stay a slot under that name. The handler is
    // registered for the whole process; the destructor takes it away so that no later openUrl()
    // reaches a destroyed object.
    BrowserRecorder() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~BrowserRecorder() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class NotificationsTest : public NetTest
{
protected:
    QString base() const { return QStringLiteral("https://") + m_server.hostSetting(); }
    // One record with its picture on the server; extra elements are added as given.
    QByteArray record(int id, const QByteArray& extra = QByteArray(), const QString& picturePath = QString())
    {
        // Building a record also scripts its picture, so a test that wants another answer for the
        // same path must script it after calling this.
        const QString path = picturePath.isEmpty() ? QStringLiteral("/img/%1.png").arg(id) : picturePath;
        const QUrl image(base() + path);
        MScriptedReply picture;
        picture.body = pngBytes(20, 10);
        picture.contentType = "image/png";
        m_server.script(path.toLatin1(), picture);
        return "<Notification><ID>" + QByteArray::number(id) + "</ID><ImageURL>" + image.toString().toUtf8()
            + "</ImageURL><hURL>" + notificationCheckValue(image).toLatin1() + "</hURL>" + extra + "</Notification>";
    }
    void serveFeed(const QByteArray& records, int status = 200)
    {
        MScriptedReply feed;
        feed.status = status;
        feed.contentType = "text/xml";
        feed.body = "<?xml version=\"1.0\"?><Notifications>" + records + "</Notifications>";
        m_server.script("/notifications/notifications.xml", feed);
    }
    // Runs a task until its work is over; the dialogs it showed.
    QStringList run(MScriptedInteraction& script)
    {
        // The next check day is the sign that the task has dealt with the feed, so it has to be
        // cleared before a run; a day left from an earlier one would count at once. Requests add
        // up over the runs of one test. With a picture expected, the wait also needs the second
        // request and the dialog.
        MNotificationsTask task;
        task.start();
        waitUntil([&] {
            return m_preferences->nextNotificationCheck.isValid()
                && m_server.requests().size() >= (m_expectPicture ? 2 : 1) && (!m_expectPicture || !script.shown().isEmpty());
        }, 5000);
        QCoreApplication::processEvents();
        m_qualified = task.qualifying().size();
        return script.shown();
    }
    static int lastShown() { return QSettings().value("Notifications/LastNotificationReceived", 0).toInt(); }
    int daysToNextCheck() { return int(QDate::currentDate().daysTo(m_preferences->nextNotificationCheck)); }

    MPreferencesGuard m_preferences;
    bool m_expectPicture = true;
    int m_qualified = 0;
};

TEST_F(NotificationsTest, OnlyTheNewRecordIsShownOnceWithItsPicture)
{
    m_preferences->nextNotificationCheck = QDate();
    // With 12 stored, a record needs a higher ID: 11 is older, 12 was shown, and 13 is left. One
    // qualifying record means that no other is waiting, hence the seven days.
    QSettings().setValue("Notifications/LastNotificationReceived", 12);
    serveFeed(record(11) + record(12) + record(13));
    MScriptedInteraction script;
    QSize shownSize;
    script.onDialog([&](QDialog& dialog) {
        shownSize = dialog.findChild<QLabel*>("imageLabel")->pixmap(Qt::ReturnByValue).size();
        dialog.reject();
    });
    EXPECT_EQ(run(script), QStringList({ "Tarvel Software Notification" }));
    EXPECT_EQ(m_qualified, 1);
    EXPECT_EQ(shownSize, QSize(20, 10));
    EXPECT_EQ(lastShown(), 13);
    EXPECT_EQ(daysToNextCheck(), 7);
    EXPECT_TRUE(logLines().contains("(I) Beginning notifications task"));
    // The feed comes first, then the picture of the record to show; the pictures of 11 and 12 are
    // not asked for.
    ASSERT_EQ(m_server.requests().size(), 2);
    EXPECT_EQ(m_server.requests().at(0).headers.value("user-agent"), "Notification check - Omnaro Algebra 1 (v2.52)");
    EXPECT_EQ(m_server.requests().at(1).path, "/img/13.png");
    EXPECT_EQ(m_server.requests().at(1).headers.value("user-agent"),
              "Notification getting image - Omnaro Algebra 1 (v2.52)");
}

TEST_F(NotificationsTest, TwoQualifyingShowTheOldestAndCheckAgainTomorrow)
{
    // 31 stands first in the feed, yet 30 is shown: the lowest ID goes first. Storing 30 keeps 31
    // above the mark, and the check is due again in one day instead of seven.
    serveFeed(record(31) + record(30));
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) { dialog.reject(); });
    run(script);
    EXPECT_EQ(m_qualified, 2);
    EXPECT_EQ(lastShown(), 30);
    EXPECT_EQ(daysToNextCheck(), 1);
}

TEST_F(NotificationsTest, FailuresAreLoggedWithTheirNextCheck)
{
    m_expectPicture = false;
    // The number in the log line is not the HTTP status: status 204 logs 0 and 500 logs 401. Only
    // the missing file waits the full seven days; the other two are tried again after three.
    const struct
    {
        int status;
        const char* line;
        int days;
    } cases[] = {
        { 404, "(I) Error getting notification file - Content not found", 7 },
        { 204, "(I) Error getting notification file - error 0", 3 },
        { 500, "(I) Error getting notification file - error 401", 3 },
    };
    for (const auto& c : cases) {
        // Cleared on each pass, or run() would see the day of the pass before and return at once.
        m_preferences->nextNotificationCheck = QDate();
        serveFeed(record(40), c.status);
        MScriptedInteraction script;
        EXPECT_TRUE(run(script).isEmpty());
        EXPECT_TRUE(logLines().contains(QString::fromLatin1(c.line))) << c.line;
        EXPECT_EQ(daysToNextCheck(), c.days) << c.line;
    }
    // A server that never answers, and one that sends a good feed a byte at
    // a time: both are timeouts, the second by its deadline.
    setStallTimeoutOverride(kTestStallMs);
    // An answer due after a minute is far past the 5 seconds run() waits, so only the shortened
    // stall time can end this pass with its log line.
    MScriptedReply stalled;
    stalled.delayMs = 60000;
    const MScriptedReply slow[] = { stalled, drip("text/xml", "<Notifications>" + record(40) + "</Notifications>") };
    for (int i = 0; i < 2; ++i) {
        m_preferences->nextNotificationCheck = QDate();
        m_server.script("/notifications/notifications.xml", slow[i]);
        MScriptedInteraction script;
        EXPECT_TRUE(run(script).isEmpty()) << i;
        EXPECT_EQ(logLines().count("(I) Error getting notification file - Timeout"), i + 1);
        EXPECT_EQ(daysToNextCheck(), 3) << i;
        EXPECT_EQ(lastShown(), 0) << i;
    }
}

TEST_F(NotificationsTest, RecordsQualifyOnlyWithEveryTest)
{
    // The click address is optional, but when given its check value has to match: a wrong
    // hClickURL drops the whole record, not just the link.
    const QUrl click("https://www.example.org/offer");
    const QByteArray goodClick = "<ClickURL>" + click.toString().toUtf8() + "</ClickURL><hClickURL>"
        + notificationCheckValue(click).toLatin1() + "</hClickURL>";
    const QString today = QDate::currentDate().toString("M-d-yyyy");
    const struct
    {
        QByteArray extra;
        // The program is version 2.52, so a minimum of 3.0 and a maximum of 2.51 both shut it out.
        // Start and end dates include their own day, an end date that cannot be read disqualifies,
        // and empty version elements set no bound.
        bool qualifies;
    } cases[] = {
        { "", true },
        { "<Platform>WIN</Platform>", true },
        { "<Platform>All</Platform>", true },
        { "<Platform>mac</Platform>", false },
        { goodClick, true },
        { "<ClickURL>https://www.example.org/offer</ClickURL><hClickURL>wrong</hClickURL>", false },
        { "<StartDate>" + today.toLatin1() + "</StartDate><EndDate>" + today.toLatin1() + "</EndDate>", true },
        { "<EndDate>12-31-2015</EndDate>", false },
        { "<EndDate>not a date</EndDate>", false },
        { "<ForProducts>2</ForProducts>", false },
        { "<ForProducts>1</ForProducts>", true },
        { "<MinVersion>3.0</MinVersion>", false },
        { "<MaxVersion>2.51</MaxVersion>", false },
        // Bounds that cannot be read hold for no program; wrapped, the first
        // would be 2.0 and the second 2.60, both letting 2.52 through.
        { "<MinVersion>4294967298.0</MinVersion>", false },
        { "<MaxVersion>4294967298.60</MaxVersion>", false },
        { "<MinVersion>99999999999</MinVersion><MaxVersion>9.0</MaxVersion>", false },
        { "<MinVersion></MinVersion><MaxVersion></MaxVersion>", true },
    };
    const QDate day = QDate::currentDate();
    for (const auto& c : cases) {
        // readFeed and qualifies need no server and no running task, so each row is tested on its
        // own. 0 is passed as the last ID shown, which the record's 5 exceeds.
        QXmlStreamReader reader("<Notifications>" + record(5, c.extra) + "</Notifications>");
        const QList<MNotificationRecord> records = MNotificationsTask::readFeed(reader);
        ASSERT_EQ(records.size(), 1) << c.extra.constData();
        EXPECT_EQ(MNotificationsTask::qualifies(records.first(), 0, day), c.qualifies) << c.extra.constData();
    }
    // Lower-case names, both date forms, and a record without an ID.
    QXmlStreamReader lower("<n><notification><id>7</id><enddate>12-31-2015</enddate></notification>"
                           "<Notification><EndDate>Thu Dec 31 2015</EndDate></Notification>"
                           "<Notification><ImageURL></ImageURL></Notification></n>");
    const QList<MNotificationRecord> read = MNotificationsTask::readFeed(lower);
    // readFeed drops nothing here: the record without an ID is kept with 0, and it is qualifies()
    // that refuses it.
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read.at(0).ID, 7);
    EXPECT_EQ(read.at(0).EndDate, QDate(2015, 12, 31));
    EXPECT_EQ(read.at(1).EndDate, QDate(2015, 12, 31));
    EXPECT_EQ(read.at(2).ID, 0);
    EXPECT_FALSE(MNotificationsTask::qualifies(read.at(2), 0, day));
    // A picture elsewhere than on the configured hosts is never fetched.
    MNotificationRecord elsewhere = read.at(0);
    // The check value is made anew for this address and the end date moved to today, so only the
    // host is left to refuse the record.
    elsewhere.ImageURL = QUrl("https://pictures.example.org/p.png");
    elsewhere.hURL = notificationCheckValue(elsewhere.ImageURL);
    elsewhere.EndDate = day;
    EXPECT_FALSE(MNotificationsTask::qualifies(elsewhere, 0, day));
    // The record count is capped.
    QByteArray many = "<N>";
    // All carry the same ID, so the count also shows that readFeed leaves duplicates in.
    for (int i = 0; i < MNotificationsTask::kMaxRecords + 5; ++i)
        many += "<Notification><ID>1</ID></Notification>";
    QXmlStreamReader capped(many + "</N>");
    EXPECT_EQ(MNotificationsTask::readFeed(capped).size(), MNotificationsTask::kMaxRecords);
}

TEST_F(NotificationsTest, AnOversizedPictureIsNotShownAndTriedAgainLater)
{
    m_expectPicture = false;
    serveFeed(record(50, QByteArray(), "/img/huge.png"));
    MScriptedReply huge;
    // One pixel too wide and one pixel high: a single side past the limit is enough. It is
    // scripted after record(), which set a good picture for the same path.
    huge.body = pngBytes(MNotificationsTask::kMaxPictureSide + 1, 1);
    m_server.script("/img/huge.png", huge);
    MScriptedInteraction script;
    MNotificationsTask task;
    task.start();
    // The second request is the picture. A dialog would come some time after it, so the next wait
    // has a condition that never holds and spends its 200 ms giving one the chance to show.
    waitUntil([&] { return m_server.requests().size() >= 2; });
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(script.shown().isEmpty());
    // Nothing is stored, so record 50 can still qualify at a later check.
    EXPECT_EQ(lastShown(), 0);
}

TEST_F(NotificationsTest, ThePictureOpensOnlyAnHttpsLink)
{
    BrowserRecorder browser;
    QPixmap picture(20, 10);
    MNotificationsDlg linked(picture, QUrl("https://www.example.org/offer"), nullptr);
    EXPECT_EQ(linked.windowTitle(), "Tarvel Software Notification");
    EXPECT_EQ(linked.imageLabel()->cursor().shape(), Qt::PointingHandCursor);
    for (int i = 0; i < 2; ++i) {
        // Sent straight to the label, which needs no visible window. The second press opens the
        // link again: the first does not use it up.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(linked.imageLabel(), &press);
    }
    EXPECT_EQ(browser.opened, QList<QUrl>({ QUrl("https://www.example.org/offer"), QUrl("https://www.example.org/offer") }));

    // No link, plain http and a local file all leave the arrow cursor; the hand is kept for a link
    // the picture will open.
    for (const QUrl& link : { QUrl(), QUrl("http://www.example.org/offer"), QUrl("file:///etc/passwd") }) {
        MNotificationsDlg plain(picture, link, nullptr);
        EXPECT_EQ(plain.imageLabel()->cursor().shape(), Qt::ArrowCursor);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plain.imageLabel(), &press);
    }
    EXPECT_EQ(browser.opened.size(), 2);
}

} // namespace

}  // namespace mnotificationstask_test

#include "mnotificationstask_test.moc"
