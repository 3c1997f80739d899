// A question set on the page, laid out as the document lays out its pages:
// directions, questions in columns, painting only the page asked for, the
// combined blocks of the tight layout, the answer-sheet entries and the hit
// tests on what was placed. The questions have fixed sizes, the heading is
// empty (180 twips high) and the directions are measured.

#include "document/questiontesting.h"
#include "support/fixedblocks.h"

#include "questions/mscratchpainter.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include <QCoreApplication>

namespace mgenerator_layout_test {

namespace {

// The content area of the test page (setUpTestPage), and where the sets
// start below the empty heading.
constexpr int kLeft = 1080;
constexpr int kTop = -720;
constexpr int kHeadingHeight = 180;
constexpr int kSetsTop = kTop - kHeadingHeight;
constexpr int kContentHeight = 14400;

// Directions that take more lines in a column of half the page than across it.
const char kLongDirections[] = "Find the sum of each pair of numbers below and write it in its lowest terms, "
                               "then check the result by subtracting one number from the sum.";
const char kOtherLongDirections[] = "Find the product of each pair of numbers below and write it in its lowest "
                                    "terms, then check the result by dividing the product by one number.";

class SetLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpTestPage(doc());
        doc().setHeading(MHeading());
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
    // A set without directions of one question across the page, which
    // takes that much of it.
    MFixedLayoutSet* addFiller(int height) { return addSet("", 1, 10080, height); }
    MTextExtent directionsExtent(MGenerator* set, int mode)
    {
        return set->drawDirections(scratch.painter(), MIntPoint(0, 0), true, MColumnMode(mode));
    }
    // Paints the page as the page view paints it, laying out what it needs.
    void paint(int page, MAnswerSheet answerSheet = MAnswerSheet::None)
    {
        MPageOptions options;
        options.answerSheet = answerSheet;
        options.furniture = false;
        doc().paintPage(scratch.painter(), page, options);
    }
    static MIntPoint topLeftOf(const MPlacement& placed) { return MIntPoint(placed.x, placed.y); }

    CurrentDocument current;
    MScratchPainter scratch;
};

} // namespace

TEST_F(SetLayoutTest, ASetWithoutQuestionsPlacesNothing)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 0);
    EXPECT_DOUBLE_EQ(doc().countPages(MAnswerSheet::None), double(kHeadingHeight) / kContentHeight)
        << "the heading alone";
    // What follows starts where the set would have.
    MFixedLayoutSet* after = addFiller(1000);
    paint(1);
    EXPECT_EQ(set->getDirectionsPlacement().page, 0);
    EXPECT_EQ(topLeftOf(after->fixedAt(0)->getPlacement()), MIntPoint(kLeft, kSetsTop));
}

TEST_F(SetLayoutTest, DirectionsThenQuestionsSharingARow)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 6);
    const MTextExtent directions = directionsExtent(set, 1);
    ASSERT_GT(directions.height(), 0);
    const int directionsHeight = directions.height() + 200;
    MFixedLayoutSet* after = addSet("", 1, 10080);
    paint(1);

    const MPlacement& placed = set->getDirectionsPlacement();
    EXPECT_EQ(placed.page, 1);
    EXPECT_EQ(topLeftOf(placed), MIntPoint(kLeft, kSetsTop));
    EXPECT_EQ(placed.width, directions.width());
    EXPECT_EQ(placed.height, directionsHeight);
    // Questions 2000 wide: five columns of 2016; the sixth starts a row.
    for (int i = 0; i < 6; ++i) {
        const MIntPoint expected(kLeft + (i % 5) * 2016, kSetsTop - directionsHeight - (i / 5) * 1000);
        const MFixedSizeQuestion* question = set->fixedAt(i);
        EXPECT_EQ(topLeftOf(question->getPlacement()), expected) << i;
        EXPECT_EQ(question->getPlacement().page, 1);
        EXPECT_EQ(question->getPlacement().width, 2000) << "the placement keeps the measured size";
        ASSERT_EQ(question->paintedAt.size(), 1);
        EXPECT_EQ(question->paintedAt.first(), expected);
    }
    // The set takes the directions and two rows.
    EXPECT_EQ(after->fixedAt(0)->getPlacement().y, kSetsTop - directionsHeight - 2 * 1000);
}

