/*
 * Checks the widget that shows one printable object, from its size, zoom, dragging and outline to
 * ownership, rendering and the clipboard. Tests drive it through setters or through Qt events sent
 * straight to it, and read the result from getters, signal spies and painted pixels. An object is
 * measured in logical units, 1440 to the inch, and resolution and zoom turn these into the pixel
 * sizes and drag offsets expected here. Every test builds its own widget; what outlives a test is
 * the clipboard's content and the reference picture on disk.
 */
#include "ui/mprintablewidget.h"

#include "math/mmathlist.h"
#include "math/mnumber.h"
#include "geometry/mshape.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace mprintablewidget_test {

namespace {

// 96 / 0.0254 is 3779.5, rounded up.
constexpr int kDotsPerMetre = 3780; // 96 dots per inch

// The density is set on the image itself, so a painter on it works at 96 dots per inch whatever
// the screen has. The white ground makes anything drawn stand out.
QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// A delta of 120 is one notch of a common wheel. The event lives only in this function, so its
// accepted flag is copied to the caller's event when one is given.
void sendWheel(QWidget& widget, int delta, Qt::KeyboardModifiers modifiers, QEvent* out = nullptr)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, widget.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
    if (out)
        out->setAccepted(event.isAccepted());
}

// Sends a press, move or release at a position in widget coordinates and returns whether it was
// accepted; false is what the tests read as "passed on".
bool sendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    // Follows Qt's own convention: a move names no button but reports the one held, while a
    // release names its button and reports none held any more.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

