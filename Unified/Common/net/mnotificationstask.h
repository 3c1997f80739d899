#pragma once

// Fetches the maker's notification feed after start-up, picks the oldest
// notification meant for this program that it has not shown yet, fetches
// its picture and shows it, remembering the newest one shown ("Notifications/
// LastNotificationReceived") and the day of the next check.
//
// The feed is untrusted: at most 1 MiB and 1,000 records are read, a link is
// trusted only with its check value (notificationCheckValue), pictures come
// only from the configured hosts, and a picture's size is read before it is
// decoded (at most 8 MiB and 4096 pixels a side).

#include "foundation/mversion.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QXmlStreamReader;

struct MNotificationRecord
{
    qint32 ID = 0;
    QUrl ImageURL;
    QString hURL;
    QUrl Image2xResURL;
    QString hImage2xResURL;
    QUrl ClickURL;
    QString hClickURL;
    QDate StartDate { 2000, 1, 1 };
    QDate EndDate { 2050, 1, 1 };
    qint32 ForProducts = 2047;
    MVersion MinVersion { 1, 0, 0, 0 };
    MVersion MaxVersion { 10, 0, 0, 0 };
    QString Platform = QStringLiteral("all");
};

// The first 21 characters of base64url(SHA-256(the link's display text as
// UTF-8)): what the feed must carry beside a link for it to be trusted.
QString notificationCheckValue(const QUrl& link);

class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;
    static constexpr int kMaxRecords = 1000;
    static constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;

    explicit MNotificationsTask(QObject* parent = nullptr);
    ~MNotificationsTask() override;

    void start();
    // The records of the last feed that qualified, in feed order.
    const QList<MNotificationRecord>& qualifying() const { return m_records; }
    // Whether the record may be shown today, after lastShown.
    static bool qualifies(const MNotificationRecord& record, qint32 lastShown, const QDate& today);
    // The records of a feed document, at most kMaxRecords, up to its first error.
    static QList<MNotificationRecord> readFeed(QXmlStreamReader& reader);

public slots:
    void parameterReplyFinished();
    void imageReplyFinished();

private:
    QNetworkReply* m_feedReply = nullptr;
    QNetworkReply* m_imageReply = nullptr;
    QList<MNotificationRecord> m_records;
    int m_chosen = -1;
    bool m_highResolution = false;
};
