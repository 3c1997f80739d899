// Runs the program itself with a private data and settings folder, as a
// first run on a new machine would, and reads the log it leaves behind.

#include "util/protectedsecret.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "logtesting.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/types.h>

namespace programstartup_test {

namespace {

constexpr int kRunLimitMs = 60000;
constexpr int kPollMs = 100;
const QString kAppFolder = QStringLiteral("Tarvel Software/Omnaro Algebra 1");

class ProgramStartUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // The data folder exists and is empty; the program's own folder in it does not exist yet.
        ASSERT_TRUE(QDir().mkpath(dataHome()));
        ASSERT_TRUE(QDir().mkpath(configHome()));
    }

    QString dataHome() const { return m_root.filePath(QStringLiteral("data")); }
    QString configHome() const { return m_root.filePath(QStringLiteral("config")); }
    QString programData() const { return dataHome() + QLatin1Char('/') + kAppFolder; }
    QString settingsFile() const { return configHome() + QLatin1Char('/') + kAppFolder + QStringLiteral(".conf"); }

    // Runs the program until its window has come up and made its start-up
    // decisions (the last lines it logs by itself), then ends it: killed,
    // or sent the signal and waited for.
    void run(int signalNumber = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        environment.insert(QStringLiteral("HOME"), m_root.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : { "http_proxy", "https_proxy", "all_proxy", "ftp_proxy" })
            environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(OMNARO_PROGRAM_PATH), QStringList());
        ASSERT_TRUE(program.waitForStarted(kRunLimitMs));
        QElapsedTimer clock;
        clock.start();
        while (!startUpDone() && program.state() == QProcess::Running && clock.elapsed() < kRunLimitMs)
            program.waitForFinished(kPollMs);
        EXPECT_TRUE(startUpDone()) << program.readAllStandardError().toStdString();
        if (signalNumber == 0) {
            program.kill();
            program.waitForFinished(kRunLimitMs);
            return;
        }
        ASSERT_EQ(::kill(pid_t(program.processId()), signalNumber), 0);
        EXPECT_TRUE(program.waitForFinished(kRunLimitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kRunLimitMs);
        }
    }

    bool startUpDone() const
    {
        for (const QString& line : logLines()) {
            if (line.contains(QLatin1String("hecking for notifications")))
                return true;
        }
        return false;
    }

    QStringList logLines() const { return logLinesWithoutTimeStamps(programData() + QStringLiteral("/debug.log")); }

    QTemporaryDir m_root;
};

} // namespace

TEST_F(ProgramStartUpTest, AFirstRunMakesTheLogFolderAndWritesTheRunHeader)
{
    EXPECT_FALSE(QFileInfo::exists(programData()));
    run();
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.at(0), "(I)  ");
    EXPECT_EQ(lines.at(1), "(I)  ");
    EXPECT_EQ(lines.at(2), QStringLiteral("(I) ") + QString(75, QLatin1Char('-')));
    EXPECT_EQ(lines.at(3), "(I) Omnaro Algebra 1 - v2.52");
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("(I) "))) << lines.at(4).toStdString();
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("(I) Built with Qt " QT_VERSION_STR " ("))) << lines.at(5).toStdString();
    EXPECT_TRUE(lines.at(6).startsWith(QStringLiteral("(I) Running on Qt "))) << lines.at(6).toStdString();
    EXPECT_EQ(lines.at(7), "(I) No system proxy detected.  Not using a proxy");
    EXPECT_TRUE(lines.at(8).startsWith(QStringLiteral("(I) Using SSL library = "))
                || lines.at(8) == QStringLiteral("(W) SSL is not supported"))
        << lines.at(8).toStdString();
    // The window came up and decided on the update check (the closing line
    // is the main window's test's).
    EXPECT_TRUE(lines.contains("(I) Never checked for updates.  Checking now..."));
    EXPECT_TRUE(lines.contains("(I) Not checking for notifications because we're checking for updates."));
}

