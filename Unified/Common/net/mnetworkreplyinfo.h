#pragma once

// Watches one reply: which phase the transfer is in (connecting, uploading,
// waiting for the server, downloading, finished), how fast it moves now,
// and saving its body to a file once it has succeeded.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class QNetworkReply;

class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    enum State { Connecting = 0, Uploading = 1, Waiting = 2, Downloading = 3, Finished = 4 };
    Q_ENUM(State)

    // Speeds are measured over this much of the recent past.
    static constexpr qint64 kSpeedWindowMs = 1500;

    MNetworkReplyInfo(QNetworkReply* reply, QObject* parent);

    State state() const { return m_state; }
    QString stateText() const;
    // Bytes per second over the last 1.5 s up to now; -1 when unknown.
    qint64 currentSpeed() const;
    QString speedText() const;

signals:
    void stateChanged(MNetworkReplyInfo::State s);

public slots:
    // Saves the body through a temporary file renamed into place, so a
    // failed write leaves any older file whole; false when there is
    // nothing to save or the file cannot be written.
    bool writeToFile(QString filePathName);

protected slots:
    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replyFinished();

private:
    struct Sample
    {
        qint64 bytes;
        qint64 time;
    };

    void switchTo(State state);
    void addSample(qint64 bytes);

    QPointer<QNetworkReply> m_reply;
    QElapsedTimer m_clock;
    QVector<Sample> m_samples;
    State m_state = Connecting;
};
