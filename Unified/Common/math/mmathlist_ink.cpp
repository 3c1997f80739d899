// The ink of a math list: the box of what it actually paints, found by
// painting it on a white image with a border and scanning for the first and
// last coloured rows and columns. Labels ask for it whenever a figure's
// precise bounds are wanted, and the same short texts (axis numbers, answer
// lines) come back again and again, so each thread keeps the margins it
// found, keyed by everything the painting depends on: the list's stored
// bytes, its measured extent, the scale and the process-wide drawing
// switches. Lists that hold figures or graphs are always painted, since
// their drawing reads more than their stored bytes.

#include "mmathlist.h"
#include "mmathlist_ink.h"

#include "foundation/carchive.h"
#include "foundation/mintgeometry.h"
#include "math/melementstyle.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "util/fonts.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QPainter>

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

InkMargins paintedInkMargins(MMathList& list, const MTextExtent& e, double scale)
{
    QImage image(e.width() + 2 * kInkBorder, e.height() + 2 * kInkBorder, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, scale);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height() - 2);
        MIntPoint origin(kInkBorder, -e.ascent() - kInkBorder);
        list.draw(&painter, origin, 0);
    }
    InkMargins m;
    findContentBounds(image, m.top, m.bottom, m.left, m.right, 0xFFFFFFFFu);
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
