// The page view's gestures and question commands in the main window: mouse
// clicks with their modifiers, dragging a question within its set, double
// clicks on the heading, directions and questions, the context menu and its
// enabled states, and each per-question command.

#include "programwindowtest.h"

#include "document/customlikeset.h"
#include "fixturetopic.h"

#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "questions/mexpquestion.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"
#include "ui/mchangedirectionsdlg.h"
#include "ui/mheadingoptions.h"
#include "ui/mpresentationview.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "ui_mchangedirectionsdlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <array>
#include <iterator>
#include <memory>
#include <tuple>

namespace mscreenassignment_gestures_test {

namespace {

// Where to aim on the screen: a page widget and a point in its pixels.
struct Spot
{
    // Stays null when spotOn finds no widget for the page. The helpers below use the pointer
    // unchecked, so a Spot must name a page that exists.
    MScreenPage* page = nullptr;
    QPoint at;
};

// Each test runs against a shown main window. The usual course is to build sets with makeSets,
// turn document positions into a Spot, send mouse events or trigger an action, and then check the
// selection, the document and its modified flag. Page positions have y falling towards the bottom
// of the page, so a point below the top edge has a smaller y than the edge itself.
class GestureTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because openWindow and the document belong to its set-up. The
        // window is then sized and shown before the wait, as a hidden window would never be
        // exposed.
        ProgramWindowTest::SetUp();
        openWindow();
        m_window->resize(1200, 900);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_view = m_window->screenAssignment();
        // services() hands out a shared object by reference, and tests overwrite its members with
        // lambdas that capture their own locals. This copy lets TearDown drop those lambdas before
        // a later test can call them.
        m_savedServices = MScreenAssignment::services();
    }
    void TearDown() override
    {
        MScreenAssignment::services() = m_savedServices;
        ProgramWindowTest::TearDown();
    }

    // Fixture sets of those sizes, laid out on the pages and taken as the
    // starting point.
    void makeSets(std::initializer_list<int> sizes)
    {
        // Numbering runs on across the sets: { 10, 3 } gives questions 1 to 10 in set 0 and 11 to
        // 13 in set 1. The numbers used in the tests follow from this.
        for (int count : sizes)
            doc().appendSet(makeFixtureSet(count));
        settleOnPage();
    }
    // Gives a test a fresh starting point. Renumbering comes before the flag is cleared, so that
    // it cannot count as a change, and the pending events and the layout are worked off so that
    // placements and page widgets agree before anything is aimed at. Call it again after changing
    // questions or sets directly, and before checking whether a further step modifies the
    // document.
    void settleOnPage()
    {
        doc().renumberQuestions();
        doc().setModified(false);
        QCoreApplication::processEvents();
        m_view->layout()->activate();
    }

