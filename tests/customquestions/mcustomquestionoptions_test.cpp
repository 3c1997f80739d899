/*
 * Exercises the custom question editor through its real widgets, then compares the form, the
 * dialog's own fields and the sample question it builds. A fixture makes a generator for each test
 * and takes the editor from it, so most tests start with show() and then click or type. Edits flow
 * from a widget into a field such as m_strChoiceB and on into a rebuilt sample, which is why
 * samples are fetched again after a change. Menu insertions depend on the field that last lost
 * focus, and that is simulated with a sent event.
 */
#include "customquestions/installcustomquestions.h"
#include "customquestions/mcustomquestiongenerator.h"
#include "customquestions/mcustomquestionoptions.h"
#include "customquestions/mresizingplaintextedit.h"

#include "support/scriptedinteraction.h"

#include "generators/mpreviewwidget.h"
#include "questions/mexpquestion.h"
#include "ui/mapplication.h"
#include "ui_mcustomquestionoptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The generator is owned here, while m_dialog and ui are plain pointers obtained through it. They
// are usable only between SetUp and the reset in TearDown.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the generator is made, so that whatever the generator and its editor
        // rely on is already registered.
        installCustomQuestions();
        m_set = std::make_unique<MCustomQuestionGenerator>();
        m_dialog = dynamic_cast<MCustomQuestionOptions*>(m_set->editor());
        ASSERT_NE(m_dialog, nullptr);
        ui = m_dialog->form();
    }
    void TearDown() override
    {
        // The dialog is hidden while its pointer is still good, because the next line gives up the
        // generator it came from.
        m_dialog->hide();
        m_set.reset();
        // No event loop runs between tests, so objects waiting on deleteLater would otherwise
        // linger into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void show()
    {
        m_dialog->show();
        // Focus checks need an active window. The events are then processed so that showing and
        // activation have taken effect before the test goes on.
        QApplication::setActiveWindow(m_dialog);
        QCoreApplication::processEvents();
    }
    // As if the user had typed in the field and then opened a menu.
    void leave(QWidget* field)
    {
        // sendEvent delivers at once and does not move the real focus. Only the handlers for
        // losing focus run, so the remembered field and the focused widget can differ.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
    // Searches depth first and returns the first match. An action that opens a submenu is searched
    // but never matched by its own title, and nullptr means that no leaf has the title.
    QAction* entry(QMenu* menu, const QString& title)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                if (QAction* inner = entry(action->menu(), title))
                    return inner;
            } else if (action->text() == title) {
                return action;
            }
        }
        return nullptr;
    }
    QList<QToolButton*> configButtons() const
    {
        return { ui->configGraph,        ui->answerConfigGraph,  ui->choiceAConfigGraph,
                 ui->choiceBConfigGraph, ui->choiceCConfigGraph, ui->choiceDConfigGraph };
    }

    std::unique_ptr<MCustomQuestionGenerator> m_set;
    MCustomQuestionOptions* m_dialog = nullptr;
    Ui::MCustomQuestionOptions* ui = nullptr;
};

TEST_F(EditorTest, NewEditorShowsFreeResponseHalfPageAndOneSample)
{
    show();
    EXPECT_TRUE(ui->freeResponse->isChecked());
    EXPECT_EQ(ui->wrapping->currentIndex(), 0);
    EXPECT_EQ(ui->wrapping->currentText(), QStringLiteral("Wrap to half-page"));
    for (QToolButton* button : configButtons())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(m_dialog->sampleCount(), 1);
    EXPECT_NE(m_dialog->sample(0), nullptr);
    // With one sample the valid index is 0, and asking past the end gives a null pointer.
    EXPECT_EQ(m_dialog->sample(1), nullptr);
    EXPECT_EQ(ui->questionText->lines(), 5);
    EXPECT_EQ(ui->questionText->maximumLines(), 8);
    EXPECT_EQ(ui->answerText->maximumLines(), 4);
    EXPECT_EQ(ui->choiceAText->placeholderText(), QStringLiteral("Choices"));
    EXPECT_TRUE(ui->choiceBText->placeholderText().isEmpty());
    EXPECT_TRUE(ui->example->isVisibleTo(m_dialog));
    EXPECT_TRUE(m_dialog->windowTitle().isEmpty());
}

