#pragma once

// Hands a downloaded, verified installer to the platform. No command string
// is ever built: on Windows msiexec runs with the two arguments "/i" and the
// file's native path; elsewhere the file's folder is opened for the user and
// nothing runs. Tests install a launcher that records what it was given.

#include <QByteArray>
#include <QString>

class MInstallerLauncher
{
public:
    virtual ~MInstallerLauncher() = default;
    // False when the platform refused.
    virtual bool launch(const QString& installerPath) = 0;
};

// The installed launcher, or the platform's.
MInstallerLauncher& installerLauncher();
// Installs a launcher (not owned); null puts the platform's back.
void setInstallerLauncher(MInstallerLauncher* launcher);

// Whether the file's SHA-256 is the 32 bytes given; false for an empty
// digest or a file that cannot be read.
bool installerMatchesDigest(const QString& path, const QByteArray& sha256);
