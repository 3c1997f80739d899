// An assignment of real topics fitted to a length: whatever blank the
// fitting leaves below the questions, no block on a page overlaps another
// or leaves the page's content area, and every answer shown in context
// stays inside its own question's block, on the student's pages, on the
// same pages with the answers shown and on the answer sheet. A length that
// cannot be reached that way is refused through the length prompt, which
// names the shortest length that can.

#include "document/questiontesting.h"
#include "support/fixedblocks.h"
#include "support/scriptedinteraction.h"

#include "topics/algebra1topics.h"

#include "document/mdocument.h"
#include "fixturetopic.h"
#include "generators/mgenerator.h"
#include "generators/msynchronousfill.h"
#include "questions/mexpquestion.h"
#include "questions/mscratchpainter.h"
#include "ui/mpromptdialogs.h"
#include "ui_mquerylengthdlg.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace assignmentlength_test {

namespace {

struct TopicCount
{
    const char* className;
    int count;
};

// The teacher's assignment: two-step equations, compound inequalities,
// elimination, factoring, radicals, box-and-whisker plots and lines, free
// response in two columns, about seven and a third pages as made.
const TopicCount kSevenTopics[] = {
    { "MTwoStepEquationsGenerator", 24 },   { "MCompoundInequalitiesGenerator", 14 },
    { "MEqSystemEliminationGenerator", 14 }, { "MFactorGenerator", 24 },
    { "MSimplifyRadicalGenerator", 24 },     { "MBoxWhiskersPlotGenerator", 10 },
    { "MGraphLineGenerator", 8 },
};

// A block on a page, in page twips (y up).
struct Box
{
    std::string what;
    int page;
    MIntRect rect;
};

std::string describe(const Box& box)
{
    std::ostringstream out;
    out << box.what << " on page " << box.page << " at (" << box.rect.left << ", " << box.rect.top << ")-("
        << box.rect.right << ", " << box.rect.bottom << ")";
    return out.str();
}

bool overlap(const MIntRect& a, const MIntRect& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool inside(const MIntRect& inner, const MIntRect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top
        && inner.bottom >= outer.bottom;
}

class AssignmentLengthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAlgebra1Topics();
        setUpTestPage(doc());
        doc().setHeading(MHeading());
        doc().setNumColumns(2);
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        flushDeferredDeletes();
    }
    MDocument& doc() { return current.document; }

    void addTopics(const TopicCount* topics, int n)
    {
        threadSrand(7919);
        for (int i = 0; i < n; ++i) {
            CRuntimeClass* record = findRuntimeClass(topics[i].className);
            ASSERT_NE(record, nullptr) << topics[i].className;
            auto* set = static_cast<MGenerator*>(record->CreateObject());
            set->setQuestionType(kQuestionFreeResponse);
            set->settingsToDialog();
            ASSERT_EQ(acceptNewQuestions(*set, topics[i].count), topics[i].count) << topics[i].className;
            doc().appendSet(set);
        }
        doc().renumberQuestions();
    }

    // The directions and questions as the last layout placed them, with
    // each question's answer in context.
    void collectPageBoxes(std::vector<Box>& blocks, std::vector<std::pair<Box, Box>>& answers)
    {
        for (int s = 0; s < doc().getSetCount(); ++s) {
            MGenerator* set = doc().getSetAt(s);
            const MPlacement& directions = set->getDirectionsPlacement();
            if (directions.page > 0)
                blocks.push_back({ "directions of set " + std::to_string(s), directions.page, directions.toRect() });
            for (int q = 0; q < set->getQuestionCount(); ++q) {
                auto* question = static_cast<MExpQuestion*>(set->getQuestionAt(q));
                const MPlacement& placed = question->getPlacement();
                const Box block{ "question " + std::to_string(question->getNumber()), placed.page, placed.toRect() };
                blocks.push_back(block);
                const MIntRect& box = question->getAnswerBox();
                if (box.left == box.right && box.top == box.bottom)
                    continue;
                answers.push_back({ { "answer of " + block.what, placed.page,
                                      MIntRect(placed.x + box.left, placed.y + box.top, placed.x + box.right,
                                               placed.y + box.bottom) },
                                    block });
            }
        }
    }