TEST_F(EditorTest, GraphSwitchEnablesItsSettingsAndRemakesTheSample)
{
    show();
    // Fetches the sample anew at each call, because a click on the switch remakes it. Choice 0
    // holds the answer, and a sample of another type yields an empty list.
    auto answerShown = [this]() {
        auto* sample = dynamic_cast<MExpQuestion*>(m_dialog->sample(0));
        return sample ? sample->choiceAt(0) : MMathList();
    };
    // Held by value, so it still describes the old answer once the sample has been replaced.
    const MMathList before = answerShown();
    ui->answerHasGraph->click();
    EXPECT_TRUE(ui->answerConfigGraph->isEnabled());
    EXPECT_EQ(m_dialog->m_bAnswerHasGraph, 1);
    // The answer now holds its graph.
    EXPECT_FALSE(answerShown().isEqual(before));
    ui->answerHasGraph->click();
    EXPECT_FALSE(ui->answerConfigGraph->isEnabled());
    EXPECT_EQ(m_dialog->m_bAnswerHasGraph, 0);
}

TEST_F(EditorTest, MenusInsertWhereTheUserWasTyping)
{
    show();
    ASSERT_NE(m_dialog->mathMenu(), nullptr);
    QAction* equation = entry(m_dialog->mathMenu(), QStringLiteral("Equation"));
    QAction* division = entry(m_dialog->symbolMenu(), QStringLiteral("Division"));
    ASSERT_TRUE(equation && division);

    // Nothing remembered yet: nothing happens.
    equation->trigger();
    EXPECT_TRUE(ui->answerText->toPlainText().isEmpty());
    EXPECT_TRUE(ui->questionText->toPlainText().isEmpty());

    ui->answerText->setPlainText(QStringLiteral("x is "));
    // Setting the text leaves the cursor at the start. Without this move the equation would go in
    // front of "x is " instead of after it.
    ui->answerText->moveCursor(QTextCursor::End);
    ui->answerText->setFocus();
    leave(ui->answerText);
    EXPECT_EQ(m_dialog->lastTextField(), ui->answerText);
    equation->trigger();
    EXPECT_EQ(ui->answerText->toPlainText(), QStringLiteral("x is [y = x + 1]"));
    EXPECT_EQ(m_dialog->focusWidget(), ui->answerText)
        << (m_dialog->focusWidget() ? m_dialog->focusWidget()->objectName().toStdString() : "none");

    // Only the remembered field changes here, since the check above found the focus in the answer.
    // The division sign must follow the memory and not the focus.
    leave(ui->directions);
    division->trigger();
    EXPECT_EQ(ui->directions->text(), QStringLiteral("\u00f7"));
}

