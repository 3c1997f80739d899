#include "ui/mapplication.h"
#include "util/protectedsecret.h"

#include <QFile>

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
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_TRUE(proxyKeyPath().contains(QStringLiteral(".qttest")));
    EXPECT_EQ(QFile::permissions(proxyKeyPath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(decodeProxyPassword(stored), password);
    // A fresh nonce every time.
    EXPECT_NE(encodeProxyPassword(password), stored);

    QByteArray tampered = stored;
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

}  // namespace proxypassword_test