    // Looks the question up on each call. After a move, deletion or regeneration the same number
    // can mean another object, so keep the pointer instead when a test has to follow one question.
    static MQuestion* question(int number) { return doc().findQuestionByNumber(number); }
    // The numbers come in the order in which the selection holds its questions, which need not be
    // ascending. Comparisons with this list therefore check the order as well.
    QList<int> selectedNumbers() const
    {
        QList<int> numbers;
        for (const MQuestion* q : m_view->selectedQuestions())
            numbers << q->getNumber();
        return numbers;
    }
    // The text must match exactly. A miss is recorded as a failure and returns null, which callers
    // use unchecked.
    QAction* action(const QString& text) const
    {
        for (QAction* a : m_view->questionActions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no question action " << text.toStdString();
        return nullptr;
    }
    // Selects without any mouse event and keeps the order given, so { 6, 2 } puts question 6
    // first.
    void select(std::initializer_list<int> numbers)
    {
        QList<MQuestion*> list;
        for (int n : numbers)
            list << question(n);
        m_view->selectQuestionsExclusive(list);
    }

    // Converts a document position to widget pixels. The check is an EXPECT because an ASSERT
    // returns without a value and so cannot stand in a function that returns one.
    Spot spotOn(int page, const MIntPoint& point) const
    {
        Spot spot;
        spot.page = m_view->pageWidget(page);
        EXPECT_NE(spot.page, nullptr) << "page " << page;
        if (spot.page)
            spot.at = spot.page->pageToView(point);
        return spot;
    }
    // A placement's y is its top edge, so half the height is subtracted to reach the middle: y =
    // -1000 with height 400 gives -1200. The result holds for the layout at the time of the call;
    // work it out again once questions have moved.
    Spot centreOf(const MQuestion* q) const
    {
        const MPlacement& where = q->getPlacement();
        return spotOn(where.page, MIntPoint(where.x + where.width / 2, where.y - where.height / 2));
    }
    static void click(const Spot& spot, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(spot.page, button, modifiers, spot.at);
    }
    // The toolkit's test move only sets the cursor, which offscreen moves
    // nothing: the move goes to the page as the window system would send
    // it, with the left button held.
    static void moveTo(const Spot& spot, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move event names no button of its own and carries the held ones separately: the left
        // button for a drag, none for hovering. sendEvent delivers at once, so the effect can be
        // checked on the next line.
        QMouseEvent move(QEvent::MouseMove, spot.at, spot.page->mapToGlobal(spot.at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(spot.page, &move);
    }
    // A double click as the window system delivers it: the first click,
    // then the double click and its release.
    static void doubleClick(const Spot& spot)
    {
        QTest::mouseClick(spot.page, Qt::LeftButton, Qt::NoModifier, spot.at);
        QTest::mouseDClick(spot.page, Qt::LeftButton, Qt::NoModifier, spot.at);
        QTest::mouseRelease(spot.page, Qt::LeftButton, Qt::NoModifier, spot.at);
    }
    // The placement's rectangle as the pages keep it.
    static QRect pageRectOf(const MQuestion* q)
    {
        // QRect's two-corner constructor counts the bottom right point as part of the rectangle,
        // hence the inclusive form: corners at 10 and 19 give a width of 10, not 9.
        const MIntRect r = q->getPlacement().toRect().inclusive();
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    }
    // The bounding box, in the page pixmap's pixels, of what the drop bracket
    // adds to the page as rendered now.
    static QRect bracketPixels(MScreenPage* page)
    {
        // Renders the page with the bracket, takes the bracket away, renders again and unites the
        // pixels that differ. With no bracket showing, nothing differs and the box stays null.
        const QImage with = page->pagePixmap().toImage();
        // This really removes the bracket from the page. Check dropIndicatorRect before calling
        // this helper, and send another move if the bracket is needed again.
        page->clearDragDropIndicatorRect(true);
        const QImage without = page->pagePixmap().toImage();
        QRect box;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The question's rectangle in the page pixmap's pixels.
    static QRect pixelRectOf(MScreenPage* page, const MQuestion* q)
    {
        const MPlacement& where = q->getPlacement();
        // pageToView gives widget coordinates while the pixmap is in device pixels, so both
        // corners are scaled: (100, 50) at a ratio of 2 becomes (200, 100).
        const QPoint topLeft = page->pageToView(MIntPoint(where.x, where.y));
        const QPoint bottomRight = page->pageToView(where.bottomRight());
        return QRect(topLeft * page->pixelRatio(), bottomRight * page->pixelRatio());
    }
    static int overrideShape()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // Cursor shapes are not negative, so -1 cannot be mistaken for one of them.
        return cursor ? int(cursor->shape()) : -1;
    }
    // A point on page 1 inside the heading.
    static MIntPoint headingPoint()
    {
        MIntRect rect;
        const MIntRect printable = doc().getPrintableRect();
        // Probes halfway across the page and 30 units below the top of the printable area, then
        // answers with the centre of the rectangle the document reports for the heading, so that
        // the result does not hang on where the probe happened to fall.
        const MIntPoint probe((printable.left + printable.right) / 2, printable.top - 30);
        EXPECT_TRUE(doc().isPointInHeading(1, probe, &rect));
        return MIntPoint(rect.centerX(), rect.centerY());
    }
    // Replaces the set at that index by a read-only wrapper of it.
    static void makeReadOnly(int index)
    {
        MGenerator* source = doc().getSetAt(index);
        // The wrapper has to be made while the source still exists. The source is then taken out
        // of the document before it is deleted, so that the document never holds a dead set.
        MReadOnlyGenerator* wrapper = source->makeReadOnlyCopy();
        doc().takeSetAt(index);
        delete source;
        doc().appendSet(wrapper);
        // Appending puts the wrapper last, so it is moved back to its place: A B C with index 1
        // becomes A C, then A C B, then A B C. Callers settle the page afterwards and must look up
        // that set and its questions again.
        doc().moveSet(doc().getSetCount() - 1, index);
    }

    MScreenAssignment* m_view = nullptr;
    MScreenAssignmentServices m_savedServices;
};

} // namespace

TEST_F(GestureTest, ClicksWithModifiersSelectAndPickTheSetRow)
{
    makeSets({ 10, 3 });
    QListWidget* list = m_window->form()->currentGenerators;
    // Starts on the second set's row, so that the click on question 7 has to change the row to 0
    // for the check to pass.
    list->setCurrentRow(1);

    click(centreOf(question(7)));
    EXPECT_EQ(selectedNumbers(), QList<int>({ 7 }));
    EXPECT_EQ(list->currentRow(), 0);

    struct Step
    {
        int number;
        Qt::KeyboardModifiers modifiers;
        QList<int> selection;
    };
    // The steps build on each other, starting from question 7 as the anchor. Shift on 3 adds 4 to
    // 6 and puts the clicked question last. Control on 5 takes it out, and a second time appends
    // it and makes it the anchor. Control with Shift on 9 then adds just 8 and 9, since 6 and 7
    // are already there. Shift on 9 again changes nothing, and the plain click replaces
    // everything.
    const Step steps[] = {
        { 3, Qt::ShiftModifier, { 4, 5, 6, 7, 3 } },
        { 5, Qt::ControlModifier, { 4, 6, 7, 3 } },
        { 5, Qt::ControlModifier, { 4, 6, 7, 3, 5 } },
        // From the anchor 5 to 9, which becomes the anchor.
        { 9, Qt::ControlModifier | Qt::ShiftModifier, { 4, 6, 7, 3, 5, 8, 9 } },
        { 9, Qt::ShiftModifier, { 4, 6, 7, 3, 5, 8, 9 } },
        { 12, Qt::NoModifier, { 12 } },
    };
    for (const Step& step : steps) {
        click(centreOf(question(step.number)), step.modifiers);
        EXPECT_EQ(selectedNumbers(), step.selection) << "click on " << step.number;
    }
    // Question 12 lies in the second set, which holds 11 to 13, so the row follows the last click.
    // Selecting must not count as a change to the document.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(doc().isModified());

    // Plain paper clears the selection.
    click(spotOn(1, MIntPoint(200, -200)));
    EXPECT_TRUE(selectedNumbers().isEmpty());
}

TEST_F(GestureTest, ShiftClickOnPaperSelectsThePageAndOnTheHeadingClears)
{
    // The heading is set before makeSets, so that the layout makes room for it and the modified
    // flag is cleared after it.
    MHeading heading;
    heading.title1 = CString("Unit Quiz");
    doc().setHeading(heading);
    makeSets({ 40 });
    QList<MQuestion*> onPage1;
    QList<MQuestion*> onPage2;
    doc().questionsOnPage(1, onPage1);
    doc().questionsOnPage(2, onPage2);
    // The test needs questions that spill onto a second page. If 40 of them fitted on one, the
    // comparisons below would prove nothing about page 2.
    ASSERT_FALSE(onPage2.isEmpty());

    // The top margin of page 2, beside no question.
    click(spotOn(2, MIntPoint(200, -200)), Qt::ShiftModifier);
    EXPECT_EQ(m_view->selectedQuestions(), onPage2);
    click(spotOn(1, MIntPoint(200, -200)), Qt::ShiftModifier | Qt::ControlModifier);
    // Control adds to the selection instead of replacing it, so page 2's questions stay in front
    // and page 1's follow.
    EXPECT_EQ(m_view->selectedQuestions(), onPage2 + onPage1);

    // The heading wins over the page: with Shift held, a click here clears the selection where
    // plain paper would have selected page 1.
    click(spotOn(1, headingPoint()), Qt::ShiftModifier);
    EXPECT_TRUE(m_view->selectedQuestions().isEmpty());
}

TEST_F(GestureTest, DraggingAQuestionMovesItWithinItsSetOnly)
{
    makeSets({ 8, 3 });
    // These pointers are kept through the drag on purpose. A move reorders the same question
    // objects, so their identity shows where each one went, whatever its new number.
    MQuestion* dragged = question(5);
    MQuestion* second = question(2);
    MGenerator* set = doc().getSetAt(0);

    QTest::mousePress(centreOf(dragged).page, Qt::LeftButton, Qt::NoModifier, centreOf(dragged).at);
    // The press alone arms the drag. The drag cursor and the bracket are checked after the first
    // move over a possible target.
    EXPECT_TRUE(m_view->isDragArmed());
    moveTo(centreOf(second));
    EXPECT_EQ(overrideShape(), int(Qt::DragMoveCursor));
    MScreenPage* page = m_view->pageWidget(second->getPlacement().page);
    EXPECT_EQ(page->dropIndicatorRect(), pageRectOf(second));
    EXPECT_EQ(page->outlineRect(), pageRectOf(second));

    // Over a question of the other set: refused, no bracket.
    moveTo(centreOf(question(10)));
    EXPECT_EQ(overrideShape(), int(Qt::ForbiddenCursor));
    // Question 10 belongs to the second set, which holds 9 to 11. The bracket drawn around
    // question 2 has to go too, not just the cursor change.
    EXPECT_TRUE(page->dropIndicatorRect().isNull());

    // The bracket sits at the upper left of a question above the dragged
    // one, at the lower right of one below it.
    const QRect secondPixels = pixelRectOf(page, second);
    // The refused target took the bracket away, so the pointer goes back over question 2 to bring
    // it up again before it is measured.
    moveTo(centreOf(second));
    const QRect upper = bracketPixels(page);
    // Touching the 6 by 6 pixel corner shows where the bracket starts, and the centre checks below
    // show that it stays in the upper left part rather than framing the whole question.
    EXPECT_TRUE(upper.intersects(QRect(secondPixels.topLeft(), QSize(6, 6)))) << upper.x() << "," << upper.y();
    EXPECT_LT(upper.center().x(), secondPixels.center().x());
    EXPECT_LT(upper.center().y(), secondPixels.center().y());
    MQuestion* eighth = question(8);
    MScreenPage* eighthPage = m_view->pageWidget(eighth->getPlacement().page);
    moveTo(centreOf(eighth));
    // Checked before bracketPixels, which clears this rectangle as a side effect.
    EXPECT_EQ(eighthPage->dropIndicatorRect(), pageRectOf(eighth));
    const QRect eighthPixels = pixelRectOf(eighthPage, eighth);
    const QRect lower = bracketPixels(eighthPage);
    // The mirrored corner: stepping back 5 pixels with a size of 6 ends exactly on the bottom
    // right pixel, for example 95 to 100 when the edge is at 100.
    EXPECT_TRUE(lower.intersects(QRect(eighthPixels.bottomRight() - QPoint(5, 5), QSize(6, 6))));
    EXPECT_GT(lower.center().x(), eighthPixels.center().x());
    EXPECT_GT(lower.center().y(), eighthPixels.center().y());

    // The last move was over question 8, so the pointer returns to question 2 before the button is
    // released there.
    moveTo(centreOf(second));
    QTest::mouseRelease(centreOf(second).page, Qt::LeftButton, Qt::NoModifier, centreOf(second).at);
    // The dragged question takes the target's place and the ones between shift down: 1 2 3 4 5
    // becomes 1 5 2 3 4, after which the set is numbered afresh.
    EXPECT_EQ(set->getQuestionAt(1), dragged);
    EXPECT_EQ(set->getQuestionAt(2), second);
    EXPECT_EQ(dragged->getNumber(), 2);
    EXPECT_EQ(second->getNumber(), 3);
    // Index 4 now holds the former question 4, so the renumbering has reached the end of the
    // shifted range.
    EXPECT_EQ(set->getQuestionAt(4)->getNumber(), 5);
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(page->dropIndicatorRect().isNull());
    EXPECT_FALSE(m_view->isDragArmed());

    // Onto another set's question, or back onto itself: nothing moves.
    struct Drop
    {
        int from;
        int onto;
    };
    for (const Drop drop : { Drop{ 4, 10 }, Drop{ 4, 4 } }) {
        // Each round needs a cleared modified flag and current placements, as the drag before it
        // has changed the order and the numbers.
        settleOnPage();
        // The exported bytes stand for the whole document, so an unwanted change to any exported
        // part shows up, not just one to the order of questions.
        const QByteArray before = doc().toExportBytes();
        const Spot from = centreOf(question(drop.from));
        const Spot onto = centreOf(question(drop.onto));
        QTest::mousePress(from.page, Qt::LeftButton, Qt::NoModifier, from.at);
        moveTo(onto);
        QTest::mouseRelease(onto.page, Qt::LeftButton, Qt::NoModifier, onto.at);
        EXPECT_EQ(doc().toExportBytes(), before) << drop.from << " onto " << drop.onto;
        EXPECT_FALSE(doc().isModified());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(GestureTest, HoverOutlinesHeadingDirectionsAndQuestions)
{
    MHeading heading;
    heading.title1 = CString("Unit Quiz");
    doc().setHeading(heading);
    makeSets({ 3 });
    MScreenPage* page = m_view->pageWidget(1);
    // The same conversion as pageRectOf, for rectangles that come from the document rather than
    // from a question's placement.
    const auto inclusive = [](const MIntRect& r) {
        const MIntRect inner = r.inclusive();
        return QRect(QPoint(inner.left, inner.top), QPoint(inner.right, inner.bottom));
    };

    MIntRect headingRect;
    ASSERT_TRUE(doc().isPointInHeading(1, headingPoint(), &headingRect));
    // No button is held, so this is hovering. With the default argument the move would look like
    // part of a drag.
    moveTo(spotOn(1, headingPoint()), Qt::NoButton);
    EXPECT_EQ(page->outlineRect(), inclusive(headingRect));

    const MPlacement& directions = doc().getSetAt(0)->getDirectionsPlacement();
    const MIntPoint inDirections(directions.x + 20, directions.y - directions.height / 2);
    MIntRect directionsRect;
    // Confirms that the point really lies in the directions, and fills in the rectangle that the
    // outline is compared with.
    ASSERT_EQ(doc().findDirectionsAt(1, inDirections, directionsRect), doc().getSetAt(0));
    moveTo(spotOn(1, inDirections), Qt::NoButton);
    EXPECT_EQ(page->outlineRect(), inclusive(directionsRect));

    moveTo(centreOf(question(2)), Qt::NoButton);
    EXPECT_EQ(page->outlineRect(), pageRectOf(question(2)));
    EXPECT_FALSE(m_view->isDragArmed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no drag, no drag cursor";

    moveTo(spotOn(1, MIntPoint(200, -200)), Qt::NoButton);
    EXPECT_TRUE(page->outlineRect().isNull());
}

TEST_F(GestureTest, KeysRunTheCommandsWhileTheWindowIsActive)
{
    makeSets({ 4 });
    m_window->activateWindow();
    // Shortcuts fire only in an active window, so without this wait the key presses below could go
    // nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    m_view->setFocus();
    const int space = question(2)->getTrailingSpace();
    select({ 2 });

    struct Key
    {
        Qt::Key key;
        int expectedSpace;
    };
    // The expected values add up over the loop: plus gives 144 more, the equals key another 144,
    // and minus takes one step of 144 back.
    for (const Key k : { Key{ Qt::Key_Plus, space + 144 }, Key{ Qt::Key_Equal, space + 288 },
                         Key{ Qt::Key_Minus, space + 144 } }) {
        // The key goes to the main window rather than to the page view, so it has to reach the
        // action as a shortcut.
        QTest::keyClick(m_window.get(), k.key);
        EXPECT_EQ(question(2)->getTrailingSpace(), k.expectedSpace) << k.key;
    }

    const MQuestionSignature before = question(2)->getSignature();
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    EXPECT_NE(question(2)->getSignature(), before);
    // question(2) is looked up after the key press, so this also shows that the selection follows
    // to whatever object now has that number.
    EXPECT_EQ(m_view->selectedQuestions(), QList<MQuestion*>({ question(2) }));

    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    EXPECT_EQ(doc().countQuestions(), 3);
    EXPECT_TRUE(m_view->selectedQuestions().isEmpty());
}

TEST_F(GestureTest, DoubleClicksEditHeadingAndDirections)
{
    makeSets({ 3, 2 });
    // The second page is needed below, where the heading's position is double clicked on a page
    // that has no heading.
    ASSERT_GE(m_view->pageWidgetCount(), 2);
    MScriptedInteraction script;

    // The heading: only on page 1.
    script.onDialog([this](QDialog& dialog) {
        auto* headingDialog = qobject_cast<MHeadingOptions*>(&dialog);
        ASSERT_NE(headingDialog, nullptr);
        EXPECT_EQ(headingDialog->parentWidget(), m_window.get());
        headingDialog->heading.title1 = CString("Chapter 2 Review");
        dialog.done(QDialog::Accepted);
    });
    const MIntPoint inHeading = headingPoint();
    doubleClick(spotOn(1, inHeading));
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(doc().heading().title1.toQString(), QStringLiteral("Chapter 2 Review"));
    EXPECT_TRUE(doc().isModified());

    // Clears the modified flag that the heading edit has set, so that the check after the second
    // double click speaks for that click alone.
    settleOnPage();
    doubleClick(spotOn(2, inHeading));
    // The count includes the earlier dialog, so 1 means that page 2 opened none.
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_FALSE(doc().isModified());

    // The first set's directions; the second set, which shares them, follows
    // without a question.
    MGenerator* first = doc().getSetAt(0);
    MGenerator* second = doc().getSetAt(1);
    // The shared text is the condition for the second set to follow. If the two differed, the
    // later check on the second set would mean something else.
    ASSERT_EQ(first->getEffectiveDirections(), second->getEffectiveDirections());
    const MPlacement& directions = first->getDirectionsPlacement();
    script.onDialog([](QDialog& dialog) {
        auto* directionsDialog = qobject_cast<MChangeDirectionsDlg*>(&dialog);
        ASSERT_NE(directionsDialog, nullptr);
        EXPECT_EQ(directionsDialog->form()->plainTextEdit->toPlainText(), QStringLiteral("Find each sum."));
        directionsDialog->form()->plainTextEdit->setPlainText(QStringLiteral("Add the numbers."));
        dialog.done(QDialog::Accepted);
    });
    const Spot inDirections =
        spotOn(directions.page, MIntPoint(directions.x + 20, directions.y - directions.height / 2));
    doubleClick(inDirections);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.messageTexts().isEmpty());
    EXPECT_EQ(first->getEffectiveDirections().toQString(), QStringLiteral("Add the numbers."));
    EXPECT_EQ(second->getEffectiveDirections().toQString(), QStringLiteral("Add the numbers."));
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
}

TEST_F(GestureTest, DoubleClickOnAQuestionEditsIt)
{
    // Questions 1 and 2 come from the fixture set and question 3 from the custom-like set, which
    // is how the two kinds are told apart below.
    doc().appendSet(makeFixtureSet(2));
    doc().appendSet(makeCustomLikeSet(1));
    settleOnPage();
    MScriptedInteraction script;

    // A topic's question with no custom editor for it: nothing opens.
    const Spot topicQuestion = centreOf(question(2));
    doubleClick(topicQuestion);
    // The first click of the pair has already selected the question, so a double click selects
    // even when there is nothing to edit.
    EXPECT_EQ(selectedNumbers(), QList<int>({ 2 }));
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(doc().isModified());

    // The custom question editor takes it when it accepts the question.
    QList<MQuestion*> edited;
    MScreenAssignment::services().canEditAsCustomQuestion = [](MQuestion*) { return true; };
    // Returning true reports that the question was edited, after which the question has to be
    // marked as modified by the user and the document as changed. TearDown puts the real service
    // back.
    MScreenAssignment::services().editQuestionAsCustom = [&](MQuestion* q) {
        edited << q;
        return true;
    };
    doubleClick(topicQuestion);
    EXPECT_EQ(edited, QList<MQuestion*>({ question(2) }));
    EXPECT_EQ(question(2)->getModificationStatus(), kModifiedByUser);
    EXPECT_TRUE(doc().isModified());

    // A custom set's question opens its set's options.
    settleOnPage();
    script.onDialog([](QDialog& dialog) { dialog.done(QDialog::Rejected); });
    const Spot customQuestion = centreOf(question(3));
    doubleClick(customQuestion);
    EXPECT_TRUE(script.allStepsUsed());
    // The replaced service still accepts any question, so a count that stays at 1 shows that a
    // custom set's question takes the way through its set's options and not through this editor.
    EXPECT_EQ(edited.size(), 1);
    EXPECT_FALSE(doc().isModified());
}

TEST_F(GestureTest, RightClickSelectsAndOpensTheMenu)
{
    makeSets({ 6 });
    MScriptedInteraction script;
    QStringList entries;
    // Notes the entries in order, with a bar for each separator, and returns null so that no entry
    // is picked and the document stays as it is.
    const auto look = [&](QMenu& menu) -> QAction* {
        entries.clear();
        for (QAction* a : menu.actions())
            entries << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return nullptr;
    };

    select({ 1, 2, 3 });
    script.onMenu(look);
    click(centreOf(question(4)), Qt::NoModifier, Qt::RightButton);
    // The question under the pointer was not in the selection, so it replaces all three.
    EXPECT_EQ(selectedNumbers(), QList<int>({ 4 }));
    EXPECT_EQ(entries, QStringList({ "Change options for set", "Edit", "Regenerate", "Delete", "|",
                                      "Change to free response", "Change to multiple-choice", "Scramble choices",
                                      "|", "Increase space", "Decrease space", "|", "Show in presentation mode",
                                      "Export to clipboard as bitmap" }));

    // On a selected question the selection stays; several: no picture entries.
    select({ 1, 2, 3 });
    script.onMenu(look);
    click(centreOf(question(2)), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selectedNumbers(), QList<int>({ 1, 2, 3 }));
    // The full menu has 14 entries counting separators. Without the two picture entries and the
    // separator before them, 11 remain.
    EXPECT_EQ(entries.size(), 11);
    EXPECT_FALSE(entries.contains("Show in presentation mode"));
    EXPECT_FALSE(entries.contains("Export to clipboard as bitmap"));

    // The entry picked runs on the selection.
    const int space = question(2)->getTrailingSpace();
    // The action returned here is the one the menu takes as picked, so the command runs by way of
    // the menu and not through a direct trigger.
    script.onMenu([&](QMenu&) { return action("Increase space"); });
    click(centreOf(question(2)), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(question(2)->getTrailingSpace(), space + 144);
    EXPECT_TRUE(doc().isModified());

    // Off any question: the selection goes and no menu opens; nor does one
    // while a drag is armed.
    click(spotOn(1, MIntPoint(200, -200)), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(selectedNumbers().isEmpty());
    const Spot first = centreOf(question(1));
    QTest::mousePress(first.page, Qt::LeftButton, Qt::NoModifier, first.at);
    // The left button is still down, so a drag is armed when the right button is pressed. No menu
    // step is queued, so a menu opened here would turn up among the unexpected ones.
    QTest::mousePress(first.page, Qt::RightButton, Qt::NoModifier, first.at);
    QTest::mouseRelease(first.page, Qt::LeftButton, Qt::NoModifier, first.at);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
}

TEST_F(GestureTest, MenuEnablesWhatAppliesToTheSelection)
{
    makeSets({ 3, 2, 2 });
    // Set 2 holds questions 6 and 7, so those are the read-only ones. The custom-like set added
    // further down supplies question 8.
    makeReadOnly(2);
    settleOnPage();
    question(2)->setQuestionType(kQuestionFreeResponse);
    question(3)->setTrailingSpace(0);
    doc().appendSet(makeCustomLikeSet(1));
    settleOnPage();

    struct Case
    {
        QList<int> selection;
        // Change options, Edit, Regenerate, to free response, to multiple
        // choice, Scramble choices, Decrease space.
        std::array<bool, 7> enabled;
    };
    // Questions 1 and 4 are plain multiple choice, 2 is free response, 3 has no space left to take
    // away, 6 is read-only and 8 is custom. With several selected, options and editing are off,
    // while Regenerate needs just one question from a writable set: { 1, 6 } has it on and { 6 }
    // alone has it off.
    const Case cases[] = {
        { { 1 }, { true, false, true, true, false, true, true } },
        { { 2 }, { true, false, true, false, true, false, true } },
        { { 3 }, { true, false, true, true, false, true, false } },
        { { 1, 4 }, { false, false, true, true, false, true, true } },
        { { 6 }, { false, false, false, true, false, true, true } },
        { { 1, 6 }, { false, false, true, true, false, true, true } },
        { { 8 }, { true, true, true, true, false, true, true } },
    };
    const QStringList names = { "Change options for set", "Edit", "Regenerate", "Change to free response",
                                "Change to multiple-choice", "Scramble choices", "Decrease space" };
    for (const Case& c : cases) {
        QList<MQuestion*> list;
        for (int n : c.selection)
            list << question(n);
        m_view->selectQuestionsExclusive(list);
        // The enabled states are brought up to date when the menu is built, so this has to follow
        // each change of selection. The menu itself need not be opened.
        m_view->buildContextMenu();
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(action(names[i])->isEnabled(), c.enabled[i])
                << names[i].toStdString() << " on " << c.selection.first();
        // The presentation action is enabled for { 1, 4 } too, although the menu does not list it
        // for several questions.
        for (const char* always : { "Delete", "Increase space", "Show in presentation mode" })
            EXPECT_TRUE(action(always)->isEnabled());
    }

    // A disabled key stays off after the menu: regenerating the read-only
    // question does nothing.
    select({ 6 });
    m_view->buildContextMenu();
    const QByteArray before = doc().toExportBytes();
    // trigger does nothing on a disabled action, and the same holds for its shortcut, so the state
    // set by the menu decides here.
    action("Regenerate")->trigger();
    EXPECT_EQ(doc().toExportBytes(), before);
}

TEST_F(GestureTest, ActionsCarryTheirKeysAndDoNothingWithoutASelection)
{
    makeSets({ 3 });
    struct Entry
    {
        const char* text;
        QList<QKeySequence> keys;
    };
    // In the order of questionActions, since the loop compares the two lists by index.
    const Entry entries[] = {
        { "Change options for set", {} },
        { "Edit", {} },
        { "Regenerate", { QKeySequence(Qt::Key_Space) } },
        { "Delete", { QKeySequence(Qt::Key_Delete) } },
        { "Change to free response", {} },
        { "Change to multiple-choice", {} },
        { "Scramble choices", {} },
        { "Increase space", { QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal) } },
        { "Decrease space", { QKeySequence(Qt::Key_Minus) } },
        { "Show in presentation mode", {} },
        { "Export to clipboard as bitmap", {} },
    };
    const QList<QAction*> actions = m_view->questionActions();
    // Has to be an ASSERT: with more actions than entries, the loop would read past the end of the
    // table.
    ASSERT_EQ(actions.size(), int(std::size(entries)));
    MScriptedInteraction script;
    int opened = 0;
    // Counts the calls instead of opening a window, so that a presentation started without a
    // selection is noticed.
    MScreenAssignment::services().openPresentationView = [&](QWidget*, const MQuestion*) {
        ++opened;
        return nullptr;
    };
    // Emptied beforehand, so that a picture found afterwards can only have been put there during
    // the loop.
    QGuiApplication::clipboard()->clear();
    const QByteArray before = doc().toExportBytes();
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), QString(entries[i].text));
        EXPECT_EQ(actions[i]->shortcuts(), entries[i].keys) << entries[i].text;
        // The actions must belong to the view itself, as Qt heeds a shortcut only for an action
        // that has been added to a widget.
        EXPECT_TRUE(m_view->actions().contains(actions[i]));
        actions[i]->trigger();
        EXPECT_EQ(doc().toExportBytes(), before) << entries[i].text;
        EXPECT_FALSE(doc().isModified()) << entries[i].text;
    }
    EXPECT_EQ(opened, 0);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!clipboard || !clipboard->hasFormat("image/png"));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(GestureTest, RegenerateRemakesTheSelectedQuestionsOfWritableSets)
{
    makeSets({ 3, 2 });
    makeReadOnly(1);
    settleOnPage();
    MQuestion* old = question(2);
    // Copied before the command, because the old question object may be gone once it has been
    // replaced.
    const MQuestionSignature oldSignature = old->getSignature();
    MQuestion* readOnly = question(4);
    const MQuestionSignature readOnlySignature = readOnly->getSignature();
    select({ 2, 4 });

    action("Regenerate")->trigger();
    // Fetched by position in the set rather than through the old pointer, which must not be used
    // after the command.
    MQuestion* remade = doc().getSetAt(0)->getQuestionAt(1);
    EXPECT_NE(remade->getSignature(), oldSignature);
    EXPECT_EQ(remade->getNumber(), 2);
    // The read-only question was selected too, yet it has to remain the very same object with the
    // same signature.
    EXPECT_EQ(question(4), readOnly);
    EXPECT_EQ(readOnly->getSignature(), readOnlySignature);
    // After the command the selection holds just the remade question; the read-only one has
    // dropped out of it.
    EXPECT_EQ(m_view->selectedQuestions(), QList<MQuestion*>({ remade }));
    EXPECT_TRUE(doc().isModified());
}

TEST_F(GestureTest, DeleteRemovesQuestionsAndTheSetsLeftEmpty)
{
    makeSets({ 3, 1, 2 });
    MGenerator* first = doc().getSetAt(0);
    MGenerator* last = doc().getSetAt(2);
    // Question 2 leaves its set with two others, while question 4 is the only one in the second
    // set, so that set goes with it.
    select({ 2, 4 });

    action("Delete")->trigger();
    ASSERT_EQ(doc().getSetCount(), 2);
    EXPECT_EQ(doc().getSetAt(0), first);
    EXPECT_EQ(doc().getSetAt(1), last);
    EXPECT_EQ(first->getQuestionCount(), 2);
    // Formerly question 5: two questions before it are gone, so it is now 3.
    EXPECT_EQ(last->getQuestionAt(0)->getNumber(), 3);
    EXPECT_TRUE(m_view->selectedQuestions().isEmpty());
    EXPECT_TRUE(doc().isModified());
    EXPECT_EQ(m_window->form()->currentGenerators->count(), 2);
}

TEST_F(GestureTest, TypeChangesReachASetOnlyWhenAllItsQuestionsAreSelected)
{
    makeSets({ 2, 2 });
    auto* whole = static_cast<MFixtureSumGenerator*>(doc().getSetAt(0));
    auto* part = static_cast<MFixtureSumGenerator*>(doc().getSetAt(1));
    // Covers all of the first set, questions 1 and 2, but just half of the second, question 3 out
    // of 3 and 4.
    select({ 1, 2, 3 });

    action("Change to free response")->trigger();
    for (int n : { 1, 2, 3 })
        EXPECT_EQ(question(n)->getQuestionType(), kQuestionFreeResponse) << n;
    EXPECT_EQ(question(4)->getQuestionType(), kQuestionMultipleChoice);
    EXPECT_EQ(whole->m_bMultipleChoice, 0);
    // Question 4 was not selected, so the set's own setting stays on multiple choice although
    // question 3 has changed.
    EXPECT_EQ(part->m_bMultipleChoice, 1);
    EXPECT_TRUE(doc().isModified());

    settleOnPage();
    // The selection is still 1, 2 and 3. Question 4 had never left multiple choice, so all four
    // agree afterwards.
    action("Change to multiple-choice")->trigger();
    for (int n : { 1, 2, 3, 4 })
        EXPECT_EQ(question(n)->getQuestionType(), kQuestionMultipleChoice) << n;
    EXPECT_EQ(whole->m_bMultipleChoice, 1);
    EXPECT_TRUE(doc().isModified());
}

TEST_F(GestureTest, SpaceAndScrambleWorkOnEverySelectedQuestion)
{
    m_preferences->scramble = 1;
    makeSets({ 3 });
    question(3)->setTrailingSpace(100);
    const int space = question(1)->getTrailingSpace();
    ASSERT_EQ(question(2)->getTrailingSpace(), space);
    select({ 1, 3 });

    action("Increase space")->trigger();
    EXPECT_EQ(question(1)->getTrailingSpace(), space + 144);
    EXPECT_EQ(question(2)->getTrailingSpace(), space);
    EXPECT_EQ(question(3)->getTrailingSpace(), 244);
    EXPECT_TRUE(doc().isModified());
    settleOnPage();
    action("Decrease space")->trigger();
    // The second step is the one that reaches the limit: question 3 goes from 244 to 100, and then
    // to 0 rather than -44. Question 1 goes from space + 144 to space - 144, so the fixture's
    // spacing has to be at least 144.
    action("Decrease space")->trigger();
    EXPECT_EQ(question(1)->getTrailingSpace(), space - 144);
    EXPECT_EQ(question(3)->getTrailingSpace(), 0) << "no space below nothing";
    EXPECT_TRUE(doc().isModified());

    // With the preference on, the correct choice always moves.
    for (int round = 0; round < 5; ++round) {
        // Clears the flag that the round before has set, so that every round has to mark the
        // document as changed by itself. A single round could pass by chance if the scramble were
        // purely random, hence the repetition.
        settleOnPage();
        auto* q = dynamic_cast<MExpQuestion*>(question(1));
        ASSERT_NE(q, nullptr);
        const int correct = q->getCorrectIndex();
        // Question 2 is not selected, so its correct choice must stay where it is.
        const int other = static_cast<MExpQuestion*>(question(2))->getCorrectIndex();
        action("Scramble choices")->trigger();
        EXPECT_NE(q->getCorrectIndex(), correct);
        EXPECT_EQ(static_cast<MExpQuestion*>(question(2))->getCorrectIndex(), other);
        EXPECT_TRUE(doc().isModified());
    }
}

TEST_F(GestureTest, PresentationOpensAtTheFirstSelectedQuestion)
{
    makeSets({ 8 });
    QWidget* parentSeen = nullptr;
    int numberSeen = 0;
    // Becomes null if the widget is deleted, so the checks below can tell whether the window is
    // still there after the command.
    QPointer<QWidget> opened;
    MScreenAssignment::services().openPresentationView = [&](QWidget* parent, const MQuestion* first) {
        parentSeen = parent;
        numberSeen = first->getNumber();
        opened = new QWidget(parent, Qt::Window);
        opened->show();
        return opened.data();
    };
    select({ 6, 2 });
    action("Show in presentation mode")->trigger();
    EXPECT_EQ(parentSeen, m_view);
    // The first in the order of selection, which is 6 here and not the lowest number.
    EXPECT_EQ(numberSeen, 6);
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->parent(), m_view);
    EXPECT_FALSE(doc().isModified());
}

TEST_F(GestureTest, PresentationModeOpensThePresentationViewByDefault)
{
    makeSets({ 8 });
    select({ 5 });
    action("Show in presentation mode")->trigger();
    // The service is left as it is in this test, so the real view opens. It is looked up as a
    // child because the page view is its parent.
    auto* presentation = m_view->findChild<MPresentationView*>();
    ASSERT_NE(presentation, nullptr);
    EXPECT_TRUE(presentation->isVisible());
    EXPECT_EQ(presentation->getCurrentNumber(), 5);
    presentation->close();
    // Deferred deletions wait for the event loop, which does not run between these lines, so they
    // are carried out here before the view is looked for again.
    flushDeferredDeletes();
    EXPECT_EQ(m_view->findChild<MPresentationView*>(), nullptr) << "the view is deleted when it closes";
    EXPECT_FALSE(doc().isModified());
}

TEST_F(GestureTest, ExportPutsTheQuestionOnTheClipboardAt384Dpi)
{
    makeSets({ 3 });
    MQuestion* q = question(2);
    // A copy and not a reference, as the placement is compared after the export has drawn the
    // question at another scale.
    const MPlacement before = q->getPlacement();
    select({ 2 });
    QGuiApplication::clipboard()->clear();

    action("Export to clipboard as bitmap")->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat("image/png"));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_FALSE(png.isNull());
    // Resolution is stored in pixels per metre: 384 / 0.0254 = 15118.1, which is kept as the whole
    // number 15118.
    EXPECT_EQ(png.dotsPerMeterX(), 15118);
    EXPECT_EQ(png.dotsPerMeterY(), 15118);
    // The opaque bitmap beside it: the same picture over white.
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(bitmap.size(), png.size());
    EXPECT_EQ(bitmap.dotsPerMeterX(), 15118);
    // The corner lies in the border, which is transparent in the PNG, so the white has to come
    // from the background laid under it.
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::white));

    // Ink inside a transparent border of 10 pixels.
    const auto transparentRow = [&](int y) {
        for (int x = 0; x < png.width(); ++x)
            if (qAlpha(png.pixel(x, y)) != 0)
                return false;
        return true;
    };
    const auto transparentColumn = [&](int x) {
        for (int y = 0; y < png.height(); ++y)
            if (qAlpha(png.pixel(x, y)) != 0)
                return false;
        return true;
    };
    // Two borders of 10 pixels take up 20, so anything larger leaves room for ink and keeps the
    // indexes below within the picture.
    ASSERT_GT(png.width(), 20);
    ASSERT_GT(png.height(), 20);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(transparentRow(i) && transparentRow(png.height() - 1 - i)) << i;
        EXPECT_TRUE(transparentColumn(i) && transparentColumn(png.width() - 1 - i)) << i;
    }
    // The border must be exactly 10 pixels and no wider: at a height of 100, rows 0 to 9 and 90 to
    // 99 are clear, and rows 10 and 89 have ink.
    EXPECT_FALSE(transparentRow(10));
    EXPECT_FALSE(transparentColumn(10));
    EXPECT_FALSE(transparentRow(png.height() - 11));
    EXPECT_FALSE(transparentColumn(png.width() - 11));

    const MPlacement after = q->getPlacement();
    EXPECT_EQ(std::make_tuple(after.x, after.y, after.width, after.height, after.page),
              std::make_tuple(before.x, before.y, before.width, before.height, before.page));
    EXPECT_FALSE(doc().isModified());

    // Drawn at 400 %: as wide as the numbered question's ink at that scale,
    // less its number.
    const MIntRect numbered = q->renderToImage(400, true);
    const int inkWidth = png.width() - 20;
    // The lower and upper bounds work together. Without its number the question cannot be wider
    // than with it, give or take 2 pixels, and more than half that width shows that it was not
    // drawn at a much smaller scale.
    EXPECT_LE(inkWidth, numbered.right - numbered.left + 2);
    EXPECT_GT(inkWidth, (numbered.right - numbered.left) / 2);

    // Only ever one question.
    QGuiApplication::clipboard()->clear();
    select({ 1, 2 });
    // With two questions selected the command has to leave the clipboard without a picture. It was
    // emptied first, or the earlier export would still be found.
    action("Export to clipboard as bitmap")->trigger();
    const QMimeData* left = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!left || !left->hasFormat("image/png"));
}

