/*
 * Checks the small prompt dialogs: their window flags, sizes and wording, the code they end with,
 * and the preferences that the two notices store. The tests create a dialog without a parent, work
 * its widgets through form() and read the state back. For a modal run a step is queued on an
 * MScriptedInteraction first; runModal then hands the dialog to that step, which has to end it. A
 * dialog that finds no step is turned away and noted in the script's unexpected() list. The steps
 * cast the dialog they get to a concrete type, so they must be queued for the dialog that runs
 * next.
 */
#include "testpreferences.h"

#include "support/scriptedinteraction.h"
#include "net/mfixedsizedialog.h"
#include "ui/mpromptdialogs.h"

#include "ui_mjustaheadingdlg.h"
#include "ui_mquerylengthdlg.h"
#include "ui_mquerymergebehaviordlg.h"
#include "ui_mquerynumquestionsdlg.h"
#include "ui_mreadonlygeneratorwarningdlg.h"

#include <QPushButton>
#include <QTest>

#include <functional>

namespace mpromptdialogs_test {

namespace {

class PromptDialogsTest : public PreferencesTestBase
{
};

// QDialogButtonBox::button returns null for a button the box lacks, and the callers use the result
// at once. A form that loses one of these buttons therefore crashes the test instead of failing an
// expectation.
QPushButton* button(QDialogButtonBox* box, QDialogButtonBox::StandardButton which)
{
    return box->button(which);
}

} // namespace

TEST(FixedSizeDialogTest, NoHelpButtonAndAFixedFrame)
{
    QDialog plain(nullptr);
    // The plain dialog is the control: it shows that the toolkit sets the help button by default,
    // so its absence below is the work of MFixedSizeDialog.
    EXPECT_TRUE(plain.windowFlags() & Qt::WindowContextHelpButtonHint);

    MFixedSizeDialog fixed(nullptr);
    EXPECT_FALSE(fixed.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(fixed.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

    // Adding flags keeps the hint; replacing them loses it.
    fixed.setWindowFlags(fixed.windowFlags() | Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(fixed.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    fixed.setWindowFlags(Qt::Dialog);
    EXPECT_FALSE(fixed.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

TEST_F(PromptDialogsTest, FormsAndTitles)
{
    // The factory delays construction until the loop reaches the row. A default QSize is -1 by -1
    // and so invalid, which here means that the dialog is expected at its own size hint, not at a
    // fixed size.
    struct Case {
        std::function<QDialog*()> make;
        const char* objectName;
        const char* title;
        QSize size;
    };
    const Case cases[] = {
        { [] { return new MQueryNumQuestionsDlg(nullptr); }, "MQueryNumQuestionsDlg", "Change Assignment Length",
          QSize(280, 120) },
        { [] { return new MQueryLengthDlg(nullptr); }, "MQueryLengthDlg", "Assignment Length", QSize(359, 114) },
        { [] { return new MQueryMergeBehaviorDlg(nullptr); }, "MQueryMergeBehaviorDlg", "Merge Method",
          QSize(400, 112) },
        { [] { return new MJustAHeadingDlg(nullptr); }, "MJustAHeadingDlg", "Not a Topic", QSize() },
        { [] { return new MReadOnlyGeneratorWarningDlg(nullptr); }, "MReadOnlyGeneratorWarningDlg",
          "Read-Only Questions", QSize(434, 229) },
    };
    for (const Case& c : cases) {
        // The factories return a bare new without a parent, so this pointer is the only owner and
        // deletes the dialog at the end of the round.
        std::unique_ptr<QDialog> dialog(c.make());
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.objectName));
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint) << c.objectName;
        const QSize expected = c.size.isValid() ? c.size : dialog->sizeHint();
        EXPECT_EQ(dialog->size(), expected) << c.objectName;
    }

    MQueryNumQuestionsDlg num(nullptr);
    EXPECT_EQ(num.form()->label->text(),
              QStringLiteral("Enter the total number of questions you would like the\nassignment to have:"));
    // The colour is set on the label while it is still empty; the message appears only once a
    // number falls below the minimum.
    EXPECT_TRUE(num.form()->errorMsg->text().isEmpty());
    EXPECT_EQ(num.form()->errorMsg->styleSheet(), QStringLiteral("QLabel{color:blue;}"));
    MJustAHeadingDlg heading(nullptr);
    EXPECT_EQ(heading.form()->label->text(),
              QStringLiteral("What you selected is just a heading.  Please select a topic below this heading to "
                             "generate questions."));
    // Both notices open with the box ticked, so accepting one untouched switches that notice off
    // for the future.
    EXPECT_TRUE(heading.form()->dontShowAgain->isChecked());
    MReadOnlyGeneratorWarningDlg readOnly(nullptr);
    EXPECT_TRUE(readOnly.form()->label_2->text().contains(QStringLiteral("[Quilbar]")));
    EXPECT_TRUE(readOnly.form()->dontShowAgain->isChecked());
}

TEST_F(PromptDialogsTest, NumberOfQuestionsShowsTheMinimumOnceBelowIt)
{
    MQueryNumQuestionsDlg dialog(nullptr);
    QLineEdit* field = dialog.form()->numQuestions;
    QPushButton* ok = button(dialog.form()->buttonBox, QDialogButtonBox::Ok);
    QLabel* error = dialog.form()->errorMsg;

    // 5 is the minimum named in the message, 20 the number first shown, and 40 the upper limit,
    // which the typing test probes with 41.
    dialog.setNumQuestions(5, 20, 40);
    EXPECT_EQ(field->text(), QStringLiteral("20"));
    // The number starts out selected, which is what lets the insert below replace 20 with 3
    // instead of making 203.
    EXPECT_EQ(field->selectedText(), QStringLiteral("20"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.getNumQuestions(), 20);

    // Typing replaces the selection: 3 is below the minimum.
    field->insert(QStringLiteral("3"));
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(error->text(), QStringLiteral("Minimum is 5"));
    field->selectAll();
    field->insert(QStringLiteral("12"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(error->text(), QStringLiteral("Minimum is 5")); // stays once shown

    field->clear();
    EXPECT_FALSE(ok->isEnabled());
    // An empty field reads as 0. That is below the minimum, so OK goes off although the 12 before
    // it was valid.
    EXPECT_EQ(dialog.getNumQuestions(), 0);
    EXPECT_EQ(error->text(), QStringLiteral("Minimum is 5"));
}

TEST_F(PromptDialogsTest, NumberOfQuestionsTyping)
{
    struct Case {
        const char* keys;
        const char* text;
        bool okEnabled;
        bool errorShown;
    };
    // The number is judged after each key. With "41" the 4 is taken, is below 5 and brings up the
    // message; the 1 would make 41, above 40, so the field stays at 4 and OK stays off. The
    // message is expected in all four rows because their first digits are all below 5.
    const Case cases[] = {
        { "1", "1", false, true },
        { "12", "12", true, true },  // the message came with the 1
        { "41", "4", false, true },  // 41 is refused
        { "20", "20", true, true },  // the 2 alone is below the minimum
    };
    for (const Case& c : cases) {
        // The message stays once shown, so a dialog kept from the previous row would make
        // errorShown true whatever was typed.
        MQueryNumQuestionsDlg dialog(nullptr);
        dialog.setNumQuestions(5, 20, 40);
        QLineEdit* field = dialog.form()->numQuestions;
        field->clear();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.keys;
        EXPECT_EQ(button(dialog.form()->buttonBox, QDialogButtonBox::Ok)->isEnabled(), c.okEnabled) << c.keys;
        EXPECT_EQ(!dialog.form()->errorMsg->text().isEmpty(), c.errorShown) << c.keys;
    }
}

TEST_F(PromptDialogsTest, NumberOfQuestionsThroughTheInteractionLayer)
{
    MScriptedInteraction script;
    // The step must be queued before runModal, which does not return until the step has closed the
    // dialog. The cast inside is unchecked and holds only because this test runs no other dialog.
    script.onDialog([](QDialog& d) {
        auto& dialog = static_cast<MQueryNumQuestionsDlg&>(d);
        dialog.form()->numQuestions->selectAll();
        dialog.form()->numQuestions->insert(QStringLiteral("33"));
        button(dialog.form()->buttonBox, QDialogButtonBox::Ok)->click();
    });
    MQueryNumQuestionsDlg dialog(nullptr);
    dialog.setNumQuestions(5, 20, 40);
    EXPECT_EQ(runModal(dialog), QDialog::Accepted);
    // The dialog object outlives its modal run, so the number can still be read from the field
    // after OK has closed it.
    EXPECT_EQ(dialog.getNumQuestions(), 33);
    // These two checks work as a pair: the first shows that the step really ran, the second that
    // nothing else asked the user for anything.
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(PromptDialogsTest, LengthPromptTextsAndCodes)
{
    {
        MQueryLengthDlg dialog(nullptr);
        dialog.setLengths(1.37, 2);
        EXPECT_EQ(dialog.form()->label->text(),
                  QStringLiteral("The shortest the assignment can be is 1.37 pages.\n"
                                 "Would you like to make it that length or round up to 2 page(s)?"));
        // The standard buttons get the lengths as captions: Yes stands for rounding up and No for
        // the exact length.
        EXPECT_EQ(button(dialog.form()->buttonBox, QDialogButtonBox::Yes)->text(), QStringLiteral("2 page(s)"));
        EXPECT_EQ(button(dialog.form()->buttonBox, QDialogButtonBox::No)->text(), QStringLiteral("1.37 pages"));
    }
    // Yes and No end the dialog with codes of their own, neither of which equals QDialog::Accepted
    // (1). A caller that tests for Accepted would miss both answers; only Cancel gives the usual
    // 0.
    const std::pair<QDialogButtonBox::StandardButton, int> cases[] = {
        { QDialogButtonBox::Yes, 911 },
        { QDialogButtonBox::No, 910 },
        { QDialogButtonBox::Cancel, 0 },
    };
    for (const auto& c : cases) {
        MScriptedInteraction script;
        script.onDialog([&](QDialog& d) {
            button(static_cast<MQueryLengthDlg&>(d).form()->buttonBox, c.first)->click();
        });
        MQueryLengthDlg dialog(nullptr);
        dialog.setLengths(1.37, 2);
        EXPECT_EQ(runModal(dialog), c.second);
    }
    // Closing the window otherwise gives 0.
    MScriptedInteraction script;
    script.onDialog([](QDialog& d) { d.reject(); });
    MQueryLengthDlg dialog(nullptr);
    EXPECT_EQ(runModal(dialog), 0);
}

TEST_F(PromptDialogsTest, NoticesStoreTheirChoiceOnlyWhenItChanges)
{
    // before and after are the preference in memory; saved tells whether its key is in the
    // settings afterwards. Keeping the two apart shows that an unchanged choice is not written.
    struct Case {
        const char* what;
        bool readOnlyNotice;
        qint32 before;
        bool leaveChecked;
        bool accept;
        qint32 after;
        bool saved;
    };
    // A ticked box means 0 and a clear one 1, and only an accepted dialog counts. From 0, a clear
    // box gives 1, which differs and is stored; from 1, the same clear box gives 1 again, and
    // nothing is stored.
    const Case cases[] = {
        { "heading: checked, accepted", false, 1, true, true, 0, true },
        { "heading: unchecked, accepted, already on", false, 1, false, true, 1, false },
        { "heading: unchecked, accepted, was off", false, 0, false, true, 1, true },
        { "heading: closed", false, 1, true, false, 1, false },
        { "read-only: checked, accepted", true, 1, true, true, 0, true },
        { "read-only: checked, accepted, already off", true, 0, true, true, 0, false },
        { "read-only: closed", true, 1, true, false, 1, false },
    };
    for (const Case& c : cases) {
        // The settings are emptied for each row, so a key found at the end can only come from this
        // row's dialog.
        clearSettings();
        MPreferences& prefs = app().preferences();
        // This is a reference into the live preferences, so the check after the run sees what the
        // dialog wrote. Assigning to it changes memory only and leaves the settings without the
        // key.
        qint32& field = c.readOnlyNotice ? prefs.showReadOnlyNotice : prefs.warnOnHeadingClick;
        field = c.before;
        MScriptedInteraction script;
        script.onDialog([&](QDialog& d) {
            QCheckBox* box = c.readOnlyNotice ? static_cast<MReadOnlyGeneratorWarningDlg&>(d).form()->dontShowAgain
                                              : static_cast<MJustAHeadingDlg&>(d).form()->dontShowAgain;
            box->setChecked(c.leaveChecked);
            if (c.accept)
                d.accept();
            else
                d.reject();
        });
        std::unique_ptr<QDialog> dialog;
        // The same flag picks the type here and the cast in the step above; the two must agree, as
        // the cast is not checked.
        if (c.readOnlyNotice)
            dialog.reset(new MReadOnlyGeneratorWarningDlg(nullptr));
        else
            dialog.reset(new MJustAHeadingDlg(nullptr));
        EXPECT_EQ(runModal(*dialog), c.accept ? 1 : 0) << c.what;
        EXPECT_EQ(field, c.after) << c.what;
        const char* key = c.readOnlyNotice ? "ShowReadOnlyNotice" : "WarnOnHeadingClick";
        EXPECT_EQ(stored(key).isValid(), c.saved) << c.what;
        // toInt() gives 0 for a missing key as well, which would look like a stored "off", so the
        // value is compared only where a key is expected.
        if (c.saved) {
            EXPECT_EQ(stored(key).toInt(), c.after) << c.what;
        }
    }
}

TEST_F(PromptDialogsTest, UnscriptedDialogsAreRefused)
{
    MScriptedInteraction script;
    MQueryMergeBehaviorDlg dialog(nullptr);
    EXPECT_EQ(runModal(dialog), 0);
    EXPECT_EQ(script.unexpected(), QStringList({ "Merge Method" }));
    // The refusal is Cancel although only Yes and No were offered, so code that asks has to cope
    // with an answer outside its own buttons.
    EXPECT_EQ(askUser(nullptr, QMessageBox::Question, QStringLiteral("Save?"), QStringLiteral("x"),
                      QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Cancel);
    EXPECT_TRUE(interaction().openFileName(nullptr, QStringLiteral("Open"), QString(), QString()).isEmpty());
    // The dialog, the message and the file request count once each, which makes three.
    EXPECT_EQ(script.unexpected().size(), 3);
}

}  // namespace mpromptdialogs_test