    // The answer sheet's entries, laid out as the answer sheet lays them out.
    std::vector<Box> answerSheetBoxes()
    {
        MScratchPainter scratch;
        MPageCursor cursor = doc().makePageCursor();
        cursor.newPage();
        QVector<MPlacedBlock> placed;
        MPainterMeasures measures(scratch.painter());
        for (int s = 0; s < doc().getSetCount(); ++s)
            doc().getSetAt(s)->placeAnswerEntries(measures, cursor, false, placed);
        std::vector<Box> entries;
        for (const MPlacedBlock& block : qAsConst(placed)) {
            const MIntPoint& at = block.topLeft;
            entries.push_back({ "answer-sheet entry " + std::to_string(block.question->getNumber()), block.page,
                                MIntRect(at.x, at.y, at.x + block.size.width(), at.y - block.size.height()) });
        }
        return entries;
    }

    // The blocks lie in the content area, but for the blank a question
    // keeps right of its widest line, which may reach into the right margin.
    void expectApartAndOnThePage(const std::vector<Box>& boxes, const std::string& pages)
    {
        MIntRect area = doc().getPrintableRect();
        area.right = doc().getPaperSize().width();
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(inside(boxes[i].rect, area)) << pages << ": " << describe(boxes[i]) << " leaves the page";
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].page == boxes[j].page) {
                    EXPECT_FALSE(overlap(boxes[i].rect, boxes[j].rect))
                        << pages << ": " << describe(boxes[i]) << " overlaps " << describe(boxes[j]);
                }
            }
        }
    }

    // The layout as it stands, with the answers hidden and shown: the same
    // blocks both times, none overlapping or off the page, every answer
    // inside its own question's block; and the answer sheet likewise.
    void expectSoundLayout(const std::string& when)
    {
        const MIntRect content = doc().getPrintableRect();
        std::vector<Box> studentBlocks;
        for (const bool shown : { false, true }) {
            const std::string pages = when + (shown ? ", answer pages" : ", student pages");
            doc().setAnswersRevealed(shown);
            doc().countPages(MAnswerSheet::None);
            std::vector<Box> blocks;
            std::vector<std::pair<Box, Box>> answers;
            collectPageBoxes(blocks, answers);
            expectApartAndOnThePage(blocks, pages);
            for (const auto& answer : answers) {
                EXPECT_TRUE(inside(answer.first.rect, answer.second.rect))
                    << pages << ": " << describe(answer.first) << " leaves " << describe(answer.second);
                EXPECT_TRUE(inside(answer.first.rect, content)) << pages << ": " << describe(answer.first)
                                                                << " leaves the content area";
            }
            if (!shown) {
                studentBlocks = blocks;
                continue;
            }
            ASSERT_EQ(blocks.size(), studentBlocks.size()) << pages;
            for (size_t i = 0; i < blocks.size(); ++i)
                EXPECT_TRUE(blocks[i].page == studentBlocks[i].page && blocks[i].rect.left == studentBlocks[i].rect.left
                            && blocks[i].rect.top == studentBlocks[i].rect.top
                            && blocks[i].rect.right == studentBlocks[i].rect.right
                            && blocks[i].rect.bottom == studentBlocks[i].rect.bottom)
                    << pages << ": " << describe(blocks[i]) << " moved from " << describe(studentBlocks[i]);
        }
        expectApartAndOnThePage(answerSheetBoxes(), when + ", answer sheet");
    }

    // Every page painted with the answers shown, as the page view paints
    // it: the red answer ink lies inside the blocks of the questions and
    // inside the content area. Strokes may reach a few pixels past a
    // measured extent (smoothing, half a pen, a radical's bar, which rises
    // by about the depth of an "x" above its radicand's measured top: four
    // and a half pixels here), far less than an answer that runs into the
    // next column.
    void expectInkInside(const std::string& when)
    {
        constexpr int kSmoothing = 5;
        doc().setAnswersRevealed(true);
        const int pages = int(std::ceil(doc().countPages(MAnswerSheet::None) - 1e-9));
        const QSize paper = doc().getPaperSize();
        for (int page = 1; page <= pages; ++page) {
            QImage image(paper.width() / 15, paper.height() / 15, QImage::Format_RGB32);
            image.setDotsPerMeterX(kScratchDotsPerMetre);
            image.setDotsPerMeterY(kScratchDotsPerMetre);
            image.fill(Qt::white);
            std::vector<QRect> blocks;
            QRect content;
            {
                QPainter painter(&image);
                setUpTwipsPainter(&painter, 0, 1.0);
                doc().paintScreenPage(&painter, page);
                auto toDevice = [&painter](MIntRect rect) {
                    logicalToDeviceRect(&painter, rect);
                    return QRect(QPoint(qMin(rect.left, rect.right), qMin(rect.top, rect.bottom)),
                                 QPoint(qMax(rect.left, rect.right), qMax(rect.top, rect.bottom)))
                        .adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
                };
                content = toDevice(doc().getPrintableRect());
                QList<MQuestion*> onPage;
                doc().questionsOnPage(page, onPage);
                for (const MQuestion* question : qAsConst(onPage))
                    blocks.push_back(toDevice(question->getPlacement().toRect()));
            }
            int strayAnswer = 0;
            int offPage = 0;
            QPoint firstStray;
            QPoint firstOff;
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = line[x];
                    if ((p & 0xFFFFFF) == 0xFFFFFF)
                        continue;
                    const bool red = qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
                    if (!red)
                        continue;
                    if (!content.contains(x, y) && offPage++ == 0)
                        firstOff = QPoint(x, y);
                    if (std::none_of(blocks.begin(), blocks.end(), [x, y](const QRect& r) { return r.contains(x, y); })
                        && strayAnswer++ == 0)
                        firstStray = QPoint(x, y);
                }
            }
            EXPECT_EQ(strayAnswer, 0) << when << ", page " << page << ": answer ink outside the questions, first at pixel ("
                                      << firstStray.x() << ", " << firstStray.y() << ")";
            EXPECT_EQ(offPage, 0) << when << ", page " << page << ": answer ink outside the content area, first at pixel ("
                                  << firstOff.x() << ", " << firstOff.y() << ")";
        }
    }

    CurrentDocument current;
};

