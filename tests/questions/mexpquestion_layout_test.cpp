// A question's block in page units: its minimum width, the size the page
// keeps for it until it changes, the arrangement its choices take (one
// line, grid, one per line), the answer shown in context and on the answer
// sheet, and its painting, checked by pixels. Expected sizes are built
// from the measured extents of the pieces, since text widths depend on the
// installed fonts.

#include "document/questiontesting.h"
#include "support/fixedblocks.h"

#include "document/mdocumentlayout.h"
#include "questions/mscratchpainter.h"
#include "questions/questionshapes.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "ui/referenceimage.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/paintingtesting.h"
#include "util/textrun.h"

#include <memory>

namespace mexpquestion_layout_test {

namespace {

constexpr int kTrailing = 480;

MTextExtent measureText(const QString& text)
{
    MScratchPainter scratch;
    MIntPoint origin(0, 0);
    return drawTextRun(scratch.painter(), defaultFont(), text, origin, 1);
}

MTextExtent measureList(MMathList list)
{
    MScratchPainter scratch;
    return list.measure(scratch.painter());
}

// A text at least the width, made of a leading tag (so that choices differ)
// and letters.
MMathList textOfWidth(char tag, int width)
{
    QString text(QChar::fromLatin1(tag));
    while (measureList(textList(text.toUtf8().constData())).width() < width)
        text += QLatin1Char('x');
    return textList(text.toUtf8().constData());
}

// A multiple-choice question "Q" numbered 1 whose choices are texts of at
// least the width, showing `shown` of them.
std::unique_ptr<MExpQuestion> questionWithChoices(int width, int shown)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setQuestionType(kQuestionMultipleChoice);
    question->setQuestion(textList("Q"));
    for (int i = 0; i < 5; ++i)
        question->setChoice(i, textOfWidth(char('1' + i), width), i == 0);
    // Showing another count moves the answer to a random place.
    if (shown != question->getNumChoicesShown())
        question->setNumChoicesShown(shown);
    question->setNumber(1);
    question->setTrailingSpace(kTrailing);
    return question;
}

// The numbered block, its choices in the forced grid when asked.
MQuestionBlock measureBlock(const MExpQuestion& question, bool forceGrid = false)
{
    MScratchPainter scratch;
    MQuestionLayoutOptions options;
    options.forceChoiceGrid = forceGrid;
    return question.measure(scratch.painter(), options);
}

QSize measure(const MExpQuestion& question, bool forceGrid = false)
{
    return measureBlock(question, forceGrid).size;
}

class QuestionLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        current.document.reset();
        current.document.setNumColumns(1);
    }
    CurrentDocument current;
};

// The height of the first line "1)  Q", and of one choice item (every item
// of these questions is one line of the default font).
int firstLineHeight()
{
    return MTextExtent::beside(measureText(QStringLiteral("1)  ")), measureList(textList("Q"))).height();
}

MTextExtent choiceItem(const MExpQuestion& question, int position)
{
    return MTextExtent::beside(measureText(QStringLiteral("%1)  ").arg(QChar::fromLatin1('A' + position))),
                               measureList(question.choiceAt(position)));
}

bool isAnswerRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
}

struct RowSpan
{
    int first;
    int last;
};

// The rows of the image that hold answer-red pixels: first and last, or -1.
RowSpan redRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isAnswerRed(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return { first, last };
}

// The question painted with its top-left corner 150 twips (10 pixels) in.
QImage paintQuestion(MExpQuestion& question, int width, int height)
{
    TwipsCanvas canvas(width, height);
    question.paint(canvas.get(), MIntPoint(150, -150), question.measure(canvas.get(), MQuestionLayoutOptions()));
    return canvas.finish();
}

// A figure of one straight stroke between the points (page twips, y up).
MShape strokeFigure(const MPoint& from, const MPoint& to)
{
    MShape shape{ CString() };
    shape.addElement(new MSimpleLineSegment(from, to, CString()));
    return shape;
}

