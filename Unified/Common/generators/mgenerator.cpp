/*
 * Keeps an ordered list of owned questions together with its numbering, look and directions, and
 * stores or loads them through Serialize. Adding or removing questions marks the content changed
 * and reports to questionJoined or questionLeft (questionsAllLeft for an emptied list), which keep
 * the question count and signature table cached in m_index in step. Those caches are filled on
 * demand and dropped when the identity revision reported by MQuestion differs from the one they
 * were made at. Loaded questions enter through takeQuestionsFrom, which checks the whole list
 * before the set becomes its owner.
 */
#include "mgenerator.h"

#include "mqueryoptions.h"

#include "questions/mcontentrevision.h"
#include "questions/mdocumentcontext.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "questions/mserializehelper.h"

#include "foundation/carchive.h"
#include "math/ownedobjectlist.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QHashFunctions>
#include <QSet>
#include <QVector>

namespace {

// The positional stored forms before the keyed one; version 2 added the
// description.
constexpr qint32 kVersionWithDescription = 2;
constexpr qint32 kVersionKeyed = 3;

// The cast is unchecked and relies on the list holding nothing but questions, which is why lists
// read from a file go through holdsOnlyNewQuestions first.
MQuestion* questionAt(const CObList& list, POSITION pos)
{
    return static_cast<MQuestion*>(list.getAt(pos));
}

// The five letters of a question numbered n: the first five of the
// preference for odd numbers, its last five for even ones. Missing letters
// (a preference shorter than five) keep the usual ones.
MChoiceLetters lettersForNumber(const CString& text, int n)
{
    // With ten letters ABCDEFGHJK, question 1 gets A to E and question 2 starts at 10 - 5 = 5 and
    // gets F to K. With only XYZ, both start at 0 and get X, Y, Z, D, E.
    MChoiceLetters letters = { 'A', 'B', 'C', 'D', 'E' };
    const int length = text.getLength();
    const int start = (n % 2 != 0) ? 0 : qMax(0, length - 5);
    for (int i = 0; i < 5 && start + i < length; ++i)
        letters[i] = text.getAt(start + i);
    return letters;
}

// Picks the c-th of the elements not taken yet (in their first order) and
// takes it, in logarithmic time: a Fenwick tree over "still there" marks.
class RemainingPicker
{
public:
    // Node i of the tree covers the i & -i elements that end at element i, counted from 1; for n =
    // 5, nodes 1 to 5 start as 1, 2, 1, 4, 1.
    explicit RemainingPicker(int n)
        : m_tree(n + 1, 0)
    {
        // Every element there: each node counts the span it covers.
        for (int i = 1; i <= n; ++i)
            m_tree[i] = i & -i;
        // The largest power of two not above n, where the descent in take begins; for n = 5 it is
        // 4.
        m_topStep = 1;
        while (m_topStep * 2 <= n)
            m_topStep *= 2;
    }
    // The index of the c-th remaining element (from 0), which is taken.
    int take(int c)
    {
        // Descends to the last node whose prefix holds fewer than c + 1 remaining elements. With n
        // = 5, take(2) looks for 3: node 4 holds 4 and is passed over, node 2 holds 2 and leaves 1
        // to find, node 3 holds 1 and is not entered, so the result is index 2. A second take(2)
        // then gives index 3. The caller must keep c from 0 to one less than the number remaining.
        int at = 0;
        int left = c + 1;
        for (int step = m_topStep; step > 0; step /= 2) {
            const int next = at + step;
            if (next < m_tree.size() && m_tree[next] < left) {
                at = next;
                left -= m_tree[next];
            }
        }
        // Each node whose span includes the taken element loses one; after taking index 2 of five,
        // these are nodes 3 and 4.
        for (int i = at + 1; i < m_tree.size(); i += i & -i)
            --m_tree[i];
        return at;
    }

private:
    QVector<int> m_tree;
    int m_topStep = 0;
};

} // namespace

// Lets SignatureKey serve as a QHash key: keys with the same values in the same order must give
// the same hash.
uint qHash(const MGenerator::SignatureKey& key, uint seed)
{
    return qHashRange(key.values.begin(), key.values.end(), seed);
}

MGenerator::MGenerator()
    : m_contentRevision(nextContentRevision())
{
}

// The questions are owned, so they go with the set. The dialog is only let go of here, not
// deleted.
MGenerator::~MGenerator()
{
    deleteAllQuestions();
    // The subclass disposed of its dialog.
    optionsDialog = nullptr;
}

