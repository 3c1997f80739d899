#pragma once

// The stored form of a secret that the program keeps in the settings: the
// custom proxy's password (key "Design" of the group "Proxy") and the online
// service's access token (key "token" of the group "Orrel"). A secret never
// reaches the settings in the clear: its UTF-8 bytes are encrypted with a
// keystream of HMAC-SHA-256 blocks under a random per-user key, and carry an
// authentication tag. The key lives in a file of its own in the per-user
// data folder, readable only by the user, so the settings alone do not give
// the secret away.
//
// Stored bytes: version 1, a 16-byte random nonce, the encrypted bytes, and
// the first 16 bytes of the tag. Anything else decodes to an empty text.

#include <QByteArray>
#include <QString>

// Empty for an empty secret, and when no key can be made: nothing is stored
// rather than the clear text.
QByteArray protectSecret(const QString& secret);
QString unprotectSecret(const QByteArray& stored);

// The key file's path; for tests. The file keeps the name it had when only
// the proxy password used it, so passwords stored then still decode.
QString secretKeyPath();

// The proxy password's names for the same routines.
inline QByteArray encodeProxyPassword(const QString& password) { return protectSecret(password); }
inline QString decodeProxyPassword(const QByteArray& stored) { return unprotectSecret(stored); }
inline QString proxyKeyPath() { return secretKeyPath(); }
