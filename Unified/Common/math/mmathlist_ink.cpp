// The ink of a math list: the box of what it actually paints, found by
// painting it on a white image with a border and scanning for the first and
// last coloured rows and columns. Labels ask for it whenever a figure's
// precise bounds are wanted, and the same short texts (axis numbers, answer
// lines) come back again and again, so each thread keeps the margins it
// found, keyed by everything the painting depends on: the list's stored
// bytes, its measured extent, the scale and the process-wide drawing
// switches. Lists that hold figures or graphs are always painted, since
// their drawing reads more than their stored bytes.
//
// A long list costs no more than the raster engine can paint: it paints no
// pixel at or past 32767 in either direction (it clips its device there), so
// the image stops there and the blank rows and columns beyond are counted
// instead of scanned. A wide image is painted in strips, each clipped to its
// own columns with the list where it always is: one antialiased shape as
// wide as a long text run costs the engine time that grows with the square
// of its width, and clipping leaves every pixel inside a strip as it was.

#include "mmathlist.h"
#include "mmathlist_ink.h"

#include "foundation/carchive.h"
#include "foundation/mintgeometry.h"
#include "math/melementstyle.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "util/fonts.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstring>
#include <limits>
#include <vector>

namespace {

// The blank rows and columns around what the list paints at the scale, on a
// white image with a border of kInkBorder pixels.
struct InkMargins
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

constexpr int kInkBorder = 50;
// Past this many entries a thread's cache starts afresh: the keys are a few
// hundred bytes, and a long run meets far fewer distinct texts than this.
constexpr int kInkCacheCapacity = 4096;
// The raster engine's largest device, each way.
constexpr int kRasterLimit = 32767;
// Images up to this wide are painted whole; wider ones in strips this wide.
constexpr int kWholeImageWidth = 8192;
constexpr int kInkStripWidth = 1024;

thread_local MInkWork t_inkWork;

// Each thread paints its ink on one kept buffer, up to this size (a line of
// text needs well under a megabyte), so that measuring many short lists
// does not ask for and clear fresh memory each time.
constexpr size_t kKeptInkBufferBytes = size_t(16) << 20;

struct InkBuffer
{
    std::vector<uchar> bytes;
    bool inUse = false;
};

thread_local InkBuffer t_inkBuffer;

// The image to paint on: the kept buffer, unless it is too small to keep or
// in use by the painting that asked for this one (a figure's label measures
// its own ink while the figure is painted).
class InkImage
{
public:
    InkImage(int width, int height)
    {
        const size_t bytes = size_t(width) * size_t(height) * sizeof(quint32);
        if (bytes == 0 || bytes > kKeptInkBufferBytes || t_inkBuffer.inUse) {
            m_image = QImage(width, height, QImage::Format_RGB32);
            return;
        }
        if (t_inkBuffer.bytes.size() < bytes)
            t_inkBuffer.bytes.resize(bytes);
        t_inkBuffer.inUse = m_kept = true;
        m_image = QImage(t_inkBuffer.bytes.data(), width, height, width * int(sizeof(quint32)), QImage::Format_RGB32);
    }
    ~InkImage()
    {
        if (m_kept)
            t_inkBuffer.inUse = false;
    }
    InkImage(const InkImage&) = delete;
    InkImage& operator=(const InkImage&) = delete;
    QImage& image() { return m_image; }

private:
    QImage m_image;
    bool m_kept = false;
};

int boundedToInt(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

// The blank rows and columns of a white 32-bit image, as findContentBounds
// counts them, with runs of pixels compared at once: whole rows, and the
// columns at each side that no row before has shown ink in.
InkMargins blankMargins(const QImage& image)
{
    constexpr quint32 kWhite = 0xFFFFFFFFu;
    const int width = image.width();
    const int height = image.height();
    const std::vector<quint32> blankRow(size_t(width), kWhite);
    const size_t rowBytes = size_t(width) * sizeof(quint32);
    auto row = [&image](int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y)); };
    auto isBlank = [&](int y) { return std::memcmp(row(y), blankRow.data(), rowBytes) == 0; };
    InkMargins m;
    int first = 0;
    while (first < height && isBlank(first))
        ++first;
    if (first == height) {
        m.top = m.bottom = height;
        m.left = m.right = width;
        return m;
    }
    int last = height - 1;
    while (last > first && isBlank(last))
        --last;
    m.top = first;
    m.bottom = height - 1 - last;
    m.left = m.right = width;
    for (int y = first; y <= last; ++y) {
        const quint32* pixels = row(y);
        // Only a row with ink in the columns still counted blank moves a side.
        if (std::memcmp(pixels, blankRow.data(), size_t(m.left) * sizeof(quint32)) != 0) {
            int x = 0;
            while (pixels[x] == kWhite)
                ++x;
            m.left = x;
        }
        if (std::memcmp(pixels + width - m.right, blankRow.data(), size_t(m.right) * sizeof(quint32)) != 0) {
            int x = width - 1;
            while (pixels[x] == kWhite)
                --x;
            m.right = width - 1 - x;
        }
    }
    return m;
}

