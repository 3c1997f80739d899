#include "mapplication.h"

#include "mgenerateprogress.h"
#include "minteraction.h"
#include "proxysettings.h"

#include "questions/mdocumentlog.h"
#include "service/morrelinterface.h"
#include "questions/mdocumentpreferences.h"
#include "foundation/cobject.h"
#include "generators/mgeneratorshell.h"
#include "math/melementstyle.h"
#include "net/minstallerlauncher.h"
#include "net/mnetworkmanager.h"
#include "net/networkreplies.h"
#include "util/fonts.h"
#include "util/protectedsecret.h"
#include "svg/svgattributedefaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QNetworkProxy>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

MApplication* g_instance = nullptr;

// Every request of the program is checked against the platform's trusted
// certificates, over TLS 1.2 or later whatever the platform's library would
// still allow; nothing may turn verification off for the whole program.
void requireVerifiedTls()
{
#ifndef QT_NO_SSL
    if (!QSslSocket::supportsSsl())
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    QSslConfiguration::setDefaultConfiguration(tls);
#endif
}

// The settings file and the data folder hold the protected token, the
// proxy password's key and the log: they are the user's alone before
// anything goes in. Where that cannot be, the secrets' own checks refuse to
// keep a key there.
void makeUserFilesPrivate(const QString& dataFolder)
{
    makePrivateFolder(dataFolder);
    const QString settingsFile = QSettings().fileName();
    if (makePrivateFolder(QFileInfo(settingsFile).absolutePath()))
        makePrivateFile(settingsFile);
}

QWidget* mainWindowOfInstance()
{
    return g_instance ? g_instance->mainWindow() : nullptr;
}

} // namespace

MApplication::MApplication()
    : m_log(CString("Set_Below.txt"), kLogInfo, true)
    , m_mainWindow(nullptr)
    , m_orrelInterface(std::make_unique<MOrrelInterface>())
    , m_platformText(QStringLiteral("Win"))
{
    g_instance = this;
    // Until initialize names the log, nothing goes to a file in the current
    // folder: tests and benches make this object without starting it.
    m_log.keepLinesWhileNamed(m_log.fileName());
    MThreadDataRegistry::install(&m_threadData);
    MDocument::setCurrent(&m_document);
    setDocumentLog(&m_log);
    setDocumentPreferences(&m_preferences);
    setGeneratorShell(&mainWindowOfInstance, &runModal);
    setDocumentShell(&m_documentServices);
    setNetworkShell(&m_networkServices);
    setServiceShell(&m_serviceServices);
    setOrrelInterface(m_orrelInterface.get());
    setGenerationRunner(&runGenerateProgress);
}

