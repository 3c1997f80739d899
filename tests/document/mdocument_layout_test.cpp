// The document's pages: content widths, the cursor it makes, laying out and
// painting one page (only what lands there, nothing after it), one layout
// serving the pages painted after it until something changes, the answer
// sheet on its own page, counting pages, page numbers, the foot notices and
// the heading's hit test. Questions have fixed sizes and the heading is
// empty (180 twips high), so positions and counts are exact.

#include "questiontesting.h"
#include "support/fixedblocks.h"

#include "document/mdocumentlayout.h"
#include "questions/mscratchpainter.h"
#include "util/paintingtesting.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>

namespace mdocument_layout_test {

namespace {

// The content area of the test page (setUpTestPage).
constexpr int kLeft = 1080;
constexpr int kTop = -720;
constexpr int kHeadingHeight = 180;
// Three questions of this height fill a page below the heading exactly.
constexpr int kThirdOfPage = (14400 - kHeadingHeight) / 3;

class DocumentLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpTestPage(doc());
        doc().setHeading(MHeading());
    }
    MDocument& doc() { return current.document; }
    MFixedLayoutSet* addSet(int questions, int height, const char* directions = "")
    {
        auto* set = new MFixedLayoutSet(directions);
        for (int i = 0; i < questions; ++i)
            set->add(10080, height);
        doc().appendSet(set);
        doc().renumberQuestions();
        return set;
    }
    MFixedSizeQuestion* question(int set, int index) const
    {
        return static_cast<MFixedLayoutSet*>(current.document.getSetAt(set))->fixedAt(index);
    }
    void paint(int page, MAnswerSheet answerSheet = MAnswerSheet::All)
    {
        MScratchPainter scratch;
        MPageOptions options;
        options.answerSheet = answerSheet;
        options.furniture = false;
        doc().paintPage(scratch.painter(), page, options);
    }

    CurrentDocument current;
};

