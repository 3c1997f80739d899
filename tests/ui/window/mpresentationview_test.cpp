// The presentation view over the program's document: how it opens, the
// layouts and the panes they fill, the settings it starts from and writes
// back, zoom and keys, navigation and the jump prompt, regenerated questions
// discarded, swapped in or added, closing, and one pane's picture.

#include "programwindowtest.h"

#include "fixturetopic.h"

#include "support/fixedquestion.h"
#include "support/scriptedinteraction.h"

#include "../referenceimage.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "ui/mpresentationview.h"
#include "ui/mscreenassignment.h"
#include "ui_mpresentationview.h"

#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QPointer>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest/QTest>

#include <cstdlib>
#include <utility>
#include <vector>

namespace mpresentationview_test {

namespace {

// Base for the tests that build a view directly. A test fills the document, stores the Isolate
// settings it needs and only then calls makeView(), since the view takes its settings and panes
// from what it finds when it is made.
class PresentationTest : public ProgramWindowTest
{
protected:
    void TearDown() override
    {
        // If the view has already deleted itself the QPointer is null and the delete does nothing.
        // Otherwise the view goes before the base fixture takes down what it was showing.
        delete m_view.data();
        ProgramWindowTest::TearDown();
    }

    // A fixture set of that many questions appended and numbered.
    MGenerator* addQuestions(int count)
    {
        MGenerator* set = makeFixtureSet(count);
        doc().appendSet(set);
        doc().renumberQuestions();
        // Appending belongs to the set-up. With the mark cleared here, a later isModified() tells
        // only what the view did.
        doc().setModified(false);
        return set;
    }

    // The two questions of a fixture set, carried as a read-only set.
    MGenerator* addReadOnlyQuestions(int count)
    {
        // The source set is deleted on return, so only the read-only copy lives on in the
        // document.
        std::unique_ptr<MGenerator> source(makeFixtureSet(count));
        MGenerator* readOnly = source->makeReadOnlyCopy();
        doc().appendSet(readOnly);
        doc().renumberQuestions();
        doc().setModified(false);
        return readOnly;
    }

    static void setIsolate(const char* key, const QVariant& value)
    {
        QSettings().setValue(QStringLiteral("Isolate/") + QLatin1String(key), value);
    }
    // A key that is not stored gives an invalid variant, whose toInt() is 0. A check for 0
    // therefore does not prove that the key was written.
    static QVariant isolate(const char* key) { return QSettings().value(QStringLiteral("Isolate/") + QLatin1String(key)); }

    MPresentationView* makeView(int number)
    {
        // The view has no parent, so nothing but closing or TearDown() deletes it. Close one view
        // before making the next: assigning to the QPointer does not delete the old one.
        m_view = new MPresentationView(nullptr, number);
        return m_view;
    }

    // The numbers the panes of the layout show, 0 for an empty pane.
    std::vector<int> paneNumbers() const
    {
        std::vector<int> numbers;
        // Only the panes of the current layout count, in the view's own order, so the result has
        // one to four entries.
        for (int k = 0; k < m_view->shownCount(); ++k) {
            const MQuestion* q = m_view->paneWidget(k)->getQuestion();
            numbers.push_back(q ? q->getNumber() : 0);
        }
        return numbers;
    }

    Ui::MPresentationView* form() const { return m_view->form(); }

    void closeView()
    {
        // A view that deletes itself on closing does so through a deferred delete. Flushing it
        // makes m_view null at once, and the tests can then read the settings written back.
        m_view->close();
        flushDeferredDeletes();
    }

