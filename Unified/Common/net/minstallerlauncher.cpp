/*
 * Names, stores, checks and starts a downloaded installer. The caller sets the order: take the
 * file name, make a folder, save the file there, compare its digest, then launch, since launch()
 * looks at neither name nor digest. Each folder is guarded by a lock file inside it, whose lock
 * object sits in a list kept for the whole run. The sweep of earlier folders tries that same lock
 * to tell abandoned folders from folders in use.
 */
#include "minstallerlauncher.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Shared by the code that makes folders and the sweep that finds them; after a change, folders
// made under the old prefix would no longer be swept.
const char kFolderPrefix[] = "omnaro-update-";
const char kLockName[] = "/.held";

#ifdef Q_OS_WIN
// The system's own msiexec, never one that the search order would find first.
QString msiexecPath()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // Zero means failure; a result of MAX_PATH or more is the size needed, and the buffer then
    // holds no usable path.
    if (length == 0 || length >= MAX_PATH)
        return QString();
    return QDir::toNativeSeparators(QString::fromWCharArray(folder, int(length)) + QStringLiteral("/msiexec.exe"));
}
#endif

class MPlatformInstallerLauncher : public MInstallerLauncher
{
public:
    bool launch(const QString& installerPath) override
    {
#ifdef Q_OS_WIN
        const QString program = msiexecPath();
        if (program.isEmpty())
            return false;
        // True means only that msiexec started, not that the installation succeeded. Passing the
        // arguments as a list keeps a path with blanks in one piece.
        return QProcess::startDetached(program, { QStringLiteral("/i"), QDir::toNativeSeparators(installerPath) });
#else
        // A Windows installer cannot run here: show the user where it is.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(installerPath).absolutePath()));
#endif
    }
};

MPlatformInstallerLauncher g_platformLauncher;

// Windows opens a device under these names whatever follows the first ".",
// and whatever dots or blanks end the name.
bool isDeviceName(const QString& fileName)
{
    // Cuts at the first dot, so "nul.tar.msi" gives "NUL"; without a dot, indexOf gives -1 and
    // left(-1) keeps the whole name.
    QString stem = fileName.left(fileName.indexOf(QLatin1Char('.'))).toUpper();
    while (stem.endsWith(QLatin1Char(' ')) || stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"));
    return device.match(stem).hasMatch();
}
MInstallerLauncher* g_launcher = nullptr;

struct HeldFolder
{
    QString path;
    // Held by pointer because a QLockFile can be neither copied nor moved, while the vector moves
    // its elements. Destroying it releases the lock.
    std::unique_ptr<QLockFile> lock;
};

// The folders this run made; their locks go when the program ends.
std::vector<HeldFolder>& heldFolders()
{
    static std::vector<HeldFolder> folders;
    return folders;
}

bool isOwnFolder(const QFileInfo& info)
{
    // The link test is needed because isDir() follows links and would accept a link to a folder.
    if (info.isSymLink() || !info.isDir())
        return false;
#ifdef Q_OS_UNIX
    return info.ownerId() == uint(::geteuid());
#else
    return true;
#endif
}

} // namespace

MInstallerLauncher& installerLauncher()
{
    return g_launcher ? *g_launcher : g_platformLauncher;
}

void setInstallerLauncher(MInstallerLauncher* launcher)
{
    // Only the pointer is kept, so a launcher must be replaced, or null set, before it is
    // destroyed.
    g_launcher = launcher;
}

QString installerFileName(const QString& webPath)
{
    // Without a "/", lastIndexOf gives -1 and mid(0) keeps the whole text.
    const QString name = webPath.mid(webPath.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*\\.[Mm][Ss][Ii]$"));
    return plain.match(name).hasMatch() && !isDeviceName(name) ? name : QString();
}

bool installerMatchesDigest(const QString& path, const QByteArray& sha256)
{
    // The digest is expected as raw bytes; its 64-digit hex form is refused here.
    if (sha256.size() != 32)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error part way ends in false, so the hash of a partial file is never compared.
    if (!hash.addData(&file))
        return false;
    return hash.result() == sha256;
}

QString makeInstallerFolder()
{
    // QTemporaryDir makes the folder readable only by the user.
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + QLatin1String(kFolderPrefix) + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        return QString();
    auto lock = std::make_unique<QLockFile>(folder.path() + QLatin1String(kLockName));
    // Zero turns off expiry by age, so a long-running program keeps its folder; the lock of a
    // process that has died can still be taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return QString();
    // Switched off only once the lock is held: on the earlier returns QTemporaryDir still deletes
    // the folder itself.
    folder.setAutoRemove(false);
    heldFolders().push_back({ folder.path(), std::move(lock) });
    return folder.path();
}

void releaseInstallerFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    std::vector<HeldFolder>& held = heldFolders();
    for (auto it = held.begin(); it != held.end(); ++it) {
        if (it->path == folder) {
            // Erasing unlocks and closes the lock file first, as an open file would block the
            // folder's removal on Windows.
            held.erase(it);
            break;
        }
    }
    // Runs even when the path was not in the list, so pass only what makeInstallerFolder()
    // returned.
    QDir(folder).removeRecursively();
}

int removeEarlierInstallerFolders()
{
    int removed = 0;
    const QDir temporary(QDir::tempPath());
    const QFileInfoList entries = temporary.entryInfoList({ QLatin1String(kFolderPrefix) + QLatin1Char('*') },
                                                          QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!isOwnFolder(entry))
            continue;
        // A folder that a running program holds stays; a lock left by a run
        // that has ended is taken over. Age alone never counts.
        QLockFile lock(entry.filePath() + QLatin1String(kLockName));
        lock.setStaleLockTime(0);
        // Fails as well for folders this run holds, so a sweep after a download has begun leaves
        // them alone.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        // A folder only partly removed is not counted, and its name lets a later sweep find it
        // again.
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}
