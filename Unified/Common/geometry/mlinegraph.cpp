// The number line's data: range and length setters, interval lists, the
// range fitting, the page mapping and the record (version 1).

#include "mlinegraph.h"

#include "geometry/graphticks.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/ownedobjectlist.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/twipspainter.h"

#include <climits>
#include <cmath>

// Holds an integer range, a length in inches and a list of owned intervals, and turns values into
// page positions for the painting code. The setters refuse bad input but the constructor does not,
// so isDrawable decides whether the painters may divide by the range. Intervals are copied on the
// way in and deleted by the line that holds them. The mapping methods read the range and length on
// each call, so a changed range needs no further update.
M_IMPLEMENT_SERIAL(MLineGraph, CObject, 1)

namespace {

constexpr int kLineGraphVersion = 1;
constexpr int kDefaultMin = -10;
constexpr int kDefaultMax = 10;
constexpr double kDefaultLength = 2.0;
// Space before min and after max, in page units.
constexpr double kLineMargin = 250;

} // namespace

MLineGraph::MLineGraph() : MLineGraph(kDefaultMin, kDefaultMax, kDefaultLength) {}

MLineGraph::MLineGraph(int min, int max, double length)
    : m_min(min), m_max(max), m_length(length), m_colorMode(kLineGraphNormal)
{
}

MLineGraph::MLineGraph(const MLineGraph& other) : MLineGraph()
{
    assign(other);
}

MLineGraph::~MLineGraph()
{
    deleteAllIntervals();
}

void MLineGraph::assign(const MLineGraph& other)
{
    // Without this check, assigning a line to itself would delete its intervals before copying
    // them.
    if (this == &other)
        return;
    deleteAllIntervals();
    m_min = other.m_min;
    m_max = other.m_max;
    m_length = other.m_length;
    m_colorMode = other.m_colorMode;
    copyIntervals(other);
}

int MLineGraph::setRange(int min, int max)
{
    // The negated comparison refuses a NaN length too. A bad length given to the constructor
    // blocks this setter until setLength replaces it.
    if (min >= max || !(m_length > 0))
        return 0;
    m_min = min;
    m_max = max;
    return 1;
}

int MLineGraph::setLength(double length)
{
    if (!(length > 0))
        return 0;
    m_length = length;
    return 1;
}

int MLineGraph::setRangeAndLength(int min, int max, double length)
{
    if (min >= max || !(length > 0))
        return 0;
    m_min = min;
    m_max = max;
    m_length = length;
    return 1;
}

void MLineGraph::addInterval(const MInterval& interval)
{
    m_intervals.append(new MInterval(interval));
}

void MLineGraph::deleteAllIntervals()
{
    qDeleteAll(m_intervals);
    m_intervals.clear();
}

void MLineGraph::copyIntervals(const MLineGraph& other)
{
    // A copy of the list first, so that copying a line into itself ends.
    const QList<MInterval*> source = other.m_intervals;
    for (const MInterval* interval : source)
        addInterval(*interval);
}