    // Goes null by itself when the view is deleted on closing, which several tests check.
    QPointer<MPresentationView> m_view;
};

TEST_F(PresentationTest, OpensAtTheSelectionOrTheFirstQuestionOrNotAtAll)
{
    struct Case
    {
        const char* name;
        int questions;
        int startNumber;
        int selectedNumber; // 0: nothing selected
        int expected;       // 0: no window
    };
    // A selection wins over the first question: 4 is selected, so 4 opens although numbering
    // starts at 1. With start number 5 the six questions are 5 to 10, and without a selection the
    // first of them, 5, opens.
    const Case cases[] = {
        { "selection", 6, 1, 4, 4 },
        { "start number", 6, 5, 0, 5 },
        { "empty assignment", 0, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document outlives each round's window, so it is emptied and renumbered from the new
        // start number before questions are added.
        doc().deleteAllSets();
        doc().setStartNumber(c.startNumber);
        if (c.questions)
            addQuestions(c.questions);
        openWindow();
        if (c.selectedNumber)
            m_window->screenAssignment()->selectQuestionExclusive(doc().findQuestionByNumber(c.selectedNumber));
        QAction* action = m_window->form()->actionPresentation_View;
        EXPECT_EQ(action->isEnabled(), c.questions > 0);
        // Triggering a disabled action does nothing, so for the empty document the slot is called
        // directly. This shows that the slot itself opens no window, and not merely that the
        // action is off.
        if (action->isEnabled())
            action->trigger();
        else
            m_window->on_actionPresentation_View_triggered();
        // Opened from the main window, the view is its child and can be found there, unlike the
        // parentless one from makeView().
        auto* view = m_window->findChild<MPresentationView*>();
        if (!c.expected) {
            EXPECT_EQ(view, nullptr);
        } else {
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->getCurrentNumber(), c.expected);
            EXPECT_EQ(view->paneWidget(0)->getQuestion(), doc().findQuestionByNumber(c.expected));
            EXPECT_EQ(view->windowModality(), Qt::ApplicationModal);
            EXPECT_TRUE(view->testAttribute(Qt::WA_DeleteOnClose));
            view->close();
            flushDeferredDeletes();
            EXPECT_EQ(m_window->findChild<MPresentationView*>(), nullptr) << "deleted when it closes";
        }
        // The window has to be gone before the next round deletes the sets it shows.
        m_window.reset();
        flushDeferredDeletes();
    }
}

TEST_F(PresentationTest, FormAndToolbarInTheirOrder)
{
    addQuestions(2);
    makeView(1);
    QStringList order;
    // Turns the toolbar into a list of words: "-" for a separator, the widget's class name for an
    // embedded widget, and the object name for a plain action, which must also have a picture.
    for (QAction* action : form()->toolBar->actions()) {
        if (action->isSeparator())
            order << "-";
        else if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
            order << widgetAction->defaultWidget()->metaObject()->className();
        else {
            order << action->objectName();
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << "no picture for " << action->objectName().toStdString();
        }
    }
    // Compared as one string, so that a failure prints the whole order and not only the first
    // difference.
    EXPECT_EQ(order.join(' ').toStdString(), QStringList({ "actionShowNumbers", "actionShowDirections", "actionShowLines",
                                   "actionShowAnswers", "actionAutoHide", "QLabel", "QSlider", "-",
                                   "actionRegenerate", "-", "actionDiscard", "actionReplace", "actionAdd",
                                   "actionPrevious", "actionJump", "actionNext", "-", "actionShowOneQuestion",
                                   "actionShowTwoQuestionsLeftRight", "actionShowTwoQuestionsTopBottom",
                                   "actionShowThreeQuestions", "actionShowFourQuestions" })
                                     .join(' ')
                                     .toStdString());
    EXPECT_EQ(form()->menuShow->title(), "Show");
    EXPECT_EQ(form()->menuShow->actions().size(), 5);
    EXPECT_EQ(form()->actionShowAnswers->shortcut(), QKeySequence(Qt::Key_A));
    EXPECT_EQ(form()->actionJump->shortcut(), QKeySequence(Qt::Key_Up));
    EXPECT_EQ(m_view->slider()->minimum(), 0);
    EXPECT_EQ(m_view->slider()->maximum(), 24);
    EXPECT_EQ(m_view->slider()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(m_view->windowState() & Qt::WindowMaximized);
    // Discard belongs to the state after Regenerate, so a fresh view hides it and shows navigation
    // instead.
    EXPECT_FALSE(form()->actionDiscard->isVisible());
    EXPECT_TRUE(form()->actionNext->isVisible());
}

TEST_F(PresentationTest, LayoutsShowTheirFramesAndFillTheirPanes)
{
    struct Case
    {
        int setup;
        bool tr, bl, br;
        // A pointer to member, because each round makes a new view with its own form. The table
        // names the action, and form()->*c.checked finds it in the form of that round.
        QAction* Ui::MPresentationView::*checked; // null: none checked
        const char* secondPane;
    };
    // Setup 7 is none of the five layouts the toolbar offers. It fills all four panes, leaves
    // every layout action unchecked and is still saved back as 7.
    const Case cases[] = {
        { 0, false, false, false, &Ui::MPresentationView::actionShowOneQuestion, nullptr },
        { 1, true, false, false, &Ui::MPresentationView::actionShowTwoQuestionsLeftRight, "questionWidgetTR" },
        { 2, false, true, false, &Ui::MPresentationView::actionShowTwoQuestionsTopBottom, "questionWidgetBL" },
        { 3, true, true, false, &Ui::MPresentationView::actionShowThreeQuestions, "questionWidgetTR" },
        { 4, true, true, true, &Ui::MPresentationView::actionShowFourQuestions, "questionWidgetTR" },
        { 7, true, true, true, nullptr, "questionWidgetTR" },
    };
    addQuestions(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        // Closing the view of the round before wrote its settings, which would otherwise carry
        // over into this one.
        QSettings().clear();
        setIsolate("N-up", c.setup);
        makeView(3);
        // The view is never shown here, so isVisible() would be false for every frame.
        // isVisibleTo() tells whether the frame would appear along with the view.
        EXPECT_TRUE(form()->frameTL->isVisibleTo(m_view));
        EXPECT_EQ(form()->frameTR->isVisibleTo(m_view), c.tr);
        EXPECT_EQ(form()->frameBL->isVisibleTo(m_view), c.bl);
        EXPECT_EQ(form()->frameBR->isVisibleTo(m_view), c.br);
        for (QAction* action : { form()->actionShowOneQuestion, form()->actionShowTwoQuestionsLeftRight,
                                 form()->actionShowTwoQuestionsTopBottom, form()->actionShowThreeQuestions,
                                 form()->actionShowFourQuestions })
            EXPECT_EQ(action->isChecked(), c.checked && action == form()->*c.checked) << action->objectName().toStdString();
        // One pane, one more if either neighbour shows, one more if both do, and the fourth for
        // the bottom right. Setup 2 gives 1 + 1 + 0 + 0 = 2, setup 3 gives 1 + 1 + 1 + 0 = 3.
        const int shown = 1 + int(c.tr || c.bl) + int(c.tr && c.bl) + int(c.br);
        ASSERT_EQ(m_view->shownCount(), shown);
        // The view opens at 3, so four panes show 3, 4, 5 and 6. Ten questions are enough to leave
        // no pane of a layout empty.
        std::vector<int> expected;
        for (int k = 0; k < shown; ++k)
            expected.push_back(3 + k);
        EXPECT_EQ(paneNumbers(), expected);
        if (c.secondPane) {
            // The second pane is not always the same widget: with two questions one above the
            // other it is the bottom left one, otherwise the top right one.
            EXPECT_EQ(m_view->paneWidget(1)->objectName(), c.secondPane);
        }
        // A pane outside the layout holds no question.
        for (auto* pane : m_view->findChildren<MPresentationViewWidget*>()) {
            // The layouts hide the frame around a pane, so it is the parent whose visibility
            // counts.
            if (!pane->parentWidget()->isVisibleTo(m_view)) {
                EXPECT_EQ(pane->getQuestion(), nullptr) << pane->objectName().toStdString();
            }
        }
        closeView();
        EXPECT_EQ(isolate("N-up").toInt(), c.setup) << "saved back as it was";
    }
}

TEST_F(PresentationTest, SliderFollowsTheToolbarAndColumnsKeepTheirRowsAligned)
{
    addQuestions(4);
    setIsolate("N-up", 4);
    makeView(1);
    struct Case
    {
        Qt::Orientation orientation;
        QSize maximum, minimum;
    };
    // The limits turn with the toolbar: 50 to 120 along it and 19 across it, whichever way it
    // lies.
    for (const Case& c : { Case{ Qt::Vertical, QSize(19, 120), QSize(19, 50) },
                           Case{ Qt::Horizontal, QSize(120, 19), QSize(50, 19) } }) {
        form()->toolBar->setOrientation(c.orientation);
        EXPECT_EQ(m_view->slider()->orientation(), c.orientation);
        EXPECT_EQ(m_view->slider()->maximumSize(), c.maximum);
        EXPECT_EQ(m_view->slider()->minimumSize(), c.minimum);
    }

    // The splitters get real heights only when the window is shown and laid out. The check on the
    // total below guards against working with rows too small to divide.
    m_view->show();
    QCoreApplication::processEvents();
    // Each splitter takes a turn as the one moved, so the alignment is tested in both directions.
    for (QSplitter* moved : { form()->splitter, form()->splitter_2 }) {
        QSplitter* other = moved == form()->splitter ? form()->splitter_2 : form()->splitter;
        const int total = moved->sizes().value(0) + moved->sizes().value(1);
        ASSERT_GT(total, 100);
        moved->setSizes({ total / 4, total - total / 4 });
        // setSizes() does not emit splitterMoved, which a drag by the user would, so the signal is
        // sent by hand. A total of 400 is split into 100 and 300, and the other column has to
        // follow.
        emit moved->splitterMoved(total / 4, 1);
        EXPECT_EQ(other->sizes(), moved->sizes()) << moved->objectName().toStdString();
    }
    // Four questions are shown already, and the rows stand at a quarter and three quarters.
    // Choosing the same layout again must still even them out; the tolerance of 1 covers an odd
    // total.
    form()->actionShowFourQuestions->trigger();
    const QList<int> rows = form()->splitter->sizes();
    EXPECT_LE(std::abs(rows.value(0) - rows.value(1)), 1) << "a layout shares out halves";
}

TEST_F(PresentationTest, StartsFromTheSettingsAndWritesThemBack)
{
    addQuestions(3);
    {
        SCOPED_TRACE("nothing stored");
        makeView(0);
        EXPECT_EQ(m_view->getCurrentNumber(), 1) << "0 opens at 1";
        EXPECT_TRUE(form()->actionAutoHide->isChecked());
        EXPECT_FALSE(form()->actionShowAnswers->isChecked());
        EXPECT_TRUE(form()->actionShowNumbers->isChecked());
        EXPECT_TRUE(form()->actionShowDirections->isChecked());
        EXPECT_TRUE(form()->actionShowLines->isChecked());
        EXPECT_EQ(m_view->getProblemSetup(), 0);
        EXPECT_EQ(m_view->slider()->value(), 7);
        // Each step of the slider adds 17 % to 100 %, so the default 7 gives 219 %.
        EXPECT_EQ(m_view->paneWidget(0)->getZoom(), 100 + 17 * 7);
        EXPECT_EQ(m_view->paneWidget(0)->getDirections(), CString(MFixtureSumGenerator::kDirections));
        EXPECT_TRUE(m_view->paneWidget(0)->getLinesShown());
        closeView();
        // Closing writes every setting, including those the user never touched.
        for (const char* key : { "AutoHideAnswer", "PrintAnswer", "N-up", "Size", "PrintNumber", "PrintDirections",
                                 "DrawLines", "Window/Geometry", "Window/State" })
            EXPECT_TRUE(QSettings().contains(QStringLiteral("Isolate/") + QLatin1String(key))) << key;
    }
    struct Case
    {
        int autoHide, printAnswer;
        bool answersShown;
    };
    // Auto-hide starts with the answers hidden whatever was stored.
    for (const Case& c : { Case{ 1, 1, false }, Case{ 0, 1, true }, Case{ 0, 0, false } }) {
        // Labels the round by both values: 11, 1 and 0.
        SCOPED_TRACE(c.autoHide * 10 + c.printAnswer);
        QSettings().clear();
        // Stored before the view is made. After that the view works from its own actions and
        // slider.
        setIsolate("AutoHideAnswer", c.autoHide);
        setIsolate("PrintAnswer", c.printAnswer);
        setIsolate("PrintNumber", 0);
        setIsolate("DrawLines", "not a number");
        // Beyond the slider's maximum of 24.
        setIsolate("Size", 99);
        makeView(2);
        EXPECT_EQ(form()->actionShowAnswers->isChecked(), c.answersShown);
        EXPECT_EQ(m_view->paneWidget(0)->getAnswersShown(), c.answersShown);
        EXPECT_FALSE(m_view->paneWidget(0)->getPrintNumber());
        EXPECT_FALSE(m_view->paneWidget(0)->getLinesShown()) << "a value of the wrong type reads as 0";
        EXPECT_EQ(m_view->slider()->value(), 24) << "clamped by the slider";
        closeView();
        // What is written back is the state on closing, not what was stored: with auto-hide on, a
        // stored 1 comes back as 0.
        EXPECT_EQ(isolate("PrintAnswer").toInt(), c.answersShown ? 1 : 0);
        EXPECT_EQ(isolate("DrawLines").toInt(), 0);
    }
}

TEST_F(PresentationTest, ZoomFollowsTheSliderAndTheKeys)
{
    addQuestions(5);
    makeView(3);
    // Finds all four panes, though this layout shows only one. Zoom has to reach the hidden ones
    // too, or they would appear at an old size when a larger layout is chosen.
    const QList<MPresentationViewWidget*> panes = m_view->findChildren<MPresentationViewWidget*>();
    ASSERT_EQ(panes.size(), 4);
    for (int value : { 24, 0 }) {
        m_view->slider()->setValue(value);
        // At the ends of the slider: 100 + 17 * 24 = 508 and 100 + 17 * 0 = 100.
        for (const MPresentationViewWidget* pane : panes)
            EXPECT_EQ(pane->getZoom(), value == 24 ? 508 : 100) << pane->objectName().toStdString();
    }

    m_view->show();
    // Shortcuts are matched in the active window, so the view is shown and activated before the
    // first key is sent.
    QApplication::setActiveWindow(m_view);
    // slider and number are the values expected after the key, not before it.
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int slider;
        int number;
    };
    // The loop above left the slider at 0. The first case needs it at the top, to show that Plus
    // does not go past 24.
    m_view->slider()->setValue(24);
    // Each row starts from where the one before left off, so their order matters: the slider goes
    // 24, 23, 22, 23, 24 and then the question goes 2, 3. Left and Right zoom with Alt and
    // navigate without it, so the last rows also check that the slider stays put.
    const Case cases[] = {
        { Qt::Key_Plus, Qt::NoModifier, 24, 3 },   // already at the top
        { Qt::Key_Minus, Qt::NoModifier, 23, 3 },
        { Qt::Key_Left, Qt::AltModifier, 22, 3 },
        { Qt::Key_Equal, Qt::NoModifier, 23, 3 },
        { Qt::Key_Right, Qt::AltModifier, 24, 3 },
        { Qt::Key_Left, Qt::NoModifier, 24, 2 },   // the previous question
        { Qt::Key_Right, Qt::NoModifier, 24, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QTest::keyClick(m_view, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(m_view->slider()->value(), c.slider);
        EXPECT_EQ(form()->questionWidgetTL->getZoom(), 100 + 17 * c.slider);
        EXPECT_EQ(m_view->getCurrentNumber(), c.number);
    }
    QTest::keyClick(m_view, Qt::Key_Escape);
    flushDeferredDeletes();
    EXPECT_TRUE(m_view.isNull()) << "Escape closes the window";
    // The slider ended at 24, and closing by key writes it back like any other way of closing.
    EXPECT_EQ(isolate("Size").toInt(), 24);
}

TEST_F(PresentationTest, NavigationMovesOneQuestionAtATime)
{
    addQuestions(10);
    setIsolate("N-up", 4);
    makeView(7);
    EXPECT_EQ(paneNumbers(), std::vector<int>({ 7, 8, 9, 10 }));
    // The first pane may run up to the last question, 10, and the panes past the end go empty.
    // Next is therefore still enabled at 9, with two panes empty, and goes off only at 10.
    const std::vector<std::vector<int>> steps = { { 8, 9, 10, 0 }, { 9, 10, 0, 0 }, { 10, 0, 0, 0 } };
    for (const auto& expected : steps) {
        ASSERT_TRUE(form()->actionNext->isEnabled());
        form()->actionNext->trigger();
        EXPECT_EQ(paneNumbers(), expected);
    }
    EXPECT_FALSE(form()->actionNext->isEnabled());
    EXPECT_TRUE(form()->actionPrevious->isEnabled());
    EXPECT_TRUE(form()->questionWidgetBR->getDirections().isEmpty()) << "an empty pane gets no directions";
    form()->actionPrevious->trigger();
    EXPECT_EQ(m_view->getCurrentNumber(), 9);

    // Moving hides revealed answers while auto-hide is on, and only then.
    form()->actionShowAnswers->setChecked(true);
    // From 9 to 8 with auto-hide on, which turns Show Answers off. The second step back, from 8 to
    // 7, is made with auto-hide off and leaves it on.
    form()->actionPrevious->trigger();
    EXPECT_FALSE(form()->actionShowAnswers->isChecked());
    form()->actionAutoHide->setChecked(false);
    form()->actionShowAnswers->setChecked(true);
    form()->actionPrevious->trigger();
    EXPECT_TRUE(form()->actionShowAnswers->isChecked());
    EXPECT_EQ(m_view->getCurrentNumber(), 7);

    // The dialogs are modal and hold up the trigger that opens them, so both answers are queued
    // beforehand: the first jumps to 1, the second enters 9 and cancels.
    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        EXPECT_EQ(input.labelText(), "Jump to problem # (1-10):");
        EXPECT_EQ(input.intMinimum(), 1);
        EXPECT_EQ(input.intMaximum(), 10);
        // The prompt starts at the current question, which is 7 after the steps above.
        EXPECT_EQ(input.intValue(), 7);
        input.setIntValue(1);
        input.accept();
    });
    script.onDialog([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setIntValue(9);
        dialog.reject();
    });
    form()->actionJump->trigger();
    EXPECT_EQ(paneNumbers(), std::vector<int>({ 1, 2, 3, 4 }));
    EXPECT_FALSE(form()->actionPrevious->isEnabled()) << "no question before the first";
    form()->actionJump->trigger();
    EXPECT_EQ(m_view->getCurrentNumber(), 1) << "cancelled";
    // Auto-hide is still off, so jumping keeps the answers shown just as stepping does.
    EXPECT_TRUE(form()->actionShowAnswers->isChecked());
    // Shows that both prompts really appeared. A second Jump that opened nothing would also have
    // left the number at 1.
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(PresentationTest, JumpNeedsMoreThanOneQuestion)
{
    addQuestions(1);
    makeView(1);
    EXPECT_FALSE(form()->actionJump->isEnabled());
    EXPECT_FALSE(form()->actionNext->isEnabled());
    EXPECT_FALSE(form()->actionPrevious->isEnabled());
    // Regenerating works on the shown question alone and needs no second one.
    EXPECT_TRUE(form()->actionRegenerate->isEnabled());
}

// Four panes over questions 2 to 5: two of a fixture set (2, 3) and two of a
// read-only set (4, 5), after question 1 of the fixture set.
class RegenerateTest : public PresentationTest
{
protected:
    // Leaves every test just after Regenerate, with new questions pending and not yet decided on.
    // The settings and the record of the old questions have to be in place before that.
    void SetUp() override
    {
        PresentationTest::SetUp();
        m_set = addQuestions(3);
        m_readOnly = addReadOnlyQuestions(2);
        setIsolate("N-up", 4);
        setIsolate("AutoHideAnswer", 0);
        // The document hides its answers while the view shows them, so the tests can tell which of
        // the two states a question follows.
        doc().setAnswersRevealed(false);
        makeView(2);
        // Taken before Regenerate, so that later checks can compare pointers and see whether a
        // question is the old object or a new one.
        for (int n = 1; n <= 5; ++n)
            m_before.push_back(doc().findQuestionByNumber(n));
        ASSERT_TRUE(form()->actionRegenerate->isEnabled());
        form()->actionShowAnswers->setChecked(true);
        form()->actionRegenerate->trigger();
    }

    MGenerator* m_set = nullptr;
    MGenerator* m_readOnly = nullptr;
    // Question n is at index n - 1. Pane k shows question 2 + k, so its old question is m_before[1
    // + k].
    std::vector<MQuestion*> m_before;
};

TEST_F(RegenerateTest, OnlyRegenerableQuestionsGetNewOnesAndNavigationWaits)
{
    for (int k = 0; k < 2; ++k) {
        const MQuestion* pending = m_view->pendingQuestion(k);
        ASSERT_NE(pending, nullptr) << k;
        EXPECT_EQ(m_view->paneWidget(k)->getQuestion(), pending);
        // The new question already bears the number of the one it may replace, so the pane's
        // number does not change.
        EXPECT_EQ(pending->getNumber(), 2 + k);
        // A different signature shows that it is a new question and not a copy of the old one.
        EXPECT_FALSE(pending->hasSameSignature(*m_before[size_t(1 + k)]));
    }
    for (int k = 2; k < 4; ++k) {
        EXPECT_EQ(m_view->pendingQuestion(k), nullptr) << "read-only";
        // Where nothing could be made, the pane goes on showing the document's own question.
        EXPECT_EQ(m_view->paneWidget(k)->getQuestion(), m_before[size_t(1 + k)]);
    }
    // Until the new questions are dealt with, these three take the place of navigation and the
    // layout choices.
    for (QAction* action : { form()->actionDiscard, form()->actionReplace, form()->actionAdd })
        EXPECT_TRUE(action->isVisible());
    for (QAction* action : { form()->actionPrevious, form()->actionNext, form()->actionJump,
                             form()->actionShowOneQuestion, form()->actionShowFourQuestions })
        EXPECT_FALSE(action->isVisible());
    EXPECT_TRUE(form()->actionShowAnswers->isChecked()) << "auto-hide is off";
    // Pending questions belong to the view alone. The document changes only on Replace or Add.
    EXPECT_FALSE(doc().isModified());
}

TEST_F(RegenerateTest, DiscardLeavesTheDocumentUntouched)
{
    form()->actionDiscard->trigger();
    EXPECT_FALSE(m_view->hasPendingQuestions());
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(paneNumbers(), std::vector<int>({ 2, 3, 4, 5 }));
    // Compares pointers, so even an equal copy put in place of a question would fail.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(doc().findQuestionByNumber(n), m_before[size_t(n - 1)]);
    EXPECT_TRUE(form()->actionNext->isVisible());
    EXPECT_FALSE(form()->actionAdd->isVisible());
}

TEST_F(RegenerateTest, ReplaceSwapsTheNewQuestionsIn)
{
    // Fetched before Replace, after which the view has nothing pending. The checks below show that
    // these same objects move into the document.
    const MQuestion* first = m_view->pendingQuestion(0);
    const MQuestion* second = m_view->pendingQuestion(1);
    form()->actionReplace->trigger();
    EXPECT_FALSE(m_view->hasPendingQuestions());
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(doc().countQuestions(), 5);
    EXPECT_EQ(doc().findQuestionByNumber(1), m_before[0]);
    EXPECT_EQ(doc().findQuestionByNumber(2), first);
    EXPECT_EQ(doc().findQuestionByNumber(3), second);
    // The read-only questions had no replacement and stay where they are.
    EXPECT_EQ(doc().findQuestionByNumber(4), m_before[3]);
    // Positions in the set count from 0, so question 2 is at 1.
    EXPECT_EQ(m_set->getQuestionAt(1), first) << "in the old question's place";
    EXPECT_EQ(m_view->paneWidget(0)->getQuestion(), first);
    // The view is showing answers, but the document hides them, and a question that joins it has
    // to follow the document.
    EXPECT_FALSE(first->isAnswerRevealed()) << "the document's answer state";
    closeView();
    // Closing drops what is pending, so it must no longer count this question as its own.
    EXPECT_EQ(doc().findQuestionByNumber(2), first) << "kept after closing";
    EXPECT_TRUE(doc().isModified());
}

TEST_F(RegenerateTest, AddAppendsTheNewQuestionsToTheirSet)
{
    const MQuestion* first = m_view->pendingQuestion(0);
    const MQuestion* second = m_view->pendingQuestion(1);
    form()->actionAdd->trigger();
    EXPECT_FALSE(m_view->hasPendingQuestions());
    EXPECT_TRUE(doc().isModified());
    // The set had three questions, so the two new ones go to positions 3 and 4 and get the numbers
    // 4 and 5. The read-only questions move on from 4 and 5 to 6 and 7.
    ASSERT_EQ(m_set->getQuestionCount(), 5);
    EXPECT_EQ(m_set->getQuestionAt(3), first);
    EXPECT_EQ(m_set->getQuestionAt(4), second);
    EXPECT_EQ(first->getNumber(), 4);
    EXPECT_EQ(second->getNumber(), 5);
    EXPECT_EQ(m_before[3]->getNumber(), 6) << "renumbered after the set";
    // The same numbers as before, but the last two panes now show the added questions, while the
    // first two are back to the old ones.
    EXPECT_EQ(paneNumbers(), std::vector<int>({ 2, 3, 4, 5 }));
    EXPECT_EQ(m_view->paneWidget(0)->getQuestion(), m_before[1]);
    EXPECT_TRUE(form()->actionNext->isEnabled());
}

// A set that makes only questions that reject themselves: Replace and Add
// take none of them, and the document stays as it was, not even marked.
TEST_F(PresentationTest, RefusedQuestionsChangeNothing)
{
    auto* set = static_cast<MFixtureSumGenerator*>(addQuestions(2));
    // Puts the limit 1000 past the questions already made, so that repeated tries also give only
    // rejected ones.
    set->m_nInvalidFirst = set->madeCount() + 1000;
    setIsolate("N-up", 1);
    makeView(1);
    const MQuestion* first = doc().findQuestionByNumber(1);
    // Both actions run in the same view, so the second round also shows that the first left it
    // ready to regenerate again.
    for (QAction* taking : { form()->actionReplace, form()->actionAdd }) {
        SCOPED_TRACE(taking->objectName().toStdString());
        form()->actionRegenerate->trigger();
        // A rejected question is still offered in the pane; it is refused only when it is to be
        // taken into the document.
        ASSERT_NE(m_view->pendingQuestion(0), nullptr);
        ASSERT_TRUE(m_view->pendingQuestion(0)->isRejected());
        taking->trigger();
        EXPECT_FALSE(m_view->hasPendingQuestions());
        EXPECT_EQ(set->getQuestionCount(), 2);
        EXPECT_EQ(doc().findQuestionByNumber(1), first);
        EXPECT_FALSE(doc().isModified());
        EXPECT_TRUE(form()->actionNext->isVisible());
    }
}

TEST_F(PresentationTest, RegenerateIsOffForReadOnlyQuestions)
{
    // With nothing but read-only questions shown there is nothing to regenerate. One regenerable
    // question among the panes is enough to enable the action, as in RegenerateTest.
    addReadOnlyQuestions(2);
    makeView(1);
    EXPECT_FALSE(form()->actionRegenerate->isEnabled());
}

TEST_F(PresentationTest, ClosingRestoresTheAnswersAndDropsWhatIsPending)
{
    addQuestions(3);
    // The state that closing has to bring back. The view turns the answers on below.
    doc().setAnswersRevealed(false);
    setIsolate("AutoHideAnswer", 0);
    makeView(1);
    form()->actionShowAnswers->setChecked(true);
    // Painting puts each question into the pane's answer state.
    QImage image(200, 100, QImage::Format_ARGB32);
    // 3780 dots per metre are about 96 per inch, which makes a pixel 15 twips.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    {
        QPainter painter(&image);
        m_view->paneWidget(0)->paintPane(&painter, image.size());
    }
    // Makes sure that painting did change the document's own question, or the check after closing
    // would prove nothing.
    ASSERT_TRUE(doc().findQuestionByNumber(1)->isAnswerRevealed());
    // Leaves a new question pending, so that closing has to drop it without adding it to the
    // document's three.
    form()->actionRegenerate->trigger();
    ASSERT_TRUE(m_view->hasPendingQuestions());
    closeView();
    EXPECT_TRUE(m_view.isNull());
    EXPECT_FALSE(doc().answersRevealed());
    EXPECT_FALSE(doc().findQuestionByNumber(1)->isAnswerRevealed());
    EXPECT_EQ(doc().countQuestions(), 3);
    EXPECT_FALSE(doc().isModified());
    // The document gets its hidden answers back, while the view's own choice is remembered for
    // next time.
    EXPECT_EQ(isolate("PrintAnswer").toInt(), 1);
}

// A pane at 100 %: the directions on top, the question below them and the
// blue lines for working across the rest.
TEST_F(PresentationTest, PanePicture)
{
    // A block without space below it, so that the lines start right under it.
    MFixedQuestion question(1500, 600, 0);
    // The question is declared before the pane, so it is destroyed after the pane that points to
    // it.
    question.setTrailingSpace(0);
    MPresentationViewWidget pane;
    pane.setQuestion(&question);
    pane.setDirections(CString("Find each sum."));
    pane.showLines(true);
    pane.setPrintNumber(false);
    QImage image(180, 170, QImage::Format_ARGB32);
    // At 15 twips to a pixel the image is 2700 by 2550 twips, wide enough for the block of 1500
    // and with room below it for lines.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        pane.paintPane(&painter, image.size());
    }
    expectMatchesReference(image, "presentation_pane.png");

