/*
 * Runs the dialog in which the user picks courses, dates and question options for a post. Preset
 * buttons, date edits, the schedule box and the course selection all lead to updatePostButton,
 * which puts the dates in order, checks them against the selected courses and sets the messages
 * and the Post button. The widgets hold the state while the dialog is open; the dates and options
 * reach the members behind the getters on acceptance, while the selected courses are kept current
 * throughout.
 */
#include "morrelassignmentoptionsdlg.h"

#include "morrelcourse.h"
#include "morrelcourselistwidget.h"

#include "net/mnetworkshell.h"

#include "ui_morrelassignmentoptionsdlg.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int kThirtyMinutesSeconds = 1800;
// Qt counts the days of the week from Monday as 1 to Sunday as 7.
constexpr int kThursday = 4;
const char kNoGenerationTip[] = "No question sets are capable to generating additional questions";

// A course's missing date bounds nothing.
bool startsBefore(const QDateTime& moment, const QDateTime& courseStart)
{
    // A moment equal to the course's start is already inside the course.
    return courseStart.isValid() && moment < courseStart;
}

bool endsAfter(const QDateTime& moment, const QDateTime& courseEnd)
{
    // A moment equal to the course's end still counts as inside.
    return courseEnd.isValid() && courseEnd < moment;
}

} // namespace

MOrrelAssignmentOptionsDlg::MOrrelAssignmentOptionsDlg(QWidget* parent, Clock clock)
    : QDialog(parent)
    , m_ui(new Ui::MOrrelAssignmentOptionsDlg)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    m_ui->setupUi(this);
    // The click reaches on_dueTomorrow_clicked through the connections by name that setupUi makes,
    // so the dates are filled before the dialog shows. It needs m_clock, and it runs
    // updatePostButton while no course is selected yet.
    m_ui->dueTomorrow->click();

    postButton()->setText(tr("Post"));
    // ActionRole keeps the dialog open on a click; the button just switches tabs.
    m_nextBack = m_ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::ActionRole);
    m_nextBack->setDefault(true);
    updateNextBackButton();

    m_ui->errorMsg->setStyleSheet(QStringLiteral("color:red"));
    m_ui->summary->setStyleSheet(QStringLiteral("color:blue"));

    // Fetched by hand, because selectionChanged is connected further down and reports later
    // changes, not the selection the widget starts with.
    m_selectedCourses = m_ui->coursesWidget->selectedCourses();
    updatePostButton();

    // The filter tells the user's own edits from dates set by a preset, which bring no mouse or
    // key events.
    m_ui->startDateTimeEdit->installEventFilter(this);
    m_ui->dueDateTimeEdit->installEventFilter(this);

    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MOrrelAssignmentOptionsDlg::updateNextBackButton);
    connect(m_ui->coursesWidget, &MOrrelCourseListWidget::selectionChanged, this,
            &MOrrelAssignmentOptionsDlg::selectedCoursesChanged);
    connect(m_nextBack, &QPushButton::clicked, this, &MOrrelAssignmentOptionsDlg::nextBackButtonClicked);
    connect(m_ui->startDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MOrrelAssignmentOptionsDlg::updatePostButton);
    connect(m_ui->dueDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MOrrelAssignmentOptionsDlg::updatePostButton);
    connect(m_ui->schedulingGroupBox, &QGroupBox::clicked, this, &MOrrelAssignmentOptionsDlg::updatePostButton);
}

MOrrelAssignmentOptionsDlg::~MOrrelAssignmentOptionsDlg()
{
    // Frees the form's structure of pointers; the widgets themselves are children of the dialog
    // and go with it.
    delete m_ui;
}

// Works from the evening of a day, today for DueTomorrow and the coming Thursday for DueFriday,
// and moves on while that evening is not later than now. Wednesday 15:00 with DueTomorrow gives
// Wednesday 22:00; Wednesday 22:00 exactly gives Thursday 22:00.
QDateTime MOrrelAssignmentOptionsDlg::presetDueDate(Preset preset, const QDateTime& now)
{
    if (preset == DueIn30Min)
        return now.addSecs(kThirtyMinutesSeconds);
    const QTime evening(kDueHour, 0, 0);
    QDate day = now.date();
    // Adding 7 before the remainder keeps the step between 0 and 6: Monday gives (4 - 1 + 7) % 7 =
    // 3 days, Thursday 0, and Friday 6, the Thursday of the next week.
    if (preset == DueFriday)
        day = day.addDays((kThursday - day.dayOfWeek() + 7) % 7);
    QDateTime due(day, evening, now.timeSpec());
    // Late in the evening the evening asked for has passed: the same
    // preset's next occurrence, so that nothing is due the moment it opens.
    while (due <= now)
        due = QDateTime(due.date().addDays(preset == DueFriday ? 7 : 1), evening, now.timeSpec());
    return due;
}

