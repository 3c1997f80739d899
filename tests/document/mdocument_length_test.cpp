// Fitting an assignment to a desired length (the length prompt, growing,
// shrinking and respacing pages, the trailing-space snapshot) and scaling
// the question count (bounds, proportional counts, the refusals).

#include "questiontesting.h"

#include "customlikeset.h"

#include "fixturetopic.h"
#include "support/fixedblocks.h"
#include "support/scriptedinteraction.h"

#include "document/mdocumentlayout.h"
#include "generators/mgeneratorshell.h"
#include "generators/mreadonlygenerator.h"
#include "ui/mgenerateprogress.h"
#include "ui/mpromptdialogs.h"
#include "ui_mquerylengthdlg.h"
#include "util/mrandom.h"

#include <QLabel>

#include <cmath>
#include <vector>

namespace mdocument_length_test {

namespace {

// The test page (setUpTestPage): Letter with 1080 and 720 twip margins; the
// empty heading takes 180 of the 14400 twips of content height.
constexpr int kContentHeight = 14400;
constexpr int kHeadingHeight = 180;
constexpr int kFloor = 720 - 15840;
constexpr int kFullWidth = 10080;

// A question of fixed body height whose block also holds its trailing space,
// as real questions do.
class MSpacedQuestion : public MFixedSizeQuestion
{
public:
    explicit MSpacedQuestion(int width, int height) : MFixedSizeQuestion(width, height) {}
    void placeTrailingSpace(MQuestionBlock& block) const override
    {
        block.trailing = qMax(int(getTrailingSpace()), block.answerRoom);
        block.size.setHeight(block.bodyHeight + block.trailing);
    }
};

// A spaced question whose answer needs room below it: a smaller trailing
// space is laid out as that room, as a real question does it.
class MRoomyQuestion : public MSpacedQuestion
{
public:
    MRoomyQuestion(int width, int height, int room) : MSpacedQuestion(width, height), m_room(room) {}
    MQuestionBlock measureBody(QPainter* painter, const MQuestionLayoutOptions& options) const override
    {
        MQuestionBlock block = MSpacedQuestion::measureBody(painter, options);
        block.answerRoom = m_room;
        return block;
    }

private:
    int m_room;
};

class MSpacedSet : public MFixedLayoutSet
{
public:
    MRoomyQuestion* addRoomy(int height, int room, int width)
    {
        auto* question = new MRoomyQuestion(width, height, room);
        question->setTrailingSpace(0);
        join(question);
        return question;
    }
    MSpacedQuestion* addSpaced(int height, int width = kFullWidth)
    {
        auto* question = new MSpacedQuestion(width, height);
        question->setTrailingSpace(0);
        join(question);
        return question;
    }
};

struct QuietGeneration
{
    QuietGeneration() { setGenerationRunner(nullptr); }
    ~QuietGeneration() { setGenerationRunner(&runGenerateProgress); }
};

class DocumentLengthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpTestPage(doc());
        doc().setHeading(MHeading());
        threadSrand(77);
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument& doc() { return current.document; }
    MSpacedSet* addSet(const std::vector<int>& heights)
    {
        auto* set = new MSpacedSet;
        for (int height : heights)
            set->addSpaced(height);
        doc().appendSet(set);
        doc().renumberQuestions();
        return set;
    }
    // The lowest bottom edge of the questions laid out on the page.
    int lowestOnPage(int page) const
    {
        QList<MQuestion*> onPage;
        current.document.questionsOnPage(page, onPage);
        int low = 0;
        for (const MQuestion* question : onPage)
            low = qMin(low, question->getPlacement().y - question->getPlacement().height);
        return low;
    }
    std::vector<int> counts() const
    {
        std::vector<int> all;
        for (int i = 0; i < current.document.getSetCount(); ++i)
            all.push_back(current.document.getSetAt(i)->getQuestionCount());
        return all;
    }

    CurrentDocument current;
};

// Questions filling pages 1 and 2 exactly and the share of page 3.
std::vector<int> heightsForPages(double thirdPageShare)
{
    const int third = (kContentHeight - kHeadingHeight) / 3;
    std::vector<int> heights = { third, third, third, 4800, 4800, 4800 };
    const int rest = int(kContentHeight * thirdPageShare + 0.5);
    heights.push_back(rest / 2);
    heights.push_back(rest - rest / 2);
    return heights;
}

} // namespace

