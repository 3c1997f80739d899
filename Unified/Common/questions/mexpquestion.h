#pragma once

// The one concrete question: a body and up to five choices, each a list of
// math objects, the index of the correct choice, optional figures and graphs
// that go with the question or its answer, and a special free-response
// answer. Every topic generator's question, every custom question and every
// question read from a file is one.
//
// Files: mexpquestion.cpp (construction, setters, readers, choice handling,
// rejection, stored form), mexpquestion_layout.cpp (measuring and painting),
// mexpquestion_export.cpp (the online service's record).
//
// Building one question, as a topic generator does: setQuestionType,
// setSignature, setQuestion (and optionally the trailing space and the work
// and answer shapes), setChoiceObject at position 0 with the correct mark,
// then positions 1 to 4 with wrong answers (a false result means the answer
// repeats an earlier choice: make another for the same position), and
// finally shuffleChoices(true).

#include "mquestion.h"

#include "math/mmathlist.h"

#include <QStringList>

#include <array>

class MGraph;
class MLineGraph;
class MMathObject;
class MShape;

class MExpQuestion : public MQuestion
{
    M_DECLARE_SERIAL(MExpQuestion)

public:
    static constexpr qint32 kStoredVersion = 4;
    // The translatable text of the choice shown in place of its content.
    static const char* const kNoneOfTheseText;

    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion& other);
    ~MExpQuestion() override;

    // Base defaults, a body and five choices of the expression 0, no figures.
    void reset();
    void resetChoices();

    // --- building ---------------------------------------------------------------
    bool setQuestion(const MMathList& list);
    // Takes the list's elements instead of copying them.
    bool setQuestion(MMathList&& list);
    // False for a position above 4 or a list equal to a choice at a lower
    // position; otherwise stores a copy (the correct one when marked).
    bool setChoice(int position, const MMathList& list, bool correct);
    // As setChoice, taking the list's elements when it is stored; a refused
    // list stays as it was.
    bool setChoice(int position, MMathList&& list, bool correct);
    bool setChoiceObject(int position, const MMathObject& object, bool correct);
    // As setChoiceObject, taking the object's content instead of copying it
    // (also when the choice is refused).
    bool setChoiceObject(int position, MMathObject&& object, bool correct);
    // As setChoiceObject, with lists compared by their hashes.
    bool setChoiceObjectByHash(int position, const MMathObject& object, bool correct);
    // Stores a copy and returns it.
    MShape* setWorkShape(const MShape& shape);
    MShape* setAnswerShape(const MShape& shape);
    // Take ownership.
    void adoptWorkShape(MShape* shape);
    void adoptAnswerShape(MShape* shape);
    void setAlwaysShowWorkShape(int show);
    void setSpecialFreeResponseAnswer(const MMathList& list);
    // The instruction line as UTF-8, for topics that build it from pieces;
    // the question keeps its own copy. Whether it prints stays the
    // question's own flag (setInstruction).
    void setInstructionText(const char* utf8);
    void setStillShowAnswerWithWorkShape(int show);

    // --- readers ----------------------------------------------------------------
    MMathList getQuestion() const { return body; }
    bool getChoice(int position, MMathList& list) const;
    const MMathList& choiceAt(int position) const { return choices[position]; }
    const MMathList& bodyList() const { return body; }
    const MMathList& getSpecialFreeResponseAnswer() const { return specialFreeResponseAnswer; }
    qint32 getCorrectIndex() const { return correctIndex; }
    const MShape* getWorkShape() const { return workShape; }
    const MShape* getAnswerShape() const { return answerShape; }
    const MShape* getMultipleChoiceShape() const { return multipleChoiceShape; }
    int getAlwaysShowWorkShape() const { return alwaysShowWorkShape; }
    int getStillShowAnswerWithWorkShape() const { return stillShowAnswerWithWorkShape; }
    bool hasGraph() const { return graph != nullptr; }
    bool hasNumberLine() const { return numberLine != nullptr; }
    bool hasAnswerGraph() const { return answerGraph != nullptr; }

    bool canEditAsText() const;
    CString getQuestionText() const;
    CString getChoiceText(int position) const;
    // A copy of the answer, in the answer style.
    MMathList getAnswer() const;
    bool answerHasGraph() const { return answerGraphIndex() >= 0; }
    bool answerHasNumberLine() const { return answerNumberLineIndex() >= 0; }
    int answerGraphIndex() const;
    int answerNumberLineIndex() const;
    // The forced grid of choices is narrower than the width.
    bool choiceGridFitsWithin(int width) const;

    // The rows of a painted block: the first line, the figures, the answer
    // shown in context, and the rows of choices (kFirstChoiceRow + r for row
    // r, counted from the top). Painting can be limited to one of them, so
    // that what each row paints can be seen alone; measuring is unchanged.
    enum PaintedRow { kAllRows = -1, kFirstLineRow = 0, kFiguresRow, kAnswerRow, kFirstChoiceRow };
    void setPaintedRow(int row) { paintedRow = row; }
    int getPaintedRow() const { return paintedRow; }
    // Painting can be limited to the labels too (the number with the
    // instruction, each choice's letter and the answer's mark), so that what
    // they paint can be seen apart from what they label.
    void setPaintedLabelsOnly(bool only) { paintedLabelsOnly = only; }
    bool getPaintedLabelsOnly() const { return paintedLabelsOnly; }

    // --- the question's own operations -------------------------------------------
    // Also moves the correct choice to a random shown position.
    int setNumChoicesShown(int n) override;
    void invalidateLayout() override;
    bool isRejected() const override;
    bool containsNodeKind(int kind) const override;
    bool containsShape() const override;
    void shuffleChoices(bool firstShuffle) override;
    MQuestionBlock measureBody(QPainter* painter, const MQuestionLayoutOptions& options) const override;
    void placeTrailingSpace(MQuestionBlock& block) const override;
    void paint(QPainter* painter, const MIntPoint& topLeft, const MQuestionBlock& block) const override;
    MAnswerEntryBlock measureEntry(QPainter* painter) const override;
    void paintEntry(QPainter* painter, const MIntPoint& topLeft, const MAnswerEntryBlock& entry) const override;
    std::unique_ptr<MQuestion> clone() const override;
    MOrrelQuestionRecord* makeExportRecord() const override;
    void inspect() override;
    void packComparisonForms() override;
    // The special options in use, in the inspection window's order.
    QStringList specialOptionsInUse() const;

    void Serialize(CArchive& ar) override;

    // The most passes a scramble that must move the answer makes before it
    // moves it by hand.
    static constexpr int kMaxScramblePasses = 1000;

