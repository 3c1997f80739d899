#pragma once

// The abstract base of every question of an assignment: its number and
// whether it counts for numbering, its type (multiple choice or free
// response), how many choices were made and how many are shown, the letters
// that label them, the "None of these" choice, the blank space below it, its
// placement on a page with the size the page's layout measured, whether the
// answer is revealed, whether the user changed it, and the signature by which
// generation recognises duplicates. The content, its drawing and the choices
// belong to the concrete subclass.
//
// A question set owns its questions; topic generators fill a new question
// through the setters here and in the subclass.

#include "mplacement.h"
#include "mquestionblock.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "math/mprintable.h"

#include <QDateTime>
#include <QSize>

#include <array>
#include <memory>

class MOrrelQuestionRecord;

// The directions and title of a set, where a topic's follow the case a
// question was drawn from and not only its options.
struct MSetTexts
{
    CString directions;
    CString description;
};
class QPainter;

// Question type codes. Mixed is used only for sets and the document.
enum QuestionType : qint32 {
    kQuestionMultipleChoice = 8,
    kQuestionFreeResponse = 9,
    kQuestionNoType = 10,
    kQuestionMixed = 11
};

// How a question came to be as it is.
enum MModificationStatus : qint32 {
    kModifiedByUser = 0,
    kAsGenerated = 1,
    kModificationNotRecorded = 2
};

using MChoiceLetters = std::array<char, 5>;
// Seven values: a topic code, then six of the question's random parameters.
using MQuestionSignature = std::array<qint32, 7>;

class MQuestion : public CObject, public MPrintable
{
public:
    static constexpr qint32 kStoredVersion = 4;
    static constexpr qint32 kDefaultTrailingSpace = 480;
    static constexpr int kMaxChoices = 5;

