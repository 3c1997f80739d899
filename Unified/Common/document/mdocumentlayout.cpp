/*
 * Works out where the heading, question sets and answer sheets of a document fall on its pages,
 * and paints the sets and answer entries from the result. prepare() compares the document with a
 * record of the last walk and keeps the placement, resumes the walk near the first changed set or
 * starts afresh. placeThrough() then walks only as far as the page asked for and passes each place
 * on to its question or set. Measures are cached apart from places and outlive a walk. Painting
 * only reads these caches, so preparing and placing have to come first.
 */
#include "mdocumentlayout.h"

#include "mdocument.h"

#include "generators/mgenerator.h"
#include "questions/mcontentrevision.h"
#include "questions/mquestion.h"
#include "questions/mscratchpainter.h"

#include "util/fonts.h"
#include "util/textrun.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <climits>

namespace {

// Measures of this many questions gone at least are kept before they go.
constexpr int kSpareMeasures = 256;

// The style strategy is added so that fonts differing only in it get different keys.
QString fontKey(const QFont& font)
{
    return font.toString() + QLatin1Char('/') + QString::number(int(font.styleStrategy()));
}

// The first of the blocks (in page order) that lies on the page or after it.
QVector<MPlacedBlock>::const_iterator firstBlockOnPage(const QVector<MPlacedBlock>& blocks, int page)
{
    // Needs blocks sorted by page. For blocks on pages 1, 1, 2 and 4, asking for page 3 gives the
    // block on page 4, and the page test in the painting loops then stops at once.
    return std::lower_bound(blocks.cbegin(), blocks.cend(), page,
                            [](const MPlacedBlock& block, int p) { return block.page < p; });
}

int modeIndex(MColumnMode mode)
{
    return mode == MColumnMode::Half ? 1 : 0;
}

MTextExtent measureTitleRun(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, 1);
}

} // namespace

// Keeps references to both arguments, so the document and the counts must outlive the layout.
MDocumentLayout::MDocumentLayout(const MDocument& document, MLayoutCounts& counts)
    : m_document(document), m_counts(counts)
{
}

// Defined here, where MScratchTwipsPainter is a complete type, as the owning pointer needs to
// delete it.
MDocumentLayout::~MDocumentLayout() = default;

// Covers what the measured text depends on; one difference makes prepare() throw away all
// measures.
bool MDocumentLayout::MeasureKey::operator==(const MeasureKey& other) const
{
    return printableWidth == other.printableWidth && minimumWidth == other.minimumWidth
        && unicodeSymbols == other.unicodeSymbols && defaultFont == other.defaultFont
        && headingFont == other.headingFont;
}

// Covers what only moves blocks; a difference costs a new walk, but the measures stand.
bool MDocumentLayout::PlaceKey::operator==(const PlaceKey& other) const
{
    return start == other.start && layoutStyle == other.layoutStyle && heading == other.heading;
}

MDocumentLayout::MeasureKey MDocumentLayout::measureKey() const
{
    MeasureKey key;
    // Directions are broken for the printable width of the registered
    // document, and questions are at least as wide as its columns ask.
    const MDocumentContext* context = currentDocumentContext();
    // Without a registered document both values are -1, so registering one later changes the key.
    key.printableWidth = context ? context->getPrintableSize().width() : -1;
    key.minimumWidth = context ? context->numColumns() : -1;
    key.defaultFont = fontKey(defaultFont());
    key.headingFont = fontKey(headingFont());
    key.unicodeSymbols = useUnicodeSymbols();
    return key;
}

bool MDocumentLayout::placeKeyHolds() const
{
    // Compares with the stored key piece by piece, which spares building a second key with a copy
    // of the heading.
    return m_placeKey.layoutStyle == m_document.layoutStyle() && m_placeKey.heading == m_document.heading()
        && m_placeKey.start == m_document.makePageCursor();
}

// --- what the document was -------------------------------------------------------

bool MDocumentLayout::setListIsAsSeen() const
{
    // Compares only which sets there are and their order. That is enough only together with an
    // unchanged content revision, which prepare() checks first.
    const CObList& sets = m_document.questionSets();
    if (sets.getCount() != m_seenSets.size())
        return false;
    int s = 0;
    for (POSITION pos = sets.getHeadPosition(); pos; ++s) {
        if (sets.getNext(pos) != m_seenSets.at(s).set)
            return false;
    }
    return true;
}

