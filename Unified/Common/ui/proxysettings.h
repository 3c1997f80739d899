#pragma once

// The network proxy as the settings group "Proxy" chooses it: none, the
// system's proxy for the maker's web host, or a custom proxy whose password
// is stored only in its encrypted form (util/protectedsecret.h).

#include <QList>
#include <QNetworkProxy>
#include <QString>

// The values of "ProxyChoice".
enum MProxyChoice { kProxyNone = 0, kProxySystem = 1, kProxyCustom = 2 };

// The custom proxy of the settings: host, port cut to 16 bits, SOCKS5 for
// "Type" 0 and HTTP otherwise, user and the decoded password.
QNetworkProxy customProxyFromSettings();
// A password is stored for the custom proxy but cannot be read back (its
// key file is missing, damaged or unreadable, or the stored form itself is
// damaged): the proxy then goes without one.
bool storedProxyPasswordUnreadable();
// The platform's proxy for the maker's web host, asked with the protocol
// tag "http"; chooseSystemProxy picks from the offer.
QNetworkProxy systemProxyForHost();
// The first SOCKS5 proxy, else the first HTTP proxy, else no proxy (empty
// host, port 0, no user or password).
QNetworkProxy chooseSystemProxy(const QList<QNetworkProxy>& offered);

// "SOCKS5", "HTTP", "Http-caching", "Ftp-caching", "Default", "None" or "Unknown".
QString proxyTypeName(int type);
// The log's description of a proxy. The password shows only as "***" (or
// nothing when there is none); it never reaches the text itself.
QString proxyDescription(const QNetworkProxy& proxy);
