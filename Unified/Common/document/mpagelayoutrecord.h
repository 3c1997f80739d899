#pragma once

// What one layout pass of a document's question sets placed, kept so that
// painting a page draws the blocks that landed on it instead of laying out
// every page before it again, and counting pages reads where the pass ended.
//
// The pass runs as the page walk always ran: set after set from the cursor
// below the heading, stopping once the cursor has passed the page asked for,
// so that a record may hold the first pages only and grows when a later page
// is asked for. Each set records where its directions and questions went
// (their placements, for the hit tests, are written on the way).
//
// A record holds as long as everything that decided the places is as it
// was: the painter's resolution (text widths follow it), the starting
// cursor (paper, margins and the heading's height), the layout style, the
// fonts' switches, and for every set laid out its place in the list, its
// effective directions, its questions and their measured sizes (a question
// whose look changes drops its cached size). Every use checks that first,
// in one walk over the sets and questions without measuring anything, and
// starts afresh when something differs; nothing has to tell the record
// that the document changed.

#include "mdocument.h"

#include "questions/mpagecursor.h"

#include "foundation/cstring.h"
#include "generators/mgenerator.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QVector>

class MDocument;
class QPainter;

// The first of the blocks (in layout order) that lies on the page or after it.
QVector<MPlacedBlock>::const_iterator firstBlockOnPage(const QVector<MPlacedBlock>& blocks, int page);

// The answer sheet as laid out after the sets: its title and its entries, in
// layout order.
struct MAnswerSheetLayout
{
    // Whether this layout is the one for the painter, the start and the choice of answers.
    bool fits(QPainter* painter, const MPageCursor& from, MAnswerSheet answers) const;

    MAnswerSheet answerSheet = MAnswerSheet::All;
    MPageCursor start;
    int dpiX = 0;
    int dpiY = 0;
    QString title;
    MIntPoint titleAt;
    int titlePage = 0;
    QVector<MPlacedBlock> entries;
    MPageCursor end;
};

// The measured sizes of answer-sheet entries, so that laying the sheet out
// again after a change measures only the questions that changed: each size
// holds while its question's content revision (mcontentrevision.h) is the one
// it was measured at, under the record's key (resolution and fonts); a
// change of look elsewhere (preferences, columns) invalidates the questions'
// layouts, which moves their revisions too.
class MAnswerEntrySizes
{
public:
    const MAnswerEntryBlock& entryOf(QPainter* painter, MQuestion* question);
    // Forgets the questions not asked about since the last call.
    void dropUnseen();
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        quint64 revision = 0;
        MAnswerEntryBlock entry;
        bool seen = false;
    };
    QHash<const MQuestion*, Entry> m_entries;
};

class MPageLayoutRecord
{
public:
    // Ready to lay out the document's sets with the painter from the start
    // cursor: the record is kept when it still holds, else started afresh.
    void prepare(MDocument& document, QPainter* painter, const MPageCursor& start);
    // Lays out further sets until the cursor has passed the page.
    void extendTo(QPainter* painter, int page);
    // Draws what the sets placed on the page.
    void paintPage(QPainter* painter, int page) const;
    // After the last block laid out.
    const MPageCursor& cursor() const { return m_cursor; }
    void clear();
    // The answer-sheet entry sizes measured under the key of the last prepare.
    MAnswerEntrySizes& answerEntrySizes();
    // While a print job paints its pages nothing that decides the places
    // changes, so the record checked at the job's first page serves the
    // others without walking every set and question again.
    void holdForJob(bool held);

private:
    struct LaidOutQuestion
    {
        const MQuestion* question;
        QSize size;
    };
    struct LaidOutSet
    {
        const MGenerator* set;
        const MGenerator* next;
        CString directions;
        // In the tight layout a set's block depends on the next one's, which
        // the next set's own entry checks once it is laid out too.
        CString nextDirections;
        // (-1, -1) while that question has no measured size.
        QSize nextFirstQuestion;
        int firstQuestion;
        int questionCount;
    };
    struct Key
    {
        int dpiX = 0;
        int dpiY = 0;
        MPageCursor start;
        int layoutStyle = 0;
        int printableWidth = 0;
        int fontStrategy = 0;
        bool unicodeSymbols = false;
        bool operator==(const Key& other) const;
    };

    static Key keyFor(const MDocument& document, QPainter* painter, const MPageCursor& start);
    // Whether every set laid out is as it was; leaves m_next at the first
    // set not laid out yet.
    bool setsAreAsLaidOut();
    void startAfresh(const Key& key);

    MDocument* m_document = nullptr;
    bool m_started = false;
    Key m_key;
    MPageCursor m_cursor;
    // The next set to lay out, or null after the last one.
    POSITION m_next = nullptr;
    // Directions are printed once for a run of sets that share them.
    CString m_remembered;
    bool m_haveRemembered = false;
    QVector<LaidOutSet> m_sets;
    QVector<LaidOutQuestion> m_questions;
    // In layout order, so their pages never decrease.
    QVector<MPlacedBlock> m_blocks;
    bool m_held = false;
    bool m_checkedWhileHeld = false;
    // Counting pages measures on a scratch image and printing on the
    // printer, at another resolution: the sizes of the last two keys are
    // kept, the latest first, so that neither measures every answer again.
    static constexpr int kKeptEntryKeys = 2;
    MAnswerEntrySizes m_entrySizes[kKeptEntryKeys];
    Key m_entryKeys[kKeptEntryKeys];
    bool m_entryKeyUsed[kKeptEntryKeys] = {};
};
