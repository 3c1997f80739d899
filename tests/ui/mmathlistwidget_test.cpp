/*
 * Checks how a widget sizes, places and paints a parsed list of text and math. The expected size
 * comes from measuring an equal list with a painter set up for the same zoom, and the expected
 * positions from the bounds of the non-white pixels in a rendered image. The alignment test takes
 * its top-left rendering as the base and predicts the other positions from it by arithmetic, with
 * one pixel of tolerance for rounding.
 */
#include "referenceimage.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "ui/mmathlistwidget.h"
#include "util/twipspainter.h"

#include <QPainter>
#include <QPixmap>

namespace mmathlistwidget_test {

namespace {

MMathList sampleList()
{
    MMathList list;
    list.parseText(CString("Solve [x^2 = 9]."), 100000, nullptr);
    return list;
}

// Leaves the new alignment and padding set on the caller's widget, so each call passes both. Ink
// is whatever differs from opaque white, so the result means something only while the widget keeps
// its white background.
QRect inkFor(MMathListWidget& widget, int alignment, int padding)
{
    widget.setAlignment(alignment);
    widget.setPadding(padding);
    return inkBounds(renderWidget(widget), 0xFFFFFFFF);
}

} // namespace

TEST(MathListWidgetTest, Defaults)
{
    MMathListWidget widget;
    EXPECT_EQ(widget.backgroundColor(), 0xFFFFFFFFu);
    EXPECT_EQ(widget.padding(), 4);
    EXPECT_EQ(widget.alignment(), MMathListWidget::kAlignLeft | MMathListWidget::kAlignTop);
    EXPECT_EQ(widget.zoom(), 100);
    EXPECT_EQ(widget.list().count(), 0);
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(widget.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    // An empty list adds nothing, which leaves the padding of 4 on both sides: 4 + 4 = 8.
    EXPECT_EQ(widget.sizeHint(), QSize(8, 8));
}

TEST(MathListWidgetTest, SizeIsTheMeasuredListPlusPadding)
{
    MMathListWidget widget;
    widget.setList(sampleList());
    for (const int zoom : { 100, 200 }) {
        SCOPED_TRACE(zoom);
        widget.setZoom(zoom);
        // Measuring needs an active painter on some device; nothing is drawn here, so the pixmap
        // can be tiny.
        QPixmap scratch(5, 5);
        QPainter painter(&scratch);
        setUpTwipsPainter(&painter, 0, zoom / 100.0);
        MMathList copy = sampleList();
        const MTextExtent extent = copy.measure(&painter);
        int w = extent.width();
        int h = extent.height();
        // Converts w and h in place to device pixels, the unit of sizeHint(). The 8 added below is
        // the default padding of 4, twice.
        logicalToDeviceSize(&painter, w, h);
        ASSERT_GT(w, 20);
        EXPECT_EQ(widget.sizeHint(), QSize(w + 8, h + 8));
    }
    widget.setZoom(100);
    widget.setPadding(10);
    const QSize padded = widget.sizeHint();
    widget.setPadding(0);
    EXPECT_EQ(widget.sizeHint(), padded - QSize(20, 20));
}

TEST(MathListWidgetTest, TheWidgetKeepsItsOwnCopy)
{
    MMathList list = sampleList();
    MMathListWidget widget;
    widget.setList(list);
    // Emptying the source after the hand-over would empty the widget's list too if the two were
    // shared.
    list.clear();
    EXPECT_TRUE(widget.list().isEqual(sampleList()));
}

TEST(MathListWidgetTest, AlignmentPlacesTheListAgainstEdgesOrCentre)
{
    MMathListWidget widget;
    widget.setList(sampleList());
    // Without padding the size hint is the bare list, so the widget gets exactly 60 pixels of
    // spare width and 40 of spare height.
    widget.setPadding(0);
    const QSize list = widget.sizeHint();
    const QSize size(list.width() + 60, list.height() + 40);
    widget.resize(size);

    using W = MMathListWidget;
    const QRect topLeft = inkFor(widget, W::kAlignLeft | W::kAlignTop, 4);
    // An empty rectangle would make the comparisons below meaningless, so the test stops here.
    ASSERT_FALSE(topLeft.isEmpty());
    // Against the bottom-right corner, 4 pixels in from both edges.
    const QRect bottomRight = inkFor(widget, W::kAlignRight | W::kAlignBottom, 4);
    // The list moves from 4 pixels off one edge to 4 off the other: 60 - 8 = 52 pixels right and
    // 40 - 8 = 32 down.
    const QPoint shift(size.width() - 8 - list.width(), size.height() - 8 - list.height());
    EXPECT_NEAR(bottomRight.left(), topLeft.left() + shift.x(), 1);
    EXPECT_NEAR(bottomRight.top(), topLeft.top() + shift.y(), 1);
    EXPECT_EQ(bottomRight.size(), topLeft.size());

    // Centred, the padding plays no part.
    const QRect centred = inkFor(widget, W::kAlignHCenter | W::kAlignVCenter, 4);
    EXPECT_EQ(inkFor(widget, W::kAlignHCenter | W::kAlignVCenter, 15), centred);
    // Taking off the padding of 4 leaves the ink's offset inside the list; half the spare room, 30
    // across and 20 down, is then added.
    EXPECT_NEAR(centred.left(), topLeft.left() - 4 + (size.width() - list.width()) / 2, 1);
    EXPECT_NEAR(centred.top(), topLeft.top() - 4 + (size.height() - list.height()) / 2, 1);

    // A later bit of the same axis wins: right over left, centre over both.
    EXPECT_EQ(inkFor(widget, W::kAlignLeft | W::kAlignRight | W::kAlignTop, 4).left(), bottomRight.left());
    EXPECT_EQ(inkFor(widget, W::kAlignLeft | W::kAlignHCenter | W::kAlignBottom | W::kAlignVCenter, 4), centred);
}

TEST(MathListWidgetTest, BackgroundFillsTheWidget)
{
    MMathListWidget widget;
    widget.setList(sampleList());
    widget.setBackgroundColor(qRgb(255, 255, 200));
    // The extra room leaves plain background around the list, so two opposite corners can stand
    // for the whole fill.
    widget.resize(widget.sizeHint() + QSize(20, 10));
    const QImage image = renderWidget(widget);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 200));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 200));
    expectMatchesReference(image, "math_list_widget.png");
}

}  // namespace mmathlistwidget_test
