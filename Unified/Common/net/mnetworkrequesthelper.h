#pragma once

// Builds one GET or POST on the program's network manager. Every request
// goes out over verified HTTPS with TLS 1.2 or later: useHttpsIfPossible
// turns the address to https, and get and post send nothing that is not
// https (so nothing at all where the platform has no SSL). No certificate
// error is ever ignored. Each reply is limited (networkreplies.h): 30 s
// without data, 15 s for the answer's head, a deadline of 60 s for the
// whole exchange (a caller may set a minimum average rate instead), all
// counted from the end of a post's body, and the caller's size cap end it;
// the head itself is read within 64 KiB and 100 lines (mhttpreply.h).

#include <QObject>
#include <QString>
#include <QUrl>

class MNetworkShell;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrlQuery;

// Refuses anything older than TLS 1.2 for the request, whatever the
// platform's library would still allow.
void requireModernTls(QNetworkRequest& request);

class MNetworkRequestHelper : public QObject
{
public:
    static constexpr int kDefaultStallMs = 30000;
    static constexpr qint64 kDefaultMaxReplyBytes = 1024 * 1024;
    static constexpr int kDefaultDeadlineMs = 60000;

    explicit MNetworkRequestHelper(QNetworkAccessManager* manager);
    // The shell's manager, asked for only when a request goes out: one that
    // cannot go out makes no manager (the program makes its manager at the
    // first use, not at start-up).
    explicit MNetworkRequestHelper(MNetworkShell& shell);
    ~MNetworkRequestHelper() override;

    void addQueryItem(const QString& key, const QString& value);
    // True when the address now uses https.
    bool useHttpsIfPossible();
    // Null when nothing was sent: no manager, an empty or invalid address,
    // or one that is not https.
    QNetworkReply* get();
    QNetworkReply* post();
    // The body of a post: every key and value percent-encoded as UTF-8, so
    // that a "+" arrives as a "+" and not as a blank.
    QByteArray formBody() const;

    QUrl url;
    QString userAgent;
    qint64 maxReplyBytes = kDefaultMaxReplyBytes;
    int stallMs = kDefaultStallMs;
    // 0: none. A large download sets a minimum average rate instead.
    int deadlineMs = kDefaultDeadlineMs;
    qint64 minBytesPerSecond = 0;
    int rateGraceMs = 0;

private:
    // The manager to send on, or null when nothing may be sent.
    QNetworkAccessManager* sendingManager();
    QNetworkRequest request() const;
    QNetworkReply* limited(QNetworkReply* reply) const;

    QNetworkAccessManager* m_manager = nullptr;
    MNetworkShell* m_shell = nullptr;
    QUrlQuery* m_queryItems = nullptr;
};
