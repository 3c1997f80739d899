// The Post Assignment dialog: the due-date presets at every hour (never at
// or before the moment it opens), the dates checked against the selected
// courses with their messages and the summary, the generation switch,
// Custom on manual editing, Next/Back, and the choices read on acceptance.

#include "servicetesting.h"

#include "service/morrelassignmentoptionsdlg.h"
#include "service/morrelcourselistwidget.h"

#include "support/scriptedinteraction.h"
#include "ui/translation.h"

#include "ui_morrelassignmentoptionsdlg.h"
#include "ui_morrelcourselistwidget.h"

#include <QJsonArray>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace morrelassignmentoptionsdlg_test {

namespace {

// Every moment in these tests falls in 2026 and in local time. Months and days count from 1, so
// at(12, 16, 22) is 16 December at 22:00.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::LocalTime);
}

// JSON numbers are doubles. Milliseconds since 1970 are about 1.8e12 for 2026, far below 2^53, so
// the conversion loses nothing and a course's end can equal a due date exactly.
double msOf(const QDateTime& moment)
{
    return double(moment.toMSecsSinceEpoch());
}

// The start goes in through courseJson and the end is inserted afterwards under "expirationDate".
// The ends matter to the minute, because the date checks compare them with the assignment's own
// dates.
QJsonObject courseRunning(const QString& id, const QString& title, const QDateTime& start, const QDateTime& end)
{
    QJsonObject course = courseJson(id, title, "ACTIVE", msOf(start));
    course.insert("expirationDate", msOf(end));
    return course;
}

// The dialog is given only a parent and a clock, so the fixture installs its own client as the
// current interface, and open() fills that client's course list before it builds the dialog.
class OptionsDialogTest : public CourseDatesTest
{
protected:
    static void SetUpTestSuite()
    {
        CourseDatesTest::SetUpTestSuite();
        // The tests compare whole English texts, including "1 class" against "2 classes", so the
        // translation is loaded once, before the first of them runs.
        ASSERT_TRUE(loadTranslation(QStringLiteral("common_en")));
    }
    void SetUp() override
    {
        CourseDatesTest::SetUp();
        setOrrelInterface(&m_client);
    }
    void TearDown() override
    {
        // The fixture's members die only after TearDown, so the pointer is withdrawn while
        // m_client still exists. The dialogs are locals of the test bodies and are gone by then.
        setOrrelInterface(nullptr);
        CourseDatesTest::TearDown();
    }

    // The dialog opened at the moment now, its course list fetched.
    std::unique_ptr<MOrrelAssignmentOptionsDlg> open(const QDateTime& now, const QJsonArray& courses = {})
    {
        // The reply has to be scripted before the request goes out, and the spy has to listen
        // before the update starts, or the signal could be missed.
        scriptCourses(courses);
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        EXPECT_TRUE(waitFor(listed));
        // The clock captures now by value, so it stays valid after this function returns and gives
        // the dialog the same moment however long the test runs.
        return std::make_unique<MOrrelAssignmentOptionsDlg>(nullptr, [now] { return now; });
    }
    // Rows are positions in the table as shown, which is by course start, not positions in the
    // JSON array.
    static void selectRows(MOrrelAssignmentOptionsDlg& dialog, const QList<int>& rows)
    {
        QTableView* table = dialog.form()->coursesWidget->form()->tableView;
        // Each select() below adds to the selection, so the old one must go first. The selection
        // passes through intermediate states on the way: for { 1, 2 } it is empty, then row 1,
        // then both.
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    MOrrelInterface m_client;
};

} // namespace

