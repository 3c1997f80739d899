/*
 * Holds the assignment's ordered list of question sets together with its page settings, numbering
 * and answer state. The plain setters only store their value; callers finish with setModified,
 * which sends the signals. Nearly everything else walks the list: forEachSet visits each set,
 * forEachQuestion goes on into each set's questions, and the counts, queries and bulk settings are
 * small functions passed to these two. Searches that must stop at the first match loop over the
 * list themselves. The list holds plain pointers that the document deletes, so a set taken out or
 * handed over must leave the list without being deleted.
 */
#include "mdocument.h"
#include "mdocumentlayout.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mquestion.h"

#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "util/twipspainter.h"

#include <QPageSize>

#include <atomic>

namespace {

// Atomic so that threads can read the pointer while it is being set; this does not guard the
// document behind it.
std::atomic<MDocument*> g_current{ nullptr };

// Letter, for paper codes that name no size of their own (custom, or an
// untrusted code outside the known ids).
constexpr double kFallbackWidthMm = 215.9;
constexpr double kFallbackHeightMm = 279.4;

MGenerator* setAt(const CObList& sets, POSITION pos)
{
    return static_cast<MGenerator*>(sets.getAt(pos));
}

} // namespace

// The negative paper sizes mean that dimensions were never computed, which reset tests for. The
// signalled paper starts at the preferences' defaults, so a document reset to those same defaults
// announces no paper change. The layout keeps references to the document and to the counts, so the
// counts must be constructed first.
MDocument::MDocument(QObject* parent)
    : QObject(parent)
    , m_paperSizeCode(kCustomPaperSize)
    , m_orientation(0)
    , m_paperWidthMm(-1.0)
    , m_paperHeightMm(-1.0)
    , m_layoutStyle(0)
    , m_answersRevealed(0)
    , m_startNumber(1)
    , m_numColumns(2)
    , m_modified(false)
    , m_signalledPaperSizeCode(documentPreferences().defaultPaperSizeCode())
    , m_signalledOrientation(documentPreferences().defaultPaperOrientation())
    , m_pageCount(1)
    , m_exportMode(false)
    , m_layoutCounts(std::make_unique<MLayoutCounts>())
    , m_layout(std::make_unique<MDocumentLayout>(*this, *m_layoutCounts))
{
}

MDocument::~MDocument()
{
    // Runs before the members are destroyed, so the layout record still exists while the sets are
    // deleted.
    deleteAllSets();
}

MDocument* MDocument::current()
{
    return g_current.load();
}

// Registers the document twice: for code that asks for current(), and as the context that
// questions and sets work through.
void MDocument::setCurrent(MDocument* document)
{
    g_current.store(document);
    setCurrentDocumentContext(document);
}

// Leaves the signalled paper values alone, so the next setModified still announces a paper that
// differs from the last one announced.
void MDocument::reset()
{
    deleteAllSets();
    const MDocumentPreferences& preferences = documentPreferences();
    setPaperSizeCode(preferences.defaultPaperSizeCode());
    // A fresh document has no dimensions yet, even when the code is unchanged.
    if (m_paperWidthMm < 0.0)
        updatePaperDimensions();
    m_orientation = preferences.defaultPaperOrientation();
    m_margins = preferences.defaultMargins();
    m_layoutStyle = preferences.layoutStyle();
    // Written directly, without setAnswersRevealed, because no sets are left to be told.
    m_answersRevealed = 1;
    m_startNumber = 1;
    m_modified = false;
    m_pageCount = 1;
    m_heading = preferences.defaultHeading();
    m_numColumns = 2;
    m_exportMode = false;
}

void MDocument::deleteAllSets()
{
    // Each set leaves the list before it is deleted, so the list holds no pointer to a deleted
    // set.
    while (!m_sets.isEmpty())
        delete static_cast<MGenerator*>(m_sets.removeHead());
}

// --- change notification ------------------------------------------------------------

void MDocument::setModified(bool modified)
{
    m_modified = modified;
    // Comes before changed(), so listeners to that signal find the new paper already announced.
    announcePaperChange();
    emit changed();
}

