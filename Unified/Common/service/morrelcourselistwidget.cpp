/*
 * Shows the service's active and future courses in a table that can be filtered, sorted and
 * selected from, and lets the user refresh the list or add a course. A button fills a Call and
 * sends it; the service answers with a signal that ends in courseListGotUpdated, which reloads the
 * model and restores the selection. The selection is carried over by course id because the records
 * may be replaced in between. If the sign-in was lost during a call, the user is asked to sign in
 * and the same call is sent once more.
 */
#include "morrelcourselistwidget.h"

#include "morreladdcoursedlg.h"
#include "morrelcourse.h"
#include "morrelinterface.h"

#include "net/mnetworkshell.h"
#include "net/servertext.h"

#include "ui_morrelcourselistwidget.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>

namespace {

// The vertical header's rows are this much taller than the label font.
constexpr int kRowPadding = 7;
// Each fixed column is this much wider than its widest sample text.
constexpr int kColumnPadding = 10;
} // namespace

// The buttons' icons live in this library's resources; outside any
// namespace, as the toolkit's macro wants.
static void initServiceResources()
{
    // Resources in a static library are not registered unless this runs, so it has to come before
    // setupUi loads the icons.
    Q_INIT_RESOURCE(service);
}

MOrrelCourseListWidget::MOrrelCourseListWidget(QWidget* parent)
    : MOrrelCourseListWidget(orrelInterface(), parent)
{
}

MOrrelCourseListWidget::MOrrelCourseListWidget(MOrrelInterface& service, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_ui(new Ui::MOrrelCourseListWidget)
{
    initServiceResources();
    m_ui->setupUi(this);
    m_model.resetCourses(m_service.courseList().activeOrFutureCourses());
    m_proxy.setSourceModel(&m_model);
    // Sorting uses the model's raw values, so dates order by time; the filter looks at the title
    // column alone.
    m_proxy.setSortRole(Qt::UserRole);
    m_proxy.setFilterKeyColumn(0);
    m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView* table = m_ui->tableView;
    table->setModel(&m_proxy);
    table->setSortingEnabled(true);
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setCornerButtonEnabled(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QFont labelFont = QApplication::font("QLabel");
    const QFontMetrics metrics(labelFont);
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + kRowPadding);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setFont(labelFont);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    // Widths are measured in the label font, which the cells use too. The title column gets what
    // the other three leave of the header: with samples of 70, 90 and 40 pixels that is its length
    // less 230.
    const int w1 = metrics.horizontalAdvance(QStringLiteral("12/22/2020"));
    const int w2 = metrics.horizontalAdvance(tr("Expiration Date"));
    const int w3 = metrics.horizontalAdvance(tr("Future"));
    table->setColumnWidth(1, w1 + kColumnPadding);
    table->setColumnWidth(2, w2 + kColumnPadding);
    table->setColumnWidth(3, w3 + kColumnPadding);
    table->setColumnWidth(0, header->length() - (w1 + w2 + w3 + 3 * kColumnPadding));

    // The style must be chosen before on_filter_textChanged, which joins it with the background
    // colour and applies both to the table.
    chooseSelectionStyleSheet();
    on_filter_textChanged(m_ui->filter->text());
    updateTopControls();

    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        m_ui->notice->clear();
        m_ui->notice->setToolTip(QString());
    });
    connect(&m_service, &MOrrelInterface::doneUpdateCourseList, this, &MOrrelCourseListWidget::courseListGotUpdated);
    connect(&m_service, &MOrrelInterface::doneAddCourse, this, &MOrrelCourseListWidget::courseListGotUpdated);
    connect(&m_service, &MOrrelInterface::signedOut, this, &MOrrelCourseListWidget::courseListEmptied);
    // The selection model exists only after setModel, so this connection cannot move above it.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MOrrelCourseListWidget::selectionChanged);
    // A filter can hide selected rows, so a change of its text is reported as a change of
    // selection as well.
    connect(m_ui->filter, &QLineEdit::textChanged, this, &MOrrelCourseListWidget::selectionChanged);
    connect(m_ui->addFirstClassLabel, &QLabel::linkActivated, this,
            &MOrrelCourseListWidget::on_newCourseButton_clicked);

    // Comes after the connections, so that the answer is heard. A list that was never updated has
    // an age of decades and is fetched at once.
    if (m_service.courseList().ageInMinutes() > kRefreshAfterMinutes)
        on_refreshButton_clicked();
}

