#pragma once

// The one application object: built by the static set-up before main runs,
// it owns the program-wide state that every subsystem reaches directly: the
// per-thread data registry, the program identity, the open assignment, the
// preferences, the log, the network access manager and the online service
// client.

#include "mpreferences.h"
#include "mshelldocumentservices.h"
#include "mshellnetworkservices.h"
#include "mshellserviceservices.h"
#include "programinfo.h"

#include "document/mdocument.h"
#include "foundation/mlogfile.h"
#include "util/mthreaddataregistry.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>

#include <memory>

class MOrrelInterface;
class QNetworkProxy;
class QWidget;

class MApplication
{
public:
    MApplication();
    ~MApplication();
    MApplication(const MApplication&) = delete;
    MApplication& operator=(const MApplication&) = delete;

    // Null before the static set-up has built the object.
    static MApplication* instance();

    // Called once by main after the Qt application exists; later calls do
    // nothing. Brings everything up in its fixed order (see the source).
    void initialize();
    void writeLogHeader();
    // The network steps of initialize: the proxy and the SSL report. The
    // one network manager is made at its first use after this (its bearer
    // plugins and the TLS set-up cost start-up time that the first window
    // does not need) and takes the chosen proxy then.
    void startNetwork();
    // Reads the group "Proxy" and sets the network manager's proxy; called
    // again by the proxy dialog after it stored new values.
    void applyProxySettings();
    void logProxySettings(const QNetworkProxy& proxy);
    // At start-up: a password stored for the custom proxy in use that can
    // no longer be read is logged (never the password) and kept for the
    // main window to tell the user once (takeLostProxyPasswordNotice).
    void checkStoredProxyPassword();
    // True once after checkStoredProxyPassword found the password lost.
    bool takeLostProxyPasswordNotice();
    void logSslSupport();
    // Writes one tiny PNG into memory so that the PNG writer is loaded at start-up.
    static void preloadPngWriter();
    // Deletes the objects that live on the Qt application (the network
    // manager), in order; main calls it before the Qt application goes.
    void shutdown();

    ProgramInfo& programInfo() { return m_programInfo; }
    const ProgramInfo& programInfo() const { return m_programInfo; }
    MDocument& document() { return m_document; }
    MPreferences& preferences() { return m_preferences; }
    MLogFile& log() { return m_log; }
    MThreadDataRegistry& threadDataRegistry() { return m_threadData; }
    // Null before the network is started and after shutdown; made here at
    // the first call in between.
    QNetworkAccessManager* networkManager();
    QString logFilePath() const { return m_log.fileName().toQString(); }

    // The parent of dialogs opened from anywhere; null until main sets it.
    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    MOrrelInterface& orrelInterface() { return *m_orrelInterface; }

    // Math symbols as Unicode characters of the text face instead of the
    // Symbol font; set only while no worker renders symbols.
    bool useUnicodeSymbols() const;
    void setUseUnicodeSymbols(bool on);

    // The "OS" value of the identity sent to the online service.
    const QString& platformText() const { return m_platformText; }

    // Puts the document back to a new empty assignment built from the
    // preferences.
    void resetDocument();

private:
    MThreadDataRegistry m_threadData;
    MShellDocumentServices m_documentServices;
    MShellNetworkServices m_networkServices;
    MShellServiceServices m_serviceServices;
    ProgramInfo m_programInfo;
    MDocument m_document;
    MPreferences m_preferences;
    MLogFile m_log;
    QWidget* m_mainWindow;
    // Owned by the Qt application; the guard clears once it is deleted.
    QPointer<QNetworkAccessManager> m_networkManager;
    // The proxy that applyProxySettings chose, for a manager made later;
    // none chosen leaves the manager's own.
    std::unique_ptr<QNetworkProxy> m_chosenProxy;
    bool m_networkStarted = false;
    bool m_proxyPasswordLost = false;
    bool m_networkShutDown = false;
    std::unique_ptr<MOrrelInterface> m_orrelInterface;
    QString m_platformText;
    bool m_initialized = false;
};

// The program log of the application object.
MLogFile& programLog();
// The product name of the application object's program.
const QString& applicationProductName();
