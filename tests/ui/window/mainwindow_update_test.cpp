// The program's update path end to end, as a new user meets it: started
// with settings that point at a local HTTPS server, the main window's
// start-up check finds a newer version, "Update Now" downloads the
// installer, and "Quit && Install Update" hands the verified file to the
// launcher and closes the window. A file changed after the download is
// never handed over.

#include "windowtesting.h"

#include "support/localhttpsserver.h"
#include "support/scriptedinteraction.h"

#include "net/minstallerlauncher.h"
#include "net/mwinupdatewizard.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>

#include <memory>

namespace mainwindow_update_test {

namespace {

// Stands in for the real launcher for as long as it lives: the constructor registers the object
// and the destructor puts nullptr back. No installer runs during the tests, and the paths stay
// readable in launched. launch() returns true, so the caller goes on as after a successful start.
class RecordingLauncher : public MInstallerLauncher
{
public:
    RecordingLauncher() { setInstallerLauncher(this); }
    ~RecordingLauncher() override { setInstallerLauncher(nullptr); }
    bool launch(const QString& installerPath) override
    {
        launched << installerPath;
        return true;
    }
    QStringList launched;
};

// 10 + 5000 = 5010 bytes. The same constant feeds the scripted download, the published hash and
// the final comparison, so changing it keeps all three in step.
const QByteArray kInstaller = QByteArray("installer ") + QByteArray(5000, 'z');

class MainWindowUpdateTest : public ProgramDocumentTest
{
protected:
    void SetUp() override
    {
        ProgramDocumentTest::SetUp();
        QSettings().clear();
        ASSERT_TRUE(MLocalHttpsServer::trustTestAuthority()) << qPrintable(MLocalHttpsServer::setUpError());
        ASSERT_TRUE(m_server.start());
        app().startNetwork();
        // Without this a proxy configured on the machine could take the requests meant for the
        // local server.
        app().networkManager()->setProxy(QNetworkProxy::NoProxy);
        QSettings().setValue(QStringLiteral("Network/WebHost"), m_server.hostSetting());
        MScriptedReply list;
        // The list holds the version, the download path, an empty line and the SHA-256 in hex. The
        // path must equal the one scripted below, and the hash must be that of kInstaller, or the
        // download would not verify.
        list.body = "2.60\n/dl/setup.msi\n\n" + QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256).toHex() + "\n";
        m_server.script("/updates/QA1-X.txt", list);
        MScriptedReply installer;
        installer.body = kInstaller;
        m_server.script("/dl/setup.msi", installer);
        m_preferences->autoCheckForUpdates = 1;
        // A null date means no check has been made yet, so the start-up check is due.
        m_preferences->lastUpdateCheck = QDate();
        m_preferences->showNotifications = 0;
    }
    void TearDown() override
    {
        // Removes the whole folder around each file handed over. This has to happen here, while
        // m_launcher still holds the paths.
        for (const QString& path : m_launcher.launched)
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QSettings().clear();
        ProgramDocumentTest::TearDown();
    }

    MLocalHttpsServer m_server;
    RecordingLauncher m_launcher;
};

TEST_F(MainWindowUpdateTest, ANewUserIsOfferedTheUpdateAndTheVerifiedInstallerIsHandedOver)
{
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) { dialog.accept(); });
    // The steps answer the dialogs in order, so the cast relies on the second dialog being the
    // wizard. Finish is clicked only once the download has reached the Success page.
    script.onDialog([](QDialog& dialog) {
        auto& wizard = static_cast<MWinUpdateWizard&>(dialog);
        wizard.show();
        ASSERT_TRUE(waitUntil([&] { return wizard.currentId() == MWinUpdateWizard::Success; }));
        wizard.button(QWizard::FinishButton)->click();
    });
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    window->applicationStartup();
    ASSERT_TRUE(waitUntil([&] { return !m_launcher.launched.isEmpty(); }));

    EXPECT_EQ(script.shown(), QStringList({ "Update Available", "Software Update" }));
    EXPECT_TRUE(script.unexpected().isEmpty());
    ASSERT_EQ(m_launcher.launched.size(), 1);
    // Reads the file at the very path handed over, which shows that the bytes are intact and still
    // on disk at that moment.
    QFile installer(m_launcher.launched.first());
    ASSERT_TRUE(installer.open(QIODevice::ReadOnly));
    EXPECT_EQ(installer.readAll(), kInstaller);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(logLines().contains("(I) Starting installer for new version and quitting"));
    EXPECT_EQ(m_preferences->lastUpdateCheck, QDate::currentDate());
}

TEST_F(MainWindowUpdateTest, AnInstallerChangedAfterItsCheckIsNotStarted)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("setup.msi");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Eight extra bytes make 5018, while the hash passed below is still that of the 5010 original
    // ones.
    file.write(kInstaller + "tampered");
    file.close();
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    // Shown first, because a window never shown would be invisible anyway and the last check could
    // not tell that it stayed open.
    window->show();
    window->closeAndRunInstaller(path, QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256));
    EXPECT_TRUE(m_launcher.launched.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

} // namespace

}  // namespace mainwindow_update_test
