// The undo history of whole-document snapshots: stack movements, what a
// restore keeps (answers shown or hidden) and marks (modified), its silence
// towards the document's observers, and a snapshot that cannot be read.

#include "filetesting.h"

#include "document/mundohistory.h"
#include "ui/mundoredowindow.h"

namespace mundohistory_test {

namespace {

// A document registered as the current one for its lifetime.
class CurrentTestDocument : public TestDocument
{
public:
    CurrentTestDocument()
        : m_previous(MDocument::current())
    {
        MDocument::setCurrent(&document);
    }
    ~CurrentTestDocument() { MDocument::setCurrent(m_previous); }

private:
    MDocument* m_previous;
};

// One change as the program makes it: change, renumber, mark modified.
void addSet(MDocument& document, int count)
{
    document.appendSet(makeFixtureSet(count));
    document.renumberQuestions();
    document.setModified(true);
}

QList<int> setSizes(const MDocument& document)
{
    QList<int> sizes;
    for (int i = 0; i < document.getSetCount(); ++i)
        sizes << document.getSetAt(i)->getQuestionCount();
    return sizes;
}

class UndoHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc->appendSet(makeFixtureSet(1));
        history.reset();
    }
    void TearDown() override { flushDeferredDeletes(); }

    TestDocument doc;
    MUndoHistory history { &doc.document };
    MScriptedInteraction user;
};

} // namespace

TEST_F(UndoHistoryTest, ChangesUndosAndRedosMoveStatesBetweenTheStacks)
{
    for (int count : { 2, 3, 4 }) {
        addSet(*doc, count);
        history.save();
    }
    EXPECT_EQ(history.undoCount(), 3);
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2, 3, 4 }));

    const QList<QList<int>> afterUndo = { { 1, 2, 3 }, { 1, 2 }, { 1 } };
    for (const QList<int>& expected : afterUndo) {
        EXPECT_TRUE(history.undo());
        EXPECT_EQ(setSizes(*doc), expected);
    }
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.redoCount(), 3);

    EXPECT_TRUE(history.redo());
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2 }));
    // One state behind the current one and two ahead of it: with the
    // current state, two to step back through and two to step forward to.
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(history.redoCount(), 2);
    EXPECT_TRUE(history.hasCurrentState());
}

TEST_F(UndoHistoryTest, ChangeAfterAnUndoClearsTheRedoSteps)
{
    addSet(*doc, 2);
    history.save();
    addSet(*doc, 3);
    history.save();
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(history.redoCount(), 1);
    addSet(*doc, 5);
    history.save();
    EXPECT_EQ(history.redoCount(), 0);
    EXPECT_EQ(history.undoCount(), 2);
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2, 5 }));
}

TEST_F(UndoHistoryTest, UndoRestoresHeadingAndPageSettingsSilentlyAndMarksModified)
{
    const MHeading before = doc->heading();
    MHeading heading = before;
    heading.title2 = "Changed";
    doc->setHeading(heading);
    doc->setPaperSizeCode(0);
    doc->setOrientation(1);
    doc->setMargins(1, 2, 3, 4);
    doc->setNumColumns(1);
    doc->setModified(false);
    history.save();

    int emitted = 0;
    QObject::connect(&doc.document, &MDocument::changed, [&emitted] { ++emitted; });
    QObject::connect(&doc.document, &MDocument::paperChanged, [&emitted] { ++emitted; });
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(doc->signalsBlocked());
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(doc->heading(), before);
    EXPECT_EQ(doc->paperSizeCode(), documentPreferences().defaultPaperSizeCode());
    EXPECT_EQ(doc->orientation(), documentPreferences().defaultPaperOrientation());
    EXPECT_EQ(doc->margins(), documentPreferences().defaultMargins());
    EXPECT_EQ(doc->numColumns(), 2);
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1 }));
}

TEST_F(UndoHistoryTest, UndoAndRedoKeepWhetherAnswersAreShown)
{
    doc->setAnswersRevealed(false);
    history.reset();
    doc->toggleAnswers();
    addSet(*doc, 2);
    history.save();
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(doc->answersRevealed());
    EXPECT_TRUE(doc->getSetAt(0)->getAnswersRevealed());
    EXPECT_TRUE(doc->getSetAt(0)->getQuestionAt(0)->isAnswerRevealed());

    doc->toggleAnswers();
    ASSERT_TRUE(history.redo());
    EXPECT_FALSE(doc->answersRevealed());
    EXPECT_FALSE(doc->getSetAt(1)->getQuestionAt(0)->isAnswerRevealed());
}

TEST_F(UndoHistoryTest, NothingToUndoRightAfterAReset)
{
    doc->setModified(false);
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.redo());
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1 }));

    history.clear();
    addSet(*doc, 2);
    // Without a current state there is nothing to step from either.
    EXPECT_FALSE(history.undo());
    history.save();
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_TRUE(history.hasCurrentState());
}