MQueryOptions* MGenerator::madeOptionsDialog() const
{
    return optionsDialog.data();
}

// Makes the dialog on first use. When createOptionsDialog gives null, m_optionsDialogMade stays
// false and the next call tries again.
MQueryOptions* MGenerator::getOptionsDialog()
{
    // A dialog that its parent (the main window, as the program ends) took
    // down is not made again.
    if (!optionsDialog && !m_optionsDialogMade) {
        if (MQueryOptions* dialog = createOptionsDialog()) {
            m_optionsDialogMade = true;
            // The dialog's link to the set and the set's pointer to the dialog are both in place
            // before optionsDialogMade runs, so that hook can use either one.
            dialog->m_pGenerator = this;
            optionsDialog = dialog;
            optionsDialogMade(*dialog);
        }
    }
    return optionsDialog.data();
}

CString MGenerator::getClassName() const
{
    const CRuntimeClass* record = getRuntimeClass();
    return record ? record->className() : CString();
}

// --- question list ---------------------------------------------------------------

MQuestion* MGenerator::getQuestionAt(int index) const
{
    POSITION pos = questionList.findIndex(index);
    return pos ? questionAt(questionList, pos) : nullptr;
}

// Counts on first use and keeps the result; questionJoined and questionLeft adjust it afterwards.
// The refresh must come first, or a count from before an identity change would be returned.
int MGenerator::countCountedQuestions() const
{
    refreshQuestionIndex();
    if (!m_index.countedKnown) {
        m_index.counted = 0;
        for (POSITION pos = questionList.getHeadPosition(); pos;) {
            if (static_cast<const MQuestion*>(questionList.getNext(pos))->isCounted())
                ++m_index.counted;
        }
        m_index.countedKnown = true;
    }
    return m_index.counted;
}

// Compares one revision number instead of looking at the questions. When it has moved, both caches
// are dropped and the next reader counts again.
void MGenerator::refreshQuestionIndex() const
{
    const quint64 identity = MQuestion::heldIdentityRevision();
    if (identity == m_index.identityRevision)
        return;
    m_index.identityRevision = identity;
    m_index.countedKnown = false;
    forgetSignatures();
}

// Maps each signature to the number of questions that have it, so a value of 2 means two questions
// share one. The reference is to the cached table itself, which later list changes alter or clear.
const QHash<MGenerator::SignatureKey, int>& MGenerator::signatureCounts() const
{
    refreshQuestionIndex();
    if (!m_index.signaturesKnown) {
        m_index.signatures.reserve(questionList.getCount());
        for (POSITION pos = questionList.getHeadPosition(); pos;)
            ++m_index.signatures[SignatureKey{ static_cast<const MQuestion*>(questionList.getNext(pos))->getSignature() }];
        m_index.signaturesKnown = true;
    }
    return m_index.signatures;
}

void MGenerator::forgetSignatures() const
{
    m_index.signatures.clear();
    m_index.signaturesKnown = false;
}

// Called once for each question that enters the list. Caches that are not known are left alone,
// because the next full count will include the question.
void MGenerator::questionJoined(MQuestion* question, bool oneOfMany)
{
    question->setHeldBySet(true);
    if (m_index.countedKnown && question->isCounted())
        ++m_index.counted;
    if (!m_index.signaturesKnown)
        return;
    // In a bulk addition the first call drops the signature table and the later ones return above,
    // so no signature is computed until the table is next asked for.
    if (oneOfMany)
        forgetSignatures();
    else
        ++m_index.signatures[SignatureKey{ question->getSignature() }];
}

// Must run before the question is deleted, since it reads the question's counted state and
// signature.
void MGenerator::questionLeft(MQuestion* question)
{
    question->setHeldBySet(false);
    if (m_index.countedKnown && question->isCounted())
        --m_index.counted;
    if (!m_index.signaturesKnown)
        return;
    const auto found = m_index.signatures.find(SignatureKey{ question->getSignature() });
    if (found == m_index.signatures.end()) {
        // Changed since it was counted: the next check counts again.
        forgetSignatures();
        return;
    }
    // An entry that reaches zero is removed, so the table holds just the signatures that are
    // present in the set.
    if (--found.value() == 0)
        m_index.signatures.erase(found);
}

// Call once the list is empty. Zero questions and an empty table are then exact, so both caches
// are marked as known rather than stale, and the questions added next can be counted one at a
// time.
void MGenerator::questionsAllLeft()
{
    forgetSignatures();
    m_index.signaturesKnown = true;
    m_index.counted = 0;
    m_index.countedKnown = true;
    m_index.identityRevision = MQuestion::heldIdentityRevision();
}

