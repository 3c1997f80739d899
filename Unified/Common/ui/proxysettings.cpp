/*
 * Builds proxy objects from the stored settings or from the platform's offer, and describes them
 * as text for the log. The functions keep no state: the settings are read again on each call, and
 * the resulting proxy is returned without being installed. Decoded passwords pass through local
 * strings that are wiped once they have been used.
 */
#include "proxysettings.h"

#include "programinfo.h"
#include "util/protectedsecret.h"

#include "util/credentials.h"

#include <QNetworkProxyFactory>
#include <QSettings>

QNetworkProxy customProxyFromSettings()
{
    // A default QSettings finds its store through the organisation and application names, so these
    // must be set before the call.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    const QString host = settings.value(QStringLiteral("HostName"), QString()).toString();
    // The cast keeps the low 16 bits, so a stored 70000 becomes 4464; text that is no number gives
    // 0.
    const quint16 port = quint16(settings.value(QStringLiteral("Port"), 0u).toUInt());
    const int type = settings.value(QStringLiteral("Type"), 0).toInt();
    const QString user = settings.value(QStringLiteral("UserName"), QString()).toString();
    QByteArray stored = settings.value(QStringLiteral("Design"), QByteArray()).toByteArray();
    QString password = decodeProxyPassword(stored);
    wipeByteArray(stored);
    const QNetworkProxy proxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port, user,
                              password);
    wipeString(password);
    return proxy;
}

bool storedProxyPasswordUnreadable()
{
    QByteArray stored = QSettings().value(QStringLiteral("Proxy/Design"), QByteArray()).toByteArray();
    if (stored.isEmpty())
        return false;
    QString password = decodeProxyPassword(stored);
    // Tested before the wipe, because the answer depends on the decoded text.
    const bool unreadable = password.isEmpty();
    wipeString(password);
    wipeByteArray(stored);
    return unreadable;
}

QNetworkProxy systemProxyForHost()
{
    QNetworkProxyQuery query;
    query.setPeerHostName(ProgramInfo::webHost());
    query.setProtocolTag(QStringLiteral("http"));
    return chooseSystemProxy(QNetworkProxyFactory::systemProxyForQuery(query));
}

// Two passes make the type outweigh the order: an HTTP proxy offered ahead of a SOCKS5 one still
// loses to it. Caching proxies are passed over.
QNetworkProxy chooseSystemProxy(const QList<QNetworkProxy>& offered)
{
    for (const QNetworkProxy& proxy : offered)
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            return proxy;
    for (const QNetworkProxy& proxy : offered)
        if (proxy.type() == QNetworkProxy::HttpProxy)
            return proxy;
    // The type is named because a default-constructed QNetworkProxy means the application-wide
    // proxy, not a direct connection.
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// Takes a plain int, so values outside the proxy enumeration can be passed and end in "Unknown".
QString proxyTypeName(int type)
{
    switch (type) {
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS5");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HTTP");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("Http-caching");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("Ftp-caching");
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("Default");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("None");
    default:
        return QStringLiteral("Unknown");
    }
}

QString proxyDescription(const QNetworkProxy& proxy)
{
    // One substitution pass, so that a "%" in a host or user name is not
    // taken for a later placeholder.
    return QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
        .arg(proxy.hostName(), QString::number(proxy.port()), proxyTypeName(proxy.type()), proxy.user(),
             proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
}