MApplication::~MApplication()
{
    releaseRuntimeClassRegistry();
    setDocumentShell(nullptr);
    setOrrelInterface(nullptr);
    setServiceShell(nullptr);
    setNetworkShell(nullptr);
    setGeneratorShell(nullptr, nullptr);
    setGenerationRunner(nullptr);
    setDocumentPreferences(nullptr);
    setDocumentLog(nullptr);
    MDocument::setCurrent(nullptr);
    MThreadDataRegistry::install(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

MApplication* MApplication::instance()
{
    return g_instance;
}

void MApplication::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    // Settings and the per-user data folder are found under the names that
    // the identity sets, so it comes first.
    m_programInfo.initialize();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makeUserFilesPrivate(folder);
    m_preferences.setDefaults();
    m_preferences.load();
    // Pens are built on any thread; they read the factor, not the preferences.
    setLineThicknessFactor(m_preferences.lineThickness);
    resetDocument();
    m_document.setModified(false);
    // The markup keyword list is built by the static set-up. The SVG
    // attribute defaults are indexed here, once, before any export worker
    // simplifies a picture; the workers only read the index.
    indexSvgAttributeDefaults();

    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QStringLiteral("debug.log");
    // The folder was made above (the log cannot make it owner-only).
    makePrivateFile(path);
    m_log.setFileName(CString(path));
    m_log.installMessageHandler();
    writeLogHeader();
    startNetwork();
    checkStoredProxyPassword();
    // After the preferences, and after the log and the network, so that a
    // saved token's problems reach the program's log and its renewal can go out.
    m_orrelInterface->initialize();
    preloadPngWriter();
    // Installers that earlier runs downloaded are no use any more.
    removeEarlierInstallerFolders();
}

void MApplication::startNetwork()
{
    m_networkStarted = true;
    applyProxySettings();
    logSslSupport();
}

QNetworkAccessManager* MApplication::networkManager()
{
    if (!m_networkManager && m_networkStarted && !m_networkShutDown && QCoreApplication::instance()) {
        requireVerifiedTls();
        m_networkManager = new MNetworkManager(QCoreApplication::instance());
        if (m_chosenProxy)
            m_networkManager->setProxy(*m_chosenProxy);
    }
    return m_networkManager;
}

void MApplication::writeLogHeader()
{
    m_log.add(kLogInfo, CString(" "), true);
    m_log.add(kLogInfo, CString(" "), true);
    m_log.add(kLogInfo, CString(QString(75, QLatin1Char('-'))), true);
    m_log.add(kLogInfo, m_programInfo.productNameUtf8() + " - v" + m_programInfo.version().print(2), true);
    m_log.add(kLogInfo, CString(osDescriptionText()), true);
    m_log.addFormatted(kLogInfo, "Built with Qt %s (%s)", QT_VERSION_STR,
                       CString(QSysInfo::buildAbi()).constData());
    m_log.addFormatted(kLogInfo, "Running on Qt %s", qVersion());
}

void MApplication::applyProxySettings()
{
    QSettings settings;
    const int choice = settings.value(QStringLiteral("Proxy/ProxyChoice"), int(kProxySystem)).toInt();
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    switch (choice) {
    case kProxyNone:
        m_log.add(kLogInfo, CString("Proxy selection: None"), true);
        break;
    case kProxySystem:
        proxy = systemProxyForHost();
        if (proxy.type() == QNetworkProxy::NoProxy) {
            m_log.add(kLogInfo, CString("No system proxy detected.  Not using a proxy"), true);
        } else {
            m_log.add(kLogInfo, CString("Using the system proxy"), true);
            logProxySettings(proxy);
        }
        break;
    case kProxyCustom:
        proxy = customProxyFromSettings();
        m_log.add(kLogInfo, CString("Using a custom proxy"), true);
        logProxySettings(proxy);
        break;
    default:
        // An unknown choice leaves the manager's own behaviour in force.
        return;
    }
    m_chosenProxy = std::make_unique<QNetworkProxy>(proxy);
    if (m_networkManager)
        m_networkManager->setProxy(proxy);
}

void MApplication::checkStoredProxyPassword()
{
    m_proxyPasswordLost = false;
    const int choice = QSettings().value(QStringLiteral("Proxy/ProxyChoice"), int(kProxySystem)).toInt();
    if (choice != kProxyCustom || !storedProxyPasswordUnreadable())
        return;
    m_proxyPasswordLost = true;
    m_log.add(kLogWarning,
              CString("The stored proxy password could not be read; the proxy is used without a password until it "
                      "is entered again"),
              true);
}

bool MApplication::takeLostProxyPasswordNotice()
{
    const bool lost = m_proxyPasswordLost;
    m_proxyPasswordLost = false;
    return lost;
}

void MApplication::logProxySettings(const QNetworkProxy& proxy)
{
    m_log.add(kLogInfo, CString(proxyDescription(proxy)), true);
}

void MApplication::logSslSupport()
{
#ifndef QT_NO_SSL
    if (QSslSocket::supportsSsl()) {
        m_log.addFormatted(kLogInfo, "Using SSL library = %s (%08lX)",
                           CString(QSslSocket::sslLibraryVersionString()).constData(),
                           QSslSocket::sslLibraryVersionNumber());
        m_log.addFormatted(kLogInfo, "Qt SSL built with = %s (%08lX)",
                           CString(QSslSocket::sslLibraryBuildVersionString()).constData(),
                           QSslSocket::sslLibraryBuildVersionNumber());
        return;
    }
#endif
    // Requests to the web services then fail; none falls back to plain HTTP.
    m_log.add(kLogWarning, CString("SSL is not supported"), true);
}

void MApplication::preloadPngWriter()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    buffer.close();
}

void MApplication::shutdown()
{
    m_orrelInterface->shutdown();
    m_networkShutDown = true;
    delete m_networkManager.data();
}

bool MApplication::useUnicodeSymbols() const
{
    return ::useUnicodeSymbols();
}

void MApplication::setUseUnicodeSymbols(bool on)
{
    ::setUseUnicodeSymbols(on);
}

void MApplication::resetDocument()
{
    m_document.reset();
    m_document.setModified(false);
}

MLogFile& programLog()
{
    return MApplication::instance()->log();
}

const QString& applicationProductName()
{
    return MApplication::instance()->programInfo().productName();
}