// A mixed assignment (graphs, box plots, long answers) fitted to its
// shortest length and to every whole and half length from there to three
// pages longer, in both layout styles.
TEST_F(AssignmentLengthTest, EveryReachableLengthKeepsBlocksApartAndAnswersInside)
{
    addTopics(kSevenTopics, int(sizeof kSevenTopics / sizeof kSevenTopics[0]));
    for (const int style : { 0, 1 }) {
        doc().setLayoutStyle(style);
        const std::string inStyle = "layout style " + std::to_string(style);
        doc().setTrailingSpaceAll(0);
        const double shortest = doc().countPages(MAnswerSheet::None);
        expectSoundLayout(inStyle + ", shortest");
        expectInkInside(inStyle + ", shortest");

        for (double length = std::ceil(shortest); length <= std::ceil(shortest) + 3; length += 0.5) {
            const std::string when = inStyle + ", fitted to " + std::to_string(length) + " pages";
            ASSERT_TRUE(doc().fitToLength(length, false)) << when;
            const double pages = doc().countPages(MAnswerSheet::None);
            EXPECT_LE(pages, length + 0.01) << when;
            EXPECT_GT(pages, length - 1.0) << when;
            expectSoundLayout(when);
            expectInkInside(when);
        }
    }
}

// Five pages is shorter than the seven topics can be without squeezing an
// answer out of its question: the prompt names the shortest length that
// holds them, and keeping it leaves a sound layout of that length.
TEST_F(AssignmentLengthTest, AnUnreachableLengthIsRefusedWithTheShortestThatHolds)
{
    addTopics(kSevenTopics, int(sizeof kSevenTopics / sizeof kSevenTopics[0]));
    const double asMade = doc().countPages(MAnswerSheet::None);
    EXPECT_GT(asMade, 6.8);
    EXPECT_LT(asMade, 9.0);

    QString text;
    MScriptedInteraction script;
    script.onDialog([&text](QDialog& dialog) {
        text = static_cast<MQueryLengthDlg&>(dialog).form()->label->text();
        dialog.done(kKeepShortestLength);
    });
    ASSERT_TRUE(doc().fitToLength(5.0, true));
    ASSERT_TRUE(script.allStepsUsed()) << "five pages is refused";
    const double shortest = doc().countPages(MAnswerSheet::None);
    EXPECT_GT(shortest, 5.0);
    EXPECT_TRUE(text.contains(QStringLiteral("The shortest the assignment can be is %1 pages.").arg(shortest, 0, 'f', 2)))
        << qPrintable(text);
    expectSoundLayout("kept at the shortest length");
    expectInkInside("kept at the shortest length");
}

} // namespace

}  // namespace assignmentlength_test
