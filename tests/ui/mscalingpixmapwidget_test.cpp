#include "referenceimage.h"

#include "ui/mscalingpixmapwidget.h"

#include <QPainter>

namespace mscalingpixmapwidget_test {

namespace {

// 20 by 10: the left half red, the right half blue.
QPixmap halves()
{
    QPixmap pixmap(20, 10);
    pixmap.fill(Qt::blue);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 10, 10, Qt::red);
    return pixmap;
}

} // namespace

TEST(ScalingPixmapWidgetTest, NullPictureHasNoSize)
{
    MScalingPixmapWidget widget;
    EXPECT_EQ(widget.aspectRatioMode(), Qt::KeepAspectRatio);
    EXPECT_FALSE(widget.hasHeightForWidth());
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
}

TEST(ScalingPixmapWidgetTest, SizesFollowThePicture)
{
    MScalingPixmapWidget widget;
    widget.setPixmap(halves());
    EXPECT_EQ(widget.sizeHint(), QSize(20, 10));
    EXPECT_TRUE(widget.hasHeightForWidth());
    EXPECT_EQ(widget.heightForWidth(60), 30);
    widget.setAspectRatioMode(Qt::IgnoreAspectRatio);
    EXPECT_FALSE(widget.hasHeightForWidth());
    // The height always covers the width, whatever the widget's own mode.
    widget.setAspectRatioMode(Qt::KeepAspectRatio);
    // (Keeping the aspect ratio inside 7 x 1 would give a height of 1.)
    EXPECT_EQ(widget.heightForWidth(7), 3);

    // A picture of twice the resolution counts at half its pixel size.
    QPixmap sharp = halves();
    sharp.setDevicePixelRatio(2.0);
    widget.setPixmap(sharp);
    EXPECT_EQ(widget.sizeHint(), QSize(10, 5));
    EXPECT_EQ(widget.heightForWidth(40), 20);
}

TEST(ScalingPixmapWidgetTest, PaintsScaledFromTheTopLeft)
{
    struct Case {
        Qt::AspectRatioMode mode;
        QSize widget;
        QRgb atLeft;   // (2, 2)
        QRgb atRight;  // (width - 3, 2)
        QRgb atBottom; // (2, height - 3)
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb none = 0;
    const Case cases[] = {
        // 40 by 20 inside 40 by 40: the lower half stays empty.
        { Qt::KeepAspectRatio, QSize(40, 40), red, blue, none },
        // 80 by 40 over 40 by 40: only the red half shows.
        { Qt::KeepAspectRatioByExpanding, QSize(40, 40), red, red, red },
        { Qt::IgnoreAspectRatio, QSize(40, 40), red, blue, red },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        MScalingPixmapWidget widget;
        widget.setPixmap(halves());
        widget.setAspectRatioMode(c.mode);
        widget.resize(c.widget);
        const QImage image = renderWidget(widget);
        EXPECT_EQ(image.pixel(2, 2), c.atLeft);
        EXPECT_EQ(image.pixel(c.widget.width() - 3, 2), c.atRight);
        EXPECT_EQ(image.pixel(2, c.widget.height() - 3), c.atBottom);
    }
}

}  // namespace mscalingpixmapwidget_test
