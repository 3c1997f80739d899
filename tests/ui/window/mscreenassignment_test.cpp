// The on-screen assignment: page widgets that follow the document's page
// count, the zoom, page sizes and the cached rendering (paper, shadow,
// selection, punch holes), coordinates and hits, and the selection model.

#include "windowtesting.h"

#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "ui/referenceimage.h"

#include "questions/mquestion.h"
#include "util/twipspainter.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>

namespace mscreenassignment_test {

namespace {

constexpr int kLetterWidth = 12240;
constexpr int kLetterHeight = 15840;
// A question of this height fills a third of the test page below its empty heading.
constexpr int kThirdOfPage = (14400 - 180) / 3;

class ScreenAssignmentTest : public ProgramDocumentTest
{
protected:
    // The questions of the first set, in order.
    QList<MQuestion*> questionsOf(MFixedLayoutSet* set) const
    {
        QList<MQuestion*> list;
        for (int i = 0; i < set->getQuestionCount(); ++i)
            list << set->getQuestionAt(i);
        return list;
    }
    // Ten questions of a third of a page each, placed by a layout pass.
    MFixedLayoutSet* addTenQuestions(MScreenAssignment& view)
    {
        MFixedLayoutSet* set = addSet(10, kThirdOfPage);
        view.docChanged();
        return set;
    }
};

QPoint paperPoint(int width, int height)
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpTwipsPainter(&painter, 0, 1.0);
    logicalToDeviceSize(&painter, width, height);
    return QPoint(width, height);
}

} // namespace

TEST_F(ScreenAssignmentTest, PageWidgetsFollowThePageCount)
{
    MScreenAssignment view;
    ASSERT_EQ(view.document(), &doc());
    EXPECT_EQ(view.pageWidgetCount(), std::ceil(doc().countPages(MAnswerSheet::All)));

    // Seven questions of a third of a page: 2 1/3 assignment pages; the
    // answer sheet adds its own page.
    addSet(7, kThirdOfPage);
    const double pages = doc().countPages(MAnswerSheet::None);
    ASSERT_GT(pages, 2.0);
    ASSERT_LT(pages, 3.0);
    view.docChanged();
    const int withAnswers = int(std::ceil(doc().countPages(MAnswerSheet::All)));
    EXPECT_EQ(view.pageWidgetCount(), withAnswers);
    for (int n = 1; n <= withAnswers; ++n)
        EXPECT_EQ(view.pageWidget(n)->pageNumber(), n);

    doc().deleteAllSets();
    view.docChanged();
    // The heading's page and the answer sheet's.
    EXPECT_EQ(view.pageWidgetCount(), 2);
    EXPECT_EQ(view.pageWidget(3), nullptr);
}

TEST_F(ScreenAssignmentTest, ZoomOutsideTheRangeOrUnchangedEmitsNothing)
{
    MScreenAssignment view;
    QSignalSpy changed(&view, &MScreenAssignment::changed);
    for (int zoom : { 0, 1001, 100, -5 })
        view.setZoom(zoom);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(view.zoom(), 100);

    const QSize before = view.pageWidget(1)->sizeHint();
    view.setZoom(1000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view.zoom(), 1000);
    EXPECT_GT(view.pageWidget(1)->sizeHint().width(), 9 * before.width());
    view.setZoom(1);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ScreenAssignmentTest, PageSizeIsThePaperInPixelsWithItsMargin)
{
    MScreenAssignment view;
    MScreenPage* page = view.pageWidget(1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(doc().getPaperSize(), QSize(kLetterWidth, kLetterHeight));
    const QPoint paper = paperPoint(kLetterWidth, kLetterHeight);
    EXPECT_EQ(page->sizeHint(), QSize(paper.x() + 24, paper.y() + 24));
    // 8.5 by 11 inches at the screen's resolution.
    const int dpi = QPixmap(5, 5).logicalDpiX();
    EXPECT_EQ(paper, QPoint(dpi * 85 / 10, dpi * 11));
    page->renderPage();
    EXPECT_EQ(page->pagePixmap().size(), page->sizeHint() * page->pixelRatio());

    MScreenPage orphan(1, nullptr, nullptr);
    EXPECT_EQ(orphan.sizeHint(), QSize(0, 0));
}

TEST_F(ScreenAssignmentTest, RenderedPageMatchesItsReference)
{
    // Paper, shadow, one selected question and the three Letter holes, at a
    // quarter of the size.
    m_preferences->showPunchHoles = 1;
    MScreenAssignment view;
    view.setZoom(25);
    MFixedLayoutSet* set = addTenQuestions(view);
    view.selectQuestionExclusive(set->getQuestionAt(1));
    MScreenPage* page = view.pageWidget(1);
    ASSERT_EQ(page->pixelRatio(), 1);
    const QImage image = page->pagePixmap().toImage();
    expectMatchesReferenceIn("ui/window/data", image, "screen_page_letter_25.png");

    // Paper white at the middle of the margin; the shadow starts at alpha 150.
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(11, 100).alpha(), 150);
    EXPECT_EQ(image.pixelColor(0, 100).alpha(), 1);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1).alpha(), 1);
}

