/*
 * Gives the networking code access to the application object's services, identity and preferences,
 * and to modal dialogs, links and message boxes. Nothing is cached, so each call sees the
 * application's current values. The application object must exist before a method that reads it is
 * called.
 */
#include "mshellnetworkservices.h"

#include "mapplication.h"
#include "minteraction.h"

#include <QDesktopServices>

QNetworkAccessManager* MShellNetworkServices::networkManager() const
{
    return MApplication::instance()->networkManager();
}

QString MShellNetworkServices::productName() const
{
    return applicationProductName();
}

MVersion MShellNetworkServices::programVersion() const
{
    return MApplication::instance()->programInfo().version();
}

QString MShellNetworkServices::updateListPath() const
{
    return MApplication::instance()->programInfo().updateListPath();
}

QUrl MShellNetworkServices::updatePage() const
{
    return QUrl(MApplication::instance()->programInfo().updateDetailsPage());
}

int MShellNetworkServices::notificationProductBit() const
{
    // The family's edition codes: qa1 1, qpa 2, qa2 4, qg 8, qc 16, qpc 32.
    switch (MApplication::instance()->programInfo().edition()) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 8;
    case 4: return 4;
    case 5: return 32;
    case 6: return 16;
    default: return 0;
    }
}

QString MShellNetworkServices::platformText() const
{
    return MApplication::instance()->platformText();
}

void MShellNetworkServices::setLastUpdateCheck(const QDate& day)
{
    MApplication::instance()->preferences().lastUpdateCheck = day;
}

void MShellNetworkServices::setNextNotificationCheck(const QDate& day)
{
    MApplication::instance()->preferences().nextNotificationCheck = day;
}

void MShellNetworkServices::setAutoCheckForUpdates(bool on)
{
    MApplication::instance()->preferences().autoCheckForUpdates = on ? 1 : 0;
}

MLogFile* MShellNetworkServices::log() const
{
    // The log stays the application's own; callers must not delete it.
    return &MApplication::instance()->log();
}

QWidget* MShellNetworkServices::dialogParent() const
{
    return MApplication::instance()->mainWindow();
}

int MShellNetworkServices::runDialog(QDialog& dialog)
{
    return runModal(dialog);
}

QMessageBox::StandardButton MShellNetworkServices::ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                       const QString& text, QMessageBox::StandardButtons buttons)
{
    return askUser(parent, icon, title, text, buttons);
}

void MShellNetworkServices::openUrl(const QUrl& url)
{
    // An invalid address, which includes an empty one, is dropped without a message.
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