void MDocument::announcePaperChange()
{
    // A blocked signal reaches nobody: the change stays to be announced.
    if (signalsBlocked())
        return;
    if (m_paperSizeCode == m_signalledPaperSizeCode && m_orientation == m_signalledOrientation)
        return;
    // Recorded before the signal goes out, so a slot that calls setModified in turn does not
    // announce the same paper again.
    m_signalledPaperSizeCode = m_paperSizeCode;
    m_signalledOrientation = m_orientation;
    emit paperChanged();
}

// --- question sets --------------------------------------------------------------------

MGenerator* MDocument::getSetAt(int index) const
{
    POSITION pos = m_sets.findIndex(index);
    return pos ? setAt(m_sets, pos) : nullptr;
}

void MDocument::appendSet(MGenerator* set)
{
    // A set listed twice would be deleted twice, so a null or already listed pointer is ignored.
    if (set && !m_sets.find(set))
        m_sets.addTail(set);
}

MGenerator* MDocument::takeSetAt(int index)
{
    if (index < 0 || index >= m_sets.getCount())
        return nullptr;
    POSITION pos = m_sets.findIndex(index);
    auto* set = static_cast<MGenerator*>(m_sets.getAt(pos));
    m_sets.removeAt(pos);
    return set;
}

// The target index counts positions after the removal. With A B C D, moving 0 to 2 takes A out,
// leaving B C D, and inserts it before index 2, giving B C A D. Moving to the last index has no
// set left to insert before, so that case appends.
bool MDocument::moveSet(int from, int to)
{
    const int count = m_sets.getCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return false;
    MGenerator* set = takeSetAt(from);
    if (to == count - 1)
        m_sets.addTail(set);
    else
        m_sets.insertBefore(m_sets.findIndex(to), set);
    return true;
}

int MDocument::moveSetsTo(MDocument& other)
{
    int moved = 0;
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        other.appendSet(static_cast<MGenerator*>(m_sets.getNext(pos)));
        ++moved;
    }
    // The other document owns the sets now; pointers left here would be deleted a second time by
    // this one.
    m_sets.removeAll();
    return moved;
}

// The position moves on before f runs. The walk cannot be cut short, so callers that want a first
// match keep a flag.
template <typename F>
void MDocument::forEachSet(F&& f) const
{
    for (POSITION pos = m_sets.getHeadPosition(); pos;)
        f(static_cast<MGenerator*>(m_sets.getNext(pos)));
}

// Goes through the questions in document order: set by set, and within each set in its own order.
template <typename F>
void MDocument::forEachQuestion(F&& f) const
{
    forEachSet([&f](MGenerator* set) {
        const CObList& questions = set->getQuestionList();
        for (POSITION pos = questions.getHeadPosition(); pos;)
            f(static_cast<MQuestion*>(questions.getNext(pos)));
    });
}

// --- page settings -----------------------------------------------------------------------

void MDocument::setPaperSizeCode(int code)
{
    if (code == m_paperSizeCode)
        return;
    m_paperSizeCode = code;
    updatePaperDimensions();
}

void MDocument::setOrientation(int orientation)
{
    // The stored millimetres stay those of the upright page; getPaperSize does the swapping.
    m_orientation = orientation;
}

void MDocument::setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    m_margins.set(left, top, right, bottom);
}

void MDocument::setLayoutStyle(int style)
{
    m_layoutStyle = style;
}

void MDocument::setStartNumber(int n)
{
    m_startNumber = n;
}

bool MDocument::setNumColumns(int n)
{
    if ((n != 1 && n != 2) || n == m_numColumns)
        return false;
    m_numColumns = n;
    // The sets' layouts were made for the old number of columns.
    invalidateLayout();
    return true;
}

void MDocument::setVersionNumber(int n)
{
    m_heading.version = n;
}

void MDocument::setHeading(const MHeading& heading)
{
    if (heading != m_heading)
        m_heading = heading;
}

