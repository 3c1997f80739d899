#pragma once

// Hands a downloaded, verified installer to the platform. No command string
// is ever built: on Windows msiexec, named by its full path in the system
// folder, runs with the two arguments "/i" and the file's native path;
// elsewhere the file's folder is opened for the user and nothing runs.
// Tests install a launcher that records what it was given.
//
// Each download goes into a folder of its own in the temporary directory
// ("omnaro-update-" and six random characters), readable only by the user.
// The run that made it holds it for as long as it lives; the next start of
// the program removes every such folder that no running program holds.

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

// The file name part of an installer's web path (after its last "/"), when
// it is one the program may save and hand to msiexec: a plain name of
// letters, digits, ".", "_" and "-", not starting with ".", ending in ".msi"
// in any case, and no device name of Windows (CON, PRN, AUX, NUL, COM0 to
// COM9, LPT0 to LPT9 in any case, before any extension), which would open
// the device in place of a file. Empty otherwise.
QString installerFileName(const QString& webPath);

// Whether the file's SHA-256 is the 32 bytes given; false for an empty
// digest or a file that cannot be read.
bool installerMatchesDigest(const QString& path, const QByteArray& sha256);

// A new download folder, held by this run; empty when none can be made.
QString makeInstallerFolder();
// Removes a folder of makeInstallerFolder with everything in it.
void releaseInstallerFolder(const QString& folder);
// Removes the download folders of earlier runs (the user's own folders that
// no running program holds; never a link); how many went.
int removeEarlierInstallerFolders();
