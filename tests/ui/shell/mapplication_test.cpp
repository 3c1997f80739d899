/*
 * Checks how the application object turns the stored proxy settings into a proxy on its network
 * manager, and what it logs on the way. The fixture writes the "Proxy" group and calls
 * applyProxySettings(); the tests then read back the log file and the manager's proxy. The
 * application object is one shared instance, so its manager and proxy carry over from test to
 * test, and just the log name and the settings group are put back. The tests without the fixture
 * call the proxy helper functions directly, or look at the per-thread registry and the symbol
 * switch.
 */
#include "ui/mapplication.h"
#include "util/protectedsecret.h"
#include "ui/proxysettings.h"

#include "util/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

#include "logtesting.h"

#include <gtest/gtest.h>

namespace mapplication_test {

namespace {


// The application object's network started, its log pointed at a fresh
// file for each test, and the settings group "Proxy" cleared around each
// test. (The whole start-up runs in the program start-up test, under a data
// folder of its own.)
class ApplicationTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of this fixture. The variables are not put back, so they
    // stay unset for the rest of the process.
    static void SetUpTestSuite()
    {
        // The system proxy comes from the environment on this platform.
        for (const char* name : { "http_proxy", "https_proxy", "all_proxy", "ftp_proxy" })
            qunsetenv(name);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The old name has to be read before it is replaced below; TearDown() gives it back to the
        // shared log.
        m_savedLogName = app().log().fileName();
        app().log().setFileName(CString(m_folder.filePath(QStringLiteral("test.log"))));
        // The group is emptied before the network starts, because the start applies and logs the
        // stored choice. Without a stored choice it takes the system proxy.
        QSettings().remove(QStringLiteral("Proxy"));
        app().startNetwork();
        // Comes last because starting the network writes log lines of its own. Each test body so
        // begins with an empty log.
        clearLog();
    }
    void clearLog() { QFile::remove(m_folder.filePath(QStringLiteral("test.log"))); }
    void TearDown() override
    {
        QSettings().remove(QStringLiteral("Proxy"));
        app().log().setFileName(m_savedLogName);
    }

    // The application object must exist before these tests run; they look it up and do not create
    // it.
    static MApplication& app() { return *MApplication::instance(); }

    // The log's lines, each without its time stamp.
    QStringList logLines() const
    {
        // A missing file reads as an empty list, so a log just cleared and a log without lines
        // look the same to the tests.
        return logLinesWithoutTimeStamps(m_folder.filePath(QStringLiteral("test.log")));
    }

    // Fills the "Proxy" group as a saved custom proxy would. The port is 32 bits wide so that a
    // test can store a number too large for a real port.
    static void storeProxy(int choice, int type, const QString& password, quint32 port = 8080)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        settings.setValue(QStringLiteral("ProxyChoice"), choice);
        settings.setValue(QStringLiteral("HostName"), QStringLiteral("proxy.example"));
        settings.setValue(QStringLiteral("Port"), port);
        settings.setValue(QStringLiteral("Type"), type);
        settings.setValue(QStringLiteral("UserName"), QStringLiteral("teacher"));
        // An empty password takes the key away instead of storing an encoded empty text. This also
        // clears the password of an earlier case in the same test: the case expecting "Password:
        // ''" runs right after the one that stored "s3cret%1".
        if (password.isEmpty())
            settings.remove(QStringLiteral("Design"));
        else
            settings.setValue(QStringLiteral("Design"), encodeProxyPassword(password));
    }

private:
    // Belongs to one test, since the framework builds a new fixture object for each. It is deleted
    // after TearDown(), when the log already points elsewhere.
    QTemporaryDir m_folder;
    CString m_savedLogName;
};

} // namespace

TEST_F(ApplicationTest, TheNetworkManagerIsMadeOnceOnTheQtApplication)
{
    QNetworkAccessManager* manager = app().networkManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->parent(), QCoreApplication::instance());
    // SetUp() has started the network once already and cleared its lines. This second start must
    // keep the same manager, and it writes the lines checked below.
    app().startNetwork();
    EXPECT_EQ(app().networkManager(), manager);
    // The proxy line, then the SSL report.
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), "(I) No system proxy detected.  Not using a proxy");
#ifndef QT_NO_SSL
    if (QSslSocket::supportsSsl()) {
        // With SSL the report has two lines, so three in all with the proxy line. Without it a
        // single warning follows the proxy line, which is checked after the early return.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("(I) Using SSL library = "))) << lines.at(1).toStdString();
        EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("(I) Qt SSL built with = "))) << lines.at(2).toStdString();
        EXPECT_EQ(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
        return;
    }
