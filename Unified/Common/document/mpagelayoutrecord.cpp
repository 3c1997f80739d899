/*
 * Keeps the result of one layout pass and decides when it can be used again. A caller runs
 * prepare, then extendTo for the page it needs, then paintPage, which draws from the recorded
 * blocks without laying anything out. prepare compares a key of general conditions and then walks
 * the recorded sets; a difference empties the record and puts the pass back at the first set.
 * Answer entry sizes are kept apart from this, under their own copies of the key, and survive such
 * a restart.
 */
#include "mpagelayoutrecord.h"

#include "mdocument.h"

#include "questions/mdocumentcontext.h"
#include "questions/mquestion.h"

#include "util/fonts.h"
#include "util/textrun.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTightLayout = 1;
const QSize kNotMeasured(-1, -1);

// A missing question and one without a valid layout give the same value, so two unmeasured states
// compare as equal.
QSize measuredSize(const MQuestion* question)
{
    if (!question || !question->isLayoutValid())
        return kNotMeasured;
    const MPlacement& placement = question->getPlacement();
    return QSize(placement.width, placement.height);
}

const MQuestion* firstQuestion(const MGenerator* set)
{
    return set && set->getQuestionCount() > 0 ? set->getQuestionAt(0) : nullptr;
}

} // namespace

// A painter without a device never fits, as its resolution cannot be compared.
bool MAnswerSheetLayout::fits(QPainter* painter, const MPageCursor& from, MAnswerSheet answers) const
{
    const QPaintDevice* device = painter->device();
    return answers == answerSheet && from == start && device && device->logicalDpiX() == dpiX
        && device->logicalDpiY() == dpiY;
}

// Whatever affects placement must be compared here; a Key member left out would let an outdated
// layout pass as current.
bool MPageLayoutRecord::Key::operator==(const Key& other) const
{
    return dpiX == other.dpiX && dpiY == other.dpiY && start == other.start && layoutStyle == other.layoutStyle
        && printableWidth == other.printableWidth && fontStrategy == other.fontStrategy
        && unicodeSymbols == other.unicodeSymbols;
}

MPageLayoutRecord::Key MPageLayoutRecord::keyFor(const MDocument& document, QPainter* painter,
                                                 const MPageCursor& start)
{
    Key key;
    if (const QPaintDevice* device = painter->device()) {
        key.dpiX = device->logicalDpiX();
        key.dpiY = device->logicalDpiY();
    }
    key.start = start;
    key.layoutStyle = document.layoutStyle();
    // Directions are broken for the width of the registered document.
    const MDocumentContext* context = currentDocumentContext();
    // Without a registered document the width is -1, so registering one later changes the key and
    // forces a new layout.
    key.printableWidth = context ? context->getPrintableSize().width() : -1;
    key.fontStrategy = int(defaultFont().styleStrategy());
    key.unicodeSymbols = useUnicodeSymbols();
    return key;
}

// The reference points into m_entries, so it should not be kept across a call for another
// question, dropUnseen or clear.
const MAnswerEntryBlock& MAnswerEntrySizes::entryOf(QPainter* painter, MQuestion* question)
{
    Entry& entry = m_entries[question];
    const quint64 revision = question->getContentRevision();
    // A question asked about for the first time gets a fresh entry; the test for an empty size has
    // it measured even if its revision equals the initial 0.
    if (entry.revision != revision || entry.entry.size.isEmpty()) {
        entry.entry = question->measureEntry(painter);
        entry.revision = revision;
    }
    entry.seen = true;
    return entry.entry;
}

void MAnswerEntrySizes::dropUnseen()
{
    // Clearing seen on the survivors opens the next round: if A and B are asked about before one
    // call and B alone before the next, the second call drops A.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->seen) {
            it = m_entries.erase(it);
        } else {
            it->seen = false;
            ++it;
        }
    }
}

MAnswerEntrySizes& MPageLayoutRecord::answerEntrySizes()
{
    int found = 0;
    while (found < kKeptEntryKeys && !(m_entryKeyUsed[found] && m_entryKeys[found] == m_key))
        ++found;
    if (found == kKeptEntryKeys) {
        // The oldest goes; the new key starts empty in its place.
        found = kKeptEntryKeys - 1;
        m_entrySizes[found].clear();
        m_entryKeys[found] = m_key;
        m_entryKeyUsed[found] = true;
    }
    // Moves the found slot to the front and keeps the three arrays in step. With keys A, B kept
    // and C wanted, B's slot is emptied and given to C, and one swap leaves C, A; wanting B
    // instead would give B, A with both sets of sizes intact.
    for (int i = found; i > 0; --i) {
        std::swap(m_entrySizes[i], m_entrySizes[i - 1]);
        std::swap(m_entryKeys[i], m_entryKeys[i - 1]);
        std::swap(m_entryKeyUsed[i], m_entryKeyUsed[i - 1]);
    }
    return m_entrySizes[0];
}

void MPageLayoutRecord::holdForJob(bool held)
{
    m_held = held;
    // Forgotten both when a job starts and when it ends, so the first prepare of a job still walks
    // the sets.
    m_checkedWhileHeld = false;
}

// Leaves the key, the cursor, the hold flags and the entry sizes alone; with m_started false,
// extendTo does nothing until prepare has run again.
void MPageLayoutRecord::clear()
{
    m_document = nullptr;
    m_started = false;
    m_next = nullptr;
    m_remembered = CString();
    m_haveRemembered = false;
    m_sets.clear();
    m_questions.clear();
    m_blocks.clear();
}

