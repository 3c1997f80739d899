#pragma once

// The document's layout record at one measuring resolution: what was
// measured (the heading, every set's directions, every question's block and
// answer-sheet entry) and where the page walk placed it (the assignment's
// blocks in page order, then each answer sheet). Painting a page, counting
// pages, printing and the hit tests read it; nothing is measured twice for
// one state of the document, and a change measures again only what it
// changed.
//
// The walk runs as the page layout always ran, set after set from the
// cursor below the heading, and stops once the cursor has passed the page
// asked for: a record may hold the first pages only, and grows when a later
// page is asked for. Every use first checks that the document is as the
// record saw it: at once while no question or set anywhere changed since
// (mcontentrevision.h) and the page settings, the heading and the list of
// sets are as they were; else by each question's layout revision and
// trailing space and each set's directions. A question measured again is
// one that changed how it looks; one whose trailing space alone changed
// gets its space placed anew without a measure.
//
// After a change the walk resumes at the set before the first one that
// changed, from the cursor it had there, and meets the walk before it again
// where an unchanged set starts with the cursor the earlier walk had at its
// start: from there on everything lies where it lay, and the earlier walk's
// blocks are taken over. So one change places the sets from the change to
// where its effect on the page breaks ends, not every set after it.
//
// One record serves counting, the screen, printing and the hit tests,
// measured on a 96-dpi scratch image; it also writes each question's and
// set's placement. Its fonts are sized in pixels, which are page units
// here, so their text measures alike on every device (textrun.h): a printer
// or a PDF writer paints the pages from the measures the first layout made.

#include "questions/mheading.h"
#include "questions/mpagecursor.h"
#include "questions/mquestionblock.h"

#include "foundation/cptrlist.h"
#include "foundation/cstring.h"
#include "generators/msetlayout.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class MDocument;
class MGenerator;
class MQuestion;
class MScratchTwipsPainter;
class QPainter;

// How many times records measured and placed, over a document's life: what
// one change or one print job costs, for the tests to pin.
struct MLayoutCounts
{
    // Walks of the sets: from the top of page 1, or resumed after a change.
    int placingWalks = 0;
    // Sets placed by those walks.
    int setsPlaced = 0;
    int questionsMeasured = 0;
    int entriesMeasured = 0;
    int directionsMeasured = 0;
    int answerSheetsPlaced = 0;
};

// An answer sheet as placed after the sets: its title and its entries in
// page order.
struct MAnswerSheetPlacement
{
    QString title;
    MIntPoint titleAt;
    int titlePage = 0;
    QVector<MPlacedBlock> entries;
    MPageCursor end;
};

class MDocumentLayout : public MSetMeasures
{
public:
    MDocumentLayout(const MDocument& document, MLayoutCounts& counts);
    ~MDocumentLayout() override;
    MDocumentLayout(const MDocumentLayout&) = delete;
    MDocumentLayout& operator=(const MDocumentLayout&) = delete;

    // Ready for the document as it is, measuring on the scratch image when
    // something needs measuring.
    void prepare();
    // Places sets until the cursor has passed the page (INT_MAX: all).
    void placeThrough(int page);
    // The answer sheet after all the sets, placed on first use.
    const MAnswerSheetPlacement& answerSheet(bool oddOnly);
    // Lets go of the scratch image.
    void release();

    const MHeadingBlock& heading() const { return m_heading; }
    // The heading's top-left corner and size as placed on page 1.
    MIntRect headingRect() const;
    // After the last set placed so far.
    const MPageCursor& cursor() const { return m_cursor; }
    bool allSetsPlaced() const { return m_next == nullptr; }

    // Draws the sets' blocks that lie on the page (placed that far).
    void paintSets(QPainter* painter, int page) const;
    // Draws the sheet's title and entries that lie on the page.
    void paintAnswerSheet(QPainter* painter, int page, const MAnswerSheetPlacement& sheet) const;

