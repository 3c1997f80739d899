#include "mnetworkrequesthelper.h"

#include "networkreplies.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QUrlQuery>

MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager)
    : m_manager(manager)
{
}

MNetworkRequestHelper::~MNetworkRequestHelper()
{
    delete m_queryItems;
}

void MNetworkRequestHelper::addQueryItem(const QString& key, const QString& value)
{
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

bool MNetworkRequestHelper::canSend() const
{
    return m_manager && !url.isEmpty() && url.isValid() && url.scheme() == QLatin1String("https")
        && !url.host().isEmpty() && QSslSocket::supportsSsl();
}

QNetworkReply* MNetworkRequestHelper::limited(QNetworkReply* reply) const
{
    limitReply(reply, maxReplyBytes, stallMs);
    return reply;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    if (!canSend())
        return nullptr;
    if (m_queryItems)
        url.setQuery(*m_queryItems);
    QNetworkRequest request(url);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return limited(m_manager->get(request));
}

QNetworkReply* MNetworkRequestHelper::post()
{
    if (!canSend())
        return nullptr;
    QNetworkRequest request(url);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return limited(m_manager->post(request, formBody()));
}

QByteArray MNetworkRequestHelper::formBody() const
{
    QByteArray body;
    if (!m_queryItems)
        return body;
    const auto items = m_queryItems->queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return body;
}