TEST_F(DocumentLengthTest, TheLengthPromptOffersWholePages)
{
    struct Case
    {
        double share;
        int offered;
    };
    const Case cases[] = { { 0.95, 4 }, { 0.5, 3 } };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        MSpacedSet* set = addSet(heightsForPages(c.share));
        set->setTrailingSpace(333);
        int space = 10;
        for (int i = 0; i < set->getQuestionCount(); ++i)
            set->getQuestionAt(i)->setTrailingSpace(space += 17);
        const QList<int> before = doc().snapshotTrailingSpaces();

        // Cancel puts every trailing space back exactly.
        QString text;
        MScriptedInteraction script;
        script.onDialog([&text](QDialog& dialog) {
            text = static_cast<MQueryLengthDlg&>(dialog).form()->label->text();
            dialog.done(0);
        });
        EXPECT_TRUE(doc().fitToLength(2.0, true));
        EXPECT_TRUE(script.allStepsUsed());
        EXPECT_TRUE(text.contains(QStringLiteral("%1 pages.").arg(2 + c.share, 0, 'f', 2))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("round up to %1 page").arg(c.offered))) << qPrintable(text);
        EXPECT_EQ(doc().snapshotTrailingSpaces(), before);
        EXPECT_EQ(set->getTrailingSpace(), 333);

        // Keeping the shortest length leaves everything at no spacing.
        script.onDialog([](QDialog& dialog) { dialog.done(kKeepShortestLength); });
        EXPECT_TRUE(doc().fitToLength(2.0, true));
        for (int value : doc().snapshotTrailingSpaces())
            EXPECT_EQ(value, 0);
        EXPECT_NEAR(doc().countPages(MAnswerSheet::None), 2 + c.share, 1e-9);

        // Rounding up fills the offered pages.
        doc().restoreTrailingSpaces(before);
        script.onDialog([](QDialog& dialog) { dialog.done(kRoundUpToPages); });
        EXPECT_TRUE(doc().fitToLength(2.0, true));
        EXPECT_EQ(doc().pageCount(), c.offered) << c.share;
        EXPECT_TRUE(script.allStepsUsed());
    }
}

TEST_F(DocumentLengthTest, WithoutAskingTheShortestLayoutStays)
{
    MSpacedSet* set = addSet(heightsForPages(0.5));
    set->setTrailingSpace(500);
    MScriptedInteraction script;
    EXPECT_TRUE(doc().fitToLength(1.0, false));
    EXPECT_TRUE(script.shown().isEmpty());
    for (int value : doc().snapshotTrailingSpaces())
        EXPECT_EQ(value, 0);
}

TEST_F(DocumentLengthTest, ADesiredLengthFillsWholePagesAndShareOfTheLast)
{
    std::vector<int> heights(14, 1500);
    addSet(heights);
    ASSERT_LT(doc().countPages(MAnswerSheet::None), 2.0);
    const int walks = doc().layoutCounts().placingWalks;
    EXPECT_TRUE(doc().fitToLength(3.5, false));
    EXPECT_EQ(doc().pageCount(), 4);
    // Every step moved trailing spaces only: placed again, never measured.
    EXPECT_GT(doc().layoutCounts().placingWalks, walks + 1);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(static_cast<MSpacedSet*>(doc().getSetAt(0))->fixedAt(i)->measured, 1) << i;
    // Full pages reach the minimum reserve above the floor; page 4 keeps half
    // its content height free. Shares are truncated, so a few twips (fewer
    // than the questions on the page) stay either way.
    for (int page = 1; page <= 3; ++page)
        EXPECT_NEAR(lowestOnPage(page) - kFloor, 74, 10) << page;
    EXPECT_NEAR(lowestOnPage(4) - kFloor, kContentHeight / 2, 10) << "page 4";
}

