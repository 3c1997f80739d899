#include "networkreplies.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QVariant>

#include <cstring>

namespace {

const char* const kFailureCodeProperty = "omnaroFailureCode";
const char* const kFailureTextProperty = "omnaroFailureText";
constexpr int kLineBufferSize = 2048;

int g_stallOverride = 0;
int g_deadlineOverride = 0;

// Restarts its stall timer whenever the reply moves; aborts it when that
// timer or the deadline runs out, the body comes too slowly or the size
// passes the cap, noting why on the reply first.
class MReplyLimit : public QObject
{
public:
    MReplyLimit(QNetworkReply* reply, const MReplyLimits& limits)
        : QObject(reply)
        , m_reply(reply)
        , m_maxBytes(limits.maxBytes)
        , m_minBytesPerSecond(limits.minBytesPerSecond)
        , m_rateGraceMs(limits.rateGraceMs)
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setInterval(limits.stallMs);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { stop(QNetworkReply::TimeoutError, networkErrorText(QNetworkReply::TimeoutError)); });
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { stop(QNetworkReply::TimeoutError, tooSlowText()); });
        connect(reply, &QNetworkReply::downloadProgress, this, &MReplyLimit::received);
        connect(reply, &QNetworkReply::uploadProgress, this, [this] { m_timer.start(); });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            bool known = false;
            const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            received(0, known ? announced : -1);
        });
        // A body that came in one piece is checked once more at the end.
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_timer.stop();
            m_deadline.stop();
            if (m_maxBytes > 0 && m_reply && m_reply->bytesAvailable() > m_maxBytes)
                stop(QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
        });
        if (!reply->isFinished()) {
            m_timer.start();
            if (limits.deadlineMs > 0)
                m_deadline.start(limits.deadlineMs);
        }
    }

private:
    void received(qint64 bytesReceived, qint64 bytesTotal)
    {
        if (m_maxBytes > 0 && (bytesReceived > m_maxBytes || bytesTotal > m_maxBytes)) {
            stop(QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
            return;
        }
        // A body that keeps a trickle going never stalls, but it must not
        // hold the transfer for ever either.
        const qint64 elapsed = m_clock.elapsed();
        if (m_minBytesPerSecond > 0 && elapsed > m_rateGraceMs && bytesReceived * 1000 / elapsed < m_minBytesPerSecond) {
            stop(QNetworkReply::TimeoutError, tooSlowText());
            return;
        }
        m_timer.start();
    }

    void stop(QNetworkReply::NetworkError code, const QString& text)
    {
        m_timer.stop();
        m_deadline.stop();
        if (!m_reply || m_reply->property(kFailureCodeProperty).isValid())
            return;
        m_reply->setProperty(kFailureCodeProperty, int(code));
        m_reply->setProperty(kFailureTextProperty, text);
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    qint64 m_minBytesPerSecond;
    int m_rateGraceMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QTimer m_deadline;
};

// Whether the code has a text of its own rather than a number.
bool hasOwnText(QNetworkReply::NetworkError code)
{
    return !networkErrorText(code).startsWith(QLatin1String("Unknown error code"));
}

} // namespace

void limitReply(QNetworkReply* reply, const MReplyLimits& limits)
{
    if (!reply)
        return;
    MReplyLimits used = limits;
    if (g_stallOverride > 0)
        used.stallMs = g_stallOverride;
    if (g_deadlineOverride > 0) {
        if (used.deadlineMs > 0)
            used.deadlineMs = g_deadlineOverride;
        if (used.minBytesPerSecond > 0)
            used.rateGraceMs = g_deadlineOverride;
    }
    new MReplyLimit(reply, used);
}

void setStallTimeoutOverride(int ms)
{
    g_stallOverride = ms > 0 ? ms : 0;
}

void setDeadlineOverride(int ms)
{
    g_deadlineOverride = ms > 0 ? ms : 0;
}

QString tooSlowText()
{
    return QStringLiteral("The server is too slow to answer");
}

QNetworkReply::NetworkError replyError(const QNetworkReply* reply)
{
    if (!reply)
        return QNetworkReply::UnknownNetworkError;
    const QVariant stopped = reply->property(kFailureCodeProperty);
    if (stopped.isValid())
        return QNetworkReply::NetworkError(stopped.toInt());
    return reply->error();
}