TEST_F(OptionsDialogTest, PresetsFallDueTheEveningBeforeButNeverAtOrBeforeNow)
{
    // 2026-12-16 is a Wednesday, 12-17 a Thursday, 12-18 a Friday.
    using Dlg = MOrrelAssignmentOptionsDlg;
    // "Tomorrow" and "Friday" mean 22:00 on the evening before. At exactly 22:00 that evening is
    // no longer ahead, so DueTomorrow moves on a day. DueFriday at 22:01 on Thursday the 17th
    // moves on a week, to Thursday the 24th.
    const struct
    {
        Dlg::Preset preset;
        QDateTime now;
        QDateTime due;
    } cases[] = {
        { Dlg::DueIn30Min, at(12, 16, 23, 50), at(12, 17, 0, 20) },
        { Dlg::DueTomorrow, at(12, 16, 13), at(12, 16, 22) },
        { Dlg::DueTomorrow, at(12, 16, 21, 59), at(12, 16, 22) },
        { Dlg::DueTomorrow, at(12, 16, 22), at(12, 17, 22) },
        { Dlg::DueTomorrow, at(12, 16, 23, 30), at(12, 17, 22) },
        { Dlg::DueFriday, at(12, 16, 23, 30), at(12, 17, 22) },
        { Dlg::DueFriday, at(12, 17, 9), at(12, 17, 22) },
        { Dlg::DueFriday, at(12, 17, 22, 1), at(12, 24, 22) },
        { Dlg::DueFriday, at(12, 18, 8), at(12, 24, 22) },
        { Dlg::DueFriday, at(12, 20, 12), at(12, 24, 22) },
    };
    for (const auto& c : cases) {
        const QDateTime due = Dlg::presetDueDate(c.preset, c.now);
        EXPECT_EQ(due, c.due) << int(c.preset) << " " << qPrintable(c.now.toString(Qt::ISODate));
        // Checked apart from the table, so that a wrong expected date in a row cannot hide a due
        // date that has already passed.
        EXPECT_GT(due, c.now);
    }

    // The dialog opens on "Due Tomorrow", from the moment it opens; late in
    // the evening the dates are not swapped.
    auto dialog = open(at(12, 16, 23, 30), { courseRunning("a", "Algebra", at(1, 1, 0), at(12, 31, 0)) });
    Ui::MOrrelAssignmentOptionsDlg* form = dialog->form();
    EXPECT_EQ(dialog->form()->summary->text(), "Posting to assignment bank only");
    // The presets are reachable once a course is selected.
    EXPECT_FALSE(form->dueFriday->isEnabled());
    // click() does nothing on a disabled button, so the course must be selected before the presets
    // are clicked. This course runs nearly all year and fits every date used here.
    selectRows(*dialog, { 0 });
    EXPECT_TRUE(form->dueTomorrow->isChecked());
    EXPECT_EQ(form->startDateTimeEdit->dateTime(), at(12, 16, 23, 30));
    // The evening of the 16th would lie before the 23:30 start and would be swapped with it; the
    // rolled-over date stays behind the start.
    EXPECT_EQ(form->dueDateTimeEdit->dateTime(), at(12, 17, 22));
    form->dueFriday->click();
    // Friday is the 18th, so this preset gives the same evening as "Due Tomorrow" and the date
    // does not move.
    EXPECT_EQ(form->dueDateTimeEdit->dateTime(), at(12, 17, 22));
    form->dueIn30Min->click();
    // 23:30 plus 30 minutes is midnight, which already belongs to the 17th.
    EXPECT_EQ(form->dueDateTimeEdit->dateTime(), at(12, 17, 0));
    EXPECT_EQ(dialog->windowTitle(), "Post Assignment");
    EXPECT_EQ(dialog->postButton()->text(), "Post");
}

TEST_F(OptionsDialogTest, ManualEditingSelectsCustomAndADueDateBeforeTheStartIsSwapped)
{
    auto dialog = open(at(12, 16, 13));
    Ui::MOrrelAssignmentOptionsDlg* form = dialog->form();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent delivers the key before it returns and needs neither focus nor a visible window,
    // so the buttons can be checked straight away.
    QCoreApplication::sendEvent(form->dueDateTimeEdit, &press);
    EXPECT_TRUE(form->dueCustom->isChecked());
    EXPECT_FALSE(form->dueTomorrow->isChecked());

    // The start was 16 December 13:00. A due date of 10 December 08:00 lies before it, so the two
    // change places: the 10th becomes the start and the old start becomes the due date.
    form->dueDateTimeEdit->setDateTime(at(12, 10, 8));
    EXPECT_EQ(form->startDateTimeEdit->dateTime(), at(12, 10, 8));
    EXPECT_EQ(form->dueDateTimeEdit->dateTime(), at(12, 16, 13));
}

