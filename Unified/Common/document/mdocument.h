#pragma once

// The assignment being edited: an ordered list of question sets (each a
// generator holding its questions), a heading, the page settings, the
// numbering start, whether answers are shown, and a modified flag. The
// program has one, owned by the application object; every window, view and
// command works on it and learns of its changes through two signals.
//
// The change cycle: a command changes the document, renumbers when sets or
// counts changed, then calls setModified, which emits paperChanged() when
// the paper size or orientation changed since the last emission and then
// always changed(). Whoever changes it with its signals blocked calls
// announcePaperChange() once they are on again.

#include "mdocumentsnapshot.h"

#include "foundation/cptrlist.h"
#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "questions/mdocumentcontext.h"
#include "questions/mheading.h"
#include "questions/mpagecursor.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QVector>

#include <memory>

class CArchive;
class MGenerator;
class MMFCDocument;
class MDocumentLayout;
struct MLayoutCounts;
class MQuestion;
class MRegenerateThreadController;
class QPainter;
class QIODevice;

// Which answer sheet follows the assignment's own pages.
enum class MAnswerSheet {
    None,
    // Every question's entry.
    All,
    // The entries of the odd-numbered questions only.
    OddOnly,
};

// What a painted page holds besides the assignment's own blocks.
struct MPageOptions
{
    MAnswerSheet answerSheet = MAnswerSheet::All;
    // The notice lines at the foot of a printed page (never on screen).
    bool furniture = true;
};

// Where a paged device stands when its pages start: on a fresh page already,
// or after pages of its own that the first page must follow on a new sheet.
enum class MPrintStart {
    NewPage,
    FreshPage,
};

// What scaling the question count may do with one set.
struct MScaleBound
{
    MGenerator* set = nullptr;
    // The set's counted questions.
    int count = 0;
    int minimum = 1;
    int maximum = 100;
    // 0 for a set whose count scales; custom sets keep theirs at 1.
    double weight = 0.0;
};

class MDocument : public QObject, public MDocumentContext
{
    Q_OBJECT

public:
    static constexpr int kCustomPaperSize = 30;

    // Empty, with custom paper of no size; reset() makes it a new assignment.
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;

    // The one document of the run, which document code reaches from here;
    // the application object registers its own. It is the questions' and
    // sets' document context too.
    static MDocument* current();
    static void setCurrent(MDocument* document);

    // A new empty assignment from the preferences; emits nothing.
    void reset();
    void deleteAllSets();

    // --- change notification ----------------------------------------------------
    void setModified(bool modified);
    bool isModified() const { return m_modified; }
    // Emits paperChanged() when the paper size or orientation differs from
    // what was last announced. A change made while the signals are blocked
    // (an undo step, a job's versions put back) is announced by the next
    // call with the signals on, so the page views never keep the old paper.
    void announcePaperChange();

    // --- question sets (the document owns them) ----------------------------------
    const CObList& questionSets() const override { return m_sets; }
    int getSetCount() const { return m_sets.getCount(); }
    MGenerator* getSetAt(int index) const;
    // Takes ownership.
    void appendSet(MGenerator* set);
    // Takes the set at that index out of the list (the caller owns it);
    // null for an index outside the list.
    MGenerator* takeSetAt(int index);
    // Moves the set at index from so that it ends at index to; false when
    // either is outside the list or they are equal.
    bool moveSet(int from, int to);
    // Hands every set over to the end of the other document, which owns them
    // then; this one keeps none. Returns how many moved.
    int moveSetsTo(MDocument& other);

