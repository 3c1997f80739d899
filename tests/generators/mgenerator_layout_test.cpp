// A question set on the page cursor: directions, questions in columns,
// painting only the page asked for, the combined blocks of the tight layout,
// the answer-sheet entries and the hit tests on what was placed. The
// questions have fixed sizes; the directions are measured.

#include "document/questiontesting.h"
#include "support/fixedblocks.h"

#include "questions/mscratchpainter.h"

namespace mgenerator_layout_test {

namespace {

// The content area of the test page (setUpTestPage).
constexpr int kLeft = 1080;
constexpr int kTop = -720;

class SetLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpTestPage(doc());
    }
    MDocument& doc() { return current.document; }
    // A set of the document, which owns it.
    MFixedLayoutSet* addSet(const char* directions, int questions, int width = 2000, int height = 1000)
    {
        auto* set = new MFixedLayoutSet(directions);
        for (int i = 0; i < questions; ++i)
            set->add(width, height);
        doc().appendSet(set);
        doc().renumberQuestions();
        return set;
    }
    MTextExtent directionsExtent(MGenerator* set, int mode)
    {
        return set->drawDirections(scratch.painter(), MIntPoint(0, 0), true, MColumnMode(mode));
    }
    QSize layOut(MGenerator* set, MPageCursor& cursor, int page, bool continuation = false,
                 MGenerator* next = nullptr)
    {
        return set->layoutAndPaint(scratch.painter(), cursor, continuation, page, next);
    }

    CurrentDocument current;
    MScratchPainter scratch;
};

} // namespace

TEST_F(SetLayoutTest, ASetWithoutQuestionsPlacesNothing)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 0);
    MPageCursor cursor = doc().makePageCursor();
    EXPECT_EQ(layOut(set, cursor, 1), QSize(0, 0));
    EXPECT_EQ(cursor.lowest(), kTop);
    EXPECT_EQ(cursor.x(), kLeft);
    EXPECT_EQ(set->getDirectionsPlacement().page, 0);
}

TEST_F(SetLayoutTest, DirectionsThenQuestionsSharingARow)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 6);
    const MTextExtent directions = directionsExtent(set, 1);
    ASSERT_GT(directions.height(), 0);
    const int directionsHeight = directions.height() + 200;

    MPageCursor cursor = doc().makePageCursor();
    EXPECT_EQ(layOut(set, cursor, 1), QSize(directions.width(), directionsHeight + 6 * 1000));

    const MPlacement& placed = set->getDirectionsPlacement();
    EXPECT_EQ(placed.page, 1);
    EXPECT_EQ(MIntPoint(placed.x, placed.y), MIntPoint(kLeft, kTop));
    EXPECT_EQ(placed.width, directions.width());
    EXPECT_EQ(placed.height, directionsHeight);
    // Questions 2000 wide: five columns of 2016; the sixth starts a row.
    for (int i = 0; i < 6; ++i) {
        const MIntPoint expected(kLeft + (i % 5) * 2016, kTop - directionsHeight - (i / 5) * 1000);
        const MFixedSizeQuestion* question = set->fixedAt(i);
        EXPECT_EQ(MIntPoint(question->getPlacement().x, question->getPlacement().y), expected) << i;
        EXPECT_EQ(question->getPlacement().page, 1);
        EXPECT_EQ(question->getPlacement().width, 2000) << "the placement keeps the measured size";
        ASSERT_EQ(question->paintedAt.size(), 1);
        EXPECT_EQ(question->paintedAt.first(), expected);
    }
}

TEST_F(SetLayoutTest, PaintsOnlyWhatLandsOnThePageAsked)
{
    MFixedLayoutSet* set = addSet("", 3, 10080, 6000);
    for (const int page : { 2, 0 }) {
        MPageCursor cursor = doc().makePageCursor();
        layOut(set, cursor, page);
        // Two fit on page 1, the third goes to page 2.
        for (int i = 0; i < 3; ++i) {
            const MFixedSizeQuestion* question = set->fixedAt(i);
            EXPECT_EQ(question->getPlacement().page, i < 2 ? 1 : 2) << i;
            const bool painted = page == 0 || question->getPlacement().page == page;
            EXPECT_EQ(question->paintedAt.size(), painted ? 1 : 0) << page << " " << i;
            set->fixedAt(i)->paintedAt.clear();
        }
    }
    // Directions drawn on no page are not recorded.
    MFixedLayoutSet* other = addSet("Find each sum.", 1);
    MPageCursor cursor = doc().makePageCursor();
    layOut(other, cursor, 2);
    EXPECT_EQ(other->getDirectionsPlacement().page, 0);
    EXPECT_EQ(other->fixedAt(0)->getPlacement().page, 1);
}