TEST_F(OptionsDialogTest, DatesAreCheckedAgainstTheSelectedCourses)
{
    // The list shows them by start, in this order.
    const QJsonArray courses = { courseRunning("a", "Algebra", at(1, 1, 0), at(12, 16, 20)),
                                 courseRunning("b", "Biology", at(1, 2, 0), at(12, 16, 22)),
                                 courseRunning("c", "Chemistry", at(1, 3, 0), at(12, 31, 0)),
                                 courseRunning("d", "Drama", at(12, 20, 0), at(12, 31, 0)) };
    auto dialog = open(at(12, 16, 13), courses);
    Ui::MOrrelAssignmentOptionsDlg* form = dialog->form();
    EXPECT_FALSE(form->schedulingGroupBox->isEnabled());
    // Without a course there is nothing to schedule, yet posting to the assignment bank stays
    // possible.
    EXPECT_TRUE(dialog->postButton()->isEnabled());

    // The dates under test are the opening ones, 13:00 to 22:00 on 16 December. Algebra ends at
    // 20:00, two hours too early, and Drama starts four days later. With several courses selected,
    // one misfit is enough to block posting, and the general message replaces the specific one.
    const struct
    {
        QList<int> rows;
        bool valid;
        const char* error;
        const char* summary;
    } cases[] = {
        { { 0 }, false, "Assignment due date is after course ends.", "" },
        // A due date equal to the course's end fits.
        { { 1 }, true, "", "Posting to 1 class" },
        { { 1, 2 }, true, "", "Posting to 2 classes" },
        { { 3 }, false, "Assignment due date is before course starts.", "" },
        { { 0, 2 }, false,
          "Assignment dates are incompatible with the selected courses. &nbsp;<a href=\"1\">More...</a>", "" },
    };
    for (const auto& c : cases) {
        selectRows(*dialog, c.rows);
        EXPECT_EQ(dialog->selectedCourses().size(), c.rows.size());
        EXPECT_EQ(dialog->postButton()->isEnabled(), c.valid) << c.error;
        EXPECT_EQ(form->errorMsg->text(), c.error);
        EXPECT_EQ(form->summary->text(), c.summary) << c.error;
        EXPECT_TRUE(form->schedulingGroupBox->isEnabled());
    }
    // The last case left rows 0 and 2 selected. Chemistry fits, so only Algebra is listed, and the
    // checks below build on this selection.
    EXPECT_EQ(dialog->incompatibleCourseTitles(), QStringList{ "Algebra" });
    MScriptedInteraction script;
    // The answer is scripted first because following the link shows a message box that waits for
    // one.
    script.answerMessage(QMessageBox::Ok);
    emit form->errorMsg->linkActivated("1");
    EXPECT_EQ(script.messageTexts(),
              QStringList{ "The assignment start date and due date do not occur during this course:\n   Algebra" });
    EXPECT_EQ(form->errorMsg->styleSheet(), "color:red");
    EXPECT_EQ(form->summary->styleSheet(), "color:blue");

    // Unscheduled, the dates are not checked; nor are they with no course.
    form->schedulingGroupBox->setChecked(false);
    // QGroupBox emits clicked only for a user's click, not from setChecked, so the test emits it
    // by hand.
    emit form->schedulingGroupBox->clicked(false);
    EXPECT_FALSE(form->schedulingGroupBox->isChecked());
    EXPECT_TRUE(dialog->postButton()->isEnabled());
    EXPECT_EQ(form->errorMsg->text(), "");
    EXPECT_EQ(form->summary->text(), "Posting to 2 classes");
}

TEST_F(OptionsDialogTest, OneCourseNamesWhichEndTheDatesMiss)
{
    const QJsonArray courses = { courseRunning("a", "Algebra", at(12, 16, 15), at(12, 31, 0)),
                                 courseRunning("b", "Biology", at(12, 1, 0), at(12, 16, 10)),
                                 courseRunning("c", "Chemistry", at(12, 16, 14), at(12, 16, 15)) };
    // Shown by start: Biology, Chemistry, Algebra.
    auto dialog = open(at(12, 16, 13), courses);
    // The assignment again runs from 13:00 to 22:00. Algebra starts at 15:00, so only the start
    // misses. Biology ended at 10:00, before the assignment starts. Chemistry lasts from 14:00 to
    // 15:00, so both dates miss and even a single course gets the general message.
    const struct
    {
        int row;
        const char* error;
    } cases[] = {
        { 2, "Assignment start date is before course starts." },
        { 0, "Assignment starts after course ends." },
        // The dates enclose the course on both sides.
        { 1, "Assignment dates are incompatible with the selected courses. &nbsp;<a href=\"1\">More...</a>" },
    };
    for (const auto& c : cases) {
        selectRows(*dialog, { c.row });
        EXPECT_EQ(dialog->form()->errorMsg->text(), c.error);
        EXPECT_FALSE(dialog->postButton()->isEnabled());
    }
    // Each case replaced the selection, so only the last course, Chemistry, is named.
    EXPECT_EQ(dialog->detailsText(),
              "The assignment start date and due date do not occur during this course:\n   Chemistry");
}