// Whether any pixel within two of the page point (twips from the image's
// top-left corner, y up) holds ink (a thin slanted stroke is smoothed to a
// light grey).
bool inkedNear(const QImage& image, int x, int y)
{
    const int px = x / 15;
    const int py = -y / 15;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(px + dx, py + dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 200)
                return true;
        }
    }
    return false;
}

} // namespace

TEST_F(QuestionLayoutTest, BlocksAreAtLeastTheColumnMinimum)
{
    for (const int columns : { 1, 2 }) {
        current.document.setNumColumns(columns);
        MExpQuestion question;
        question.setQuestionType(kQuestionFreeResponse);
        question.setQuestion(textList("Q"));
        question.setNumber(1);
        question.setTrailingSpace(kTrailing);
        const QSize size = measure(question);
        EXPECT_EQ(size.width(), columns == 1 ? 10080 : 4320) << columns;
        EXPECT_EQ(size.height(), firstLineHeight() + kTrailing) << columns;

        // A body wider than the minimum keeps 576 blank at its right.
        MMathList wide = textOfWidth('w', 12000);
        question.setQuestion(wide);
        const int line = MTextExtent::beside(measureText(QStringLiteral("1)  ")), measureList(wide)).width();
        EXPECT_EQ(measure(question).width(), line + 576) << columns;
    }
}

// The page's layout keeps the size it measured on the question until the
// question changes; measuring for a screen keeps nothing.
TEST_F(QuestionLayoutTest, MeasuredSizeIsKeptUntilTheQuestionChanges)
{
    auto* set = new MFixedLayoutSet;
    current.document.appendSet(set);
    MExpQuestion* question = questionWithChoices(300, 4).release();
    set->join(question);
    EXPECT_FALSE(question->isLayoutValid());
    const QSize first = measure(*question);
    EXPECT_FALSE(question->isLayoutValid()) << "measuring keeps nothing";
    current.document.countPages(MAnswerSheet::None);
    EXPECT_TRUE(question->isLayoutValid());
    EXPECT_EQ(question->getPlacement().width, first.width());
    EXPECT_EQ(question->getPlacement().height, first.height());
    const int measured = current.document.layoutCounts().questionsMeasured;
    current.document.countPages(MAnswerSheet::None);
    EXPECT_EQ(current.document.layoutCounts().questionsMeasured, measured) << "nothing changed";
    EXPECT_EQ(question->getPlacement().height, first.height());
    // A question joining the set is measured; the one before it keeps its size.
    set->join(questionWithChoices(300, 4).release());
    current.document.countPages(MAnswerSheet::None);
    EXPECT_EQ(current.document.layoutCounts().questionsMeasured, measured + 1);
    EXPECT_EQ(question->getPlacement().height, first.height());

    question->setTrailingSpace(kTrailing + 1000);
    EXPECT_FALSE(question->isLayoutValid());
    current.document.countPages(MAnswerSheet::None);
    EXPECT_TRUE(question->isLayoutValid());
    EXPECT_EQ(question->getPlacement().height, first.height() + 1000);
    EXPECT_EQ(measure(*question).height(), first.height() + 1000);

    // Measuring the forced grid leaves the kept size alone.
    question->invalidateLayout();
    const QSize forced = measure(*question, true);
    EXPECT_FALSE(question->isLayoutValid());
    EXPECT_NE(forced.height(), first.height() + 1000) << "the forced grid is taller than one line";
}