TEST_F(GestureTest, CommandsThatRemoveTheDraggedQuestionEndTheDrag)
{
    // A key pressed with the button still down may delete or replace the
    // question being dragged; the drag must not reach it afterwards.
    for (const char* command : { "Delete", "Regenerate" }) {
        // The second round starts from an empty document, so that questions 2 and 5 mean the same
        // in both.
        doc().deleteAllSets();
        makeSets({ 6 });
        const Spot from = centreOf(question(5));
        const Spot onto = centreOf(question(2));
        QTest::mousePress(from.page, Qt::LeftButton, Qt::NoModifier, from.at);
        moveTo(onto);
        ASSERT_TRUE(m_view->isDragArmed());
        // The command works on the selection, so this relies on the press having selected question
        // 5, the one being dragged.
        action(command)->trigger();
        EXPECT_FALSE(m_view->isDragArmed()) << command;
        EXPECT_EQ(m_view->dragSource(), nullptr) << command;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << command;

        // The command itself has changed the document. Settling makes that the new baseline, and
        // the move and release that follow must leave it untouched.
        settleOnPage();
        const QByteArray before = doc().toExportBytes();
        moveTo(centreOf(question(2)));
        QTest::mouseRelease(onto.page, Qt::LeftButton, Qt::NoModifier, centreOf(question(2)).at);
        EXPECT_EQ(doc().toExportBytes(), before) << command;
        EXPECT_FALSE(doc().isModified()) << command;
    }
}