TEST_F(OptionsDialogTest, WithoutGenerationNeitherVariationNorAdditionalQuestionsIsOffered)
{
    auto dialog = open(at(12, 16, 13));
    Ui::MOrrelAssignmentOptionsDlg* form = dialog->form();
    dialog->setGenerationAvailable(false);
    // The casts give the braced list one element type, which the loop needs because the two
    // widgets are of different classes.
    for (QWidget* widget : { static_cast<QWidget*>(form->differentQuestions),
                             static_cast<QWidget*>(form->groupBoxAdditionalQuestions) }) {
        EXPECT_FALSE(widget->isEnabled());
        EXPECT_EQ(widget->toolTip(), "No question sets are capable to generating additional questions");
    }
    // Switching generation back on must undo both effects, the disabling and the tooltip.
    dialog->setGenerationAvailable(true);
    EXPECT_TRUE(form->differentQuestions->isEnabled());
    EXPECT_EQ(form->groupBoxAdditionalQuestions->toolTip(), "");
}

TEST_F(OptionsDialogTest, NextAndBackSwitchTheTabs)
{
    auto dialog = open(at(12, 16, 13));
    QPushButton* button = dialog->nextBackButton();
    EXPECT_EQ(button->text(), "Next");
    EXPECT_TRUE(button->isDefault());
    button->click();
    EXPECT_EQ(dialog->form()->tabWidget->currentIndex(), 1);
    EXPECT_EQ(button->text(), "Back");
    button->click();
    EXPECT_EQ(dialog->form()->tabWidget->currentIndex(), 0);
    EXPECT_EQ(button->text(), "Next");
}

TEST_F(OptionsDialogTest, AcceptingReadsTheChoicesAndTheDatesWhenScheduled)
{
    auto dialog = open(at(12, 16, 13));
    Ui::MOrrelAssignmentOptionsDlg* form = dialog->form();
    // The number fields follow their check boxes, so both start disabled.
    EXPECT_FALSE(form->percentRequired->isEnabled());
    EXPECT_FALSE(form->choiceDelay->isEnabled());
    form->scrambleChoices->setChecked(true);
    form->askAdditionalQuestions->setChecked(true);
    EXPECT_TRUE(form->percentRequired->isEnabled());
    EXPECT_TRUE(form->labelPercent->isEnabled());
    // Zero is below what the dialog accepts; the options read back 1.
    form->percentRequired->setValue(0);
    form->delayAppearanceOfChoices->setChecked(true);
    form->choiceDelay->setValue(25);
    form->hideAnswers->setChecked(true);
    dialog->postButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    const MOrrelAssignmentOptions& choices = dialog->options();
    EXPECT_EQ(choices.content, 0);
    EXPECT_FALSE(choices.scrambleQuestions);
    EXPECT_TRUE(choices.scrambleChoices);
    EXPECT_TRUE(choices.askAdditionalQuestions);
    EXPECT_EQ(choices.percentRequired, 1);
    EXPECT_TRUE(choices.delayChoices);
    EXPECT_EQ(choices.choiceDelay(), 25);
    EXPECT_TRUE(choices.hideAnswers);
    // The group box is disabled without a course, but still checked.
    EXPECT_EQ(dialog->startDate(), at(12, 16, 13));
    EXPECT_EQ(dialog->dueDate(), at(12, 16, 22));

    auto other = open(at(12, 16, 13));
    // Different questions for each student leave no order to scramble, so that box is disabled.
    other->form()->differentQuestions->setChecked(true);
    EXPECT_FALSE(other->form()->scrambleQuestions->isEnabled());
    // Unlike a group box that is merely disabled, an unchecked one leaves both dates invalid.
    other->form()->schedulingGroupBox->setChecked(false);
    other->postButton()->click();
    EXPECT_EQ(other->options().content, 1);
    EXPECT_EQ(other->options().choiceDelay(), 10);
    EXPECT_FALSE(other->startDate().isValid());
    EXPECT_FALSE(other->dueDate().isValid());
    // Choices that are off are left out of the JSON altogether, as is the delay of 10, which is
    // present in the options but not switched on.
    EXPECT_EQ(QJsonDocument(other->options().toJson()).toJson(QJsonDocument::Compact),
              "{\"Content\":\"DifferentQuestions\"}");
}

}  // namespace morrelassignmentoptionsdlg_test