TEST_F(ProgramStartUpTest, ACustomProxyPasswordReachesTheLogOnlyAsAsterisks)
{
    // The password is stored as the proxy dialog stores it: encrypted under
    // the user's key, which the program finds in its data folder.
    const QString password = QStringLiteral("s3cret-Pa55");
    const QByteArray design = encodeProxyPassword(password);
    ASSERT_FALSE(design.isEmpty());
    ASSERT_TRUE(QDir().mkpath(programData()));
    ASSERT_TRUE(QFile::copy(proxyKeyPath(), programData() + QStringLiteral("/proxy.key")));
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Proxy"));
        settings.setValue(QStringLiteral("ProxyChoice"), 2);
        settings.setValue(QStringLiteral("HostName"), QStringLiteral("proxy.example"));
        settings.setValue(QStringLiteral("Port"), 3128);
        settings.setValue(QStringLiteral("Type"), 1);
        settings.setValue(QStringLiteral("UserName"), QStringLiteral("teacher"));
        settings.setValue(QStringLiteral("Design"), design);
    }
    run();
    const QStringList lines = logLines();
    const int custom = lines.indexOf(QStringLiteral("(I) Using a custom proxy"));
    ASSERT_GE(custom, 0);
    ASSERT_LT(custom + 1, lines.size());
    EXPECT_EQ(lines.at(custom + 1),
              "(I) Host: 'proxy.example'  /  Port: 3128  /  Type: HTTP  /  User Name: 'teacher'  /  Password: '***'");
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(password));
}

TEST_F(ProgramStartUpTest, ItsFilesAreTheUsersAloneAndEarlierDownloadsGo)
{
    // An installer folder that an earlier run left behind.
    const QString earlier = QDir::tempPath() + QStringLiteral("/omnaro-update-Old123");
    ASSERT_TRUE(QDir().mkpath(earlier));
    QFile installer(earlier + QStringLiteral("/setup.msi"));
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    installer.close();

    // A umask that would leave new files readable by all.
    const mode_t before = ::umask(022);
    run();
    ::umask(before);

    const struct
    {
        QString path;
        int mode;
    } expected[] = {
        { programData(), 0700 },
        { programData() + QStringLiteral("/debug.log"), 0600 },
        { QFileInfo(settingsFile()).absolutePath(), 0700 },
        { settingsFile(), 0600 },
    };
    for (const auto& e : expected) {
        struct stat info;
        ASSERT_EQ(::lstat(QFile::encodeName(e.path).constData(), &info), 0) << qPrintable(e.path);
        EXPECT_EQ(int(info.st_mode & 0777), e.mode) << qPrintable(e.path);
    }
    EXPECT_FALSE(QFileInfo::exists(earlier));
}

// Ended by TERM (a session or a script that stops it) or INT (Ctrl+C in the
// terminal the run script starts it from), the program quits as its Exit
// command does: the window's settings are saved whole, the log ends as a
// normal run's. A second run's settings file from the first stays whole.
TEST_F(ProgramStartUpTest, TermAndIntQuitAsExitDoesAndSaveTheSettings)
{
    const struct
    {
        int signalNumber;
        const char* name;
    } signalsSent[] = { { SIGTERM, "SIGTERM" }, { SIGINT, "SIGINT" }, { SIGTERM, "SIGTERM" } };
    for (const auto& sent : signalsSent) {
        SCOPED_TRACE(sent.name);
        QFile::remove(programData() + QStringLiteral("/debug.log"));
        run(sent.signalNumber);
        ASSERT_GT(QFileInfo(settingsFile()).size(), 0);
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.status(), QSettings::NoError);
        for (const char* key : { "mwGeometry", "mwState", "dwSplitterGeometry", "dwSplitterState", "zoom",
                                 "topicOrder", "lastDir" })
            EXPECT_TRUE(settings.contains(QLatin1String(key))) << key;
        EXPECT_EQ(settings.value(QStringLiteral("zoom")).toInt(), 100);
        const QStringList lines = logLines();
        EXPECT_TRUE(lines.contains(QStringLiteral("(I) %1 received: quitting without asking about unsaved changes")
                                       .arg(QLatin1String(sent.name))))
            << lines.join(QLatin1Char('\n')).toStdString();
        // Nothing was changed, so nothing was discarded.
        EXPECT_FALSE(lines.contains(QStringLiteral("(I) The changes to the modified assignment were discarded")));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), QStringLiteral("(I) Program ending normally."));
    }
}

}  // namespace programstartup_test
