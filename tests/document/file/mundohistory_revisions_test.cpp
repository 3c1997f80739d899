// Undo snapshots keep the stored piece of a set whose revisions did not
// move, so every kind of change to a set must move them: otherwise undo and
// redo would give back stale content. Each change below is made in place, as
// the program makes it, on a document already snapshotted; undo must give
// back the bytes from before it and redo those from after it, and the same
// holds for the same change made again on the sets that the undo read anew.

#include "filetesting.h"

#include "fixturetopic.h"
#include "mfixturesumoptions.h"

#include "document/mundohistory.h"
#include "generators/mgeneratorshell.h"
#include "questions/mexpquestion.h"
#include "ui/mgenerateprogress.h"
#include "util/mrandom.h"

#include <functional>

namespace mundohistory_revisions_test {

namespace {

// Fills without the progress dialog for the life of the object.
struct QuietGeneration
{
    QuietGeneration() { setGenerationRunner(nullptr); }
    ~QuietGeneration() { setGenerationRunner(&runGenerateProgress); }
};

// A document registered as the current one (questions and sets reach their
// page through it), holding three fixture sets.
class CurrentSampleDocument : public TestDocument
{
public:
    CurrentSampleDocument()
        : m_previous(MDocument::current())
    {
        MDocument::setCurrent(&document);
        for (int count : { 3, 2, 4 })
            document.appendSet(makeFixtureSet(count));
        document.renumberQuestions();
    }
    ~CurrentSampleDocument() { MDocument::setCurrent(m_previous); }

private:
    MDocument* m_previous;
};

MExpQuestion* expQuestion(MDocument& d, int set, int question)
{
    return dynamic_cast<MExpQuestion*>(d.getSetAt(set)->getQuestionAt(question));
}

// The options dialog of the next edit: a new largest addend, the same count.
void scriptOptionsChange(MScriptedInteraction& script)
{
    script.onDialog([](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        options.m_nMaxAddend = options.m_nMaxAddend == 7 ? 9 : 7;
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
}

// Bytes that show every stored field of the document and its sets, with
// the sets showing their answers as the document does (as undo leaves them).
QByteArray storedState(MDocument& d)
{
    d.setAnswersRevealed(d.answersRevealed());
    return d.toExportBytes();
}

struct Change
{
    const char* name;
    std::function<void(MDocument&)> make;
};

} // namespace

TEST(UndoRevisionsTest, EveryKindOfChangeToASetIsUndoneAndRedone)
{
    QuietGeneration quiet;
    threadSrand(4321);
    const Change changes[] = {
        // Questions.
        { "a question's trailing space", [](MDocument& d) { d.getSetAt(1)->getQuestionAt(0)->addTrailingSpace(90); } },
        { "a question's type", [](MDocument& d) {
              MQuestion* q = d.getSetAt(1)->getQuestionAt(1);
              q->setQuestionType(q->getQuestionType() == kQuestionFreeResponse ? kQuestionMultipleChoice
                                                                                : kQuestionFreeResponse);
          } },
        { "a question's choices shown", [](MDocument& d) {
              MQuestion* q = d.getSetAt(2)->getQuestionAt(0);
              q->setNumChoicesShown(q->getNumChoicesShown() == 3 ? 4 : 3);
          } },
        { "a question's letters", [](MDocument& d) {
              MQuestion* q = d.getSetAt(0)->getQuestionAt(2);
              MChoiceLetters letters = q->getChoiceLetters();
              letters[0] = letters[0] == 'A' ? 'F' : 'A';
              q->setChoiceLetters(letters);
          } },
        { "a question's choices scrambled", [](MDocument& d) {
              // A scramble may give the same order back; the answer's place tells.
              MExpQuestion* q = expQuestion(d, 2, 1);
              const int correct = q->getCorrectIndex();
              for (int i = 0; i < 100 && q->getCorrectIndex() == correct; ++i)
                  q->shuffleChoices(false);
          } },
        { "a question edited as text", [](MDocument& d) {
              // As the custom question editor gives an edited question its content.
              MExpQuestion* q = expQuestion(d, 0, 0);
              MExpQuestion* other = expQuestion(d, 2, q == expQuestion(d, 2, 3) ? 2 : 3);
              q->setQuestion(other->bodyList());
              MMathList choice;
              other->getChoice(1, choice);
              q->setChoice(1, choice, false);
              q->setLastModified(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
          } },
        { "a question marked uncounted", [](MDocument& d) {
              MQuestion* q = d.getSetAt(1)->getQuestionAt(0);
              q->setCounted(!q->isCounted());
              d.renumberQuestions();
          } },
        { "a question regenerated", [](MDocument& d) {
              d.getSetAt(0)->regenerateQuestion(d.getSetAt(0)->getQuestionAt(1));
          } },
        { "a question replaced", [](MDocument& d) {
              MGenerator* set = d.getSetAt(2);
              MQuestion* made = set->makeValidQuestion();
              if (!set->replaceQuestion(set->getQuestionAt(3), made))
                  delete made;
          } },
        { "a question removed", [](MDocument& d) {
              MGenerator* set = d.getSetAt(2);
              if (set->getQuestionCount() > 1)
                  set->removeQuestion(set->getQuestionAt(0));
              else
                  set->acceptQuestion(set->makeValidQuestion());
              d.renumberQuestions();
          } },
        { "two questions swapped", [](MDocument& d) {
              MGenerator* set = d.getSetAt(0);
              set->swapQuestions(set->getQuestionAt(0), set->getQuestionAt(2));
              d.renumberQuestions();
          } },
        { "a question moved", [](MDocument& d) {
              MGenerator* set = d.getSetAt(2);
              set->moveQuestion(set->getQuestionAt(0), set->getQuestionAt(set->getQuestionCount() - 1));
              d.renumberQuestions();
          } },
        // Sets.
        { "a set's trailing space", [](MDocument& d) { d.getSetAt(1)->addTrailingSpace(45); } },
        { "a set's directions", [](MDocument& d) {
              MGenerator* set = d.getSetAt(1);
              set->setCustomDirections(CString(set->usesCustomDirections() ? "Add." : "Add them."));
          } },
        { "a set's question type", [](MDocument& d) {
              MGenerator* set = d.getSetAt(0);
              set->setQuestionType(set->getQuestionType() == kQuestionFreeResponse ? kQuestionMultipleChoice
                                                                                    : kQuestionFreeResponse);
          } },
        { "a set's questions scrambled", [](MDocument& d) {
              d.getSetAt(2)->scrambleQuestions();
              d.renumberQuestions();
          } },
        { "a set's start number", [](MDocument& d) {
              MGenerator* set = d.getSetAt(1);
              set->setStartNumber(set->getStartNumber() + 10);
          } },
        { "a set's options edited and its questions made again", [](MDocument& d) {
              MScriptedInteraction script;
              scriptOptionsChange(script);
              d.getSetAt(1)->edit(1, 0, -1, QStringLiteral("Add && Continue"));
          } },
        { "a set regenerated", [](MDocument& d) { d.regenerateAll(false); } },
        { "a set moved", [](MDocument& d) {
              d.moveSet(0, d.getSetCount() - 1);
              d.renumberQuestions();
          } },
        { "a set removed", [](MDocument& d) {
              if (d.getSetCount() > 1)
                  delete d.takeSetAt(1);
              else
                  d.appendSet(makeFixtureSet(2));
              d.renumberQuestions();
          } },
        // The whole document.
        { "every question's type", [](MDocument& d) {
              d.setQuestionType(d.getQuestionType() == kQuestionFreeResponse ? kQuestionMultipleChoice
                                                                             : kQuestionFreeResponse);
          } },
        { "every question's trailing space", [](MDocument& d) {
              d.setTrailingSpaceAll(d.commonTrailingSpace() == 300 ? 400 : 300);
          } },
        { "every question's choices shown", [](MDocument& d) { d.setNumChoicesShownAll(3); } },
        { "a version prepared", [](MDocument& d) { d.prepareVersion(2 | 4 | 16); } },
        { "questions consolidated", [](MDocument& d) {
              d.appendSet(makeFixtureSet(1));
              d.consolidateQuestionSets();
              d.renumberQuestions();
          } },
        { "the pages respaced", [](MDocument& d) {
              d.setTrailingSpaceAll(100);
              d.respaceAllPages(0);
          } },
        { "the start number", [](MDocument& d) {
              d.setStartNumber(d.startNumber() + 3);
              d.renumberQuestions();
          } },
        { "the columns", [](MDocument& d) { d.setNumColumns(d.numColumns() == 1 ? 2 : 1); } },
        { "a file merged", [](MDocument& d) {
              TestDocument source;
              fillSampleDocument(*source);
              // Undo never changes whether answers are shown, which a file says too.
              source->setAnswersRevealed(d.answersRevealed());
              ASSERT_TRUE(serializeFrom(d, savedBytes(*source)));
              d.renumberQuestions();
          } },
    };

    for (const Change& change : changes) {
        CurrentSampleDocument doc;
        const QByteArray before = storedState(*doc);
        MUndoHistory history(&doc.document);
        history.reset();
        // The layout measures and places every question first, as the
        // window does: that alone changes nothing that is stored.
        doc->countPages(MAnswerSheet::All);
        change.make(*doc);
        doc->setModified(true);
        history.save();
        const QByteArray after = storedState(*doc);
        ASSERT_TRUE(after != before) << change.name;

        ASSERT_TRUE(history.undo()) << change.name;
        EXPECT_TRUE(storedState(*doc) == before) << change.name;
        ASSERT_TRUE(history.redo()) << change.name;
        EXPECT_TRUE(storedState(*doc) == after) << change.name;

        // The same change again, on the sets the redo read anew.
        change.make(*doc);
        history.save();
        const QByteArray again = storedState(*doc);
        ASSERT_TRUE(history.undo()) << change.name;
        EXPECT_TRUE(storedState(*doc) == after) << change.name;
        ASSERT_TRUE(history.redo()) << change.name;
        EXPECT_TRUE(storedState(*doc) == again) << change.name;
    }
    flushDeferredDeletes();
}

// What a snapshot may keep: a set that only was laid out, painted or stored
// keeps its piece; a set copied, or read from the bytes of another, does not
// share the revisions of the set it came from.
TEST(UndoRevisionsTest, LayingOutAndStoringMoveNoRevision)
{
    CurrentSampleDocument doc;
    const MDocumentSnapshot first = doc->toSnapshot(nullptr);
    ASSERT_EQ(first.sets.size(), 3);
    ASSERT_EQ(first.revisions.size(), 3);
    doc->countPages(MAnswerSheet::All);
    doc->toExportBytes();
    doc->getSetAt(1)->getQuestionAt(0)->addTrailingSpace(10);
    const MDocumentSnapshot second = doc->toSnapshot(&first);
    // Kept by revision, not stored again and found equal.
    EXPECT_EQ(second.revisions.at(0), first.revisions.at(0));
    EXPECT_EQ(second.revisions.at(2), first.revisions.at(2));
    EXPECT_NE(second.revisions.at(1), first.revisions.at(1));
    EXPECT_EQ(second.sets.at(0).constData(), first.sets.at(0).constData());
    EXPECT_NE(second.sets.at(1), first.sets.at(1));
    EXPECT_EQ(second.sets.at(2).constData(), first.sets.at(2).constData());

    MGenerator* set = doc->getSetAt(0);
    const MExpQuestion* question = expQuestion(*doc, 0, 0);
    const MExpQuestion copy(*question);
    EXPECT_NE(copy.getContentRevision(), question->getContentRevision());
    std::unique_ptr<MFixtureSumGenerator> twin(newFixtureSet());
    twin->copyFrom(*set);
    EXPECT_NE(twin->getContentRevision(), set->getContentRevision());
    twin.reset();
    flushDeferredDeletes();
}

} // namespace mundohistory_revisions_test