MOrrelCourseListWidget::~MOrrelCourseListWidget()
{
    delete m_ui;
}

QList<MOrrelCourse*> MOrrelCourseListWidget::selectedCourses() const
{
    QList<MOrrelCourse*> courses;
    // The view's rows are those of the proxy, sorted and filtered; they must be mapped to the
    // model's rows before a course is looked up.
    const QModelIndexList rows = m_ui->tableView->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows) {
        if (MOrrelCourse* course = m_model.courseAt(m_proxy.mapToSource(row).row()))
            courses << course;
    }
    return courses;
}

// Ids outlive a replacement of the list, which the pointers of selectedCourses do not.
QStringList MOrrelCourseListWidget::selectedCourseIds() const
{
    QStringList ids;
    for (const MOrrelCourse* course : selectedCourses())
        ids << course->courseId();
    return ids;
}

void MOrrelCourseListWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The selection colours depend on the enabled state, and the filter slot is what applies them
    // to the table.
    if (event->type() == QEvent::EnabledChange) {
        chooseSelectionStyleSheet();
        on_filter_textChanged(m_ui->filter->text());
    }
}

void MOrrelCourseListWidget::chooseSelectionStyleSheet()
{
    m_selectionStyleSheet = isEnabled() ? QStringLiteral("QTableView::item:selected{background-color:#39f;color:white}")
                                        : QStringLiteral("QTableView::item:selected{background-color:#f0f0f0;color:black}");
}

void MOrrelCourseListWidget::on_filter_textChanged(const QString& text)
{
    // The filter is set first, because the colour depends on how many rows it leaves: white
    // without a filter, a red tint for no match, a blue tint otherwise.
    m_proxy.setFilterFixedString(text);
    QString colour = QStringLiteral("white");
    if (!text.isEmpty())
        colour = m_proxy.rowCount() == 0 ? QStringLiteral("#fff5f5") : QStringLiteral("#f5f5ff");
    m_ui->tableView->setStyleSheet(m_selectionStyleSheet + QStringLiteral("QTableView{background-color:") + colour
                                   + QLatin1Char('}'));
    m_ui->filter->setStyleSheet(QStringLiteral("QLineEdit{background:") + colour + QLatin1Char('}'));
}

void MOrrelCourseListWidget::updateTopControls()
{
    // Asks the model and not the proxy: a filter that matches nothing must not hide the filter
    // field itself.
    const bool none = m_model.rowCount() == 0;
    m_ui->addFirstClassLabel->setVisible(none);
    m_ui->filter->setVisible(!none);
    m_ui->notice->setVisible(!none);
}

void MOrrelCourseListWidget::on_refreshButton_clicked()
{
    // Read before the call goes out, as the answer resets the model and with it the selection.
    m_idsToSelect = selectedCourseIds();
    send(Call());
}

void MOrrelCourseListWidget::on_newCourseButton_clicked()
{
    MOrrelAddCourseDlg dialog(m_service, this);
    if (networkShell().runDialog(dialog) != QDialog::Accepted)
        return;
    // Holds the courses selected so far; the new course is not among them and is not selected when
    // the answer comes.
    m_idsToSelect = selectedCourseIds();
    Call call;
    call.addCourse = true;
    call.title = dialog.title();
    call.start = dialog.startDate();
    call.cloneFrom = dialog.cloneSource();
    call.numSemesters = dialog.numSemesters();
    send(call);
}