// Order does not matter: an interval here is looked up in the whole of the other list.
int MLineGraph::hasSameIntervals(const MLineGraph& other) const
{
    if (m_intervals.size() != other.m_intervals.size())
        return 0;
    for (const MInterval* mine : m_intervals) {
        bool found = false;
        for (const MInterval* theirs : other.m_intervals) {
            if (mine->isEqual(*theirs)) {
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
    }
    return 1;
}

// Adds exactly the missing span, r of it below min and the rest above max. For 0 to 4 and a
// minSpan of 10, missing is 6, and an r of 2 gives -2 to 8. A result that does not fit int leaves
// the range as it was.
void MLineGraph::widenRange(int minSpan)
{
    const qint64 span = qint64(m_max) - m_min;
    if (span >= minSpan)
        return;
    const qint64 missing = qint64(minSpan) - span;
    // randomInt works in int; spans that need more are widened evenly.
    const qint64 r = missing <= INT_MAX ? randomInt(0, int(missing)) : missing / 2;
    const qint64 newMin = qint64(m_min) - r;
    const qint64 newMax = qint64(m_max) + (missing - r);
    if (newMin < INT_MIN || newMax > INT_MAX)
        return;
    m_min = int(newMin);
    m_max = int(newMax);
}

void MLineGraph::fitRangeToIntervals(int margin)
{
    bool hasLow = false;
    bool hasHigh = false;
    double lowest = 0;
    double highest = 0;
    for (const MInterval* interval : m_intervals) {
        if (!interval->isLowUnbounded() && (!hasLow || interval->low() < lowest)) {
            lowest = interval->low();
            hasLow = true;
        }
        if (!interval->isHighUnbounded() && (!hasHigh || interval->high() > highest)) {
            highest = interval->high();
            hasHigh = true;
        }
    }
    // Both range ends are checked against each extreme, which matters when only one is bounded.
    // With -10 to 10, margin 2 and one interval from 15 upwards, min stays and max becomes 17.
    // Rounding goes outward, so a fractional end keeps at least the margin.
    for (int i = 0; i < 2; ++i) {
        const bool has = i == 0 ? hasLow : hasHigh;
        const double e = i == 0 ? lowest : highest;
        if (!has)
            continue;
        if (m_min > e - margin)
            m_min = floorToInt(e - margin);
        if (m_max < e + margin)
            m_max = ceilToInt(e + margin);
    }
}

double MLineGraph::toPageX(double value) const
{
    const double pageLength = m_length * kTwipsPerInch;
    const double r = (value - m_min) * pageLength / (double(m_max) - m_min) + kLineMargin;
    if (r < kLineMargin)
        return 0;
    if (r > pageLength + kLineMargin + 1)
        return pageLength + 2 * kLineMargin + 1;
    return r;
}

int MLineGraph::lengthToPage(int units) const
{
    const double pageLength = m_length * kTwipsPerInch;
    return roundToInt(pageLength * units / (double(m_max) - m_min));
}

int MLineGraph::labelStep() const
{
    return axisTickStep(m_length, double(m_max) - m_min);
}

bool MLineGraph::isDrawable() const
{
    return m_min < m_max && m_length > 0 && m_length <= kMaxLength;
}

void MLineGraph::tickRange(int step, qint64& first, qint64& last) const
{
    // Integer division cuts toward zero, so the multiple can fall outside the range. For step 2, a
    // min of 7 gives 6 and moves up to 8, while -7 gives -6 and stays; max mirrors this.
    first = qint64(m_min) / step * step;
    if (first < m_min)
        first += step;
    last = qint64(m_max) / step * step;
    if (last > m_max)
        last -= step;
}

bool MLineGraph::canWriteMarkup(int) const
{
    return false;
}

void MLineGraph::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kLineGraphVersion);
        ar.writeInt32(m_min);
        ar.writeInt32(m_max);
        ar.writeDouble(m_length);
        ar.writeInt32(m_colorMode);
        storeOwnedObjects(ar, m_intervals);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kLineGraphVersion)
        throwLoadingFutureVersion();
    qint32 min = 0;
    qint32 max = 0;
    double length = 0;
    qint32 colorMode = 0;
    ar.readInt32(min);
    ar.readInt32(max);
    ar.readDouble(length);
    ar.readInt32(colorMode);
    if (min >= max || !(length > 0) || length > kMaxLength)
        throw MArchiveException(QStringLiteral("A stored number line has an empty range or an unusable length"));
    // The line changes only after everything is read and checked, so a record refused above leaves
    // it intact. The loaded pointers are taken over without copying.
    QList<MInterval*> loaded;
    loadOwnedObjects(ar, loaded);
    deleteAllIntervals();
    m_min = min;
    m_max = max;
    m_length = length;
    m_colorMode = colorMode;
    m_intervals = loaded;
}
