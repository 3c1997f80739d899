// Making questions for a set: the validity loop around the topic's question
// maker, the acceptance and duplicate rules, single-question regeneration,
// the options dialog run that regenerates the whole set, worker copies for
// the generation threads, and the memory images that identify a set's
// options (the fingerprint and the settings bytes).
//
// The memory images are the set's own stored form written through the
// archive, with the questions moved aside and some fields blanked for the
// time of the write.

#include "mgenerator.h"

#include "mgeneratorshell.h"
#include "mqueryoptions.h"
#include "mregeneratethreadcontroller.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mquestion.h"

#include "foundation/carchive.h"
#include "math/msimplifywork.h"
#include "util/mrandom.h"

#include <QBuffer>
#include <QCoreApplication>

#include <functional>
#include <mutex>

namespace {

// Serves only the fingerprint, which blanks and restores the set it reads.
std::mutex g_fingerprintMutex;
// The length of the blanked base part; computed once, on the first fingerprint.
int g_basePartLength = -1;

const char kAddAndContinue[] = "Add && Continue";

QByteArray storedBytes(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, kArchiveStore);
    write(ar);
    ar.close();
    return buffer.data();
}

} // namespace

// Moves the questions aside and blanks fields for the life of the object;
// everything comes back however the write ends.
class MGenerator::BlankedSettings
{
public:
    enum Scope { kQuestions, kQuestionsAndStart, kAllSettings };

    BlankedSettings(MGenerator& set, Scope scope)
        : m_set(set)
        , m_startNum(set.startNum)
        , m_spaceTrailing(set.m_nSpaceTrailing)
        , m_useCustomDirections(set.p_bUseCustomDirections)
        , m_description(set.description)
        , m_directions(set.directions)
        , m_customDirections(set.p_strCustomDirections)
    {
        // Aside and back unchanged: the set's revision stays.
        m_questions.addTail(set.questionList);
        set.questionList.removeAll();
        if (scope != kQuestions)
            set.startNum = 0;
        if (scope == kAllSettings) {
            set.m_nSpaceTrailing = kDefaultTrailingSpace;
            set.p_bUseCustomDirections = 0;
            set.description = CString();
            set.directions = CString();
            set.p_strCustomDirections = CString();
        }
    }
    ~BlankedSettings()
    {
        m_set.questionList.addTail(m_questions);
        m_questions.removeAll();
        m_set.startNum = m_startNum;
        m_set.m_nSpaceTrailing = m_spaceTrailing;
        m_set.p_bUseCustomDirections = m_useCustomDirections;
        m_set.description = m_description;
        m_set.directions = m_directions;
        m_set.p_strCustomDirections = m_customDirections;
    }
    BlankedSettings(const BlankedSettings&) = delete;
    BlankedSettings& operator=(const BlankedSettings&) = delete;

private:
    MGenerator& m_set;
    CObList m_questions;
    qint32 m_startNum;
    qint32 m_spaceTrailing;
    qint32 m_useCustomDirections;
    CString m_description;
    CString m_directions;
    CString m_customDirections;
};

// --- making and accepting questions ----------------------------------------------

MQuestion* MGenerator::makeValidQuestion()
{
    // The title passes the title-case routine after every question made, as
    // before the set shows or stores it (a title read from a file stands as
    // written until then). A simplification that ran out of work
    // left its expression unsimplified, so such a question is invalid
    // however it looks.
    markContentChanged();
    const auto makeOne = [this]() {
        const quint64 outOfWorkBefore = MSimplifyWork::spentCalls();
        MQuestion* made = makeQuestion();
        description = normalizeTitleCase(description);
        if (MSimplifyWork::spentCalls() != outOfWorkBefore) {
            delete made;
            return static_cast<MQuestion*>(nullptr);
        }
        return made;
    };
    MQuestion* question = makeOne();
    for (int remakes = 0; (!question || question->isRejected()) && remakes < kMaxRemakes; ++remakes) {
        delete question;
        question = makeOne();
    }
    // What the choices were compared by stays in the set for as long as the
    // question does: packed, it takes a fraction of the memory.
    if (question)
        question->packComparisonForms();
    if (!question || getClassName() == "MCustomQuestionGenerator")
        return question;
    switch (documentPreferences().noneOfTheseMode()) {
    case 2:
        question->pickNoneOfTheseChoice();
        break;
    case 1:
        if (randomChance(chance::kHalf))
            question->pickNoneOfTheseChoice();
        break;
    default:
        break;
    }
    return question;
}

bool MGenerator::containsDuplicate(const MQuestion* question) const
{
    return question && signatureCounts().contains(SignatureKey{ question->getSignature() });
}

bool MGenerator::acceptQuestion(MQuestion* question)
{
    // A question the set holds already has its own signature among them.
    if (!question || question->isRejected() || containsDuplicate(question))
        return false;
    if (question->isCounted())
        question->setNumber(startNum + countCountedQuestions());
    markContentChanged();
    // The texts the question asked for have done their work once the set has them.
    if (const std::unique_ptr<MSetTexts> texts = question->releaseSetTexts())
        takeSetTexts(*texts);
    questionList.addTail(question);
    questionJoined(question);
    questionAccepted(*question);
    return true;
}