MQuestion* MGenerator::findQuestionByNumber(int n) const
{
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        if (question->getNumber() == n)
            return question;
    }
    return nullptr;
}

bool MGenerator::containsQuestion(const MQuestion* question) const
{
    return question && questionList.find(question) != nullptr;
}

// Finds the question by its address and deletes it, so the caller's pointer is dead after true.
// Those behind it move up a place, hence the renumbering.
bool MGenerator::removeQuestion(MQuestion* question)
{
    POSITION pos = question ? questionList.find(question) : nullptr;
    if (!pos)
        return false;
    markContentChanged();
    questionList.removeAt(pos);
    questionLeft(question);
    delete question;
    renumberQuestions();
    return true;
}

// Needs no renumbering, because the questions before the tail keep their places.
bool MGenerator::removeLastQuestion()
{
    if (questionList.isEmpty())
        return false;
    markContentChanged();
    MQuestion* last = static_cast<MQuestion*>(questionList.removeTail());
    questionLeft(last);
    delete last;
    return true;
}

// On true the set owns newQuestion and oldQuestion has been deleted; on false nothing has changed
// and newQuestion is still the caller's.
bool MGenerator::replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    if (!newQuestion || newQuestion->isRejected())
        return false;
    POSITION pos = oldQuestion ? questionList.find(oldQuestion) : nullptr;
    if (!pos || oldQuestion == newQuestion)
        return false;
    markContentChanged();
    questionList.setAt(pos, newQuestion);
    questionLeft(oldQuestion);
    questionJoined(newQuestion);
    delete oldQuestion;
    return true;
}

// Exchanges places only: each question carries its number and letters along until
// renumberQuestions runs. The same questions stay in the set, so the cached counts still hold.
bool MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    POSITION pa = a ? questionList.find(a) : nullptr;
    POSITION pb = b ? questionList.find(b) : nullptr;
    if (!pa || !pb)
        return false;
    markContentChanged();
    questionList.setAt(pa, b);
    questionList.setAt(pb, a);
    return true;
}

// Puts moved in target's place. In A B C D, moving A to D gives B C D A, and moving D to A gives D
// A B C. The direction is taken from the question numbers, not from the list.
bool MGenerator::moveQuestion(MQuestion* moved, MQuestion* target)
{
    POSITION from = moved ? questionList.find(moved) : nullptr;
    POSITION to = target ? questionList.find(target) : nullptr;
    if (!from || !to)
        return false;
    markContentChanged();
    // Successive exchanges with the neighbours carry the question along, so
    // the ones in between shift one place towards where it was.
    const bool forward = moved->getNumber() < target->getNumber();
    while (from && from != to) {
        POSITION next = forward ? from->next : from->prev;
        if (!next)
            break;
        questionList.setAt(from, questionList.getAt(next));
        questionList.setAt(next, moved);
        from = next;
    }
    return true;
}

// Hands the questions to the end of list without deleting any, so the receiver becomes their
// owner. The held marks are cleared while questionList can still be walked.
void MGenerator::moveQuestionsTo(CObList& list)
{
    markContentChanged();
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->setHeldBySet(false);
    list.addTail(questionList);
    questionList.removeAll();
    questionsAllLeft();
}

QSet<const CObject*> MGenerator::heldQuestions() const
{
    QSet<const CObject*> held;
    held.reserve(questionList.getCount());
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        held.insert(questionList.getNext(pos));
    return held;
}

// Gives false for an element that is not a question, is null, appears twice or is already in the
// set; an empty list passes. Each of the last two would leave one question to be deleted twice.
bool MGenerator::holdsOnlyNewQuestions(const CObList& list) const
{
    // Objects created by class name from a file must be questions, each
    // named once, and none the set holds already.
    const QSet<const CObject*> held = heldQuestions();
    QSet<const CObject*> seen;
    seen.reserve(list.getCount());
    for (POSITION pos = list.getHeadPosition(); pos;) {
        const CObject* element = list.getNext(pos);
        const bool question = dynamic_cast<const MQuestion*>(element) != nullptr;
        if (!question || seen.contains(element) || held.contains(element))
            return false;
        seen.insert(element);
    }
    return true;
}

