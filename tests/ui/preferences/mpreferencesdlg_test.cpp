/*
 * Drives the preferences dialog through its own widgets and checks where an edit ends up. Edits go
 * from a page into the dialog's working copy; OK carries that copy into the global preferences,
 * the settings and, where it matters, the open document, the notation styles and the pens, while
 * Cancel drops it. Some keys belong to the pages themselves and are stored even on Cancel. Tests
 * reach pages by row number, so they depend on the list order that the first test pins down.
 */
#include "preferencetesting.h"

#include "ui/mpreferencepagechoices.h"
#include "ui/mpreferencepagefunctions.h"
#include "ui/mpreferencepagegeneral.h"
#include "ui/mpreferencepagemargins.h"
#include "ui/mpreferencesdlg.h"

#include "ui_mpreferencepagechoices.h"
#include "ui_mpreferencepagefunctions.h"
#include "ui_mpreferencepagegeneral.h"
#include "ui_mpreferencepagelayout.h"
#include "ui_mpreferencepagemargins.h"
#include "ui_mpreferencesdlg.h"

#include "math/melementstyle.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace mpreferencesdlg_test {

namespace {

class PreferencesDlgTest : public PreferenceDialogTest
{
protected:
    static QPushButton* button(MPreferencesDlg& dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.form()->buttonBox->button(which);
    }
    // A value-returning function cannot use the ASSERT macros, so a page of another class is
    // recorded as a failure with its row, and null goes back to the caller.
    template <typename Page>
    static Page* pageOf(MPreferencesDlg& dialog, int row)
    {
        auto* page = qobject_cast<Page*>(dialog.page(row));
        EXPECT_NE(page, nullptr) << row;
        return page;
    }
    // Keys come back relative to the group, so an empty list means that nothing is stored beneath
    // it.
    static QStringList storedKeys(const char* group)
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(group));
        return settings.allKeys();
    }
};

} // namespace

TEST_F(PreferencesDlgTest, PagesInListOrder)
{
    MPreferencesDlg dialog(nullptr);
    auto* form = dialog.form();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MPreferencesDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    // The form's size, or more where this platform's fonts need it.
    EXPECT_EQ(dialog.minimumSize(), QSize(620, 500).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_NE(button(dialog, QDialogButtonBox::RestoreDefaults), nullptr);

    // List text and page class are checked together by row. The tests further down use these same
    // row numbers, such as 2 for the choices and 5 for the notation.
    const std::pair<const char*, const char*> rows[] = {
        { "General", "MPreferencePageGeneral" },
        { "Default Heading", "MPreferencePageHeading" },
        { "Multiple Choice", "MPreferencePageChoices" },
        { "Default Page Settings", "MPreferencePageMargins" },
        { "Question Layout", "MPreferencePageLayout" },
        { "Notation", "MPreferencePageFunctions" },
        { "Tarvel Works", "MPreferencePageOrrel" },
    };
    // Both counts must hold before the loop, which dereferences the list items of rows 0 to 6.
    ASSERT_EQ(form->listWidget->count(), 7);
    ASSERT_EQ(form->stackedWidget->count(), 7);
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(form->listWidget->item(row)->text(), QLatin1String(rows[row].first));
        ASSERT_NE(dialog.page(row), nullptr);
        EXPECT_STREQ(dialog.page(row)->metaObject()->className(), rows[row].second);
    }
    EXPECT_EQ(form->listWidget->currentRow(), 0);
    EXPECT_EQ(form->stackedWidget->currentIndex(), 0);
    // The list must be wide enough for its longest label with eight more characters to spare,
    // measured in the list's own font.
    EXPECT_GE(form->listWidget->minimumWidth(),
              form->listWidget->fontMetrics().horizontalAdvance(QStringLiteral("Default Page Settings xxxxxxxx")));

    form->listWidget->setCurrentRow(5);
    EXPECT_EQ(form->stackedWidget->currentIndex(), 5);
}

