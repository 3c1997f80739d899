/*
 * Takes a finished question through the custom question editor and checks what comes back. Each
 * test queues its dialog handlers on an MScriptedInteraction first, because editQuestionAsCustom()
 * opens its dialogs and returns when they are done. The handlers act on the real editor, and the
 * checks after the call compare the question with its earlier state. Cancel must leave it alone,
 * while OK must replace its choices in the same object.
 */
#include "customquestions/installcustomquestions.h"
#include "customquestions/mcustomquestiongenerator.h"
#include "customquestions/mcustomquestionoptions.h"

#include "support/scriptedinteraction.h"

#include "math/mmathlist.h"
#include "questions/mexpquestion.h"
#include "ui_mcustomquestionoptions.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

MMathList parsed(const char* text)
{
    MMathList list;
    list.parseText(CString(text), 8640, nullptr);
    return list;
}

// Four choices made, the correct one at position 2.
MExpQuestion makeQuestion()
{
    MExpQuestion question;
    question.setQuestionType(8);
    question.setQuestion(parsed("Solve [x + 1 = 4]"));
    question.setNumChoices(4);
    question.setChoice(0, parsed("[x = 1]"), false);
    question.setChoice(1, parsed("[x = 2]"), false);
    question.setChoice(2, parsed("[x = 3]"), true);
    question.setChoice(3, parsed("[x = 5]"), false);
    // Position 4 lies beyond the count of 4 set above, so this text must not turn up in the
    // editor.
    question.setChoice(4, parsed("[x = 7]"), false);
    question.setNumChoicesShown(4);
    return question;
}

class EditQuestionAsCustom : public ::testing::Test
{
protected:
    void SetUp() override { installCustomQuestions(); }
    // Objects given to deleteLater() wait for an event loop; sending the events here removes them
    // before the next test starts.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The cast is to a reference, so a dialog of another kind throws std::bad_cast instead of yielding
// a null pointer.
MCustomQuestionOptions& editorOf(QDialog& dialog)
{
    return dynamic_cast<MCustomQuestionOptions&>(dialog);
}

TEST_F(EditQuestionAsCustom, TheEditorShowsTheQuestionsTextsAndCancelChangesNothing)
{
    MExpQuestion question = makeQuestion();
    ASSERT_TRUE(MCustomQuestionGenerator::canEditAsCustomQuestion(&question));
    const MExpQuestion before(question);

    MScriptedInteraction script;
    QStringList seen;
    bool editing = false;
    // Runs while editQuestionAsCustom() is waiting on the dialog, so its findings go into the
    // locals captured by reference.
    script.onDialog([&](QDialog& dialog) {
        MCustomQuestionOptions& editor = editorOf(dialog);
        editing = editor.m_bEditingExistingQuestion;
        seen << editor.m_strQuestion.toQString() << editor.m_strAnswer.toQString() << editor.m_strChoiceA.toQString()
             << editor.m_strChoiceB.toQString() << editor.m_strChoiceC.toQString()
             << editor.m_strChoiceD.toQString();
        EXPECT_EQ(editor.m_nQuestionType, 1);
        dialog.reject();
    });
    EXPECT_FALSE(MCustomQuestionGenerator::editQuestionAsCustom(&question));
    // Without this check a call that opened no dialog could pass as a Cancel.
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(editing);
    // Answer from position 2; A to D from 0, 1, 3 and 4, and 4 is beyond the choices made.
    EXPECT_EQ(seen, QStringList({ question.getQuestionText().toQString(), "[x = 3]", "[x = 1]", "[x = 2]",
                                  "[x = 5]", "" }));
    EXPECT_EQ(question.getCorrectIndex(), before.getCorrectIndex());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(question.choiceAt(i).isEqual(before.choiceAt(i))) << i;
}

TEST_F(EditQuestionAsCustom, OkPutsTheNewQuestionInPlace)
{
    MExpQuestion question = makeQuestion();
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        Ui::MCustomQuestionOptions* ui = editorOf(dialog).form();
        ui->answerText->setPlainText(QStringLiteral("[x = 99]"));
        // Equal to the answer: refused, so C takes its place.
        ui->choiceBText->setPlainText(QStringLiteral("[x = 99]"));
        ui->ok->click();
    });
    // The second dialog comes up after OK; its own exec() runs it until it closes itself.
    script.onDialog([](QDialog& progress) { progress.exec(); });
    ASSERT_TRUE(MCustomQuestionGenerator::editQuestionAsCustom(&question));
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(question.getQuestionType(), 8);
    // Answer, A and C: B repeats the answer and is refused.
    EXPECT_EQ(question.getNumChoices(), 3);
    EXPECT_EQ(question.getChoiceText(question.getCorrectIndex()).toQString(), QStringLiteral("[x = 99]"));
    QStringList wrong;
    // The answer may stand at any position, so it is left out by index and the rest are sorted
    // before comparing.
    for (int i = 0; i < question.getNumChoices(); ++i) {
        if (i != question.getCorrectIndex())
            wrong << question.getChoiceText(i).toQString();
    }
    wrong.sort();
    // A came from position 0 and C from position 3. The text of B was overwritten with the answer,
    // and D was empty.
    EXPECT_EQ(wrong, QStringList({ "[x = 1]", "[x = 5]" }));
}

// A null question is refused by the query and by the edit call alike.
TEST_F(EditQuestionAsCustom, OnlyTextQuestionsQualify)
{
    EXPECT_FALSE(MCustomQuestionGenerator::canEditAsCustomQuestion(nullptr));
    EXPECT_FALSE(MCustomQuestionGenerator::editQuestionAsCustom(nullptr));
}

} // namespace
