/*
 * Sets up painters in page units and converts between those units and device pixels. Every
 * conversion goes through one axis formula fed with the painter's window and viewport, and the
 * reverse direction just swaps the two rectangles. For measuring, a scratch painter borrows a
 * small image from a list kept per thread, sets it up like any other painter and hands it back
 * when destroyed.
 */
#include "twipspainter.h"

#include "numerichelpers.h"

#include <QList>
#include <QPaintDevice>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kScratchSize = 5;
// No scratch or rendered picture grows beyond this many pixels a side.
constexpr int kMaxImageSide = 16384;

// One axis of a window-to-viewport mapping, with the rectangle's extent
// counted inclusively as Qt's rectangles do (the window's height is negative).
int mapAxis(double v, int fromStart, int fromExtent, int toStart, int toExtent)
{
    // An empty source extent would divide by zero, so everything falls on the target's start.
    if (fromExtent == 0)
        return toStart;
    // Because v is a double, the product is formed in floating point and cannot overflow an int.
    // With a window height of -144000 and a viewport height of 9600, y = -1440 gives -1440 * 9600
    // / -144000 = 96 pixels down.
    return roundToInt(toStart + (v - fromStart) * toExtent / fromExtent);
}

MIntPoint mapPoint(const QRect& from, const QRect& to, const MIntPoint& p)
{
    return MIntPoint(mapAxis(p.x, from.left(), from.width(), to.left(), to.width()),
                     mapAxis(p.y, from.top(), from.height(), to.top(), to.height()));
}

void mapRect(const QRect& from, const QRect& to, MIntRect& r)
{
    const MIntPoint a = mapPoint(from, to, MIntPoint(r.left, r.top));
    const MIntPoint b = mapPoint(from, to, MIntPoint(r.right, r.bottom));
    r.set(a.x, a.y, b.x, b.y);
}

void mapSize(const QRect& from, const QRect& to, int& width, int& height)
{
    MIntRect r(0, 0, width, height);
    mapRect(from, to, r);
    // The two y axes run in opposite directions, so a mapped height comes out with its sign
    // turned; a size is wanted as a magnitude.
    width = std::abs(r.right - r.left);
    height = std::abs(r.bottom - r.top);
}

} // namespace

void setUpTwipsPainter(QPainter* painter, int colour, double scale)
{
    const QPaintDevice* device = painter->device();
    // The window spans 100 inches, so the viewport must span 100 times the dots per inch: at 96
    // dpi and scale 1 it is 9600 pixels for 144000 twips, or 15 twips a pixel.
    const double dx = std::abs(device->logicalDpiX()) * 100.0;
    const double dy = std::abs(device->logicalDpiY()) * 100.0;
    const int vw = roundToInt(dx * scale);
    const int vh = roundToInt(dy * scale);
    // The negative height is what makes y point up; the mapping functions above rely on it being
    // read back from the painter.
    painter->setWindow(0, 0, kTwipsWindowSize, -kTwipsWindowSize);
    painter->setViewport(0, 0, vw, vh);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(painter->pen());
    pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

void logicalToDevicePoint(QPainter* painter, MIntPoint& point)
{
    point = mapPoint(painter->window(), painter->viewport(), point);
}

void logicalToDeviceRect(QPainter* painter, MIntRect& rect)
{
    mapRect(painter->window(), painter->viewport(), rect);
}

void logicalToDeviceSize(QPainter* painter, int& width, int& height)
{
    mapSize(painter->window(), painter->viewport(), width, height);
}

void deviceToLogicalPoint(QPainter* painter, MIntPoint& point)
{
    point = mapPoint(painter->viewport(), painter->window(), point);
}

void deviceToLogicalRect(QPainter* painter, MIntRect& rect)
{
    mapRect(painter->viewport(), painter->window(), rect);
}

void deviceToLogicalSize(QPainter* painter, int& width, int& height)
{
    mapSize(painter->viewport(), painter->window(), width, height);
}

int deviceToLogicalX(QPainter* painter, int x)
{
    // Only x is wanted; the y given here is a filler whose result is dropped.
    MIntPoint p(x, x);
    deviceToLogicalPoint(painter, p);
    return p.x;
}

int inchesToTwips(double inches)
{
    return roundToInt(inches * kTwipsPerInch);
}

int millimetresToTwips(double millimetres)
{
    return roundToInt(millimetres * kTwipsPerInch / 25.4);
}

QImage transparentScratchImage(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The resolution must be set before a painter is set up on the image, since setUpTwipsPainter
    // derives its viewport from the device's dpi.
    image.setDotsPerMeterX(kScratchDotsPerMetre);
    image.setDotsPerMeterY(kScratchDotsPerMetre);
    // A new QImage holds uninitialised pixels, so it is cleared explicitly.
    image.fill(QColor(0, 0, 0, 0));
    return image;
}

namespace {

// The scratch images of one thread that no painter is using. Measuring
// nests (a list measures its rows), so each painter takes its own.
class SpareScratchImages
{
public:
    SpareScratchImages() = default;
    ~SpareScratchImages() { qDeleteAll(m_images); }
    SpareScratchImages(const SpareScratchImages&) = delete;
    SpareScratchImages& operator=(const SpareScratchImages&) = delete;

    // The caller owns the image until it passes it to giveBack; the destructor deletes only those
    // in the list. Nested painters find the list empty and get a new image, so the list grows to
    // the deepest nesting reached.
    QImage* take()
    {
        if (m_images.isEmpty())
            return new QImage(transparentScratchImage(kScratchSize, kScratchSize));
        QImage* image = m_images.takeLast();
        // As blank as a new one: what a measure painted stays out of the next.
        image->fill(QColor(0, 0, 0, 0));
        return image;
    }

    void giveBack(QImage* image) { m_images.append(image); }

private:
    QList<QImage*> m_images;
};

SpareScratchImages& spareScratchImages()
{
    // One list per thread needs no lock. An image returns to the list of the thread that runs the
    // painter's destructor.
    thread_local SpareScratchImages images;
    return images;
}

} // namespace

MScratchTwipsPainter::MScratchTwipsPainter(double scale) : m_image(spareScratchImages().take())
{
    m_painter.begin(m_image);
    setUpTwipsPainter(&m_painter, 0, scale);
}

MScratchTwipsPainter::~MScratchTwipsPainter()
{
    // The painter has to let go of the image before it joins the spares, because the next taker
    // fills it and begins a painter of its own. The caller may already have ended the painter
    // through painter().
    if (m_painter.isActive())
        m_painter.end();
    spareScratchImages().giveBack(m_image);
}