TEST_F(QuestionLayoutTest, ChoicesTakeTheFirstArrangementThatFits)
{
    // One-column document: the choices may use 10080 - 576 = 9504 twips.
    const int f = fractionShift(defaultFont());
    struct Case
    {
        const char* name;
        int choiceWidth;
        int shown;
        int rows; // 1 one line, 2 or 3 grid rows, 0 one per line
    };
    const Case cases[] = {
        { "short choices on one line", 300, 4, 1 },
        { "four in two rows of two", 2800, 4, 2 },
        { "too wide for two columns: one per line", 5000, 4, 0 },
        { "five: three and two is lower than two, two and one", 2000, 5, 2 },
        { "five too wide for three columns: two, two and one", 3000, 5, 3 },
        { "three: two and one", 3000, 3, 2 },
        { "two side by side", 3000, 2, 1 },
    };
    for (const Case& c : cases) {
        auto question = questionWithChoices(c.choiceWidth, c.shown);
        const int itemHeight = choiceItem(*question, 0).height();
        const int choices = c.rows == 0 ? c.shown * (itemHeight + 20) : c.rows * itemHeight + (c.rows - 1) * 20;
        EXPECT_EQ(measure(*question).height(), firstLineHeight() + f / 2 + choices + kTrailing) << c.name;
        EXPECT_EQ(measure(*question).width(), 10080) << c.name;
    }
}

TEST_F(QuestionLayoutTest, BypassingTheCacheForcesTheGridAndWidensTheBlock)
{
    const int f = fractionShift(defaultFont());
    // Short choices would fit on one line; the forced grid is two rows of two.
    auto narrow = questionWithChoices(300, 4);
    const int itemHeight = choiceItem(*narrow, 0).height();
    EXPECT_EQ(measure(*narrow, true).height(), firstLineHeight() + f / 2 + 2 * itemHeight + 20 + kTrailing);

    // Wide choices would stack; the forced grid is wider than the page and
    // the block grows to hold it.
    auto wide = questionWithChoices(5000, 4);
    int columns[2] = { 0, 0 };
    for (int i = 0; i < 4; ++i)
        columns[i % 2] = qMax(columns[i % 2], choiceItem(*wide, i).width());
    const int grid = columns[0] + 720 + columns[1];
    EXPECT_EQ(measure(*wide, true).width(), 200 + grid + 576);
    EXPECT_TRUE(wide->choiceGridFitsWithin(grid + 1));
    EXPECT_FALSE(wide->choiceGridFitsWithin(grid));
}

TEST_F(QuestionLayoutTest, AnswerSheetEntries)
{
    auto question = questionWithChoices(300, 4);
    question->setNumber(7);
    const char letter = question->getChoiceLetters()[question->getCorrectIndex()];
    const MMathList answer = question->choiceAt(question->getCorrectIndex());
    struct Case
    {
        const char* name;
        int type;
        bool counted;
        MTextExtent content;
    };
    const Case cases[] = {
        { "multiple choice: number and letter", kQuestionMultipleChoice, true,
          measureText(QStringLiteral("7)  %1").arg(QChar::fromLatin1(letter))) },
        { "free response: number and answer", kQuestionFreeResponse, true,
          MTextExtent::beside(measureText(QStringLiteral("7)  ")), measureList(answer)) },
        { "uncounted: stars", kQuestionMultipleChoice, false, measureText(QStringLiteral("***")) },
    };
    for (const Case& c : cases) {
        question->setQuestionType(c.type);
        question->setCounted(c.counted);
        MScratchPainter scratch;
        const QSize entry = question->printNumbered(scratch.painter(), MIntPoint(0, 0), true);
        EXPECT_EQ(entry.width(), qMax(c.content.width() + 360, 2592)) << c.name;
        EXPECT_EQ(entry.height(), c.content.height()) << c.name;
    }
    // A long answer makes the entry wider than the minimum.
    question->setQuestionType(kQuestionFreeResponse);
    question->setCounted(true);
    MMathList longAnswer = textOfWidth('9', 4000);
    question->setChoice(question->getCorrectIndex(), longAnswer, true);
    MScratchPainter scratch;
    EXPECT_EQ(question->printNumbered(scratch.painter(), MIntPoint(0, 0), true).width(),
              MTextExtent::beside(measureText(QStringLiteral("7)  ")), measureList(longAnswer)).width() + 360);
}

