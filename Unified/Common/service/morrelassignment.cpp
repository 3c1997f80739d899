/*
 * Drives one posting from a snapshot of the document to the final message. The constructor starts
 * the export, and post then runs its steps in a fixed order, each relying on the one before: the
 * checks need the finished records, the extra questions need the identity map that the first check
 * fills, and the pictures are gathered once all questions exist. A refusal or cancel leads through
 * end, which schedules deletion; a started post task instead leads to postingFinished, which does
 * the same after showing the outcome.
 */
#include "morrelassignment.h"

#include "mexporttoorrelprogressdlg.h"
#include "mmessagewithdetailsdlg.h"
#include "morrelassignmentoptionsdlg.h"
#include "morrelcourse.h"
#include "morrelgenerateadditionalquestions.h"
#include "morrelinterface.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "net/mnetworkshell.h"
#include "util/fonts.h"

#include <QBuffer>
#include <QThread>

namespace {

// Restores the Unicode-symbol flag as it was, however the scope ends.
class UnicodeSymbolsOn
{
public:
    UnicodeSymbolsOn()
        : m_before(useUnicodeSymbols())
    {
        setUseUnicodeSymbols(true);
    }
    ~UnicodeSymbolsOn() { setUseUnicodeSymbols(m_before); }
    // A copy would restore the flag a second time, at the end of its own scope.
    UnicodeSymbolsOn(const UnicodeSymbolsOn&) = delete;
    UnicodeSymbolsOn& operator=(const UnicodeSymbolsOn&) = delete;

private:
    bool m_before;
};

} // namespace

MOrrelAssignment::MOrrelAssignment(MDocument& document, QWidget* dialogParent)
    : QObject(nullptr)
    , m_dialogParent(dialogParent)
{
    const MHeading& heading = document.heading();
    m_document.title = QString::fromUtf8(heading.title1.constData());
    m_document.subtitle = QString::fromUtf8(heading.title2.constData());
    for (int i = 0; i < document.getSetCount(); ++i) {
        MGenerator* set = document.getSetAt(i);
        // The record is owned here and lent to the controller, which adds the exported questions
        // only when its last worker leaves. The document to be sent refers to the same records, so
        // it sees those questions without another step.
        MOrrelQuestionSetRecord* record = set->makeExportRecord();
        m_setRecords.append(record);
        m_controller.addJob(set, record);
    }
    m_document.sets = m_setRecords;

    // The document as it stands when the posting begins, as the export's
    // copies of its questions are.
    QBuffer buffer(&m_documentBytes);
    // A failed write may leave part of the document in the buffer; it is emptied, and the posting
    // goes on without the document's bytes.
    if (!document.writeToDevice(&buffer))
        m_documentBytes.clear();

    // The controller draws every picture with Unicode symbols while it runs.
    m_controller.start();
}

MOrrelAssignment::~MOrrelAssignment()
{
    qDeleteAll(m_setRecords);
}

MOrrelPostPayload MOrrelAssignment::postPayload() const
{
    MOrrelPostPayload payload;
    // Reads what collectImages gathered, so a payload made before that step has no pictures.
    for (auto image = m_images.cbegin(); image != m_images.cend(); ++image)
        payload.gzipByHash.insert(image.key(), image.value()->gzipBytes());
    payload.assignment = toJson();
    payload.documentBytes = m_documentBytes;
    return payload;
}

bool MOrrelAssignment::refuse(const QString& title, const QString& text)
{
    networkShell().ask(m_dialogParent, QMessageBox::Information, title, text, QMessageBox::Ok);
    return end();
}

bool MOrrelAssignment::end()
{
    // Deferred, because post is still running on this object when it gets here. The false is for
    // post to return directly.
    deleteLater();
    return false;
}

bool MOrrelAssignment::post()
{
    // Comes before the checks, since the set records get their exported questions only at the end
    // of the export and would be searched too early.
    waitForExport();

    const QStringList identical = findIdenticalQuestions();
    if (!identical.isEmpty()) {
        QString text = tr("The assignment cannot be posted because the following questions are identical to each other:");
        for (const QString& group : identical)
            text += QStringLiteral("\n\t\t\t") + group;
        return refuse(tr("Identical Questions"), text);
    }
    const QStringList freeResponseOnly = freeResponseOnlyQuestions();
    if (!freeResponseOnly.isEmpty())
        return refuse(tr("Free Response Only"),
                      tr("The assignment cannot be posted because the following questions are only free response:\n")
                          + freeResponseOnly.join(QStringLiteral(", ")));

    MOrrelInterface& service = orrelInterface();
    // The sign-in dialog runs only if nobody is signed in; giving it up ends the posting.
    if (!service.isSignedIn() && !service.runSignInDialog())
        return end();

    MOrrelAssignmentOptionsDlg dialog(m_dialogParent);
    if (!anySetCanMakeMore())
        dialog.setGenerationAvailable(false);
    if (networkShell().runDialog(dialog) != QDialog::Accepted)
        return end();
    m_document.startDate = dialog.startDate();
    m_document.dueDate = dialog.dueDate();
    m_document.options = dialog.options();
    m_document.courseIds.clear();
    for (const MOrrelCourse* course : dialog.selectedCourses())
        m_document.courseIds << course->courseId();

    // Either wish alone calls for extra questions: different ones for the students, or additional
    // ones. If neither is set the step is skipped, and if its dialog is not accepted the posting
    // ends.
    const bool different = m_document.options.content == MOrrelAssignmentOptions::kDifferentQuestions;
    if ((different || m_document.options.askAdditionalQuestions)
        && !generateAdditionalQuestions(different, m_document.options.askAdditionalQuestions))
        return end();

    // After the extra questions are made, so that their pictures are gathered too.
    collectImages();
    m_postTask = new MPostOrrelAssignmentTask(this, nullptr);
    // Connected before the start, so that even a task that ends at once is heard.
    connect(m_postTask, &MPostOrrelAssignmentTask::finished, this, &MOrrelAssignment::postingFinished);
    m_postTask->start();
    return true;
}