MQuestion* MGenerator::regenerateQuestion(MQuestion* question)
{
    POSITION pos = question ? questionList.find(question) : nullptr;
    if (!pos)
        return question;
    // Making candidates may change the set: the texts a candidate asks for,
    // what the set keeps of the questions it makes.
    markContentChanged();
    // The question maker reads the working copy of the options.
    settingsToDialog();
    for (int i = 0; i < kRegenerationCandidates; ++i) {
        MQuestion* candidate = makeValidQuestion();
        // A candidate that still rejects itself is no better than a duplicate.
        if (!candidate || candidate->isRejected() || containsDuplicate(candidate)) {
            delete candidate;
            continue;
        }
        candidate->setNumber(question->getNumber());
        candidate->setAnswerRevealed(question->isAnswerRevealed());
        candidate->setQuestionType(question->getQuestionType());
        candidate->setTrailingSpace(question->getTrailingSpace());
        MPlacement where = candidate->getPlacement();
        where.x = question->getPlacement().x;
        where.y = question->getPlacement().y;
        where.page = question->getPlacement().page;
        candidate->setPlacement(where);
        candidate->setChoiceLetters(question->getChoiceLetters());
        if (const std::unique_ptr<MSetTexts> texts = candidate->releaseSetTexts())
            takeSetTexts(*texts);
        questionList.setAt(pos, candidate);
        questionLeft(question);
        questionJoined(candidate);
        delete question;
        return candidate;
    }
    return question;
}

// --- the options dialog ---------------------------------------------------------

int MGenerator::edit(int resetLayout, int showAddContinue, int quantity, const QString& buttonText)
{
    const QString text = buttonText == QLatin1String(kAddAndContinue)
        ? QCoreApplication::translate("MGenerator", kAddAndContinue)
        : buttonText;
    // The set's dialog is made the first time it is shown.
    MQueryOptions* dialog = getOptionsDialog();
    if (!dialog)
        return 0;

    dialog->m_strCustomDirections = p_strCustomDirections;
    dialog->m_bUseCustomDirections = p_bUseCustomDirections;
    settingsToDialog();
    dialog->m_nNumQuestions = quantity < 0 ? getQuestionCount() : quantity;
    dialog->m_bShowAddContinue = showAddContinue;
    dialog->m_strAddContinueText = CString(text);

    const int result = runGeneratorDialog(*dialog);
    if ((result == QDialog::Accepted || result == MQueryOptions::kAddAndContinue) && dialog->m_nNumQuestions > 0) {
        p_strCustomDirections = dialog->m_strCustomDirections;
        p_bUseCustomDirections = dialog->m_bUseCustomDirections;
        directionsPlacement.clear();
        dialogToSettings();
        markContentChanged();
        // The job replaces the old questions; a reset layout gives the new
        // ones the set's own spacing and types.
        MRegenerateThreadController controller(resetLayout == 0);
        if (controller.addJob(this, dialog->m_nNumQuestions))
            runGeneration(controller, true);
        return result;
    }
    // The dialog shows the set's real options next time.
    settingsToDialog();
    markContentChanged();
    return 0;
}

// --- worker copies and memory images --------------------------------------------

QList<MGenerator*> MGenerator::makeWorkerCopies(int n)
{
    QBuffer image;
    image.open(QIODevice::ReadWrite);
    {
        BlankedSettings aside(*this, BlankedSettings::kQuestions);
        CArchive ar(&image, kArchiveStore);
        Serialize(ar);
        ar.close();
    }
    QList<MGenerator*> copies;
    const CRuntimeClass* record = getRuntimeClass();
    try {
        for (int i = 0; i < n; ++i) {
            CObject* object = record ? record->CreateObject() : nullptr;
            MGenerator* copy = dynamic_cast<MGenerator*>(object);
            if (!copy) {
                delete object;
                break;
            }
            copies.append(copy);
            image.seek(0);
            CArchive ar(&image, kArchiveLoad);
            copy->m_readingWorkerImage = true;
            copy->Serialize(ar);
            copy->m_readingWorkerImage = false;
            ar.close();
        }
    } catch (...) {
        qDeleteAll(copies);
        throw;
    }
    return copies;
}

int MGenerator::basePartLength()
{
    std::lock_guard<std::mutex> lock(g_fingerprintMutex);
    BlankedSettings blank(*this, BlankedSettings::kAllSettings);
    return storedBytes([this](CArchive& ar) { MGenerator::Serialize(ar); }).size();
}

QByteArray MGenerator::computeOptionsFingerprint()
{
    std::lock_guard<std::mutex> lock(g_fingerprintMutex);
    BlankedSettings blank(*this, BlankedSettings::kAllSettings);
    // The blanked base part has the same length for every class, so the cut
    // falls where the subclass's own part begins.
    if (g_basePartLength < 0)
        g_basePartLength = storedBytes([this](CArchive& ar) { MGenerator::Serialize(ar); }).size();
    const QByteArray whole = storedBytes([this](CArchive& ar) { Serialize(ar); });
    return whole.mid(g_basePartLength);
}

QByteArray MGenerator::settingsBytes()
{
    BlankedSettings blank(*this, BlankedSettings::kQuestionsAndStart);
    return storedBytes([this](CArchive& ar) { Serialize(ar); });
}
