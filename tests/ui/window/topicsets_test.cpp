// A new topic's sets join the assignment through their options dialog:
// OK adds one set, "Add && Continue" chains fresh sets with the same
// options, and Cancel leaves the assignment alone.

#include "programwindowtest.h"

#include "catalogue/malgebra1catalogue.h"

#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "generators/mtopiccatalogue.h"
#include "ui/topicsets.h"

#include <QDialog>
#include <QListWidget>

namespace topicsets_test {

namespace {

// Each test scripts its dialogs first, then calls the code that opens them, because that code
// returns only after the dialogs have closed. The notes taken while they were up are compared
// afterwards.
class TopicSetsTest : public ProgramWindowTest
{
protected:
    // The options dialog closes with result after asking for count questions;
    // the caption of its extra button and the quantity it showed are noted.
    void closeDialogWith(MScriptedInteraction& script, int result, int count = 0)
    {
        // The cast is unchecked, so the script fits the fixture topic's options and no others.
        // Quantity and caption are noted before anything is changed, so they show what the dialog
        // opened with. A count of 0 leaves the options as they came, which lets a test see what
        // was carried over.
        script.onDialog([this, result, count](QDialog& dialog) {
            auto& options = static_cast<MFixtureSumOptions&>(dialog);
            m_shownQuantities << options.m_nNumQuestions;
            m_captions << options.m_strAddContinueText.toQString();
            if (count > 0) {
                options.m_nNumQuestions = count;
                options.m_nMaxAddend = 50;
                // The changed members go out to the dialog's controls before it closes, so the two
                // agree.
                options.updateData(false);
            }
            dialog.done(result);
        });
        // A round that adds a set brings up a second dialog, which is run here until it ends. A
        // cancelled round has none, and a step queued for it would stay unused and fail
        // allStepsUsed().
        if (result != QDialog::Rejected)
            script.onDialog([](QDialog& progress) { progress.exec(); });
    }

    static MGenerator* setAt(int index) { return doc().getSetAt(index); }

    // One entry for each options dialog, in the order they opened.
    QList<int> m_shownQuantities;
    QStringList m_captions;
};

} // namespace

TEST_F(TopicSetsTest, OkAddsTheSetAndMarksTheAssignmentModified)
{
    MScriptedInteraction script;
    closeDialogWith(script, QDialog::Accepted, 4);
    addTopicSets(newFixtureSet(), doc());

    ASSERT_EQ(doc().getSetCount(), 1);
    EXPECT_EQ(setAt(0)->getQuestionCount(), 4);
    EXPECT_EQ(doc().countQuestions(), 4);
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(m_shownQuantities, QList<int>({ 0 })) << "a new topic asks for no count of its own";
    EXPECT_EQ(m_captions, QStringList({ QStringLiteral("Add && Continue") }));
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(TopicSetsTest, AddAndContinueChainsFreshSetsWithTheSameOptions)
{
    MScriptedInteraction script;
    closeDialogWith(script, MQueryOptions::kAddAndContinue, 3);
    // No count is given, so the 3 questions and the addend limit of 50 found in the second set can
    // only come from the first round.
    closeDialogWith(script, MQueryOptions::kAddAndContinue);
    closeDialogWith(script, QDialog::Rejected);
    // Set before the topic is added, since the new sets are expected to take over this state.
    doc().setAnswersRevealed(true);
    addTopicSets(newFixtureSet(), doc());

    ASSERT_EQ(doc().getSetCount(), 2) << "the cancelled third set is not added";
    EXPECT_EQ(m_shownQuantities, QList<int>({ 0, 3, 3 })) << "each next set asks for as many as the last";
    for (int i = 0; i < 2; ++i) {
        auto* set = static_cast<MFixtureSumGenerator*>(setAt(i));
        EXPECT_EQ(set->getQuestionCount(), 3);
        EXPECT_EQ(set->m_nMaxAddend, 50) << "set " << i;
        EXPECT_TRUE(set->getAnswersRevealed()) << "a new set shows answers as the assignment does";
    }
    EXPECT_NE(setAt(0), setAt(1));
    // The first set holds questions 1 to 3, so the second starts at 4.
    EXPECT_EQ(setAt(1)->getQuestionAt(0)->getNumber(), 4) << "numbering runs on across the sets";
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(TopicSetsTest, CancelLeavesTheAssignmentAlone)
{
    MScriptedInteraction script;
    closeDialogWith(script, QDialog::Rejected);
    addTopicSets(newFixtureSet(), doc());

    EXPECT_EQ(doc().getSetCount(), 0);
    EXPECT_FALSE(doc().isModified());
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(TopicSetsTest, ActivatingATopicRowOfTheWindowAddsItsSet)
{
    // Static, so the installed pointer stays valid after the test body ends.
    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    openWindow();
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("listWidget"));
    ASSERT_NE(list, nullptr);
    // The list owns the row through its parent argument. The class record in the row's user data
    // tells the window which set to build.
    auto* row = new QListWidgetItem(QStringLiteral("Sums of integers"), list);
    row->setData(Qt::UserRole, QVariant::fromValue<void*>(MFixtureSumGenerator::classRecord()));

    MScriptedInteraction script;
    // Queued before the signal: the dialogs run inside the emit, and the set is expected to be
    // there when it returns.
    closeDialogWith(script, QDialog::Accepted, 2);
    emit list->itemActivated(row);

    ASSERT_EQ(doc().getSetCount(), 1);
    EXPECT_EQ(doc().countQuestions(), 2);
    EXPECT_TRUE(m_window->isWindowModified()) << "the window follows the document's change";
    EXPECT_TRUE(script.allStepsUsed());
    // TearDown destroys the window before it clears the document's flag, so the flag is cleared
    // here while the window is still open.
    doc().setModified(false);
}

}  // namespace topicsets_test