TEST_F(PreferencesDlgTest, OkWithoutChangesSavesTheRecordAndLeavesTheDocumentAlone)
{
    // The handler has to be registered before the dialog runs, because the modal call returns its
    // result only once the dialog is closed.
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    {
        MPreferencesDlg dialog(nullptr);
        EXPECT_EQ(runModal(dialog), QDialog::Accepted);
    }
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_EQ(stored("NumChoices").toInt(), 4);
    EXPECT_EQ(stored("Letters").toString(), QStringLiteral("ABCDE"));
    EXPECT_EQ(stored("LastRunVersion").toString(), QStringLiteral("2.52"));
    EXPECT_FALSE(app().document().isModified());
    // The pages' own keys, and nothing of the online service's login.
    EXPECT_EQ(stored("CustomLetters").toBool(), false);
    EXPECT_EQ(stored("MarginUnits").toInt(), 0);
    EXPECT_TRUE(storedKeys("Orrel").isEmpty());
}

TEST_F(PreferencesDlgTest, InvalidCustomLettersKeepTheDialogOpenOnTheirPage)
{
    RecordingInteraction script;
    script.answerMessage(QMessageBox::Ok);
    MPreferencesDlg dialog(nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto* choices = pageOf<MPreferencePageChoices>(dialog, 2);
    QTest::keyClicks(choices->form()->customLetters, QStringLiteral("ABCD"));
    // Typing reaches the working copy at once, before validation; the letters are refused only
    // when OK is pressed.
    EXPECT_EQ(dialog.workingCopy().letters, "ABCD");

    // Leaving the page first gives the later check on row 2 its meaning: the dialog itself has to
    // switch back to the page at fault.
    dialog.form()->listWidget->setCurrentRow(0);
    button(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(script.shown(), QStringList{ QStringLiteral("Multiple Choice Custom Letters") });
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages.first().startsWith(QStringLiteral("The multiple-choice letters you entered")));
    EXPECT_EQ(dialog.form()->listWidget->currentRow(), 2);
    EXPECT_EQ(dialog.form()->stackedWidget->currentIndex(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(app().preferences().letters, "ABCDE");
    EXPECT_FALSE(stored("Letters").isValid());

    // Restore Defaults acts on the page shown: the Multiple Choice page.
    button(dialog, QDialogButtonBox::RestoreDefaults)->click();
    EXPECT_TRUE(choices->form()->presetLettersRadio->isChecked());
    EXPECT_TRUE(choices->form()->customLetters->text().isEmpty());
    EXPECT_EQ(dialog.workingCopy().letters, "ABCDE");

    // The single scripted answer is already used up, so this OK must pass without another message.
    button(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(PreferencesDlgTest, OkCarriesTheChangedDefaultsOver)
{
    MDocument& document = app().document();
    {
        MPreferencesDlg dialog(nullptr);
        auto* choices = pageOf<MPreferencePageChoices>(dialog, 2);
        choices->form()->numChoices->setCurrentIndex(1); // Three
        auto* margins = pageOf<MPreferencePageMargins>(dialog, 3);
        // The unit is switched before the value is set, so 2.54 counts as centimetres: 2.54 cm is
        // one inch, or 1440 twips, the number expected in the record below.
        margins->form()->unitsCombo->setCurrentIndex(1);
        margins->form()->leftMargin->setValue(2.54);
        auto* heading = dialog.page(1);
        // Typing adds to the text already in the field, so it is emptied first. Key events make
        // the line edit report a user's edit, which setText alone does not.
        heading->findChild<QLineEdit*>(QStringLiteral("titleLineEdit"))->setText(QString());
        QTest::keyClicks(heading->findChild<QLineEdit*>(QStringLiteral("titleLineEdit")), QStringLiteral("Quiz"));
        button(dialog, QDialogButtonBox::Ok)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    const MPreferences& global = app().preferences();
    EXPECT_EQ(global.numChoices, 3);
    EXPECT_EQ(global.margins.left, 1440);
    EXPECT_EQ(global.title, "Quiz");
    EXPECT_EQ(stored("NumChoices").toInt(), 3);
    EXPECT_EQ(stored("Left").toInt(), 1440);
    EXPECT_EQ(stored("MarginUnits").toInt(), 1);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.heading().title2, "Quiz");
}

TEST_F(PreferencesDlgTest, ALayoutChangeAloneDoesNotMarkTheDocumentModified)
{
    {
        MPreferencesDlg dialog(nullptr);
        dialog.page(4)->findChild<QRadioButton*>(QStringLiteral("tight"))->click();
        button(dialog, QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(app().preferences().tightLayout, 1);
    EXPECT_EQ(stored("TightLayout").toBool(), true);
    EXPECT_FALSE(app().document().isModified());
}

TEST_F(PreferencesDlgTest, CancelChangesNothingButThePagesOwnKeys)
{
    // A copy, not a reference, so that it still holds the heading from before the dialog when the
    // two are compared.
    const MHeading heading = app().document().heading();
    {
        MPreferencesDlg dialog(nullptr);
        QTest::keyClicks(dialog.page(1)->findChild<QLineEdit*>(QStringLiteral("subtitleLineEdit")),
                         QStringLiteral(" Honors"));
        pageOf<MPreferencePageMargins>(dialog, 3)->form()->unitsCombo->setCurrentIndex(1);
        pageOf<MPreferencePageChoices>(dialog, 2)->form()->customLettersRadio->click();
        // The field starts with "Algebra 1" and the keys append to it. Seeing the edit here proves
        // that it had arrived before Cancel dropped it.
        EXPECT_EQ(dialog.workingCopy().subtitle, "Algebra 1 Honors");
        button(dialog, QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(app().preferences().subtitle, "Algebra 1");
    EXPECT_TRUE(app().document().heading() == heading);
    EXPECT_FALSE(stored("Subtitle").isValid());
    // The unit and the choice of custom letters are stored although the dialog was cancelled,
    // unlike the subtitle, which belongs to the record.
    EXPECT_EQ(stored("MarginUnits").toInt(), 1);
    EXPECT_EQ(stored("CustomLetters").toBool(), true);
}

TEST_F(PreferencesDlgTest, RestoreDefaultsOnTheNotationPageTouchesOnlyTheNotation)
{
    MPreferences& global = app().preferences();
    // These values are set before the dialog is built, since its working copy starts from them.
    // They differ from the factory values, so that resetting too much would be noticed: numChoices
    // is 3 here and 4 by default.
    global.greatIntStyle = 1;
    global.title = "Quiz";
    global.numChoices = 3;
    global.margins.left = 100;
    MPreferencesDlg dialog(nullptr);
    dialog.form()->listWidget->setCurrentRow(5);
    button(dialog, QDialogButtonBox::RestoreDefaults)->click();
    EXPECT_EQ(dialog.workingCopy().greatIntStyle, 3);
    EXPECT_EQ(dialog.workingCopy().title, "Quiz");
    EXPECT_EQ(dialog.workingCopy().numChoices, 3);
    EXPECT_EQ(dialog.workingCopy().margins.left, 100);
    EXPECT_EQ(global.greatIntStyle, 1); // until OK
}

TEST_F(PreferencesDlgTest, AcceptedNotationReachesTheExpressionWriters)
{
    {
        MPreferencesDlg dialog(nullptr);
        auto* notation = pageOf<MPreferencePageFunctions>(dialog, 5);
        notation->form()->hollow->click();
        notation->form()->combFunction->click();
        notation->form()->vectArrow->click();
        button(dialog, QDialogButtonBox::Ok)->click();
    }
    // The styles are global state outside the preferences record, so these calls show that OK
    // applied the record and did not merely store it.
    EXPECT_EQ(greatestIntegerStyle(), 2);
    EXPECT_EQ(combinatoricsStyle(), 1);
    EXPECT_EQ(vectorStyle(), 1);
    EXPECT_EQ(stored("GreatIntStyle").toInt(), 2);

    // A page's factory record for Restore Defaults leaves them alone.
    {
        MPreferencesDlg dialog(nullptr);
        dialog.form()->listWidget->setCurrentRow(1);
        button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        button(dialog, QDialogButtonBox::Cancel)->click();
    }
    // The default style is 3, so a factory record that applied itself would have replaced the 2
    // set above.
    EXPECT_EQ(greatestIntegerStyle(), 2);
}

TEST_F(PreferencesDlgTest, AcceptedLineThicknessReachesThePens)
{
    // The factor is global and outlives the dialog. The checks below are EXPECTs, which carry on
    // after a failure, so the line that restores it is still reached.
    const double before = lineThicknessFactor();
    {
        MPreferencesDlg dialog(nullptr);
        auto* general = pageOf<MPreferencePageGeneral>(dialog, 0);
        general->form()->lineBoldness->setCurrentIndex(2); // bolder: twice as wide
        button(dialog, QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(lineThicknessFactor(), 2.0);
    EXPECT_EQ(MElementStyle(0, 10, 0).buildPen().width(), 20);
    setLineThicknessFactor(before);
}

}  // namespace mpreferencesdlg_test