TEST_F(ScreenAssignmentTest, PunchHolesByPaperAndOrientation)
{
    m_preferences->showPunchHoles = 1;
    struct Case
    {
        int paperCode;
        int orientation;
        int holes;
    };
    // Letter three, A4 four, A3 two, Legal none; the outer two of A5's four
    // lie beyond its short side.
    const Case cases[] = { { 2, 0, 3 }, { 0, 0, 4 }, { 9, 0, 2 }, { 8, 0, 2 }, { 5, 0, 0 }, { 2, 1, 3 }, { 0, 1, 4 } };
    for (const Case& c : cases) {
        doc().setPaperSizeCode(c.paperCode);
        doc().setOrientation(c.orientation);
        doc().updatePaperDimensions();
        MScreenAssignment view;
        MScreenPage* page = view.pageWidget(1);
        page->renderPage();
        const QImage image = page->pagePixmap().toImage();
        // Hole centres sit half an inch or 12 mm in from the binding edge:
        // along the left in portrait, the top in landscape. Count the grey
        // runs on the line through the centres.
        const bool landscape = c.orientation == 1;
        const int across = 12 + (c.paperCode == 2 ? 720 : 680) * QPixmap(5, 5).logicalDpiX() / 1440;
        const int length = landscape ? image.width() : image.height();
        int runs = 0;
        bool inside = false;
        for (int i = 0; i < length; ++i) {
            const QColor pixel = landscape ? image.pixelColor(i, across) : image.pixelColor(across, i);
            const bool grey = pixel.alpha() == 255 && pixel.red() < 235 && pixel.red() == pixel.green()
                              && pixel.green() == pixel.blue();
            if (grey && !inside)
                ++runs;
            inside = grey;
        }
        EXPECT_EQ(runs, c.holes) << "paper " << c.paperCode << " orientation " << c.orientation;
    }
}

TEST_F(ScreenAssignmentTest, ViewAndPagePointsConvertBothWays)
{
    MScreenAssignment view;
    view.resize(900, 1200);
    view.show();
    view.layout()->activate();
    MScreenPage* page = view.pageWidget(1);
    const int inch = QPixmap(5, 5).logicalDpiX();
    EXPECT_EQ(page->pageToView(MIntPoint(0, 0)), QPoint(12, 12));
    EXPECT_EQ(page->pageToView(MIntPoint(1440, -1440)), QPoint(12 + inch, 12 + inch));
    const MIntPoint back = page->viewToPage(12 + inch, 12 + inch / 2);
    EXPECT_EQ(back.x, 1440);
    EXPECT_EQ(back.y, -720);

    const MPlacement onPage = view.pageHitAt(page->x() + 12 + inch, page->y() + 12 + inch);
    EXPECT_EQ(onPage.page, 1);
    EXPECT_EQ(onPage.x, 1440);
    EXPECT_EQ(onPage.y, -1440);
    // The view's margin beside the pages is no page.
    const MPlacement off = view.pageHitAt(2, 2);
    EXPECT_EQ(off.page, -1);
    EXPECT_EQ(off.x, 2);
    EXPECT_EQ(off.y, 2);
    EXPECT_EQ(view.pageToViewPoint(1, MIntPoint(0, 0)), page->pos() + QPoint(12, 12));
    EXPECT_EQ(view.pageToViewPoint(7, MIntPoint(5, 6)), QPoint(5, 6));
}

