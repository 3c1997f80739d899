/*
 * Draws a printable onto a paint device that keeps no pixels, only a list of marks: text runs,
 * lines and paths. QPainter sends each primitive to MarkRecorder, which maps it by the current
 * transform and appends it, so the list is in drawing order. printedMarks returns that list, and
 * printedText joins its text runs into one string, judging by the gaps between them where a space
 * belongs.
 */
#include "printedtext.h"

#include "math/mprintable.h"
#include "util/twipspainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Runs nearer than this share of the font's height count as drawn one after
// the other (a coefficient and its letter sit a hair apart); a blank the
// layout writes is part of a run's text.
constexpr double kJoinShare = 0.2;
constexpr int kDeviceSize = 100000;
constexpr int kDotsPerInch = 96;
constexpr double kMillimetresPerInch = 25.4;

// Records the marks a drawing leaves, mapped to page units.
class MarkRecorder : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating some itself. Coordinates then arrive
    // unmapped, which is why each mark goes through m_transform.
    MarkRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state's transform may be read only when its flag is set; the last one stays in force
        // until then.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    // Pixmaps, polygons and rectangles leave no mark, so a shape drawn by these calls is missing
    // from the list.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            MPrintedMark mark;
            mark.kind = MPrintedMark::kLine;
            mark.start = m_transform.map(lines[i].p1());
            mark.end = m_transform.map(lines[i].p2());
            m_marks << mark;
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        const int count = path.elementCount();
        if (count == 0)
            return;
        MPrintedMark mark;
        mark.kind = MPrintedMark::kPath;
        mark.start = m_transform.map(QPointF(path.elementAt(0)));
        // With five elements this is element 3; with one, the maximum keeps the index at 0 and all
        // three points agree. Where the path ends in a curve it is the second control point, which
        // still gives the direction of the end.
        mark.lastSegmentStart = m_transform.map(QPointF(path.elementAt(std::max(0, count - 2))));
        mark.end = m_transform.map(QPointF(path.elementAt(count - 1)));
        m_marks << mark;
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        MPrintedMark mark;
        mark.text = item.text();
        mark.start = m_transform.map(p);
        mark.end = m_transform.map(p + QPointF(item.width(), 0));
        // Subtracting the mapped start removes the translation and leaves the height as a vector,
        // whose length holds under rotation too: a height of 12 at scale 2 gives 24.
        const QPointF height = m_transform.map(p + QPointF(0, QFontMetricsF(item.font()).height())) - mark.start;
        mark.fontHeight = std::hypot(height.x(), height.y());
        mark.italic = item.font().italic();
        m_marks << mark;
    }

    const QList<MPrintedMark>& marks() const { return m_marks; }

private:
    QTransform m_transform;
    QList<MPrintedMark> m_marks;
};

class TextDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<MPrintedMark>& marks() const { return m_engine.marks(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return kDeviceSize;
        case PdmWidthMM:
        case PdmHeightMM:
            // 100000 dots at 96 to the inch come to 26458 mm, so the size agrees with the
            // resolution given below.
            return int(kDeviceSize * kMillimetresPerInch / kDotsPerInch);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDotsPerInch;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Mutable because paintEngine() is const in Qt yet must return a pointer through which the
    // painter changes the engine.
    mutable MarkRecorder m_engine;
};

} // namespace

QList<MPrintedMark> printedMarks(MPrintable& printable)
{
    TextDevice device;
    {
        // The inner scope ends the painter before the marks are read and before the device goes; a
        // painter must not outlive the device it is active on.
        QPainter painter(&device);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint pen(0, 0);
        printable.draw(&painter, pen, 0);
    }
    return device.marks();
}

QString printedText(MPrintable& printable)
{
    QString text;
    QPointF end;
    for (const MPrintedMark& mark : printedMarks(printable)) {
        if (mark.kind != MPrintedMark::kText)
            continue;
        // At a font height of 200, runs up to 40 apart are joined. The vertical test also parts a
        // run raised by more than that from its neighbour, even where the two touch.
        const double tolerance = kJoinShare * mark.fontHeight;
        if (!text.isEmpty()
            && (std::fabs(mark.start.x() - end.x()) > tolerance || std::fabs(mark.start.y() - end.y()) > tolerance))
            text += QLatin1Char(' ');
        text += mark.text;
        // Only text moves the end, so a line or path drawn between two runs does not part them.
        end = mark.end;
    }
    return text;
}
