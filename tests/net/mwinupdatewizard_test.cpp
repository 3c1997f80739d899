// The update wizard and the update-available dialog: downloading a verified
// installer into a private folder, the pages a failed check or download
// ends on, the Back button, and the preference the dialog writes.

#include "nettesting.h"

#include "net/minstallerlauncher.h"
#include "net/mnetworkshell.h"
#include "net/mwinupdateavailabledlg.h"
#include "net/mwinupdatewizard.h"

#include "../support/preferencesguard.h"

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

namespace {

const QByteArray kInstaller = QByteArray("MSI installer body ") + QByteArray(3000, 'i');

class UpdateWizardTest : public NetTest
{
protected:
    void TearDown() override
    {
        for (const QString& path : m_saved)
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
        NetTest::TearDown();
    }
    // A check that found 2.60, whose list names the installer and a digest.
    void findUpdate(MWinUpdateCheckTask& task, const QByteArray& digestOf, const QByteArray& webPath = "/dl/setup.msi")
    {
        MScriptedReply list;
        list.body = "2.60\n" + webPath + "\n\n" + QCryptographicHash::hash(digestOf, QCryptographicHash::Sha256).toHex() + "\n";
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
    EXPECT_EQ(wizard.startId(), MWinUpdateWizard::Download);
    EXPECT_EQ(wizard.windowTitle(), "Software Update");
    wizard.show();
    EXPECT_EQ(wizard.currentPage()->title(), "Downloading");
    ASSERT_EQ(runToEnd(wizard), MWinUpdateWizard::Success);
    EXPECT_EQ(wizard.currentPage()->title(), "Ready to Install");
    EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Quit && Install Update");
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled() && wizard.button(QWizard::BackButton)->isVisible());
    EXPECT_EQ(m_server.requests().last().headers.value("user-agent"),
              "Updater downloading for Omnaro Algebra 1 (v2.52)");

    const QFileInfo saved(wizard.installerPath());
    EXPECT_EQ(saved.fileName(), "setup.msi");
    EXPECT_TRUE(saved.absolutePath().startsWith(QDir::tempPath()));
    EXPECT_EQ(QFileInfo(saved.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    QFile file(saved.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kInstaller);
    EXPECT_TRUE(installerMatchesDigest(saved.filePath(), wizard.installerSha256()));

    wizard.button(QWizard::FinishButton)->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST_F(UpdateWizardTest, AFailedOrChangedDownloadCannotConnect)
{
    QByteArray changed = kInstaller;
    changed[100] = 'X';
    const struct
    {
        QByteArray served;
        int status;
        QByteArray webPath;
    } cases[] = {
        { kInstaller, 404, "/dl/setup.msi" },
        { changed, 200, "/dl/setup.msi" },
        { kInstaller, 200, "/files/dl/" },    // no file name to save under
        { kInstaller, 200, "/dl/.setup.msi" }, // a hidden name
    };
    for (const auto& c : cases) {
        MWinUpdateCheckTask task;
        findUpdate(task, kInstaller, c.webPath);
        MScriptedReply installer;
        installer.status = c.status;
        installer.body = c.served;
        m_server.script(c.webPath, installer);
        MWinUpdateWizard wizard(nullptr, &task);
        ASSERT_EQ(runToEnd(wizard), MWinUpdateWizard::CannotConnect) << c.webPath.constData() << c.status;
        EXPECT_TRUE(wizard.installerPath().isEmpty());
        QWidget* page = wizard.currentPage();
        EXPECT_TRUE(shown(page, "updateAvailable"));
        EXPECT_FALSE(shown(page, "knowNothing"));
        EXPECT_FALSE(shown(page, "version"));
        EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Close");
    }
    // Nothing of a refused file stays behind.
    const QStringList left = QDir(QDir::tempPath()).entryList({ "omnaro-update-*" }, QDir::Dirs);
    for (const QString& folder : left)
        EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/" + folder + "/setup.msi")) << qPrintable(folder);
}

TEST_F(UpdateWizardTest, AManualCheckEndsOnItsOwnPages)
{
    // No host: the check fails at once.
    QSettings().remove(QStringLiteral("Network/WebHost"));
    MWinUpdateWizard offline(nullptr, nullptr);
    EXPECT_EQ(offline.startId(), MWinUpdateWizard::Check);
    ASSERT_EQ(runToEnd(offline), MWinUpdateWizard::CannotConnect);
    QWidget* page = offline.currentPage();
    EXPECT_TRUE(shown(page, "knowNothing"));
    EXPECT_TRUE(shown(page, "version"));
    EXPECT_FALSE(shown(page, "updateAvailable"));
    EXPECT_EQ(page->findChild<QLabel*>("version")->text(), "This is version 2.52.");
    EXPECT_EQ(offline.button(QWizard::FinishButton)->text(), "Close");
    EXPECT_FALSE(offline.button(QWizard::CancelButton)->isVisible());

    QSettings().setValue(QStringLiteral("Network/WebHost"), m_server.hostSetting());
    MScriptedReply list;
    list.body = "2.52\n/dl/setup.msi\n";
    m_server.script("/updates/QA1-X.txt", list);
    MWinUpdateWizard current(nullptr, nullptr);
    ASSERT_EQ(runToEnd(current), MWinUpdateWizard::UpToDate);
    EXPECT_EQ(current.currentPage()->title(), "Latest and Greatest");
    EXPECT_FALSE(current.button(QWizard::BackButton)->isEnabled() && current.button(QWizard::BackButton)->isVisible());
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
            dialog.reject();
        }
        EXPECT_EQ(m_preferences->autoCheckForUpdates, ticked ? 0 : 1);
    }
}

} // namespace