QString replyFailureText(const QNetworkReply* reply)
{
    if (reply) {
        const QVariant text = reply->property(kFailureTextProperty);
        if (text.isValid())
            return text.toString();
        // The network library has no code of its own for most error
        // statuses (every 5xx is its 401): such a reply is named by its status.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 500)
            return QStringLiteral("The server reported an error (HTTP Code %1)").arg(status);
        if (status >= 400 && !hasOwnText(replyError(reply)))
            return QStringLiteral("The server did not accept the request (HTTP Code %1)").arg(status);
    }
    return networkErrorText(replyError(reply));
}

bool replySucceeded(const QNetworkReply* reply)
{
    if (!reply || replyError(reply) != QNetworkReply::NoError)
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() == 200;
}

QStringList readReplyLines(QNetworkReply* reply, bool* damaged)
{
    QStringList lines;
    if (!reply || !reply->isFinished())
        return lines;
    char buffer[kLineBufferSize];
    while (!reply->atEnd()) {
        const qint64 read = reply->readLine(buffer, sizeof buffer);
        // Reading again after an error could go round for ever; what was
        // read so far is not the whole text.
        if (read <= 0) {
            if (damaged)
                *damaged = true;
            break;
        }
        const int length = int(strnlen(buffer, size_t(read)));
        if (length < read && damaged)
            *damaged = true;
        QString line = QString::fromUtf8(buffer, length);
        int end = line.size();
        while (end > 0 && (line.at(end - 1) == QLatin1Char('\r') || line.at(end - 1) == QLatin1Char('\n')))
            --end;
        line.truncate(end);
        lines << line;
    }
    return lines;
}

QString formatByteSize(qint64 bytes)
{
    struct Unit
    {
        int shift;
        const char* text;
    };
    static const Unit kUnits[] = { { 60, "%1 EB" }, { 50, "%1 PB" }, { 40, "%1 TB" },
                                   { 30, "%1 GB" }, { 20, "%1 MB" }, { 10, "%1 KB" } };
    for (const Unit& unit : kUnits) {
        const qint64 divisor = qint64(1) << unit.shift;
        if (bytes >= divisor)
            return QString::fromLatin1(unit.text).arg(double(bytes) / double(divisor), 0, 'f', 1);
    }
    return QStringLiteral("%1 B").arg(bytes);
}

QString networkErrorText(QNetworkReply::NetworkError code)
{
    switch (int(code)) {
    case 0: return QStringLiteral("No error");
    case 1: return QStringLiteral("Connection refused");
    // The text is the one the program has always shown.
    case 2: return QStringLiteral("Remove host closed");
    case 3: return QStringLiteral("Host not found");
    case 4: return QStringLiteral("Timeout");
    case 5: return QStringLiteral("Operation canceled");
    case 6: return QStringLiteral("SSL handshake failed");
    case 7: return QStringLiteral("Temporary network failure");
    case 8: return QStringLiteral("Network session failed");
    case 9: return QStringLiteral("Background request not allowed");
    case 99: return QStringLiteral("Unknown network error");
    case 101: return QStringLiteral("Proxy connection refused");
    case 102: return QStringLiteral("Proxy connection closed");
    case 103: return QStringLiteral("Proxy not found");
    case 104: return QStringLiteral("Proxy timeout");
    case 105: return QStringLiteral("Proxy authentication required");
    case 199: return QStringLiteral("Unknown proxy error");
    case 201: return QStringLiteral("Content access denied");
    case 202: return QStringLiteral("Content operation not permitted");
    case 203: return QStringLiteral("Content not found");
    case 204: return QStringLiteral("Authentication required");
    case 205: return QStringLiteral("Content resend error");
    case 299: return QStringLiteral("Unknown content error");
    case 301: return QStringLiteral("Protocol unknown");
    case 302: return QStringLiteral("Protocol invalid operation");
    case 399: return QStringLiteral("Protocol failure");
    default: return QStringLiteral("Unknown error code (%1)").arg(int(code));
    }
}

QString osDescriptionText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() + QStringLiteral(")");
}