void MOrrelAssignment::waitForExport()
{
    // The GUI thread sleeps in short steps while a short export ends, so
    // that no dialog flashes up; a longer one gets the progress dialog.
    const qint64 elapsed = m_controller.elapsedMs();
    // Fills up to 100 ms from the start: after 30 ms it sleeps 70. The limit of 90 also keeps the
    // difference positive, as msleep takes an unsigned number.
    if (elapsed < kShortExportMs)
        QThread::msleep(kMinimumWaitMs - elapsed);
    qint64 remaining = m_controller.remainingEstimate();
    const qint64 firstTotal = remaining + m_controller.elapsedMs();
    if (remaining > 0) {
        qint64 total = firstTotal;
        // Waits on while the expected total stays under 600 ms and fewer than 750 ms have passed.
        // With 100 ms gone and 200 to go the first total is 300; an estimate that climbs past 400
        // ends the wait early, and so does a remaining time of 0, which means finished.
        while (m_controller.elapsedMs() < kPollUntilMs && total < kDialogAboveMs) {
            QThread::msleep(kPollMs);
            remaining = m_controller.remainingEstimate();
            total = remaining + m_controller.elapsedMs();
            if (total > firstTotal + kEstimateGrowthMs || remaining <= 0)
                break;
        }
    }
    // An export that ends just after this test is still noticed, by the dialog's own poll.
    if (!m_controller.isFinished()) {
        MExportToOrrelProgressDlg progress(&m_controller, m_dialogParent);
        networkShell().runDialog(progress);
    }
}

QStringList MOrrelAssignment::findIdenticalQuestions()
{
    // The map is kept after this check, because generateAdditionalQuestions gives it to its
    // controller; it is cleared first so that a second run does not count questions twice.
    m_identities.clear();
    m_identicalGroups.clear();
    int counter = 0;
    for (const MOrrelQuestionSetRecord* record : qAsConst(m_setRecords))
        record->addIdentityKeys(m_identities, counter);
    for (const QList<int>& numbers : qAsConst(m_identities)) {
        // A key with a single number belongs to a question that has no twin.
        if (numbers.size() < 2)
            continue;
        QStringList texts;
        for (int number : numbers)
            texts << QString::number(number);
        m_identicalGroups << QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return m_identicalGroups;
}

QStringList MOrrelAssignment::freeResponseOnlyQuestions() const
{
    QStringList numbers;
    int counter = 0;
    for (const MOrrelQuestionSetRecord* record : m_setRecords)
        record->appendFreeResponseOnlyNumbers(numbers, counter);
    return numbers;
}

bool MOrrelAssignment::anySetCanMakeMore() const
{
    for (const MOrrelQuestionSetRecord* record : m_setRecords)
        if (record->canMakeMoreQuestions())
            return true;
    return false;
}

bool MOrrelAssignment::generateAdditionalQuestions(bool differentQuestions, bool additionalQuestions)
{
    // The extra pictures name Unicode symbols too, not the "Symbol" font.
    const UnicodeSymbolsOn unicode;
    MOrrelGenerateAdditionalQuestionsThreadController controller(m_identities, differentQuestions,
                                                                 additionalQuestions, nullptr);
    for (MOrrelQuestionSetRecord* record : qAsConst(m_setRecords))
        if (record->canMakeMoreQuestions())
            controller.addJob(record);
    // Declared after the controller and so destroyed before it, which means that the dialog does
    // not outlive the object it was given.
    MOrrelGenerateAdditionalQuestionsDialog dialog(m_dialogParent);
    dialog.setController(&controller);
    return networkShell().runDialog(dialog) == QDialog::Accepted;
}

void MOrrelAssignment::collectImages()
{
    // Starts afresh on each call. The map is keyed by hash, so a picture used by several questions
    // takes one entry.
    m_images.clear();
    for (const MOrrelQuestionSetRecord* record : qAsConst(m_setRecords))
        record->addImagesTo(m_images);
}

void MOrrelAssignment::postingFinished(bool bSuccess)
{
    if (bSuccess) {
        networkShell().ask(m_dialogParent, QMessageBox::Information, tr("Tarvel Works"),
                           tr("Assignment successfully posted."), QMessageBox::Ok);
    } else {
        MMessageWithDetailsDlg failed(tr("There was an error posting the assingment."),
                                      m_postTask ? m_postTask->errorText() : QString(), tr("Tarvel Works"),
                                      m_dialogParent);
        networkShell().runDialog(failed);
    }
    // Deferred, since this slot is called from a signal of the task that this object started.
    deleteLater();
}