// The number of pixels darker than mid grey in the rows.
int darkPixelsInRows(const QImage& image, int top, int bottom)
{
    int count = 0;
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST_F(DocumentLayoutTest, ContentWidthsAndCursor)
{
    struct Case
    {
        int leftAndRight;
        int printable;
        int half;
        int full;
    };
    const Case cases[] = {
        { 2620, 7000, 4320 - 1152, 7000 - 1152 },
        { 0, 12240, 6120 - 1152, 12240 - 1152 },
        { 4920, 2400, 4320 - 1152, 4320 - 1152 },
    };
    for (const Case& c : cases) {
        doc().setMargins(c.leftAndRight, 720, c.leftAndRight, 720);
        ASSERT_EQ(doc().getPrintableSize().width(), c.printable);
        EXPECT_EQ(doc().getHalfColumnContentWidth(), c.half) << c.printable;
        EXPECT_EQ(doc().getFullContentWidth(), c.full) << c.printable;
    }

    doc().setMargins(100, 200, 300, 400);
    doc().setOrientation(1);
    const MPageCursor cursor = doc().makePageCursor();
    EXPECT_EQ(cursor.pageWidth(), 15840);
    EXPECT_EQ(cursor.pageHeight(), 12240);
    EXPECT_EQ(cursor.leftMargin(), 100);
    EXPECT_EQ(cursor.bottomMargin(), 400);
    EXPECT_EQ(cursor.lowest(), -200);
    EXPECT_EQ(cursor.currentPage(), 1);

    // A document without paper keeps the default page.
    MDocument unset;
    EXPECT_EQ(unset.makePageCursor().pageWidth(), 11520);
}

TEST_F(DocumentLayoutTest, PaintingAPageLaysOutNothingAfterIt)
{
    // Nine one-question sets, three to a page.
    for (int i = 0; i < 9; ++i)
        addSet(1, kThirdOfPage);
    paint(2);
    for (int i = 0; i < 9; ++i) {
        const MFixedSizeQuestion* q = question(i, 0);
        const int page = i / 3 + 1;
        if (i <= 6) {
            EXPECT_EQ(q->getPlacement().page, page) << i;
        }
        EXPECT_EQ(q->painted, page == 2 ? 1 : 0) << i;
        // The first set reaching page 3 is laid out; none after it.
        EXPECT_EQ(q->measured > 0, i <= 6) << i;
    }
    EXPECT_EQ(question(3, 0)->paintedAt.first(), MIntPoint(kLeft, kTop));
    EXPECT_EQ(question(2, 0)->getPlacement().y, kTop - kHeadingHeight - 2 * kThirdOfPage)
        << "its bottom lands on the floor and it stays";
}

// One layout serves every page painted after it: painting measures nothing
// again and draws each question where the layout placed it, until something
// that decides the places changes, which the next page notices by itself:
// it places everything again and measures only the questions that changed
// (the one changed or added, and those renumbered after it).
TEST_F(DocumentLayoutTest, OneLayoutServesEveryPageUntilSomethingChanges)
{
    for (int i = 0; i < 9; ++i)
        addSet(1, kThirdOfPage);
    doc().countPages(MAnswerSheet::None);
    EXPECT_EQ(doc().pageCount(), 3);
    for (int page = 1; page <= 3; ++page)
        paint(page, MAnswerSheet::None);
    for (int i = 0; i < 9; ++i) {
        const MFixedSizeQuestion* q = question(i, 0);
        EXPECT_EQ(q->measured, 1) << i;
        ASSERT_EQ(q->paintedAt.size(), 1) << i;
        EXPECT_EQ(q->paintedAt.first(), MIntPoint(q->getPlacement().x, q->getPlacement().y)) << i;
        EXPECT_EQ(q->getPlacement().page, i / 3 + 1) << i;
    }

    struct Case
    {
        const char* change;
        std::function<void()> make;
        int lastPage;
        int measuredAgain;
    };
    const Case cases[] = {
        { "a question drops its size", [this] { question(4, 0)->invalidateLayout(); }, 3, 1 },
        { "a question joins a set",
          [this] { static_cast<MFixedLayoutSet*>(doc().getSetAt(1))->add(10080, kThirdOfPage); }, 4, 8 },
        { "a set leaves", [this] { delete doc().takeSetAt(1); }, 3, 7 },
    };
    for (const Case& c : cases) {
        struct Before
        {
            int measured;
            quint64 revision;
        };
        QHash<const MQuestion*, Before> before;
        for (int s = 0; s < doc().getSetCount(); ++s) {
            for (int i = 0; i < doc().getSetAt(s)->getQuestionCount(); ++i)
                before.insert(question(s, i), { question(s, i)->measured, question(s, i)->getLayoutRevision() });
        }
        c.make();
        doc().renumberQuestions();
        paint(1, MAnswerSheet::None);
        paint(4, MAnswerSheet::None);
        const MFixedSizeQuestion* last = question(doc().getSetCount() - 1, 0);
        EXPECT_EQ(last->getPlacement().page, c.lastPage) << c.change << ": placed again";
        int again = 0;
        for (int s = 0; s < doc().getSetCount(); ++s) {
            for (int i = 0; i < doc().getSetAt(s)->getQuestionCount(); ++i) {
                const MFixedSizeQuestion* q = question(s, i);
                const Before was = before.value(q, Before{ 0, 0 });
                const bool changed = q->getLayoutRevision() != was.revision;
                EXPECT_EQ(q->measured, was.measured + (changed ? 1 : 0)) << c.change << ": set " << s << " question " << i;
                again += changed ? 1 : 0;
            }
        }
        EXPECT_EQ(again, c.measuredAgain) << c.change;
    }
}

// Counting the pages with the answer sheet after a change measures again only
// the entries of the questions that changed, and sees their new size.
TEST_F(DocumentLayoutTest, AnswerEntriesAreMeasuredAgainOnlyWhenTheirQuestionChanged)
{
    addSet(4, kThirdOfPage);
    const double before = doc().countPages(MAnswerSheet::All);
    const int unchanged = question(0, 1)->entriesMeasured;
    const int changed = question(0, 2)->entriesMeasured;
    EXPECT_EQ(doc().countPages(MAnswerSheet::All), before);
    EXPECT_EQ(question(0, 1)->entriesMeasured, unchanged);

    // An entry taller than a page's content pushes the sheet onto more pages.
    question(0, 2)->setEntrySize(QSize(2592, 2 * kThirdOfPage + 1000));
    EXPECT_GT(doc().countPages(MAnswerSheet::All), before);
    EXPECT_EQ(question(0, 1)->entriesMeasured, unchanged);
    EXPECT_EQ(question(0, 2)->entriesMeasured, changed + 1);
    // Without the answer sheet the count is the assignment's own.
    EXPECT_LT(doc().countPages(MAnswerSheet::None), before);
}

TEST_F(DocumentLayoutTest, TheAnswerSheetStartsOnAPageOfItsOwn)
{
    // Four questions: the fourth at the top of page 2, so answers on page 3.
    MFixedLayoutSet* set = addSet(4, kThirdOfPage);
    for (const int page : { 1, 2, 3 }) {
        for (int i = 0; i < 4; ++i)
            set->fixedAt(i)->entriesPaintedAt.clear();
        paint(page);
        EXPECT_EQ(set->fixedAt(0)->entriesPaintedAt.isEmpty(), page != 3) << page;
    }
    EXPECT_EQ(set->fixedAt(3)->getPlacement().page, 2);
    ASSERT_EQ(set->fixedAt(0)->entriesPaintedAt.size(), 1);
    // Below the answer title and half its height again.
    EXPECT_LT(set->fixedAt(0)->entriesPaintedAt.first().y, kTop);

    const double withAnswers = doc().countPages(MAnswerSheet::All);
    EXPECT_GT(withAnswers, 2.0);
    EXPECT_LT(withAnswers, 3.0);

    // Without the answer sheet nothing of it is painted.
    set->fixedAt(0)->entriesPaintedAt.clear();
    paint(3, MAnswerSheet::None);
    EXPECT_TRUE(set->fixedAt(0)->entriesPaintedAt.isEmpty());
}

TEST_F(DocumentLayoutTest, PagesAreCountedFractionally)
{
    addSet(3, kThirdOfPage);
    addSet(1, 7200);
    const double pages = doc().countPages(MAnswerSheet::None);
    EXPECT_DOUBLE_EQ(pages, 1.5);
    EXPECT_EQ(doc().pageCount(), 2) << "rounded up";

    // With the answer sheet the count grows but the remembered count stays.
    EXPECT_GT(doc().countPages(MAnswerSheet::All), 2.0);
    EXPECT_EQ(doc().pageCount(), 2);

    struct Case
    {
        int format;
        bool assignment;
        int pages;
    };
    const Case cases[] = {
        { 0, true, 3 }, { 1, true, 3 }, { 2, true, 4 }, { 3, true, 2 },
        { 0, false, 1 }, { 2, false, 2 }, { 3, false, 0 }, { 7, true, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc().countPrintPages(c.format, c.assignment), c.pages) << c.format << " " << c.assignment;

    doc().deleteAllSets();
    EXPECT_GT(doc().countPages(MAnswerSheet::None), 0.0);
    EXPECT_EQ(doc().pageCount(), 1) << "the empty heading alone";
}

TEST_F(DocumentLayoutTest, SharedDirectionsArePrintedOnceForARun)
{
    MFixedLayoutSet* first = addSet(1, 1000, "Find each sum.");
    MFixedLayoutSet* empty = addSet(0, 1000, "Simplify.");
    MFixedLayoutSet* same = addSet(1, 1000, "Find each sum.");
    MFixedLayoutSet* other = addSet(1, 1000, "Simplify.");
    paint(1);
    EXPECT_EQ(first->getDirectionsPlacement().page, 1);
    EXPECT_EQ(empty->getDirectionsPlacement().page, 0);
    EXPECT_EQ(same->getDirectionsPlacement().page, 0) << "the empty set does not break the run";
    EXPECT_EQ(same->fixedAt(0)->getPlacement().y, first->fixedAt(0)->getPlacement().y - 1000);
    EXPECT_EQ(other->getDirectionsPlacement().page, 1);

    MIntRect rect;
    EXPECT_EQ(doc().findDirectionsAt(1, MIntPoint(kLeft, kTop - kHeadingHeight), rect), first);
    MIntPoint inOther(other->getDirectionsPlacement().x, other->getDirectionsPlacement().y);
    EXPECT_EQ(doc().findDirectionsAt(1, inOther, rect), other);
}

TEST_F(DocumentLayoutTest, PageNumbersOnlyOnLongerAssignments)
{
    MPreferencesGuard preferences;
    preferences->pageNum = 1;
    // The bottom margin line of a page at 96 dpi lies at row 1008; the number
    // sits just above it.
    auto numberPixels = [this](int page) {
        TwipsCanvas canvas(816, 1056);
        MPageOptions options;
        options.answerSheet = MAnswerSheet::None;
        options.furniture = false;
        doc().paintPage(canvas.get(), page, options);
        return darkPixelsInRows(canvas.finish(), 990, 1008);
    };
    addSet(1, 1000);
    doc().countPages(MAnswerSheet::None);
    ASSERT_EQ(doc().pageCount(), 1);
    EXPECT_EQ(numberPixels(1), 0) << "a one-page assignment has no page number";

    addSet(4, kThirdOfPage);
    doc().countPages(MAnswerSheet::None);
    ASSERT_EQ(doc().pageCount(), 2);
    EXPECT_GT(numberPixels(1), 0);
    EXPECT_GT(numberPixels(2), 0);
    preferences->pageNum = 0;
    EXPECT_EQ(numberPixels(2), 0) << "switched off";
}

TEST_F(DocumentLayoutTest, FootNoticesAreNearlyWhiteOnPaper)
{
    TwipsCanvas canvas(816, 1056);
    doc().paintFurniture(canvas.get());
    const QImage& image = canvas.finish();
    int inked = 0;
    int darker = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            inked += p != qRgb(255, 255, 255) ? 1 : 0;
            darker += qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0) << "the notices are drawn";
    EXPECT_EQ(darker, 0) << "but in ink that does not show on paper";
}

TEST_F(DocumentLayoutTest, HeadingHitTest)
{
    MHeading heading;
    heading.title2 = "Worksheet";
    doc().setHeading(heading);
    MIntRect rect;
    EXPECT_TRUE(doc().isPointInHeading(1, MIntPoint(kLeft, kTop - 1), &rect));
    EXPECT_EQ(rect.left, kLeft);
    EXPECT_EQ(rect.top, kTop);
    EXPECT_EQ(rect.right, kLeft + 10080) << "the heading takes the whole content width";
    EXPECT_LT(rect.bottom, kTop - kHeadingHeight) << "the title and the gap below it";
    // Left and bottom edges are inside, right and top edges outside.
    struct Case
    {
        MIntPoint point;
        bool inside;
    };
    const Case cases[] = {
        { MIntPoint(kLeft + 9000, rect.bottom), true },
        { MIntPoint(kLeft, rect.bottom - 1), false },
        { MIntPoint(rect.right, kTop - 1), false },
        { MIntPoint(kLeft, kTop), false },
        { MIntPoint(kLeft - 1, kTop - 1), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc().isPointInHeading(1, c.point, nullptr), c.inside) << c.point.x << " " << c.point.y;
    EXPECT_FALSE(doc().isPointInHeading(2, MIntPoint(kLeft, kTop - 1), &rect)) << "only page 1 has a heading";
}

TEST_F(DocumentLayoutTest, PrintingNeedsAPagedDevice)
{
    addSet(1, 1000);
    TwipsCanvas canvas(20, 20);
    doc().printPages(canvas.get(), 1, 2, MAnswerSheet::All, MPrintStart::FreshPage);
    EXPECT_EQ(question(0, 0)->painted, 0) << "an image is not a paged device";
}

// A print job after counting its pages, and the next job, read the measures
// and places of the count: the PDF writer measures nothing of its own, and
// a changed question is measured again once for both. Every page of a job
// draws from the one layout of its first page.
TEST_F(DocumentLayoutTest, PrintJobsReadTheMeasuresOfTheCount)
{
    for (int i = 0; i < 6; ++i)
        addSet(1, kThirdOfPage);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto printJob = [&] {
        const int pages = doc().countPrintPages(0, true);
        QPdfWriter writer(folder.filePath(QStringLiteral("job.pdf")));
        QPainter painter(&writer);
        setUpTwipsPainter(&painter, 0, 1.0);
        doc().printPages(&painter, 1, pages, MAnswerSheet::All, MPrintStart::FreshPage);
        return pages;
    };
    const int pages = printJob();
    EXPECT_EQ(pages, 3);
    const int entries = question(0, 0)->entriesMeasured;
    EXPECT_EQ(entries, 1) << "once for the count, which the printer reads";
    // One walk over the sets and one answer sheet for the count and the
    // printer together: nothing is laid out again for each page, job or count.
    const MLayoutCounts first = doc().layoutCounts();
    EXPECT_EQ(first.placingWalks, 1);
    EXPECT_EQ(first.answerSheetsPlaced, 1);
    EXPECT_EQ(first.questionsMeasured, 6);
    EXPECT_EQ(printJob(), pages);
    EXPECT_EQ(question(0, 0)->entriesMeasured, entries);
    EXPECT_EQ(doc().layoutCounts().placingWalks, first.placingWalks);
    EXPECT_EQ(doc().layoutCounts().answerSheetsPlaced, first.answerSheetsPlaced);
    EXPECT_EQ(doc().layoutCounts().questionsMeasured, first.questionsMeasured);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(question(i, 0)->painted, 2) << i;
        EXPECT_EQ(question(i, 0)->getPlacement().page, i / 3 + 1) << i;
    }

    question(0, 0)->setEntrySize(QSize(2592, 600));
    EXPECT_EQ(printJob(), pages);
    EXPECT_EQ(question(0, 0)->entriesMeasured, entries + 1);
    EXPECT_EQ(question(1, 0)->entriesMeasured, entries);
    EXPECT_EQ(doc().layoutCounts().placingWalks, first.placingWalks + 1);
    EXPECT_EQ(doc().layoutCounts().questionsMeasured, first.questionsMeasured + 1) << "the changed one only";
}

// After a change the walk takes up again at the set before it and, once a
// set starts where it started before, keeps the rest of the earlier walk.
// Every case ends where a walk from the top of page 1 ends: the questions'
// places, the directions', the pages with and without the answer sheet and
// the entries' places; a change that the page's slack takes up places few
// sets again, one that moves the page breaks places them all.
TEST_F(DocumentLayoutTest, AChangePlacesTheSetsUntilThePagesAreAsBefore)
{
    // Seven blocks of 2000 below the heading leave a slack of 220 on page 1.
    constexpr int kSets = 21;
    constexpr int kHeight = 2000;
    struct Case
    {
        const char* change;
        int layoutStyle;
        std::function<void()> make;
        bool fewPlaced;
    };
    const Case cases[] = {
        { "a space the slack takes", 0, [this] { question(1, 0)->setTrailingSpace(100); }, true },
        { "a space that moves the breaks", 0, [this] { question(1, 0)->setTrailingSpace(3000); }, false },
        { "a space that adds a page", 0, [this] { question(1, 0)->setTrailingSpace(12000); }, false },
        { "a question is measured again", 0, [this] { question(2, 0)->invalidateLayout(); }, true },
        { "a question joins a late set",
          0, [this] { static_cast<MFixedLayoutSet*>(doc().getSetAt(17))->add(10080, 500); }, true },
        { "a set leaves", 0, [this] { delete doc().takeSetAt(3); }, false },
        { "a set comes in", 0,
          [this] {
              doc().appendSet(new MFixedLayoutSet("Solve."));
              doc().moveSet(doc().getSetCount() - 1, 5);
          },
          true },
        { "directions change", 0, [this] { doc().getSetAt(8)->setCustomDirections(CString("Simplify.")); }, true },
        { "the last set changes", 0, [this] { question(kSets - 1, 0)->setTrailingSpace(300); }, true },
        { "a space, tight layout", 1, [this] { question(1, 0)->setTrailingSpace(100); }, true },
        { "a set leaves, tight layout", 1, [this] { delete doc().takeSetAt(3); }, false },
    };
    struct Seen
    {
        QVector<MPlacement> places;
        double pages;
        double withAnswers;
        QList<MIntPoint> entries;
    };
    auto look = [this] {
        Seen seen;
        seen.pages = doc().countPages(MAnswerSheet::None);
        seen.withAnswers = doc().countPages(MAnswerSheet::All);
        for (int s = 0; s < doc().getSetCount(); ++s) {
            seen.places.append(doc().getSetAt(s)->getDirectionsPlacement());
            for (int i = 0; i < doc().getSetAt(s)->getQuestionCount(); ++i) {
                question(s, i)->entriesPaintedAt.clear();
                seen.places.append(question(s, i)->getPlacement());
            }
        }
        for (int page = int(seen.pages) + 1; page <= int(std::ceil(seen.withAnswers)); ++page)
            paint(page);
        for (int s = 0; s < doc().getSetCount(); ++s) {
            for (int i = 0; i < doc().getSetAt(s)->getQuestionCount(); ++i)
                seen.entries.append(question(s, i)->entriesPaintedAt);
        }
        return seen;
    };
    auto samePlaces = [](const MPlacement& a, const MPlacement& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.page == b.page;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        setUpTestPage(doc());
        doc().setHeading(MHeading());
        doc().setLayoutStyle(c.layoutStyle);
        for (int i = 0; i < kSets; ++i) {
            addSet(1, kHeight, i % 4 == 0 ? "Solve." : "");
            question(i, 0)->spaceCounts = true;
            question(i, 0)->setTrailingSpace(0);
        }
        look();
        const int placed = doc().layoutCounts().setsPlaced;
        c.make();
        doc().renumberQuestions();
        const Seen resumed = look();
        const int placedAgain = doc().layoutCounts().setsPlaced - placed;
        // Other margins and back: two walks from the top of page 1.
        doc().setMargins(1000, 720, 1080, 720);
        doc().countPages(MAnswerSheet::None);
        doc().setMargins(1080, 720, 1080, 720);
        const Seen fresh = look();
        ASSERT_EQ(resumed.places.size(), fresh.places.size());
        for (int i = 0; i < fresh.places.size(); ++i)
            EXPECT_TRUE(samePlaces(resumed.places.at(i), fresh.places.at(i))) << "block " << i;
        EXPECT_EQ(resumed.pages, fresh.pages);
        EXPECT_EQ(resumed.withAnswers, fresh.withAnswers);
        EXPECT_EQ(resumed.entries, fresh.entries);
        if (c.fewPlaced)
            EXPECT_LE(placedAgain, 8) << "of " << doc().getSetCount();
        else
            EXPECT_GE(placedAgain, doc().getSetCount() - 3);
    }
}

}  // namespace mdocument_layout_test
