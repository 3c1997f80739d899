#include "mlinethicknesspreview_standin.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The sample plane: x from -8 to 8, y from 0 to 8, twice as high as wide.
constexpr double kMinX = -8.0;
constexpr double kMaxX = 8.0;
constexpr double kMaxY = 8.0;
constexpr double kHeightPerWidth = 2.0;
constexpr double kSamplingStep = 0.01;
// Pen widths in pixels before the factor.
constexpr double kGridPen = 1.0;
constexpr double kCurvePen = 2.0;
// The picture's own size before the margins.
constexpr int kPictureWidth = 60;

double sampleCurve(double x)
{
    return std::exp(2.0 / (1.0 + x * x));
}

} // namespace

MLineThicknessPreview::MLineThicknessPreview(QWidget* parent)
    : QWidget(parent)
    , m_margin(50)
    , m_lineScale(1.0)
{
}

void MLineThicknessPreview::setMargin(int pixels)
{
    m_margin = pixels;
    updateGeometry();
}

void MLineThicknessPreview::setLineScale(double scale)
{
    m_lineScale = scale;
    update();
}

QSize MLineThicknessPreview::sizeHint() const
{
    return QSize(kPictureWidth + 2 * m_margin, int(kPictureWidth * kHeightPerWidth) + 2 * m_margin);
}

void MLineThicknessPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    // The plane, as large as fits inside the margins at its own proportions.
    const QRectF room = QRectF(rect()).adjusted(m_margin, m_margin, -m_margin, -m_margin);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    double width = room.width();
    double height = width * kHeightPerWidth;
    if (height > room.height()) {
        height = room.height();
        width = height / kHeightPerWidth;
    }
    const QRectF plane(room.center().x() - width / 2, room.center().y() - height / 2, width, height);
    const double unitX = width / (kMaxX - kMinX);
    const double unitY = height / kMaxY;
    auto toWidget = [&](double x, double y) {
        return QPointF(plane.left() + (x - kMinX) * unitX, plane.bottom() - y * unitY);
    };

    painter.setPen(QPen(QColor(200, 200, 200), kGridPen * m_lineScale));
    for (double x = kMinX; x <= kMaxX; x += 1.0)
        painter.drawLine(toWidget(x, 0.0), toWidget(x, kMaxY));
    for (double y = 0.0; y <= kMaxY; y += 1.0)
        painter.drawLine(toWidget(kMinX, y), toWidget(kMaxX, y));

    // The asymptote y = 1 in the second colour, the curve in the first.
    painter.setPen(QPen(QColor(0, 0, 255), kGridPen * m_lineScale, Qt::DashLine));
    painter.drawLine(toWidget(kMinX, 1.0), toWidget(kMaxX, 1.0));
    QPainterPath curve(toWidget(kMinX, sampleCurve(kMinX)));
    const int steps = int((kMaxX - kMinX) / kSamplingStep);
    for (int i = 1; i <= steps; ++i) {
        const double x = kMinX + i * kSamplingStep;
        curve.lineTo(toWidget(x, sampleCurve(x)));
    }
    painter.setPen(QPen(QColor(0, 170, 0), kCurvePen * m_lineScale));
    painter.setClipRect(plane);
    painter.drawPath(curve);
}
