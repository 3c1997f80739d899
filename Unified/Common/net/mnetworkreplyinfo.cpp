/*
 * Turns the signals of one reply into a phase and a current speed. The phase only moves forward; a
 * request without a body can go from Connecting straight to Downloading, and the finished signal
 * ends any phase. Progress signals append byte counts with clock times to one sample list, which
 * is emptied when uploading or downloading begins, because each direction counts its bytes from
 * zero.
 */
#include "mnetworkreplyinfo.h"

#include "networkreplies.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSaveFile>

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
{
    // Started before anything can take a sample. With a null reply nothing is connected and the
    // state stays Connecting.
    m_clock.start();
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &MNetworkReplyInfo::replyUploadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MNetworkReplyInfo::replyMetaDataChanged);
    connect(reply, &QNetworkReply::downloadProgress, this, &MNetworkReplyInfo::replyDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
}

QString MNetworkReplyInfo::stateText() const
{
    switch (m_state) {
    case Connecting: return tr("Connecting");
    case Uploading: return tr("Uploading");
    case Waiting: return tr("Waiting");
    case Downloading: return tr("Downloading");
    case Finished: return tr("Finished");
    }
    return tr("Unknown");
}

qint64 MNetworkReplyInfo::currentSpeed() const
{
    if (m_samples.size() < 2)
        return -1;
    const Sample& end = m_samples.last();
    // Measuring up to now, not to the last sample, makes the speed sink while a transfer stalls.
    const qint64 now = m_clock.elapsed();
    int start = 0;
    // Finds the newest sample at least 1500 ms old, else keeps the oldest. With samples at 0,
    // 1000, 2000 and 3000 ms and now at 3000, the base is the one at 1000; if 400000 bytes came
    // since, the result is 400000 * 1000 / 2000 = 200000.
    for (int i = m_samples.size() - 2; i >= 0; --i) {
        if (m_samples.at(i).time <= now - kSpeedWindowMs) {
            start = i;
            break;
        }
    }
    const qint64 span = now - m_samples.at(start).time;
    if (span <= 0)
        return -1;
    return (end.bytes - m_samples.at(start).bytes) * 1000 / span;
}

QString MNetworkReplyInfo::speedText() const
{
    if (m_state != Uploading && m_state != Downloading)
        return QString();
    const qint64 speed = currentSpeed();
    if (speed < 0)
        return QString();
    return formatByteSize(speed)
        + QCoreApplication::translate("MNetworkReplyInfo", "/s", "Per second; for download speed like 4.1 MB/s");
}

bool MNetworkReplyInfo::writeToFile(QString filePathName)
{
    if (!m_reply || m_reply->bytesAvailable() <= 0)
        return false;
    // This empties the reply, so a second call finds nothing to save and returns false.
    const QByteArray body = m_reply->readAll();
    QSaveFile file(filePathName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void MNetworkReplyInfo::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (m_state == Connecting) {
        switchTo(Uploading);
        m_samples.clear();
    }
    // Late upload reports are dropped once the answer has begun, or their counts would mix with
    // the download's.
    if (m_state != Uploading)
        return;
    addSample(bytesSent);
    // A total of -1 or 0 never leads to Waiting; the answer's headers then end the upload phase.
    if (bytesTotal > 0 && bytesSent >= bytesTotal)
        switchTo(Waiting);
}

void MNetworkReplyInfo::replyMetaDataChanged()
{
    // The signal can come more than once per reply; a repeat must not wipe the download's samples.
    if (m_state == Downloading || m_state == Finished)
        return;
    switchTo(Downloading);
    m_samples.clear();
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 bytesReceived, qint64)
{
    addSample(bytesReceived);
}

void MNetworkReplyInfo::replyFinished()
{
    switchTo(Finished);
}

void MNetworkReplyInfo::switchTo(State state)
{
    if (m_state == state)
        return;
    // Set before the signal, so that a slot asking state() sees the new phase.
    m_state = state;
    emit stateChanged(state);
}

void MNetworkReplyInfo::addSample(qint64 bytes)
{
    m_samples.append({ bytes, m_clock.elapsed() });
}
