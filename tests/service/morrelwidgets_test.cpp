// The service client's widgets: the course list (filter colours, the
// failure notice, selection kept across a refresh, the first-course link,
// the disabled look), the add-course dialog's summary and results, and the
// message dialog with its collapsible details.

#include "servicetesting.h"

#include "service/mmessagewithdetailsdlg.h"
#include "service/morreladdcoursedlg.h"
#include "service/morrelcourselistwidget.h"
#include "service/morrelsignindlg.h"
#include "service/section.h"

#include "support/scriptedinteraction.h"

#include "ui_mmessagewithdetailsdlg.h"
#include "ui_morreladdcoursedlg.h"
#include "ui_morrelcourselistwidget.h"
#include "ui_morrelsignindlg.h"

#include <QJsonArray>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>

namespace morrelwidgets_test {

namespace {

// Each case scripts the service's answers first and then opens a widget or dialog on m_client.
// That order matters for openWidget, because the widget asks for its course list while it is being
// built. The helpers read and select through the table's own model, so the tests see the rows as
// the user would, after filter and sort.
class WidgetTest : public CourseDatesTest
{
protected:
    // A widget that fetched the scripted list as it opened.
    std::unique_ptr<MOrrelCourseListWidget> openWidget()
    {
        // The spy exists before the widget does, so no signal of the fetch that the opening starts
        // can slip past it.
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        auto widget = std::make_unique<MOrrelCourseListWidget>(m_client, nullptr);
        // The table stays off until the list has come. This is checked before waitFor lets events
        // run, so the answer cannot have been handled yet.
        EXPECT_FALSE(widget->form()->tableView->isEnabled());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a helper that
        // hands back a widget cannot do.
        EXPECT_TRUE(waitFor(listed));
        return widget;
    }
    // Reads column 0 of the model that the view shows, top to bottom. The result therefore follows
    // the current sort order and leaves out filtered rows.
    static QStringList shownTitles(MOrrelCourseListWidget& widget)
    {
        QStringList titles;
        QAbstractItemModel* model = widget.form()->tableView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, 0).data().toString();
        return titles;
    }
    // Adds the rows to whatever is selected already, since the flags hold Select without Clear.
    // The numbers are rows as shown at the moment of the call, so they point at other courses
    // after a sort, a filter or a refresh.
    static void selectRows(MOrrelCourseListWidget& widget, const QList<int>& rows)
    {
        QTableView* table = widget.form()->tableView;
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Widgets and dialogs work on this one client by reference. As a member of the fixture it
    // outlives those that a test body holds as locals.
    MOrrelInterface m_client;
};

} // namespace

TEST_F(WidgetTest, TheListShowsActiveAndFutureCoursesSortedByStart)
{
    // The service's order is not the one expected: Biology (2000) comes before Algebra (1000). The
    // expired course has the smallest number, 500, so a list that failed to drop it would show it
    // in the first row.
    scriptCourses({ courseJson("b", "Biology", "FUTURE", 2000), courseJson("a", "Algebra", "ACTIVE", 1000),
                    courseJson("x", "Gone", "EXPIRED", 500) });
    auto widget = openWidget();
    Ui::MOrrelCourseListWidget* form = widget->form();
    EXPECT_TRUE(form->tableView->isEnabled());
    EXPECT_EQ(shownTitles(*widget), (QStringList{ "Algebra", "Biology" }));
    QAbstractItemModel* model = form->tableView->model();
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Last Day");
    EXPECT_EQ(model->index(1, 3).data().toString(), "Future");
    // Column 3 carries two values for a cell: a text for display, such as "Future" in row 1, and a
    // number under Qt::UserRole, which is 0 for the active course in row 0.
    EXPECT_EQ(model->index(0, 3).data(Qt::UserRole).toInt(), 0);
    // isVisibleTo asks whether the child would be seen if the widget were shown. The test never
    // shows the widget, so isVisible would be false for each child and prove nothing.
    EXPECT_FALSE(form->addFirstClassLabel->isVisibleTo(widget.get()));
    EXPECT_TRUE(form->filter->isVisibleTo(widget.get()));

    // Descending by status puts Future above Active, which turns the two rows round.
    form->tableView->sortByColumn(3, Qt::DescendingOrder);
    EXPECT_EQ(shownTitles(*widget), (QStringList{ "Biology", "Algebra" }));
}

TEST_F(WidgetTest, AFilterThatMatchesNothingTurnsPink)
{
    scriptCourses({ courseJson("a", "Algebra", "ACTIVE"), courseJson("b", "Biology", "ACTIVE") });
    auto widget = openWidget();
    Ui::MOrrelCourseListWidget* form = widget->form();
    QSignalSpy changed(widget.get(), &MOrrelCourseListWidget::selectionChanged);
    // The rule for selected rows heads the expected sheet in each case; the filter changes just
    // the background rule that follows it.
    const QString selected = "QTableView::item:selected{background-color:#39f;color:white}";
    const struct
    {
        const char* text;
        const char* colour;
        // How many of the two courses the filter leaves. "zzz" matches none, "ALG" finds Algebra
        // although the case differs, and the empty text brings both back.
        int rows;
    } cases[] = { { "zzz", "#fff5f5", 0 }, { "ALG", "#f5f5ff", 1 }, { "", "white", 2 } };
    for (const auto& row : cases) {
        form->filter->setText(row.text);
        EXPECT_EQ(form->tableView->model()->rowCount(), row.rows) << row.text;
        EXPECT_EQ(form->tableView->styleSheet(), selected + "QTableView{background-color:" + row.colour + "}") << row.text;
        EXPECT_EQ(form->filter->styleSheet(), QStringLiteral("QLineEdit{background:") + row.colour + "}") << row.text;
    }
    // Each of the three filter changes sends selectionChanged once, even though no row was ever
    // selected.
    EXPECT_EQ(changed.count(), 3);

    // Turning the widget off greys the selected rows. The comparison stops at that first rule
    // because the background rule comes after it in the same sheet.
    widget->setEnabled(false);
    EXPECT_TRUE(form->tableView->styleSheet().startsWith(
        "QTableView::item:selected{background-color:#f0f0f0;color:black}"));
    widget->setEnabled(true);
    EXPECT_TRUE(form->tableView->styleSheet().startsWith(selected));
}

TEST_F(WidgetTest, ARefreshKeepsTheSelectionOfCoursesStillThere)
{
    // Sorted by their numbers the courses stand in rows 0, 1 and 2, so selecting rows 0 and 2
    // below picks Algebra and Chemistry.
    scriptCourses({ courseJson("a", "Algebra", "ACTIVE", 1), courseJson("b", "Biology", "ACTIVE", 2),
                    courseJson("c", "Chemistry", "ACTIVE", 3) });
    auto widget = openWidget();
    selectRows(*widget, { 0, 2 });
    EXPECT_EQ(widget->selectedCourseIds(), (QStringList{ "a", "c" }));

    // Algebra is gone and Chemistry moves from row 2 to row 1. A selection kept by row number
    // would now hold Biology in row 0, whereas one kept by course id holds just "c".
    scriptCourses({ courseJson("c", "Chemistry", "ACTIVE", 3), courseJson("b", "Biology", "ACTIVE", 2) });
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    widget->form()->refreshButton->click();
    // The click returns before the answer can be handled, so the table is seen in its switched-off
    // state here and switched on again after the wait.
    EXPECT_FALSE(widget->form()->tableView->isEnabled());
    ASSERT_TRUE(waitFor(listed));
    EXPECT_TRUE(widget->form()->tableView->isEnabled());
    EXPECT_EQ(widget->selectedCourseIds(), QStringList{ "c" });
    ASSERT_EQ(widget->selectedCourses().size(), 1);
    EXPECT_EQ(widget->selectedCourses().first()->title(), "Chemistry");

    // Signing out empties the table with the list.
    m_client.signOut();
    // Nothing is waited for between the sign-out and this line: the table must be empty by the
    // time signOut returns.
    EXPECT_EQ(widget->form()->tableView->model()->rowCount(), 0);
    EXPECT_TRUE(widget->form()->addFirstClassLabel->isVisibleTo(widget.get()));
}

TEST_F(WidgetTest, AFailedOrStalledRefreshShowsItsNoticeForEightSeconds)
{
    scriptCourses({ courseJson("a", "Algebra", "ACTIVE") });
    auto widget = openWidget();
    Ui::MOrrelCourseListWidget* form = widget->form();
    // The short limit is set after the first listing has arrived, so it governs the refresh and
    // not the opening.
    setStallTimeoutOverride(kTestStallMs);
    MScriptedReply stalled;
    stalled.body = "[]";
    // The body has two bytes and the line stops after the first, so the answer begins but never
    // becomes complete.
    stalled.stallAfter = 1;
    m_server.script("/faculty_/tarvelgetcourses", stalled);
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    form->refreshButton->click();
    // The client sends doneUpdateCourseList for a failed listing too, which is why the same wait
    // serves here.
    ASSERT_TRUE(waitFor(listed));
    EXPECT_TRUE(form->tableView->isEnabled());
    EXPECT_EQ(form->notice->text(), "Refresh failed");
    // A failed refresh leaves the earlier courses in place; the notice is the sign that they were
    // not renewed.
    EXPECT_EQ(shownTitles(*widget), QStringList{ "Algebra" });
    EXPECT_TRUE(widget->noticeTimer().isActive());
    // The eight seconds are read from the timer, not waited out. Further down the same timer is
    // started again with 1 ms, so its real end still runs.
    EXPECT_EQ(widget->noticeTimer().interval(), 8000);
    EXPECT_TRUE(widget->noticeTimer().isSingleShot());

    // The timer's end clears the notice.
    const_cast<QTimer&>(widget->noticeTimer()).start(1);
    ASSERT_TRUE(waitUntil([&] { return form->notice->text().isEmpty(); }));
}

TEST_F(WidgetTest, ACallThatEndsTheSignInAsksForItAgainAndGoesOnceMore)
{
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    scriptCourses({ courseJson("a", "Algebra", "ACTIVE", 1), courseJson("b", "Biology", "ACTIVE", 2) });
    auto widget = openWidget();
    Ui::MOrrelCourseListWidget* form = widget->form();
    // Row 1 is Biology. After the repeated refresh it stands in row 0, above Chemistry, and must
    // still be the selected one, so the selection has to last through the refused listing and the
    // second one.
    selectRows(*widget, { 1 });
    // The server's record keeps growing during the test, the widget's first listing included. The
    // checks therefore take a count beforehand and compare the difference.
    const auto countTo = [this](const QByteArray& path) { return requestsTo(path).size(); };

    // The service answers 401 once; signed in again, the refresh goes again.
    const auto signInAgain = [this](const QJsonArray& courses, bool refusedAgain) {
        // Builds a step that the script runs later, when the dialog opens, so the arguments are
        // captured by value. The step sets the answer to the repeated listing before it signs in,
        // because that listing goes out once the dialog has been accepted.
        return [this, courses, refusedAgain](QDialog& dialog) {
            if (refusedAgain)
                scriptStatus("/faculty_/tarvelgetcourses", 401);
            else
                scriptCourses(courses);
            scriptSignIn(tokenLapsingIn(7200));
            Ui::MOrrelSignInDlg* signInForm = static_cast<MOrrelSignInDlg&>(dialog).form();
            signInForm->emailEdit->setText("teacher@school.example");
            signInForm->passwordEdit->setText("pass word");
            signInForm->buttonBox->button(QDialogButtonBox::Ok)->click();
            // The sign-in is answered over the local connection, so the click on OK does not
            // accept the dialog at once. Waiting here lets the answer be handled before the step
            // ends.
            waitUntil([&] { return dialog.result() == QDialog::Accepted; });
        };
    };
    MScriptedInteraction script;
    script.onDialog(signInAgain({ courseJson("b", "Biology", "ACTIVE", 2), courseJson("c", "Chemistry", "ACTIVE", 3) },
                                false));
    // This 401 answers the first listing; the step above replaces it once the sign-in dialog is
    // open.
    scriptStatus("/faculty_/tarvelgetcourses", 401);
    int listings = countTo("/faculty_/tarvelgetcourses");
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    form->refreshButton->click();
    // One refresh gives two signals: the first for the refused listing, the second for the one
    // sent after signing in. The second must report success.
    ASSERT_TRUE(waitFor(listed, 2));
    EXPECT_TRUE(listed.at(1).first().toBool());
    EXPECT_EQ(script.shown(), QStringList{ "Tarvel Works" });
    EXPECT_EQ(countTo("/faculty_/tarvelgetcourses"), listings + 2);
    EXPECT_TRUE(m_client.isSignedIn());
    EXPECT_EQ(shownTitles(*widget), (QStringList{ "Biology", "Chemistry" }));
    EXPECT_EQ(widget->selectedCourseIds(), QStringList{ "b" });
    EXPECT_TRUE(form->tableView->isEnabled());
    EXPECT_TRUE(form->notice->text().isEmpty());

    // Only once: a second 401, or a cancelled dialog, ends as a failed refresh.
    const struct
    {
        const char* name;
        bool signInAgain;
        // Counts both the requests and the signals of one refresh. A second refusal makes two, the
        // first try and its repetition; a cancelled dialog leaves it at one.
        int listingsSent;
    } cases[] = { { "refused again", true, 2 }, { "dialog cancelled", false, 1 } };
    for (const auto& c : cases) {
        // A refused refresh leaves the client signed out, as the end of the loop checks, so each
        // case starts with a sign-in of its own.
        ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200))) << c.name;
        // With no step queued, the script refuses the dialog, which is how the second case cancels
        // it. The dialog still counts as shown.
        if (c.signInAgain)
            script.onDialog(signInAgain({}, true));
        scriptStatus("/faculty_/tarvelgetcourses", 401);
        listings = countTo("/faculty_/tarvelgetcourses");
        const int shown = script.shown().size();
        QSignalSpy failed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        form->refreshButton->click();
        // Waits for the notice and not for a signal, since the number of signals is itself what
        // differs between the cases.
        ASSERT_TRUE(waitUntil([&] { return form->notice->text() == "Refresh failed"; })) << c.name;
        EXPECT_EQ(failed.count(), c.listingsSent) << c.name;
        EXPECT_EQ(countTo("/faculty_/tarvelgetcourses"), listings + c.listingsSent) << c.name;
        // One dialog for each refresh: the second 401 must not open another, or a service that
        // keeps refusing would hold the user in a loop.
        EXPECT_EQ(script.shown().size(), shown + 1) << c.name;
        EXPECT_FALSE(m_client.isSignedIn()) << c.name;
        EXPECT_TRUE(form->tableView->isEnabled()) << c.name;
    }
    // The cancelled dialog took no step of the script.
    EXPECT_EQ(script.unexpected(), QStringList{ "Tarvel Works" });

    // An added course goes again with the same choices.
    ASSERT_TRUE(signIn(m_client, tokenLapsingIn(7200)));
    scriptStatus("/faculty_/tarveladdcourse", 401);
    // Steps are used up in the order they were queued, and each casts its dialog unchecked. This
    // one must come first, as the add-course dialog opens before the service's 401 brings up the
    // sign-in.
    script.onDialog([](QDialog& dialog) {
        auto& add = static_cast<MOrrelAddCourseDlg&>(dialog);
        add.form()->title->setText("Physics");
        add.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    script.onDialog([this, signInAgain](QDialog& dialog) {
        // The course's answer replaces the 401 before the sign-in, because the second request
        // follows the sign-in directly.
        scriptJson("/faculty_/tarveladdcourse", courseJson("p", "Physics", "ACTIVE", 4));
        signInAgain({}, false)(dialog);
    });
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    form->newCourseButton->click();
    ASSERT_TRUE(waitFor(added, 2));
    EXPECT_TRUE(added.at(1).first().toBool());
    const QList<MRecordedRequest> adds = requestsTo("/faculty_/tarveladdcourse");
    ASSERT_EQ(adds.size(), 2);
    // Equal bodies show that the second request repeats the user's choices; the add-course dialog
    // is not opened again to ask for them.
    EXPECT_EQ(adds.at(0).body, adds.at(1).body);
    EXPECT_TRUE(m_client.isSignedIn());
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(WidgetTest, WithoutCoursesTheLinkOpensTheAddCourseDialog)
{
    // The service does return a course, but an archived one. The list shows none of it, so the
    // widget treats the user as having no courses.
    scriptCourses({ courseJson("x", "Old", "ARCHIVED") });
    auto widget = openWidget();
    Ui::MOrrelCourseListWidget* form = widget->form();
    EXPECT_TRUE(form->addFirstClassLabel->isVisibleTo(widget.get()));
    EXPECT_FALSE(form->filter->isVisibleTo(widget.get()));
    EXPECT_FALSE(form->notice->isVisibleTo(widget.get()));
    EXPECT_FALSE(form->newCourseButton->icon().isNull());
    EXPECT_FALSE(form->refreshButton->icon().isNull());

    // The answer must be in place before the link is followed, since the dialog's OK sends the
    // request.
    scriptJson("/faculty_/tarveladdcourse", courseJson("n", "New course", "ACTIVE"));
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        auto& add = static_cast<MOrrelAddCourseDlg&>(dialog);
        add.form()->title->setText("New course");
        add.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    QSignalSpy added(&m_client, &MOrrelInterface::doneAddCourse);
    // Stands for a click on the link. The dialog opens, is filled in by the step and closes within
    // this emit, so the next line can check it without waiting.
    emit form->addFirstClassLabel->linkActivated("new");
    EXPECT_EQ(script.shown(), QStringList{ "Create New Course" });
    ASSERT_TRUE(waitFor(added));
    EXPECT_EQ(shownTitles(*widget), QStringList{ "New course" });
    // The new course appears in the table but is not selected on the user's behalf.
    EXPECT_TRUE(widget->selectedCourseIds().isEmpty());
    EXPECT_FALSE(form->addFirstClassLabel->isVisibleTo(widget.get()));
}

TEST_F(WidgetTest, TheAddCourseDialogSummarisesTheCourseAndReturnsItsChoices)
{
    // The expired Algebra is offered for copying although the course list would hide it. The box
    // has three entries: a first one that names no course, then Algebra, then biology.
    scriptCourses({ courseJson("b", "biology", "ACTIVE"), courseJson("a", "Algebra", "EXPIRED") });
    QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
    m_client.updateCourseList();
    ASSERT_TRUE(waitFor(listed));

    MOrrelAddCourseDlg dialog(m_client, nullptr);
    Ui::MOrrelAddCourseDlg* form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), "Create New Course");
    QPushButton* ok = form->buttonBox->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(form->startDate->minimumDate(), QDate::currentDate());
    EXPECT_EQ(form->startDate->maximumDate(), QDate::currentDate().addYears(1));
    EXPECT_EQ(form->cloneComboBox->count(), 3);
    EXPECT_EQ(form->cloneComboBox->itemText(1), "Algebra");
    EXPECT_EQ(form->summaryLabel->styleSheet(), "color:blue");

    // A date edit keeps its date within its range. The minimum is today, so it has to be lowered
    // before the fixed date of 2020 can be set.
    form->startDate->setMinimumDate(QDate(2020, 1, 1));
    form->startDate->setDate(QDate(2020, 9, 1));
    // Counting the first day, one semester lasts 182 days: from September 1, 2020 that ends on
    // March 1, 2021. Two semesters make 364 days and end on August 30, 2021, two days short of a
    // full year. The seats for each student equal the number of semesters.
    EXPECT_EQ(form->summaryLabel->text(), "Course good through 3/1/21.  Requires 1 seat/student.");
    form->duration->setCurrentIndex(1);
    EXPECT_EQ(form->summaryLabel->text(), "Course good through 8/30/21.  Requires 2 seats/student.");

    // Blanks count as a title: they switch OK on, and the dialog returns them untrimmed.
    form->title->setText("   ");
    EXPECT_TRUE(ok->isEnabled());
    // Entry 2 is biology, so the source returned below is its id, "b", and not its title.
    form->cloneComboBox->setCurrentIndex(2);
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.title(), "   ");
    EXPECT_EQ(dialog.startDate(), QDate(2020, 9, 1));
    EXPECT_EQ(dialog.numSemesters(), 2);
    EXPECT_EQ(dialog.cloneSource(), "b");

    // Without a course to copy the clone row is off and the source empty.
    m_client.signOut();
    // Built after the sign-out, because the dialog is to find the client's list empty.
    MOrrelAddCourseDlg bare(m_client, nullptr);
    EXPECT_FALSE(bare.form()->cloneComboBox->isEnabled());
    EXPECT_FALSE(bare.form()->cloneLabel->isEnabled());
    bare.form()->title->setText("T");
    bare.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(bare.cloneSource().isEmpty());
    // Nobody touched the duration here, so one semester is what the dialog starts with.
    EXPECT_EQ(bare.numSemesters(), 1);
}