// The clock is read once, so start and due date rest on the same moment. With signals on, a new
// start later than the old due date would make updatePostButton swap the two before the new due
// date is in.
void MOrrelAssignmentOptionsDlg::setPresetDates(Preset preset)
{
    const QDateTime now = m_clock();
    const QDateTime due = presetDueDate(preset, now);
    {
        // One check once both are set, not one in between.
        const QSignalBlocker blockStart(m_ui->startDateTimeEdit);
        const QSignalBlocker blockDue(m_ui->dueDateTimeEdit);
        m_ui->startDateTimeEdit->setDateTime(now);
        m_ui->dueDateTimeEdit->setDateTime(due);
    }
    updatePostButton();
}

void MOrrelAssignmentOptionsDlg::setGenerationAvailable(bool available)
{
    // The empty tip takes away an earlier explanation once generation is available again.
    const QString tip = available ? QString() : tr(kNoGenerationTip);
    m_ui->differentQuestions->setEnabled(available);
    m_ui->groupBoxAdditionalQuestions->setEnabled(available);
    m_ui->differentQuestions->setToolTip(tip);
    m_ui->groupBoxAdditionalQuestions->setToolTip(tip);
}

QPushButton* MOrrelAssignmentOptionsDlg::postButton() const
{
    return m_ui->buttonBox->button(QDialogButtonBox::Ok);
}

bool MOrrelAssignmentOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A press, key or wheel turn on either date edit moves the choice from a preset to custom. The
    // event is then passed on, so the edit still handles it.
    if (watched == m_ui->startDateTimeEdit || watched == m_ui->dueDateTimeEdit) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
            m_ui->dueCustom->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void MOrrelAssignmentOptionsDlg::updateNextBackButton()
{
    // The button is made in the constructor after setupUi; until then there is nothing to label.
    if (!m_nextBack)
        return;
    m_nextBack->setText(m_ui->tabWidget->currentWidget() == m_ui->coursesTab ? tr("Back") : tr("Next"));
}

void MOrrelAssignmentOptionsDlg::nextBackButtonClicked()
{
    // Label and default tab stay in step because the index change emits currentChanged, which runs
    // updateNextBackButton.
    m_ui->tabWidget->setCurrentIndex(m_ui->tabWidget->currentIndex() == 0 ? 1 : 0);
}

void MOrrelAssignmentOptionsDlg::selectedCoursesChanged()
{
    // These are pointers to the course list's own records, not copies, so the list is fetched anew
    // on each change of selection.
    m_selectedCourses = m_ui->coursesWidget->selectedCourses();
    updatePostButton();
}

// Two comparisons are enough because updatePostButton has put start before due: a start not before
// the course and a due date not after it leave the whole span inside.
QStringList MOrrelAssignmentOptionsDlg::incompatibleCourseTitles() const
{
    const QDateTime start = m_ui->startDateTimeEdit->dateTime();
    const QDateTime due = m_ui->dueDateTimeEdit->dateTime();
    QStringList titles;
    for (const MOrrelCourse* course : m_selectedCourses)
        if (startsBefore(start, course->startDate()) || endsAfter(due, course->expirationDate()))
            titles << course->title();
    return titles;
}

// Names the one side on which the dates miss the course. For a course from 1 March to 1 June, 20
// February to 10 March gives the first message and 20 May to 10 June the second. 20 February to 10
// June passes all four tests and gives the empty string, for which updatePostButton shows its
// general text.
QString MOrrelAssignmentOptionsDlg::singleCourseMessage(const MOrrelCourse& course) const
{
    const QDateTime start = m_ui->startDateTimeEdit->dateTime();
    const QDateTime due = m_ui->dueDateTimeEdit->dateTime();
    const QDateTime& courseStart = course.startDate();
    const QDateTime& courseEnd = course.expirationDate();
    const bool startInside = !startsBefore(start, courseStart) && !endsAfter(start, courseEnd);
    if (startsBefore(start, courseStart) && !startsBefore(due, courseStart) && !endsAfter(due, courseEnd))
        return tr("Assignment start date is before course starts.");
    if (endsAfter(due, courseEnd) && startInside)
        return tr("Assignment due date is after course ends.");
    // With start not after due, this means that the whole assignment lies before the course; the
    // next test is its mirror image after the course.
    if (startsBefore(due, courseStart))
        return tr("Assignment due date is before course starts.");
    if (endsAfter(start, courseEnd))
        return tr("Assignment starts after course ends.");
    return QString();
}