// Leaves both dimensions positive for every code, so a negative width can only mean that this has
// not run yet.
void MDocument::updatePaperDimensions()
{
    // A4, Letter and Legal are fixed here, so these three do not depend on how Qt numbers its page
    // sizes.
    switch (m_paperSizeCode) {
    case 0:
        m_paperWidthMm = 210.0;
        m_paperHeightMm = 297.0;
        return;
    case 2:
        m_paperWidthMm = 215.9;
        m_paperHeightMm = 279.4;
        return;
    case 3:
        m_paperWidthMm = 215.9;
        m_paperHeightMm = 355.6;
        return;
    default:
        break;
    }
    // Codes from files are untrusted: anything outside the known ids, and the
    // custom id, which has no size, keep the page usable.
    QSizeF size;
    if (m_paperSizeCode >= 0 && m_paperSizeCode < int(QPageSize::LastPageSize) + 1)
        size = QPageSize::size(QPageSize::PageSizeId(m_paperSizeCode), QPageSize::Millimeter);
    if (!size.isValid() || size.isEmpty())
        size = QSizeF(kFallbackWidthMm, kFallbackHeightMm);
    m_paperWidthMm = size.width();
    m_paperHeightMm = size.height();
}

// Letter, 215.9 by 279.4 mm, gives 12240 by 15840 twips upright and 15840 by 12240 with
// orientation 1. Any other orientation value counts as upright.
QSize MDocument::getPaperSize() const
{
    const int width = millimetresToTwips(m_paperWidthMm);
    const int height = millimetresToTwips(m_paperHeightMm);
    return m_orientation == 1 ? QSize(height, width) : QSize(width, height);
}

QSize MDocument::getPrintableSize() const
{
    const QSize paper = getPaperSize();
    return QSize(paper.width() - m_margins.left - m_margins.right, paper.height() - m_margins.top - m_margins.bottom);
}

// Here y grows upwards from the top edge of the paper, so positions on the page are negative.
// Upright Letter with margins of 1440 gives 1440, -1440, 10800, -14400.
MIntRect MDocument::getPrintableRect() const
{
    const QSize paper = getPaperSize();
    return MIntRect(m_margins.left, -m_margins.top, paper.width() - m_margins.right,
                    m_margins.bottom - paper.height());
}

// --- numbering and answers --------------------------------------------------------------

void MDocument::renumberQuestions()
{
    // Sets with 5, 0 and 3 counted questions and a start number of 1 get the starts 1, 6 and 6.
    int running = m_startNumber;
    forEachSet([&running](MGenerator* set) {
        set->setStartNumber(running);
        running += set->countCountedQuestions();
    });
}

void MDocument::setAnswersRevealed(bool revealed)
{
    m_answersRevealed = revealed ? 1 : 0;
    forEachSet([revealed](MGenerator* set) { set->setAnswersRevealed(revealed); });
}

bool MDocument::toggleAnswers()
{
    setAnswersRevealed(m_answersRevealed == 0);
    return m_answersRevealed != 0;
}

// --- question type ----------------------------------------------------------------------

int MDocument::getQuestionType() const
{
    int shared = kQuestionNoType;
    forEachSet([&shared](MGenerator* set) {
        // An empty set has no say in the type. Once two sets differ the result stays mixed, since
        // no single type equals the mixed code.
        if (set->getQuestionCount() == 0)
            return;
        const int type = set->getQuestionType();
        if (shared == kQuestionNoType)
            shared = type;
        else if (shared != type)
            shared = kQuestionMixed;
    });
    return shared;
}

void MDocument::setQuestionType(int code)
{
    if (code != kQuestionMultipleChoice && code != kQuestionFreeResponse)
        return;
    // A mixed document matches neither code, so it passes this test and all its sets are
    // converted.
    if (countQuestions() == 0 || getQuestionType() == code)
        return;
    forEachSet([code](MGenerator* set) { set->setQuestionType(code); });
}

// --- bulk settings ------------------------------------------------------------------------

void MDocument::invalidateLayout()
{
    forEachSet([](MGenerator* set) { set->invalidateLayout(); });
}