// Takes ownership of every question or of none, and list is empty afterwards either way. When the
// check fails, the new questions are deleted and MArchiveException is thrown with the set's own
// list unchanged.
void MGenerator::takeQuestionsFrom(CObList& list)
{
    if (!holdsOnlyNewQuestions(list)) {
        // Only the questions are deleted, each once: anything else in the
        // list may belong to one of them, and the set's own stay.
        const QSet<const CObject*> held = heldQuestions();
        QSet<const CObject*> deleted;
        for (POSITION pos = list.getHeadPosition(); pos;) {
            CObject* element = list.getNext(pos);
            // The address is looked up before the cast, because an element named twice may already
            // be deleted and its type can no longer be read.
            if (deleted.contains(element) || held.contains(element))
                continue;
            if (dynamic_cast<MQuestion*>(element)) {
                deleted.insert(element);
                delete element;
            }
        }
        list.removeAll();
        throw MArchiveException(QStringLiteral("A question set holds an object that is not one of its questions"));
    }
    markContentChanged();
    // The questions are reported as one of many, so a long list drops the signature table once
    // instead of computing each signature.
    for (POSITION pos = list.getHeadPosition(); pos;)
        questionJoined(static_cast<MQuestion*>(list.getNext(pos)), true);
    questionList.addTail(list);
    list.removeAll();
}

// Carries the spacing and type of an earlier list over by position. With two old questions and
// three new ones, the third takes the set's own spacing and keeps its type. The old list is only
// read, and null counts as empty.
void MGenerator::adoptQuestionList(const CObList* oldList)
{
    markContentChanged();
    POSITION oldPos = oldList ? oldList->getHeadPosition() : nullptr;
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        if (oldPos) {
            const MQuestion* old = static_cast<const MQuestion*>(oldList->getNext(oldPos));
            question->setTrailingSpace(old->getTrailingSpace());
            question->setQuestionType(old->getQuestionType());
        } else {
            question->setTrailingSpace(m_nSpaceTrailing);
        }
        question->setAnswerRevealed(answersRevealed != 0);
    }
}

// Replaces the questions with deep copies and takes over the texts, numbering start and look.
// Without the early return for the same object, deleteAllQuestions would destroy the source.
void MGenerator::copyFrom(const MGenerator& other)
{
    if (&other == this)
        return;
    markContentChanged();
    deleteAllQuestions();
    for (POSITION pos = other.questionList.getHeadPosition(); pos;) {
        // Every question is a math-object question.
        if (const auto* question = dynamic_cast<const MExpQuestion*>(other.questionList.getNext(pos))) {
            auto* copy = new MExpQuestion(*question);
            questionList.addTail(copy);
            questionJoined(copy, true);
        }
    }
    startNum = other.startNum;
    directions = other.directions;
    description = other.description;
    p_strCustomDirections = other.p_strCustomDirections;
    p_bUseCustomDirections = other.p_bUseCustomDirections;
    answersRevealed = other.answersRevealed;
    m_nSpaceTrailing = other.m_nSpaceTrailing;
}


void MGenerator::normalizeDescription()
{
    markContentChanged();
    description = normalizeTitleCase(description);
}

// Replaces the set's own directions and description; custom directions, when in use, still win in
// getEffectiveDirections.
void MGenerator::takeSetTexts(const MSetTexts& texts)
{
    markContentChanged();
    directions = texts.directions;
    description = normalizeTitleCase(texts.description);
}

void MGenerator::deleteAllQuestions()
{
    markContentChanged();
    while (!questionList.isEmpty())
        delete questionList.removeHead();
    questionsAllLeft();
}

// --- numbering and appearance ----------------------------------------------------

void MGenerator::markContentChanged()
{
    m_contentRevision = nextContentRevision();
}

// Codes other than the two question types are ignored, so kQuestionMixed and kQuestionNoType,
// which getQuestionType can report, cannot be assigned.
void MGenerator::setQuestionType(int code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    // A topic's override records the type in its own options after this.
    markContentChanged();
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->setQuestionType(code);
}

// Reports the type shared by all questions, kQuestionNoType for an empty set, or kQuestionMixed
// when they differ or the first has another code.
int MGenerator::getQuestionType() const
{
    POSITION pos = questionList.getHeadPosition();
    if (!pos)
        return kQuestionNoType;
    const int first = static_cast<MQuestion*>(questionList.getNext(pos))->getQuestionType();
    if (first != kQuestionMultipleChoice && first != kQuestionFreeResponse)
        return kQuestionMixed;
    while (pos) {
        if (static_cast<MQuestion*>(questionList.getNext(pos))->getQuestionType() != first)
            return kQuestionMixed;
    }
    return first;
}

