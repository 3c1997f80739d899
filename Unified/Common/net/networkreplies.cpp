#include "networkreplies.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QVariant>

#include <cstring>
#include <limits>

namespace {

const char* const kFailureCodeProperty = "omnaroFailureCode";
const char* const kFailureTextProperty = "omnaroFailureText";
constexpr int kLineBufferSize = 2048;

int g_stallOverride = 0;
int g_deadlineOverride = 0;
int g_headOverride = 0;
qint64 g_uploadFloorOverride = 0;

// How often an upload's average rate is looked at while it goes out.
constexpr int kUploadCheckMs = 250;

// Restarts its stall timer whenever the reply moves; aborts it when that
// timer, the deadline or the head deadline runs out, the body goes out or
// comes in too slowly or the size passes the cap, noting why on the reply
// first.
class MReplyLimit : public QObject
{
public:
    MReplyLimit(QNetworkReply* reply, const MReplyLimits& limits)
        : QObject(reply)
        , m_reply(reply)
        , m_limits(limits)
    {
        m_clock.start();
        m_stall.setSingleShot(true);
        m_stall.setInterval(limits.stallMs);
        connect(&m_stall, &QTimer::timeout, this, [this] { stop(QNetworkReply::TimeoutError, timeoutText()); });
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { stop(QNetworkReply::TimeoutError, tooSlowText()); });
        // A head that does not come whole in time is a wait for an answer
        // that never starts, as a stall is.
        m_headDeadline.setSingleShot(true);
        connect(&m_headDeadline, &QTimer::timeout, this,
                [this] { stop(QNetworkReply::TimeoutError, timeoutText()); });
        m_uploadCheck.setInterval(kUploadCheckMs);
        connect(&m_uploadCheck, &QTimer::timeout, this, &MReplyLimit::checkUploadRate);
        m_answerStart.setSingleShot(true);
        connect(&m_answerStart, &QTimer::timeout, this, &MReplyLimit::startAnswerClocks);
        connect(reply, &QNetworkReply::downloadProgress, this, &MReplyLimit::received);
        connect(reply, &QNetworkReply::uploadProgress, this, &MReplyLimit::sent);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            m_headIn = true;
            m_headDeadline.stop();
            // An answer that comes before the body has gone, or while the
            // send queue may still drain, ends the wait: the answer's own
            // clocks run from here.
            if (m_uploading || m_answerStart.isActive()) {
                endUpload();
                m_answerStart.stop();
                startAnswerClocks();
            }
            bool known = false;
            const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            received(0, known ? announced : -1);
        });
        // A body that came in one piece is checked once more at the end.
        connect(reply, &QNetworkReply::finished, this, [this] {
            stopTimers();
            if (m_limits.maxBytes > 0 && m_reply && m_reply->bytesAvailable() > m_limits.maxBytes)
                stop(QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
        });
        if (!reply->isFinished())
            startAnswerClocks();
    }

