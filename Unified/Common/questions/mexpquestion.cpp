/*
 * Holds a question whose body and five choices are lists of math objects, together with the
 * figures it owns, from building through shuffling to saving. The body and shapes are set first
 * and then the choices from 0 to 4, because storing the last one measures everything against the
 * page and may drop choices at the end. Choosing the shown count and shuffling move the choices,
 * and correctIndex moves with the right one. Changes take a new content revision, and those that
 * affect drawing also clear layoutValid. Figures are raw pointers, so copying, replacing and
 * loading delete the old ones explicitly.
 */
#include "mexpquestion.h"

#include "mdocumentcontext.h"
#include "mdocumentpreferences.h"
#include "mscratchpainter.h"
#include "questionshapes.h"

#include "foundation/carchive.h"
#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"
#include "geometry/mshape.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/textrun.h"

#include <QCoreApplication>

// The question base has no record of its own, so the record names the
// nearest registered ancestor and class tests along the chain still hold.
M_IMPLEMENT_SERIAL(MExpQuestion, CObject, 1)

const char* const MExpQuestion::kNoneOfTheseText = QT_TRANSLATE_NOOP("MExpQuestion", "None of these");

namespace {

// Versions of the stored form that added fields.
constexpr qint32 kVersionWithShapes = 2;
// A version 2 record ends with the answer shape; version 3 adds the multiple-choice shape and the
// special answer, version 4 one more flag.
constexpr qint32 kVersionWithSpecialAnswer = 3;
constexpr qint32 kVersionWithStillShowAnswer = 4;

// Fitting the choices on a page: the space above the first choice, the
// space a work shape shown with them takes beyond its height, and the gap
// between stacked choices.
constexpr int kChoicesTopGap = 85;
constexpr int kWorkShapeGaps = 225;
constexpr int kStackedChoiceGap = 20;

// The content of an unset body or choice: a list holding the expression 0, not an empty list.
MMathList zeroList()
{
    return MMathList(MMathObject(MExpression(0)));
}

// Graphs are not built yet: a stored graph cannot be read.
void readNoGraph(CArchive& ar)
{
    // A zero flag stands for no graph and is all that is read. Any other value must stop the load,
    // since the graph's data would otherwise be taken for the fields that follow.
    qint32 flag = 0;
    ar.readInt32(flag);
    if (flag != 0)
        throw MArchiveException(QStringLiteral("A graph in a question cannot be read by this version"));
}

// Gives the position in the list, or -1 when no element has the type.
int firstElementOfType(const MMathList& list, int type)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->type() == type)
            return i;
    }
    return -1;
}

} // namespace

MExpQuestion::MExpQuestion()
{
    reset();
}

// The base is built empty and its fields are copied afterwards. The reset comes first because it
// nulls the figure pointers, which are still uninitialised or default here and which the copying
// overwrites without deleting.
MExpQuestion::MExpQuestion(const MExpQuestion& other)
    : MQuestion()
{
    reset();
    copyBaseFields(other);
    copyContentFrom(other);
}

MExpQuestion& MExpQuestion::operator=(const MExpQuestion& other)
{
    // Without this test, assigning a question to itself would delete the very figures that are
    // about to be copied.
    if (this == &other)
        return *this;
    // Must precede the reset, which only nulls the pointers and would leak the figures.
    deleteFigures();
    reset();
    copyBaseFields(other);
    copyContentFrom(other);
    return *this;
}

MExpQuestion::~MExpQuestion()
{
    deleteFigures();
}

std::unique_ptr<MQuestion> MExpQuestion::clone() const
{
    return std::make_unique<MExpQuestion>(*this);
}

// Nulls each pointer after the delete, so a second call, or the destructor after a load that threw
// halfway, finds nothing to delete twice.
void MExpQuestion::deleteFigures()
{
    delete graph;
    delete numberLine;
    delete answerGraph;
    graph = answerGraph = nullptr;
    numberLine = nullptr;
    delete workShape;
    delete answerShape;
    delete multipleChoiceShape;
    workShape = answerShape = multipleChoiceShape = nullptr;
}

