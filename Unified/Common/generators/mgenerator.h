#pragma once

// A question set: the questions one topic made for an assignment, their
// directions and title, and the machinery that makes more of them. Every
// topic generator derives from it; a topic supplies only its options, its
// options dialog, its stored option values and its question maker.
//
// Files: mgenerator.cpp (the question list, numbering, directions, stored
// form), mgenerator_generation.cpp (the validity loop, acceptance,
// regeneration, the options dialog run, worker copies, fingerprint and
// settings bytes), mgenerator_export.cpp (the online service's record),
// mgenerator_titlecase.cpp (the title-case normaliser), mgenerator_layout.cpp
// (the set's layout on the page).
//
// What a topic generator provides: a default constructor that sets its
// option defaults, directions, description and m_nSpaceTrailing;
// createOptionsDialog, which makes its options dialog (an MQueryOptions
// subclass, parented to the main window, generatorDialogParent()) the first
// time one is asked for, and optionsDialogMade, which hands the new dialog
// the set's working options; a destructor that hands a dialog it made to the
// event loop (deleteLater); a Serialize that calls MGenerator::Serialize
// first and then stores its own int32 version and option values (a newer
// version raises the future-version exception; after reading it calls
// settingsToDialog); makeQuestion, settingsToDialog and dialogToSettings;
// optionally setQuestionType to record its own multiple-choice flag after
// calling the base; and its runtime-class registration.
//
// A set makes no options dialog until one is asked for, to be shown: making
// questions, regenerating them, worker copies, saving and reading need none.
// Until then the question maker reads the set's own working copy of its
// options, which settingsToDialog fills; once the dialog exists, its fields
// are that copy.

#include "msetlayout.h"

#include "questions/mplacement.h"

#include "foundation/cobject.h"
#include "foundation/cptrlist.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

class MOrrelQuestionSetRecord;
class MPageCursor;
class MQuestion;
struct MSetTexts;
class MQueryOptions;
class QPainter;
class MReadOnlyGenerator;
class MGenerator;

class MGenerator : public CObject
{
public:
    static constexpr qint32 kStoredVersion = 3;
    static constexpr qint32 kDefaultTrailingSpace = 480;
    // makeValidQuestion remakes a question that rejects itself at most this often.
    static constexpr int kMaxRemakes = 5;
    // regenerateQuestion tries this many candidates.
    static constexpr int kRegenerationCandidates = 5;

    MGenerator();
    ~MGenerator() override;
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;

    // --- the set's own operations (the topics override some) --------------------
    void Serialize(CArchive& ar) override;
    // 8 or 9 on every question; other codes do nothing.
    virtual void setQuestionType(int code);
    // 10 for an empty set, 8 or 9 when all questions share it, else 11.
    virtual int getQuestionType() const;
    // Runs the options dialog and regenerates the set; the dialog's result
    // (1 or 909) when the set was regenerated, else 0.
    virtual int edit(int resetLayout, int showAddContinue, int quantity, const QString& buttonText);
    virtual void invalidateLayout();
    // One new question from the working options (the options dialog's copy
    // once it has one), owned by the caller, or null.
    virtual MQuestion* makeQuestion() = 0;
    // The set's options into its working copy (and the dialog, when made).
    virtual void settingsToDialog() = 0;
    // The working copy (the dialog's, when made) back into the set.
    virtual void dialogToSettings() = 0;
    // After a preset has set the dialog's options: a topic variant (a topic
    // started with one choice made, reached under its own name) puts back
    // the options its name promises, so that a preset sets the size and the
    // difficulty and keeps the variant. A topic of its own keeps nothing.
    virtual void keepVariantOptions() {}
    virtual QByteArray getOptionsFingerprint() { return computeOptionsFingerprint(); }
    virtual CString getDescription() const { return description; }
    // The directions the set would print with the options its dialog shows
    // now (which its samples are made from); the set's own by default.
    virtual CString getDialogDirections() const { return directions; }
    virtual CString getSourceProgramName() const { return CString(); }
    virtual CString getClassName() const;

