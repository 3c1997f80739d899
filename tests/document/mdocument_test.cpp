// The assignment document: its sets, numbering, question type, page
// settings, change signals and queries, with fixture-topic sets.

#include "questiontesting.h"

#include "fixturetopic.h"

#include <QPageSize>

#include <memory>

namespace mdocument_test {

namespace {

// The signals of a document in the order they came.
struct SignalLog
{
    // The lambdas are connected without a receiver object, so each runs inside the emit itself.
    // One list fed by both signals therefore keeps their order relative to each other, which two
    // separate counters would lose.
    explicit SignalLog(MDocument& document)
    {
        QObject::connect(&document, &MDocument::paperChanged, [this] { names << "paperChanged"; });
        QObject::connect(&document, &MDocument::changed, [this] { names << "changed"; });
    }
    QStringList names;
};

// A set of the fixture topic whose last `uncounted` questions take no number.
MFixtureSumGenerator* setWithCounted(int counted, int uncounted = 0)
{
    // The questions from index `counted` on lose their counted flag, so setWithCounted(3, 1) makes
    // four questions and clears the one at index 3. Zero for both gives a set without questions.
    MFixtureSumGenerator* set = makeFixtureSet(counted + uncounted);
    for (int i = counted; i < counted + uncounted; ++i)
        set->getQuestionAt(i)->setCounted(false);
    return set;
}

// GoogleTest builds a new fixture for each test, so every test has its own document. The
// CurrentDocument member keeps that document registered as the current one until the fixture is
// destroyed, after TearDown.
class DocumentTest : public ::testing::Test
{
protected:
    // Tests start from what reset() leaves, not from the unset paper of a newly constructed
    // document, whose width is -1.
    void SetUp() override { current.document.reset(); }
    void TearDown() override
    {
        // The sets go before the flush, so that a deletion they defer is already pending when the
        // flush runs. CurrentDocument's destructor calls deleteAllSets() again and by then finds
        // an empty list.
        current.document.deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument& doc() { return current.document; }
    CurrentDocument current;
};

} // namespace

TEST_F(DocumentTest, FreshAndResetDocuments)
{
    // This document is separate from the fixture's, which SetUp has already reset, because only an
    // object that was never reset can show the constructed state.
    MDocument fresh;
    EXPECT_EQ(fresh.paperSizeCode(), MDocument::kCustomPaperSize);
    EXPECT_EQ(fresh.paperWidthMm(), -1.0);
    EXPECT_EQ(fresh.getSetCount(), 0);

    MPreferencesGuard preferences;
    preferences->defaultPageSize = 0;
    preferences->defaultPageOrientation = 1;
    preferences->margins.set(100, 200, 300, 400);
    preferences->tightLayout = 1;
    preferences->title = "Unit 3";
    // A set and the modified flag are put in first, so that the empty, unmodified result below has
    // to come from reset().
    fresh.appendSet(makeFixtureSet(2));
    fresh.setModified(true);
    fresh.reset();
    EXPECT_EQ(fresh.getSetCount(), 0);
    EXPECT_EQ(fresh.paperSizeCode(), 0);
    EXPECT_EQ(fresh.paperWidthMm(), 210.0);
    // Orientation 1 does not swap the millimetres: the height stays 297 and the width 210.
    EXPECT_EQ(fresh.paperHeightMm(), 297.0);
    EXPECT_EQ(fresh.orientation(), 1);
    EXPECT_EQ(fresh.margins(), MIntRect(100, 200, 300, 400));
    EXPECT_EQ(fresh.layoutStyle(), 1);
    EXPECT_TRUE(fresh.answersRevealed());
    EXPECT_EQ(fresh.startNumber(), 1);
    EXPECT_FALSE(fresh.isModified());
    EXPECT_EQ(fresh.numColumns(), 2);
    EXPECT_EQ(fresh.pageCount(), 1);
    EXPECT_EQ(fresh.heading().title2, "Unit 3");
}

TEST_F(DocumentTest, SetsStartWhereThePreviousCountedQuestionsEnd)
{
    doc().appendSet(setWithCounted(2));
    doc().appendSet(setWithCounted(0));
    doc().appendSet(setWithCounted(3, 1));
    doc().setStartNumber(5);
    // From 5, the first set takes 5 and 6. The empty second set starts at 7 and uses nothing up,
    // so the third also starts at 7 and numbers its three counted questions 7, 8 and 9.
    doc().renumberQuestions();
    EXPECT_EQ(doc().getSetAt(0)->getStartNumber(), 5);
    EXPECT_EQ(doc().getSetAt(1)->getStartNumber(), 7);
    EXPECT_EQ(doc().getSetAt(2)->getStartNumber(), 7);
    EXPECT_EQ(doc().getSetAt(2)->getQuestionAt(2)->getNumber(), 9);
    EXPECT_EQ(doc().findQuestionByNumber(9), doc().getSetAt(2)->getQuestionAt(2));
    EXPECT_EQ(doc().findQuestionByNumber(2), nullptr);
    // An uncounted question keeps the number it had.
    EXPECT_EQ(doc().findQuestionByNumber(4), doc().getSetAt(2)->getQuestionAt(3));
    // Uncounted questions are included here: 2 + 0 + 3 + 1 = 6.
    EXPECT_EQ(doc().countQuestions(), 6);
    EXPECT_EQ(doc().countNonEmptySets(), 2);
    MQuestion* q = doc().getSetAt(0)->getQuestionAt(1);
    EXPECT_EQ(doc().findGeneratorOf(q), doc().getSetAt(0));
    // A question that belongs to no set must give null, not the nearest or first set.
    MExpQuestion stranger;
    EXPECT_EQ(doc().findGeneratorOf(&stranger), nullptr);
}

TEST_F(DocumentTest, QuestionTypeOfTheAssignment)
{
    EXPECT_EQ(doc().getQuestionType(), kQuestionNoType);
    doc().appendSet(setWithCounted(0));
    EXPECT_EQ(doc().getQuestionType(), kQuestionNoType) << "all sets empty";
    // The type is worked out from the questions, so setting it while there are none leaves nothing
    // behind to be read back.
    doc().setQuestionType(kQuestionMultipleChoice);
    EXPECT_EQ(doc().getQuestionType(), kQuestionNoType);

    // One free-response set beside one with the fixture's default of multiple choice makes the
    // assignment mixed.
    MFixtureOptions free;
    free.multipleChoice = false;
    doc().appendSet(makeFixtureSet(2, free));
    doc().appendSet(makeFixtureSet(2));
    EXPECT_EQ(doc().getQuestionType(), kQuestionMixed);
    // None of these codes may convert the questions. If one did, the two sets would agree and the
    // result would no longer be mixed.
    for (int code : { 10, 11, 7 }) {
        doc().setQuestionType(code);
        EXPECT_EQ(doc().getQuestionType(), kQuestionMixed) << code;
    }
    doc().setQuestionType(kQuestionFreeResponse);
    EXPECT_EQ(doc().getQuestionType(), kQuestionFreeResponse);
    EXPECT_TRUE(doc().allQuestionsOfType(kQuestionFreeResponse));
    EXPECT_FALSE(doc().allQuestionsOfType(kQuestionMultipleChoice));
}

TEST_F(DocumentTest, ColumnsChangeOnlyToOneOrTwo)
{
    doc().appendSet(makeFixtureSet(1));
    MQuestion* q = doc().getSetAt(0)->getQuestionAt(0);
    // 2 is refused as well because it is already the number of columns, so the return value means
    // "changed", not "acceptable".
    for (int n : { 3, 0, 2 }) {
        // Laying out the pages first makes the question's layout valid. Without this the check
        // that a refused change leaves it valid would prove nothing.
        doc().countPages(MAnswerSheet::None);
        EXPECT_FALSE(doc().setNumColumns(n)) << n;
        EXPECT_TRUE(q->isLayoutValid()) << n;
    }
    EXPECT_TRUE(doc().setNumColumns(1));
    EXPECT_EQ(doc().numColumns(), 1);
    EXPECT_FALSE(q->isLayoutValid());
    // A one-column document gives its questions the full width.
    doc().countPages(MAnswerSheet::None);
    // Widths are in twips, 1440 to the inch, so the question must be given at least 7 inches. The
    // placement is only up to date after the second countPages(), since the column change dropped
    // the earlier layout.
    EXPECT_GE(q->getPlacement().width, 10080);
}

TEST_F(DocumentTest, PaperChangesAreSignalledOnceBeforeChanged)
{
    // The reset and the setModified() call come before the log is connected, so any paper change
    // still waiting from the reset is reported unheard and the first logged call gives "changed"
    // alone.
    doc().reset();
    doc().setModified(false);
    SignalLog log(doc());
    doc().setModified(true);
    EXPECT_EQ(log.names, QStringList({ "changed" }));
    EXPECT_TRUE(doc().isModified());

    log.names.clear();
    // The setter emits nothing itself. The next setModified() reports the paper change ahead of
    // "changed", and the one after it has no paper change left to report.
    doc().setPaperSizeCode(3);
    doc().setModified(true);
    doc().setModified(true);
    EXPECT_EQ(log.names, QStringList({ "paperChanged", "changed", "changed" }));

    log.names.clear();
    doc().setOrientation(1);
    // Clearing the flag delivers a waiting paper change too, so the signals do not depend on the
    // value passed.
    doc().setModified(false);
    EXPECT_EQ(log.names, QStringList({ "paperChanged", "changed" }));
    EXPECT_FALSE(doc().isModified());

    // Changing and changing back before anyone is told is no change.
    log.names.clear();
    // Size 3 is what was last reported, so the comparison has to be with that state. A flag raised
    // by each setter call would wrongly signal here.
    doc().setPaperSizeCode(0);
    doc().setPaperSizeCode(3);
    doc().setModified(true);
    EXPECT_EQ(log.names, QStringList({ "changed" }));
}

TEST_F(DocumentTest, PaperDimensions)
{
    struct Case
    {
        int code;
        double width;
        double height;
    };
    // The expected A3 size is taken from Qt, so the comparison holds to the last digit of Qt's own
    // millimetre values.
    const QSizeF a3 = QPageSize::size(QPageSize::A3, QPageSize::Millimeter);
    for (const Case& c : { Case{ 0, 210.0, 297.0 }, Case{ 2, 215.9, 279.4 }, Case{ 3, 215.9, 355.6 },
                           Case{ 8, a3.width(), a3.height() },
                           // Codes that name no size keep a usable page.
                           Case{ 30, 215.9, 279.4 }, Case{ 9999, 215.9, 279.4 }, Case{ -4, 215.9, 279.4 } }) {
        // A new document for each case keeps the size of the previous code from passing for the
        // result of this one.
        MDocument d;
        d.setPaperSizeCode(c.code);
        d.updatePaperDimensions();
        EXPECT_DOUBLE_EQ(d.paperWidthMm(), c.width) << c.code;
        EXPECT_DOUBLE_EQ(d.paperHeightMm(), c.height) << c.code;
    }
    MDocument d;
    d.setPaperSizeCode(2);
    d.setMargins(720, 1440, 360, 720);
    // 215.9 mm is 8.5 inches and 279.4 mm is 11, which at 1440 twips to the inch gives 12240 by
    // 15840. The margins then take 720 + 360 = 1080 off the width and 1440 + 720 = 2160 off the
    // height.
    EXPECT_EQ(d.getPaperSize(), QSize(12240, 15840));
    EXPECT_EQ(d.getPrintableSize(), QSize(12240 - 1080, 15840 - 2160));
    d.setOrientation(1);
    EXPECT_EQ(d.getPaperSize(), QSize(15840, 12240)) << "landscape swaps the twips";
    EXPECT_DOUBLE_EQ(d.paperWidthMm(), 215.9) << "never the millimetres";
    // Vertical positions run downwards as negative numbers: the top lies at -1440 and the bottom
    // at 720 - 12240 = -11520.
    EXPECT_EQ(d.getPrintableRect(), MIntRect(720, -1440, 15840 - 360, 720 - 12240));
}

TEST_F(DocumentTest, TogglingAnswersTwiceRestoresThemAndLeavesModifiedAlone)
{
    doc().appendSet(makeFixtureSet(2));
    doc().setAnswersRevealed(false);
    // Cleared after the answers are hidden, so that the final check speaks for the two toggles
    // alone.
    doc().setModified(false);
    MQuestion* q = doc().getSetAt(0)->getQuestionAt(0);
    // The return value is the new state: true once the answers show, false when they are hidden
    // again.
    EXPECT_TRUE(doc().toggleAnswers());
    EXPECT_TRUE(q->isAnswerRevealed());
    EXPECT_FALSE(doc().toggleAnswers());
    EXPECT_FALSE(q->isAnswerRevealed());
    EXPECT_FALSE(doc().answersRevealed());
    EXPECT_FALSE(doc().isModified());
}

TEST_F(DocumentTest, BulkSettingsReachEveryQuestion)
{
    EXPECT_EQ(doc().commonTrailingSpace(), -1) << "no questions";
    doc().appendSet(makeFixtureSet(2));
    doc().appendSet(makeFixtureSet(3));
    doc().setTrailingSpaceAll(900);
    EXPECT_EQ(doc().commonTrailingSpace(), 900);
    EXPECT_EQ(doc().getSetAt(1)->getTrailingSpace(), 900);
    // One differing question out of five is enough to lose the common value, and -1 then means the
    // same as for a document without questions: no single value to show.
    doc().getSetAt(1)->getQuestionAt(2)->setTrailingSpace(100);
    EXPECT_EQ(doc().commonTrailingSpace(), -1);
    doc().setNumChoicesShownAll(3);
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < doc().getSetAt(s)->getQuestionCount(); ++i)
            EXPECT_EQ(doc().getSetAt(s)->getQuestionAt(i)->getNumChoicesShown(), 3);
    }
}