TEST_F(ScreenAssignmentTest, RangeSelectionPutsTheGivenQuestionLast)
{
    MScreenAssignment view;
    MFixedLayoutSet* set = addTenQuestions(view);
    const QList<MQuestion*> q = questionsOf(set); // numbers 1 to 10
    auto numbers = [&view] {
        QList<int> list;
        for (const MQuestion* question : view.selectedQuestions())
            list << question->getNumber();
        return list;
    };

    view.selectFromLastToGivenExclusive(q[6]);
    EXPECT_EQ(numbers(), QList<int>({ 7 })) << "an empty selection takes the question";
    view.selectFromLastToGivenExclusive(q[6]);
    EXPECT_EQ(numbers(), QList<int>({ 7 })) << "the anchor itself changes nothing";
    view.selectFromLastToGivenExclusive(q[2]);
    EXPECT_EQ(numbers(), QList<int>({ 4, 5, 6, 7, 3 }));

    view.selectQuestionExclusive(q[8]);
    view.selectFromLastToGivenAdditional(q[9]);
    view.selectQuestionAdditional(q[0]);
    EXPECT_EQ(numbers(), QList<int>({ 9, 10, 1 }));
    view.selectFromLastToGivenAdditional(q[2]);
    EXPECT_EQ(numbers(), QList<int>({ 9, 10, 1, 2, 3 }));

    view.toggleSelection(q[9]);
    EXPECT_EQ(numbers(), QList<int>({ 9, 1, 2, 3 }));
    view.toggleSelection(q[9]);
    EXPECT_EQ(numbers(), QList<int>({ 9, 1, 2, 3, 10 }));
    view.deselectQuestion(q[4]);
    EXPECT_EQ(numbers().size(), 5);

    view.selectQuestionsExclusive({ q[1], q[5], q[1] }, q[1]);
    EXPECT_EQ(numbers(), QList<int>({ 6, 2 }));
    view.selectSetExclusive(set);
    EXPECT_EQ(numbers().size(), 10);
    view.clearSelectedQuestions();
    EXPECT_TRUE(view.selectedQuestions().isEmpty());
    view.selectSetAdditional(set);
    EXPECT_EQ(numbers().first(), 1);
}

TEST_F(ScreenAssignmentTest, PageSelectionTakesTheQuestionsLaidOutThere)
{
    MScreenAssignment view;
    addTenQuestions(view);
    view.selectPageExclusive(2);
    QList<int> numbers;
    for (const MQuestion* question : view.selectedQuestions())
        numbers << question->getNumber();
    EXPECT_EQ(numbers, QList<int>({ 4, 5, 6 }));
    view.selectPageAdditional(1);
    EXPECT_EQ(view.selectedQuestions().size(), 6);
    view.selectPageExclusive(99);
    EXPECT_TRUE(view.selectedQuestions().isEmpty());
}

TEST_F(ScreenAssignmentTest, OnlyPagesWhoseHighlightChangesAreRenderedAgain)
{
    MScreenAssignment view;
    MFixedLayoutSet* set = addTenQuestions(view);
    MQuestion* onPageTwo = set->getQuestionAt(4);
    ASSERT_EQ(onPageTwo->getPlacement().page, 2);
    auto keys = [&view] {
        QList<qint64> list;
        for (int n = 1; n <= view.pageWidgetCount(); ++n)
            list << view.pageWidget(n)->pagePixmap().cacheKey();
        return list;
    };
    const QList<qint64> before = keys();
    view.selectQuestionAdditional(onPageTwo);
    QList<qint64> after = keys();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);

    const QList<qint64> again = keys();
    view.selectQuestionAdditional(onPageTwo);
    EXPECT_EQ(keys(), again) << "already selected: nothing rendered";
}

TEST_F(ScreenAssignmentTest, DeletedQuestionsLeaveTheSelection)
{
    MScreenAssignment view;
    MFixedLayoutSet* first = addTenQuestions(view);
    MFixedLayoutSet* second = addSet(2, 1000);
    view.docChanged();
    view.selectSetExclusive(first);
    view.selectSetAdditional(second);
    ASSERT_EQ(view.selectedQuestions().size(), 12);

    doc().deleteAllSets();
    view.docChanged();
    EXPECT_TRUE(view.selectedQuestions().isEmpty());
    MFixedLayoutSet* kept = addSet(1, 1000);
    view.docChanged();
    view.selectSetExclusive(kept);
    EXPECT_EQ(view.selectedQuestions().size(), 1);
}