TEST_F(SetLayoutTest, ContinuedDirectionsAreNotPrintedAgain)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 2);
    MPageCursor cursor = doc().makePageCursor();
    EXPECT_EQ(layOut(set, cursor, 1, true), QSize(0, 2000));
    EXPECT_EQ(set->getDirectionsPlacement().page, 0);
    EXPECT_EQ(set->fixedAt(0)->getPlacement().y, kTop);
}

TEST_F(SetLayoutTest, DirectionsStayWithTheirFirstQuestion)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 1, 2000, 3000);
    const int directionsHeight = directionsExtent(set, 1).height() + 200;
    struct Case
    {
        const char* name;
        int spaceLeft;
        int directionsPage;
    };
    const Case cases[] = {
        { "both fit exactly", directionsHeight + 3000, 1 },
        { "the question would not fit below the directions", directionsHeight + 2999, 2 },
    };
    for (const Case& c : cases) {
        MPageCursor cursor = doc().makePageCursor();
        QSize filler(0, 14400 - c.spaceLeft);
        MIntPoint at;
        cursor.placeBlock(filler, at, MColumnMode::Full);
        layOut(set, cursor, 0);
        EXPECT_EQ(set->getDirectionsPlacement().page, c.directionsPage) << c.name;
        EXPECT_EQ(set->fixedAt(0)->getPlacement().page, c.directionsPage) << c.name;
        EXPECT_EQ(set->getDirectionsPlacement().y, c.directionsPage == 1 ? kTop - (14400 - c.spaceLeft) : kTop)
            << c.name;
    }

    // A block taller than any page does not leave an empty page behind.
    MFixedLayoutSet* tall = addSet("Find each sum.", 1, 2000, 20000);
    MPageCursor cursor = doc().makePageCursor();
    cursor.newPage();
    layOut(tall, cursor, 0);
    EXPECT_EQ(tall->getDirectionsPlacement().page, 2);
}

TEST_F(SetLayoutTest, TightLayoutPutsOneQuestionSetsSideBySide)
{
    for (const int style : { 1, 0 }) {
        doc().deleteAllSets();
        doc().setLayoutStyle(style);
        MFixedLayoutSet* first = addSet("Find each sum.", 1, 3000);
        MFixedLayoutSet* second = addSet("Simplify.", 1, 3000);
        MPageCursor cursor = doc().makePageCursor();
        const QSize firstExtent = layOut(first, cursor, 1, false, second);
        layOut(second, cursor, 1, false, nullptr);

        const MTextExtent narrow = directionsExtent(first, 2);
        const MPlacement& a = first->getDirectionsPlacement();
        const MPlacement& b = second->getDirectionsPlacement();
        if (style == 1) {
            // Each block is 3000 wide at least: three columns of 3360.
            EXPECT_EQ(firstExtent, QSize(3360, narrow.height() + 200 + 1000));
            EXPECT_EQ(MIntPoint(a.x, a.y), MIntPoint(kLeft, kTop));
            EXPECT_EQ(a.height, narrow.height() + 200);
            EXPECT_EQ(MIntPoint(b.x, b.y), MIntPoint(kLeft + 3360, kTop)) << "the second block shares the row";
            EXPECT_EQ(first->fixedAt(0)->getPlacement().y, kTop - a.height);
            EXPECT_EQ(second->fixedAt(0)->getPlacement().x, kLeft + 3360);
        } else {
            const int fullHeight = directionsExtent(first, 1).height() + 200;
            EXPECT_EQ(MIntPoint(a.x, a.y), MIntPoint(kLeft, kTop));
            EXPECT_EQ(MIntPoint(b.x, b.y), MIntPoint(kLeft, kTop - fullHeight - 1000))
                << "full-width directions below the first set";
        }
    }
}