namespace {

// How a set compares with what the record saw of it.
enum class MSetChange { kNone, kSpacing, kOther };

} // namespace

// Counts the unchanged sets at the front and at the back, which leaves the changed stretch between
// them. If A B C D was seen and the document now holds A X C D, one set leads and two trail.
MDocumentLayout::SeenDifference MDocumentLayout::differenceFromSeen() const
{
    // kSpacing: only trailing spaces differ, which moves blocks but changes
    // no measure.
    auto compare = [this](const MGenerator* set, const SeenSet& seen) {
        // Equal question counts also keep the index below inside this set's stretch of the
        // recorded questions.
        if (set != seen.set || set->getQuestionCount() != seen.questions
            || set->getEffectiveDirections() != seen.directions)
            return MSetChange::kOther;
        MSetChange change = MSetChange::kNone;
        int q = seen.firstQuestion;
        const CObList& questions = set->getQuestionList();
        for (POSITION p = questions.getHeadPosition(); p; ++q) {
            const auto* question = static_cast<const MQuestion*>(questions.getNext(p));
            const SeenQuestion& was = m_seenQuestions.at(q);
            if (question != was.question || question->getLayoutRevision() != was.revision)
                return MSetChange::kOther;
            // The loop goes on after a changed spacing, since a later question may still differ in
            // more than that.
            if (question->getTrailingSpace() != was.trailingSpace)
                change = MSetChange::kSpacing;
        }
        return change;
    };

    SeenDifference difference;
    const CObList& sets = m_document.questionSets();
    const int count = sets.getCount();
    const int seen = m_seenSets.size();
    POSITION pos = sets.getHeadPosition();
    while (pos && difference.leading < seen) {
        const POSITION at = pos;
        const auto* set = static_cast<const MGenerator*>(sets.getNext(pos));
        if (compare(set, m_seenSets.at(difference.leading)) != MSetChange::kNone) {
            // The position goes back to the first differing set, where the comparison of the
            // middle sets starts.
            pos = at;
            break;
        }
        ++difference.leading;
    }
    if (difference.leading == count && count == seen) {
        difference.same = true;
        return difference;
    }
    // Keeps a set from being counted at both ends. If A B C was seen and B is gone, one set leads
    // and the room is 2 - 1 = 1, enough for C to trail.
    const int room = qMin(count, seen) - difference.leading;
    for (POSITION back = sets.getTailPosition(); back && difference.trailing < room;) {
        const auto* set = static_cast<const MGenerator*>(sets.getPrev(back));
        if (compare(set, m_seenSets.at(seen - 1 - difference.trailing)) != MSetChange::kNone)
            break;
        ++difference.trailing;
    }
    if (count == seen) {
        // With equal counts the middle sets are compared index by index. Differences in trailing
        // space are let through, because answer entries do not depend on it.
        difference.entriesAsSeen = true;
        for (int i = difference.leading; pos && i < count - difference.trailing; ++i) {
            if (compare(static_cast<const MGenerator*>(sets.getNext(pos)), m_seenSets.at(i)) == MSetChange::kOther) {
                difference.entriesAsSeen = false;
                break;
            }
        }
    }
    return difference;
}

void MDocumentLayout::rememberDocument()
{
    m_seenSets.clear();
    m_seenQuestions.clear();
    const CObList& sets = m_document.questionSets();
    m_seenSets.reserve(sets.getCount());
    m_seenQuestions.reserve(m_document.countQuestions());
    for (POSITION pos = sets.getHeadPosition(); pos;) {
        const auto* set = static_cast<const MGenerator*>(sets.getNext(pos));
        // The questions of all sets lie in one flat list, and each set records where its own
        // begin: after a set of three questions, the next one starts at 3.
        m_seenSets.append(SeenSet{ set, set->getQuestionCount(), set->getEffectiveDirections(), m_seenQuestions.size() });
        const CObList& questions = set->getQuestionList();
        for (POSITION p = questions.getHeadPosition(); p;) {
            const auto* question = static_cast<const MQuestion*>(questions.getNext(p));
            m_seenQuestions.append(SeenQuestion{ question, question->getLayoutRevision(), question->getTrailingSpace() });
        }
    }
    // While this mark is still the latest revision, prepare() needs no comparison of the contents.
    m_seenMark = lastContentRevision();
    // The measures of questions gone go once they are many, so that a
    // change costs no walk over all of them.
    if (m_questions.size() > m_seenQuestions.size() + qMax(kSpareMeasures, m_seenQuestions.size() / 8))
        dropMeasuresOfQuestionsGone();
}

