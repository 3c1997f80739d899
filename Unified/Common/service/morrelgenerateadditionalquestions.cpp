/*
 * Makes extra versions of question sets on worker threads and shows their progress. Sets are added
 * to the controller first; the progress dialog then takes the controller and starts it once, on
 * its first show. Each generated question passes through acceptQuestion, which turns it into a
 * record and checks it against an identity map that covers the whole run, so two sets cannot keep
 * the same question. When the run ends short, the progress dialog opens a second dialog whose
 * result code decides between another run, going on with what there is, and stopping.
 */
#include "morrelgenerateadditionalquestions.h"

#include "section.h"

#include "generators/mgenerator.h"
#include "net/mnetworkshell.h"
#include "questions/morrelquestionrecord.h"
#include "questions/mquestion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kButtonMarginWithoutStyle = 6;

} // namespace

// --- controller ----------------------------------------------------------------------

MOrrelGenerateAdditionalQuestionsThreadController::MOrrelGenerateAdditionalQuestionsThreadController(
    MOrrelIdentityMap& identities, bool differentQuestions, bool additionalQuestions, QObject* parent)
    : MGeneratorThreadController(parent)
    , m_identities(identities)
    , m_differentQuestions(differentQuestions)
    , m_additionalQuestions(additionalQuestions)
{
}

// The base destructor would be too late to stop them: by then the map of jobs is gone and virtual
// calls no longer reach this class.
MOrrelGenerateAdditionalQuestionsThreadController::~MOrrelGenerateAdditionalQuestionsThreadController()
{
    // No worker may be inside acceptQuestion while the members go.
    stopWorkers();
}

// Ten questions with both choices ask for 40, two with different questions only for 6, and three
// with additional questions only for 5, because 3 lies under the minimum. An empty set also asks
// for 5.
int MOrrelGenerateAdditionalQuestionsThreadController::wantedCount(int questionCount, bool differentQuestions,
                                                                  bool additionalQuestions)
{
    const double factor = differentQuestions ? (additionalQuestions ? 4.0 : 3.0) : 1.0;
    return std::max(kMinimumExtra, int(std::ceil(questionCount * factor)));
}

// Returns false for a null set, a set without a generator, or a job the base class refuses.
bool MOrrelGenerateAdditionalQuestionsThreadController::addJob(MOrrelQuestionSetRecord* set)
{
    if (!set || !set->generator)
        return false;
    const int wanted = wantedCount(set->questions.size(), m_differentQuestions, m_additionalQuestions);
    {
        // The record is registered before the job, so that acceptQuestion can find it from the
        // first question on. The inner scope releases the lock before the base class is called,
        // since a std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.insert(set->generator, set);
    }
    if (MGeneratorThreadController::addJob(set->generator, wanted))
        return true;
    // A refused job leaves no entry behind.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.remove(set->generator);
    return false;
}

// Takes over the question and deletes it on every path; only the record made from it can live on.
// False means that nothing was added to the set.
bool MOrrelGenerateAdditionalQuestionsThreadController::acceptQuestion(MGenerator* set, MQuestion* question)
{
    MOrrelQuestionSetRecord* record = m_jobs.value(set);
    MOrrelQuestionRecord* made = record ? question->makeExportRecord() : nullptr;
    delete question;
    if (!made)
        return false;
    // The settings are part of the key, so equal constants under different settings count as
    // different questions.
    const QByteArray key = record->settings + made->idConsts();
    if (m_identities.contains(key)) {
        delete made;
        return false;
    }
    // Entering the key here also makes later duplicates of this extra question fail. A refused
    // question uses up no number, so accepted ones run 1001, 1002, 1003 without gaps.
    m_identities.insert(key, QList<int>{ m_nextNumber++ });
    record->addAdditionalQuestion(made);
    return true;
}

QStringList MOrrelGenerateAdditionalQuestionsThreadController::missingWarnings() const
{
    const QList<JobState> states = jobStates();
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList warnings;
    for (const JobState& state : states) {
        // A set that wanted 20 and accepted 17 gives "Missing 3 of 20"; a set that reached its
        // number gives no line.
        if (state.accepted >= state.wanted)
            continue;
        const MOrrelQuestionSetRecord* record = m_jobs.value(state.target);
        const QString title = record ? record->description : QString();
        warnings << tr("%1 -- Missing %2 of %3").arg(title).arg(state.wanted - state.accepted).arg(state.wanted);
    }
    return warnings;
}

// --- progress dialog -----------------------------------------------------------------

MOrrelGenerateAdditionalQuestionsDialog::MOrrelGenerateAdditionalQuestionsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MOrrelGenerateAdditionalQuestionsDialog"));
    resize(304, 64);
    setWindowTitle(tr("Additional Questions"));
    // A title bar without close, minimise or help buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // The layout holds the dialog at its size hint, so the user cannot resize it; the label's
    // minimum width keeps it from shrinking with a short text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_status = new QLabel(tr("Generating additional question #1..."), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setMinimumWidth(280);
    layout->addWidget(m_status);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
}

