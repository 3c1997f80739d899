/*
 * Checks how the proxy password is kept: encoded with a key from a separate file, and readable
 * only while both the stored form and that key are intact. The first test works on the encoding
 * alone; the second puts damaged forms or keys in place and lets the application check them,
 * expecting one notice and one log line for a loss. Both use the same key file and application
 * object, so they remove the key before encoding, and the second puts the log's file name back.
 */
#include "ui/shell/logtesting.h"

#include "ui/mapplication.h"
#include "util/protectedsecret.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace proxypassword_test {

TEST(ProxyPasswordTest, NeverStoredInTheClear)
{
    MApplication::instance()->programInfo().initialize();
    QFile::remove(proxyKeyPath());
    const QString password = QStringLiteral("s3cret-p\u00e4ss");

    const QByteArray stored = encodeProxyPassword(password);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(password.toUtf8()));
    // The plain ASCII part is looked for separately, as it would give the password away whatever
    // the encoding of the accented letter.
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_TRUE(proxyKeyPath().contains(QStringLiteral(".qttest")));
    EXPECT_EQ(QFile::permissions(proxyKeyPath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(decodeProxyPassword(stored), password);
    // A fresh nonce every time.
    EXPECT_NE(encodeProxyPassword(password), stored);

    QByteArray tampered = stored;
    // Flipping one bit must be enough to make decoding return an empty text and not a garbled
    // password.
    tampered[20] = char(tampered[20] ^ 1);
    QByteArray otherVersion = stored;
    otherVersion[0] = 2;
    for (const QByteArray& bad : { tampered, otherVersion, stored.left(20), QByteArray(), QByteArray(9000, 'x') })
        EXPECT_TRUE(decodeProxyPassword(bad).isEmpty());

    EXPECT_TRUE(encodeProxyPassword(QString()).isEmpty());
    // Without its key the stored value gives nothing back.
    QFile::remove(proxyKeyPath());
    EXPECT_TRUE(decodeProxyPassword(stored).isEmpty());
}

TEST(ProxyPasswordTest, APasswordThatCanNoLongerBeReadIsToldOnceAndNeverLogged)
{
    MApplication& app = *MApplication::instance();
    app.programInfo().initialize();
    QTemporaryDir logFolder;
    ASSERT_TRUE(logFolder.isValid());
    const CString savedLog = app.log().fileName();
    app.log().setFileName(CString(logFolder.filePath(QStringLiteral("debug.log"))));
    const QString password = QStringLiteral("hunter2-proxy");
    const QString warning = QStringLiteral("(W) The stored proxy password could not be read; the proxy is used "
                                           "without a password until it is entered again");
    enum Damage { Intact, KeyMissing, OtherKey, ShortKey, StoredFormDamaged, NoPassword };
    const struct
    {
        const char* name;
        int choice;
        Damage damage;
        bool told;
    } cases[] = {
        { "intact", 2, Intact, false },
        { "key file missing", 2, KeyMissing, true },
        { "key file of another key", 2, OtherKey, true },
        { "key file cut short", 2, ShortKey, true },
        { "stored form damaged", 2, StoredFormDamaged, true },
        { "no password stored", 2, NoPassword, false },
        // The manual proxy is not in use: its password does not matter now.
        { "system proxy chosen", 1, KeyMissing, false },
    };
    for (const auto& c : cases) {
        // Starting without settings and key keeps the cases independent; encoding a password below
        // creates a new key file.
        QSettings().clear();
        QFile::remove(proxyKeyPath());
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", c.choice);
        settings.setValue("Proxy/HostName", "proxy.school.example");
        settings.setValue("Proxy/Port", 3128);
        QByteArray stored = c.damage == NoPassword ? QByteArray() : encodeProxyPassword(password);
        if (c.damage == StoredFormDamaged)
            stored[20] = char(stored[20] ^ 1);
        settings.setValue("Proxy/Design", stored);
        settings.sync();
        // The key is damaged only after encoding has used it. The removal is asserted because it
        // proves that encoding wrote a key file.
        if (c.damage == KeyMissing || c.damage == OtherKey || c.damage == ShortKey) {
            ASSERT_TRUE(QFile::remove(proxyKeyPath())) << c.name;
            if (c.damage != KeyMissing) {
                QFile key(proxyKeyPath());
                ASSERT_TRUE(key.open(QIODevice::WriteOnly)) << c.name;
                // 32 bytes make a full-length but wrong key, 5 bytes one that is too short.
                key.write(QByteArray(c.damage == OtherKey ? 32 : 5, 'k'));
                key.close();
                key.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
        // The log grows over the cases, so the lines already there are counted and skipped below.
        const int before = logLinesWithoutTimeStamps(logFolder.filePath("debug.log")).size();
        app.checkStoredProxyPassword();
        EXPECT_EQ(app.takeLostProxyPasswordNotice(), c.told) << c.name;
        // Taking the notice clears it, so a second call returns false even in the cases where the
        // first returned true.
        EXPECT_FALSE(app.takeLostProxyPasswordNotice()) << c.name;
        const QStringList added = logLinesWithoutTimeStamps(logFolder.filePath("debug.log")).mid(before);
        EXPECT_EQ(added, c.told ? QStringList{ warning } : QStringList()) << c.name;
    }
    const QString log = logLinesWithoutTimeStamps(logFolder.filePath("debug.log")).join('\n');
    EXPECT_FALSE(log.contains(password));
    QSettings().clear();
    // The shared application object must not go on writing into the temporary folder, which is
    // deleted when this test ends.
    app.log().setFileName(savedLog);
}

}  // namespace proxypassword_test
