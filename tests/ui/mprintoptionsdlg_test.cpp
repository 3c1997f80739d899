/*
 * Checks the dialog that asks what to print, in how many versions and how these vary. Most tests
 * set the controls through form() and read the outcome from the getters, without showing the
 * dialog. The last two tests cover storage: a new dialog takes its starting choices from the
 * settings group "PrintOptions", and accepting it writes them back. Since that group outlives a
 * dialog, it is emptied around each test.
 */
#include "support/scriptedinteraction.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"

#include "ui_mprintoptionsdlg.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace mprintoptionsdlg_test {

namespace {

// Clears the stored options before a test as well as after it, so leftovers of an interrupted run
// cannot change a dialog's starting state.
class PrintOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MApplication::instance()->programInfo().initialize();
        clear();
    }
    void TearDown() override { clear(); }

    static void clear()
    {
        QSettings settings;
        // Given a group's name, remove() deletes all the keys below it.
        settings.remove(QStringLiteral("PrintOptions"));
    }
    // A missing key gives an invalid QVariant, which reads as 0 or false. An expected 0 or false
    // therefore does not prove by itself that the key was written.
    static QVariant stored(const char* key)
    {
        QSettings settings;
        return settings.value(QStringLiteral("PrintOptions/") + QLatin1String(key));
    }
    static void store(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("PrintOptions/") + QLatin1String(key), value);
    }
};

// Types into the versions field as a user would, after emptying it.
void typeVersions(Ui::MPrintOptionsDlg* form, const char* keys)
{
    // Key clicks pass through the field's input check one at a time, so refused characters simply
    // don't arrive; setText() would go round that check.
    form->numVersions->clear();
    QTest::keyClicks(form->numVersions, QLatin1String(keys));
}

} // namespace

TEST_F(PrintOptionsTest, FirstRun)
{
    MPrintOptionsDlg dialog(nullptr);
    Ui::MPrintOptionsDlg* f = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.size(), dialog.sizeHint());

    EXPECT_EQ(f->toPrint->currentText(), QStringLiteral("Print assignment and answers"));
    EXPECT_EQ(f->ansFormat->currentText(), QStringLiteral("Answers in context"));
    EXPECT_TRUE(f->ansFormat->isEnabled());
    EXPECT_EQ(f->numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->variationBox->isEnabled());
    EXPECT_TRUE(f->regenQuestions->isChecked());
    EXPECT_FALSE(f->scrambleChoices->isChecked());
    EXPECT_FALSE(f->scrambleQuestions->isChecked());
    // isEnabled() would be false here merely because the surrounding box is disabled.
    // isEnabledTo() leaves the box out and asks about the list's own state.
    EXPECT_FALSE(f->scrambleType->isEnabledTo(f->variationBox));
    EXPECT_FALSE(f->saveVersions->isChecked());
    EXPECT_EQ(f->numVersions->width(), f->numVersions->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxxx")));

    EXPECT_EQ(dialog.getNumVersions(), 1);
    EXPECT_EQ(dialog.getPrintMode(), kPrintAnswersInContext);
    EXPECT_TRUE(dialog.includesAssignment());
    EXPECT_FALSE(dialog.saveEachVersion());
    // The flags follow the check boxes even though their box is disabled for a single version.
    EXPECT_EQ(dialog.getVariationFlags(), kVaryRegenerate);
}

TEST_F(PrintOptionsTest, VersionsFieldTakesOneToNinetyNine)
{
    MPrintOptionsDlg dialog(nullptr);
    Ui::MPrintOptionsDlg* f = dialog.form();
    struct Case {
        const char* typed;
        const char* shown;
        int versions;
        bool variation;
    };
    // What is typed, what the field then shows, the number of versions, and whether variation is
    // offered, which starts at 2. Keys are judged one by one: of "05" the 0 is refused and the 5
    // taken.
    const Case cases[] = {
        { "0", "", 1, false },   // no leading zero, so no zero
        { "05", "5", 5, true },
        { "100", "10", 10, true }, // the third digit is refused
        { "99", "99", 99, true },
        { "1", "1", 1, false },
        { "2", "2", 2, true },
        { "x7", "7", 7, true },
        { "", "", 1, false },    // empty: one version, nothing to vary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeVersions(f, c.typed);
        EXPECT_EQ(f->numVersions->text(), QLatin1String(c.shown));
        EXPECT_EQ(dialog.getNumVersions(), c.versions);
        EXPECT_EQ(f->variationBox->isEnabled(), c.variation);
    }
}

