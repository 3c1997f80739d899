#include "mnetworkmanager.h"

#include "mhttpreply.h"

#include <QNetworkProxyFactory>
#include <QNetworkRequest>

MNetworkManager::MNetworkManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply* MNetworkManager::createRequest(Operation operation, const QNetworkRequest& request,
                                              QIODevice* outgoingData)
{
    if (request.url().scheme() != QLatin1String("https") || operation == CustomOperation)
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // The manager's proxy, as the network library would take it: a factory
    // when one is set, else the proxy set (the application's by default).
    QNetworkProxy proxyUsed = proxy();
    if (QNetworkProxyFactory* factory = proxyFactory()) {
        const QList<QNetworkProxy> offered = factory->queryProxy(QNetworkProxyQuery(request.url()));
        proxyUsed = offered.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : offered.first();
    }
    return new MHttpReply(operation, request, outgoingData, proxyUsed, this);
}
