// The transfer dialog: its progress texts, the delay before it shows, the
// result of exec for quick, failed and cancelled transfers.

#include "nettesting.h"

#include "net/mdownloader.h"
#include "net/mnetworkrequesthelper.h"
#include "net/mnetworkshell.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace mdownloader_test {

namespace {

// Notes every time the watched widget is shown, and the status it showed.
class ShowRecorder : public QObject
{
public:
    explicit ShowRecorder(MDownloader* dialog) : m_dialog(dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Joins both labels with a bar, so "Connecting...|" means that the details were empty.
        // Returning false lets the dialog handle the event as usual.
        if (event->type() == QEvent::Show)
            statuses << m_dialog->statusLabel()->text() + "|" + m_dialog->detailsLabel()->text();
        return false;
    }
    QStringList statuses;

private:
    MDownloader* m_dialog;
};

class DownloaderTest : public NetTest
{
protected:
    // Scripts the answer before it posts, so the server knows the path when the request arrives.
    // The caller owns the reply; the tests declare it before the dialog that uses it, so the
    // dialog is destroyed first.
    std::unique_ptr<QNetworkReply> post(const QByteArray& path, const MScriptedReply& reply)
    {
        m_server.script(path, reply);
        MNetworkRequestHelper helper(app().networkManager());
        helper.url = hostUrl(configuredWebHost(), QString::fromLatin1(path));
        helper.useHttpsIfPossible();
        helper.addQueryItem("b", "feedback");
        return std::unique_ptr<QNetworkReply>(helper.post());
    }
    static void progress(MDownloader& dialog, const char* slot, qint64 done, qint64 total)
    {
        // Calls the slot by its name at run time. A misspelt name does not fail to compile; it
        // leaves the labels unchanged, and the expectations after the call catch that.
        QMetaObject::invokeMethod(&dialog, slot, Q_ARG(qint64, done), Q_ARG(qint64, total));
    }
};

TEST_F(DownloaderTest, ProgressShowsCountsAndATruncatedPercentage)
{
    // Without a reply there is no transfer, and the test drives the slots by hand.
    MDownloader dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Downloading...");
    EXPECT_EQ(dialog.statusLabel()->text(), "Connecting...");
    EXPECT_EQ(dialog.detailsLabel()->text(), "");
    // isHidden() tells the buttons apart even though the dialog is never shown; isVisible() would
    // be false for both.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cancelButton")->isHidden());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("okButton")->isHidden());

    // 2 of 3 is 66.67 percent, which is cut to 66 and not rounded to 67.
    progress(dialog, "replyDownloadProgress", 2, 3);
    EXPECT_EQ(dialog.statusLabel()->text(), "Downloading...");
    EXPECT_EQ(dialog.detailsLabel()->text(), "2 B / 3 B (66%)");
    EXPECT_EQ(dialog.progressBar()->maximum(), 3);
    EXPECT_EQ(dialog.progressBar()->value(), 2);
    progress(dialog, "replyUploadProgress", 512, 1024);
    EXPECT_EQ(dialog.statusLabel()->text(), "Sending request...");
    EXPECT_EQ(dialog.detailsLabel()->text(), "512 B / 1.0 KB (50%)");
    // A total of 0 means that the size is not known: the percentage goes away, and a maximum of 0
    // puts a QProgressBar into its busy state.
    progress(dialog, "replyDownloadProgress", 5, 0);
    EXPECT_EQ(dialog.detailsLabel()->text(), "5 B");
    EXPECT_EQ(dialog.progressBar()->maximum(), 0);

    QList<QSslError> errors { QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch) };
    QMetaObject::invokeMethod(&dialog, "replySslErrors", Q_ARG(QList<QSslError>, errors));
    EXPECT_EQ(dialog.statusLabel()->text(), "SSL Error");
    EXPECT_EQ(dialog.detailsLabel()->text(), errors.at(0).errorString() + "\n" + errors.at(1).errorString());
}

TEST_F(DownloaderTest, AQuickTransferShowsNoWindow)
{
    MScriptedReply ok;
    ok.body = "thanks";
    auto reply = post("/quick.cgi", ok);
    MDownloader dialog(reply.get(), nullptr);
    ShowRecorder shown(&dialog);
    // Leaves the local server ample time to answer before the window is due; a reply slower than
    // this would make the recorder note a show.
    dialog.showDelay = 2000;
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_TRUE(shown.statuses.isEmpty());
    EXPECT_EQ(dialog.statusLabel()->text(), "Done");

    MScriptedReply missing;
    missing.status = 404;
    auto failed = post("/missing.cgi", missing);
    MDownloader failing(failed.get(), nullptr);
    ShowRecorder none(&failing);
    failing.showDelay = 2000;
    // A failed transfer closes without a window too. The labels keep their texts after exec(), so
    // the reason can still be read.
    EXPECT_EQ(failing.exec(), 0);
    EXPECT_TRUE(none.statuses.isEmpty());
    EXPECT_EQ(failing.statusLabel()->text(), "Error");
    EXPECT_EQ(failing.detailsLabel()->text(), "Content not found");

    // Without autoClose a transfer that ends before the window shows gives 0.
    auto kept = post("/quick.cgi", ok);
    MDownloader open(kept.get(), nullptr);
    open.autoClose = false;
    open.showDelay = 2000;
    EXPECT_EQ(open.exec(), 0);
}

TEST_F(DownloaderTest, WithoutDelayTheDialogShowsAtOnceAndClosesItself)
{
    MScriptedReply slow;
    slow.body = "thanks";
    // Keeps the transfer unfinished while the dialog opens, so the one recorded show must still
    // carry the first status and no details.
    slow.delayMs = 300;
    auto reply = post("/slow.cgi", slow);
    MDownloader dialog(reply.get(), nullptr);
    ShowRecorder shown(&dialog);
    dialog.showDelay = 0;
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(shown.statuses, QStringList({ "Connecting...|" }));
}

TEST_F(DownloaderTest, CancelEndsTheTransferWithZero)
{
    MScriptedReply stalled;
    stalled.body = "never";
    // Far longer than the test should take, so that the click and not the reply ends the transfer.
    stalled.delayMs = 60000;
    auto reply = post("/stalled.cgi", stalled);
    MDownloader dialog(reply.get(), nullptr);
    dialog.showDelay = 0;
    // exec() blocks, so the click has to come from a timer in its event loop. With the dialog as
    // context, the timer does nothing once the dialog is gone.
    QTimer::singleShot(200, &dialog, [&dialog] { dialog.findChild<QPushButton*>("cancelButton")->click(); });
    EXPECT_EQ(dialog.exec(), 0);
    // Cancelling shares the status "Error" with failed transfers; only the details tell them
    // apart.
    EXPECT_EQ(dialog.statusLabel()->text(), "Error");
    EXPECT_EQ(dialog.detailsLabel()->text(), "Operation canceled");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("cancelButton")->isHidden());
}

} // namespace

}  // namespace mdownloader_test