private:
    static QString timeoutText() { return networkErrorText(QNetworkReply::TimeoutError); }

    // The server's time to answer: the stall time, the deadline and the
    // head deadline, from the request or from the end of its upload.
    void startAnswerClocks()
    {
        m_stall.start();
        if (m_limits.deadlineMs > 0 && !m_deadline.isActive())
            m_deadline.start(m_limits.deadlineMs);
        if (!m_headIn && m_limits.headMs > 0)
            m_headDeadline.start(m_limits.headMs);
    }

    // While the body goes out only its average rate counts. What the
    // network library reports as sent has only been handed to the system,
    // whose send queue may hold megabytes more than the line has carried:
    // the answer's clocks start no earlier than the body's size would take
    // at the least rate, so that the queue can drain at that rate first.
    void sent(qint64 bytesSent, qint64 bytesTotal)
    {
        // Once the answer has begun, the request is no longer being sent;
        // a report without a total is the network library's closing word
        // on a reply that reported no upload.
        if (m_headIn || m_uploaded || bytesTotal <= 0)
            return;
        const qint64 now = m_clock.elapsed();
        if (!m_uploading) {
            m_uploading = true;
            m_uploadStart = now;
            m_stall.stop();
            m_deadline.stop();
            m_headDeadline.stop();
            if (m_limits.minUploadBytesPerSecond > 0)
                m_uploadCheck.start();
        }
        if (bytesSent > m_sent || m_lastMoved < 0) {
            m_sent = bytesSent;
            m_lastMoved = now;
        }
        if (bytesSent < bytesTotal)
            return;
        endUpload();
        m_uploaded = true;
        const qint64 floor = m_limits.minUploadBytesPerSecond;
        const qint64 drained = floor > 0 ? m_uploadStart + bytesTotal * 1000 / floor : now;
        if (drained > now)
            m_answerStart.start(int(qMin(drained - now, qint64(std::numeric_limits<int>::max()))));
        else
            startAnswerClocks();
    }

    void endUpload()
    {
        m_uploading = false;
        m_uploadCheck.stop();
    }

    // A line that keeps a trickle going must not hold the request for
    // ever; one that has stopped moving is a stall.
    void checkUploadRate()
    {
        const qint64 now = m_clock.elapsed();
        const qint64 elapsed = now - m_uploadStart;
        if (elapsed <= m_limits.uploadGraceMs
            || m_sent * 1000 / qMax(elapsed, qint64(1)) >= m_limits.minUploadBytesPerSecond)
            return;
        stop(QNetworkReply::TimeoutError, now - m_lastMoved >= m_limits.stallMs ? timeoutText() : tooSlowText());
    }

    void received(qint64 bytesReceived, qint64 bytesTotal)
    {
        if (m_limits.maxBytes > 0 && (bytesReceived > m_limits.maxBytes || bytesTotal > m_limits.maxBytes)) {
            stop(QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
            return;
        }
        // A body that keeps a trickle going never stalls, but it must not
        // hold the transfer for ever either.
        const qint64 elapsed = m_clock.elapsed();
        if (m_limits.minBytesPerSecond > 0 && elapsed > m_limits.rateGraceMs
            && bytesReceived * 1000 / elapsed < m_limits.minBytesPerSecond) {
            stop(QNetworkReply::TimeoutError, tooSlowText());
            return;
        }
        m_stall.start();
    }

    void stopTimers()
    {
        m_stall.stop();
        m_deadline.stop();
        m_headDeadline.stop();
        m_uploadCheck.stop();
        m_answerStart.stop();
    }

    void stop(QNetworkReply::NetworkError code, const QString& text)
    {
        stopTimers();
        if (!m_reply || m_reply->property(kFailureCodeProperty).isValid())
            return;
        noteReplyFailure(m_reply, code, text);
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    const MReplyLimits m_limits;
    QElapsedTimer m_clock;
    QTimer m_stall;
    QTimer m_deadline;
    QTimer m_headDeadline;
    QTimer m_uploadCheck;
    QTimer m_answerStart;
    bool m_headIn = false;
    bool m_uploading = false;
    bool m_uploaded = false;
    qint64 m_uploadStart = 0;
    qint64 m_sent = 0;
    qint64 m_lastMoved = -1;
};

// Whether the reply's manager sends through a proxy.
bool throughProxy(const QNetworkReply* reply)
{
    const QNetworkAccessManager* manager = reply->manager();
    if (!manager)
        return false;
    QNetworkProxy proxy = manager->proxy();
    if (proxy.type() == QNetworkProxy::DefaultProxy)
        proxy = QNetworkProxy::applicationProxy();
    return proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
}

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
        if (used.minUploadBytesPerSecond > 0)
            used.uploadGraceMs = g_deadlineOverride;
    }
    if (g_headOverride > 0 && used.headMs > 0)
        used.headMs = g_headOverride;
    if (g_uploadFloorOverride > 0 && used.minUploadBytesPerSecond > 0)
        used.minUploadBytesPerSecond = g_uploadFloorOverride;
    new MReplyLimit(reply, used);
}

void noteReplyFailure(QNetworkReply* reply, QNetworkReply::NetworkError code, const QString& text)
{
    if (!reply || reply->property(kFailureCodeProperty).isValid())
        return;
    reply->setProperty(kFailureCodeProperty, int(code));
    reply->setProperty(kFailureTextProperty, text);
}

void setStallTimeoutOverride(int ms)
{
    g_stallOverride = ms > 0 ? ms : 0;
}

void setDeadlineOverride(int ms)
{
    g_deadlineOverride = ms > 0 ? ms : 0;
}

void setHeadDeadlineOverride(int ms)
{
    g_headOverride = ms > 0 ? ms : 0;
}

void setUploadFloorOverride(qint64 bytesPerSecond)
{
    g_uploadFloorOverride = bytesPerSecond > 0 ? bytesPerSecond : 0;
}

QString proxyUnreachableText()
{
    return QStringLiteral("The proxy could not be reached");
}

QString tooSlowText()
{
    return QStringLiteral("The server is too slow to answer");
}

QString malformedAnswerText()
{
    return QStringLiteral("The server sent a malformed answer");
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
        // A proxy that refuses the connection, closes it, cannot be found or
        // does not answer is one the user must look at, however the socket
        // names it (the network library's own replies call it an unknown
        // error).
        switch (replyError(reply)) {
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::UnknownProxyError:
            return proxyUnreachableText();
        case QNetworkReply::UnknownNetworkError:
            if (throughProxy(reply))
                return proxyUnreachableText();
            break;
        default:
            break;
        }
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