// --- getting ready -----------------------------------------------------------------

void MDocumentLayout::prepare()
{
    // The checks run from the widest change to the narrowest: other text widths drop measures and
    // places, another page start, layout style or heading drops only the places, and changed
    // contents try to resume the earlier walk.
    const MeasureKey measureKey = this->measureKey();
    if (!m_measured || !(measureKey == m_measureKey)) {
        // Other text widths: nothing measured holds.
        m_questions.clear();
        m_questionIndex.clear();
        m_sets.clear();
        m_setIndex.clear();
        m_measureKey = measureKey;
        m_measured = true;
        m_placed = false;
    } else if (m_placed && !placeKeyHolds()) {
        m_placed = false;
    }
    if (m_placed) {
        // Nothing anywhere changed, or nothing that the layout reads.
        if (lastContentRevision() == m_seenMark && setListIsAsSeen())
            return;
        const SeenDifference difference = differenceFromSeen();
        if (difference.same) {
            // The revision moved on for something the layout does not read; taking the new mark
            // makes the next call quick again.
            m_seenMark = lastContentRevision();
            return;
        }
        if (resumeWalk(difference))
            return;
    }

    // The key is filled and the heading measured before the walk starts, as startWalk() takes its
    // first cursor and the heading's size from them.
    m_placeKey.start = m_document.makePageCursor();
    m_placeKey.layoutStyle = m_document.layoutStyle();
    m_placeKey.heading = m_document.heading();
    m_heading = m_document.heading().measure(measuringPainter(), m_document.getPrintableRect());
    startWalk();
    // Says that a walk has begun from valid keys, not that any set is placed; placeThrough() does
    // that.
    m_placed = true;
}

void MDocumentLayout::startWalk()
{
    // A fresh walk shares no start with the earlier one, so there is nothing to meet.
    m_earlier.reset();
    rememberDocument();
    ++m_counts.placingWalks;
    m_walkComplete = false;
    m_cursor = m_placeKey.start;
    // The sets start below the heading.
    QSize heading(m_heading.extent.width(), m_heading.extent.height());
    MIntPoint placed;
    m_cursor.placeBlock(heading, placed, MColumnMode::Full);
    m_start = m_cursor;
    m_next = m_document.questionSets().getHeadPosition();
    m_remembered = CString();
    m_haveRemembered = false;
    m_blocks.clear();
    m_blocks.reserve(m_seenQuestions.size() + 2 * m_seenSets.size());
    m_setStarts.clear();
    m_setStarts.reserve(m_seenSets.size());
    // Index 0 is the sheet with all answers, index 1 the one with odd questions only.
    for (int i = 0; i < 2; ++i) {
        m_sheetPlaced[i] = false;
        m_sheets[i] = MAnswerSheetPlacement();
    }
}