// The smallest rectangle holding every clearly bluish pixel: the outline's
// colour, blended with white where its thin pen covers part of a pixel.
QRect bluishPixels(const QImage& image)
{
    // Starts as a null rectangle, which takes on the first pixel united with it. It stays empty
    // when no pixel qualifies.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Blue must lead both other channels by more than 20. White, grey and black have equal
            // channels and drop out, while blue half blended with white, about (128, 128, 255),
            // leads by 127 and counts.
            if (c.blue() - c.red() > 20 && c.blue() - c.green() > 20)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A shape that reports its own deletion.
class TrackedShape : public MShape
{
public:
    // The flag must outlive the shape, because the destructor writes through the pointer.
    explicit TrackedShape(bool* deleted) : MShape(CString()), m_deleted(deleted) {}
    ~TrackedShape() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

} // namespace

TEST(MPrintableWidgetTest, ANewWidgetShowsAnEmptyListWithFiftyPixelsAround)
{
    MPrintableWidget widget;
    EXPECT_EQ(widget.zoom(), 100);
    EXPECT_EQ(widget.offset().x, 0);
    EXPECT_FALSE(widget.drawBoundingBox());
    EXPECT_FALSE(widget.drawGrid());
    EXPECT_FALSE(widget.isUserDragEnabled() || widget.isUserDragZoom() || widget.isUserBoundingBox());
    // The 100 by 100 on top of the content is the margin of 50 on both sides. With the margin of
    // 10 set below it becomes 20 by 20.
    EXPECT_EQ(widget.sizeHint(), QSize(100, 100) + widget.contentSize());

    // Nothing is drawn inside the frame.
    widget.resize(widget.sizeHint());
    QImage image = whiteImage(widget.width(), widget.height());
    widget.render(&image);
    // Leaves out three pixels along each edge, where the frame is drawn.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    int nonWhite = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            nonWhite += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(nonWhite, 0);

    widget.setMargin(10);
    EXPECT_EQ(widget.sizeHint(), QSize(20, 20) + widget.contentSize());
}

TEST(MPrintableWidgetTest, SettingAPrintableMeasuresItAndReportsItsExtent)
{
    MPrintableWidget widget;
    QSignalSpy sizes(&widget, &MPrintableWidget::sizeChanged);
    widget.setNumber(MNumber(1234));
    ASSERT_EQ(sizes.count(), 1);
    // "H:%i (%i/%i)  W:%i" in logical units, 1440 to the inch; the widget
    // measures at its screen's resolution.
    const QRegularExpressionMatch extent = QRegularExpression(QStringLiteral("^H:(\\d+) \\((\\d+)/(\\d+)\\)  W:(\\d+)$"))
                                               .match(sizes.at(0).at(0).toString());
    ASSERT_TRUE(extent.hasMatch()) << sizes.at(0).at(0).toString().toStdString();
    // The two numbers in brackets are the parts of the height on either side of a slash and must
    // add up to it.
    EXPECT_EQ(extent.captured(1).toInt(), extent.captured(2).toInt() + extent.captured(3).toInt());
    // At 96 dots per inch this is 1/15, so an extent of 1440 units measures 96 pixels. The
    // comparisons below allow one pixel for rounding.
    const double pixelsPerUnit = widget.logicalDpiX() / 1440.0;
    EXPECT_NEAR(widget.contentSize().width(), extent.captured(4).toInt() * pixelsPerUnit, 1.0);
    EXPECT_NEAR(widget.contentSize().height(), extent.captured(1).toInt() * pixelsPerUnit, 1.0);
    EXPECT_EQ(widget.sizeHint(), widget.contentSize() + QSize(100, 100));

    const QSize atHundred = widget.contentSize();
    widget.setZoom(200);
    // The size at 100 percent is already rounded to whole pixels and doubling doubles that error,
    // hence a tolerance of 3.
    EXPECT_NEAR(widget.contentSize().width(), 2 * atHundred.width(), 3);
    // A new zoom changes the size in pixels and so signals once more.
    EXPECT_EQ(sizes.count(), 2);
    // The same picture again: the size stays and nothing is signalled.
    widget.setNumber(MNumber(1234));
    EXPECT_EQ(sizes.count(), 2);
}

TEST(MPrintableWidgetTest, WheelZoomsInSteps)
{
    // A full notch of 120 changes the zoom by 25, or by 100 with Control; -240 is two notches, so
    // 100 becomes 50. The result is held between 25 and 1000: 990 + 100 ends at 1000. Less than a
    // notch counts as none, with the division cut towards zero, so -119 leaves 100 as it is.
    const struct
    {
        int start;
        int delta;
        bool control;
        int expected;
    } cases[] = {
        { 100, 120, false, 125 },  { 100, 120, true, 200 },  { 100, -240, false, 50 }, { 25, -120, false, 25 },
        { 1000, 120, false, 1000 }, { 990, 120, true, 1000 }, { 100, 60, false, 100 }, { 100, -119, true, 100 },
    };
    for (const auto& c : cases) {
        MPrintableWidget widget;
        widget.enableUserZoom();
        widget.setZoom(c.start);
        // Attached after the starting zoom is set, so that only the wheel's signal is counted.
        QSignalSpy zooms(&widget, &MPrintableWidget::zoomChanged);
        sendWheel(widget, c.delta, c.control ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(widget.zoom(), c.expected) << c.start << " " << c.delta;
        // Emitted also when the zoom stays as it was.
        ASSERT_EQ(zooms.count(), 1) << c.start << " " << c.delta;
        EXPECT_EQ(zooms.at(0).at(0).toInt(), c.expected);
    }
}

TEST(MPrintableWidgetTest, WheelWithoutUserZoomIsPassedOn)
{
    MPrintableWidget widget;
    QSignalSpy zooms(&widget, &MPrintableWidget::zoomChanged);
    // A new event counts as accepted, so the false expected below can only have come from the
    // wheel event.
    QEvent result(QEvent::None);
    sendWheel(widget, 120, Qt::NoModifier, &result);
    EXPECT_FALSE(result.isAccepted());
    EXPECT_EQ(widget.zoom(), 100);
    EXPECT_EQ(zooms.count(), 0);
}

TEST(MPrintableWidgetTest, SetZoomStoresAnyPositiveValueAndSignalsOnlyChanges)
{
    MPrintableWidget widget;
    QSignalSpy zooms(&widget, &MPrintableWidget::zoomChanged);
    // 5 lies below the 25 at which the wheel stops; the setter does not apply that limit.
    widget.setZoom(5);
    EXPECT_EQ(widget.zoom(), 5);
    widget.setZoom(5);
    widget.setZoom(0);
    widget.setZoom(-20);
    EXPECT_EQ(widget.zoom(), 5);
    widget.setZoom();
    EXPECT_EQ(widget.zoom(), 100);
    // The two changes are 100 to 5 and 5 back to the default of 100. The repeated 5, the zero and
    // the negative value are silent.
    EXPECT_EQ(zooms.count(), 2);
}

TEST(MPrintableWidgetTest, FlagsSignalOnlyWhenTheyChange)
{
    MPrintableWidget widget;
    QSignalSpy grids(&widget, &MPrintableWidget::drawGridChanged);
    QSignalSpy boxes(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    widget.setDrawGrid(true);
    widget.setDrawGrid(true);
    // Called without an argument the setter turns the flag on, so this is a third request for the
    // same state.
    widget.setDrawGrid();
    EXPECT_EQ(grids.count(), 1);
    widget.setDrawBoundingBox();
    widget.setDrawBoundingBox(false);
    widget.setDrawBoundingBox(false);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(widget.drawBoundingBox());
}

TEST(MPrintableWidgetTest, RightClickTogglesTheOutlineAndOtherClicksArePassedOn)
{
    MPrintableWidget widget;
    widget.show();
    QSignalSpy boxes(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    // Neither user action is enabled yet, so both clicks go unused.
    EXPECT_FALSE(sendMouse(widget, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5)));
    EXPECT_FALSE(sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5)));
    EXPECT_EQ(boxes.count(), 0);

    widget.enableUserBoundingBox();
    widget.enableUserDrag();
    EXPECT_TRUE(sendMouse(widget, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5)));
    EXPECT_TRUE(widget.drawBoundingBox());
    EXPECT_TRUE(sendMouse(widget, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5)));
    EXPECT_FALSE(widget.drawBoundingBox());
    ASSERT_EQ(boxes.count(), 2);
    // Dragging is enabled too, but the right button must not move the picture.
    EXPECT_EQ(widget.offset().x, 0);
}

