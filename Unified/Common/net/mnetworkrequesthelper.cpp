/*
 * Builds https requests from a URL, query items and settings, and sends them with limits attached
 * to the reply. Both get() and post() first ask sendingManager(), which refuses an unfit URL, and
 * return null with nothing sent when it yields no manager. The same items become the URL's query
 * in get() and the body in post(). Settings are read at the moment of sending, so they must be in
 * place before the call.
 */
#include "mnetworkrequesthelper.h"

#include "mnetworkshell.h"
#include "networkreplies.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrlQuery>

void requireModernTls(QNetworkRequest& request)
{
#ifndef QT_NO_SSL
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
#else
    Q_UNUSED(request);
#endif
}

MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager)
    : m_manager(manager)
{
}

MNetworkRequestHelper::MNetworkRequestHelper(MNetworkShell& shell)
    : m_shell(&shell)
{
}

MNetworkRequestHelper::~MNetworkRequestHelper()
{
    delete m_queryItems;
}

void MNetworkRequestHelper::addQueryItem(const QString& key, const QString& value)
{
    // Created with the first item, so a null pointer means no items and get() leaves the URL's own
    // query alone.
    if (!m_queryItems)
        m_queryItems = new QUrlQuery;
    m_queryItems->addQueryItem(key, value);
}

bool MNetworkRequestHelper::useHttpsIfPossible()
{
    // The stored preference for plain http no longer lowers a request.
    if (!QSslSocket::supportsSsl())
        return false;
    url.setScheme(QStringLiteral("https"));
    return true;
}

QNetworkAccessManager* MNetworkRequestHelper::sendingManager()
{
    if (url.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !QSslSocket::supportsSsl())
        return nullptr;
    // The shell is asked only when a send finds no manager, not at construction.
    if (!m_manager && m_shell)
        m_manager = m_shell->networkManager();
    return m_manager;
}

QNetworkRequest MNetworkRequestHelper::request() const
{
    QNetworkRequest request(url);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // A redirect comes back to the caller as the answer, so the request never moves on to an
    // address that sendingManager() has not checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    requireModernTls(request);
    return request;
}

QNetworkReply* MNetworkRequestHelper::limited(QNetworkReply* reply) const
{
    MReplyLimits limits;
    limits.maxBytes = maxReplyBytes;
    limits.stallMs = stallMs;
    limits.deadlineMs = deadlineMs;
    limits.minBytesPerSecond = minBytesPerSecond;
    limits.rateGraceMs = rateGraceMs;
    limitReply(reply, limits);
    return reply;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    QNetworkAccessManager* manager = sendingManager();
    if (!manager)
        return nullptr;
    // Replaces the whole query and changes the member itself: "?a=1" with the item b=2 goes out as
    // "?b=2", and later sends keep that.
    if (m_queryItems)
        url.setQuery(*m_queryItems);
    return limited(manager->get(request()));
}

QNetworkReply* MNetworkRequestHelper::post()
{
    QNetworkAccessManager* manager = sendingManager();
    if (!manager)
        return nullptr;
    QNetworkRequest form = request();
    form.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    return limited(manager->post(form, formBody()));
}

QByteArray MNetworkRequestHelper::formBody() const
{
    QByteArray body;
    if (!m_queryItems)
        return body;
    // Decoded fully first, so that each part is encoded exactly once below: the value "a&b c" goes
    // out as "a%26b%20c" and cannot split the form. Repeated keys and their order are kept.
    const auto items = m_queryItems->queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        // Every item adds at least "=", so an empty body reliably marks the first one, even when
        // its key and value are empty.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return body;
}