TEST_F(EditorTest, MenusHoldTheirEntriesInOrderWithBigIcons)
{
    show();
    QStringList symbols;
    for (QAction* action : m_dialog->symbolMenu()->actions()) {
        symbols << action->text();
        EXPECT_FALSE(action->icon().pixmap(32, 32).isNull());
    }
    // "Multiplication" is listed twice on purpose of this check: two separate entries share the
    // title, so a lookup by title reaches just the first.
    EXPECT_EQ(symbols, QStringList({ "Division", "Multiplication", "Multiplication", "Degrees", "Cents",
                                     "Plus or minus", "Right Arrow", "Left Arrow", "Up Arrow", "Down Arrow" }));
    QStringList math;
    // Separators become a bar, so the comparison covers the grouping as well as the order.
    // Submenus count as one entry each, which is why no matrix appears in this list.
    for (QAction* action : m_dialog->mathMenu()->actions())
        math << (action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(math, QStringList({ "Relations", "Functions", "Matrices", "|", "Ordered pair", "|", "Blank line", "Pi",
                                  "Theta" }));
    QAction* matrix = entry(m_dialog->mathMenu(), QStringLiteral("2\u00d72 matrix"));
    ASSERT_NE(matrix, nullptr);
    // The title is only the label; the bracketed matrix text travels in the action's data.
    EXPECT_EQ(matrix->data().toString(), QStringLiteral("[[[ 1,  2 ], [ 3,  4 ]]]"));
    EXPECT_FALSE(matrix->icon().pixmap(32, 32).isNull());
    EXPECT_EQ(m_dialog->mathMenu()->style()->pixelMetric(QStyle::PM_SmallIconSize), 32);
    QString title;
    EXPECT_FALSE(MCustomQuestionOptions::insertEntry(5, &title, nullptr));
}

TEST_F(EditorTest, ExampleNeverRepeatsEitherOfTheTwoBefore)
{
    show();
    // Zero lies below the range of examples, so it cannot clash with the first pick. The first
    // pass also expects lastExample(1) to be 0, meaning that no example was picked earlier in the
    // process.
    int older = 0;
    int newer = 0;
    for (int press = 0; press < 25; ++press) {
        ui->example->click();
        const int n = MCustomQuestionOptions::lastExample(0);
        EXPECT_TRUE(n >= 1 && n <= MCustomQuestionOptions::kExampleCount);
        EXPECT_NE(n, newer);
        EXPECT_NE(n, older);
        EXPECT_EQ(MCustomQuestionOptions::lastExample(1), newer);
        // The order matters: newer must move to older before it is overwritten. After picks 4 and
        // 7, older is 4 and newer is 7, so the next pick may be neither.
        older = newer;
        newer = n;
        EXPECT_FALSE(ui->questionText->toPlainText().isEmpty());
        EXPECT_TRUE(ui->directions->text().isEmpty());
    }
}

TEST_F(EditorTest, ExampleThreeLeavesTwoChoicesAndTheCircleExampleDrawsOnTheGraph)
{
    show();
    ui->multipleChoice->click();
    // Keep pressing until each example of interest has shown.
    bool sawThree = false;
    bool sawTen = false;
    // The pick cannot be chosen from here, so the button is pressed until both examples have come
    // up. The limit of 200 keeps a missing example from looping forever, and the check after the
    // loop then fails.
    for (int press = 0; press < 200 && !(sawThree && sawTen); ++press) {
        ui->example->click();
        const int n = MCustomQuestionOptions::lastExample(0);
        if (n == 3) {
            sawThree = true;
            EXPECT_EQ(m_dialog->m_strChoiceA.toQString(), QStringLiteral("True"));
            EXPECT_TRUE(m_dialog->m_strChoiceB.isEmpty());
            auto* sample = dynamic_cast<MExpQuestion*>(m_dialog->sample(0));
            ASSERT_NE(sample, nullptr);
            // The two are the answer and choice A; the empty choice B adds none.
            EXPECT_EQ(sample->getNumChoices(), 2);
            EXPECT_EQ(m_dialog->m_bQuestionHasGraph, 0);
        } else if (n == 10) {
            sawTen = true;
            EXPECT_EQ(m_dialog->m_bQuestionHasGraph, 1);
            EXPECT_TRUE(ui->addGraph->isChecked());
            EXPECT_TRUE(ui->configGraph->isEnabled());
            EXPECT_EQ(m_dialog->m_questionGraph.m_bPartOfQuestion, 0);
            EXPECT_EQ(m_dialog->m_questionGraph.m_bAlwaysShowGraph, 1);
            EXPECT_EQ(m_dialog->m_questionGraph.m_settings.m_bLabelAxes, 0);
            EXPECT_EQ(m_dialog->m_questionGraph.m_questionElements.elementAt(0)->text().toQString(),
                      QStringLiteral("circle(-1, 4, 3)"));
            EXPECT_EQ(m_dialog->m_questionGraph.m_questionElements.elementAt(1)->text().toQString(),
                      QStringLiteral("x/4"));
            // The answer's circle is the question's with the first two arguments negated, (-1, 4)
            // becoming (1, -4), and the third kept at 3. The two lists of elements are separate,
            // so each starts at index 0.
            EXPECT_EQ(m_dialog->m_questionGraph.m_answerElements.elementAt(0)->text().toQString(),
                      QStringLiteral("circle(1, -4, 3)"));
        }
        // The question type is the user's, whatever the example.
        EXPECT_TRUE(ui->multipleChoice->isChecked());
    }
    EXPECT_TRUE(sawThree && sawTen);
}

TEST_F(EditorTest, EditingHidesWhatAQuestionCannotTake)
{
    // These fields are written directly, which signals nothing to the form. They must be set
    // before show(), the step in which the form takes them up.
    m_dialog->m_bEditingExistingQuestion = true;
    m_dialog->m_lastModified = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    m_dialog->m_bShowAddContinue = 0;
    MApplication::instance()->programInfo().initialize();
    show();
    // isVisibleTo asks whether the widget would show along with the dialog, so the result does not
    // depend on the dialog itself being on screen.
    EXPECT_FALSE(ui->example->isVisibleTo(m_dialog));
    EXPECT_FALSE(ui->directions->isVisibleTo(m_dialog));
    EXPECT_FALSE(ui->wrapping->isVisibleTo(m_dialog));
    EXPECT_FALSE(ui->addContinue->isVisibleTo(m_dialog));
    EXPECT_EQ(ui->wrapping->currentIndex(), 1);
    const QList<QToolButton*> all = m_dialog->findChildren<QToolButton*>();
    int graphButtons = 0;
    for (QToolButton* button : all) {
        if (button->objectName().contains(QLatin1String("Graph"))) {
            ++graphButtons;
            EXPECT_FALSE(button->isVisibleTo(m_dialog)) << button->objectName().toStdString();
        }
    }
    // Guards the loop above, which would pass without checking anything if the name filter matched
    // no button.
    EXPECT_EQ(graphButtons, 12);
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Omnaro Algebra 1 (Modified)"));
    EXPECT_TRUE(ui->ok->isVisibleTo(m_dialog));
}

TEST_F(EditorTest, UnreadableMathIsNamedUnderTheSampleAndKeptAsTyped)
{
    show();
    ui->questionText->setPlainText(QStringLiteral("Which is right?"));
    ui->answerText->setPlainText(QStringLiteral("[x = 2]"));
    // The bracket is never closed, so this cannot be read as math. Setting the text is enough to
    // trigger the check, with no button pressed.
    ui->choiceBText->setPlainText(QStringLiteral("[2x +"));
    EXPECT_EQ(m_dialog->m_strChoiceB.toQString(), QStringLiteral("[2x +"));
    EXPECT_TRUE(ui->unreadableMath->isVisibleTo(m_dialog));
    EXPECT_EQ(ui->unreadableMath->text(), QStringLiteral("Choice B: the math \"[2x +\" could not be read."));
    // Unreadable math is a warning only and does not stop the user from accepting the question.
    EXPECT_TRUE(ui->ok->isEnabled());

    ui->choiceBText->setPlainText(QStringLiteral("[2x + 1]"));
    EXPECT_FALSE(ui->unreadableMath->isVisibleTo(m_dialog));
}

TEST_F(EditorTest, GraphSettingsDialogsChangeTheGraphOnlyOnOk)
{
    show();
    ui->choiceBHasGraph->click();
    MScriptedInteraction script;
    auto putAbove = [](QDialog& dialog) {
        auto* above = dialog.findChild<QAbstractButton*>(QStringLiteral("above"));
        // A failed ASSERT leaves only this lambda, not the test, so the dialog is still closed by
        // the step that called it.
        ASSERT_NE(above, nullptr);
        above->click();
    };
    // The step is registered before the click that opens the dialog, because the click returns
    // only after the dialog has been answered.
    script.onDialog([&](QDialog& dialog) {
        putAbove(dialog);
        dialog.reject();
    });
    ui->choiceBConfigGraph->click();
    // Index 1 is choice B. Its value is still 1 although "above" was clicked, since the dialog was
    // rejected.
    EXPECT_EQ(m_dialog->m_choiceGraphs[1].m_bBelowText, 1);

    script.onDialog([&](QDialog& dialog) {
        putAbove(dialog);
        dialog.accept();
    });
    ui->choiceBConfigGraph->click();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_EQ(m_dialog->m_choiceGraphs[1].m_bBelowText, 0);
    EXPECT_EQ(m_dialog->m_choiceGraphs[0].m_bBelowText, 1);
    // The switch is the user's: the dialogs never touch it.
    EXPECT_EQ(m_dialog->m_bChoiceHasGraph[1], 1);
    EXPECT_EQ(m_dialog->m_bChoiceHasGraph[0], 0);
}

TEST_F(EditorTest, SamplesShowTheAnswerFirstOnlyWhileTheEditorShows)
{
    EXPECT_FALSE(m_dialog->m_bShowingSamples);
    show();
    EXPECT_TRUE(m_dialog->m_bShowingSamples);
    ui->multipleChoice->click();
    ui->questionText->setPlainText(QStringLiteral("Pick the even number."));
    ui->answerText->setPlainText(QStringLiteral("4"));
    ui->choiceAText->setPlainText(QStringLiteral("3"));
    ui->choiceBText->setPlainText(QStringLiteral("5"));
    // Taken after the last edit so that it reflects all four texts.
    auto* sample = dynamic_cast<MExpQuestion*>(m_dialog->sample(0));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getQuestionType(), 8);
    // Three choices are the answer plus A and B. The answer sits at index 0 and is therefore the
    // correct one.
    EXPECT_EQ(sample->getNumChoices(), 3);
    EXPECT_EQ(sample->getCorrectIndex(), 0);
    EXPECT_EQ(m_dialog->m_strAnswer.toQString(), QStringLiteral("4"));
    m_dialog->hide();
    EXPECT_FALSE(m_dialog->m_bShowingSamples);
}

} // namespace