// Refuses zero and negative numbers. The content is marked only for a new number, but the
// questions are renumbered even when it is the same.
bool MGenerator::setStartNumber(int n)
{
    if (n <= 0)
        return false;
    if (n != startNum)
        markContentChanged();
    startNum = n;
    renumberQuestions();
    return true;
}

// Numbers the counted questions in list order from startNum. With startNum 5 and an uncounted
// question in the middle of three, the outer two get 5 and 6. Letters are set here too, as they
// depend on whether the number is odd or even.
void MGenerator::renumberQuestions()
{
    const CString letters = documentPreferences().choiceLetterText();
    int k = 0;
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        MQuestion* question = static_cast<MQuestion*>(questionList.getNext(pos));
        if (!question->isCounted())
            continue;
        const int n = startNum + k;
        question->setNumber(n);
        question->setChoiceLetters(lettersForNumber(letters, n));
        ++k;
    }
}

// Passes the state to each question even when the set's flag already matches, since single
// questions may differ from it.
void MGenerator::setAnswersRevealed(bool revealed)
{
    if (answersRevealed != (revealed ? 1 : 0))
        markContentChanged();
    answersRevealed = revealed ? 1 : 0;
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->setAnswerRevealed(revealed);
}

void MGenerator::setTrailingSpace(int twips)
{
    markContentChanged();
    m_nSpaceTrailing = twips;
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->setTrailingSpace(twips);
}

// The set's value stops at zero: 100 with a delta of -150 becomes 0. Each question is given the
// delta rather than the set's total, so questions with spacing of their own are not made equal.
void MGenerator::addTrailingSpace(int delta)
{
    markContentChanged();
    m_nSpaceTrailing = qMax(0, m_nSpaceTrailing + delta);
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->addTrailingSpace(delta);
}

void MGenerator::setNumChoicesShown(int n)
{
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->setNumChoicesShown(n);
}

// True for an empty set.
bool MGenerator::allQuestionsOfType(int code) const
{
    for (POSITION pos = questionList.getHeadPosition(); pos;) {
        if (static_cast<MQuestion*>(questionList.getNext(pos))->getQuestionType() != code)
            return false;
    }
    return true;
}

void MGenerator::invalidateLayout()
{
    // A look that changes may come from a stored field changed in place.
    markContentChanged();
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->invalidateLayout();
}

bool MGenerator::scrambleQuestions()
{
    const int n = questionList.getCount();
    if (n <= 1)
        return false;
    markContentChanged();
    // Each pick is the c-th of the questions not moved yet, in their first
    // order, and goes to the tail after those moved before it, so every
    // order is equally likely. The picker finds the c-th without a walk.
    QVector<MQuestion*> before;
    before.reserve(n);
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        before.append(static_cast<MQuestion*>(questionList.getNext(pos)));
    RemainingPicker remaining(n);
    bool changed = false;
    POSITION slot = questionList.getHeadPosition();
    for (int i = 0; i < n; ++i) {
        // The range shrinks by one with each pick, so the last pick is 0. For A B C, the picks 2,
        // 0, 0 give C A B.
        const int c = threadRand() % (n - i);
        MQuestion* question = before[remaining.take(c)];
        questionList.setAt(slot, question);
        // Called only to move slot to the next position; the returned element is not needed.
        questionList.getNext(slot);
        question->setNumber(startNum + i);
        // Picking the first remaining question each time rebuilds the old order, so the order has
        // changed exactly when some pick was not 0.
        if (c != 0)
            changed = true;
    }
    // Letters follow odd and even numbers, so moved questions need the letters of their new
    // places.
    if (changed)
        renumberQuestions();
    return changed;
}

void MGenerator::scrambleChoices()
{
    for (POSITION pos = questionList.getHeadPosition(); pos;)
        static_cast<MQuestion*>(questionList.getNext(pos))->shuffleChoices(false);
}

// --- directions ------------------------------------------------------------------

CString MGenerator::getEffectiveDirections() const
{
    return p_bUseCustomDirections ? p_strCustomDirections : directions;
}

// Text equal to the set's own directions switches the override off and empties it, so later
// changes to directions show through again. The stored placement is cleared in both cases.
void MGenerator::setCustomDirections(const CString& text)
{
    markContentChanged();
    if (text == directions) {
        p_bUseCustomDirections = 0;
        p_strCustomDirections = CString();
    } else {
        p_bUseCustomDirections = 1;
        p_strCustomDirections = text;
    }
    directionsPlacement.clear();
}