// Must be called before the dialog is first shown, as showEvent starts the controller only when
// there is one. The dialog keeps a plain pointer and does not delete the controller.
void MOrrelGenerateAdditionalQuestionsDialog::setController(MOrrelGenerateAdditionalQuestionsThreadController* controller)
{
    m_controller = controller;
    // The controller emits from worker threads: these connections are queued.
    connect(controller, &MGeneratorThreadController::progress, this,
            &MOrrelGenerateAdditionalQuestionsDialog::onProgress);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MOrrelGenerateAdditionalQuestionsDialog::onFinished);
}

void MOrrelGenerateAdditionalQuestionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A later show (the program minimised and restored) starts nothing more.
    if (m_started || !m_controller)
        return;
    m_started = true;
    // start() returns the total number of questions wanted, which sets the bar's range.
    onProgress(0, m_controller->start());
}

// Left empty so that Escape or a close request cannot end the dialog during a run. Code that means
// to cancel calls done() instead.
void MOrrelGenerateAdditionalQuestionsDialog::reject()
{
}

void MOrrelGenerateAdditionalQuestionsDialog::onProgress(int nCompleted, int nTotal)
{
    // The text names the question being worked on: 3 of 10 done shows #4, and 10 of 10 stays at
    // #10. A total of 0 shows #0.
    int shown = std::min(nCompleted + 1, nTotal);
    if (shown < 1)
        shown = 0;
    m_status->setText(tr("Generating additional question #%1 of %2...").arg(shown).arg(nTotal));
    m_progressBar->setMaximum(nTotal);
    m_progressBar->setValue(nCompleted);
}

// Runs at the end of each run, including those started by a retry. A full count closes the dialog
// without asking.
void MOrrelGenerateAdditionalQuestionsDialog::onFinished(int nCompleted, int nTotal)
{
    if (nCompleted >= nTotal) {
        accept();
        return;
    }
    onProgress(nCompleted, nTotal);
    // The dialog lives on the stack and runs to its result here, so the progress dialog stays open
    // behind it until the user has chosen.
    MOrrelGenerateAdditionalFailedDlg failed(this);
    failed.setNumGenerated(nCompleted, nTotal);
    failed.setWarnings(m_controller->missingWarnings());
    const int result = networkShell().runDialog(failed);
    if (result == kRetry)
        m_controller->retry(); // the next finished comes back here
    else if (result == QDialog::Accepted)
        accept();
    else
        done(QDialog::Rejected);
}

// --- failed dialog -------------------------------------------------------------------

MOrrelGenerateAdditionalFailedDlg::MOrrelGenerateAdditionalFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MOrrelGenerateAdditionalFailedDlg"));
    resize(409, 113);
    setWindowTitle(tr("Possibilities Exhausted"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumWidth(391);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);

    m_section = new Section(tr("Details"), 100, this);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; Qt assigns one when the layout that holds it is set on a widget.
    m_details = new QPlainTextEdit;
    m_details->setTextInteractionFlags(Qt::NoTextInteraction);
    m_details->setFrameShape(QFrame::NoFrame);
    m_details->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_details->viewport()->setCursor(Qt::ArrowCursor);
    content->addWidget(m_details);
    m_section->setContentLayout(content);
    layout->addWidget(m_section);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Retry | QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    QPushButton* retry = m_buttonBox->button(QDialogButtonBox::Retry);
    retry->setText(tr("Keep trying..."));
    // The wider minimum leaves room around the longer label: a margin of 6 adds 24 pixels to the
    // button's hinted width.
    const int margin = style() ? style()->pixelMetric(QStyle::PM_ButtonMargin) : kButtonMarginWithoutStyle;
    retry->setMinimumSize(retry->sizeHint() + QSize(4 * margin, 0));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MOrrelGenerateAdditionalFailedDlg::buttonClicked);
}

// Empty, like reject() below: the results come from buttonClicked through done(), which bypasses
// both.
void MOrrelGenerateAdditionalFailedDlg::accept()
{
}

void MOrrelGenerateAdditionalFailedDlg::reject()
{
}

void MOrrelGenerateAdditionalFailedDlg::setNumGenerated(int nCompleted, int nTotal)
{
    m_label->setText(nCompleted == 0
                         ? tr("Unable to generate any additional questions.")
                         : tr("Only %1 of %2 additional questions could be generated.").arg(nCompleted).arg(nTotal));
}

void MOrrelGenerateAdditionalFailedDlg::setWarnings(QStringList warnings)
{
    m_warnings = warnings;
    m_details->setPlainText(warnings.join(QLatin1Char('\n')));
}

void MOrrelGenerateAdditionalFailedDlg::buttonClicked(QAbstractButton* button)
{
    // Looks the button up by its role in the box, not by its text, so the relabelled Retry button
    // is still recognised.
    const QDialogButtonBox::StandardButton which = m_buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Retry)
        done(MOrrelGenerateAdditionalQuestionsDialog::kRetry);
    else if (which == QDialogButtonBox::Ok)
        done(QDialog::Accepted);
    else if (which == QDialogButtonBox::Cancel)
        done(QDialog::Rejected);
}