// Questions in two columns, every third of them needing 2000 of room below
// for its answer: fitting them to lengths, shrinking and respacing never take
// one below its room, and the length is met (space added always moves the
// questions below it, which the respacing shares count on).
TEST_F(DocumentLengthTest, FittingKeepsTheRoomAnswersNeed)
{
    auto* set = new MSpacedSet;
    std::vector<MRoomyQuestion*> roomy;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0)
            roomy.push_back(set->addRoomy(1200, 2000, kFullWidth / 2 - 10));
        else
            set->addRoomy(1200, 0, kFullWidth / 2 - 10);
    }
    doc().appendSet(set);
    doc().renumberQuestions();
    doc().setTrailingSpaceAll(0);
    const double shortest = doc().countPages(MAnswerSheet::None);
    ASSERT_GT(shortest, 2.0);
    for (const double length : { 3.0, 3.5, 4.0, 5.0, std::floor(shortest) }) {
        ASSERT_TRUE(doc().fitToLength(length, false));
        const double pages = doc().countPages(MAnswerSheet::None);
        if (length > shortest) {
            EXPECT_LE(pages, length + 0.01) << length;
            EXPECT_GT(pages, length - 0.05) << length;
        } else {
            EXPECT_NEAR(pages, shortest, 1e-9) << "too short a length stays at the shortest";
        }
        for (const MRoomyQuestion* question : roomy)
            EXPECT_GE(question->getTrailingSpace(), 2000) << length << ", question " << question->getNumber();
    }
}

TEST_F(DocumentLengthTest, RespacingAPage)
{
    // Three questions of 2000 with 2000 below each on page 1, and one too
    // tall to join them: a page that reaches past half its height tightens
    // to it.
    MSpacedSet* set = addSet({ 2000, 2000, 2000, 12000 });
    set->setTrailingSpace(2000);
    doc().countPages(MAnswerSheet::None);
    ASSERT_EQ(lowestOnPage(1), -720 - kHeadingHeight - 3 * 4000);
    ASSERT_EQ(set->getQuestionAt(3)->getPlacement().page, 2);
    doc().respacePage(1, 0.5);
    EXPECT_EQ(lowestOnPage(1), kFloor + kContentHeight / 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set->getQuestionAt(i)->getTrailingSpace(), 340) << i;
    EXPECT_EQ(set->getQuestionAt(3)->getTrailingSpace(), 2000) << "not on the page";

    // Questions side by side move the bottom once: the correction makes up
    // the difference.
    doc().deleteAllSets();
    auto* row = new MSpacedSet;
    row->addSpaced(3000, kFullWidth / 2 - 10);
    row->addSpaced(3000, kFullWidth / 2 - 10);
    doc().appendSet(row);
    doc().countPages(MAnswerSheet::None);
    ASSERT_EQ(row->getQuestionAt(0)->getPlacement().y, row->getQuestionAt(1)->getPlacement().y);
    ASSERT_EQ(lowestOnPage(1), -720 - kHeadingHeight - 3000);
    doc().respaceAllPages(-1);
    EXPECT_EQ(lowestOnPage(1), kFloor + 74);
    EXPECT_EQ(row->getQuestionAt(0)->getPlacement().y, row->getQuestionAt(1)->getPlacement().y);
    EXPECT_EQ(row->getQuestionAt(1)->getPlacement().page, 1);

    // A page without questions and a snapshot that does not fit change nothing.
    const QList<int> before = doc().snapshotTrailingSpaces();
    doc().respacePage(7, 1.0);
    EXPECT_FALSE(doc().restoreTrailingSpaces({ 1, 2 }));
    EXPECT_EQ(doc().snapshotTrailingSpaces(), before);
}

TEST_F(DocumentLengthTest, ScalingKeepsTheProportions)
{
    QuietGeneration quiet;
    struct Case
    {
        std::vector<int> counts;
        int target;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { { 10, 5 }, 30, { 20, 10 } },
        { { 10, 5 }, 2, { 1, 1 } },
        { { 1, 1, 1 }, 4, { 2, 1, 1 } },
        { { 6, 3 }, 6, { 4, 2 } },
    };
    for (const Case& c : cases) {
        doc().deleteAllSets();
        for (size_t i = 0; i < c.counts.size(); ++i)
            doc().appendSet(makeFixtureSet(c.counts[i], MFixtureOptions{ true, 60 + int(i), 0, 0 }));
        MScriptedInteraction script;
        EXPECT_TRUE(doc().scaleQuestionCount(c.target)) << c.target;
        EXPECT_EQ(counts(), c.expected) << c.target;
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_EQ(doc().findQuestionByNumber(c.target) != nullptr, true) << "renumbered";
    }
}

