#include "protectedsecret.h"

#include "credentials.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr char kVersion = 1;
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 16;
constexpr int kTagBytes = 16;
// No password or token is anywhere near this long; longer stored values are
// refused.
constexpr int kMaxSecretBytes = 16384;


QByteArray randomBytes(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// The key, made on first use when create is set; empty when there is none.
QByteArray secretKey(bool create)
{
    QFile file(secretKeyPath());
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray key = file.read(kKeyBytes + 1);
        if (key.size() == kKeyBytes)
            return key;
        wipeByteArray(key);
        if (!create)
            return QByteArray();
    }
    if (!create)
        return QByteArray();
    QDir().mkpath(QFileInfo(secretKeyPath()).absolutePath());
    QByteArray key = randomBytes(kKeyBytes);
    QSaveFile out(secretKeyPath());
    if (!out.open(QIODevice::WriteOnly) || out.write(key) != kKeyBytes || !out.commit()) {
        wipeByteArray(key);
        return QByteArray();
    }
    QFile::setPermissions(secretKeyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

// XORs the data with the keystream of the key and nonce, in place.
void applyKeystream(const QByteArray& key, const QByteArray& nonce, QByteArray& data)
{
    for (int block = 0; block * 32 < data.size(); ++block) {
        QByteArray counter = nonce;
        counter.append(char(block >> 24)).append(char(block >> 16)).append(char(block >> 8)).append(char(block));
        QByteArray stream = hmac(key, counter);
        for (int i = 0; i < 32 && block * 32 + i < data.size(); ++i)
            data[block * 32 + i] = char(data[block * 32 + i] ^ stream[i]);
        wipeByteArray(stream);
    }
}

QByteArray tagFor(const QByteArray& key, const QByteArray& versionAndNonce, const QByteArray& encrypted)
{
    return hmac(key, QByteArray("tag") + versionAndNonce + encrypted).left(kTagBytes);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString secretKeyPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("proxy.key");
}

QByteArray protectSecret(const QString& secret)
{
    if (secret.isEmpty())
        return QByteArray();
    QByteArray key = secretKey(true);
    if (key.isEmpty())
        return QByteArray(); // nothing is stored rather than the clear text
    QByteArray data = secret.toUtf8();
    const QByteArray head = QByteArray(1, kVersion) + randomBytes(kNonceBytes);
    applyKeystream(key, head.mid(1), data);
    const QByteArray stored = head + data + tagFor(key, head, data);
    wipeByteArray(key);
    return stored;
}

QString unprotectSecret(const QByteArray& stored)
{
    const int dataBytes = stored.size() - 1 - kNonceBytes - kTagBytes;
    if (dataBytes <= 0 || dataBytes > kMaxSecretBytes || stored.at(0) != kVersion)
        return QString();
    QByteArray key = secretKey(false);
    if (key.isEmpty())
        return QString();
    const QByteArray head = stored.left(1 + kNonceBytes);
    QByteArray data = stored.mid(1 + kNonceBytes, dataBytes);
    if (!sameBytes(tagFor(key, head, data), stored.right(kTagBytes))) {
        wipeByteArray(key);
        return QString();
    }
    applyKeystream(key, head.mid(1), data);
    const QString secret = QString::fromUtf8(data);
    wipeByteArray(data);
    wipeByteArray(key);
    return secret;
}