TEST(MPrintableWidgetTest, DraggingMovesThePictureWithTheMouse)
{
    // The offset is in logical units with y pointing up. At 100 percent a pixel is 1440 / 96 = 15
    // units, so 96 pixels make 1440. At 200 percent the same way is worth half: 96 pixels right
    // and 48 down give 720 and -360.
    const struct
    {
        int zoom;
        QPoint to;
        int x;
        int y;
    } cases[] = {
        { 100, QPoint(106, 10), 1440, 0 },  // one inch to the right
        { 100, QPoint(10, 106), 0, -1440 }, // down is negative y
        { 200, QPoint(106, 58), 720, -360 },
        { 100, QPoint(9, 10), -15, 0 },
    };
    for (const auto& c : cases) {
        MPrintableWidget widget;
        widget.enableUserDrag();
        widget.setZoom(c.zoom);
        widget.show();
        ASSERT_TRUE(sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10)));
        // A stop half way, for example at x = 58 on the way from 10 to 106. The final offset must
        // still be the plain distance from press to release, with the first half not counted
        // twice.
        EXPECT_TRUE(sendMouse(widget, QEvent::MouseMove, Qt::LeftButton, (QPoint(10, 10) + c.to) / 2));
        EXPECT_TRUE(sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, c.to));
        EXPECT_EQ(widget.offset().x, c.x) << c.zoom;
        EXPECT_EQ(widget.offset().y, c.y) << c.zoom;
        // Not dragging any more: a move is passed on and changes nothing.
        EXPECT_FALSE(sendMouse(widget, QEvent::MouseMove, Qt::LeftButton, QPoint(300, 300)));
        EXPECT_EQ(widget.offset().x, c.x);
    }
}

