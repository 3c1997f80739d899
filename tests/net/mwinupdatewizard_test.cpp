// The update wizard and the update-available dialog: downloading a verified
// installer into a private folder, the pages a failed check or download
// ends on, the Back button, and the preference the dialog writes.

#include "nettesting.h"

#include "net/minstallerlauncher.h"
#include "net/mnetworkshell.h"
#include "net/mwinupdateavailabledlg.h"
#include "net/mwinupdatewizard.h"

#include "../support/preferencesguard.h"
#include "support/browserstandin.h"
#include "support/scriptedinteraction.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace mwinupdatewizard_test {

namespace {

const QByteArray kInstaller = QByteArray("MSI installer body ") + QByteArray(3000, 'i');

class UpdateWizardTest : public NetTest
{
protected:
    void TearDown() override
    {
        // runToEnd() noted the installers that were saved. Their folders are held by the running
        // program and would otherwise outlast the test.
        for (const QString& path : m_saved)
            releaseInstallerFolder(QFileInfo(path).absolutePath());
        NetTest::TearDown();
    }
    // A check that found 2.60, whose list names the installer and the digest
    // of the given bytes (none when they are empty).
    void findUpdate(MWinUpdateCheckTask& task, const QByteArray& digestOf, const QByteArray& webPath = "/dl/setup.msi")
    {
        // The digest is made from digestOf and not from what the server will send, so a test can
        // list one file and serve another. The empty third line is the download path left out,
        // which keeps the digest on the fourth line.
        MScriptedReply list;
        const QByteArray digest =
            digestOf.isEmpty() ? QByteArray() : QCryptographicHash::hash(digestOf, QCryptographicHash::Sha256).toHex();
        list.body = "2.60\n" + webPath + "\n\n" + digest + "\n";
        m_server.script("/updates/QA1-X.txt", list);
        task.start();
        ASSERT_TRUE(waitUntil([&] { return task.outcome() != MWinUpdateCheckTask::NoOutcome; }));
        ASSERT_EQ(task.outcome(), MWinUpdateCheckTask::UpdateAvailable);
    }
    void serveInstaller(const QByteArray& bytes, int status = 200)
    {
        MScriptedReply installer;
        installer.status = status;
        installer.body = bytes;
        installer.contentType = "application/octet-stream";
        m_server.script("/dl/setup.msi", installer);
    }
    // Shows the wizard and waits for a final page; its id.
    int runToEnd(MWinUpdateWizard& wizard)
    {
        wizard.show();
        waitUntil([&] {
            // The page UpdateAvailable is not among the final ones, because it waits for the user;
            // a test that expects the wizard to stop there has to do its own waiting.
            const int id = wizard.currentId();
            return id == MWinUpdateWizard::Success || id == MWinUpdateWizard::CannotConnect
                || id == MWinUpdateWizard::UpToDate;
        });
        QCoreApplication::processEvents();
        if (!wizard.installerPath().isEmpty())
            m_saved << wizard.installerPath();
        return wizard.currentId();
    }
    static bool shown(QWidget* page, const char* name)
    {
        // isHidden() asks about the widget's own state, where isVisible() would also be false
        // under a window that is not on screen. A name that is not found counts as not shown.
        QWidget* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && !widget->isHidden();
    }

    MPreferencesGuard m_preferences;
    QStringList m_saved;
};

TEST_F(UpdateWizardTest, AMatchingInstallerIsReadyToInstall)
{
    MWinUpdateCheckTask task;
    findUpdate(task, kInstaller);
    serveInstaller(kInstaller);
    MWinUpdateWizard wizard(nullptr, &task);
    // The task has already found an update, so the wizard skips the check and starts at the
    // download.
    EXPECT_EQ(wizard.startId(), MWinUpdateWizard::Download);
    EXPECT_EQ(wizard.windowTitle(), "Software Update");
    wizard.show();
    // Nothing has waited for the server since show(), so the download is not over and its page is
    // still up.
    EXPECT_EQ(wizard.currentPage()->title(), "Downloading");
    ASSERT_EQ(runToEnd(wizard), MWinUpdateWizard::Success);
    EXPECT_EQ(wizard.currentPage()->title(), "Ready to Install");
    // The doubled ampersand is Qt's way to show a single one on a button.
    EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Quit && Install Update");
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled() && wizard.button(QWizard::BackButton)->isVisible());
    EXPECT_EQ(m_server.requests().last().headers.value("user-agent"),
              "Updater downloading for Omnaro Algebra 1 (v2.52)");