TEST_F(WidgetTest, AMessageShowsItsDetailsInAClosedSection)
{
    // Empty details mean no section at all: the accessor gives null, so callers must check it, and
    // no hidden one is left among the children.
    MMessageWithDetailsDlg plain("Posted.", QString(), "Tarvel Works", nullptr);
    EXPECT_EQ(plain.section(), nullptr);
    EXPECT_EQ(plain.form()->messageLabel->text(), "Posted.");
    EXPECT_EQ(plain.windowTitle(), "Tarvel Works");
    EXPECT_EQ(plain.findChildren<Section*>().size(), 0);
    // Both hints must be gone, so the title bar offers neither a system menu nor a close button,
    // while the title itself stays.
    EXPECT_FALSE(plain.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_TRUE(plain.windowFlags() & Qt::WindowTitleHint);

    const QString details = "line one\nline two\nline three";
    MMessageWithDetailsDlg dialog("Posting failed.", details, "Tarvel Works", nullptr);
    Section* section = dialog.section();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(dialog.form()->verticalLayout->indexOf(section), 1);
    EXPECT_EQ(section->toggleButton()->text(), "Details");
    EXPECT_FALSE(section->toggleButton()->isChecked());
    EXPECT_EQ(section->toggleButton()->arrowType(), Qt::RightArrow);
    // Closed means a maximum height of 0: the content exists and holds its text but takes up no
    // room.
    EXPECT_EQ(section->contentArea()->maximumHeight(), 0);
    EXPECT_EQ(dialog.detailsField()->toPlainText(), details);
    EXPECT_EQ(dialog.detailsField()->textInteractionFlags(), Qt::NoTextInteraction);

    // Opening runs to the content's full height; a second click turns round.
    QParallelAnimationGroup* animation = section->toggleAnimation();
    // The content's animation is the third in the group. The cast is unchecked and rests on the
    // order in which the section adds its animations, so a change of that order must be followed
    // here.
    auto* content = static_cast<QPropertyAnimation*>(animation->animationAt(2));
    const int contentHeight = section->contentArea()->layout()->sizeHint().height();
    EXPECT_EQ(content->endValue().toInt(), contentHeight);
    // The details have three lines, so the opened area must be at least three line spacings high
    // to show them all.
    EXPECT_GE(contentHeight, dialog.detailsField()->fontMetrics().lineSpacing() * 3);
    EXPECT_EQ(content->duration(), 100);
    section->toggleButton()->click();
    EXPECT_EQ(section->toggleButton()->arrowType(), Qt::DownArrow);
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    // No events run between the two clicks, so the second one meets the animation still under way.
    // It must turn back from where it is, and the arrow changes at once without waiting for the
    // end.
    section->toggleButton()->click();
    EXPECT_EQ(animation->direction(), QAbstractAnimation::Backward);
    EXPECT_EQ(section->toggleButton()->arrowType(), Qt::RightArrow);
    ASSERT_TRUE(waitUntil([&] { return animation->state() == QAbstractAnimation::Stopped; }));
    // After running backwards the area is at 0 again, just as it was before the first click.
    EXPECT_EQ(section->contentArea()->maximumHeight(), 0);
}

}  // namespace morrelwidgets_test