TEST_F(DocumentTest, SetKindsByClassName)
{
    // With no sets there is none that breaks the condition, so the answer is true.
    EXPECT_TRUE(doc().allSetsCustomOrReadOnly()) << "an empty list";
    EXPECT_FALSE(doc().hasReadOnlySets());
    doc().appendSet(makeFixtureSet(1));
    EXPECT_FALSE(doc().allSetsCustomOrReadOnly());
    EXPECT_FALSE(doc().hasReadOnlySets());
}

TEST_F(DocumentTest, HitTestsOnRecordedPlacements)
{
    doc().appendSet(makeFixtureSet(2));
    doc().appendSet(makeFixtureSet(1));
    doc().appendSet(makeFixtureSet(1));
    MGenerator* first = doc().getSetAt(0);
    MGenerator* second = doc().getSetAt(1);
    MGenerator* third = doc().getSetAt(2);
    // Placements are written by hand, so no layout run is needed. The fields are left, top, width,
    // height and page, and a box extends downwards from its top: top -1000 with height 1000 ends
    // at -2000.
    first->getQuestionAt(0)->setPlacement(MPlacement{ 0, 0, 5000, 1000, 1 });
    first->getQuestionAt(1)->setPlacement(MPlacement{ 0, -1000, 5000, 1000, 1 });
    second->getQuestionAt(0)->setPlacement(MPlacement{ 0, 0, 5000, 1000, 2 });
    third->getQuestionAt(0)->setPlacement(MPlacement{ 0, -3000, 5000, 1000, 2 });

    MIntRect rect;
    EXPECT_EQ(doc().findQuestionAt(1, MIntPoint(10, -1500), rect), first->getQuestionAt(1));
    EXPECT_EQ(rect, MIntRect(0, -1000, 5000, -2000));
    // On the shared edge the first question in set order wins.
    EXPECT_EQ(doc().findQuestionAt(1, MIntPoint(10, -1000), rect), first->getQuestionAt(0));
    // On page 2 the questions cover 0 to -1000 and -3000 to -4000, so -1500 falls in the gap. The
    // same point hits a question on page 1, which shows that the page is compared too.
    EXPECT_EQ(doc().findQuestionAt(2, MIntPoint(10, -1500), rect), nullptr);

    QList<MQuestion*> onPage;
    doc().questionsOnPage(2, onPage);
    EXPECT_EQ(onPage, QList<MQuestion*>({ second->getQuestionAt(0), third->getQuestionAt(0) }));

    // The second set repeats the first's directions, which are printed once.
    first->setDirectionsPlacement(MPlacement{ 0, 200, 5000, 200, 1 });
    // The second set gets a placement all the same, so the null result for it below must come from
    // its repeated directions and not from a missing box.
    second->setDirectionsPlacement(MPlacement{ 0, 200, 5000, 200, 2 });
    // Text of its own makes the third set's directions differ from those before, so they are
    // printed and can be hit.
    third->setCustomDirections("Add.");
    third->setDirectionsPlacement(MPlacement{ 0, -2800, 5000, 200, 2 });
    EXPECT_EQ(doc().findDirectionsAt(1, MIntPoint(10, 100), rect), first);
    EXPECT_EQ(doc().findDirectionsAt(2, MIntPoint(10, 100), rect), nullptr);
    EXPECT_EQ(doc().findDirectionsAt(2, MIntPoint(10, -2900), rect), third);
    EXPECT_EQ(rect, MIntRect(0, -2800, 5000, -3000));
}

}  // namespace mdocument_test