    // --- the question list (the set owns its questions) --------------------------
    int getQuestionCount() const { return questionList.getCount(); }
    // The questions in printed order (MQuestion pointers).
    const CObList& getQuestionList() const { return questionList; }
    MQuestion* getQuestionAt(int index) const;
    int countCountedQuestions() const;
    MQuestion* findQuestionByNumber(int n) const;
    bool containsQuestion(const MQuestion* question) const;
    bool removeQuestion(MQuestion* question);
    bool removeLastQuestion();
    // The new question takes the old one's place; false when the new one
    // rejects itself or the old one is not in the set.
    bool replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion);
    bool swapQuestions(MQuestion* a, MQuestion* b);
    // Carries the moved question to the target's place; numbers stay.
    bool moveQuestion(MQuestion* moved, MQuestion* target);
    // Appends every question to the list (the caller owns them now).
    void moveQuestionsTo(CObList& list);
    // The inverse: appends the list's questions and empties it. When it
    // holds anything but questions new to the set, each named once, its
    // questions are deleted and the archive's exception is raised (the
    // objects may come from a file).
    void takeQuestionsFrom(CObList& list);
    bool holdsOnlyNewQuestions(const CObList& list) const;
    // After regeneration: the new questions take the old ones' spacing and
    // types in order, the rest the set's own spacing.
    void adoptQuestionList(const CObList* oldList);
    void copyFrom(const MGenerator& other);
    // The texts a question asked for (MQuestion::setTexts), the title
    // normalised as a made one is.
    void takeSetTexts(const MSetTexts& texts);
    // The title normalised, as makeValidQuestion leaves it: a set filled on
    // worker copies shows it as one that made its questions itself.
    void normalizeDescription();
    void deleteAllQuestions();

    // --- numbering and appearance ------------------------------------------------
    int getStartNumber() const { return startNum; }
    bool setStartNumber(int n);
    void renumberQuestions();
    bool getAnswersRevealed() const { return answersRevealed != 0; }
    void setAnswersRevealed(bool revealed);
    int getTrailingSpace() const { return m_nSpaceTrailing; }
    void setTrailingSpace(int twips);
    void addTrailingSpace(int delta);
    void setNumChoicesShown(int n);
    bool allQuestionsOfType(int code) const;
    // False when the order could not change (fewer than two questions).
    bool scrambleQuestions();
    void scrambleChoices();

    // --- directions and title -----------------------------------------------------
    const CString& getDirections() const { return directions; }
    const CString& getCustomDirections() const { return p_strCustomDirections; }
    bool usesCustomDirections() const { return p_bUseCustomDirections != 0; }
    CString getEffectiveDirections() const;
    bool hasDirections() const { return !getEffectiveDirections().isEmpty(); }
    void setCustomDirections(const CString& text);
    // This set's questions and those of the following sets of the document
    // that share its directions.
    int countQuestionsUnderDirections() const;
    const MPlacement& getDirectionsPlacement() const { return directionsPlacement; }
    void setDirectionsPlacement(const MPlacement& where) { directionsPlacement = where; }
    // The options dialog, made the first time it is asked for (to be shown,
    // or driven as the tests drive it); null for a set that has none, and
    // once its parent took it down.
    MQueryOptions* getOptionsDialog();
    // The dialog when it has been made; makes none.
    MQueryOptions* madeOptionsDialog() const;

    // --- generation ------------------------------------------------------------------
    MQuestion* makeValidQuestion();
    bool containsDuplicate(const MQuestion* question) const;
    // The caller keeps a refused question.
    bool acceptQuestion(MQuestion* question);
    MQuestion* regenerateQuestion(MQuestion* question);
    // New sets of this class with this set's options, directions and title
    // and no questions (the caller owns them).
    QList<MGenerator*> makeWorkerCopies(int n);

    // --- identity and export ----------------------------------------------------------
    // The subclass's own stored part: equal for two sets of one class with
    // the same options, whatever their questions, directions or spacing.
    QByteArray computeOptionsFingerprint();
    // The complete stored form without questions and with start number 0.
    QByteArray settingsBytes();
    // The length of the base part of the stored form with blank values,
    // which the fingerprint cuts off; the same for every class.
    int basePartLength();
    MOrrelQuestionSetRecord* makeExportRecord();
    // The wrapper that carries this set in files (mreadonlygenerator.cpp);
    // the caller owns it.
    MReadOnlyGenerator* makeReadOnlyCopy();

    // --- layout on the page (mgenerator_layout.cpp) ----------------------------------
    // The directions block in bold lines of seven eighths of the column's
    // width, measured on the painter; painting draws a measured block with
    // its first baseline starting at the position.
    MDirectionsBlock measureDirections(QPainter* painter, MColumnMode columnMode) const;
    void paintDirections(QPainter* painter, const MIntPoint& position, const MDirectionsBlock& block) const;
    // Both in one: the extent, painted unless measuring only.
    MTextExtent drawDirections(QPainter* painter, const MIntPoint& position, bool measureOnly,
                               MColumnMode columnMode) const;
    // Places the set from the cursor with the sizes the measures give,
    // appending its blocks (directions, then questions) in page order;
    // writes nothing on the set or its questions. The continuation flag
    // says that the previous set holding questions printed these directions
    // already. The document's layout record places every set through this,
    // and paints and records the places from the blocks.
    void placeBlocks(MSetMeasures& measures, MPageCursor& cursor, bool continuation, const MGenerator* next,
                     QVector<MPlacedBlock>& placed) const;
    // The set's entries on the answer sheet, only those of odd-numbered
    // questions when asked.
    void placeAnswerEntries(MSetMeasures& measures, MPageCursor& cursor, bool oddOnly,
                            QVector<MPlacedBlock>& placed) const;
    // In the tight layout a set of one question under its own directions may
    // sit as one narrow block beside its neighbours.
    bool useCombinedBlock(MSetMeasures& measures, const MPageCursor& cursor, bool continuation,
                          const MGenerator* next) const;
    // The set's answer-sheet entries laid out alone from the cursor, placed
    // as the answer sheet places them and painted from what placing
    // measured where they land on the page to paint (0: every page);
    // nothing is recorded.
    void layoutQuestions(QPainter* painter, MPageCursor& cursor, int pageToPaint, bool oddOnly) const;
    // Hit tests on the recorded placements (page twips, y up).
    bool directionsContain(int page, const MIntPoint& point, MIntRect& rect) const;
    bool findQuestionAt(int page, const MIntPoint& point, MIntRect& rect, MQuestion** question = nullptr) const;

    // --- revision ------------------------------------------------------------------------
    // Moves on with every change of the set's own stored fields and of its
    // list of questions; each question has a revision of its own for its
    // content (mcontentrevision.h). Placing and painting move neither.
    quint64 getContentRevision() const { return m_contentRevision; }
    // Every operation that changes a stored field calls this; so must a
    // subclass's own (its options are stored too).
    void markContentChanged();

    // Capitalises every word but a fixed list of small words and keeps a
    // fixed list of phrases as listed. Safe to call from several threads.
    static CString normalizeTitleCase(const CString& text);

