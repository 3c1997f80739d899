#include "printedtext.h"

#include "math/mprintable.h"
#include "util/twipspainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTransform>

#include <cmath>

namespace {

// Runs nearer than this share of the font's height count as drawn one after
// the other (a coefficient and its letter sit a hair apart); a blank the
// layout writes is part of a run's text.
constexpr double kJoinShare = 0.2;
constexpr int kDeviceSize = 100000;
constexpr int kDotsPerInch = 96;
constexpr double kMillimetresPerInch = 25.4;

class TextRecorder : public QPaintEngine
{
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF start = m_transform.map(p);
        const QPointF end = m_transform.map(p + QPointF(item.width(), 0));
        const QPointF height = m_transform.map(p + QPointF(0, QFontMetricsF(item.font()).height())) - start;
        const double tolerance = kJoinShare * std::hypot(height.x(), height.y());
        if (!m_text.isEmpty()
            && (std::fabs(start.x() - m_end.x()) > tolerance || std::fabs(start.y() - m_end.y()) > tolerance))
            m_text += QLatin1Char(' ');
        m_text += item.text();
        m_end = end;
    }

    QString text() const { return m_text; }

private:
    QTransform m_transform;
    QString m_text;
    QPointF m_end;
};

class TextDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QString text() const { return m_engine.text(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return kDeviceSize;
        case PdmWidthMM:
        case PdmHeightMM:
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
    mutable TextRecorder m_engine;
};

} // namespace

QString printedText(MPrintable& printable)
{
    TextDevice device;
    {
        QPainter painter(&device);
        setUpTwipsPainter(&painter, 0, 1.0);
        MIntPoint pen(0, 0);
        printable.draw(&painter, pen, 0);
    }
    return device.text();
}
