#include "minstallerlauncher.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

class MPlatformInstallerLauncher : public MInstallerLauncher
{
public:
    bool launch(const QString& installerPath) override
    {
#ifdef Q_OS_WIN
        return QProcess::startDetached(QStringLiteral("msiexec"),
                                       { QStringLiteral("/i"), QDir::toNativeSeparators(installerPath) });
#else
        // A Windows installer cannot run here: show the user where it is.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(installerPath).absolutePath()));
#endif
    }
};

MPlatformInstallerLauncher g_platformLauncher;
MInstallerLauncher* g_launcher = nullptr;

} // namespace

MInstallerLauncher& installerLauncher()
{
    return g_launcher ? *g_launcher : g_platformLauncher;
}

void setInstallerLauncher(MInstallerLauncher* launcher)
{
    g_launcher = launcher;
}

bool installerMatchesDigest(const QString& path, const QByteArray& sha256)
{
    if (sha256.size() != 32)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return hash.result() == sha256;
}