    // --- page settings (callers call setModified) ----------------------------------
    void setPaperSizeCode(int code);
    int paperSizeCode() const { return m_paperSizeCode; }
    void setOrientation(int orientation);
    int orientation() const { return m_orientation; }
    double paperWidthMm() const { return m_paperWidthMm; }
    double paperHeightMm() const { return m_paperHeightMm; }
    void setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom);
    const MIntRect& margins() const { return m_margins; }
    void setLayoutStyle(int style);
    int layoutStyle() const override { return m_layoutStyle; }
    void setStartNumber(int n);
    int startNumber() const { return m_startNumber; }
    // 1 or 2, and only a change: the sets' layouts are invalidated.
    bool setNumColumns(int n);
    int numColumns() const override { return m_numColumns; }
    void setVersionNumber(int n);
    void setHeading(const MHeading& heading);
    const MHeading& heading() const { return m_heading; }
    int pageCount() const { return m_pageCount; }
    void setPageCount(int count) { m_pageCount = count; }
    bool exportMode() const { return m_exportMode; }
    void setExportMode(bool on) { m_exportMode = on; }

    // Millimetres from the paper size code.
    void updatePaperDimensions();
    // Twips, width and height swapped in landscape.
    QSize getPaperSize() const;
    // The paper less the margins, in twips.
    QSize getPrintableSize() const override;
    // (left margin, -top margin, paper width - right margin, bottom margin - paper height).
    MIntRect getPrintableRect() const override;

    // --- numbering and answers ------------------------------------------------------
    void renumberQuestions();
    bool answersRevealed() const { return m_answersRevealed != 0; }
    void setAnswersRevealed(bool revealed);

    // --- question type ----------------------------------------------------------------
    // 10 without questions, the type all non-empty sets share, else 11.
    int getQuestionType() const;
    // 8 or 9 on every set, unless there is no question or the type is already that.
    void setQuestionType(int code);

    // --- bulk settings on all sets --------------------------------------------------
    void invalidateLayout();
    void setTrailingSpaceAll(int twips);
    void setNumChoicesShownAll(int n);

    // --- queries ------------------------------------------------------------------------
    int countQuestions() const;
    int countNonEmptySets() const;
    bool hasReadOnlySets() const;
    bool allSetsCustomOrReadOnly() const;
    bool allQuestionsOfType(int code) const;
    // -1 when the questions differ or there are none.
    int commonTrailingSpace() const;
    MGenerator* findGeneratorOf(const MQuestion* question) const;
    MQuestion* findQuestionByNumber(int n) const;
    // Hit tests on laid-out pages: positions in twips, y up, per page.
    MQuestion* findQuestionAt(int page, const MIntPoint& point, MIntRect& rect) const;
    MGenerator* findDirectionsAt(int page, const MIntPoint& point, MIntRect& rect) const;
    void questionsOnPage(int page, QList<MQuestion*>& questions) const;

    // --- page layout and painting (mdocument_layout.cpp) --------------------------
    // The content widths, getHalfColumnContentWidth and getFullContentWidth,
    // are the context's (mdocumentcontext.h).
    // A cursor at the top of page 1 of this document's paper and margins.
    MPageCursor makePageCursor() const;
    // The pages are laid out once for each state of the document, in one
    // record (mdocumentlayout.h), which painting on every device, counting,
    // printing and the hit tests read.
    // Paints what lands on the page, laying out from page 1 as far as the
    // page (and only that far) where the record does not reach it yet.
    void paintPage(QPainter* painter, int page, const MPageOptions& options);
    // A page of the on-screen view: answer sheet included, no furniture,
    // at the places counting finds, whatever the screen's resolution.
    void paintScreenPage(QPainter* painter, int page);
    // Pages first to last onto a paged device (printer, PDF writer), each
    // after a new page unless the device is on a fresh one for the first,
    // with the furniture and the answer sheet asked for.
    void printPages(QPainter* painter, int firstPage, int lastPage, MAnswerSheet answerSheet, MPrintStart start);
    // Pages as a fraction; without the answer sheet also remembered, rounded
    // up, as the page count.
    double countPages(MAnswerSheet answerSheet);
    // Whole pages to print in the answer format (0 answer sheet, 1 odd answers
    // only, 2 answers in context, 3 none), less the assignment's own pages
    // when it is not printed.
    int countPrintPages(int answerFormat, bool includeAssignment);
    // Only on page 1: whether the point lies in the heading, and its rectangle.
    bool isPointInHeading(int page, const MIntPoint& point, MIntRect* rect) const;
    // What the layout record measured and placed so far.
    const MLayoutCounts& layoutCounts() const { return *m_layoutCounts; }
    // The two notice lines at the foot of a printed page.
    void paintFurniture(QPainter* painter);

    // --- the assignment file (mdocument_archive.cpp) --------------------------------
    // Header words of the current file format.
    static constexpr qint32 kMagicWords[4] = { 8012006, 3132007, 8152008, 4082010 };
    static constexpr qint32 kFileVersion = 3;
    static constexpr quint32 kHeaderByteCount = 2;
    static constexpr qint32 kPayloadVersion = 1;
    // Neither the stored nor the uncompressed payload may claim more.
    static constexpr qint64 kMaxPayloadBytes = 256 * 1024 * 1024;

    // Storing writes the whole file; loading reads one (legacy formats
    // first), appending its sets, and reports its failures to the user.
    virtual bool Serialize(CArchive& ar);
    // The uncompressed payload; complete is false when a write failed and
    // the bytes stop short.
    QByteArray storeSettings(bool* complete = nullptr);
    // Reads an uncompressed payload; nothing changes unless it all reads.
    bool loadSettings(const QByteArray& bytes, bool showMessages);
    // The compressed payload, which undo snapshots are; empty when the
    // payload could not be written whole.
    QByteArray toBytes();
    // The same payload at the given zlib level.
    QByteArray toBytes(int compressionLevel);
    // The payload as undo keeps it: the sets stored as themselves, not in
    // the read-only wrappers a file carries for sibling programs (each a deep
    // copy of its set); fromBytes reads both.
    QByteArray toSnapshotBytes(int compressionLevel);
    bool fromBytes(const QByteArray& bytes, bool showMessages);
    // The same payload in pieces, as undo keeps it: the payload without its
    // sets, and each set's stored form on its own, uncompressed. A set
    // whose revisions (mcontentrevision.h) are those beside a piece of the
    // previous snapshot keeps that piece without being stored again; a piece
    // stored anew that equals the one the previous snapshot holds at that
    // place is that one, shared. So a snapshot costs time and memory only for
    // the sets that changed.
    // Empty pieces when the payload could not be written whole.
    MDocumentSnapshot toSnapshot(const MDocumentSnapshot* previous);
    // Reads a snapshot as fromBytes reads a payload.
    bool fromSnapshot(const MDocumentSnapshot& snapshot, bool showMessages);
    // Reopen the device and write or read a whole file through it. A read
    // goes into a fresh document that replaces this one's content only when
    // the file was read whole.
    bool writeToDevice(QIODevice* device);
    bool readFromDevice(QIODevice* device);
    // Writes to a temporary file that replaces the old one only once it is
    // complete; a failure is reported to the user and leaves the old file.
    bool saveToPath(const QString& path);
    // The whole file into a device open for writing, as saveToPath writes
    // it; false when it could not be written whole (nothing is reported).
    bool writeFileTo(QIODevice& device);
    // readFromDevice on the file, which the loader reports when it cannot be opened.
    bool loadFromPath(const QString& path);
    // The whole file as the online service receives it.
    QByteArray toExportBytes();
    // Replaces this document's sets, heading and stored page settings by
    // other's, leaving other without sets.
    void takeContentFrom(MDocument& other);
    // Copies the stored settings (not the sets) of another document.
    void copySettingsFrom(const MDocument& other);

    // --- operations on the question sets (mdocument_operations.cpp) ----------------
    // None of them marks the document modified; the caller calls setModified.
    // Lists of sets hold this document's sets (MGenerator pointers).
    void scrambleChoices();
    // Each set shuffles its own questions; renumbers when any order changed.
    bool scrambleQuestionsBySet();
    // Mixes the questions of the listed sets across them: each run of
    // adjacent questions from one set becomes a set (the first run the set
    // itself, later runs empty copies of it). Sets are consolidated first;
    // a set left without questions is deleted and leaves the list.
    bool scrambleQuestionsAcrossSets(CObList& sets);
    bool scrambleQuestionsAll();
    // The same within each run of consecutive sets of equal directions.
    bool scrambleQuestionsByDirections();
    // Merges the listed sets made with identical options into the first of
    // them (custom question sets never merge); the others are deleted.
    bool consolidateSets(CObList& sets);
    bool consolidateQuestionSets();
    // Moves every set behind the last earlier set with the same directions.
    bool regroupByDirections();
    // After a merge: sets of the same topic together, in first-seen order.
    void groupSimilarTopics();
    // Remakes the questions of every set but the read-only ones, as many as
    // each holds; whether any of them held questions.
    bool regenerateAll(bool showFailures);
    // The jobs of regenerateAll on the controller, which the caller runs:
    // whether any job was added, and in anyQuestions whether any of those
    // sets held questions.
    bool addRegenerationJobs(MRegenerateThreadController& controller, bool* anyQuestions = nullptr);
    // Readies one printed version; flags: 1 regenerate, 2 scramble choices,
    // 4 questions within sets, 8 within runs of equal directions, 16 across
    // the whole assignment.
    void prepareVersion(int flags);
    // What prepareVersion does after regenerating: the scrambles of the
    // flags, then renumbering. A print job that runs the regeneration
    // itself calls it once the new questions are in.
    void scrambleVersion(int flags);
    // The options dialog of the set, and of the new sets that its continue
    // button adds after it; whether any pass was accepted.
    bool editGenerator(MGenerator* set);
    // Gives the set the new directions and, after asking once unless
    // confirmed, the following sets that shared the old ones.
    bool confirmSharedDirections(MGenerator* set, const CString& oldDirections, const CString& newDirections,
                                 bool confirmed);

    // --- length and question count (mdocument_length.cpp) ----------------------------
    // Spreads blank space below the questions so that the assignment is the
    // desired number of pages (asking first, when asked to, if it cannot be
    // that short). Always true.
    bool fitToLength(double desiredPages, bool askWhenTooLong);
    // Fills pages 1 to count; a count of 0 or less means every page.
    void respaceAllPages(int pageCount);
    // Shares the page's dead space out among its questions so that the
    // content fills the fraction of the page.
    void respacePage(int page, double fill);
    // Each set's own trailing space followed by its questions', in order.
    QList<int> snapshotTrailingSpaces() const;
    // Gives a snapshot back; false, and nothing changes, when it does not
    // match the sets and questions as they are.
    bool restoreTrailingSpaces(const QList<int>& spaces);
    // Scales the sets' counts in proportion to reach the total; false when
    // nothing changed.
    bool scaleQuestionCount(int target);
    void getScaleRange(int& current, int& minimum, int& maximum) const;
    QVector<MScaleBound> collectScaleBounds() const;

    // --- legacy files (mdocument_legacy.cpp) ------------------------------------------
    // Reads either legacy format quietly; on failure the device is back
    // where it was and nothing changed.
    bool tryLegacy(CArchive& ar);
    // Takes the legacy record's content; its sets move over.
    void adoptLegacy(MMFCDocument& legacy);

