#include "ui/referenceimage.h"

#include "support/fixedquestion.h"
#include "generators/mpreviewwidget.h"
#include "generators/mquestionwidget.h"

#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mpreviewwidget_test {

namespace {

// Fills a stack with views of the given questions (widths and heights in
// twips, ink inset 150), as the options dialog builds it.
struct Stack
{
    explicit Stack(std::initializer_list<QSize> sizes)
    {
        for (const QSize& size : sizes) {
            questions.emplace_back(new MFixedQuestion(size.width(), size.height(), 150));
            auto* view = new MQuestionWidget;
            preview.addWidget(view);
        }
        preview.previewLayout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    void showAll()
    {
        for (size_t i = 0; i < questions.size(); ++i)
            preview.setQuestion(int(i), questions[i].get());
    }

    std::vector<std::unique_ptr<MFixedQuestion>> questions;
    MPreviewWidget preview;
};

} // namespace

TEST(PreviewWidgetTest, LayoutAndWhiteGround)
{
    MPreviewWidget preview;
    EXPECT_EQ(preview.previewLayout()->spacing(), 10);
    EXPECT_EQ(preview.previewLayout()->contentsMargins(), QMargins(10, 10, 10, 10));
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        EXPECT_EQ(preview.palette().brush(group, QPalette::Window), QBrush(Qt::white, Qt::SolidPattern));
    EXPECT_TRUE(preview.questionWidgets().isEmpty());
    EXPECT_EQ(preview.sizeForCount(0), QSize(20, 20)) << "no views: both margins";
}

TEST(PreviewWidgetTest, AddingAndShowingIgnoreWhatIsNotThere)
{
    Stack stack({ QSize(3000, 1500), QSize(1500, 900) });
    MQuestionWidget* first = stack.preview.questionWidgets().at(0);
    stack.preview.addWidget(first);
    stack.preview.addWidget(nullptr);
    EXPECT_EQ(stack.preview.questionWidgets().size(), 2) << "a view already added is ignored";
    EXPECT_EQ(first->parentWidget(), &stack.preview) << "the stack owns its views";

    MFixedQuestion stray(600, 600, 0);
    stack.preview.setQuestion(-1, &stray);
    stack.preview.setQuestion(2, &stray);
    for (MQuestionWidget* view : stack.preview.questionWidgets())
        EXPECT_EQ(view->question(), nullptr);
    stack.preview.setQuestion(1, &stray);
    EXPECT_EQ(stack.preview.questionWidgets().at(1)->question(), &stray);
}

TEST(PreviewWidgetTest, SizeForCount)
{
    // Views of 181 by 102, 81 by 62 and 121 by 77 pixels (the ink rectangles
    // of the fixed questions).
    Stack stack({ QSize(3000, 1500), QSize(1500, 900), QSize(2100, 1125) });
    stack.showAll();
    ASSERT_EQ(stack.preview.questionWidgets().at(0)->sizeHint(), QSize(181, 102));
    ASSERT_EQ(stack.preview.questionWidgets().at(1)->sizeHint(), QSize(81, 62));
    ASSERT_EQ(stack.preview.questionWidgets().at(2)->sizeHint(), QSize(121, 77));
    struct Case
    {
        int n;
        QSize size;
    };
    const Case cases[] = {
        { 0, QSize(20, 10) },
        { 1, QSize(201, 10 + 102) },
        { 2, QSize(201, 10 + 102 + 10 + 62) },
        { 3, QSize(201, 10 + 102 + 10 + 62 + 10 + 77 + 10) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(stack.preview.sizeForCount(c.n), c.size) << c.n;
}

// Samples that do not all fit are scaled alike: every view takes the zoom
// of the widest question, so that the samples compare at one size; when
// that question goes, the others grow back.
TEST(PreviewWidgetTest, QuestionsTooWideAreScaledAlikeWithTheOthers)
{
    // Ink of 181, 81 and 161 pixels at 100 %; the views get 140 of the 160.
    Stack stack({ QSize(3000, 1500), QSize(1500, 900), QSize(2700, 1125) });
    stack.showAll();
    EXPECT_EQ(stack.preview.naturalWidth(), 181 + 20);
    stack.preview.setFitWidth(160);
    const auto zooms = [&stack] {
        QList<int> shown;
        for (const MQuestionWidget* view : stack.preview.questionWidgets())
            shown << view->shownZoom();
        return shown;
    };
    const int common = stack.preview.questionWidgets().at(0)->shownZoom();
    EXPECT_LT(common, 100);
    EXPECT_EQ(zooms(), QList<int>({ common, common, common }));
    for (const MQuestionWidget* view : stack.preview.questionWidgets())
        EXPECT_LE(view->sizeHint().width(), 140);
    EXPECT_GT(stack.preview.questionWidgets().at(0)->sizeHint().width(), 130) << "as large as still fits";
    EXPECT_EQ(stack.preview.naturalWidth(), 181 + 20) << "the fit leaves the natural width";

    // The widest question replaced by a narrow one: the third is the widest now.
    MFixedQuestion narrow(1200, 900, 150);
    stack.preview.setQuestion(0, &narrow);
    const int third = stack.preview.questionWidgets().at(2)->shownZoom();
    EXPECT_GT(third, common);
    EXPECT_LT(third, 100);
    EXPECT_EQ(zooms(), QList<int>({ third, third, third }));

    // Without the questions that need it, nothing is scaled.
    stack.preview.setQuestion(2, nullptr);
    EXPECT_EQ(zooms(), QList<int>({ 100, 100, 100 }));
    stack.preview.setQuestion(2, stack.questions[2].get());
    stack.preview.setFitWidth(0);
    EXPECT_EQ(zooms(), QList<int>({ 100, 100, 100 }));
}

// However narrow the fit width, samples keep three quarters of their zoom,
// and the widest then stands wider than the fit width.
TEST(PreviewWidgetTest, SamplesAreNeverScaledBelowReadable)
{
    Stack stack({ QSize(3000, 1500), QSize(1500, 900) });
    stack.showAll();
    stack.preview.setFitWidth(100);
    for (const MQuestionWidget* view : stack.preview.questionWidgets()) {
        EXPECT_EQ(view->readableZoom(), 75);
        EXPECT_EQ(view->shownZoom(), 75);
    }
    EXPECT_GT(stack.preview.questionWidgets().at(0)->sizeHint().width(), 80);
    EXPECT_GE(stack.preview.questionWidgets().at(0)->sizeHint().width(), 181 * 3 / 4 - 2);
}

TEST(PreviewWidgetTest, PaintsTheStackOnWhite)
{
    Stack stack({ QSize(3000, 1500), QSize(1500, 900), QSize(2100, 1125) });
    stack.showAll();
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(&stack.preview);
    EXPECT_TRUE(stack.preview.autoFillBackground()) << "the scroll area fills the ground";
    stack.preview.resize(stack.preview.sizeForCount(3) + QSize(0, 20));
    stack.preview.layout()->activate();
    QImage image(stack.preview.size(), QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    stack.preview.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "the ground is filled";
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0)) << "the first view starts inside the margins";
    expectMatchesReferenceIn("generators/data", image, "preview_widget_stack.png");
    area.takeWidget();
}

}  // namespace mpreviewwidget_test