// Everything that drawing reads is copied: the export draws its pictures
// from copies.
void MExpQuestion::copyContentFrom(const MExpQuestion& other)
{
    // The figure pointers must be null on entry, since they are overwritten without a delete; both
    // callers reset first. Each figure is duplicated, so the two questions can be changed and
    // destroyed independently.
    if (other.graph)
        graph = new MGraph(*other.graph);
    if (other.numberLine)
        numberLine = new MLineGraph(*other.numberLine);
    if (other.answerGraph)
        answerGraph = new MGraph(*other.answerGraph);
    workShape = copyQuestionShape(other.workShape);
    // Kept without a work shape too: the export reads it alone.
    alwaysShowWorkShape = other.alwaysShowWorkShape;
    answerShape = copyQuestionShape(other.answerShape);
    multipleChoiceShape = copyQuestionShape(other.multipleChoiceShape);
    specialFreeResponseAnswer = other.specialFreeResponseAnswer;
    stillShowAnswerWithWorkShape = other.stillShowAnswerWithWorkShape;
    body = other.body;
    choices = other.choices;
    correctIndex = other.correctIndex;
    paintedRow = other.paintedRow;
    paintedLabelsOnly = other.paintedLabelsOnly;
}

// Must not be called while the question still owns figures: their pointers are overwritten here,
// not deleted.
void MExpQuestion::reset()
{
    MQuestion::reset();
    body = zeroList();
    // The figures were deleted (or never made) by the caller.
    graph = answerGraph = nullptr;
    numberLine = nullptr;
    workShape = answerShape = multipleChoiceShape = nullptr;
    omitChoices = false;
    alwaysShowWorkShape = 0;
    stillShowAnswerWithWorkShape = 0;
    resetChoices();
}

// Puts zero into all five choices and marks the first as correct; the body and the figures stay.
void MExpQuestion::resetChoices()
{
    markContentChanged();
    for (MMathList& choice : choices)
        choice = zeroList();
    correctIndex = 0;
    layoutValid = 0;
}

// --- building ------------------------------------------------------------------

bool MExpQuestion::setQuestion(const MMathList& list)
{
    markContentChanged();
    body = list;
    layoutValid = 0;
    return true;
}

// Takes over the list's content instead of copying it, for callers that no longer need theirs.
bool MExpQuestion::setQuestion(MMathList&& list)
{
    markContentChanged();
    body = std::move(list);
    layoutValid = 0;
    return true;
}

// False means that the position is outside 0 to 4 or that an earlier choice is equal; the question
// and its revision are then unchanged, and the caller can try another choice.
bool MExpQuestion::setChoice(int position, const MMathList& list, bool correct)
{
    return setChoiceChecked(position, list, correct, false);
}

bool MExpQuestion::setChoice(int position, MMathList&& list, bool correct)
{
    // The check must come before the move, so that a refused list still belongs to the caller
    // intact.
    if (!choiceFits(position, list, false))
        return false;
    markContentChanged();
    choices[position] = std::move(list);
    choiceStored(position, correct);
    return true;
}

bool MExpQuestion::setChoiceObject(int position, const MMathObject& object, bool correct)
{
    // The list of one object is made anyway; the choice takes it.
    return setChoice(position, MMathList(object), correct);
}

bool MExpQuestion::setChoiceObject(int position, MMathObject&& object, bool correct)
{
    return setChoice(position, MMathList(std::move(object)), correct);
}

// Detects duplicates by hash instead of by isEqual, so two different objects with the same hash
// count as duplicates.
bool MExpQuestion::setChoiceObjectByHash(int position, const MMathObject& object, bool correct)
{
    return setChoiceChecked(position, MMathList(object), correct, true);
}

// Compares only with the choices before this position, so they should be set in ascending order.
// For position 2 only choices 0 and 1 are looked at. If position 3 were set before 1, a choice of
// 0 would be refused, because the unset choice 1 still holds the zero list.
bool MExpQuestion::choiceFits(int position, const MMathList& list, bool byHash) const
{
    if (position < 0 || position > 4)
        return false;
    // Computed once here rather than in each turn of the loop, and only when hashes are compared.
    const int hash = byHash ? list.getHash() : 0;
    for (int i = 0; i < position; ++i) {
        if (byHash ? choices[i].getHash() == hash : choices[i].isEqual(list))
            return false;
    }
    return true;
}