TEST_F(SetLayoutTest, WhenTheCombinedBlockIsUsed)
{
    doc().setLayoutStyle(1);
    MFixedLayoutSet* one = addSet("Find each sum.", 1);
    MFixedLayoutSet* same = addSet("Find each sum.", 1);
    MFixedLayoutSet* none = addSet("", 1);
    MFixedLayoutSet* two = addSet("Simplify.", 2);
    MFixedLayoutSet* last = addSet("Evaluate.", 1);
    MPageCursor fresh = doc().makePageCursor();
    QPainter* painter = scratch.painter();

    EXPECT_TRUE(last->useCombinedBlock(painter, fresh, false, nullptr)) << "room in the row, no next set";
    EXPECT_FALSE(last->useCombinedBlock(painter, fresh, true, nullptr)) << "directions continued";
    EXPECT_FALSE(one->useCombinedBlock(painter, fresh, false, same)) << "the next set shares the directions";
    EXPECT_FALSE(two->useCombinedBlock(painter, fresh, false, last)) << "two questions under the directions";
    EXPECT_FALSE(none->useCombinedBlock(painter, fresh, false, last)) << "no directions";
    EXPECT_FALSE(last->useCombinedBlock(painter, fresh, false, none)) << "the next set has no directions";

    // A full row: still combined when the next set's block joins this one.
    MPageCursor full = doc().makePageCursor();
    QSize filler(10080, 1000);
    MIntPoint at;
    full.placeBlock(filler, at, MColumnMode::OwnWidth);
    ASSERT_TRUE(full.needsNewRow());
    MFixedLayoutSet* partner = addSet("Graph.", 1);
    EXPECT_TRUE(last->useCombinedBlock(painter, full, false, partner));
    EXPECT_FALSE(last->useCombinedBlock(painter, full, false, nullptr));

    doc().setLayoutStyle(0);
    EXPECT_FALSE(last->useCombinedBlock(painter, fresh, false, nullptr)) << "spacious layout";
}

TEST_F(SetLayoutTest, AnswerSheetEntriesInColumns)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 4);
    for (const bool oddOnly : { false, true }) {
        for (int i = 0; i < 4; ++i)
            set->fixedAt(i)->entriesPaintedAt.clear();
        MPageCursor cursor = doc().makePageCursor();
        set->layoutQuestions(scratch.painter(), cursor, 1, oddOnly);
        // Entries 2592 wide: three columns of 3360.
        int column = 0;
        for (int i = 0; i < 4; ++i) {
            const MFixedSizeQuestion* question = set->fixedAt(i);
            if (oddOnly && question->getNumber() % 2 == 0) {
                EXPECT_TRUE(question->entriesPaintedAt.isEmpty()) << i;
                continue;
            }
            ASSERT_EQ(question->entriesPaintedAt.size(), 1) << i;
            EXPECT_EQ(question->entriesPaintedAt.first(),
                      MIntPoint(kLeft + (column % 3) * 3360, kTop - (column / 3) * 300))
                << oddOnly << " " << i;
            ++column;
        }
    }
    MPageCursor cursor = doc().makePageCursor();
    set->fixedAt(0)->entriesPaintedAt.clear();
    set->layoutQuestions(scratch.painter(), cursor, 2, false);
    EXPECT_TRUE(set->fixedAt(0)->entriesPaintedAt.isEmpty()) << "nothing lands on page 2";
}

TEST_F(SetLayoutTest, HitTestsOnWhatWasPlaced)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 2, 5040, 1000);
    MPageCursor cursor = doc().makePageCursor();
    layOut(set, cursor, 1);
    const MPlacement& directions = set->getDirectionsPlacement();
    const MPlacement& second = set->fixedAt(1)->getPlacement();

    MIntRect rect;
    EXPECT_TRUE(set->directionsContain(1, MIntPoint(kLeft, kTop), rect));
    EXPECT_EQ(rect, directions.toRect());
    EXPECT_FALSE(set->directionsContain(2, MIntPoint(kLeft, kTop), rect));

    MQuestion* found = nullptr;
    const MIntPoint corner = second.bottomRight();
    EXPECT_TRUE(set->findQuestionAt(1, corner, rect, &found)) << "edges count";
    EXPECT_EQ(found, set->fixedAt(1));
    EXPECT_EQ(rect, second.toRect());
    EXPECT_FALSE(set->findQuestionAt(1, MIntPoint(corner.x + 1, corner.y), rect, &found));
    EXPECT_FALSE(set->findQuestionAt(2, corner, rect, nullptr));
}

TEST_F(SetLayoutTest, DirectionsAreBrokenToTheirColumn)
{
    MFixedLayoutSet* set = addSet("Find the sum of each pair of numbers below and write it in its lowest terms, "
                                  "then check the result by subtracting one number from the sum.",
                                  1);
    const int printable = doc().getPrintableSize().width();
    const MTextExtent full = directionsExtent(set, 1);
    const MTextExtent half = directionsExtent(set, 2);
    const MTextExtent third = directionsExtent(set, 3);
    EXPECT_LE(full.width(), printable);
    EXPECT_LE(half.width(), printable / 2 - 200);
    EXPECT_LE(third.width(), printable / 3 - 200);
    EXPECT_LT(full.height(), half.height());
    EXPECT_LT(half.height(), third.height());

    MFixedLayoutSet* empty = addSet("", 1);
    const MTextExtent nothing = directionsExtent(empty, 1);
    EXPECT_EQ(nothing.width(), 0);
    EXPECT_EQ(nothing.height(), 0);
}

}  // namespace mgenerator_layout_test
