/*
 * Collects the data of a new course and keeps a summary line in step with the chosen start day and
 * duration. The constructor fills the form from the service's course list and connects the fields;
 * the results are copied into members on acceptance, so the getters give defaults before that.
 */
#include "morreladdcoursedlg.h"

#include "morrelcourse.h"
#include "morrelinterface.h"

#include "ui_morreladdcoursedlg.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPushButton>

MOrrelAddCourseDlg::MOrrelAddCourseDlg(QWidget* parent)
    : MOrrelAddCourseDlg(orrelInterface(), parent)
{
}

MOrrelAddCourseDlg::MOrrelAddCourseDlg(const MOrrelInterface& service, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MOrrelAddCourseDlg)
{
    m_ui->setupUi(this);
    const QDate today = QDate::currentDate();
    m_ui->startDate->setDateRange(today, today.addYears(1));
    m_ui->startDate->setDate(today);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!m_ui->title->text().isEmpty());

    QLabel* summary = m_ui->summaryLabel;
    // Measured from the form's own text before updateDurationText replaces it, so the label does
    // not get narrower with a shorter summary.
    summary->setMinimumWidth(QFontMetrics(summary->font()).horizontalAdvance(summary->text()));
    summary->setStyleSheet(QStringLiteral("color:blue"));

    const QList<MOrrelCourse*> sources = service.courseList().coursesForCloning();
    if (sources.isEmpty()) {
        m_ui->cloneLabel->setEnabled(false);
        m_ui->cloneComboBox->setEnabled(false);
    }
    for (const MOrrelCourse* course : sources)
        m_ui->cloneComboBox->addItem(course->title(), course->courseId());

    resize(sizeHint());
    connect(m_ui->duration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MOrrelAddCourseDlg::updateDurationText);
    connect(m_ui->startDate, &QDateEdit::dateChanged, this, &MOrrelAddCourseDlg::updateDurationText);
    // The date was set before the connections were made, so the first summary has to be asked for
    // here.
    updateDurationText();
}

MOrrelAddCourseDlg::~MOrrelAddCourseDlg()
{
    delete m_ui;
}

void MOrrelAddCourseDlg::updateDurationText()
{
    // The entries stand for one and two semesters in that order, so index 0 gives 1. A semester
    // adds 182 days and one is taken off, so with the start as day 1 the course ends on day 182.
    // If clocks go back in between, the sum falls at 23:00 of the day before and the end is day
    // 181.
    const int semesters = m_ui->duration->currentIndex() + 1;
    // Milliseconds from local midnight, so that a clock change in between
    // moves the end by a day, as the service counts it.
    const QDateTime end = QDateTime(m_ui->startDate->date(), QTime(0, 0), Qt::LocalTime)
                              .addMSecs(semesters * kSemesterMs)
                              .addDays(-1);
    const QString seats = semesters == 1 ? QStringLiteral("1 seat/student") : QStringLiteral("2 seats/student");
    m_ui->summaryLabel->setText(
        tr("Course good through %1.  Requires %2.").arg(end.date().toString(QStringLiteral("M/d/yy")), seats));
}

void MOrrelAddCourseDlg::on_title_textChanged(const QString& text)
{
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

void MOrrelAddCourseDlg::on_MOrrelAddCourseDlg_accepted()
{
    m_title = m_ui->title->text();
    m_startDate = m_ui->startDate->date();
    m_numSemesters = m_ui->duration->currentIndex() + 1;
    // Index 0, like -1 for no selection, means no source; from index 1 on, the course id stored
    // with the entry is taken.
    m_cloneSource = m_ui->cloneComboBox->currentIndex() > 0 ? m_ui->cloneComboBox->currentData().toString() : QString();
}
