/*
 * Checks the texts that the English translation gives for counted phrases, where one source text
 * such as "%n page(s)" must come out as a proper singular or plural. The translation is loaded
 * once for the suite, and the tests then look texts up directly or read them off a dialog's
 * button. A text without an entry comes back as written, and a name that matches no translation
 * makes the load report false.
 */
#include "ui/mpromptdialogs.h"
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ui_mquerylengthdlg.h"

namespace translation_test {

namespace {

QString counted(const char* context, const char* text, int n)
{
    // The count does two jobs here: it picks the plural form and takes the place of %n. Without a
    // loaded entry the "(s)" would stay, as in "3 question(s)".
    return QCoreApplication::translate(context, text, nullptr, n);
}

class TranslationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(loadTranslation(QStringLiteral("common_en"))); }
};

} // namespace

TEST_F(TranslationTest, CountedTextsUseRealEnglishPlurals)
{
    // Zero takes the plural form in English, so 0 must give "0 questions".
    const struct
    {
        const char* context;
        const char* source;
        int n;
        const char* expected;
    } cases[] = {
        { "MainWindow", "%n question(s)", 1, "1 question" },
        { "MainWindow", "%n question(s)", 3, "3 questions" },
        { "MainWindow", "%n question(s)", 0, "0 questions" },
        { "MQueryLengthDlg", "%n page(s)", 1, "1 page" },
        { "MQueryLengthDlg", "%n page(s)", 12, "12 pages" },
        { "MQueryLengthDlg", "Would you like to make it that length or round up to %n page(s)?", 2,
          "Would you like to make it that length or round up to 2 pages?" },
        { "MRegenerateFailedDlg", "Only %n unique question(s) could be generated.", 1,
          "Only 1 unique question could be generated." },
        { "MRegenerateFailedDlg", "Only %n unique question(s) could be generated.", 5,
          "Only 5 unique questions could be generated." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(counted(c.context, c.source, c.n), QString::fromLatin1(c.expected)) << c.source << " " << c.n;
}

TEST_F(TranslationTest, TextsWithoutAnEntryStayAsWritten)
{
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Graphing linear equations"), "Graphing linear equations");
}

TEST_F(TranslationTest, TheLengthPromptNamesWholePages)
{
    MQueryLengthDlg dialog(nullptr);
    // The button shows the whole number in the second argument, not the measured length: 2.95 and
    // 3 give "3 pages".
    dialog.setLengths(2.95, 3);
    EXPECT_EQ(dialog.form()->buttonBox->button(QDialogButtonBox::Yes)->text(), "3 pages");
    dialog.setLengths(0.5, 1);
    EXPECT_EQ(dialog.form()->buttonBox->button(QDialogButtonBox::Yes)->text(), "1 page");
}

TEST_F(TranslationTest, AMissingTranslationIsRefused)
{
    EXPECT_FALSE(loadTranslation(QStringLiteral("common_xx")));
    // The name is taken as it is: no suffix is tried.
    EXPECT_FALSE(loadTranslation(QStringLiteral("common_en.qm")));
}

}  // namespace translation_test
