/*
 * Encrypts short texts with a key kept in a per-user file, and decodes them again. protectSecret
 * fetches the key, making it on first use, then XORs the text with a keystream and appends a tag;
 * unprotectSecret checks size, version and tag before it undoes the XOR, and never makes a key.
 * Both go through secretKey, which narrows the folder before it touches the key file. The only
 * state in memory is the name observer; the key is read from disk for each call and wiped
 * afterwards.
 */
#include "protectedsecret.h"

#include "credentials.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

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
    // Qt takes the message first and the key second, the reverse of this helper's parameters.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

std::function<void(const QString&)> g_nameObserver;

void tellName(const QString& path)
{
    if (g_nameObserver)
        g_nameObserver(path);
}

QString keyFolder()
{
    return QFileInfo(secretKeyPath()).absolutePath();
}

#ifdef Q_OS_UNIX

constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOwnerOnlyFolder = S_IRWXU;
constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

// A plain file or folder of this user that no one else may open; narrows
// its permissions when they are wider. False when that cannot be so.
bool ownerOnly(int fd, mode_t kind, mode_t mode)
{
    struct stat info;
    // The checks use the open descriptor, not the path, so they describe the very object that is
    // then read or written, even if the name is moved to another file meanwhile.
    if (::fstat(fd, &info) != 0 || (info.st_mode & S_IFMT) != kind || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & kGroupAndOthers) == 0)
        return true;
    // The mode is read back because some file systems accept a change of permissions without
    // applying it.
    return ::fchmod(fd, mode) == 0 && ::fstat(fd, &info) == 0 && (info.st_mode & kGroupAndOthers) == 0;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        // An interrupted call wrote nothing and is repeated; a short write just moves the pointer
        // on by what was taken.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The key in the file, or empty: the file must be the user's own, owner-only
// (narrowed when it is not), and hold exactly one key.
QByteArray readKeyFile(const QString& path)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray key;
    if (ownerOnly(fd, S_IFREG, kOwnerOnlyFile)) {
        // Room for one byte more than a key lets a longer file show itself: it reads 33 bytes and
        // is refused, where a 32-byte buffer would accept its beginning.
        key.resize(kKeyBytes + 1);
        qint64 total = 0;
        while (total < key.size()) {
            const ssize_t n = ::read(fd, key.data() + total, size_t(key.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            total += n;
        }
        if (total != kKeyBytes)
            wipeByteArray(key);
        key.resize(total == kKeyBytes ? kKeyBytes : 0);
    }
    ::close(fd);
    return key;
}

// Writes a new key under a name of its own, owner-only from the start, then
// gives it the key's name: without replacing a key that another run made
// meanwhile, and over a damaged one. Empty when the key cannot be kept.
QByteArray createKeyFile(const QString& path)
{
    const QString temporary = path + QStringLiteral(".new-") + QString::fromLatin1(randomBytes(6).toHex());
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // O_EXCL refuses a name that already exists, so the key bytes never go into a file someone
    // else put there.
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          kOwnerOnlyFile);
    if (fd < 0)
        return QByteArray();
    tellName(temporary);
    QByteArray key = randomBytes(kKeyBytes);
    // The order matters: permissions are confirmed before the first key byte is written, and the
    // data is flushed to disk before the file can receive the final name.
    const bool written = ownerOnly(fd, S_IFREG, kOwnerOnlyFile) && writeAll(fd, key.constData(), key.size())
        && ::fsync(fd) == 0;
    // Closed outside the chain above, so that the descriptor is released even when a step there
    // failed.
    const bool closed = ::close(fd) == 0;
    const QByteArray finalName = QFile::encodeName(path);
    bool named = false;
    if (written && closed) {
        // link fails with EEXIST instead of replacing, which is what preserves a key that another
        // run stored first.
        if (::link(temporaryName.constData(), finalName.constData()) == 0) {
            named = true;
        } else if (errno == EEXIST) {
            // A usable key already there wins and the new one is dropped, so that both runs
            // encrypt with the same key. Only an unusable file is replaced by the rename.
            QByteArray existing = readKeyFile(path);
            if (!existing.isEmpty()) {
                ::unlink(temporaryName.constData());
                wipeByteArray(key);
                return existing;
            }
            named = ::rename(temporaryName.constData(), finalName.constData()) == 0;
        } else {
            // A file system without hard links.
            named = ::rename(temporaryName.constData(), finalName.constData()) == 0;
        }
    }
    ::unlink(temporaryName.constData());
    // The temporary name is gone by now in every case; after a successful link the file lives on
    // under its final name.
    if (!named) {
        wipeByteArray(key);
        return QByteArray();
    }
    tellName(path);
    return key;
}