// Counts this set's questions and those of the sets directly after it with equal directions. For
// sets with directions X, X, Y, X and 3, 2, 4 and 5 questions, the first gives 5 and the second
// gives 2. Without a document, or when the document does not hold this set, only its own count is
// returned.
int MGenerator::countQuestionsUnderDirections() const
{
    int count = getQuestionCount();
    const MDocumentContext* document = currentDocumentContext();
    if (!document)
        return count;
    const CObList& sets = document->questionSets();
    POSITION pos = sets.find(this);
    if (!pos)
        return count;
    const CString own = getEffectiveDirections();
    sets.getNext(pos);
    while (pos) {
        const MGenerator* next = static_cast<const MGenerator*>(sets.getNext(pos));
        if (next->getEffectiveDirections() != own)
            break;
        count += next->getQuestionCount();
    }
    return count;
}

// --- archive -----------------------------------------------------------------------

void MGenerator::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        MSerializeHelper helper;
        helper.addInt("startNum", startNum);
        helper.addString("directions", directions);
        helper.addInt("m_nSpaceTrailing", m_nSpaceTrailing);
        helper.addString("p_strCustomDirections", p_strCustomDirections);
        helper.addInt("p_bUseCustomDirections", p_bUseCustomDirections);
        helper.addString("description", description);
        // The list itself, neither copied nor owned by the datum.
        helper.addObject("questionList", &questionList, false, false);
        helper.store(ar);
        return;
    }

    // Marked before anything is read, so a load that throws partway still leaves a new revision.
    markContentChanged();
    m_storedOptionsMark = !m_readingWorkerImage;
    qint32 version = 0;
    ar.readInt32(version);
    // The layout of the rest depends on the version, so a newer one is refused before any field is
    // read.
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    if (version == kVersionKeyed) {
        MSerializeHelper helper;
        helper.load(ar);
        helper.getInt("startNum", startNum);
        helper.getString("directions", directions);
        helper.getInt("m_nSpaceTrailing", m_nSpaceTrailing);
        helper.getString("p_strCustomDirections", p_strCustomDirections);
        helper.getInt("p_bUseCustomDirections", p_bUseCustomDirections);
        helper.getString("description", description);
        // Taking the list avoids a deep copy that would be thrown away.
        const QList<CObject*> made = helper.objectsLoadedWith("questionList");
        CObject* object = helper.getObject("questionList", true, CObList::classRecord());
        if (object && !holdsOnlyNewQuestions(*static_cast<CObList*>(object))) {
            // Nothing of a damaged list is kept: what this record made for
            // it goes, each object once, whatever it holds and owns.
            auto* list = static_cast<CObList*>(object);
            // The list is emptied and deleted first and then left out of rest, so it is not
            // released a second time with the other objects.
            list->removeAll();
            delete list;
            QList<CObject*> rest = made;
            rest.removeAll(object);
            helper.deleteAll();
            CArchive::releaseLoadedObjects(rest);
            throw MArchiveException(QStringLiteral("A question set holds an object that is not one of its questions"));
        }
        if (object) {
            CObList* list = static_cast<CObList*>(object);
            // takeQuestionsFrom empties the list even when it throws, so only the bare container
            // is left to delete on both ways out.
            try {
                takeQuestionsFrom(*list);
            } catch (...) {
                delete list;
                throw;
            }
            delete list;
        }
    } else {
        // These fields have no names in the stream, so they must be read in exactly this order.
        ar.readInt32(startNum);
        ar >> directions;
        ar.readInt32(m_nSpaceTrailing);
        ar >> p_strCustomDirections;
        ar.readInt32(p_bUseCustomDirections);
        // Records below version 2 have no description, so the field keeps the value it had.
        if (version == kVersionWithDescription)
            ar >> description;
        // The list record, each question read afresh (a reference back to
        // an object read before would give it two owners).
        QList<MExpQuestion*> loaded;
        loadOwnedObjects(ar, loaded, MExpQuestion::classRecord(), ReferencedElements::kRefuse);
        CObList list;
        for (MExpQuestion* question : loaded)
            list.addTail(question);
        takeQuestionsFrom(list);
    }
    // The record has no field for this flag, so it is taken from the first question; an empty set
    // gets 0.
    MQuestion* first = getQuestionAt(0);
    answersRevealed = first && first->isAnswerRevealed() ? 1 : 0;
}
