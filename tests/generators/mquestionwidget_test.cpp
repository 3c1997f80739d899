/*
 * Checks a widget that shows one question cropped to its ink, meaning the pixels the question
 * paints. Setting a question or a new zoom makes the widget render once to find the ink rectangle,
 * and its size hint and painting offset follow from that rectangle. A fixed question with a known
 * black block gives exact pixel numbers and counts its paintings, while a text question is
 * compared with the same question painted directly on a larger image. Both kinds of question are
 * owned by the test and outlive the widget that points to them.
 */
#include "ui/referenceimage.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/fixedquestion.h"
#include "generators/mquestionwidget.h"
#include "util/twipspainter.h"

#include <QPainter>

namespace mquestionwidget_test {

namespace {

// 200 by 100 pixels at zoom 100, ink inset 10 pixels.
constexpr int kWidth = 3000;
// Sizes are in twips, 15 to a pixel at zoom 100: 1500 / 15 = 100 pixels.
constexpr int kHeight = 1500;
constexpr int kInset = 150;

QImage renderShown(MQuestionWidget& widget)
{
    // The widget is in no layout that would size it, so it must take its hint here; otherwise the
    // image would not match the crop.
    widget.resize(widget.sizeHint());
    return renderWidget(widget, Qt::white);
}

// A question as a topic makes it, with real text.
MExpQuestion* newTextQuestion()
{
    // The caller takes ownership of the returned question.
    auto* question = new MExpQuestion;
    question->setQuestionType(kQuestionFreeResponse);
    question->setNumber(3);
    MMathList body(MMathObject(CString("Find the sum: ")));
    body.append(MMathObject(MExpression("12 + 30")));
    question->setQuestion(body);
    question->setChoiceObject(0, MMathObject(MExpression(42)), true);
    return question;
}

} // namespace

TEST(QuestionWidgetTest, WithoutAQuestionItIsEmpty)
{
    MQuestionWidget widget;
    EXPECT_EQ(widget.zoom(), 100);
    EXPECT_EQ(widget.question(), nullptr);
    // Right and bottom are inclusive, so -1 makes the extent -1 - 0 + 1 = 0, which agrees with the
    // 0 by 0 hint below.
    EXPECT_EQ(widget.inkRect(), MIntRect(0, 0, -1, -1));
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(widget.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The hint is empty, so a size is forced to give a stray painting pixels to show up in.
    widget.resize(20, 20);
    EXPECT_EQ(inkBounds(renderWidget(widget), 0), QRect()) << "nothing is painted";
}

TEST(QuestionWidgetTest, TheWidgetIsTheQuestionsInk)
{
    // The block covers 3000 - 2 * 150 = 2700 by 1200 twips, which is 180 by 80 pixels at zoom 100.
    MFixedQuestion question(kWidth, kHeight, kInset);
    MQuestionWidget widget;
    struct Case
    {
        int zoom;
        MIntRect ink;
    };
    // The ink runs from the inset to the far inset; the rectangle's bottom
    // reaches the block's height below the ink's top, as the question's own
    // cropping rule makes it.
    const Case cases[] = {
        { 100, MIntRect(10, 10, 190, 111) },
        { 200, MIntRect(20, 20, 380, 221) },
        { 50, MIntRect(5, 5, 95, 56) },
    };
    widget.setQuestion(&question);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        widget.setZoom(c.zoom);
        EXPECT_EQ(widget.inkRect(), question.renderToImage(c.zoom, false));
        EXPECT_EQ(widget.inkRect(), c.ink);
        // Both edges count, hence the + 1: zoom 100 gives 181 by 102.
        EXPECT_EQ(widget.sizeHint(), QSize(c.ink.right - c.ink.left + 1, c.ink.bottom - c.ink.top + 1));

        // The widget's top-left pixel is the ink's top-left.
        const QImage image = renderShown(widget);
        // The painted block is smaller than the widget: at zoom 50 it is 90 wide and 1200 * 50 /
        // 100 / 15 = 40 high, in a widget of 91 by 52.
        const QRect black(0, 0, c.ink.right - c.ink.left, (kHeight - 2 * kInset) * c.zoom / 100 / 15);
        EXPECT_EQ(inkBounds(image, qRgb(255, 255, 255)), black);
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    }
}

TEST(QuestionWidgetTest, InkIsFoundOnlyWhenQuestionOrZoomChange)
{
    MFixedQuestion question(kWidth, kHeight, kInset);
    MFixedQuestion other(kWidth, kHeight, kInset);
    MQuestionWidget widget;
    widget.setQuestion(&question);
    EXPECT_EQ(question.paintCount(), 1) << "one rendering to find the ink";
    // Setting the same question or the same zoom again must not cost another rendering.
    widget.setQuestion(&question);
    widget.setZoom(100);
    EXPECT_EQ(question.paintCount(), 1);
    renderShown(widget);
    renderShown(widget);
    // One rendering for the ink plus one for each of the two paintings makes 3.
    EXPECT_EQ(question.paintCount(), 3) << "painting draws directly";

    const MIntRect before = widget.inkRect();
    widget.setZoom(0);
    widget.setZoom(-50);
    EXPECT_EQ(widget.zoom(), 100) << "a zoom below 1 is refused";
    EXPECT_EQ(widget.inkRect(), before);

    widget.setQuestion(&other);
    EXPECT_EQ(other.paintCount(), 1);
    // Taking the question away must also drop the old ink, or the widget would keep the size of
    // something it no longer shows.
    widget.setQuestion(nullptr);
    EXPECT_EQ(widget.inkRect(), MIntRect(0, 0, -1, -1));
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
}

TEST(QuestionWidgetTest, ARealQuestionIsCroppedToItsInk)
{
    std::unique_ptr<MExpQuestion> question(newTextQuestion());
    for (const int zoom : { 100, 150 }) {
        SCOPED_TRACE(zoom);
        MQuestionWidget widget;
        // The zoom goes in before the question here, the reverse of the block test, so both orders
        // are covered.
        widget.setZoom(zoom);
        widget.setQuestion(question.get());
        const MIntRect ink = widget.inkRect();
        // An empty or tiny crop would let the comparisons below pass without proving much.
        ASSERT_GT(ink.right - ink.left, 20);

        // The same question painted whole with a wide margin, then cut at the ink.
        constexpr int kMargin = 40;
        const QSize hint = widget.sizeHint();
        QImage whole(hint.width() + 2 * kMargin, hint.height() + 2 * kMargin, QImage::Format_ARGB32);
        // 3780 dots per metre is 96 dpi (96 / 0.0254 is about 3780), so text is measured here at
        // the resolution the ink is found at.
        whole.setDotsPerMeterX(3780);
        whole.setDotsPerMeterY(3780);
        whole.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&whole);
            setUpTwipsPainter(&painter, 0, zoom / 100.0);
            // Shifts the question so that its ink lands on the margin: with an ink left of 10 the
            // origin is 30, and 30 + 10 = 40. The position is in device pixels until the next call
            // turns it into the painter's units.
            MIntPoint position(kMargin - ink.left, kMargin - ink.top);
            deviceToLogicalPoint(&painter, position);
            question->paint(&painter, position, question->measure(&painter, MQuestionLayoutOptions()));
        }
        const QRect inkInWhole = inkBounds(whole, qRgb(255, 255, 255));
        EXPECT_EQ(inkInWhole.topLeft(), QPoint(kMargin, kMargin)) << "the widget starts at the ink";
        // Only an upper bound, because the widget may be wider than the ink, as the block's 181
        // pixels for 180 show.
        EXPECT_LE(inkInWhole.right(), kMargin + hint.width() - 1);

        // Offscreen widgets report another resolution than the 96 dpi the
        // ink is found at; the crop holds all the same.
        const QImage shown = renderShown(widget);
        EXPECT_EQ(countDifferentPixels(shown, whole.copy(kMargin, kMargin, hint.width(), hint.height()), 40), 0);
    }
}

}  // namespace mquestionwidget_test
