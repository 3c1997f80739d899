#include "ui/mapplication.h"
#include "ui/staticsetup.h"

#include "svg/svgattributedefaults.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(StaticSetUpTest, RunningTwiceChangesNothing)
{
    MApplication* app = MApplication::instance();
    ASSERT_NE(app, nullptr);
    runStaticSetUp();
    EXPECT_EQ(MApplication::instance(), app);
}

TEST(StaticSetUpTest, InitializeWritesTheRunHeader)
{
    MApplication* app = MApplication::instance();
    EXPECT_EQ(app->log().fileName(), "Set_Below.txt");
    app->initialize();
    ASSERT_TRUE(app->logFilePath().endsWith(QStringLiteral("/debug.log")));
    QFile file(app->logFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("(I) ") + QString(75, QLatin1Char('-'))));
    EXPECT_TRUE(text.contains(QStringLiteral("(I) Omnaro Algebra 1 - v2.52\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("(I) Built with Qt ")));
    EXPECT_TRUE(text.contains(QStringLiteral("(I) Running on Qt ")));
    // The SVG simplifier's defaults are indexed before any picture is made.
    ASSERT_NE(findSvgAttributeDefault(QStringLiteral("stroke")), nullptr);
    EXPECT_EQ(findSvgAttributeDefault(QStringLiteral("stroke"))->defaultValue, QLatin1String("none"));
    qInstallMessageHandler(nullptr);
    file.close();
    QFile::remove(app->logFilePath());
}