bool MDocumentLayout::resumeWalk(const SeenDifference& difference)
{
    // In the tight layout a set looks at the set after it, so the one before
    // the first changed set is placed again too. The earlier walk may not
    // have got that far: then it resumes where that walk stopped, before
    // sets that are all as they were.
    const int from = qMin(qMax(0, difference.leading - 1), m_setStarts.size());
    if (m_setStarts.isEmpty())
        return false;
    // The walk so far is set aside with its end state, blocks, set starts and answer sheets, so
    // that meetEarlierWalk() can take over whatever still holds.
    auto earlier = std::make_unique<EarlierWalk>();
    earlier->end = m_cursor;
    earlier->remembered = m_remembered;
    earlier->haveRemembered = m_haveRemembered;
    earlier->complete = m_walkComplete;
    const int count = m_document.questionSets().getCount();
    // Both values turn positions in the new list into old ones. If A B C D was seen and X now
    // follows A, three sets trail, so the unchanged ones begin at 5 - 3 = 2, and the shift is 1:
    // B, now at 2, was at 1.
    earlier->unchangedFrom = count - difference.trailing;
    earlier->shift = count - m_seenSets.size();
    earlier->entriesAsSeen = difference.entriesAsSeen;
    for (int i = 0; i < 2; ++i) {
        earlier->sheets[i] = std::move(m_sheets[i]);
        earlier->sheetPlaced[i] = m_sheetPlaced[i];
        m_sheets[i] = MAnswerSheetPlacement();
        m_sheetPlaced[i] = false;
    }
    // Has to be read before the blocks and starts are moved away below. When no start was recorded
    // for that set, the walk goes on from the state in which it stopped.
    const SetStart start = from < m_setStarts.size()
        ? m_setStarts.at(from)
        : SetStart{ m_cursor, m_blocks.size(), m_remembered, m_haveRemembered };
    earlier->blocks = std::move(m_blocks);
    earlier->starts = std::move(m_setStarts);
    m_blocks = earlier->blocks.mid(0, start.firstBlock);
    m_blocks.reserve(earlier->blocks.size() + 2);
    m_setStarts = earlier->starts.mid(0, from);
    m_setStarts.reserve(count);
    m_earlier = std::move(earlier);

    // The record is renewed only now, since the shift above still needs the old number of sets.
    rememberDocument();
    ++m_counts.placingWalks;
    m_walkComplete = false;
    m_cursor = start.cursor;
    m_remembered = start.remembered;
    m_haveRemembered = start.haveRemembered;
    // Null if the document has no sets left; placeThrough() then ends the walk at once.
    m_next = m_document.questionSets().findIndex(from);
    return true;
}

// Tells whether the walk, about to place the next set, stands exactly where the earlier one stood
// before the same set. If so, the rest of the earlier walk is taken over and no further set it had
// placed is placed again.
bool MDocumentLayout::meetEarlierWalk()
{
    EarlierWalk& earlier = *m_earlier;
    const int index = m_setStarts.size();
    // The changed sets are not passed yet, so equal cursors would mean nothing here.
    if (index < earlier.unchangedFrom)
        return false;
    const int at = index - earlier.shift;
    if (at < 0 || at >= earlier.starts.size()) {
        // Nothing of the earlier walk is left to meet.
        endEarlierWalk();
        return false;
    }
    const SetStart& start = earlier.starts.at(at);
    // The cursor alone is not enough: the directions remembered from the sets before are also
    // handed to placeBlocks(), so they have to agree as well.
    if (!(start.cursor == m_cursor) || start.haveRemembered != m_haveRemembered
        || (m_haveRemembered && !(start.remembered == m_remembered)))
        return false;

    // The same sets from the same cursor: the earlier walk's blocks stand.
    const int moved = m_blocks.size() - start.firstBlock;
    // These blocks are not published again, because their questions and sets still hold the same
    // places from the earlier walk.
    m_blocks.append(earlier.blocks.mid(start.firstBlock));
    for (int i = at; i < earlier.starts.size(); ++i) {
        SetStart taken = earlier.starts.at(i);
        // Block indexes shift by as many blocks as the changed sets gained or lost. If this set's
        // blocks began at 10 and now begin at 12, all the later starts grow by 2.
        taken.firstBlock += moved;
        m_setStarts.append(taken);
    }
    m_cursor = earlier.end;
    m_remembered = earlier.remembered;
    m_haveRemembered = earlier.haveRemembered;
    // An earlier walk that had stopped halfway is carried on behind its last set, whose index is
    // corrected by the shift.
    m_next = earlier.complete ? nullptr : m_document.questionSets().findIndex(earlier.starts.size() + earlier.shift);
    if (!m_next)
        m_walkComplete = true;
    endEarlierWalk();
    return true;
}

void MDocumentLayout::endEarlierWalk()
{
    EarlierWalk& earlier = *m_earlier;
    // The answer sheets start on a page of their own after the last set:
    // they stand when the sets end on the page they ended on and every
    // entry is as it was.
    if (m_walkComplete && earlier.complete && earlier.entriesAsSeen
        && m_cursor.currentPage() == earlier.end.currentPage()) {
        // The sheets are handed back together with their flags, so a sheet that was never placed
        // is still placed on demand.
        for (int i = 0; i < 2; ++i) {
            m_sheets[i] = std::move(earlier.sheets[i]);
            m_sheetPlaced[i] = earlier.sheetPlaced[i];
        }
    }
    m_earlier.reset();
}

