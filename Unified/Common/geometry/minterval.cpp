// Intervals: construction from ends and from inequalities, intersection and
// the record (version 1).

#include "minterval.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/minequality.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MInterval, CObject, 1)

namespace {

constexpr int kIntervalVersion = 1;
constexpr double kApproxFactor = 4;

} // namespace

MInterval::MInterval()
{
    setEmptyMarker();
}

MInterval::MInterval(int lowClosed, double low, double high, int highClosed)
{
    if (high >= low) {
        m_low = low;
        m_high = high;
        m_lowClosed = lowClosed;
        m_highClosed = highClosed;
    } else {
        setEmptyMarker();
    }
}

MInterval::MInterval(const MInequality& inequality)
{
    setEmptyMarker();
    MInequality solved;
    if (!inequality.solve(solved))
        return;
    double v = 0;
    if (!solved.rightSide().evaluate(&v) || !std::isfinite(v))
        return;
    switch (solved.relation()) {
    case kRelationGreater:
        *this = MInterval(0, v, kIntervalUnboundedHigh, 0);
        break;
    case kRelationGreaterOrEqual:
        *this = MInterval(1, v, kIntervalUnboundedHigh, 0);
        break;
    case kRelationLess:
        *this = MInterval(0, kIntervalUnboundedLow, v, 0);
        break;
    default:
        *this = MInterval(0, kIntervalUnboundedLow, v, 1);
        break;
    }
}

MInterval::MInterval(const MInterval& other)
    : CObject(), m_high(other.m_high), m_low(other.m_low), m_highClosed(other.m_highClosed),
      m_lowClosed(other.m_lowClosed)
{
}

MInterval& MInterval::operator=(const MInterval& other)
{
    m_high = other.m_high;
    m_low = other.m_low;
    m_highClosed = other.m_highClosed;
    m_lowClosed = other.m_lowClosed;
    return *this;
}

MInterval::~MInterval() = default;

void MInterval::setEmptyMarker()
{
    m_low = kIntervalEmptyMarkerValue;
    m_high = kIntervalEmptyMarkerValue;
    m_lowClosed = 0;
    m_highClosed = 0;
}

void MInterval::getEnds(int& lowClosed, double& low, double& high, int& highClosed) const
{
    lowClosed = m_lowClosed;
    low = m_low;
    high = m_high;
    highClosed = m_highClosed;
}

bool MInterval::isLowUnbounded() const
{
    return isApproxEqual(m_low, kIntervalUnboundedLow, kApproxFactor);
}

bool MInterval::isHighUnbounded() const
{
    return isApproxEqual(m_high, kIntervalUnboundedHigh, kApproxFactor);
}

bool MInterval::isEmptyMarker() const
{
    return m_low == kIntervalEmptyMarkerValue && m_high == kIntervalEmptyMarkerValue && !m_lowClosed
        && !m_highClosed;
}

bool MInterval::isEqual(const MInterval& other) const
{
    return m_low == other.m_low && m_high == other.m_high && (m_lowClosed != 0) == (other.m_lowClosed != 0)
        && (m_highClosed != 0) == (other.m_highClosed != 0);
}

MInterval MInterval::intersect(const MInterval& other) const
{
    if (other.m_low > m_high || m_low > other.m_high)
        return MInterval();
    int lowClosed = 0;
    double low = 0;
    if (m_low > other.m_low) {
        low = m_low;
        lowClosed = m_lowClosed != 0;
    } else if (other.m_low > m_low) {
        low = other.m_low;
        lowClosed = other.m_lowClosed != 0;
    } else {
        low = m_low;
        lowClosed = m_lowClosed && other.m_lowClosed;
    }
    int highClosed = 0;
    double high = 0;
    if (m_high < other.m_high) {
        high = m_high;
        highClosed = m_highClosed != 0;
    } else if (other.m_high < m_high) {
        high = other.m_high;
        highClosed = other.m_highClosed != 0;
    } else {
        high = m_high;
        highClosed = m_highClosed && other.m_highClosed;
    }
    // Two intervals that only touch where both are open share no number; a
    // one-point interval open at both ends would paint as a lone ring.
    if (low == high && !lowClosed && !highClosed)
        return MInterval();
    return MInterval(lowClosed, low, high, highClosed);
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kIntervalVersion);
        ar.writeDouble(m_low);
        ar.writeDouble(m_high);
        ar.writeInt32(m_lowClosed);
        ar.writeInt32(m_highClosed);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kIntervalVersion)
        throwLoadingFutureVersion();
    double low = 0;
    double high = 0;
    qint32 lowClosed = 0;
    qint32 highClosed = 0;
    ar.readDouble(low);
    ar.readDouble(high);
    ar.readInt32(lowClosed);
    ar.readInt32(highClosed);
    // No interval the program makes has these ends; a damaged one would
    // reach the painters' integer arithmetic.
    if (!std::isfinite(low) || !std::isfinite(high) || high < low)
        throw MArchiveException(QStringLiteral("A stored interval has ends that are not numbers in order"));
    m_low = low;
    m_high = high;
    m_lowClosed = lowClosed;
    m_highClosed = highClosed;
}