TEST_F(UndoHistoryTest, SnapshotThatCannotBeReadLeavesTheDocumentAsItWas)
{
    addSet(*doc, 2);
    doc->setModified(false);
    QByteArray broken = history.takeSnapshot();
    broken.chop(broken.size() / 2);
    for (const QByteArray& bytes : { broken, QByteArray("not a snapshot") }) {
        EXPECT_FALSE(history.restoreSnapshot(bytes));
        EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2 }));
        EXPECT_FALSE(doc->isModified());
        EXPECT_FALSE(doc->signalsBlocked());
    }
    EXPECT_EQ(user.shown(), QStringList({ "Corrupted File", "Corrupted File" }));
}

TEST(UndoRedoWindowTest, SlotsFollowTheDocumentsChanges)
{
    CurrentTestDocument doc;
    doc->appendSet(makeFixtureSet(1));
    MUndoRedoWindow window;
    window.resetUndoHistory();
    QObject::connect(&doc.document, &MDocument::changed, &window, &MUndoRedoWindow::saveUndoState);
    addSet(*doc, 2);
    addSet(*doc, 3);
    EXPECT_EQ(window.undoCount(), 2);
    QMetaObject::invokeMethod(&window, "onUndo");
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2 }));
    // The restore itself records no state.
    EXPECT_EQ(window.undoCount(), 1);
    EXPECT_EQ(window.redoCount(), 1);
    QMetaObject::invokeMethod(&window, "onRedo");
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2, 3 }));
    window.clearUndoHistory();
    EXPECT_EQ(window.undoCount(), 0);
    EXPECT_EQ(window.redoCount(), 0);
    flushDeferredDeletes();
}

// The state an undo gives back is the stored state itself, byte for byte,
// as long as the sets show their answers as the document does (as every set
// the program adds does).
TEST_F(UndoHistoryTest, UndoAndRedoGiveBackTheStoredBytes)
{
    doc->setAnswersRevealed(doc->answersRevealed());
    history.reset();
    const QByteArray before = doc->toExportBytes();
    addSet(*doc, 2);
    doc->setAnswersRevealed(doc->answersRevealed());
    history.save();
    const QByteArray changed = doc->toExportBytes();
    ASSERT_NE(changed, before);

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(doc->toExportBytes(), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(doc->toExportBytes(), changed);
}

// Undo keeps the sets as themselves: a set another program wrapped
// read-only comes back as that same wrapper, beside a set of this program,
// and every later undo gives back the same bytes.
TEST_F(UndoHistoryTest, ReadOnlySetsComeBackFromAnUndoAsTheyWere)
{
    MReadOnlyGenerator* sibling = makeSiblingReadOnlySet(2);
    const CString className = sibling->getClassName();
    const CString source = sibling->getSourceProgramName();
    doc->appendSet(sibling);
    doc->renumberQuestions();
    history.reset();
    addSet(*doc, 3);
    history.save();

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2 }));
    auto* restored = dynamic_cast<MReadOnlyGenerator*>(doc->getSetAt(1));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getClassName(), className);
    EXPECT_EQ(restored->getSourceProgramName(), source);
    const QByteArray undone = doc->toExportBytes();
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(setSizes(*doc), QList<int>({ 1, 2, 3 }));
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(doc->toExportBytes(), undone);
}

// A snapshot holds the stored form of every set, and shares it with the
// snapshot before for each set that did not change; read back, it gives the
// sets as they were.
TEST_F(UndoHistoryTest, SnapshotsShareThePiecesOfSetsThatDidNotChange)
{
    struct Case
    {
        const char* change;
        std::function<void(MDocument&)> make;
        // For each set after the change: the earlier piece it shares, or -1.
        QList<int> shared;
    };
    const Case cases[] = {
        { "a question of the middle set", [](MDocument& d) { d.getSetAt(1)->getQuestionAt(0)->setTrailingSpace(77); },
          { 0, -1, 2 } },
        { "the first set removed", [](MDocument& d) { delete d.takeSetAt(0); }, { 1, 2 } },
        { "a set added", [](MDocument& d) { d.appendSet(makeFixtureSet(2)); }, { 0, 1, 2, -1 } },
    };
    for (const Case& c : cases) {
        TestDocument other;
        for (int count : { 1, 2, 3 })
            other->appendSet(makeFixtureSet(count));
        other->renumberQuestions();
        const MDocumentSnapshot before = other->toSnapshot(nullptr);
        ASSERT_EQ(before.sets.size(), 3) << c.change;
        c.make(*other);
        const MDocumentSnapshot after = other->toSnapshot(&before);
        ASSERT_EQ(after.sets.size(), c.shared.size()) << c.change;
        for (int i = 0; i < c.shared.size(); ++i) {
            const int earlier = c.shared.at(i);
            if (earlier >= 0)
                EXPECT_EQ(after.sets.at(i).constData(), before.sets.at(earlier).constData()) << c.change << " " << i;
            else
                EXPECT_NE(after.sets.at(i), before.sets.value(i)) << c.change << " " << i;
        }

        TestDocument restored;
        ASSERT_TRUE(restored->fromSnapshot(after, true)) << c.change;
        EXPECT_EQ(setSizes(*restored), setSizes(*other)) << c.change;
        EXPECT_EQ(restored->toSnapshot(nullptr).sets, after.sets) << c.change;
        restored->deleteAllSets();
        other->deleteAllSets();
    }
    flushDeferredDeletes();
}

}  // namespace mundohistory_test
