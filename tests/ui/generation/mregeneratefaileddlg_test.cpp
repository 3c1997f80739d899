// "Possibilities Exhausted": its form, its counted text and what each way
// of leaving it returns.

#include "ui/mregeneratefaileddlg.h"
#include "ui/translation.h"

#include "ui_mregeneratefaileddlg.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace mregeneratefaileddlg_test {

namespace {

// The expected texts are the English ones, so the translation has to be loaded before a dialog is
// made.
class RegenerateFailedDlgTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(loadTranslation(QStringLiteral("common_en"))); }
};

// Compared character by character, including the two spaces after the first full stop. In the
// label it follows the counted sentence after a blank line.
const char kSecondSentence[] =
    "This must be near the theoretical maximum for the selected options.  To generate more questions, relax the "
    "options or keep trying.";

} // namespace

TEST_F(RegenerateFailedDlgTest, Form)
{
    MRegenerateFailedDlg dialog(nullptr);
    EXPECT_EQ(dialog.objectName(), "MRegenerateFailedDlg");
    EXPECT_EQ(dialog.windowTitle(), "Possibilities Exhausted");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.layout()->spacing(), 20);
    EXPECT_TRUE(dialog.form()->label->wordWrap());

    QAbstractButton* retry = dialog.keepTryingButton();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), "Keep trying...");
    const int margin = retry->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, retry);
    // The margin is read from the style in use, so the rule of the button's natural width plus
    // four margins holds whatever style the test runs under.
    EXPECT_EQ(retry->minimumWidth(), retry->sizeHint().width() + 4 * margin);
    ASSERT_NE(dialog.okButton(), nullptr);
}

TEST_F(RegenerateFailedDlgTest, TheTextCountsTheUniqueQuestions)
{
    struct Case
    {
        int count;
        const char* first;
    };
    // The singular form is used for 1 alone; 0 takes the plural.
    for (const Case& c : { Case{ 1, "Only 1 unique question could be generated." },
                           Case{ 3, "Only 3 unique questions could be generated." },
                           Case{ 0, "Only 0 unique questions could be generated." } }) {
        MRegenerateFailedDlg dialog(nullptr);
        dialog.setNumGenerated(c.count);
        EXPECT_EQ(dialog.form()->label->text(), QString::fromLatin1(c.first) + "\n\n" + kSecondSentence);
    }
}

// Keep trying has a result of its own, so the caller can tell it from OK and from leaving the
// dialog. Escape and close both come back as Rejected, which QDialog gives for each.
TEST_F(RegenerateFailedDlgTest, EachWayOutHasItsResult)
{
    struct Case
    {
        const char* name;
        std::function<void(MRegenerateFailedDlg&)> act;
        int result;
    };
    const Case cases[] = {
        { "keep trying", [](MRegenerateFailedDlg& d) { d.keepTryingButton()->click(); },
          MRegenerateFailedDlg::kKeepTrying },
        { "OK", [](MRegenerateFailedDlg& d) { d.okButton()->click(); }, QDialog::Accepted },
        { "Escape",
          [](MRegenerateFailedDlg& d) {
              QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
              QCoreApplication::sendEvent(&d, &escape);
          },
          QDialog::Rejected },
        { "close", [](MRegenerateFailedDlg& d) { d.close(); }, QDialog::Rejected },
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no result is left over from the one before.
        MRegenerateFailedDlg dialog(nullptr);
        dialog.setNumGenerated(2);
        // The zero timer fires once exec() runs its event loop, so the action meets a dialog that
        // is really open. It has to be set before exec(), which blocks until the dialog ends.
        QTimer::singleShot(0, &dialog, [&] {
            // accept() alone does nothing: only the button decides.
            dialog.accept();
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            c.act(dialog);
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
    }
}

}  // namespace mregeneratefaileddlg_test
