// The key that protects the stored secrets, and the owner-only folders and
// files beside it: the key file is owner-only under every name it takes,
// in an owner-only folder, even when the process's umask would make files
// readable by all; a key of an older release is narrowed; a link is never
// followed; and where no private key can be kept, nothing is stored.

#include "util/protectedsecret.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace protectedsecret_test {

namespace {

// The permission bits of a path as it is, without following a link.
int modeOf(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

bool writeFile(const QString& path, const QByteArray& bytes, int mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

class ProtectedSecretTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key's folder is named after the program; any name does here.
        if (QCoreApplication::applicationName().isEmpty())
            QCoreApplication::setApplicationName(QStringLiteral("protectedsecret_test"));
        m_folder = QFileInfo(secretKeyPath()).absolutePath();
        QDir(m_folder).removeRecursively();
        m_umask = ::umask(022);
    }
    void TearDown() override
    {
        setSecretKeyNameObserver(nullptr);
        ::umask(m_umask);
        QDir(m_folder).removeRecursively();
    }

    QString m_folder;
    mode_t m_umask = 022;
};

} // namespace

TEST_F(ProtectedSecretTest, TheKeyIsOwnerOnlyFromTheMomentItHasAName)
{
    // A folder of an older release, open to all.
    ASSERT_TRUE(QDir().mkpath(m_folder));
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder).constData(), 0755), 0);

    struct Seen
    {
        QString name;
        int fileMode;
        int folderMode;
    };
    QList<Seen> seen;
    setSecretKeyNameObserver([&](const QString& path) {
        seen << Seen{ QFileInfo(path).fileName(), modeOf(path), modeOf(QFileInfo(path).absolutePath()) };
    });
    const QByteArray stored = protectSecret(QStringLiteral("s3cret"));
    ASSERT_FALSE(stored.isEmpty());

    // First a name of its own, then the key's.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen.at(0).name.startsWith(QStringLiteral("proxy.key.new-"))) << qPrintable(seen.at(0).name);
    EXPECT_EQ(seen.at(1).name, QStringLiteral("proxy.key"));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.fileMode, 0600) << qPrintable(s.name);
        EXPECT_EQ(s.folderMode, 0700) << qPrintable(s.name);
    }
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("proxy.key") });
    EXPECT_EQ(QFileInfo(secretKeyPath()).size(), 32);
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("s3cret"));

    // The key is made once; later secrets use it.
    seen.clear();
    EXPECT_EQ(unprotectSecret(protectSecret(QStringLiteral("other"))), QStringLiteral("other"));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(ProtectedSecretTest, AnOlderKeyIsNarrowedAndALinkIsNeverFollowed)
{
    const QByteArray stored = protectSecret(QStringLiteral("s3cret"));
    ASSERT_FALSE(stored.isEmpty());
    QFile key(secretKeyPath());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray keyBytes = key.readAll();
    key.close();

    // Written readable by all, as an older release did.
    ASSERT_EQ(::chmod(QFile::encodeName(secretKeyPath()).constData(), 0644), 0);
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("s3cret"));
    EXPECT_EQ(modeOf(secretKeyPath()), 0600);

    // A link in the key's place, even to the very key, is no key.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("key"));
    ASSERT_TRUE(writeFile(target, keyBytes, 0644));
    ASSERT_TRUE(QFile::remove(secretKeyPath()));
    ASSERT_TRUE(QFile::link(target, secretKeyPath()));
    EXPECT_TRUE(unprotectSecret(stored).isEmpty());
    // A new key takes the link's place; the file it named stays as it was.
    const QByteArray fresh = protectSecret(QStringLiteral("new"));
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_FALSE(QFileInfo(secretKeyPath()).isSymLink());
    EXPECT_EQ(modeOf(secretKeyPath()), 0600);
    EXPECT_EQ(modeOf(target), 0644);
    QFile targetFile(target);
    ASSERT_TRUE(targetFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(targetFile.readAll(), keyBytes);
    EXPECT_EQ(unprotectSecret(fresh), QStringLiteral("new"));

    // Where no key can be kept, nothing is stored at all.
    ASSERT_TRUE(QFile::remove(secretKeyPath()));
    ASSERT_TRUE(QDir().mkpath(secretKeyPath()));
    EXPECT_TRUE(protectSecret(QStringLiteral("s3cret")).isEmpty());
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ProtectedSecretTest, FoldersAndFilesAreNarrowedToTheirOwner)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString nested = root.filePath(QStringLiteral("a/b"));
    const QString open = root.filePath(QStringLiteral("open"));
    const QString file = root.filePath(QStringLiteral("file"));
    const QString link = root.filePath(QStringLiteral("link"));
    const QString linkedFile = root.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_TRUE(writeFile(file, "kept", 0644));
    ASSERT_TRUE(writeFile(linkedFile, "target", 0644));
    ASSERT_TRUE(QFile::link(linkedFile, link));

    const struct
    {
        const char* name;
        bool folder;
        QString path;
        bool made;
        int mode;
    } cases[] = {
        { "new folder", true, nested, true, 0700 },
        { "open folder", true, open, true, 0700 },
        { "a file is no folder", true, file, false, 0644 },
        { "new file", false, root.filePath(QStringLiteral("log")), true, 0600 },
        { "open file", false, file, true, 0600 },
        { "a link is not followed", false, link, false, -2 },
        { "a folder is no file", false, nested, false, 0700 },
    };
    for (const auto& c : cases) {
        const bool made = c.folder ? makePrivateFolder(c.path) : makePrivateFile(c.path);
        EXPECT_EQ(made, c.made) << c.name;
        if (c.mode != -2) {
            EXPECT_EQ(modeOf(c.path), c.mode) << c.name;
        }
    }
    EXPECT_EQ(modeOf(linkedFile), 0644);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

}  // namespace protectedsecret_test
