#pragma once

// The application shell's side of what the networking code asks of it
// (net/mnetworkshell.h): the application object's network manager, the
// edition's identity and update page, the preference dates, the log, the
// main window as parent and the interaction layer for modal runs.

#include "net/mnetworkshell.h"

class MShellNetworkServices : public MNetworkShell
{
public:
    QNetworkAccessManager* networkManager() const override;
    QString productName() const override;
    MVersion programVersion() const override;
    QString updateListPath() const override;
    QUrl updatePage() const override;
    int notificationProductBit() const override;
    QString platformText() const override;
    void setLastUpdateCheck(const QDate& day) override;
    void setNextNotificationCheck(const QDate& day) override;
    void setAutoCheckForUpdates(bool on) override;
    MLogFile* log() const override;
    QWidget* dialogParent() const override;
    int runDialog(QDialog& dialog) override;
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) override;
    void openUrl(const QUrl& url) override;
};