void MExpQuestion::choiceStored(int position, bool correct)
{
    // The index must be set before the fitting below, which never drops the correct choice.
    if (correct)
        correctIndex = position;
    // Position 4 completes the set, so the fit runs once all five are stored. A work shape that
    // should count in it, and its flag, must be set by then.
    if (position == 4)
        fitChoicesOnPage();
    layoutValid = 0;
}

bool MExpQuestion::setChoiceChecked(int position, const MMathList& list, bool correct, bool byHash)
{
    if (!choiceFits(position, list, byHash))
        return false;
    markContentChanged();
    choices[position] = list;
    choiceStored(position, correct);
    return true;
}

// The question keeps its own copy and returns it for further changes. The pointer stays the
// question's property and dies when the shape is replaced or the question is reassigned, reloaded
// or destroyed.
MShape* MExpQuestion::setWorkShape(const MShape& shape)
{
    adoptWorkShape(copyQuestionShape(&shape));
    return workShape;
}

MShape* MExpQuestion::setAnswerShape(const MShape& shape)
{
    adoptAnswerShape(copyQuestionShape(&shape));
    return answerShape;
}

// Takes ownership of the shape and deletes the previous one; null just removes it. The revision
// moves even for the same pointer, so a shape edited in place and handed back counts as a change.
void MExpQuestion::adoptWorkShape(MShape* shape)
{
    markContentChanged();
    // Deleting first would destroy the shape that is being kept.
    if (shape == workShape)
        return;
    delete workShape;
    workShape = shape;
    layoutValid = 0;
}

void MExpQuestion::adoptAnswerShape(MShape* shape)
{
    markContentChanged();
    if (shape == answerShape)
        return;
    // The old shape goes only after the test above has shown that it is a different object.
    delete answerShape;
    answerShape = shape;
    layoutValid = 0;
}

void MExpQuestion::setAlwaysShowWorkShape(int show)
{
    markContentChanged();
    alwaysShowWorkShape = show;
    layoutValid = 0;
}

void MExpQuestion::setInstructionText(const char* utf8)
{
    markContentChanged();
    // A null pointer counts as an empty text.
    instructionText = CString(utf8 ? utf8 : "");
    layoutValid = 0;
}

void MExpQuestion::setSpecialFreeResponseAnswer(const MMathList& list)
{
    markContentChanged();
    specialFreeResponseAnswer = list;
    layoutValid = 0;
}

void MExpQuestion::setStillShowAnswerWithWorkShape(int show)
{
    markContentChanged();
    stillShowAnswerWithWorkShape = show;
}

// --- readers -------------------------------------------------------------------

bool MExpQuestion::getChoice(int position, MMathList& list) const
{
    // Any of the five stored choices can be read, including those beyond numChoices.
    if (position < 0 || position > 4)
        return false;
    list = choices[position];
    return true;
}

// All five choices must be representable as text, not only the shown ones; a graph, a number line
// or a work shape rules out editing at once.
bool MExpQuestion::canEditAsText() const
{
    if (graph || numberLine || workShape)
        return false;
    if (!body.isTextRepresentable(1))
        return false;
    for (const MMathList& choice : choices) {
        if (!choice.isTextRepresentable(1))
            return false;
    }
    return true;
}

CString MExpQuestion::getQuestionText() const
{
    if (!body.isTextRepresentable(1))
        return CString(QCoreApplication::translate("MExpQuestion", "This question can not be manually edited."));
    return body.toSourceText();
}

CString MExpQuestion::getChoiceText(int position) const
{
    if (position < 0 || position > 4)
        return CString(QCoreApplication::translate("MExpQuestion", "Internal error 75"));
    if (!choices[position].isTextRepresentable(1))
        return CString(QCoreApplication::translate("MExpQuestion", "This choice can not be manually edited."));
    // A position from numChoices to 4 gives an empty text, but only after the test above: a stored
    // choice there that has no text form still gives the message.
    if (position < numChoices)
        return choices[position].toSourceText();
    return CString();
}