    const QFileInfo saved(wizard.installerPath());
    EXPECT_EQ(saved.fileName(), "setup.msi");
    EXPECT_TRUE(saved.absolutePath().startsWith(QDir::tempPath()));
    // 0x0077 covers the read, write and execute bits of group and others; none may be set, so only
    // the owner has rights on the folder.
    EXPECT_EQ(QFileInfo(saved.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    QFile file(saved.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kInstaller);
    EXPECT_TRUE(installerMatchesDigest(saved.filePath(), wizard.installerSha256()));

    wizard.button(QWizard::FinishButton)->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST(InstallerFileName, OnlyAPlainInstallerPackageThatNamesNoDevice)
{
    // The device test looks at the part before the first dot, taken whole: con2, com10, lpt
    // without a digit and nul_ are ordinary names, and in setup.nul.msi the device name is not in
    // front. The expected name is what follows the last slash; with no slash lastIndexOf gives -1
    // and mid starts at 0.
    for (const char* kept : { "setup.msi", "/dl/setup.msi", "/dl/Setup-2.60_x64.MSI", "/a/b/con2.msi", "/dl/console.msi",
                              "/dl/com10.msi", "/dl/lpt.msi", "/dl/setup.nul.msi", "/dl/nul_.msi" })
        EXPECT_EQ(installerFileName(QString::fromLatin1(kept)),
                  QString::fromLatin1(kept).mid(QString::fromLatin1(kept).lastIndexOf('/') + 1))
            << kept;
    // A refusal is the empty string. nul.tar.msi and nul..msi are refused although more follows
    // the device name, and its case does not matter. The name has to end in .msi, so a dot or a
    // blank after it is refused too. One name has an accented letter, which is why these are read
    // as UTF-8.
    for (const char* refused :
         { "", "/dl/", "/dl/.msi", "/dl/.setup.msi", "/dl/setup.exe", "/dl/setup.lnk", "/dl/setup.msi.lnk",
           "/dl/setup.msi.", "/dl/setup.msi ", "/dl/setup", "/dl/setup msi", "/dl/nul.msi", "/dl/NUL.MSI",
           "/dl/Con.msi", "/dl/prn.msi", "/dl/aux.msi", "/dl/com0.msi", "/dl/COM1.msi", "/dl/com9.msi",
           "/dl/lpt0.msi", "/dl/LPT9.msi", "/dl/nul.tar.msi", "/dl/nul..msi", "/dl/a\\b.msi", "/dl/a:b.msi",
           "/dl/a%2fb.msi", "/dl/caf\xc3\xa9.msi" })
        EXPECT_TRUE(installerFileName(QString::fromUtf8(refused)).isEmpty()) << refused;
}

TEST_F(UpdateWizardTest, AFailedOrChangedDownloadCannotConnect)
{
    QByteArray changed = kInstaller;
    // Byte 100 lies in the filler, past the 19 bytes of text, so one byte changes and the length
    // stays: the digest has to tell the two files apart.
    changed[100] = 'X';
    const struct
    {
        QByteArray served;
        int status;
        QByteArray webPath;
        QByteArray digestOf;
        const char* reason;
        bool fetched;
        // One byte every 600 ms: far below the installer's minimum rate.
        bool dripped = false;
    } cases[] = {
        { kInstaller, 404, "/dl/setup.msi", kInstaller, "Content not found", true },
        { kInstaller, 503, "/dl/setup.msi", kInstaller, "The server reported an error (HTTP Code 503)", true },
        { changed, 200, "/dl/setup.msi", kInstaller,
          "The download was refused because it did not match the update list.", true },
        { kInstaller, 200, "/dl/setup.msi", kInstaller, "The server is too slow to answer", true, true },
        // Refused before anything is fetched.
        { kInstaller, 200, "/dl/setup.msi", QByteArray(),
          "The update list gave no check value for the installer, so it was not downloaded.", false },
        { kInstaller, 200, "/files/dl/", kInstaller, "The update list names no installer file that can be saved.",
          false },
        { kInstaller, 200, "/dl/.setup.msi", kInstaller, "The update list names no installer file that can be saved.",
          false }, // a hidden name
        { kInstaller, 200, "/dl/nul.msi", kInstaller, "The update list names no installer file that can be saved.",
          false }, // a device of Windows
        { kInstaller, 200, "/dl/setup.exe", kInstaller, "The update list names no installer file that can be saved.",
          false }, // not an installer package
    };
    for (const auto& c : cases) {
        MWinUpdateCheckTask task;
        findUpdate(task, c.digestOf, c.webPath);
        MScriptedReply installer = c.dripped ? drip("application/octet-stream", c.served) : MScriptedReply();
        installer.status = c.status;
        installer.body = c.served;
        // The file is served under the listed path even in the rows that must not fetch it: a
        // request for it would show up in the count below.
        m_server.script(c.webPath, installer);
        // Counted after findUpdate(), so the request for the list is left out.
        const int before = m_server.requests().size();
        MWinUpdateWizard wizard(nullptr, &task);
        ASSERT_EQ(runToEnd(wizard), MWinUpdateWizard::CannotConnect) << c.reason;
        EXPECT_TRUE(wizard.installerPath().isEmpty());
        EXPECT_EQ(m_server.requests().size() - before, c.fetched ? 1 : 0) << c.reason;
        QWidget* page = wizard.currentPage();
        EXPECT_TRUE(shown(page, "reason"));
        EXPECT_EQ(page->findChild<QLabel*>("reason")->text(), c.reason);
        // The check had found an update, so the page says so and not that nothing is known; a
        // manual check that fails for want of a host ends on the opposite pair.
        EXPECT_TRUE(shown(page, "updateAvailable"));
        EXPECT_FALSE(shown(page, "knowNothing"));
        EXPECT_FALSE(shown(page, "version"));
        EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Close");
        // The dripped row runs with shortened limits, which must not reach the row after it.
        setStallTimeoutOverride(0);
        setDeadlineOverride(0);
    }
    // Nothing of a refused file stays behind, its folder included.
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({ "omnaro-update-*" }, QDir::Dirs), QStringList());
}

TEST_F(UpdateWizardTest, AStartRemovesTheDownloadsOfEarlierRunsOnly)
{
    // This run's folder, one that an earlier run left (without a lock, as
    // older releases made them), and a link to somewhere else.
    const QString held = makeInstallerFolder();
    // This folder is still held by the running program, which is what sets it apart from the one
    // below; the clean-up has to leave it in place.
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(QFileInfo(held).permissions() & 0x0077, QFileDevice::Permissions());
    const QString earlier = QDir::tempPath() + "/omnaro-update-AbC123";
    ASSERT_TRUE(QDir().mkpath(earlier));
    QFile leftOver(earlier + "/setup.msi");
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.write(kInstaller);
    leftOver.close();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QFile precious(elsewhere.filePath("keep.txt"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    // The link's name fits the pattern of the download folders, but it leads elsewhere. The
    // clean-up must neither follow it, which would endanger keep.txt, nor count it: of the three
    // names only one is removed.
    const QString link = QDir::tempPath() + "/omnaro-update-link";
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));

    EXPECT_EQ(removeEarlierInstallerFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_TRUE(QFileInfo(held).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep.txt")));

    releaseInstallerFolder(held);
    EXPECT_FALSE(QFileInfo::exists(held));
    // Removes the link itself, not the folder it points to.
    QFile::remove(link);
}

// The link to the maker's web site on the page a failed check ends on opens
// the edition's update page; with no web site set up, a message says so.
TEST_F(UpdateWizardTest, TheWebSiteLinkOpensTheUpdatePageOrSaysThereIsNone)
{
    QSettings().remove(QStringLiteral("Network/WebHost"));
    // With no task handed in, the wizard makes its own check, which fails without a host.
    MWinUpdateWizard offline(nullptr, nullptr);
    ASSERT_EQ(runToEnd(offline), MWinUpdateWizard::CannotConnect);
    auto* link = offline.currentPage()->findChild<QLabel*>("knowNothing");
    ASSERT_TRUE(link);
    ASSERT_TRUE(networkShell().updatePage().isEmpty());
    {
        MBrowserStandIn browser;
        MScriptedInteraction script;
        // The answer is prepared first, because the message is shown while the signal is being
        // handled.
        script.answerMessage(QMessageBox::Ok);
        emit link->linkActivated(QStringLiteral("1"));
        EXPECT_EQ(script.shown(), QStringList({ "Software Update" }));
        EXPECT_EQ(script.messageTexts(), QStringList({ "No web site is set up on this computer." }));
        EXPECT_TRUE(browser.opened.isEmpty());
    }

    // The wizard is still the one that started without a host: the link looks the address up when
    // it is clicked, so a host set up since then is used.
    QSettings().setValue(QStringLiteral("Network/WebHost"), m_server.hostSetting());
    const QUrl page = networkShell().updatePage();
    ASSERT_TRUE(page.isValid() && !page.isEmpty());
    MBrowserStandIn browser;
    MScriptedInteraction script;
    emit link->linkActivated(QStringLiteral("1"));
    EXPECT_EQ(browser.opened, QList<QUrl>({ page }));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(UpdateWizardTest, AManualCheckEndsOnItsOwnPages)
{
    // No host: the check fails at once.
    QSettings().remove(QStringLiteral("Network/WebHost"));
    MWinUpdateWizard offline(nullptr, nullptr);
    EXPECT_EQ(offline.startId(), MWinUpdateWizard::Check);
    ASSERT_EQ(runToEnd(offline), MWinUpdateWizard::CannotConnect);
    QWidget* page = offline.currentPage();
    // The check failed before it learned of a newer version, so the page names the running version
    // and the reason and leaves out the update text.
    EXPECT_TRUE(shown(page, "knowNothing"));
    EXPECT_TRUE(shown(page, "version"));
    EXPECT_FALSE(shown(page, "updateAvailable"));
    EXPECT_EQ(page->findChild<QLabel*>("version")->text(), "This is version 2.52.");
    EXPECT_TRUE(shown(page, "reason"));
    EXPECT_EQ(page->findChild<QLabel*>("reason")->text(), "No update server is set up on this computer.");
    EXPECT_EQ(offline.button(QWizard::FinishButton)->text(), "Close");
    EXPECT_FALSE(offline.button(QWizard::CancelButton)->isVisible());

    QSettings().setValue(QStringLiteral("Network/WebHost"), m_server.hostSetting());
    MScriptedReply list;
    // The list names the program's own version, which is no update.
    list.body = "2.52\n/dl/setup.msi\n";
    m_server.script("/updates/QA1-X.txt", list);
    MWinUpdateWizard current(nullptr, nullptr);
    ASSERT_EQ(runToEnd(current), MWinUpdateWizard::UpToDate);
    EXPECT_EQ(current.currentPage()->title(), "Latest and Greatest");
    EXPECT_FALSE(current.button(QWizard::BackButton)->isEnabled() && current.button(QWizard::BackButton)->isVisible());
    // The Finish button accepts here as well, so it is the empty installer path that tells there
    // is nothing to install.
    current.button(QWizard::FinishButton)->click();
    EXPECT_EQ(current.result(), QDialog::Accepted);
    EXPECT_TRUE(current.installerPath().isEmpty());

    // A newer version waits on "Update Available" for the user.
    list.body = "2.60\n/dl/setup.msi\n";
    m_server.script("/updates/QA1-X.txt", list);
    MWinUpdateWizard newer(nullptr, nullptr);
    newer.show();
    ASSERT_TRUE(waitUntil([&] { return newer.currentId() == MWinUpdateWizard::UpdateAvailable; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(newer.currentPage()->findChild<QLabel*>("newVersion")->text(), "Version 2.60 is now available.");
    EXPECT_EQ(newer.currentPage()->findChild<QLabel*>("currentVersion")->text(), "You are using version 2.52.");
    EXPECT_EQ(newer.button(QWizard::NextButton)->text(), "Download");
    EXPECT_FALSE(newer.button(QWizard::BackButton)->isEnabled());
}

TEST_F(UpdateWizardTest, TheDialogWritesTheAutomaticCheckChoice)
{
    for (bool ticked : { true, false }) {
        // The box means stop checking, the reverse of the preference. Each pass starts from the
        // value it must not end on, 1 with the box ticked and 0 without, so a dialog that wrote
        // nothing would be noticed.
        m_preferences->autoCheckForUpdates = ticked ? 1 : 0;
        {
            MWinUpdateAvailableDlg dialog(nullptr);
            dialog.setAvailableVersion("2.60");
            EXPECT_EQ(dialog.windowTitle(), "Update Available");
            EXPECT_EQ(dialog.findChild<QLabel*>("newVersion")->text(), "Version 2.60 is now available.");
            EXPECT_EQ(dialog.findChild<QLabel*>("currentVersion")->text(), "You are using version 2.52.");
            auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
            EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "Update Now");
            dialog.findChild<QCheckBox*>("stopAutoChecks")->setChecked(ticked);
            // A declined dialog still keeps the choice: the box stands apart from the answer to
            // the update.
            dialog.reject();
        }
        EXPECT_EQ(m_preferences->autoCheckForUpdates, ticked ? 0 : 1);
    }
}

} // namespace

}  // namespace mwinupdatewizard_test
