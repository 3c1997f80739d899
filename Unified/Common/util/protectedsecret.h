#pragma once

// The stored form of a secret that the program keeps in the settings: the
// custom proxy's password (key "Design" of the group "Proxy") and the online
// service's access token (key "token" of the group "Orrel"). A secret never
// reaches the settings in the clear: its UTF-8 bytes are encrypted with a
// keystream of HMAC-SHA-256 blocks under a random per-user key, and carry an
// authentication tag. The key lives in a file of its own in the per-user
// data folder, so the settings alone do not give the secret away.
//
// The key is never readable by another account, not even for an instant:
// its folder is made owner-only (0700) before the key goes in, and the file
// is created owner-only (0600) from its first byte, under a name of its own,
// and only then given its real name. A key that cannot be kept that way (a
// folder or file whose permissions cannot be narrowed, a file of another
// user, a symbolic link) counts as no key.
//
// Stored bytes: version 1, a 16-byte random nonce, the encrypted bytes, and
// the first 16 bytes of the tag. Anything else decodes to an empty text.

#include <QByteArray>
#include <QString>

#include <functional>

// Empty for an empty secret, and when no key can be made: nothing is stored
// rather than the clear text.
QByteArray protectSecret(const QString& secret);
QString unprotectSecret(const QByteArray& stored);

// The key file's path; for tests. The file keeps the name it had when only
// the proxy password used it, so passwords stored then still decode.
QString secretKeyPath();

// Makes the folder (with its parents) and narrows it to its owner (0700);
// false when it is not a folder of the user's that only the user can enter.
bool makePrivateFolder(const QString& path);
// Narrows the file to its owner (0600), creating it empty when it is
// missing; false when it is not a plain file of the user's or cannot be
// narrowed. A symbolic link is never followed.
bool makePrivateFile(const QString& path);

// For tests: called with every name the key file takes while it is made,
// at the moment it takes it; null stops the calls.
void setSecretKeyNameObserver(std::function<void(const QString& path)> observer);

// The proxy password's names for the same routines.
inline QByteArray encodeProxyPassword(const QString& password) { return protectSecret(password); }
inline QString decodeProxyPassword(const QByteArray& stored) { return unprotectSecret(stored); }
inline QString proxyKeyPath() { return secretKeyPath(); }