TEST_F(QuestionLayoutTest, AnswerMarksAreRedOnlyWhenRevealed)
{
    auto question = questionWithChoices(300, 4);
    question->setAnswerRevealed(false);
    EXPECT_EQ(redRows(paintQuestion(*question, 700, 80)).first, -1);
    question->setAnswerRevealed(true);
    const auto rows = redRows(paintQuestion(*question, 700, 80));
    // The star sits on the line of choices, below the first line.
    const int choicesTop = 10 + (firstLineHeight() + fractionShift(defaultFont()) / 2) / 15;
    EXPECT_GE(rows.first, choicesTop - 2);
}

TEST_F(QuestionLayoutTest, AnswerInContextGoesBelowWhenTheBlankHoldsIt)
{
    // A first line as tall as the answer, so that the answer fits beside it.
    MExpQuestion question;
    question.setQuestionType(kQuestionFreeResponse);
    question.setQuestion(expressionList("x + 1"));
    question.setChoiceObject(0, MMathObject(MExpression(42)), true);
    question.setNumber(1);
    question.setAnswerRevealed(true);
    const int lineHeight =
        MTextExtent::beside(measureText(QStringLiteral("1)  ")), measureList(expressionList("x + 1"))).height();
    const int lineBottomRow = 10 + lineHeight / 15;

    question.setTrailingSpace(1440);
    auto rows = redRows(paintQuestion(question, 700, 160));
    ASSERT_GE(rows.first, 0);
    EXPECT_GT(rows.last, lineBottomRow) << "in the blank below the question";

    question.setTrailingSpace(0);
    rows = redRows(paintQuestion(question, 700, 160));
    ASSERT_GE(rows.first, 0);
    EXPECT_LE(rows.last, lineBottomRow) << "on the first line, after the question";
    EXPECT_EQ(measure(question).height(), lineHeight) << "beside the line, the answer does not enlarge the block";

    question.setCounted(false);
    EXPECT_EQ(redRows(paintQuestion(question, 700, 160)).first, -1) << "an uncounted question shows no answer";
}

TEST_F(QuestionLayoutTest, PaintedQuestionMatchesItsReference)
{
    current.document.setNumColumns(2);
    auto question = questionWithChoices(900, 4);
    question->setNumber(3);
    question->setAnswerRevealed(true);
    const QSize size = measure(*question);
    const QImage image = paintQuestion(*question, 20 + size.width() / 15, 20 + size.height() / 15);
    expectMatchesReferenceIn("questions/data", image, "question_choice_grid.png");
}

