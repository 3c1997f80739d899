/*
 * Checks the application object's stages, from the static set-up through a log that has no real
 * name yet to initialize(), which leaves a named log with the run header in it. The tests share
 * one MApplication instance, so their order counts: the two that expect the placeholder log name
 * must run before the one that calls initialize().
 */
#include "ui/mapplication.h"
#include "ui/staticsetup.h"

#include "foundation/mlogfile.h"

#include "svg/svgattributedefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace staticsetup_test {

TEST(StaticSetUpTest, RunningTwiceChangesNothing)
{
    MApplication* app = MApplication::instance();
    ASSERT_NE(app, nullptr);
    runStaticSetUp();
    EXPECT_EQ(MApplication::instance(), app);
}

// A program that makes the application object and never starts it (tests,
// benches) leaves no file in the current folder, whatever it logs.
TEST(StaticSetUpTest, TheApplicationObjectWritesNoFileBeforeItsLogIsNamed)
{
    MApplication* app = MApplication::instance();
    ASSERT_EQ(app->log().fileName(), "Set_Below.txt");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = QDir::currentPath();
    // A relative log name would resolve against the current folder, so an empty private folder
    // shows up any file that logging makes.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_TRUE(app->log().add(kLogWarning, CString("logged before the log is named"), true));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Moves back out before the temporary folder is deleted at the end of the test.
    ASSERT_TRUE(QDir::setCurrent(before));
}

TEST(StaticSetUpTest, InitializeWritesTheRunHeader)
{
    MApplication* app = MApplication::instance();
    EXPECT_EQ(app->log().fileName(), "Set_Below.txt");
    app->initialize();
    ASSERT_TRUE(app->logFilePath().endsWith(QStringLiteral("/debug.log")));
    // The log is read while the application object still lives, so the header must have reached
    // the file by the time initialize() returns.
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
    // Null brings back Qt's default message handler for whatever runs later in this process.
    qInstallMessageHandler(nullptr);
    file.close();
    QFile::remove(app->logFilePath());
}

}  // namespace staticsetup_test
