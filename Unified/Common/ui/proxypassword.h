#pragma once

// The stored form of the custom proxy's password (settings key "Design" of
// the group "Proxy"). The password never reaches the settings in the clear:
// its UTF-8 bytes are encrypted with a keystream of HMAC-SHA-256 blocks under
// a random per-user key, and carry an authentication tag. The key lives in a
// file of its own in the per-user data folder, readable only by the user, so
// the settings alone do not give the password away.
//
// Stored bytes: version 1, a 16-byte random nonce, the encrypted bytes, and
// the first 16 bytes of the tag. Anything else decodes to an empty password.

#include <QByteArray>
#include <QString>

QByteArray encodeProxyPassword(const QString& password);
QString decodeProxyPassword(const QByteArray& stored);

// The key file's path; for tests.
QString proxyKeyPath();