void drawForInk(MMathList& list, QPainter& painter, const MTextExtent& e)
{
    MIntPoint origin(kInkBorder, -e.ascent() - kInkBorder);
    list.draw(&painter, origin, 0);
}

InkMargins paintedInkMargins(MMathList& list, const MTextExtent& e, double scale)
{
    const qint64 fullWidth = qint64(e.width()) + 2 * kInkBorder;
    const qint64 fullHeight = qint64(e.height()) + 2 * kInkBorder;
    const int width = int(qBound<qint64>(0, fullWidth, kRasterLimit));
    const int height = int(qBound<qint64>(0, fullHeight, kRasterLimit));
    InkImage canvas(width, height);
    QImage& image = canvas.image();
    image.fill(Qt::white);
    ++t_inkWork.paintings;
    t_inkWork.pixels += qint64(width) * height;
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, scale);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height() - 2);
        if (width <= kWholeImageWidth) {
            ++t_inkWork.strips;
            drawForInk(list, painter, e);
        } else {
            for (int x = 0; x < width; x += kInkStripWidth) {
                ++t_inkWork.strips;
                // The clip is set in pixels, with the painter's units off.
                painter.setWorldMatrixEnabled(false);
                painter.setViewTransformEnabled(false);
                painter.setClipRect(QRect(x, 0, qMin(kInkStripWidth, width - x), height));
                painter.setViewTransformEnabled(true);
                painter.setWorldMatrixEnabled(true);
                drawForInk(list, painter, e);
            }
        }
    }
    InkMargins m = blankMargins(image);
    if (!image.isNull()) {
        // The rows and columns past the engine's limit are blank: a blank
        // image is blank to its full size, and ink ends before them.
        const qint64 cutWidth = fullWidth - width;
        const qint64 cutHeight = fullHeight - height;
        if (m.top == height)
            m.top = boundedToInt(m.top + cutHeight);
        if (m.left == width)
            m.left = boundedToInt(m.left + cutWidth);
        m.bottom = boundedToInt(m.bottom + cutHeight);
        m.right = boundedToInt(m.right + cutWidth);
    }
    return m;
}

bool paintsFromStoredBytes(const MMathList& list);

bool objectPaintsFromStoredBytes(const MMathObject& object)
{
    switch (object.type()) {
    case kMathObjectEmpty:
    case kMathObjectExpression:
    case kMathObjectEquation:
    case kMathObjectInequality:
    case kMathObjectSolutionSet:
    case kMathObjectText:
    case kMathObjectCompoundInequality:
    case kMathObjectOrderedPair:
    case kMathObjectFancyText:
    case kMathObjectTuple:
    case kMathObjectApproximation:
        return true;
    case kMathObjectVerticalList: {
        const auto* rows = static_cast<const MVerticalList*>(object.getObject());
        if (!rows)
            return false;
        for (int i = 0; i < rows->count(); ++i) {
            if (!paintsFromStoredBytes(*rows->row(i)))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

bool paintsFromStoredBytes(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (!objectPaintsFromStoredBytes(*list.at(i)))
            return false;
    }
    return true;
}

QByteArray inkKey(MMathList& list, const MTextExtent& e, double scale)
{
    QByteArray key;
    QBuffer buffer(&key);
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, kArchiveStore);
        list.Serialize(ar);
    }
    QDataStream tail(&buffer);
    tail << qint32(e.width()) << qint32(e.height()) << qint32(e.depth()) << scale << lineThicknessFactor()
         << useUnicodeSymbols() << qint32(defaultFont().styleStrategy());
    return key;
}

InkMargins inkMargins(MMathList& list, const MTextExtent& e, double scale)
{
    if (!paintsFromStoredBytes(list))
        return paintedInkMargins(list, e, scale);
    thread_local QHash<QByteArray, InkMargins> cache;
    const QByteArray key = inkKey(list, e, scale);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    const InkMargins m = paintedInkMargins(list, e, scale);
    if (cache.size() >= kInkCacheCapacity)
        cache.clear();
    cache.insert(key, m);
    return m;
}

} // namespace

MTextExtent MMathList::measureTightExtent()
{
    MTextExtent e = measure(nullptr);
    const InkMargins m = inkMargins(*this, e, 1.0);
    e.grow(kInkBorder - m.right, 2 * kInkBorder - m.top - m.bottom, kInkBorder - m.bottom);
    return e;
}

MIntRect MMathList::measureTightExtent2(double scale)
{
    const MTextExtent e = measure(nullptr);
    const InkMargins m = inkMargins(*this, e, scale);
    return MIntRect(m.left - kInkBorder, e.ascent() + kInkBorder - m.top, e.width() + kInkBorder - m.right,
                    m.bottom - e.depth() - kInkBorder);
}

MIntRect measurePaintedInk(MMathList& list, double scale)
{
    const MTextExtent e = list.measure(nullptr);
    const InkMargins m = paintedInkMargins(list, e, scale);
    return MIntRect(m.left - kInkBorder, e.ascent() + kInkBorder - m.top, e.width() + kInkBorder - m.right,
                    m.bottom - e.depth() - kInkBorder);
}

MInkWork inkWork()
{
    return t_inkWork;
}