MMathList MExpQuestion::getAnswer() const
{
    // The special answer replaces the correct choice only for a free-response question that has a
    // multiple-choice shape, and not when work and answer shapes are both present. An empty
    // special answer counts as none.
    const bool special = specialFreeResponseAnswer.count() > 0 && questionType == kQuestionFreeResponse
        && multipleChoiceShape && !(workShape && answerShape);
    MMathList answer = special ? specialFreeResponseAnswer : choices[correctIndex];
    // Styles the local copy, so the stored choice keeps its own look.
    answer.setAnswerStyle();
    return answer;
}

// The result is a position inside the correct choice's list, or -1 when that choice holds no
// graph; it is not a choice number.
int MExpQuestion::answerGraphIndex() const
{
    return firstElementOfType(choices[correctIndex], kMathObjectGraph);
}

int MExpQuestion::answerNumberLineIndex() const
{
    return firstElementOfType(choices[correctIndex], kMathObjectLineGraph);
}

// The stored choice at the "None of these" position stays untouched underneath; only the returned
// list carries the translated text.
MMathList MExpQuestion::shownChoice(int position) const
{
    if (position == choiceIsNoneOfThese)
        return MMathList(MMathObject(CString(QCoreApplication::translate("MExpQuestion", kNoneOfTheseText))));
    return choices[position];
}

// Work and answer shapes are left out, since fitChoicesOnPage can measure those itself and gives
// up only on the figures listed here.
bool MExpQuestion::hasPictureAttachments() const
{
    return graph || numberLine || answerGraph || multipleChoiceShape;
}

// --- choices -------------------------------------------------------------------

int MExpQuestion::setNumChoicesShown(int n)
{
    const int shown = MQuestion::setNumChoicesShown(n);
    // The base class returned 0, so the answer is not moved.
    if (shown == 0)
        return 0;
    // Places the correct choice at a random shown position, so it cannot end up among the hidden
    // ones. With four shown, correctIndex 0 and p = 2, choices 0 and 2 change places and
    // correctIndex becomes 2.
    const int p = randomInt(0, numChoicesShown - 1);
    swapChoices(p, correctIndex);
    correctIndex = p;
    return shown;
}

void MExpQuestion::swapChoices(int a, int b)
{
    markContentChanged();
    if (a == b)
        return;
    // Three moves through a temporary list exchange the contents without copying them. The indices
    // are left alone; callers must update correctIndex themselves.
    MMathList held;
    held.takeFrom(choices[a]);
    choices[a].takeFrom(choices[b]);
    choices[b].takeFrom(held);
}

// Shuffles only the shown choices. When the preference asks for it, a later shuffle repeats until
// the correct choice has left its old position; the first shuffle may leave it there.
void MExpQuestion::shuffleChoices(bool firstShuffle)
{
    markContentChanged();
    const int remembered = correctIndex;
    // With fewer than two shown choices, or a correct one that is not shown, no shuffle could move
    // the answer and the repetition would be pointless.
    const bool mustMove = !firstShuffle && documentPreferences().scrambleAlwaysChangesAnswer()
        && numChoicesShown >= 2 && remembered < numChoicesShown;
    // Each index follows the choice it marks as the choices move.
    auto follow = [](qint32& index, int i, int j) {
        if (index == i)
            index = j;
        else if (index == j)
            index = i;
    };
    for (int pass = 0;; ++pass) {
        for (int i = 0; i <= numChoicesShown - 2; ++i) {
            // Picks from the places not yet settled, i itself included: with four shown and i = 1,
            // j is 1, 2 or 3. The remainder is never taken by zero, as i stops two short of the
            // count.
            const int j = i + threadRand() % (numChoicesShown - i);
            swapChoices(i, j);
            // If the correct choice is at 2 and places 0 and 2 are exchanged, correctIndex becomes
            // 0; an index that names neither place stays.
            follow(correctIndex, i, j);
            follow(choiceIsNoneOfThese, i, j);
        }
        if (!mustMove || correctIndex != remembered)
            break;
        // Bounds the repetition, since chance alone could return the answer to its place again and
        // again.
        if (pass + 1 >= kMaxScramblePasses) {
            // Past the cap the answer moves to its neighbour, so the promise
            // that it changes still holds.
            const int other = remembered == 0 ? 1 : remembered - 1;
            // The neighbour is shown too: mustMove guarantees at least two shown choices, so 1
            // exists for 0, and any other position has one before it.
            swapChoices(remembered, other);
            follow(correctIndex, remembered, other);
            follow(choiceIsNoneOfThese, remembered, other);
            break;
        }
    }
    layoutValid = 0;
}