    // Without directions the question starts at the top, 25 twips in.
    image.fill(Qt::white);
    pane.setDirections(CString());
    // Lines would count as ink and push the bottom edge down, so they are off for measuring the
    // block alone.
    pane.showLines(false);
    {
        QPainter painter(&image);
        pane.paintPane(&painter, image.size());
    }
    EXPECT_EQ(inkBounds(image, QColor(Qt::white).rgba()).top(), 0);
    // A block of 600 twips is 600 / 15 = 40 pixels high, which is rows 0 to 39.
    EXPECT_EQ(inkBounds(image, QColor(Qt::white).rgba()).bottom(), 600 / 15 - 1);
}

// Lines for working, 4 twips thick, in twips from the pane's top (15 to a
// pixel at 100 %): full-width ones from 360 + 50 under the block and then
// every 650 down, and beside a tall question (taller than 1950 with the 360,
// and 1950 of room to its right) every 650 up until 650 short of its top.
TEST_F(PresentationTest, LinesForWorkingLieAtTheirPlaces)
{
    struct Case
    {
        const char* name;
        int questionHeight;
        std::vector<int> lines; // seen right of the question, top to bottom
    };
    // Short: 600 + 360 + 50 = 1010, then steps of 650 up to 2960; the next, 3610, is below the
    // image's 200 rows, or 3000 twips. Tall: 1800 + 360 = 2160 is over 1950, so from 1800 + 410 =
    // 2210 there are also lines at 1560 and 910. The next one up, 260, would be too near the top.
    const Case cases[] = {
        { "short question", 600, { 1010, 1660, 2310, 2960 } },
        { "tall question", 1800, { 910, 1560, 2210, 2860 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MFixedQuestion question(1500, c.questionHeight, 0);
        question.setTrailingSpace(0);
        MPresentationViewWidget pane;
        pane.setQuestion(&question);
        pane.showLines(true);
        // 300 pixels are 4500 twips, which leaves 3000 to the right of the question, more than the
        // 1950 that lines beside it need.
        QImage image(300, 200, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            pane.paintPane(&painter, image.size());
        }
        // Runs of inked rows in a column right of the question; smoothing
        // spreads a line over a pixel either side.
        std::vector<std::pair<int, int>> runs;
        // Column 295 lies at 4425 twips, far right of the question's 1500, so any ink in it comes
        // from a line.
        const int column = image.width() - 5;
        for (int row = 0; row < image.height(); ++row) {
            if (image.pixel(column, row) == QColor(Qt::white).rgba())
                continue;
            // A row directly below the last inked one extends its run, so a smoothed line counts
            // once and not once per row.
            if (!runs.empty() && runs.back().second == row - 1)
                runs.back().second = row;
            else
                runs.emplace_back(row, row);
        }
        // Has to stop the test on a mismatch, because the loop below uses the index of a run for
        // c.lines as well.
        ASSERT_EQ(runs.size(), c.lines.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            // From twips to pixels: 1010 / 15 is about 67.3, so the run has to lie between 65.8
            // and 68.8.
            const double row = c.lines[i] / 15.0;
            EXPECT_GE(runs[i].first, row - 1.5) << i;
            EXPECT_LE(runs[i].second, row + 1.5) << i;
        }
    }
}

} // namespace

}  // namespace mpresentationview_test
