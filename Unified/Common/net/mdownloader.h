#pragma once

// A small modal dialog that turns a running transfer into a blocking call:
// exec returns when the reply has ended or the user closed the dialog. It is
// shown only after showDelay milliseconds (never when negative), so a quick
// transfer shows no window at all, and while it waits it keeps the event
// loop running without user input.

#include "mfixedsizedialog.h"
#include "mnetworkreplyinfo.h"

#include <QList>
#include <QPointer>
#include <QSslError>

class QAuthenticator;
class QLabel;
class QNetworkReply;
class QProgressBar;
class QPushButton;

class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // The longest slice of the wait before the dialog shows.
    static constexpr int kWaitSliceMs = 100;

    MDownloader(QNetworkReply* reply, QWidget* parent);

    bool autoClose = true;
    int showDelay = 0;

    QLabel* statusLabel() const { return m_status; }
    QLabel* detailsLabel() const { return m_details; }
    QProgressBar* progressBar() const { return m_progressBar; }

public slots:
    // 1 when the transfer ended without error and the dialog closed itself
    // or the user pressed "OK" after it; 0 otherwise.
    int exec() override;

signals:
    void transferEnded();

protected slots:
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replySslErrors(const QList<QSslError>& errors);
    void replyFinished();

private slots:
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    void showProgress(const QString& status, qint64 done, qint64 total);
    int successResult() const;

    QPointer<QNetworkReply> m_reply;
    bool m_finished = false;
    MNetworkReplyInfo m_replyInfo;
    QLabel* m_status;
    QProgressBar* m_progressBar;
    QLabel* m_details;
    QPushButton* m_cancelButton;
    QPushButton* m_okButton;
};