// Adds up the height of the body, a shown work shape and the stacked choices, and drops the
// choices from the first one that reaches the page height. It does nothing for questions with
// picture attachments or without a usable page.
void MExpQuestion::fitChoicesOnPage()
{
    markContentChanged();
    if (hasPictureAttachments())
        return;
    const MDocumentContext* document = currentDocumentContext();
    if (!document)
        return;
    const int pageHeight = document->getPrintableSize().height();
    // A document without a page yet (or with margins that leave none) says
    // nothing about what fits.
    if (pageHeight <= 0)
        return;

    // Measuring needs a painter but no visible output, so a scratch one is used.
    MScratchPainter scratch;
    QPainter* painter = scratch.painter();
    const int bodyHeight = body.measure(painter).height();
    int total = bodyHeight + kChoicesTopGap;
    // The shape's gaps replace the top gap instead of adding to it: a body of 1000 gives 1085
    // alone, but 3225 with shapes 2000 high.
    if (workShape && alwaysShowWorkShape)
        total = bodyHeight + combinedShapeSize(workShape, answerShape).height() + kWorkShapeGaps;

    const QFont font = defaultFont();
    MIntPoint origin(0, 0);
    // The label "A)" is measured once and stands for the labels of all choices.
    const MTextExtent label = drawTextRun(painter, font, QStringLiteral("A)"), origin, 1);
    for (int i = 0; i < numChoices; ++i) {
        // The choice itself is measured, not a copy, so the layout finds it measured.
        MMathList none;
        MMathList& shown = shownContent(i, none);
        // A row's height comes from label and choice side by side; each row after the first also
        // adds the gap between choices.
        total += MTextExtent::beside(label, shown.measure(painter)).height() + (i > 0 ? kStackedChoiceGap : 0);
        // At least two choices remain and the correct one is never dropped. If the height is
        // reached at i = 2 with correctIndex 3, the loop goes on and cuts at 4 at the earliest,
        // keeping choices 0 to 3; with correctIndex 4 nothing is cut.
        if (i >= 2 && i > correctIndex && total >= pageHeight) {
            numChoices = i;
            // The shown count may not exceed the choices that are left. Lowering it can also move
            // the correct choice to a new random place.
            if (numChoicesShown > i)
                setNumChoicesShown(i);
            layoutValid = 0;
            return;
        }
    }
    // Trailing space only shrinks, to what the page has left: with a height of 15000, a total of
    // 14000 and a trailing space of 1440, it becomes 1000.
    if (questionType == kQuestionMultipleChoice && total <= pageHeight && pageHeight - total < trailingSpace)
        trailingSpace = pageHeight - total;
}

// --- queries -------------------------------------------------------------------

bool MExpQuestion::isRejected() const
{
    if (body.hasError() || specialFreeResponseAnswer.hasError())
        return true;
    for (const MMathList& choice : choices) {
        if (choice.hasError())
            return true;
    }
    return shapeHasInvalidLabel(workShape) || shapeHasInvalidLabel(answerShape)
        || shapeHasInvalidLabel(multipleChoiceShape);
}

// Looks at the stored lists and the shape labels, so a choice hidden or replaced by "None of
// these" still counts.
bool MExpQuestion::containsNodeKind(int kind) const
{
    if (body.containsNodeKind(kind) || specialFreeResponseAnswer.containsNodeKind(kind))
        return true;
    for (const MMathList& choice : choices) {
        if (choice.containsNodeKind(kind))
            return true;
    }
    return shapeLabelsContainNodeKind(workShape, kind) || shapeLabelsContainNodeKind(answerShape, kind)
        || shapeLabelsContainNodeKind(multipleChoiceShape, kind);
}