TEST_F(PrintOptionsTest, WhatToPrintAndAnswerFormat)
{
    MPrintOptionsDlg dialog(nullptr);
    Ui::MPrintOptionsDlg* f = dialog.form();
    struct Case {
        int toPrint;
        int ansFormat;
        PrintMode mode;
        bool formatEnabled;
        bool includesAssignment;
    };
    // The first index chooses both parts, the assignment alone or the answers alone; the second
    // chooses the answer format. Rows 0,1 and 2,1 give the same print mode, so
    // includesAssignment() is needed to tell them apart.
    const Case cases[] = {
        { 0, 0, kPrintWithAnswerSheet, true, true },
        { 0, 1, kPrintWithOddAnswerSheet, true, true },
        { 0, 2, kPrintAnswersInContext, true, true },
        { 1, 0, kPrintAssignmentOnly, false, true }, // whatever the format says
        { 1, 2, kPrintAssignmentOnly, false, true },
        { 2, 1, kPrintWithOddAnswerSheet, true, false },
        { 2, 2, kPrintAnswersInContext, true, false },
    };
    for (const Case& c : cases) {
        // The trace number joins both indexes: 21 is toPrint 2 with ansFormat 1.
        SCOPED_TRACE(c.toPrint * 10 + c.ansFormat);
        f->toPrint->setCurrentIndex(c.toPrint);
        f->ansFormat->setCurrentIndex(c.ansFormat);
        EXPECT_EQ(dialog.getPrintMode(), c.mode);
        EXPECT_EQ(f->ansFormat->isEnabled(), c.formatEnabled);
        EXPECT_EQ(dialog.includesAssignment(), c.includesAssignment);
    }
}