TEST_F(ScreenAssignmentTest, EnsureVisibleCentresTheQuestion)
{
    QScrollArea area;
    auto* view = new MScreenAssignment;
    area.setWidget(view);
    area.setWidgetResizable(true);
    area.resize(900, 500);
    area.show();
    MFixedLayoutSet* set = addTenQuestions(*view);
    QCoreApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    auto* empty = new MFixedLayoutSet("Empty");
    doc().appendSet(empty);
    view->ensureVisible(empty);
    EXPECT_EQ(bar->value(), 0) << "a set without questions does not scroll";

    MQuestion* last = set->getQuestionAt(9);
    view->ensureVisible(last);
    const QPoint top = view->pageToViewPoint(last->getPlacement().page,
                                             MIntPoint(last->getPlacement().x, last->getPlacement().y));
    const QPoint bottom = view->pageToViewPoint(last->getPlacement().page, last->getPlacement().bottomRight());
    const int centre = (top.y() + bottom.y() - 1) / 2;
    EXPECT_NEAR(centre - bar->value(), area.viewport()->height() / 2, 2);
}

// Pages added to a shown view take their places at once, so the paint that
// follows renders the pages in sight and not every new one.
TEST_F(ScreenAssignmentTest, ManyNewPagesRenderOnlyThoseInSight)
{
    QScrollArea window;
    window.setWidgetResizable(true);
    auto* view = new MScreenAssignment;
    window.setWidget(view);
    window.resize(600, 400);
    window.show();
    QCoreApplication::processEvents();
    addSet(60, kThirdOfPage);
    view->docChanged();
    QCoreApplication::processEvents();
    window.repaint();
    ASSERT_GE(view->pageWidgetCount(), 20);
    int pictures = 0;
    for (int n = 1; n <= view->pageWidgetCount(); ++n)
        pictures += view->pageWidget(n)->hasPicture();
    EXPECT_GE(pictures, 1);
    EXPECT_LE(pictures, 2);
    EXPECT_EQ(view->pageWidget(view->pageWidgetCount())->size(), view->pageWidget(1)->sizeHint());
}

TEST_F(ScreenAssignmentTest, OnlyPagesNearTheVisibleAreaKeepTheirPictures)
{
    // Thirty questions, a third of a page each: ten or eleven pages (the
    // answer page with them), of which a small window shows the first.
    QScrollArea window;
    auto* view = new MScreenAssignment;
    window.setWidget(view);
    view->setZoom(25);
    addSet(30, kThirdOfPage);
    view->docChanged();
    ASSERT_GE(view->pageWidgetCount(), 10);
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    const auto held = [view] {
        QList<int> pages;
        for (int n = 1; n <= view->pageWidgetCount(); ++n) {
            if (view->pageWidget(n)->hasPicture())
                pages << n;
        }
        return pages;
    };
    EXPECT_TRUE(view->isNearVisibleArea(1));
    EXPECT_TRUE(view->isNearVisibleArea(2));
    EXPECT_FALSE(view->isNearVisibleArea(view->pageWidgetCount()));
    EXPECT_TRUE(held().contains(1));
    EXPECT_FALSE(held().contains(view->pageWidgetCount()));

    // A change marks every page out of date; only the shown one is painted again.
    doc().setTrailingSpaceAll(kThirdOfPage / 2);
    view->docChanged();
    window.repaint();
    for (int n : held())
        EXPECT_LE(n, 2) << "painted far from the view";

    // Scrolled to the end, the first page lets go of its picture.
    window.verticalScrollBar()->setValue(window.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    window.repaint();
    EXPECT_TRUE(held().contains(view->pageWidgetCount()));
    EXPECT_FALSE(held().contains(1));

    // A picture asked for is rendered at once, wherever the page is.
    MScreenPage* first = view->pageWidget(1);
    EXPECT_EQ(first->pagePixmap().size(), first->sizeHint() * first->pixelRatio());
    EXPECT_TRUE(first->hasPicture());
}

}  // namespace mscreenassignment_test