void MDocument::setTrailingSpaceAll(int twips)
{
    forEachSet([twips](MGenerator* set) { set->setTrailingSpace(twips); });
}

void MDocument::setNumChoicesShownAll(int n)
{
    forEachSet([n](MGenerator* set) { set->setNumChoicesShown(n); });
}

// --- queries --------------------------------------------------------------------------------

int MDocument::countQuestions() const
{
    int count = 0;
    forEachSet([&count](MGenerator* set) { count += set->getQuestionCount(); });
    return count;
}

int MDocument::countNonEmptySets() const
{
    int count = 0;
    forEachSet([&count](MGenerator* set) { count += set->getQuestionCount() > 0 ? 1 : 0; });
    return count;
}

bool MDocument::hasReadOnlySets() const
{
    bool found = false;
    forEachSet([&found](MGenerator* set) { found = found || dynamic_cast<MReadOnlyGenerator*>(set) != nullptr; });
    return found;
}

bool MDocument::allSetsCustomOrReadOnly() const
{
    // True for a document without sets; allQuestionsOfType starts the same way.
    bool all = true;
    forEachSet([&all](MGenerator* set) {
        // A read-only set names the class it carries, so it is told by its type.
        all = all && (set->getClassName() == "MCustomQuestionGenerator" || dynamic_cast<MReadOnlyGenerator*>(set));
    });
    return all;
}

bool MDocument::allQuestionsOfType(int code) const
{
    bool all = true;
    forEachSet([&all, code](MGenerator* set) { all = all && set->allQuestionsOfType(code); });
    return all;
}

int MDocument::commonTrailingSpace() const
{
    int shared = -1;
    bool differ = false;
    bool first = true;
    forEachQuestion([&](MQuestion* question) {
        const int space = question->getTrailingSpace();
        if (first)
            shared = space;
        else if (space != shared)
            differ = true;
        first = false;
    });
    // Spaces of 720 and 720 give 720; 720 and 0 give -1.
    return differ ? -1 : shared;
}

MGenerator* MDocument::findGeneratorOf(const MQuestion* question) const
{
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        MGenerator* set = static_cast<MGenerator*>(m_sets.getNext(pos));
        if (set->containsQuestion(question))
            return set;
    }
    return nullptr;
}

MQuestion* MDocument::findQuestionByNumber(int n) const
{
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        if (MQuestion* question = static_cast<MGenerator*>(m_sets.getNext(pos))->findQuestionByNumber(n))
            return question;
    }
    return nullptr;
}

MQuestion* MDocument::findQuestionAt(int page, const MIntPoint& point, MIntRect& rect) const
{
    MQuestion* found = nullptr;
    forEachQuestion([&](MQuestion* question) {
        // Testing found first keeps later questions from being hit-tested, so the rectangle stays
        // that of the question returned.
        if (!found && question->hitTest(page, point, rect))
            found = question;
    });
    return found;
}

MGenerator* MDocument::findDirectionsAt(int page, const MIntPoint& point, MIntRect& rect) const
{
    // Only printed directions count: not empty and not those of the previous
    // set that holds questions.
    CString previous;
    bool hadPrevious = false;
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        MGenerator* set = static_cast<MGenerator*>(m_sets.getNext(pos));
        if (set->getQuestionCount() == 0)
            continue;
        const CString directions = set->getEffectiveDirections();
        const bool printed = !directions.isEmpty() && !(hadPrevious && directions == previous);
        // Updated even when nothing is printed or hit, because the next set compares with its
        // direct predecessor. Directions A, none, A print A both times; A, A prints it once, also
        // when a set without questions lies between them.
        previous = directions;
        hadPrevious = true;
        if (printed && set->getDirectionsPlacement().contains(page, point)) {
            rect = set->getDirectionsPlacement().toRect();
            return set;
        }
    }
    return nullptr;
}

// Appends in document order and does not clear the list first.
void MDocument::questionsOnPage(int page, QList<MQuestion*>& questions) const
{
    forEachQuestion([page, &questions](MQuestion* question) {
        if (question->getPlacement().page == page)
            questions.append(question);
    });
}