    // --- the measures that placing asks for --------------------------------------
    QSize questionSize(MQuestion& question) override;
    MTextExtent directionsExtent(const MGenerator& set, MColumnMode columnMode) override;
    QSize entrySize(MQuestion& question) override;

private:
    struct MeasureKey
    {
        int printableWidth = 0;
        int minimumWidth = 0;
        QString defaultFont;
        QString headingFont;
        bool unicodeSymbols = false;
        bool operator==(const MeasureKey& other) const;
    };
    struct PlaceKey
    {
        MPageCursor start;
        int layoutStyle = 0;
        MHeading heading;
        bool operator==(const PlaceKey& other) const;
    };
    // A question as measured: its block and its entry, each while its layout
    // revision holds; the block's trailing space as placed.
    struct MeasuredQuestion
    {
        const MQuestion* question = nullptr;
        quint64 revision = 0;
        quint64 entryRevision = 0;
        qint32 trailingSpace = 0;
        bool hasBlock = false;
        bool hasEntry = false;
        MQuestionBlock block;
        MAnswerEntryBlock entry;
    };
    struct MeasuredSet
    {
        const MGenerator* set = nullptr;
        CString directions;
        // Full width and half width, each once asked for.
        MDirectionsBlock modes[2];
        bool measured[2] = { false, false };
    };
    // What the document was as the record last placed it.
    struct SeenQuestion
    {
        const MQuestion* question;
        quint64 revision;
        qint32 trailingSpace;
    };
    struct SeenSet
    {
        const MGenerator* set;
        int questions;
        CString directions;
        // Where its questions start in the seen questions.
        int firstQuestion;
    };
    // Where a set's placing started: the cursor, its first block, and the
    // directions remembered from the sets before it.
    struct SetStart
    {
        MPageCursor cursor;
        int firstBlock = 0;
        CString remembered;
        bool haveRemembered = false;
    };
    // How the document differs from what the record last placed: the sets
    // at its start and at its end that are as they were.
    struct SeenDifference
    {
        bool same = false;
        int leading = 0;
        int trailing = 0;
        // No set added, removed or moved and no question changed how it
        // looks (trailing spaces aside): the answer entries are as they were.
        bool entriesAsSeen = false;
    };
    // A walk before the current one, kept while the current one resumes
    // after a change, until it meets this one again.
    struct EarlierWalk
    {
        QVector<MPlacedBlock> blocks;
        QVector<SetStart> starts;
        MPageCursor end;
        CString remembered;
        bool haveRemembered = false;
        bool complete = false;
        // The sets from this index (of the current document) on are the
        // earlier walk's, the same set at index - shift there.
        int unchangedFrom = 0;
        int shift = 0;
        bool entriesAsSeen = false;
        MAnswerSheetPlacement sheets[2];
        bool sheetPlaced[2] = { false, false };
    };

    MeasureKey measureKey() const;
    bool placeKeyHolds() const;
    // How the sets and questions differ from those that the record last
    // placed, as they were then for the layout.
    SeenDifference differenceFromSeen() const;
    bool setListIsAsSeen() const;
    void rememberDocument();
    void startWalk();
    // Resumes the walk after a change; false when it has to start afresh.
    bool resumeWalk(const SeenDifference& difference);
    // Whether the set about to be placed starts where the earlier walk had
    // it start, and, when so, the earlier walk's blocks from there taken over.
    bool meetEarlierWalk();
    void endEarlierWalk();
    void dropMeasuresOfQuestionsGone();
    QPainter* measuringPainter();
    MeasuredQuestion& measuredQuestion(const MQuestion& question);
    const MQuestionBlock& blockOf(MQuestion& question);
    MeasuredSet& measuredSet(const MGenerator& set);
    // Writes where the blocks from that index on went into their questions
    // and sets.
    void publishPlaces(int from);

    const MDocument& m_document;
    MLayoutCounts& m_counts;
    std::unique_ptr<MScratchTwipsPainter> m_scratch;
    bool m_measured = false;
    bool m_placed = false;
    MeasureKey m_measureKey;
    PlaceKey m_placeKey;

    // --- measures -------------------------------------------------------------------
    MHeadingBlock m_heading;
    QVector<MeasuredQuestion> m_questions;
    QHash<const MQuestion*, int> m_questionIndex;
    // The measure that measuredQuestion last gave.
    int m_lastAsked = -1;
    QVector<MeasuredSet> m_sets;
    QHash<const MGenerator*, int> m_setIndex;

    // --- placements -----------------------------------------------------------------
    QVector<SeenSet> m_seenSets;
    QVector<SeenQuestion> m_seenQuestions;
    // The last content revision when the document was last found as seen.
    quint64 m_seenMark = 0;
    MPageCursor m_start;
    MPageCursor m_cursor;
    // The next set to place, or null after the last one.
    POSITION m_next = nullptr;
    // Directions are printed once for a run of sets that share them.
    CString m_remembered;
    bool m_haveRemembered = false;
    bool m_walkComplete = false;
    // In page order, so their pages never decrease.
    QVector<MPlacedBlock> m_blocks;
    // One for each set placed, in order.
    QVector<SetStart> m_setStarts;
    std::unique_ptr<EarlierWalk> m_earlier;
    MAnswerSheetPlacement m_sheets[2];
    bool m_sheetPlaced[2] = { false, false };
};
