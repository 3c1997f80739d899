/*
 * Checks what a program edition derives from its code number: names, file extension, update paths,
 * file dialog filters and the JSON record that describes the program. One test runs the full
 * initialize, which also sets the application's names in Qt; the others set up the edition alone
 * and check a table of codes or the JSON. The names matter for the order of calls, because
 * default-constructed QSettings objects find their store by them.
 */
#include "ui/mapplication.h"
#include "ui/programinfo.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QSettings>

#include <gtest/gtest.h>

namespace programinfo_test {

TEST(ProgramInfoTest, ThisEditionAfterInitialize)
{
    ProgramInfo info;
    EXPECT_EQ(info.edition(), 0);
    EXPECT_EQ(info.version(), MVersion(0, 0, 0, 1));
    info.initialize();
    EXPECT_EQ(info.edition(), 2);
    EXPECT_EQ(info.version(), MVersion(2, 52, 0, 0));
    EXPECT_EQ(info.productName(), QStringLiteral("Omnaro Algebra 1"));
    EXPECT_EQ(info.productNameUtf8(), "Omnaro Algebra 1");
    EXPECT_EQ(info.courseName(), QStringLiteral("Algebra 1"));
    EXPECT_EQ(info.fileExtension(), QStringLiteral("tw-qa1"));
    EXPECT_EQ(info.updateListPath(), QStringLiteral("/updates/QA1-X.txt"));
    // The page lies on the web host of the settings, and there is none without it.
    QSettings().remove(QStringLiteral("Network/WebHost"));
    // The same object answers differently before and after the host is set, so the setting is read
    // at the time of the call and not during initialize.
    EXPECT_TRUE(info.updateDetailsPage().isEmpty());
    QSettings().setValue(QStringLiteral("Network/WebHost"), QStringLiteral("web.example.org"));
    EXPECT_EQ(info.updateDetailsPage(), QStringLiteral("https://web.example.org/update/qa1singleupdates.html"));
    QSettings().remove(QStringLiteral("Network/WebHost"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Tarvel Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Omnaro Algebra 1"));
    EXPECT_FALSE(QCoreApplication::organizationDomain().isEmpty());

    // The save filter holds no legacy pattern.
    EXPECT_EQ(info.saveFilter(), QStringLiteral("Omnaro Algebra 1 (*.tw-qa1)"));
    const QStringList entries = info.openFilter().split(QStringLiteral(";;"));
    // The running edition comes first and is the one edition entry here with an older extension
    // beside the new one; the combined entry gathers the patterns of all six editions.
    EXPECT_EQ(entries, QStringList({
                           "Omnaro Algebra 1 (*.tw-qa1 *.qa1)",
                           "Omnaro Pre-Algebra (*.tw-qpa)",
                           "Omnaro Geometry (*.tw-qg)",
                           "Omnaro Algebra 2 (*.tw-qa2)",
                           "Omnaro Precalculus (*.tw-qpc)",
                           "Omnaro Calculus (*.tw-qc)",
                           "All Tarvel Software files (*.tw-qa1 *.qa1 *.tw-qpa *.tw-qg *.tw-qa2 *.tw-qpc *.tw-qc)",
                           "All files (*.*)",
                       }));
}

TEST(ProgramInfoTest, EditionTable)
{
    struct Case {
        int code;
        const char* product;
        const char* extension;
        const char* save;
        const char* firstOpenEntry;
        const char* updateList;
    };
    // Code 9 is an unknown edition: name and extension fall back to fixed texts, while save filter
    // and update list are empty. Of the known codes in this table, only 1 pairs its extension with
    // an older one when opening.
    const Case cases[] = {
        { 1, "Omnaro Pre-Algebra", "tw-qpa", "Omnaro Pre-Algebra (*.tw-qpa)", "Omnaro Pre-Algebra (*.tw-qpa *.qpa)",
          "/updates/QPA-X.txt" },
        { 5, "Omnaro Precalculus", "tw-qpc", "Omnaro Precalculus (*.tw-qpc)", "Omnaro Precalculus (*.tw-qpc)",
          "/updates/QPC-X.txt" },
        { 6, "Omnaro Calculus", "tw-qc", "Omnaro Calculus (*.tw-qc)", "Omnaro Calculus (*.tw-qc)",
          "/updates/QCA-X.txt" },
        { 9, "Unknown product", "tw-err", "", "Omnaro Pre-Algebra (*.tw-qpa)", "" },
    };
    for (const Case& c : cases) {
        // A new object per code, so nothing set for one case reaches the next.
        ProgramInfo info;
        info.setEdition(c.code);
        EXPECT_EQ(info.productName(), QString::fromLatin1(c.product)) << c.code;
        EXPECT_EQ(info.fileExtension(), QString::fromLatin1(c.extension)) << c.code;
        EXPECT_EQ(info.saveFilter(), QString::fromLatin1(c.save)) << c.code;
        EXPECT_EQ(info.updateListPath(), QString::fromLatin1(c.updateList)) << c.code;
        const QStringList entries = info.openFilter().split(QStringLiteral(";;"));
        EXPECT_EQ(entries.first(), QString::fromLatin1(c.firstOpenEntry)) << c.code;
        EXPECT_EQ(entries.last(), QStringLiteral("All files (*.*)")) << c.code;
        // Six edition entries, then all patterns, then all files; an unknown
        // edition has no entry of its own.
        EXPECT_EQ(entries.size(), 8) << c.code;
    }
}

TEST(ProgramInfoTest, AppInfoJson)
{
    ProgramInfo info;
    info.initEdition();
    info.setEdition(info.edition());
    const QJsonObject json = info.appInfoJson();
    EXPECT_EQ(json.value(QStringLiteral("OS")).toString(), QStringLiteral("Win"));
    // JSON has one number type, which Qt reports as Double. The type is checked because toInt
    // gives 0 for a string; 25200 fits version 2.52 as 2 * 10000 + 52 * 100.
    EXPECT_EQ(json.value(QStringLiteral("ProductVer")).type(), QJsonValue::Double);
    EXPECT_EQ(json.value(QStringLiteral("ProductVer")).toInt(), 25200);
    EXPECT_EQ(json.value(QStringLiteral("Product")).toString().size(), 2);
    // A further key would fail here, which pins down what the record may contain.
    EXPECT_EQ(json.size(), 3);
}

}  // namespace programinfo_test