bool MExpQuestion::containsShape() const
{
    if (body.containsShape() || specialFreeResponseAnswer.containsShape())
        return true;
    for (const MMathList& choice : choices) {
        if (choice.containsShape())
            return true;
    }
    // Attached shapes count only when they have strokes; shapes inside the lists are asked about
    // above.
    return shapeHasStrokes(workShape) || shapeHasStrokes(answerShape) || shapeHasStrokes(multipleChoiceShape);
}

void MExpQuestion::packComparisonForms()
{
    body.packStandardForms();
    for (MMathList& choice : choices)
        choice.packStandardForms();
    specialFreeResponseAnswer.packStandardForms();
}

// Drops measurements at every level, in the lists, the shape labels and the question itself, so
// that nothing measured earlier survives into the next layout. It also takes a new content
// revision.
void MExpQuestion::invalidateLayout()
{
    markContentChanged();
    body.invalidateLayout(1);
    for (MMathList& choice : choices)
        choice.invalidateLayout(1);
    specialFreeResponseAnswer.invalidateLayout(1);
    resetShapeLabels(workShape);
    resetShapeLabels(answerShape);
    resetShapeLabels(multipleChoiceShape);
    layoutValid = 0;
}

// --- archive -------------------------------------------------------------------

void MExpQuestion::Serialize(CArchive& ar)
{
    // The base part comes first in both directions. The reading half below must follow the order
    // of the writing half exactly, as the fields carry no names or lengths of their own.
    MQuestion::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        body.Serialize(ar);
        // All five choices are stored, whatever numChoices is, so the reader needs no count.
        for (MMathList& choice : choices)
            choice.Serialize(ar);
        ar.writeInt32(correctIndex);
        // Graph, number line and answer graph: none can be held yet.
        ar.writeInt32(0);
        ar.writeInt32(0);
        ar.writeInt32(0);
        writeQuestionShape(ar, workShape);
        // The flag is written only behind a shape, and the reader skips it under the same
        // condition.
        if (workShape)
            ar.writeInt32(alwaysShowWorkShape);
        writeQuestionShape(ar, answerShape);
        writeQuestionShape(ar, multipleChoiceShape);
        specialFreeResponseAnswer.Serialize(ar);
        ar.writeInt32(stillShowAnswerWithWorkShape);
        return;
    }

    qint32 version = 0;
    ar.readInt32(version);
    // A newer form is refused before the figures are deleted or any of the fields below are read.
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    // Frees and nulls the old figures, so the shapes read below leak nothing and those an older
    // record lacks stay null.
    deleteFigures();
    body.Serialize(ar);
    for (MMathList& choice : choices)
        choice.Serialize(ar);
    ar.readInt32(correctIndex);
    // The index picks one of the five choices.
    if (correctIndex < 0 || correctIndex > 4)
        throw MArchiveException(QStringLiteral("A stored question marks no choice as correct"));
    readNoGraph(ar);
    readNoGraph(ar);
    readNoGraph(ar);
    // What older versions lack keeps the values of a fresh question.
    alwaysShowWorkShape = 0;
    specialFreeResponseAnswer.clear();
    stillShowAnswerWithWorkShape = 0;
    if (version >= kVersionWithShapes) {
        // A stored work shape is followed by its "always show" flag.
        workShape = readQuestionShape(ar);
        if (workShape)
            ar.readInt32(alwaysShowWorkShape);
        answerShape = readQuestionShape(ar);
    }
    // Each newer block follows the older ones, so an older record simply ends earlier. A version 2
    // record skips this block and the next, leaving the special answer empty and the flag 0.
    if (version >= kVersionWithSpecialAnswer) {
        multipleChoiceShape = readQuestionShape(ar);
        specialFreeResponseAnswer.Serialize(ar);
    }
    if (version >= kVersionWithStillShowAnswer)
        ar.readInt32(stillShowAnswerWithWorkShape);
    layoutValid = 0;
}