void MOrrelAssignmentOptionsDlg::updatePostButton()
{
    QDateTimeEdit* startEdit = m_ui->startDateTimeEdit;
    QDateTimeEdit* dueEdit = m_ui->dueDateTimeEdit;
    // Dates in the wrong order are swapped, not refused. The start is saved first because its edit
    // is overwritten first, and the blocked signals keep each setDateTime from calling this method
    // again.
    if (dueEdit->dateTime() < startEdit->dateTime()) {
        const QDateTime start = startEdit->dateTime();
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockDue(dueEdit);
        startEdit->setDateTime(dueEdit->dateTime());
        dueEdit->setDateTime(start);
    }

    // Without a schedule there are no dates to check, so no course can be incompatible.
    const QStringList incompatible = m_ui->schedulingGroupBox->isChecked() ? incompatibleCourseTitles() : QStringList();
    const bool valid = m_selectedCourses.isEmpty() || incompatible.isEmpty();
    if (valid) {
        m_ui->errorMsg->clear();
        m_ui->summary->setText(m_selectedCourses.isEmpty()
                                   ? tr("Posting to assignment bank only")
                                   : tr("Posting to %n class(es)", "", m_selectedCourses.size()));
    } else {
        // The precise message exists for one course alone; several courses, or one that the dates
        // overlap on both sides, get the general text with the link.
        const QString single = m_selectedCourses.size() == 1 ? singleCourseMessage(*m_selectedCourses.first()) : QString();
        if (!single.isEmpty()) {
            m_ui->errorMsg->setText(single);
        } else {
            m_ui->errorMsg->setText(
                tr("Assignment dates are incompatible with the selected courses. &nbsp;<a href=\"1\">More...</a>"));
            // Set together with the link, so a click shows the titles found by the same check.
            m_detailsText = (incompatible.size() == 1
                                 ? tr("The assignment start date and due date do not occur during this course:\n   ")
                                 : tr("The assignment start date and due date do not occur during these courses:\n   "))
                + incompatible.join(QStringLiteral("\n   "));
        }
        m_ui->summary->clear();
    }
    // Dates matter to courses alone, so the schedule is locked while none is selected. Disabling
    // the box does not untick it.
    m_ui->schedulingGroupBox->setEnabled(!m_selectedCourses.isEmpty());
    postButton()->setEnabled(valid);
}

// The link's target is ignored, as the message has a single link.
void MOrrelAssignmentOptionsDlg::on_errorMsg_linkActivated(QString link)
{
    Q_UNUSED(link)
    if (!m_detailsText.isEmpty())
        networkShell().ask(this, QMessageBox::Information, QString(), m_detailsText, QMessageBox::Ok);
}

// Like the two slots below, this runs on a click and not on setChecked, so the filter's switch to
// custom sets no dates.
void MOrrelAssignmentOptionsDlg::on_dueIn30Min_clicked()
{
    setPresetDates(DueIn30Min);
}

void MOrrelAssignmentOptionsDlg::on_dueTomorrow_clicked()
{
    setPresetDates(DueTomorrow);
}

void MOrrelAssignmentOptionsDlg::on_dueFriday_clicked()
{
    setPresetDates(DueFriday);
}

// Copies the widgets into the members that the getters return; until then the dates are invalid
// and the options hold their defaults.
void MOrrelAssignmentOptionsDlg::on_MOrrelAssignmentOptionsDlg_accepted()
{
    // A group box disabled for want of a course still counts as checked.
    if (m_ui->schedulingGroupBox->isChecked()) {
        m_startDate = m_ui->startDateTimeEdit->dateTime();
        m_dueDate = m_ui->dueDateTimeEdit->dateTime();
    } else {
        m_startDate = QDateTime();
        m_dueDate = QDateTime();
    }
    // Starting from fresh options puts the choice delay back to 10, so an earlier acceptance
    // leaves nothing behind.
    m_options = MOrrelAssignmentOptions();
    m_options.scrambleQuestions = m_ui->scrambleQuestions->isChecked();
    m_options.scrambleChoices = m_ui->scrambleChoices->isChecked();
    // Must come before setChoiceDelay, which ignores the value while this flag is off.
    m_options.delayChoices = m_ui->delayAppearanceOfChoices->isChecked();
    if (m_options.delayChoices)
        m_options.setChoiceDelay(m_ui->choiceDelay->value());
    m_options.askAdditionalQuestions = m_ui->askAdditionalQuestions->isChecked();
    // Kept within 1 to 100 whatever the spin box allows: 0 becomes 1 and 150 becomes 100. The
    // value is stored even when no additional questions are asked; toJson then leaves it out.
    m_options.percentRequired = std::clamp(m_ui->percentRequired->value(), 1, 100);
    m_options.content = m_ui->sameQuestions->isChecked() ? MOrrelAssignmentOptions::kSameQuestions
                                                         : MOrrelAssignmentOptions::kDifferentQuestions;
    m_options.hideAnswers = m_ui->hideAnswers->isChecked();
}