#endif
    EXPECT_EQ(lines.at(1), "(W) SSL is not supported");
}

TEST_F(ApplicationTest, ProxyChoicesAreLoggedAndApplied)
{
    // Choice 0 means no proxy, 1 the system's and 2 the custom one; for the custom one, type 0 is
    // SOCKS5 and 1 is HTTP. The password "s3cret%1" holds a placeholder sign, which must reach the
    // manager unchanged and must not disturb the logged text.
    const struct
    {
        int choice;
        int type;
        const char* password;
        QNetworkProxy::ProxyType applied;
        QStringList lines;
    } cases[] = {
        { 0, 0, "", QNetworkProxy::NoProxy, { "(I) Proxy selection: None" } },
        { 1, 0, "", QNetworkProxy::NoProxy, { "(I) No system proxy detected.  Not using a proxy" } },
        { 2, 1, "s3cret%1",
          QNetworkProxy::HttpProxy,
          { "(I) Using a custom proxy",
            "(I) Host: 'proxy.example'  /  Port: 8080  /  Type: HTTP  /  User Name: 'teacher'  /  Password: '***'" } },
        { 2, 1, "",
          QNetworkProxy::HttpProxy,
          { "(I) Using a custom proxy",
            "(I) Host: 'proxy.example'  /  Port: 8080  /  Type: HTTP  /  User Name: 'teacher'  /  Password: ''" } },
        { 2, 0, "pw",
          QNetworkProxy::Socks5Proxy,
          { "(I) Using a custom proxy",
            "(I) Host: 'proxy.example'  /  Port: 8080  /  Type: SOCKS5  /  User Name: 'teacher'  /  Password: '***'" } },
    };
    for (const auto& c : cases) {
        // The whole log is compared, so lines from SetUp() or the case before would make this one
        // fail.
        clearLog();
        storeProxy(c.choice, c.type, QString::fromLatin1(c.password));
        app().applyProxySettings();
        EXPECT_EQ(logLines().join(QLatin1Char('\n')).toStdString(), c.lines.join(QLatin1Char('\n')).toStdString())
            << c.choice << " " << c.type;
        EXPECT_EQ(app().networkManager()->proxy().type(), c.applied) << c.choice << " " << c.type;
        if (*c.password) {
            EXPECT_EQ(app().networkManager()->proxy().password(), c.password);
        }
    }
}