    MQuestion();
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion& other);
    ~MQuestion() override;

    // Every field to its default.
    void reset();

    // --- the question's own operations ---------------------------------------
    // 2 to 5 accepted: shows min(n, made) choices and returns that count; 0
    // when refused.
    virtual int setNumChoicesShown(int n);
    virtual void invalidateLayout();
    // The question holds something invalid; generation discards it.
    virtual bool isRejected() const = 0;
    // A topic whose set's texts follow the case drawn hands them to the
    // question it makes; the set takes those of the last question it
    // accepts. Neither stored nor copied.
    void setSetTexts(const MSetTexts& texts) { m_setTexts = std::make_unique<MSetTexts>(texts); }
    const MSetTexts* setTexts() const { return m_setTexts.get(); }
    std::unique_ptr<MSetTexts> releaseSetTexts() { return std::move(m_setTexts); }
    // What the question was drawn from (a data set's id, say), for the
    // maker's own set, which keeps a history of its draws; -1 when none.
    // Neither stored nor copied.
    void setDrawnFromKey(qint32 key) { m_drawnFromKey = key; }
    qint32 drawnFromKey() const { return m_drawnFromKey; }
    virtual bool containsNodeKind(int kind) const;
    virtual bool containsShape() const;
    // Topic generators pass true once after making the choices; the scramble
    // commands pass false, which honours "always changes the answer".
    virtual void shuffleChoices(bool firstShuffle) = 0;

    // --- layout and painting ---------------------------------------------------
    // Measuring fills a block (mquestionblock.h) on the painter; painting
    // draws a measured block with its top-left corner at the position and
    // measures nothing. The block's trailing space is placed apart from the
    // rest, so a change of the trailing space alone needs no new measure.
    // Neither writes on the question: the page's layout keeps what it found
    // (setLaidOut), and every screen measures and paints on its own painter.
    MQuestionBlock measure(QPainter* painter, const MQuestionLayoutOptions& options) const;
    // The printable's own measure stays (the block without its number).
    using MPrintable::measure;
    // Everything but the trailing space.
    virtual MQuestionBlock measureBody(QPainter* painter, const MQuestionLayoutOptions& options) const = 0;
    // Places the question's trailing space into a measured block; a block
    // whose size does not follow the trailing space keeps its size.
    virtual void placeTrailingSpace(MQuestionBlock& block) const;
    virtual void paint(QPainter* painter, const MIntPoint& topLeft, const MQuestionBlock& block) const = 0;
    // The answer-sheet entry, measured and painted alike.
    virtual MAnswerEntryBlock measureEntry(QPainter* painter) const = 0;
    virtual void paintEntry(QPainter* painter, const MIntPoint& topLeft, const MAnswerEntryBlock& entry) const = 0;

    // The answer-sheet entry.
    QSize printNumbered(QPainter* painter, const MIntPoint& position, bool measureOnly);
    // A deep copy of the question, as its own class, that draws as the
    // question does; owned by the caller. Not held by a set.
    virtual std::unique_ptr<MQuestion> clone() const = 0;
    // The record for the online service; owned by the caller. Draws copies,
    // never the question itself.
    virtual MOrrelQuestionRecord* makeExportRecord() const = 0;
    // The developer's inspection window of the question (mquestioninspector.h).
    virtual void inspect();
    // The question is made: what its making compared choices by is kept
    // packed (the same stored bytes in less memory) for as long as no
    // comparison asks for it again.
    virtual void packComparisonForms() {}

    // --- setters (a refused value changes nothing) ---------------------------
    bool setTrailingSpace(qint32 twips);
    // A negative sum becomes 0.
    void addTrailingSpace(qint32 delta);
    // The least blank below the question that its block follows, as the last
    // layout found it: a smaller trailing space is laid out as this much (the
    // room the answer shown in context needs). 0 for most questions.
    int minimumTrailingSpace() const { return answerRoom; }
    // Where the last layout put the answer shown in context, relative to the
    // block's top-left corner (twips, y up): inside the block, shown or not.
    // Empty when the question shows no answer in context.
    const MIntRect& getAnswerBox() const { return answerBox; }
    // What a layout found, kept as the question's own: its place and size
    // (setPlacement), and the answer's box and room.
    void setLaidOut(const MPlacement& where, const MQuestionBlock& block);
    bool setNumber(qint32 n);
    bool setQuestionType(qint32 code);
    bool setNumChoices(qint32 n);
    bool setSignature(qint32 topicCode, qint32 v1, qint32 v2, qint32 v3, qint32 v4, qint32 v5, qint32 v6);
    bool setSignature(const MQuestionSignature& values);
    bool setChoiceLetters(const MChoiceLetters& letters);
    // Marks the question as changed by the user at that time.
    bool setLastModified(const QDateTime& when);
    void setCounted(bool counted);
    void setAnswerRevealed(bool revealed);
    void setInstruction(const CString& text, bool show);
    void setAllowChoiceIsNoneOfThese(bool allow);
    void setPlacement(const MPlacement& where) { placement = where; }

    // --- queries ----------------------------------------------------------------
    qint32 getTrailingSpace() const { return trailingSpace; }
    qint32 getNumber() const { return number; }
    bool isCounted() const { return counted != 0; }
    qint32 getQuestionType() const { return questionType; }
    qint32 getNumChoicesShown() const { return numChoicesShown; }
    qint32 getNumChoices() const { return numChoices; }
    qint32 getChoiceIsNoneOfThese() const { return choiceIsNoneOfThese; }
    bool getAllowChoiceIsNoneOfThese() const { return allowChoiceIsNoneOfThese != 0; }
    const MChoiceLetters& getChoiceLetters() const { return choiceLetters; }
    const CString& getInstructionText() const { return instructionText; }
    bool isAnswerRevealed() const { return answerRevealed != 0; }
    bool getShowInstruction() const { return showInstruction != 0; }
    bool isLayoutValid() const { return layoutValid != 0; }
    const MPlacement& getPlacement() const { return placement; }
    qint32 getModificationStatus() const { return modificationStatus; }
    const QDateTime& getLastModifiedDateTime() const { return lastModifiedDateTime; }
    const MQuestionSignature& getSignature() const { return signature; }
    bool hasSameSignature(const MQuestion& other) const;
    // Moves on with every change of what the stored form holds (never with
    // placing or measuring); a copy has a revision of its own.
    quint64 getContentRevision() const { return contentRevision; }
    // Moves on with every change that measuring may see: all of them but
    // the trailing space (placed apart from the measured block) and whether
    // the answer is shown (drawn into the room the block keeps for it).
    quint64 getLayoutRevision() const { return layoutRevision; }

    // A question set marks the questions it holds, so that it may keep what
    // its duplicate checks and numbering need (signatures, the counted
    // questions) without walking its list: a change of a held question's
    // signature or counted flag moves heldIdentityRevision(), which tells
    // the sets to look again. Questions being made are held by none, so
    // generation never moves it. A copy is not held.
    void setHeldBySet(bool held) { heldBySet = held; }
    bool isHeldBySet() const { return heldBySet; }
    static quint64 heldIdentityRevision();

    // Places "None of these" on a random shown choice, when allowed and more
    // than two choices were made.
    void pickNoneOfTheseChoice();
    // True when the placement is on that page and holds the point (edges
    // included); the rectangle is then the placement's, in page twips.
    bool hitTest(qint32 page, const MIntPoint& point, MIntRect& rect) const;

    // The printable side: the block measured or painted without its number;
    // its depth is its whole height (the block hangs below its top line).
    MTextExtent draw(QPainter* painter, MIntPoint& position, int flags) override;
    bool canWriteMarkup(int mode) const override { return false; }

    // The pixel rectangle that the numbered question covers when drawn at the
    // scale (with its choices in the forced grid when asked), for callers
    // that crop their own rendering.
    using MPrintable::renderToImage;
    MIntRect renderToImage(int scalePercent, bool forceChoiceGrid) const;

    void Serialize(CArchive& ar) override;

protected:
    void copyBaseFields(const MQuestion& other);
    // Gives choices at and above the shown count up to "None of these".
    void keepNoneOfTheseShown();
    // Every operation that changes a stored field calls this; so must a
    // subclass's.
    void markContentChanged();
    // The same for a stored field that measuring does not read.
    void markUnmeasuredChange();
    // Called before the signature or the counted flag may change.
    void identityMayChange() const;

    qint32 trailingSpace;
    qint32 number;
    qint32 counted;
    qint32 questionType;
    qint32 numChoicesShown;
    qint32 numChoices;
    qint32 choiceIsNoneOfThese;
    qint32 allowChoiceIsNoneOfThese;
    MChoiceLetters choiceLetters;
    CString instructionText;
    qint32 answerRevealed;
    qint32 showInstruction;
    qint32 layoutValid;
    MPlacement placement;
    // Layout results, not content: rewritten by every layout.
    MIntRect answerBox;
    qint32 answerRoom = 0;
    qint32 modificationStatus;
    QDateTime lastModifiedDateTime;
    MQuestionSignature signature;
    quint64 contentRevision = 0;
    quint64 layoutRevision = 0;

private:
    bool heldBySet = false;
    std::unique_ptr<MSetTexts> m_setTexts;
    qint32 m_drawnFromKey = -1;
};