void MOrrelCourseListWidget::send(Call call)
{
    // Noted before sending, so that signInAgainFor can tell a sign-in lost during the call from
    // one that was never there.
    call.signedIn = m_service.isSignedIn();
    m_call = std::move(call);
    sendCall();
}

// Sends the stored call, the first time or again after a new sign-in. It leaves sentAgain alone,
// which is what limits the repeat to one.
void MOrrelCourseListWidget::sendCall()
{
    m_ui->notice->clear();
    if (m_call.addCourse) {
        m_failureText = tr("Add course failed");
        m_service.addCourse(m_call.title, m_call.start, m_call.cloneFrom, m_call.numSemesters);
    } else {
        // Stays disabled until courseListGotUpdated, or a refused sign-in, enables it again.
        m_ui->tableView->setEnabled(false);
        m_failureText = tr("Refresh failed");
        m_service.updateCourseList();
    }
}

// Returns true when it has taken over the failure, and the caller must then do nothing more. That
// needs a failed call that began signed in, has not been repeated and finds the service signed out
// now.
bool MOrrelCourseListWidget::signInAgainFor(bool success)
{
    if (success || !m_call.signedIn || m_call.sentAgain || m_service.isSignedIn())
        return false;
    m_call.sentAgain = true;
    // Not inside the client's signal: the dialog runs once its emission is over.
    QTimer::singleShot(0, this, [this] {
        if (m_service.runSignInDialog()) {
            sendCall();
            return;
        }
        // The user did not sign in, so this ends the call as the failure branch of
        // courseListGotUpdated would.
        m_ui->tableView->setEnabled(true);
        showFailure();
        updateTopControls();
    });
    return true;
}

void MOrrelCourseListWidget::showFailure()
{
    // The notice beside the filter is short; its tip says what went wrong.
    m_ui->notice->setText(m_failureText);
    // The failure text may repeat what the service sent (its content type):
    // shown as text, never drawn as markup.
    m_ui->notice->setToolTip(m_service.courseFailureText().isEmpty()
                                 ? QString()
                                 : richTextShowing(m_service.courseFailureText()));
    // Starting a running timer begins its interval anew, so a second failure is shown for the full
    // time.
    m_noticeTimer.start();
}

void MOrrelCourseListWidget::courseListGotUpdated(bool success)
{
    // The service no longer took the sign-in: once, the user signs in again
    // and the call goes once more.
    if (signInAgainFor(success))
        return;
    m_ui->tableView->setEnabled(true);
    if (success) {
        m_model.resetCourses(m_service.courseList().activeOrFutureCourses());
        QItemSelectionModel* selection = m_ui->tableView->selectionModel();
        selection->clearSelection();
        // The rows are gathered first and selected in one step, not with a change of selection for
        // each row.
        QItemSelection rows;
        for (const QString& id : qAsConst(m_idsToSelect)) {
            for (int row = 0; row < m_model.rowCount(); ++row) {
                if (m_model.courseAt(row)->courseId() != id)
                    continue;
                // A course that the filter hides has no proxy row and stays unselected; an id no
                // longer in the list is passed over too.
                const QModelIndex index = m_proxy.mapFromSource(m_model.index(row, 0));
                if (index.isValid())
                    rows.select(index, index);
                break;
            }
        }
        // The Rows flag widens each index in column 0 to its whole row; selectedRows would not
        // report a row selected in one column alone.
        selection->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_ui->tableView->setFocus();
    } else {
        showFailure();
    }
    updateTopControls();
}

// After a sign-out the model takes the service's view again, so that it keeps no pointers to
// records the list has deleted.
void MOrrelCourseListWidget::courseListEmptied()
{
    m_model.resetCourses(m_service.courseList().activeOrFutureCourses());
    updateTopControls();
}
