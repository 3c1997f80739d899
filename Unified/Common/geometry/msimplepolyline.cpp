// The simple polyline: equality either way round, painting from its kept
// point array, bounds and record (version 1; the array is not stored).

#include "msimplepolyline.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>

// Draws an inherited list of points as an open chain through a buffer that is kept between paints.
// The buffer is scratch space: paint refills the part it needs from the points, so copying,
// equality and the record leave it out.
M_IMPLEMENT_SERIAL(MSimplePolyLine, CObject, 1)

namespace {

constexpr int kPolyLineVersion = 1;

} // namespace

MSimplePolyLine::MSimplePolyLine(const CString& name) : MPointListElement(name) {}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other) : MPointListElement(CString())
{
    copyPointsFrom(other);
}

bool MSimplePolyLine::isEqual(const MSimplePolyLine& other) const
{
    // The count test comes first, so the length passed on is valid for both lists.
    return m_points.size() == other.m_points.size() && pointsEqualEitherWay(m_points, other.m_points, m_points.size());
}

MIntPoint MSimplePolyLine::paint(QPainter* painter, const MIntPoint& origin, int measure)
{
    const int n = m_points.size();
    if (!measure && n > 1) {
        if (m_pointCache.size() < size_t(n))
            m_pointCache.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            m_pointCache[size_t(i)] = placedPoint(i, origin);
        MScopedPainterState state(painter);
        painter->setPen(style().buildPen());
        painter->setBrush(Qt::NoBrush);
        // The buffer does not shrink, so n, not its size, must set the length: after a chain of 5
        // points is cut to 3, the last two entries are stale.
        painter->drawPolyline(m_pointCache.data(), n);
    }
    return size();
}

bool MSimplePolyLine::getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int) const
{
    return pointBounds(ox, oy, xMin, xMax, yMin, yMax);
}

void MSimplePolyLine::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt32(kPolyLineVersion);
    } else {
        qint32 version = 0;
        ar.readInt32(version);
        if (version > kPolyLineVersion)
            throwLoadingFutureVersion();
    }
    // This one call serves both directions and must stay after the version, which is where loading
    // expects the points.
    serializePoints(ar);
}