// The work figure runs down to the right from the origin, the answer
// figure up to the left from it, so the answer reaches 720 further left and
// 720 higher than the work figure (a shift across the work stroke, so that
// a work figure left unshifted misses the checked pixels).
TEST_F(QuestionLayoutTest, WorkFigureSitsWhereItSitsUnderTheAnswer)
{
    const MShape work = strokeFigure(MPoint(0, 0), MPoint(1440, -720));
    const MShape answer = strokeFigure(MPoint(-720, 720), MPoint(0, 0));
    MExpQuestion question;
    question.setQuestionType(kQuestionFreeResponse);
    question.setQuestion(textList("Q"));
    question.setNumber(1);
    question.setTrailingSpace(kTrailing);
    const int plainHeight = measure(question).height();
    question.setWorkShape(work);
    question.setAnswerShape(answer);
    question.setStillShowAnswerWithWorkShape(1);

    const QSize both = combinedShapeSize(&work, &answer);
    EXPECT_GE(both.width(), 2160);
    EXPECT_GE(both.height(), 1440);
    EXPECT_EQ(measure(question).height(), plainHeight + both.height() + 140);

    // The figures' ink hangs 100 in from the block's left edge and 140
    // below the first line; the block's corner is at (150, -150).
    const MIntRect overlaid = [&] {
        MShape scratch;
        scratch.addShapeCopy(work);
        scratch.addShapeCopy(answer);
        return scratch.inkBounds();
    }();
    const int left = 150 + 100 - overlaid.left;
    const int top = -150 - firstLineHeight() - 140 - overlaid.top;
    // The middles of the two strokes, where the overlaid drawing puts them.
    const MIntPoint workMiddle(left + 720, top - 360);
    const MIntPoint answerMiddle(left - 360, top + 360);
    const int width = 20 + (150 + 100 + both.width()) / 15;
    const int height = 20 + (150 + firstLineHeight() + 140 + both.height()) / 15;

    question.setAnswerRevealed(false);
    const QImage hidden = paintQuestion(question, width, height);
    EXPECT_TRUE(inkedNear(hidden, workMiddle.x, workMiddle.y));
    EXPECT_FALSE(inkedNear(hidden, answerMiddle.x, answerMiddle.y));
    question.setAnswerRevealed(true);
    const QImage revealed = paintQuestion(question, width, height);
    EXPECT_TRUE(inkedNear(revealed, workMiddle.x, workMiddle.y));
    EXPECT_TRUE(inkedNear(revealed, answerMiddle.x, answerMiddle.y));
}

// A multiple-choice question shows its work figure only when told to.
TEST_F(QuestionLayoutTest, MultipleChoiceShowsTheWorkFigureOnlyWhenAsked)
{
    const MShape work = strokeFigure(MPoint(0, 0), MPoint(1440, -720));
    auto question = questionWithChoices(300, 4);
    const int plainHeight = measure(*question).height();
    question->setWorkShape(work);
    question->invalidateLayout();
    EXPECT_EQ(measure(*question).height(), plainHeight);
    question->setAlwaysShowWorkShape(1);
    question->invalidateLayout();
    EXPECT_EQ(measure(*question).height(), plainHeight + shapeSize(&work).height() + 140);
}

// Wherever the answer shown in context goes, it stays inside the block, and
// the block is the same size with the answer hidden: the student's pages and
// the answer pages share one layout. An answer that the blank below cannot
// hold and that does not fit beside the first line raises the blank to hold
// it (and widens the block to its width).
TEST_F(QuestionLayoutTest, AnswerInContextStaysInsideItsBlock)
{
    current.document.setNumColumns(2);
    const int f = fractionShift(defaultFont());
    const MMathList tall{ MMathObject(strokeFigure(MPoint(0, 0), MPoint(1440, -2160))) };
    const MMathList wide = textOfWidth('9', 6000);
    const MMathList shortAnswer{ MMathObject(MExpression(42)) };
    // The first line is as tall as the short answer.
    const int lineHeight =
        MTextExtent::beside(measureText(QStringLiteral("1)  ")), measureList(expressionList("x + 1"))).height();
    struct Case
    {
        const char* name;
        MMathList answer;
        int trailing;
        bool below;
        // The block's height beyond the first line, and its width; 0: as
        // without an answer.
        int roomBelow;
        int width;
    };
    const Case cases[] = {
        { "short answer beside a squeezed line", shortAnswer, 0, false, 0, 0 },
        { "short answer in the blank below", shortAnswer, 480, true, 480, 0 },
        { "tall answer, no blank", tall, 0, true, measureList(tall).height() + f, 0 },
        { "tall answer, too little blank", tall, 480, true, measureList(tall).height() + f, 0 },
        { "tall answer, blank that holds it", tall, 4000, true, 4000, 0 },
        { "wide answer, no blank", wide, 0, true, measureList(wide).height() + f,
          3 * f + measureList(wide).width() + 576 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExpQuestion question;
        question.setQuestionType(kQuestionFreeResponse);
        question.setQuestion(expressionList("x + 1"));
        question.setChoice(0, c.answer, true);
        question.setNumber(1);
        question.setTrailingSpace(c.trailing);

        question.setAnswerRevealed(false);
        const QSize hidden = measure(question, true);
        question.setAnswerRevealed(true);
        const MQuestionBlock block = measureBlock(question, true);
        const QSize size = block.size;
        EXPECT_EQ(size, hidden) << "answers shown or hidden, the block is the same";
        EXPECT_EQ(size.height(), lineHeight + c.roomBelow);
        EXPECT_EQ(size.width(), qMax(4320, c.width));

        const MIntRect& box = block.answerBox;
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, size.width());
        EXPECT_LE(box.top, 0);
        EXPECT_GE(box.bottom, -size.height());
        EXPECT_EQ(box.top <= -lineHeight, c.below) << "below the first line, or on it";

        // The red ink stays within the block's rows (the corner is 10 pixels in).
        const QImage image = paintQuestion(question, 40 + size.width() / 15, 40 + size.height() / 15);
        const RowSpan rows = redRows(image);
        ASSERT_GE(rows.first, 0);
        EXPECT_GE(rows.first, 10);
        EXPECT_LE(rows.last, 10 + size.height() / 15);
    }
}

}  // namespace mexpquestion_layout_test