TEST(MPrintableWidgetTest, TheWidgetOwnsOnlyTheElementHandedOver)
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    // Declared outside the block so that it outlives the widget, which shows it but must not
    // delete it.
    MNumber outside(7);
    {
        MPrintableWidget widget;
        widget.setGeometryElement(new TrackedShape(&firstDeleted));
        // Null is ignored: the first shape stays alive until another shape replaces it.
        widget.setGeometryElement(nullptr);
        EXPECT_FALSE(firstDeleted);
        widget.setGeometryElement(new TrackedShape(&secondDeleted));
        EXPECT_TRUE(firstDeleted);
        // Showing an outside object does not release the shape handed over earlier. The widget
        // keeps that one, though it is no longer shown, and deletes it at its own end.
        widget.setObject(&outside);
        EXPECT_EQ(widget.currentPrintable(), &outside);
        widget.setObject(nullptr);
        EXPECT_EQ(widget.currentPrintable(), &outside);
        EXPECT_FALSE(secondDeleted);
    }
    EXPECT_TRUE(secondDeleted);
}

TEST(MPrintableWidgetTest, RenderingCentresTheExtentOnTheDevice)
{
    MPrintableWidget widget;
    widget.setNumber(MNumber(1234));
    widget.setDrawBoundingBox(true);
    QImage image = whiteImage(200, 100);
    QSize content;
    QString text;
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        content = widget.renderPrintable(&painter, true, &text);
    }
    EXPECT_EQ(text, MNumber(1234).measure().toString().toQString());
    const QRect outline = bluishPixels(image);
    ASSERT_FALSE(outline.isEmpty());
    // The outline's pen is 10 twips, under one pixel; the box spans the extent.
    EXPECT_NEAR(outline.width(), content.width(), 2);
    EXPECT_NEAR(outline.height(), content.height(), 2);
    // QRect::right() is the last column inside the box, hence the 1. In an image 200 wide, an
    // outline from 80 to 119 leaves 80 columns on the left and 200 - 1 - 119 = 80 on the right.
    EXPECT_NEAR(outline.left(), image.width() - 1 - outline.right(), 2);
    EXPECT_NEAR(outline.top(), image.height() - 1 - outline.bottom(), 2);
}

TEST(MPrintableWidgetTest, ThePaintedWidgetMatchesItsReference)
{
    MPrintableWidget widget;
    widget.setNumber(MNumber(1234));
    widget.setDrawBoundingBox(true);
    widget.resize(widget.sizeHint());
    QImage image = whiteImage(widget.width(), widget.height());
    widget.render(&image);
    // Loaded before a new reference may be written, so the comparison below is with the picture
    // that was there before this run.
    const QImage reference(QStringLiteral(OMNARO_TEST_DATA_DIR "/printablewidget_1234.png"));
    if (qEnvironmentVariableIsSet("OMNARO_WRITE_REFERENCES"))
        image.save(QStringLiteral(OMNARO_TEST_DATA_DIR "/printablewidget_1234.png"));
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(reference.size(), image.size());
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = reference.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > 48 || std::abs(a.green() - b.green()) > 48
                || std::abs(a.blue() - b.blue()) > 48)
                ++differing;
        }
    }
    // One pixel in a hundred may differ by more than 48 in a colour channel: 200 pixels in a
    // picture of 200 by 100.
    EXPECT_LE(differing, image.width() * image.height() / 100);
}

TEST(MPrintableWidgetTest, CopyPutsThePictureOnTheClipboard)
{
    MPrintableWidget widget;
    widget.setNumber(MNumber(56));
    // Emptied first, so that what is found afterwards comes from this copy.
    QGuiApplication::clipboard()->clear();
    widget.copyToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    // The measured picture plus 0.05 inch (5 pixels at 96 dots per inch) on each side.
    EXPECT_NEAR(bitmap.width(), widget.contentSize().width() + 10, 2);
    // The copied image carries its density, from which its physical size follows.
    EXPECT_EQ(bitmap.dotsPerMeterX(), kDotsPerMetre);
}

}  // namespace mprintablewidget_test
