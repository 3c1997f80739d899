#include "headingtesting.h"
#include "referenceimage.h"

#include "ui/mheadingwidget.h"

namespace mheadingwidget_test {

namespace {

class HeadingWidgetTest : public HeadingDocumentTest
{
};

constexpr QRgb kWhite = 0xFFFFFFFF;

// Widgets paint at their screen's resolution (100 dots to the inch on the
// offscreen platform), so distances on paper come out in those pixels.
int pixels(const QWidget& widget, int twips)
{
    return qRound(twips * widget.logicalDpiX() / 1440.0);
}

} // namespace

TEST_F(HeadingWidgetTest, SizeFollowsThePaperWidth)
{
    struct Case {
        int paperCode;
        int orientation;
        int paperWidthTwips;
    };
    const Case cases[] = {
        { 2, 0, 12240 }, // Letter, 8.5 inches
        { 2, 1, 15840 }, // Letter across, 11 inches
        { 0, 0, 11906 }, // A4, 210 millimetres
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paperCode * 10 + c.orientation);
        document.setPaperSizeCode(c.paperCode);
        document.setOrientation(c.orientation);
        MHeadingWidget widget;
        // The paper's width with 48 pixels of background, 2.5 inches high.
        EXPECT_EQ(widget.sizeHint(), QSize(pixels(widget, c.paperWidthTwips) + 48, pixels(widget, 3600)));
    }
}

TEST_F(HeadingWidgetTest, WithoutAHeadingAnEmptySheetOnTheGradient)
{
    MHeadingWidget widget;
    EXPECT_EQ(widget.heading(), nullptr);
    widget.resize(widget.sizeHint() + QSize(100, 0));
    const QImage image = renderWidget(widget);
    const int w = image.width();

    // The sheet is centred and starts 24 pixels down; its width is the paper's.
    const int left = (w - widget.sizeHint().width()) / 2 + 24;
    const int right = left + pixels(widget, 12240) - 1;
    const int bottom = image.height() - 1;
    for (const QPoint p : { QPoint(left, 24), QPoint(right, 24), QPoint(w / 2, 120), QPoint(left, bottom) })
        EXPECT_EQ(image.pixel(p), kWhite) << p.x() << "," << p.y();
    // The background runs from light grey at the left to darker at the right.
    EXPECT_EQ(image.pixel(2, 2), qRgb(200, 200, 200));
    EXPECT_EQ(image.pixel(w - 3, 2), qRgb(160, 160, 160));
    // The shadow is darkest next to the sheet and fades out outwards.
    const int nearShadow = qRed(image.pixel(left - 1, 120));
    const int farShadow = qRed(image.pixel(left - 10, 120));
    const int background = qRed(image.pixel(left - 14, 120));
    EXPECT_LT(nearShadow, farShadow);
    EXPECT_LE(farShadow, background);
    EXPECT_LT(qRed(image.pixel(w / 2, 23)), qRed(image.pixel(w / 2, 2)));
    EXPECT_NE(image.pixel(right + 1, 120), kWhite);

    expectMatchesReference(image, "heading_widget_empty.png");
}

TEST_F(HeadingWidgetTest, DrawsTheHeadingOnTheSheet)
{
    MHeading heading = sampleHeading();
    MHeadingWidget widget;
    widget.setHeading(&heading);
    EXPECT_EQ(widget.heading(), &heading);
    widget.resize(widget.sizeHint());
    const QImage image = renderWidget(widget);
    expectMatchesReference(image, "heading_widget_sample.png");

    // Nothing is drawn above the top margin, one inch below the sheet's top;
    // the titles start at the left margin.
    const int sheetLeft = 24;
    const int inch = pixels(widget, 1440);
    bool inkAboveMargin = false;
    bool inkAtLeftMargin = false;
    for (int y = 24; y < 24 + inch; ++y) {
        for (int x = sheetLeft; x < sheetLeft + pixels(widget, 12240); ++x)
            inkAboveMargin |= image.pixel(x, y) != kWhite;
    }
    bool inkLeftOfMargin = false;
    for (int y = 24 + inch; y < image.height(); ++y) {
        for (int x = sheetLeft + inch; x < sheetLeft + inch + 14; ++x)
            inkAtLeftMargin |= qRed(image.pixel(x, y)) < 128;
        for (int x = sheetLeft; x < sheetLeft + inch - 1; ++x)
            inkLeftOfMargin |= image.pixel(x, y) != kWhite;
    }
    EXPECT_FALSE(inkLeftOfMargin);
    EXPECT_FALSE(inkAboveMargin);
    EXPECT_TRUE(inkAtLeftMargin);

    // Clearing the heading leaves the empty sheet.
    widget.setHeading(nullptr);
    MHeadingWidget empty;
    empty.resize(widget.size());
    EXPECT_EQ(renderWidget(widget), renderWidget(empty));
}

}  // namespace mheadingwidget_test