public slots:
    // Inverts whether answers are shown and returns the new value; does not
    // mark the document modified.
    bool toggleAnswers();

signals:
    void changed();
    void paperChanged();

private:
    bool loadCurrentFormat(QIODevice* device);
    enum class StoredSets { kReadOnlyWrappers, kThemselves };
    QByteArray storePayload(StoredSets form, bool* complete);
    // The payload with the given sets in place of the document's own.
    QByteArray storePayloadOf(StoredSets form, CObList* sets, bool* complete);
    // Appends sets just read: wrappers of this program's sets become the
    // sets again; the user hears once of read-only sets left.
    void adoptLoadedSets(const QList<MGenerator*>& sets);
    // One set's stored form, alone; empty when it could not be written whole.
    static QByteArray storeSetPiece(MGenerator* set, int expectedSize);
    // The set's revision followed by its questions', in order.
    static QVector<quint64> contentRevisions(const MGenerator& set);
    QByteArray compressedPayload(StoredSets form, int compressionLevel);
    void warnIf(bool show, const QString& title, const QString& text) const;

    template <typename F>
    void forEachSet(F&& f) const;
    template <typename F>
    void forEachQuestion(F&& f) const;

    CObList m_sets;
    int m_paperSizeCode;
    int m_orientation;
    double m_paperWidthMm;
    double m_paperHeightMm;
    MIntRect m_margins;
    int m_layoutStyle;
    int m_answersRevealed;
    int m_startNumber;
    MHeading m_heading;
    int m_numColumns;
    bool m_modified;
    int m_signalledPaperSizeCode;
    int m_signalledOrientation;
    int m_pageCount;
    bool m_exportMode;
    // The layout record (mdocument_layout.cpp), ready for the document as it
    // is once preparedLayout returns; the caller releases it.
    MDocumentLayout& preparedLayout() const;
    void paintFrom(MDocumentLayout& layout, QPainter* painter, int page, const MPageOptions& options);
    std::unique_ptr<MLayoutCounts> m_layoutCounts;
    std::unique_ptr<MDocumentLayout> m_layout;
    // The foot notice's text, made at a job's first page and drawn on all
    // its pages (reading the date costs more than drawing it).
    QString pageNotice();
    bool m_holdingNotice = false;
    QString m_heldNotice;
};
