#pragma once

// What the networking code needs of the application shell, which sits above
// it: the program's one network manager, the edition's identity, the two
// preference dates it records, the log, the parent of its dialogs, the one
// path through which dialogs and questions run modally, and the browser.
// The shell installs its services when the application object is built;
// until then no manager exists, so nothing is ever sent.
//
// The maker's hosts are settings ("Network/WebHost", "Network/DownloadHost",
// each a host name or host:port) with no built-in value: without one, no
// request is built.

#include "foundation/mversion.h"

#include <QMessageBox>
#include <QString>
#include <QUrl>

class MLogFile;
class QDate;
class QDialog;
class QNetworkAccessManager;
class QWidget;

class MNetworkShell
{
public:
    virtual ~MNetworkShell() = default;

    // Null while there is none: every request then fails at once.
    virtual QNetworkAccessManager* networkManager() const = 0;
    // The edition's full product name and the program version.
    virtual QString productName() const = 0;
    virtual MVersion programVersion() const = 0;
    // The update list's path on the web host ("/updates/QA1-X.txt").
    virtual QString updateListPath() const = 0;
    // The edition's update page on the maker's web site.
    virtual QUrl updatePage() const = 0;
    // The edition's bit in a notification's product set; 0 for none.
    virtual int notificationProductBit() const = 0;
    // The platform text ("Win").
    virtual QString platformText() const = 0;
    virtual void setLastUpdateCheck(const QDate& day) = 0;
    virtual void setNextNotificationCheck(const QDate& day) = 0;
    // The preference "Auto check for updates".
    virtual void setAutoCheckForUpdates(bool on) = 0;
    // Null when there is no log.
    virtual MLogFile* log() const = 0;
    virtual QWidget* dialogParent() const = 0;
    virtual int runDialog(QDialog& dialog) = 0;
    virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) = 0;
    // Hands the address to the user's web browser.
    virtual void openUrl(const QUrl& url) = 0;
};

// The installed services, or a stand-in without manager, names or log.
MNetworkShell& networkShell();
// Installs the services (not owned); null puts the stand-in back.
void setNetworkShell(MNetworkShell* shell);

// The settings that name the maker's hosts; empty when not set.
QString configuredWebHost();
QString configuredDownloadHost();

// An http address on a host of the settings ("name" or "name:port") with
// the given path; an empty url when the host is missing or malformed, or the
// path is not one that a reply may name (isSafeServerPath). Built part by
// part, so no text of the path can change the host or add a user.
QUrl hostUrl(const QString& hostSetting, const QString& path);
// One leading "/", no "." or ".." segment, and no "\", "@", "?", "#", NUL or
// other control character, also once every percent escape is decoded: the
// only paths taken from a server's reply.
bool isSafeServerPath(const QString& path);
// Whether the address lies on the host of the setting (name and port).
bool isOnHost(const QUrl& url, const QString& hostSetting);

// "<purpose><product name> (v<version>)", the user agents of every request
// to the maker's hosts.
QString userAgentFor(const QString& purpose);
// Logs one line at the information level when there is a log.
void logNetworkInfo(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