TEST_F(GestureTest, DragLeavesAnotherOverrideCursorAlone)
{
    makeSets({ 4 });
    // Override cursors form a stack. The drag may add its own on top but has to take off just that
    // one, so the wait cursor must show again afterwards.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const Spot from = centreOf(question(3));
    const Spot onto = centreOf(question(1));

    // A click without a move, then a whole drag.
    click(from);
    EXPECT_EQ(overrideShape(), int(Qt::WaitCursor));
    QTest::mousePress(from.page, Qt::LeftButton, Qt::NoModifier, from.at);
    moveTo(onto);
    EXPECT_EQ(overrideShape(), int(Qt::DragMoveCursor));
    QTest::mouseRelease(onto.page, Qt::LeftButton, Qt::NoModifier, onto.at);
    EXPECT_EQ(overrideShape(), int(Qt::WaitCursor));
    // Removes the test's own wait cursor. If the drag had left one behind, the next check would
    // still find it.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(doc().isModified());

    // A view that goes in the middle of a drag gives the cursor back.
    {
        // A second view of the same document, limited to this block so that its destructor runs
        // while the button is still down.
        MScreenAssignment other;
        other.resize(1000, 1400);
        other.show();
        other.layout()->activate();
        MScreenPage* page = other.pageWidget(1);
        // The same point as centreOf, but converted by this view's page, since centreOf aims at
        // the pages of the main window.
        const auto at = [&](const MQuestion* q) {
            const MPlacement& where = q->getPlacement();
            return page->pageToView(MIntPoint(where.x + where.width / 2, where.y - where.height / 2));
        };
        QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, at(question(3)));
        moveTo(Spot{ page, at(question(1)) });
        EXPECT_EQ(overrideShape(), int(Qt::DragMoveCursor));
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GestureTest, ChangeOptionsRunsTheOptionsOfTheQuestionsSet)
{
    makeSets({ 2, 3, 1 });
    makeReadOnly(2);
    settleOnPage();
    MScriptedInteraction script;
    script.onDialog([&](QDialog& dialog) {
        auto& options = static_cast<MFixtureSumOptions&>(dialog);
        EXPECT_EQ(options.m_pGenerator, doc().getSetAt(0));
        options.m_nNumQuestions = 5;
        options.updateData(false);
        dialog.done(QDialog::Accepted);
    });
    // The second dialog is a progress dialog. It is run instead of being closed, so that the new
    // questions are made before the command returns.
    script.onDialog([](QDialog& progress) { progress.exec(); });
    select({ 2 });
    action("Change options for set")->trigger();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(doc().getSetAt(0)->getQuestionCount(), 5);
    // The first set has grown from 2 to 5 questions, so the next one starts at 6.
    EXPECT_EQ(doc().getSetAt(1)->getQuestionAt(0)->getNumber(), 6);
    EXPECT_TRUE(doc().isModified());

    // A read-only set has no options here, and several questions none either.
    for (const QList<int>& selection : { QList<int>({ 9 }), QList<int>({ 1, 2 }) }) {
        settleOnPage();
        QList<MQuestion*> list;
        for (int n : selection)
            list << question(n);
        m_view->selectQuestionsExclusive(list);
        action("Change options for set")->trigger();
        EXPECT_FALSE(doc().isModified());
    }
    // No step is queued for the two refused selections, so an options dialog opened for either
    // would be listed here.
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
}

}  // namespace mscreenassignment_gestures_test