TEST_F(ApplicationTest, AManagerMadeAfterTheProxyChoiceTakesTheChosenProxy)
{
    // The manager is made at its first use; the proxy chosen at start-up,
    // before any manager existed, must reach it then.
    delete app().networkManager();
    // The order matters: the proxy is applied while no manager exists, and the manager is asked
    // for afterwards. Asking first would only repeat the table test above.
    storeProxy(2, 1, QStringLiteral("pw"));
    app().applyProxySettings();
    QNetworkAccessManager* manager = app().networkManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(manager->proxy().hostName(), "proxy.example");
    EXPECT_EQ(manager->proxy().password(), "pw");
    EXPECT_EQ(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
}

TEST_F(ApplicationTest, AnUnknownProxyChoiceChangesNothingAndLogsNothing)
{
    // A custom HTTP proxy is applied first so that "unchanged" can be told apart. Had choice 7
    // been treated as no proxy, the type would be NoProxy; as a custom proxy of type 0, it would
    // be Socks5Proxy.
    storeProxy(2, 1, QString());
    app().applyProxySettings();
    // Drops the lines of the valid choice, so that a line found later can only come from choice 7.
    clearLog();
    storeProxy(7, 0, QString());
    app().applyProxySettings();
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(app().networkManager()->proxy().type(), QNetworkProxy::HttpProxy);
}

TEST_F(ApplicationTest, TheCustomProxyComesFromTheSettings)
{
    // The stored port is 68664, whose low 16 bits are 3128. The letters outside ASCII check that
    // the password survives encoding and decoding.
    storeProxy(2, 0, QStringLiteral("pässwörd"), 65536 + 3128);
    const QNetworkProxy proxy = customProxyFromSettings();
    EXPECT_EQ(proxy.type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(proxy.hostName(), "proxy.example");
    EXPECT_EQ(proxy.port(), 3128); // cut to 16 bits
    EXPECT_EQ(proxy.user(), "teacher");
    EXPECT_EQ(proxy.password(), QStringLiteral("pässwörd"));
    // The password is stored only in its encrypted form.
    const QByteArray stored = QSettings().value(QStringLiteral("Proxy/Design")).toByteArray();
    EXPECT_FALSE(stored.contains(QStringLiteral("pässwörd").toUtf8()));

    // A missing password and one that cannot be decoded both read as empty.
    QSettings().remove(QStringLiteral("Proxy/Design"));
    EXPECT_TRUE(customProxyFromSettings().password().isEmpty());
    QSettings().setValue(QStringLiteral("Proxy/Design"), QByteArray("not an encrypted password"));
    EXPECT_TRUE(customProxyFromSettings().password().isEmpty());
}

TEST(ProxySettingsTest, TheSystemProxyPrefersSocks5ThenHttp)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, QStringLiteral("http.example"), 80);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.example"), 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, QStringLiteral("cache.example"), 3128);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    // SOCKS5 wins even when it is offered after HTTP, and plain HTTP wins over a caching proxy
    // offered before it. A caching proxy alone, a "no proxy" entry alone and an empty list all end
    // in no proxy.
    const struct
    {
        QList<QNetworkProxy> offered;
        QString host;
        QNetworkProxy::ProxyType type;
    } cases[] = {
        { { http, socks }, "socks.example", QNetworkProxy::Socks5Proxy },
        { { caching, http }, "http.example", QNetworkProxy::HttpProxy },
        { { none, http }, "http.example", QNetworkProxy::HttpProxy },
        { { caching }, "", QNetworkProxy::NoProxy },
        { { none }, "", QNetworkProxy::NoProxy },
        { {}, "", QNetworkProxy::NoProxy },
    };
    for (const auto& c : cases) {
        const QNetworkProxy chosen = chooseSystemProxy(c.offered);
        EXPECT_EQ(chosen.type(), c.type) << c.host.toStdString();
        EXPECT_EQ(chosen.hostName(), c.host);
        // The result must be blank here, so that nothing of a rejected offer, such as port 3128 of
        // the caching proxy, comes through.
        if (c.type == QNetworkProxy::NoProxy) {
            EXPECT_EQ(chosen.port(), 0);
            EXPECT_TRUE(chosen.user().isEmpty() && chosen.password().isEmpty());
        }
    }
}

TEST(ProxySettingsTest, DescriptionsNameTheTypeAndHideThePassword)
{
    const struct
    {
        QNetworkProxy::ProxyType type;
        const char* name;
    } names[] = {
        { QNetworkProxy::Socks5Proxy, "SOCKS5" },        { QNetworkProxy::HttpProxy, "HTTP" },
        { QNetworkProxy::HttpCachingProxy, "Http-caching" }, { QNetworkProxy::FtpCachingProxy, "Ftp-caching" },
        { QNetworkProxy::DefaultProxy, "Default" },      { QNetworkProxy::NoProxy, "None" },
    };
    for (const auto& n : names)
        EXPECT_EQ(proxyTypeName(n.type), n.name);
    // 42 is outside the values of the proxy type enumeration.
    EXPECT_EQ(proxyTypeName(42), "Unknown");

    // A "%" in a name is text, not a placeholder.
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("h%2"), 3128, QStringLiteral("u%5"),
                              QStringLiteral("%1secret"));
    // If the text were built by chained arg() calls, the "%2" of the host could be taken for the
    // next placeholder and swallow another value.
    const QString text = proxyDescription(proxy);
    EXPECT_EQ(text, "Host: 'h%2'  /  Port: 3128  /  Type: HTTP  /  User Name: 'u%5'  /  Password: '***'");
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
}

TEST(ApplicationObjectTest, HoldsThePerThreadRegistryAndTheSymbolSwitch)
{
    MApplication& app = *MApplication::instance();
    // Compares addresses: current() must return the application's own registry and not an equal
    // one.
    EXPECT_EQ(&MThreadDataRegistry::current(), &app.threadDataRegistry());
    EXPECT_EQ(app.threadDataRegistry().forCurrentThread()->threadFont, &defaultFont());
    EXPECT_EQ(app.platformText(), "Win");
    EXPECT_FALSE(app.useUnicodeSymbols());
    // Set through the application and read through the free function, which shows that both use
    // the same switch. It is turned off again because later tests share the application object.
    app.setUseUnicodeSymbols(true);
    EXPECT_TRUE(useUnicodeSymbols());
    app.setUseUnicodeSymbols(false);
    EXPECT_FALSE(useUnicodeSymbols());
}

}  // namespace mapplication_test