// Called only when the measures outnumber the questions by more than the spare. With 800 questions
// the spare is 256, as an eighth is just 100; with 4000 it is 500.
void MDocumentLayout::dropMeasuresOfQuestionsGone()
{
    QSet<const MQuestion*> present;
    present.reserve(m_seenQuestions.size());
    for (const SeenQuestion& seen : qAsConst(m_seenQuestions))
        present.insert(seen.question);
    int kept = 0;
    for (int i = 0; i < m_questions.size(); ++i) {
        if (!present.contains(m_questions.at(i).question))
            continue;
        // Kept measures close ranks in their old order, and one that is already in place is not
        // moved onto itself.
        if (kept != i)
            m_questions[kept] = std::move(m_questions[i]);
        ++kept;
    }
    m_questions.resize(kept);
    // The index holds positions in the list, which the closing of ranks has changed, so it is
    // built anew.
    m_questionIndex.clear();
    m_questionIndex.reserve(kept);
    for (int i = 0; i < kept; ++i)
        m_questionIndex.insert(m_questions.at(i).question, i);
}

QPainter* MDocumentLayout::measuringPainter()
{
    // Made at the first measuring and kept until release().
    if (!m_scratch)
        m_scratch = std::make_unique<MScratchTwipsPainter>();
    return m_scratch->painter();
}

void MDocumentLayout::release()
{
    // Only the painter goes; the measures stay, and the next measuring makes a new painter.
    m_scratch.reset();
}

// --- placing ------------------------------------------------------------------------

void MDocumentLayout::placeThrough(int page)
{
    const CObList& sets = m_document.questionSets();
    // A resumed walk goes on until it meets the earlier one, whatever page
    // is asked for, so that the earlier blocks serve the pages after it.
    while (m_next && (m_earlier || m_cursor.currentPage() <= page)) {
        // After a meeting the loop condition is tested again, as the walk may now be complete or
        // past the page asked for.
        if (m_earlier && meetEarlierWalk())
            continue;
        // Recorded before the set is placed, so that a later walk can resume with this very set.
        // It also keeps the number of starts equal to the index of the next set, which
        // meetEarlierWalk() relies on.
        m_setStarts.append(SetStart{ m_cursor, m_blocks.size(), m_remembered, m_haveRemembered });
        ++m_counts.setsPlaced;
        auto* set = static_cast<MGenerator*>(sets.getNext(m_next));
        // getNext() has already moved on, so m_next is the set after this one, or null after the
        // last.
        const MGenerator* next = m_next ? static_cast<const MGenerator*>(sets.getAt(m_next)) : nullptr;
        const CString directions = set->getEffectiveDirections();
        const int from = m_blocks.size();
        set->placeBlocks(*this, m_cursor, m_haveRemembered && directions == m_remembered, next, m_blocks);
        // An empty set leaves the remembered directions alone: in X, an empty Y and X again, the
        // third set still counts as following X.
        if (set->getQuestionCount() > 0) {
            m_remembered = directions;
            m_haveRemembered = true;
        }
        publishPlaces(from);
    }
    if (!m_next) {
        m_walkComplete = true;
        if (m_earlier)
            endEarlierWalk();
    }
}

void MDocumentLayout::publishPlaces(int from)
{
    // Starts at the set's first new block, as those before it were published with their own sets.
    for (int i = from; i < m_blocks.size(); ++i) {
        const MPlacedBlock& block = m_blocks.at(i);
        MPlacement where;
        where.x = block.topLeft.x;
        where.y = block.topLeft.y;
        where.width = block.size.width();
        where.height = block.size.height();
        where.page = block.page;
        // A block without a question holds a set's directions. The question must have been
        // measured by now, because the index lookup gives 0 for an unknown one, which is another
        // question's measure.
        if (block.question)
            block.question->setLaidOut(where, m_questions.at(m_questionIndex.value(block.question)).block);
        else
            block.set->setDirectionsPlacement(where);
    }
}