private:
    void deleteFigures();
    void copyContentFrom(const MExpQuestion& other);
    void swapChoices(int a, int b);
    // Drops made choices that would stack beyond the printable page height.
    void fitChoicesOnPage();
    // What choice i shows: its content, or "None of these".
    MMathList shownChoice(int position) const;
    bool setChoiceChecked(int position, const MMathList& list, bool correct, bool byHash);
    // Whether the list may stand at the position: false above 4 or where it
    // equals a choice at a lower position (by hash when asked).
    bool choiceFits(int position, const MMathList& list, bool byHash) const;
    // Marks the position's choice as stored (the correct one when marked).
    void choiceStored(int position, bool correct);
    bool hasPictureAttachments() const;

    // The arrangements of the shown choices (mexpquestion_layout.cpp): each
    // layout fills the positions and size and says whether it fits.
    struct ChoiceLayout;
    void measureChoiceItems(QPainter* painter, ChoiceLayout& layout) const;
    bool layoutChoicesOnOneLine(ChoiceLayout& layout, const MIntPoint& start, int available) const;
    bool layoutChoiceGrid(ChoiceLayout& layout, const MIntPoint& start, int available, bool forced) const;
    bool layoutChoiceRows(ChoiceLayout& layout, int firstRow, int secondRow, const MIntPoint& start,
                          int available, bool forced) const;
    // Whether painting draws the row (every row unless one is chosen).
    bool paintsRow(int row) const { return paintedRow == kAllRows || paintedRow == row; }
    void drawChoiceItem(QPainter* painter, int position, const MIntPoint& baseline, const MIntPoint& contentAt) const;
    const MMathList& shownContent(int position, MMathList& noneOfThese) const;
    // The same, to be measured in place (its extents are cached on it).
    MMathList& shownContent(int position, MMathList& noneOfThese);
    // The first line's label: the number (when shown and counted) and the instruction.
    QString lineLabel(bool showNumber) const;
    QString numberLabel(bool showNumber) const;
    // The answer-sheet entry's text, and the list drawn after it (or null).
    QString entryText(const MMathList** answer) const;

    MMathList body;
    std::array<MMathList, 5> choices;
    // The graph classes come with their subsystem; until then no question
    // holds one (nothing sets them and reading refuses a stored graph), so
    // these stay null.
    MGraph* graph = nullptr;
    MLineGraph* numberLine = nullptr;
    MGraph* answerGraph = nullptr;
    MShape* workShape = nullptr;
    qint32 alwaysShowWorkShape = 0;
    MShape* answerShape = nullptr;
    MShape* multipleChoiceShape = nullptr;
    MMathList specialFreeResponseAnswer;
    qint32 stillShowAnswerWithWorkShape = 0;
    qint32 correctIndex = 0;
    bool omitChoices = false;
    int paintedRow = kAllRows;
    bool paintedLabelsOnly = false;
};