protected:
    // Makes the set's options dialog, parented to the main window; the base
    // has none. Called by getOptionsDialog, which links the dialog to the set.
    virtual MQueryOptions* createOptionsDialog() { return nullptr; }
    // The dialog just made and linked takes the set's working options.
    virtual void optionsDialogMade(MQueryOptions& dialog) { Q_UNUSED(dialog); }
    // What the set keeps of a question it has just taken in (a spacing that
    // follows the questions it holds). A question made and thrown away, as
    // the dialog's samples are, leaves nothing on the set.
    virtual void questionAccepted(const MQuestion& question) { Q_UNUSED(question); }

    // True once after a stored set was read (its base part, which comes
    // first), until the set first hands its options to its dialog: options
    // from a file that may be damaged are then brought into the ranges the
    // dialog's controls allow (MTopicGenerator::settingsToDialog). A worker
    // copy is read from the set it copies, whose options it must keep as
    // they are, so it is not marked.
    bool takeStoredOptionsMark()
    {
        const bool marked = m_storedOptionsMark;
        m_storedOptionsMark = false;
        return marked;
    }

    CObList questionList;
    qint32 startNum = 0;
    CString directions;
    CString description;
    CString p_strCustomDirections;
    qint32 p_bUseCustomDirections = 0;
    qint32 answersRevealed = 0;
    qint32 m_nSpaceTrailing = kDefaultTrailingSpace;
    MPlacement directionsPlacement;
    // Null until asked for (getOptionsDialog). Owned by the subclass, which
    // disposes of it. Parented to the main window, it may go first; the
    // pointer then reads null.
    QPointer<MQueryOptions> optionsDialog;

private:
    // The questions the set holds, for membership tests.
    QSet<const CObject*> heldQuestions() const;

    quint64 m_contentRevision;
    bool m_storedOptionsMark = false;
    // Set while makeWorkerCopies reads this set from the image of another.
    bool m_readingWorkerImage = false;
    bool m_optionsDialogMade = false;

    // What the duplicate checks and the numbering of new questions need,
    // without a walk over the list: how many questions are counted, and how
    // many hold each signature. Kept in step by the set's operations while
    // known; counted again when a held question's signature or counted flag
    // changed since (MQuestion::heldIdentityRevision). The signatures are
    // counted on the first duplicate check and dropped when many questions
    // join at once: a set filled by generation asks no more.
    struct SignatureKey
    {
        std::array<qint32, 7> values;
        bool operator==(const SignatureKey& other) const { return values == other.values; }
    };
    friend uint qHash(const SignatureKey& key, uint seed);
    struct QuestionIndex
    {
        QHash<SignatureKey, int> signatures;
        int counted = 0;
        quint64 identityRevision = 0;
        bool countedKnown = false;
        bool signaturesKnown = false;
    };
    mutable QuestionIndex m_index;
    // Forgets what a change of a held question made stale.
    void refreshQuestionIndex() const;
    const QHash<SignatureKey, int>& signatureCounts() const;
    void forgetSignatures() const;
    // The question joins or leaves the list (the index follows what it
    // knows); one of many joining at once drops the signatures.
    void questionJoined(MQuestion* question, bool oneOfMany = false);
    void questionLeft(MQuestion* question);
    // The list was emptied.
    void questionsAllLeft();

    // The fields that the fingerprint blanks; restored when it is destroyed.
    class BlankedSettings;

    // The directions in two columns above the one question under them, when
    // the set has such a block.
    bool combinedBlockSize(MSetMeasures& measures, QSize& size) const;
    void placeCombinedBlock(MSetMeasures& measures, MPageCursor& cursor, QVector<MPlacedBlock>& placed) const;
};