TEST_F(SetLayoutTest, PaintsOnlyWhatLandsOnThePageAsked)
{
    MFixedLayoutSet* set = addSet("", 3, 10080, 6000);
    for (const int page : { 2, 1 }) {
        paint(page);
        // Two fit on page 1, the third goes to page 2.
        for (int i = 0; i < 3; ++i) {
            const MFixedSizeQuestion* question = set->fixedAt(i);
            EXPECT_EQ(question->getPlacement().page, i < 2 ? 1 : 2) << i;
            EXPECT_EQ(question->paintedAt.size(), question->getPlacement().page == page ? 1 : 0) << page << " " << i;
            set->fixedAt(i)->paintedAt.clear();
        }
    }
    // Places are recorded whatever page is painted: the hit tests of every
    // page read them.
    doc().deleteAllSets();
    MFixedLayoutSet* other = addSet("Find each sum.", 1);
    paint(2);
    EXPECT_EQ(other->getDirectionsPlacement().page, 1);
    EXPECT_EQ(other->fixedAt(0)->getPlacement().page, 1);
    EXPECT_TRUE(other->fixedAt(0)->paintedAt.isEmpty());
}

TEST_F(SetLayoutTest, ContinuedDirectionsAreNotPrintedAgain)
{
    MFixedLayoutSet* first = addSet("Find each sum.", 1, 10080);
    MFixedLayoutSet* set = addSet("Find each sum.", 2, 10080);
    paint(1);
    EXPECT_EQ(set->getDirectionsPlacement().page, 0);
    const int below = first->fixedAt(0)->getPlacement().y - 1000;
    EXPECT_EQ(set->fixedAt(0)->getPlacement().y, below) << "the questions start where the last set ended";
    EXPECT_EQ(set->fixedAt(1)->getPlacement().y, below - 1000);
}

TEST_F(SetLayoutTest, DirectionsStayWithTheirFirstQuestion)
{
    struct Case
    {
        const char* name;
        int spaceBelowFiller;
        int directionsPage;
    };
    const int directionsHeight = [this] {
        MFixedLayoutSet probe("Find each sum.");
        return directionsExtent(&probe, 1).height() + 200;
    }();
    const Case cases[] = {
        { "both fit exactly", directionsHeight + 3000, 1 },
        { "the question would not fit below the directions", directionsHeight + 2999, 2 },
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        const int filler = kContentHeight - kHeadingHeight - c.spaceBelowFiller;
        addFiller(filler);
        MFixedLayoutSet* set = addSet("Find each sum.", 1, 2000, 3000);
        paint(c.directionsPage);
        EXPECT_EQ(set->getDirectionsPlacement().page, c.directionsPage) << c.name;
        EXPECT_EQ(set->fixedAt(0)->getPlacement().page, c.directionsPage) << c.name;
        EXPECT_EQ(set->getDirectionsPlacement().y, c.directionsPage == 1 ? kSetsTop - filler : kTop) << c.name;
    }

    // Directions over a question taller than any page leave the page that
    // holds the heading for the next one, and only that.
    doc().deleteAllSets();
    MFixedLayoutSet* tall = addSet("Find each sum.", 1, 2000, 20000);
    paint(2);
    EXPECT_EQ(tall->getDirectionsPlacement().page, 2);
    // A page that holds nothing yet is as good as a new one.
    MPageCursor cursor = doc().makePageCursor();
    cursor.newPage();
    MPainterMeasures measures(scratch.painter());
    QVector<MPlacedBlock> placed;
    tall->placeBlocks(measures, cursor, false, nullptr, placed);
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_EQ(placed.first().page, 2) << "no empty page left behind";
}