namespace mexpquestion_layout_test {

// A figure that opens the body keeps at least a word space from a label
// that ends in a word (an instruction), and goes below it, set in by the
// number, where the two do not fit the column; a label that ends in its
// blanks, and a body of text, stand as they did.
TEST_F(QuestionLayoutTest, AFigureStandsAWordSpaceFromItsLabelOrBelowIt)
{
    const QString sentence = QStringLiteral("Find the slope.");
    const int space = [] {
        MScratchPainter scratch;
        return spaceWidth(scratch.painter(), defaultFont());
    }();
    const int number = measureText(QStringLiteral("1)  ")).width();
    const int instructed = measureText(QStringLiteral("1)  ") + sentence).width();
    struct Case
    {
        const char* name;
        int columns;
        int side; // 0: a body of text
        bool instruction;
        int bodyX;
        bool below;
    };
    const Case cases[] = {
        { "a figure after the instruction", 1, 1440, true, instructed + space, false },
        { "a figure after the number alone", 1, 1440, false, number, false },
        { "a body of text after the instruction", 1, 0, true, instructed, false },
        { "a figure too wide for the column beside it", 2, 3600, true, number, true },
        { "a figure narrow enough beside it", 2, 1440, true, instructed + space, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current.document.setNumColumns(c.columns);
        MExpQuestion question;
        question.setQuestionType(kQuestionFreeResponse);
        if (c.side > 0) {
            MShape figure = strokeFigure(MPoint(0, 0), MPoint(c.side, -c.side));
            figure.alignToTextLine(MMathObject::kDefaultSize);
            question.setQuestion(MMathList(MMathObject(figure)));
        } else {
            question.setQuestion(textList("y = 2x"));
        }
        if (c.instruction)
            question.setInstruction(CString(sentence.toUtf8().constData()), true);
        question.setChoice(0, expressionList("2"), true);
        question.setNumber(1);
        MScratchPainter scratch;
        MQuestionBlock block = question.measureBody(scratch.painter(), MQuestionLayoutOptions());
        EXPECT_EQ(block.bodyAt.x, c.bodyX);
        const MTextExtent label = measureText(QStringLiteral("1)  ") + (c.instruction ? sentence : QString()));
        const MTextExtent body = measureList(question.bodyList());
        if (c.below) {
            EXPECT_EQ(block.firstBaseline, -label.ascent());
            EXPECT_EQ(block.bodyAt.y, block.firstBaseline - label.depth() - 140 - body.ascent());
        } else {
            EXPECT_EQ(block.bodyAt.y, block.firstBaseline);
        }
    }
}

} // namespace mexpquestion_layout_test