TEST_F(PrintOptionsTest, VariationFlags)
{
    MPrintOptionsDlg dialog(nullptr);
    Ui::MPrintOptionsDlg* f = dialog.form();
    struct Case {
        bool regenerate;
        bool choices;
        bool questions;
        int scrambleType;
        int flags;
    };
    // Regenerating adds 1 and scrambling choices adds 2. Scrambling questions adds 4, 8 or 16 for
    // kind 0, 1 or 2, so choices with kind 1 give 2 + 8 = 10.
    const Case cases[] = {
        { false, false, false, 0, 0 },
        { true, false, false, 2, 1 },      // the kind counts only while questions are scrambled
        { false, true, false, 0, 2 },
        { false, false, true, 0, 4 },
        { false, true, true, 1, 10 },      // choices and by directions
        { true, true, true, 2, 1 | 2 | 16 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        f->regenQuestions->setChecked(c.regenerate);
        f->scrambleChoices->setChecked(c.choices);
        f->scrambleQuestions->setChecked(c.questions);
        f->scrambleType->setCurrentIndex(c.scrambleType);
        EXPECT_EQ(f->scrambleType->isEnabledTo(f->variationBox), c.questions);
        EXPECT_EQ(dialog.getVariationFlags(), c.flags);
    }
}

// The two scripted steps serve the dialogs in order: the first is edited and rejected, the second
// gets the same edits and is accepted. The difference in the store thus comes from the way of
// closing alone.
TEST_F(PrintOptionsTest, CancelStoresNothingAndOkStoresTheSixKeys)
{
    MScriptedInteraction script;
    auto edit = [](QDialog& d) {
        // The cast is unchecked, so only an MPrintOptionsDlg may be opened while these steps are
        // waiting.
        Ui::MPrintOptionsDlg* f = static_cast<MPrintOptionsDlg&>(d).form();
        f->toPrint->setCurrentIndex(1);
        f->ansFormat->setCurrentIndex(0);
        f->numVersions->setText(QStringLiteral("3"));
        f->scrambleChoices->setChecked(true);
        f->scrambleQuestions->setChecked(true);
        f->scrambleType->setCurrentIndex(2);
        f->regenQuestions->setChecked(false);
        f->saveVersions->setChecked(true);
    };
    script.onDialog([&](QDialog& d) {
        edit(d);
        d.reject();
    });
    script.onDialog([&](QDialog& d) {
        edit(d);
        d.accept();
    });

    {
        // The block destroys the rejected dialog before the store is examined, so a write on
        // destruction would show up too.
        MPrintOptionsDlg dialog(nullptr);
        EXPECT_EQ(runModal(dialog), QDialog::Rejected);
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    EXPECT_TRUE(settings.childKeys().isEmpty());

    {
        MPrintOptionsDlg dialog(nullptr);
        EXPECT_EQ(runModal(dialog), QDialog::Accepted);
        // The printing code reads the choices while the dialog lives.
        EXPECT_EQ(dialog.getNumVersions(), 3);
        EXPECT_TRUE(dialog.saveEachVersion());
        // Scrambled choices give 2 and scrambled questions of kind 2 give 16; regenerating was
        // switched off.
        EXPECT_EQ(dialog.getVariationFlags(), 2 | 16);
    }
    // This object was opened before the second dialog ran but sees its writes, as both share the
    // process's data. The count also proves that the keys expected to hold 0 or false were really
    // written.
    EXPECT_EQ(settings.childKeys().size(), 6);
    EXPECT_EQ(stored("WhatToPrint").toInt(), 1);
    EXPECT_EQ(stored("ansFormat").toInt(), 0);
    EXPECT_TRUE(stored("scrambleChoices").toBool());
    EXPECT_TRUE(stored("scrambleQuestions").toBool());
    EXPECT_EQ(stored("scrambleType").toInt(), 2);
    EXPECT_FALSE(stored("regenQuestions").toBool());
    EXPECT_TRUE(script.allStepsUsed());

    // The next dialog starts from the stored choices, with one version and
    // no saving of versions.
    MPrintOptionsDlg next(nullptr);
    Ui::MPrintOptionsDlg* f = next.form();
    EXPECT_EQ(f->toPrint->currentIndex(), 1);
    EXPECT_FALSE(f->ansFormat->isEnabled());
    EXPECT_EQ(f->ansFormat->currentIndex(), 0);
    EXPECT_TRUE(f->scrambleChoices->isChecked());
    EXPECT_TRUE(f->scrambleQuestions->isChecked());
    EXPECT_TRUE(f->scrambleType->isEnabledTo(f->variationBox));
    EXPECT_EQ(f->scrambleType->currentIndex(), 2);
    EXPECT_FALSE(f->regenQuestions->isChecked());
    EXPECT_EQ(f->numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->saveVersions->isChecked());
    // The ticks are restored, but the box around them is disabled again because the new dialog
    // starts with one version.
    EXPECT_FALSE(f->variationBox->isEnabled());
}

// Each list falls back to its own default, and for the answer format that is 2, not 0. The text
// "two" converts to 0, a valid index, so getting 2 shows that a failed conversion counts as
// unusable.
TEST_F(PrintOptionsTest, StoredIndexesOutsideTheListsGiveTheDefaults)
{
    store("WhatToPrint", 7);
    store("ansFormat", QStringLiteral("two"));
    store("scrambleType", -1);
    MPrintOptionsDlg dialog(nullptr);
    Ui::MPrintOptionsDlg* f = dialog.form();
    EXPECT_EQ(f->toPrint->currentIndex(), 0);
    EXPECT_EQ(f->ansFormat->currentIndex(), 2);
    EXPECT_EQ(f->scrambleType->currentIndex(), 0);
    EXPECT_EQ(dialog.getPrintMode(), kPrintAnswersInContext);
}

}  // namespace mprintoptionsdlg_test