TEST_F(SetLayoutTest, TightLayoutPutsOneQuestionSetsSideBySide)
{
    for (const int style : { 1, 0 }) {
        doc().deleteAllSets();
        doc().setLayoutStyle(style);
        MFixedLayoutSet* first = addSet("Find each sum.", 1, 3000);
        MFixedLayoutSet* second = addSet("Simplify.", 1, 3000);
        // Two questions under its directions: never a combined block.
        MFixedLayoutSet* after = addSet("Evaluate.", 2, 10080);
        paint(1);

        const MTextExtent narrow = directionsExtent(first, 2);
        const MPlacement& a = first->getDirectionsPlacement();
        const MPlacement& b = second->getDirectionsPlacement();
        if (style == 1) {
            // Each block is 3000 wide at least: three columns of 3360.
            EXPECT_EQ(topLeftOf(a), MIntPoint(kLeft, kSetsTop));
            EXPECT_EQ(a.height, narrow.height() + 200);
            EXPECT_EQ(topLeftOf(b), MIntPoint(kLeft + 3360, kSetsTop)) << "the second block shares the row";
            EXPECT_EQ(first->fixedAt(0)->getPlacement().y, kSetsTop - a.height);
            EXPECT_EQ(second->fixedAt(0)->getPlacement().x, kLeft + 3360);
            EXPECT_EQ(after->getDirectionsPlacement().y, kSetsTop - (narrow.height() + 200 + 1000))
                << "the row is as tall as the blocks";
        } else {
            const int fullHeight = directionsExtent(first, 1).height() + 200;
            EXPECT_EQ(topLeftOf(a), MIntPoint(kLeft, kSetsTop));
            EXPECT_EQ(topLeftOf(b), MIntPoint(kLeft, kSetsTop - fullHeight - 1000))
                << "full-width directions below the first set";
        }
    }
}

// Whether a set prints as one combined block shows in its directions: broken
// for half the page above its question, or across the page.
TEST_F(SetLayoutTest, WhenTheCombinedBlockIsUsed)
{
    enum class Directions { Combined, Across, None };
    struct SetSpec
    {
        const char* directions;
        int questions;
        int width;
    };
    struct Case
    {
        const char* name;
        int style;
        std::vector<SetSpec> sets;
        int observed;
        Directions expected;
    };
    const SetSpec one{ kLongDirections, 1, 2000 };
    const SetSpec other{ kOtherLongDirections, 1, 2000 };
    const SetSpec none{ "", 1, 2000 };
    const SetSpec fullRow{ "", 1, 10080 };
    // The heading fills its row: a set after it starts a row.
    const SetSpec narrow{ "", 1, 2000 };
    const Case cases[] = {
        { "room in the row, no next set", 1, { narrow, one }, 1, Directions::Combined },
        { "a row of its own, no next set", 1, { one }, 0, Directions::Across },
        { "directions continued", 1, { one, one }, 1, Directions::None },
        { "the next set shares the directions", 1, { one, one }, 0, Directions::Across },
        { "two questions under the directions", 1, { { kLongDirections, 2, 2000 }, other }, 0, Directions::Across },
        { "no directions", 1, { none, other }, 0, Directions::None },
        { "the next set has no directions", 1, { one, none }, 0, Directions::Across },
        { "a full row, the next set's block joins this one", 1, { fullRow, one, other }, 1, Directions::Combined },
        { "a full row, no next set", 1, { fullRow, one }, 1, Directions::Across },
        { "spacious layout", 0, { one }, 0, Directions::Across },
    };
    MFixedLayoutSet probe(kLongDirections);
    const int across = directionsExtent(&probe, 1).height() + 200;
    const int half = directionsExtent(&probe, 2).height() + 200;
    ASSERT_NE(across, half);
    for (const Case& c : cases) {
        doc().deleteAllSets();
        doc().setLayoutStyle(c.style);
        std::vector<MFixedLayoutSet*> sets;
        for (const SetSpec& s : c.sets)
            sets.push_back(addSet(s.directions, s.questions, s.width));
        paint(1);
        const MPlacement& placed = sets[c.observed]->getDirectionsPlacement();
        switch (c.expected) {
        case Directions::Combined:
            EXPECT_EQ(placed.page, 1) << c.name;
            EXPECT_EQ(placed.height, half) << c.name;
            break;
        case Directions::Across:
            EXPECT_EQ(placed.page, 1) << c.name;
            EXPECT_EQ(placed.height, across) << c.name;
            break;
        case Directions::None:
            EXPECT_EQ(placed.page, 0) << c.name;
            break;
        }
    }
}

