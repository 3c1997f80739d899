/*
 * Types into the heading page's fields and clicks its boxes, then reads the results straight from
 * the working record. The central rule under test links a line's label to its check box: typing a
 * label switches the line on and emptying it switches the line off, until the user clicks that
 * box. From then on the box alone decides, and restoring defaults does not undo that. Because this
 * memory belongs to the page object, tests that need an untouched box build a new page.
 */
#include "preferencetesting.h"

#include "ui/mpreferencepageheading.h"

#include "ui_mpreferencepageheading.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace mpreferencepageheading_test {

namespace {

class HeadingPageTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        working.setDefaults();
    }
    std::unique_ptr<MPreferencePageHeading> makePage()
    {
        return std::make_unique<MPreferencePageHeading>(&working, nullptr);
    }
    // Sends key events instead of calling setText(), which emits textChanged but not textEdited.
    // The first key replaces the selection, so the page sees the intermediate texts too: "R",
    // "Ro", "Roo", "Room".
    static void retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        // keyClicks() with an empty string would send nothing and leave the old text in place;
        // Backspace deletes the selection. On a field that is already empty it changes nothing.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    MPreferences working;
};

} // namespace

TEST_F(HeadingPageTest, ControlsShowAndWriteTheWorkingCopy)
{
    working.periodLine = 0;
    working.additionalLineLabel = "Score";
    auto page = makePage();
    auto* form = page->form();
    EXPECT_EQ(page->objectName(), QStringLiteral("MPreferencePageHeading"));
    EXPECT_EQ(form->subtitleLineEdit->text(), QStringLiteral("Algebra 1"));
    EXPECT_EQ(form->titleLineEdit->text(), QStringLiteral("Assignment"));
    EXPECT_EQ(form->nameLineEdit->text(), QStringLiteral("Name"));
    EXPECT_EQ(form->additionalLineEdit->text(), QStringLiteral("Score"));
    EXPECT_TRUE(form->showNameLine->isChecked());
    EXPECT_FALSE(form->showPeriodLine->isChecked());
    EXPECT_FALSE(form->showAdditionalLine->isChecked());
    EXPECT_TRUE(form->showVersionNumber->isChecked());
    // In Qt button texts a doubled ampersand shows as a single one; one alone would mark a
    // keyboard shortcut.
    EXPECT_EQ(form->showNameLine->text(), QStringLiteral("Show name line && label it"));

    retype(form->subtitleLineEdit, QStringLiteral("Geometry"));
    retype(form->titleLineEdit, QStringLiteral("Quiz "));
    // A key without an ASCII code, as a keyboard layout sends it.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00e9"));
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is fine.
    // The cursor stands after "Quiz ", which also shows that the trailing space is kept.
    QApplication::sendEvent(form->titleLineEdit, &accented);
    form->showVersionNumber->click();
    form->showDateLine->click();
    EXPECT_EQ(working.subtitle, "Geometry");
    EXPECT_EQ(working.title.toQString(), QStringLiteral("Quiz \u00e9"));
    EXPECT_EQ(working.printVersion, 0);
    EXPECT_EQ(working.dateLine, 0);
}

TEST_F(HeadingPageTest, LabelsShowTheirLinesUntilTheUserSetsTheBox)
{
    // Member pointers let one loop body serve the four labelled lines: the widgets are looked up
    // in the form, the flag and the label in the record.
    struct Row {
        QCheckBox* Ui::MPreferencePageHeading::*box;
        QLineEdit* Ui::MPreferencePageHeading::*edit;
        qint32 MPreferences::*show;
        CString MPreferences::*label;
    };
    const Row rows[] = {
        { &Ui::MPreferencePageHeading::showNameLine, &Ui::MPreferencePageHeading::nameLineEdit,
          &MPreferences::nameLine, &MPreferences::nameLineLabel },
        { &Ui::MPreferencePageHeading::showDateLine, &Ui::MPreferencePageHeading::dateLineEdit,
          &MPreferences::dateLine, &MPreferences::dateLineLabel },
        { &Ui::MPreferencePageHeading::showPeriodLine, &Ui::MPreferencePageHeading::periodLineEdit,
          &MPreferences::periodLine, &MPreferences::periodLineLabel },
        { &Ui::MPreferencePageHeading::showAdditionalLine, &Ui::MPreferencePageHeading::additionalLineEdit,
          &MPreferences::additionalLine, &MPreferences::additionalLineLabel },
    };
    for (const Row& row : rows) {
        working.setDefaults();
        working.*row.show = 0;
        working.*row.label = CString();
        // A new page for each row, since a box clicked in an earlier round would no longer follow
        // its label.
        auto page = makePage();
        QCheckBox* box = page->form()->*row.box;
        QLineEdit* edit = page->form()->*row.edit;
        const QString name = box->objectName();

        retype(edit, QStringLiteral("Room"));
        EXPECT_EQ(working.*row.label, "Room") << name.toStdString();
        EXPECT_EQ(working.*row.show, 1) << name.toStdString();
        EXPECT_TRUE(box->isChecked()) << name.toStdString();

        retype(edit, QString());
        EXPECT_EQ(working.*row.show, 0) << name.toStdString();
        EXPECT_FALSE(box->isChecked()) << name.toStdString();

        // Once the user sets the box, the label no longer decides.
        box->click();
        EXPECT_EQ(working.*row.show, 1) << name.toStdString();
        retype(edit, QString());
        retype(edit, QStringLiteral("Seat"));
        box->click();
        // The second click left the line off. Typing would switch it on again if the label still
        // decided; the label itself must still be stored.
        retype(edit, QStringLiteral("Row"));
        EXPECT_EQ(working.*row.show, 0) << name.toStdString();
        EXPECT_FALSE(box->isChecked()) << name.toStdString();
        EXPECT_EQ(working.*row.label, "Row") << name.toStdString();
    }
}

TEST_F(HeadingPageTest, RestoreDefaultsResetsTheHeadingAndKeepsTheTouchedFlags)
{
    auto page = makePage();
    auto* form = page->form();
    // The name line is on by default, so one click turns it off and marks the box as set by the
    // user.
    form->showNameLine->click(); // name line off, by hand
    retype(form->titleLineEdit, QStringLiteral("Quiz"));
    retype(form->additionalLineEdit, QStringLiteral("Score"));
    EXPECT_EQ(working.additionalLine, 1);
    working.numChoices = 3;

    page->restoreDefaults();
    EXPECT_EQ(working.title, "Assignment");
    EXPECT_EQ(working.nameLine, 1);
    EXPECT_EQ(working.additionalLine, 0);
    EXPECT_TRUE(working.additionalLineLabel.isEmpty());
    EXPECT_TRUE(form->showNameLine->isChecked());
    EXPECT_EQ(form->titleLineEdit->text(), QStringLiteral("Assignment"));
    EXPECT_EQ(working.numChoices, 3);

    // The name line was set by hand before: its label still does not decide.
    retype(form->nameLineEdit, QString());
    // Restoring switched the line on again; an empty label would turn it off here if restoring had
    // cleared the mark.
    EXPECT_EQ(working.nameLine, 1);
    // The additional line never was.
    retype(form->additionalLineEdit, QStringLiteral("Score"));
    // Restoring switched this box off from code. Had that counted as the user's doing, typing a
    // label would no longer switch the line on.
    EXPECT_EQ(working.additionalLine, 1);
}

}  // namespace mpreferencepageheading_test