TEST_F(DocumentLengthTest, ScalingBoundsAndRefusals)
{
    QuietGeneration quiet;
    MScriptedInteraction script;
    EXPECT_FALSE(doc().scaleQuestionCount(5)) << "no sets";

    // A current total of 0 has no ratio: refused without a word.
    doc().appendSet(makeFixtureSet(0));
    EXPECT_FALSE(doc().scaleQuestionCount(5));
    EXPECT_TRUE(script.shown().isEmpty());

    // One read-only set of 8: it can only shrink, from its end.
    doc().deleteAllSets();
    MFixtureSumGenerator* source = makeFixtureSet(8);
    MReadOnlyGenerator* readOnly = source->makeReadOnlyCopy();
    delete source;
    doc().appendSet(readOnly);
    int current = 0, minimum = 0, maximum = 0;
    doc().getScaleRange(current, minimum, maximum);
    EXPECT_EQ(current, 8);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 8);
    EXPECT_FALSE(doc().scaleQuestionCount(8)) << "the current total";
    script.answerMessage(QMessageBox::Ok);
    EXPECT_FALSE(doc().scaleQuestionCount(12));
    ASSERT_EQ(script.shown(), QStringList({ "Quantity Too High" }));
    EXPECT_EQ(script.messageTexts().last(),
              "You can only scale the number of questions into the range 1 to 8.\n"
              "Custom questions cannot be duplicated.\n"
              "Question sets from other programs can only be shortened.");
    std::vector<MQuestion*> firstFour;
    for (int i = 0; i < 4; ++i)
        firstFour.push_back(readOnly->getQuestionAt(i));
    EXPECT_TRUE(doc().scaleQuestionCount(4));
    ASSERT_EQ(readOnly->getQuestionCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(readOnly->getQuestionAt(i), firstFour[size_t(i)]);

    // Too few for the sets there are.
    doc().appendSet(makeFixtureSet(3));
    doc().getScaleRange(current, minimum, maximum);
    EXPECT_EQ(current, 7);
    EXPECT_EQ(minimum, 2);
    EXPECT_EQ(maximum, 104);
    script.answerMessage(QMessageBox::Ok);
    EXPECT_FALSE(doc().scaleQuestionCount(1));
    EXPECT_EQ(script.shown().last(), "Quantity Too Low");
    EXPECT_EQ(script.messageTexts().last(), "The minimum number of questions that you can scale to is 2.\n"
                                            "Shorten the assignment by deleting some question sets and then try "
                                            "again.");
    EXPECT_EQ(counts(), std::vector<int>({ 4, 3 }));
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST_F(DocumentLengthTest, ScaleBoundsByKindOfSet)
{
    doc().appendSet(makeFixtureSet(5));
    doc().appendSet(makeCustomLikeSet(1));
    MFixtureSumGenerator* source = makeFixtureSet(3);
    doc().appendSet(source->makeReadOnlyCopy());
    delete source;
    MFixtureSumGenerator* withUncounted = makeFixtureSet(4);
    withUncounted->getQuestionAt(3)->setCounted(false);
    doc().appendSet(withUncounted);

    struct Expected
    {
        int count;
        int minimum;
        int maximum;
        double weight;
    };
    const Expected expected[] = { { 5, 1, 100, 0.0 }, { 1, 1, 1, 1.0 }, { 3, 1, 3, 0.0 }, { 3, 1, 100, 0.0 } };
    const QVector<MScaleBound> bounds = doc().collectScaleBounds();
    ASSERT_EQ(bounds.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bounds[i].set, doc().getSetAt(i)) << i;
        EXPECT_EQ(bounds[i].count, expected[i].count) << i;
        EXPECT_EQ(bounds[i].minimum, expected[i].minimum) << i;
        EXPECT_EQ(bounds[i].maximum, expected[i].maximum) << i;
        EXPECT_EQ(bounds[i].weight, expected[i].weight) << i;
    }
    int current = 0, minimum = 0, maximum = 0;
    doc().getScaleRange(current, minimum, maximum);
    EXPECT_EQ(current, 12);
    EXPECT_EQ(minimum, 4);
    EXPECT_EQ(maximum, 204);

    // Doubling leaves the custom set at its one question and the read-only
    // set at its three; the four still missing go one by one to the set
    // whose count strays least from its share (10 and 6).
    QuietGeneration quiet;
    MScriptedInteraction script;
    EXPECT_TRUE(doc().scaleQuestionCount(24));
    EXPECT_EQ(counts(), std::vector<int>({ 13, 1, 3, 7 }));
    EXPECT_TRUE(script.shown().isEmpty());
}

}  // namespace mdocument_length_test
