#pragma once

// Asks the maker's web host whether a newer version of this edition exists:
// fetches the edition's update list (the newest version; the installer's
// path on the web host and on the download host; the installer's SHA-256 in
// 64 hex digits, which older programs ignore), compares the version with the
// running one, records the day of a usable check and reports one outcome.
// A list that names a path a reply may not name (net/mnetworkshell.h), whose
// version cannot be read or whose text is damaged is not usable. A check
// that fails says why (failureText).

#include "foundation/mversion.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome { NoOutcome = 0, UpdateAvailable = 1, UpToDate = 2, Cancelled = 3, Failed = 4 };
    Q_ENUM(Outcome)

    // The update list is a few short lines.
    static constexpr qint64 kMaxListBytes = 64 * 1024;
    static constexpr int kMinPathLength = 5;

    explicit MWinUpdateCheckTask(QObject* parent = nullptr);
    ~MWinUpdateCheckTask() override;

    void start();
    // The installer's address: the download host's path when the list
    // names one and the download host is set, else the web host's path.
    QUrl downloadUrl() const;

    Outcome outcome() const { return m_outcome; }
    const MVersion& latestVersion() const { return m_latestVersion; }
    const QString& webPath() const { return m_webPath; }
    const QString& downloadPath() const { return m_downloadPath; }
    // The installer's SHA-256 as 32 bytes; empty when the list gave none.
    const QByteArray& installerSha256() const { return m_installerSha256; }
    // Why the check failed, for the user; empty unless it did.
    const QString& failureText() const { return m_failureText; }

    static QString noUpdateServerText();

signals:
    void finished(MWinUpdateCheckTask::Outcome outcome);
    void updateAvailable();

public slots:
    void cancel();

protected slots:
    void requestFinished();

private:
    void finish(Outcome outcome);
    void fail(const QString& reason);

    bool m_cancelled = false;
    QNetworkReply* m_reply = nullptr;
    Outcome m_outcome = NoOutcome;
    MVersion m_latestVersion;
    QString m_webPath;
    QString m_downloadPath;
    QByteArray m_installerSha256;
    QString m_failureText;
};