const MAnswerSheetPlacement& MDocumentLayout::answerSheet(bool oddOnly)
{
    // The sheet follows the last set, so all sets are placed first. This must come before the test
    // of the flag, because ending a resumed walk can bring back a sheet that still holds.
    placeThrough(INT_MAX);
    MAnswerSheetPlacement& sheet = m_sheets[oddOnly ? 1 : 0];
    if (m_sheetPlaced[oddOnly ? 1 : 0])
        return sheet;
    m_sheetPlaced[oddOnly ? 1 : 0] = true;
    ++m_counts.answerSheetsPlaced;
    // A copy, so that the sets' own cursor stays at their end and both sheets start from the same
    // point.
    MPageCursor cursor = m_cursor;
    // The answer sheet always starts on a page of its own.
    cursor.newPage();
    const MHeading& heading = m_document.heading();
    CString title = heading.title2;
    title.trim(" \t");
    sheet.title = heading.showVersion
        ? QCoreApplication::translate("MDocument", "Answers to %1 (ID: %2)").arg(title.toQString()).arg(heading.version)
        : QCoreApplication::translate("MDocument", "Answers to %1").arg(title.toQString());
    const MTextExtent extent = measureTitleRun(measuringPainter(), headingFont(), sheet.title);
    QSize titleSize(extent.width(), extent.height());
    MIntPoint placed;
    cursor.placeBlock(titleSize, placed, MColumnMode::Full);
    sheet.titlePage = cursor.currentPage();
    // Centres the title: with a content width of 9000 and a title of 3000 it starts 3000 right of
    // the margin. Heights fall down the page, so the baseline is the top less the ascent.
    sheet.titleAt = MIntPoint(cursor.leftMargin() + (cursor.contentWidth() - extent.width()) / 2,
                              placed.y - extent.ascent());
    // Half a title's height is left free between the title and the entries.
    QSize gap(0, extent.height() / 2);
    cursor.placeBlock(gap, placed, MColumnMode::Full);
    sheet.entries.reserve(m_seenQuestions.size());
    const CObList& sets = m_document.questionSets();
    for (POSITION pos = sets.getHeadPosition(); pos;) {
        const auto* set = static_cast<const MGenerator*>(sets.getNext(pos));
        set->placeAnswerEntries(*this, cursor, oddOnly, sheet.entries);
    }
    sheet.end = cursor;
    return sheet;
}

// Repeats the placing of the heading from startWalk() on a copy of the first cursor, so it gives
// the same place and moves nothing.
MIntRect MDocumentLayout::headingRect() const
{
    QSize size(m_heading.extent.width(), m_heading.extent.height());
    MPageCursor cursor = m_placeKey.start;
    MIntPoint placed;
    cursor.placeBlock(size, placed, MColumnMode::Full);
    return MIntRect(placed.x, placed.y, placed.x + size.width(), placed.y - size.height());
}

// --- measures -----------------------------------------------------------------------

MDocumentLayout::MeasuredQuestion& MDocumentLayout::measuredQuestion(const MQuestion& question)
{
    // A walk asks in the order the measures were made, so the measure after
    // the last one asked for is tried before the index.
    const int following = m_lastAsked + 1;
    // The question itself is compared too, so a last index left over from before the measures were
    // cleared or closed up cannot give a wrong measure.
    if (following < m_questions.size() && m_questions.at(following).question == &question) {
        m_lastAsked = following;
        return m_questions[following];
    }
    const auto found = m_questionIndex.constFind(&question);
    int index = 0;
    if (found != m_questionIndex.cend()) {
        index = *found;
    } else {
        index = m_questions.size();
        // Room for the whole document is taken at the first measure, which spares growing step by
        // step.
        if (m_questions.isEmpty()) {
            m_questions.reserve(m_document.countQuestions());
            m_questionIndex.reserve(m_document.countQuestions());
        }
        m_questions.append(MeasuredQuestion());
        m_questions.last().question = &question;
        m_questionIndex.insert(&question, index);
    }
    m_lastAsked = index;
    // The reference holds only until another question is added, which may move the list.
    return m_questions[index];
}

// Measures in full only if the question is new or its revision changed. If just the trailing space
// differs, the stored block is adjusted, which keeps repeated respacing cheap; otherwise it is
// returned as it is.
const MQuestionBlock& MDocumentLayout::blockOf(MQuestion& question)
{
    MeasuredQuestion& measured = measuredQuestion(question);
    const quint64 revision = question.getLayoutRevision();
    const qint32 trailing = question.getTrailingSpace();
    if (!measured.hasBlock || measured.revision != revision) {
        measured.block = question.measure(measuringPainter(), MQuestionLayoutOptions());
        measured.revision = revision;
        measured.hasBlock = true;
        ++m_counts.questionsMeasured;
    } else if (measured.trailingSpace != trailing) {
        question.placeTrailingSpace(measured.block);
    } else {
        return measured.block;
    }
    measured.trailingSpace = trailing;
    return measured.block;
}