void MPageLayoutRecord::startAfresh(const Key& key)
{
    // clear drops the document pointer, which is needed below to find the first set, so it is
    // carried across.
    MDocument* document = m_document;
    clear();
    m_document = document;
    m_started = true;
    m_key = key;
    m_cursor = key.start;
    m_next = m_document->questionSets().getHeadPosition();
}

void MPageLayoutRecord::prepare(MDocument& document, QPainter* painter, const MPageCursor& start)
{
    const Key key = keyFor(document, painter, start);
    const bool same = m_started && m_document == &document && key == m_key;
    // The key is compared even while held; the hold saves just the walk over sets and questions.
    // When the walk does run and succeeds, it also sets m_next again.
    if (same && ((m_held && m_checkedWhileHeld) || setsAreAsLaidOut())) {
        m_checkedWhileHeld = m_held;
        return;
    }
    m_document = &document;
    startAfresh(key);
    m_checkedWhileHeld = m_held;
}

bool MPageLayoutRecord::setsAreAsLaidOut()
{
    const CObList& sets = m_document->questionSets();
    POSITION pos = sets.getHeadPosition();
    const bool tight = m_key.layoutStyle == kTightLayout;
    for (int i = 0; i < m_sets.size(); ++i) {
        const LaidOutSet& entry = m_sets.at(i);
        if (!pos)
            return false;
        const auto* set = static_cast<const MGenerator*>(sets.getNext(pos));
        // Comparing the neighbour as well notices a set inserted or removed right after the last
        // one laid out.
        const auto* next = pos ? static_cast<const MGenerator*>(sets.getAt(pos)) : nullptr;
        if (set != entry.set || next != entry.next || set->getQuestionCount() != entry.questionCount
            || set->getEffectiveDirections() != entry.directions)
            return false;
        const CObList& questions = set->getQuestionList();
        // Questions of all sets lie in one flat vector, and firstQuestion is where this set's run
        // begins. The count compared above keeps index inside that run.
        int index = entry.firstQuestion;
        for (POSITION q = questions.getHeadPosition(); q; ++index) {
            const auto* question = static_cast<const MQuestion*>(questions.getNext(q));
            const LaidOutQuestion& laidOut = m_questions.at(index);
            // A question without a cached size may have changed in any way.
            if (question != laidOut.question || !question->isLayoutValid() || measuredSize(question) != laidOut.size)
                return false;
        }
        // Needed for the last recorded set alone: an earlier one's neighbour has its own entry,
        // which this loop checks in turn.
        if (tight && next && i + 1 == m_sets.size()
            && (next->getEffectiveDirections() != entry.nextDirections
                || measuredSize(firstQuestion(next)) != entry.nextFirstQuestion))
            return false;
    }
    // Taken from the list as it is now, not from the earlier pass: with three of five sets laid
    // out, it is the position of the fourth.
    m_next = pos;
    return true;
}

void MPageLayoutRecord::extendTo(QPainter* painter, int page)
{
    if (!m_started)
        return;
    const CObList& sets = m_document->questionSets();
    // A cursor still on the requested page keeps the loop going, because the next set may begin
    // there. For page 2 it stops once the cursor reaches page 3 or the sets run out, and a later
    // call resumes at m_next.
    while (m_next && m_cursor.currentPage() <= page) {
        auto* set = static_cast<MGenerator*>(sets.getNext(m_next));
        auto* next = m_next ? static_cast<MGenerator*>(sets.getAt(m_next)) : nullptr;
        const CString directions = set->getEffectiveDirections();
        // The flag tells "no set with questions yet" from a remembered text, so the first set's
        // directions are not taken for a repeat.
        set->layoutAndPaint(painter, m_cursor, m_haveRemembered && directions == m_remembered, page, next,
                            &m_blocks);
        // A set without questions leaves the remembered directions alone, so the sets on either
        // side of it can still share theirs.
        if (set->getQuestionCount() > 0) {
            m_remembered = directions;
            m_haveRemembered = true;
        }

        // Built after the layout call, so the sizes recorded are those the layout left behind, and
        // before the questions are appended, so m_questions.size() is the index of this set's
        // first one.
        LaidOutSet entry{ set, next, directions, CString(), kNotMeasured, m_questions.size(),
                          set->getQuestionCount() };
        if (next) {
            entry.nextDirections = next->getEffectiveDirections();
            entry.nextFirstQuestion = measuredSize(firstQuestion(next));
        }
        const CObList& questions = set->getQuestionList();
        for (POSITION q = questions.getHeadPosition(); q;) {
            const auto* question = static_cast<const MQuestion*>(questions.getNext(q));
            m_questions.append(LaidOutQuestion{ question, measuredSize(question) });
        }
        m_sets.append(entry);
    }
}

// The binary search relies on pages never decreasing. For blocks on pages 1, 1 and 3, asking for
// page 2 returns the block on 3, and paintPage then draws nothing.
QVector<MPlacedBlock>::const_iterator firstBlockOnPage(const QVector<MPlacedBlock>& blocks, int page)
{
    return std::lower_bound(blocks.cbegin(), blocks.cend(), page,
                            [](const MPlacedBlock& block, int p) { return block.page < p; });
}

// Draws what has been recorded so far, so extendTo must have reached the page first. The blocks
// point at their sets, which prepare has to have checked against the document.
void MPageLayoutRecord::paintPage(QPainter* painter, int page) const
{
    // The text runs of the page's blocks are drawn together as it ends:
    // questions put their figures outside the batch, directions are text.
    const MTextRunBatch batch(painter);
    for (auto it = firstBlockOnPage(m_blocks, page); it != m_blocks.cend() && it->page == page; ++it)
        it->set->paintPlacedBlock(painter, *it);
}