// The entries of the answer sheet, below its title on a page of its own,
// and the same entries of the set laid out alone from a cursor.
TEST_F(SetLayoutTest, AnswerSheetEntriesInColumns)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 4);
    const MTextExtent title = [this] {
        MIntPoint origin(0, 0);
        return drawTextRun(scratch.painter(), headingFont(),
                           QCoreApplication::translate("MDocument", "Answers to %1").arg(QString()), origin, 1);
    }();
    const int sheetTop = kTop - title.height() - title.height() / 2;
    struct Path
    {
        const char* name;
        int top;
        std::function<void(bool oddOnly)> layOut;
    };
    const Path paths[] = {
        { "the answer sheet", sheetTop,
          [this](bool oddOnly) { paint(2, oddOnly ? MAnswerSheet::OddOnly : MAnswerSheet::All); } },
        { "the set alone", kTop,
          [this, set](bool oddOnly) {
              MPageCursor cursor = doc().makePageCursor();
              set->layoutQuestions(scratch.painter(), cursor, 1, oddOnly);
          } },
    };
    for (const Path& path : paths) {
        for (const bool oddOnly : { false, true }) {
            for (int i = 0; i < 4; ++i)
                set->fixedAt(i)->entriesPaintedAt.clear();
            path.layOut(oddOnly);
            // Entries 2592 wide: three columns of 3360.
            int column = 0;
            for (int i = 0; i < 4; ++i) {
                const MFixedSizeQuestion* question = set->fixedAt(i);
                if (oddOnly && question->getNumber() % 2 == 0) {
                    EXPECT_TRUE(question->entriesPaintedAt.isEmpty()) << path.name << " " << i;
                    continue;
                }
                ASSERT_EQ(question->entriesPaintedAt.size(), 1) << path.name << " " << i;
                EXPECT_EQ(question->entriesPaintedAt.first(),
                          MIntPoint(kLeft + (column % 3) * 3360, path.top - (column / 3) * 300))
                    << path.name << " " << oddOnly << " " << i;
                ++column;
            }
        }
    }
    set->fixedAt(0)->entriesPaintedAt.clear();
    paint(1, MAnswerSheet::All);
    MPageCursor cursor = doc().makePageCursor();
    set->layoutQuestions(scratch.painter(), cursor, 2, false);
    EXPECT_TRUE(set->fixedAt(0)->entriesPaintedAt.isEmpty()) << "nothing lands on that page";
}

TEST_F(SetLayoutTest, HitTestsOnWhatWasPlaced)
{
    MFixedLayoutSet* set = addSet("Find each sum.", 2, 5040, 1000);
    paint(1);
    const MPlacement& directions = set->getDirectionsPlacement();
    const MPlacement& second = set->fixedAt(1)->getPlacement();

    MIntRect rect;
    EXPECT_TRUE(set->directionsContain(1, MIntPoint(kLeft, kSetsTop), rect));
    EXPECT_EQ(rect, directions.toRect());
    EXPECT_FALSE(set->directionsContain(2, MIntPoint(kLeft, kSetsTop), rect));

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
    MFixedLayoutSet* set = addSet(kLongDirections, 1);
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
