#include "ui/staticsetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never touch a real user's settings or data folder, and suites
    // that CTest runs side by side never share one: each process gets a home
    // of its own, under which the test-mode folders are made.
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        // The temporary folder too: a start-up that clears earlier downloads
        // must not find another suite's.
        const QString temporary = home.path() + QStringLiteral("/tmp");
        if (QDir().mkpath(temporary))
            qputenv("TMPDIR", QFile::encodeName(temporary));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