#else

QByteArray readKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray key = file.read(kKeyBytes + 1);
    if (key.size() == kKeyBytes)
        return key;
    wipeByteArray(key);
    return QByteArray();
}

// The per-user data folder is the user's own on this platform.
QByteArray createKeyFile(const QString& path)
{
    QByteArray key = randomBytes(kKeyBytes);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        wipeByteArray(key);
        return QByteArray();
    }
    tellName(path);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an earlier key file as it was.
    if (out.write(key) != kKeyBytes || !out.commit()) {
        wipeByteArray(key);
        return QByteArray();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

#endif

// The key, made on first use when create is set; empty when there is none
// or it cannot be kept private.
QByteArray secretKey(bool create)
{
    if (!makePrivateFolder(keyFolder()))
        return QByteArray();
    QByteArray key = readKeyFile(secretKeyPath());
    // A file that is present but unusable also reads as empty, so with create set it is replaced;
    // values encrypted under the former key then fail their tag check.
    if (!key.isEmpty() || !create)
        return key;
    return createKeyFile(secretKeyPath());
}

// XORs the data with the keystream of the key and nonce, in place.
void applyKeystream(const QByteArray& key, const QByteArray& nonce, QByteArray& data)
{
    // Each block is the HMAC of the nonce followed by a 4-byte big-endian block number. 40 bytes
    // of data use all of block 0 and 8 bytes of block 1. XOR is its own inverse, so the same call
    // encrypts and decrypts.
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
    // The prefix keeps tag inputs apart from keystream inputs under the shared key: a keystream
    // input is 16 + 4 = 20 bytes, a tag input at least 3 + 17 + 1 = 21.
    return hmac(key, QByteArray("tag") + versionAndNonce + encrypted).left(kTagBytes);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length rather than stopping at the first, so the time
    // taken does not tell how many leading bytes matched.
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

bool makePrivateFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool narrowed = ownerOnly(fd, S_IFDIR, kOwnerOnlyFolder);
    ::close(fd);
    return narrowed;
#else
    return QFileInfo(path).isDir();
#endif
}

bool makePrivateFile(const QString& path)
{
#ifdef Q_OS_UNIX
    // Without O_TRUNC an existing file keeps its content. The mode given here applies only to a
    // file being created, so an older one is narrowed by ownerOnly.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          kOwnerOnlyFile);
    if (fd < 0)
        return false;
    const bool narrowed = ownerOnly(fd, S_IFREG, kOwnerOnlyFile);
    ::close(fd);
    return narrowed;
#else
    QFile file(path);
    return file.open(QIODevice::Append);
#endif
}

void setSecretKeyNameObserver(std::function<void(const QString& path)> observer)
{
    g_nameObserver = std::move(observer);
}

QByteArray protectSecret(const QString& secret)
{
    if (secret.isEmpty())
        return QByteArray();
    QByteArray key = secretKey(true);
    if (key.isEmpty())
        return QByteArray(); // nothing is stored rather than the clear text
    QByteArray data = secret.toUtf8();
    // A fresh nonce for each call keeps the keystream from repeating under the one key, and makes
    // equal secrets encode differently.
    const QByteArray head = QByteArray(1, kVersion) + randomBytes(kNonceBytes);
    applyKeystream(key, head.mid(1), data);
    // The data is already encrypted here, so the tag covers the stored form and can be checked
    // without decrypting.
    const QByteArray stored = head + data + tagFor(key, head, data);
    wipeByteArray(key);
    return stored;
}

QString unprotectSecret(const QByteArray& stored)
{
    // A 5-byte secret is stored as 1 + 16 + 5 + 16 = 38 bytes. Anything of 33 bytes or fewer gives
    // zero or less and is refused before the first byte is looked at.
    const int dataBytes = stored.size() - 1 - kNonceBytes - kTagBytes;
    if (dataBytes <= 0 || dataBytes > kMaxSecretBytes || stored.at(0) != kVersion)
        return QString();
    // No key is made for decoding, since a new one could not match the stored tag.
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