QSize MDocumentLayout::questionSize(MQuestion& question)
{
    return blockOf(question).size;
}

QSize MDocumentLayout::entrySize(MQuestion& question)
{
    // Entries have a revision of their own because they are measured for the answer sheet and not
    // with the blocks. Trailing space plays no part in them, so it is not compared.
    MeasuredQuestion& measured = measuredQuestion(question);
    const quint64 revision = question.getLayoutRevision();
    if (!measured.hasEntry || measured.entryRevision != revision) {
        measured.entry = question.measureEntry(measuringPainter());
        measured.entryRevision = revision;
        measured.hasEntry = true;
        ++m_counts.entriesMeasured;
    }
    return measured.entry.size;
}

MDocumentLayout::MeasuredSet& MDocumentLayout::measuredSet(const MGenerator& set)
{
    const CString directions = set.getEffectiveDirections();
    const auto found = m_setIndex.constFind(&set);
    int index = 0;
    if (found != m_setIndex.cend()) {
        index = *found;
        // The same text keeps its measures; other text falls through to a fresh record at the same
        // index.
        if (m_sets.at(index).directions == directions)
            return m_sets[index];
    } else {
        index = m_sets.size();
        m_setIndex.insert(&set, index);
        m_sets.append(MeasuredSet());
    }
    MeasuredSet& measured = m_sets[index];
    // Clears the flags of both column modes, so neither can return the extent of the old text.
    measured = MeasuredSet();
    measured.set = &set;
    measured.directions = directions;
    return measured;
}

// Each column mode is measured only when first asked for, as the directions break differently in
// each.
MTextExtent MDocumentLayout::directionsExtent(const MGenerator& set, MColumnMode columnMode)
{
    MeasuredSet& measured = measuredSet(set);
    const int mode = modeIndex(columnMode);
    if (!measured.measured[mode]) {
        measured.modes[mode] = set.measureDirections(measuringPainter(), columnMode);
        measured.measured[mode] = true;
        ++m_counts.directionsMeasured;
    }
    return measured.modes[mode].extent;
}

// --- painting -----------------------------------------------------------------------

void MDocumentLayout::paintSets(QPainter* painter, int page) const
{
    // The text runs of the page's blocks are drawn together as it ends:
    // questions put their figures outside the batch, directions are text.
    const MTextRunBatch batch(painter);
    // The loop relies on the page order of the blocks and stops at the first one of another page.
    for (auto it = firstBlockOnPage(m_blocks, page); it != m_blocks.cend() && it->page == page; ++it) {
        if (it->question) {
            const MeasuredQuestion& measured = m_questions.at(m_questionIndex.value(it->question));
            it->question->paint(painter, it->topLeft, measured.block);
        } else {
            // The set's directions must have been measured in this block's column mode during the
            // walk, for nothing is measured here.
            const MeasuredSet& measured = m_sets.at(m_setIndex.value(it->set));
            it->set->paintDirections(painter, it->baselineStart(), measured.modes[modeIndex(it->columnMode)]);
        }
    }
}

void MDocumentLayout::paintAnswerSheet(QPainter* painter, int page, const MAnswerSheetPlacement& sheet) const
{
    // The page's entries are drawn together as it ends.
    const MTextRunBatch batch(painter);
    if (sheet.titlePage == page) {
        // drawTextRun() is given a copy of the point, since the sheet is constant here.
        MIntPoint at = sheet.titleAt;
        drawTextRun(painter, headingFont(), sheet.title, at, 0);
    }
    for (auto it = firstBlockOnPage(sheet.entries, page); it != sheet.entries.cend() && it->page == page; ++it) {
        // The sheet holds only places; the entries' measures come from the cache, so it has to be
        // one that answerSheet() gave for the current state.
        const MeasuredQuestion& measured = m_questions.at(m_questionIndex.value(it->question));
        it->question->paintEntry(painter, it->topLeft, measured.entry);
    }
}
