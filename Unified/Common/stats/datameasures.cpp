#include "datameasures.h"

#include "util/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Fences of the outlier test lie this many interquartile ranges outside the quartiles.
constexpr double kOutlierFenceFactor = 1.5;
// valueGranularity's answer for a value without a granularity.
constexpr double kNoGranularity = -1;

// Two data values agree but for the noise of their computation.
bool isApproxSameValue(double a, double b)
{
    return isApproxEqual(a, b, 4);
}

// The median of the length values of a sorted list from first on; length >= 1.
double medianOfSortedRun(const QList<double>& sorted, int first, int length)
{
    const int middle = first + length / 2;
    if (length % 2 == 1)
        return sorted.at(middle);
    return (sorted.at(middle - 1) + sorted.at(middle)) / 2;
}

// Sum of the squared distances from the mean, added left to right.
double squaredDeviations(const QList<double>& data)
{
    const double mean = dataMean(data);
    double total = 0;
    for (double x : data)
        total += (mean - x) * (mean - x);
    return total;
}

// The runs of one value on a sorted list: calls visit(first value, last value,
// length) for each, in order. Each value of a run is the same value as the one
// before it, so a run may drift by chained small steps.
template <typename Visit>
void forEachRun(const QList<double>& sorted, Visit visit)
{
    int start = 0;
    for (int i = 1; i <= sorted.size(); ++i) {
        if (i == sorted.size() || !isApproxSameValue(sorted.at(i), sorted.at(i - 1))) {
            visit(sorted.at(start), sorted.at(i - 1), i - start);
            start = i;
        }
    }
}

// Removes every value of data that is the same value as x; returns how many.
int removeSameValues(QList<double>& data, double x, int from)
{
    int removed = 0;
    for (int i = from; i < data.size();) {
        if (isApproxSameValue(data.at(i), x)) {
            data.removeAt(i);
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

// Two's-complement reading of a wrapped 32-bit value.
int wrappedToInt(std::uint32_t u)
{
    return u <= std::uint32_t(INT32_MAX) ? int(u) : int(std::int64_t(u) - (std::int64_t(1) << 32));
}

int summaryValue(double measure)
{
    return roundToInt(measure * 100);
}

} // namespace

// ---- measures ---------------------------------------------------------------

double dataSum(const QList<double>& data)
{
    if (data.isEmpty())
        return kNoDataValue;
    double total = 0;
    for (double x : data)
        total += x;
    return total;
}

double dataMean(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : dataSum(data) / data.size();
}

double dataMinimum(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : *std::min_element(data.begin(), data.end());
}

double dataMaximum(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : *std::max_element(data.begin(), data.end());
}

double dataRange(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : dataMaximum(data) - dataMinimum(data);
}

double dataVariance(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : squaredDeviations(data) / data.size();
}

double dataStandardDeviation(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : std::sqrt(dataVariance(data));
}

double dataSampleVariance(const QList<double>& data)
{
    return data.size() < 2 ? kNoDataValue : squaredDeviations(data) / (data.size() - 1);
}

double dataSampleStandardDeviation(const QList<double>& data)
{
    return data.size() < 2 ? kNoDataValue : std::sqrt(dataSampleVariance(data));
}

double dataMedian(const QList<double>& data)
{
    return data.isEmpty() ? kNoDataValue : medianOfSortedRun(sortedData(data), 0, data.size());
}

double dataQuartile(const QList<double>& data, int q)
{
    if (q < 1 || q > 3)
        return kNoDataValue;
    return quartileOfSorted(q, sortedData(data));
}

double dataInterquartileRange(const QList<double>& data)
{
    return dataQuartile(data, 3) - dataQuartile(data, 1);
}

double quartileOfSorted(int q, QList<double> sorted)
{
    const int n = sorted.size();
    if (q == 2)
        return n == 0 ? kNoDataValue : medianOfSortedRun(sorted, 0, n);
    if ((q != 1 && q != 3) || n < 2)
        return kNoDataValue;
    // Each half holds n div 2 values; for odd n the middle value is in neither.
    const int half = n / 2;
    return medianOfSortedRun(sorted, q == 1 ? 0 : n - half, half);
}

double dataChangeRatio(const QList<double>& data)
{
    return data.size() < 2 ? 0 : double(dataChangeCount(data)) / (data.size() - 1);
}

double dataGranularity(const QList<double>& data)
{
    if (data.isEmpty())
        return kNoGranularity;
    double smallest = 0;
    for (int i = 0; i < data.size(); ++i) {
        const double g = valueGranularity(data.at(i));
        if (g == kNoGranularity)
            return kNoGranularity;
        if (i == 0 || g < smallest)
            smallest = g;
    }
    return smallest;
}

// ---- tests and counts -------------------------------------------------------

bool dataContains(const QList<double>& data, double x)
{
    return std::any_of(data.begin(), data.end(), [x](double v) { return isApproxSameValue(v, x); });
}

int dataCountOf(const QList<double>& data, double x)
{
    if (data.isEmpty())
        return int(kNoDataValue);
    return int(std::count_if(data.begin(), data.end(), [x](double v) { return isApproxSameValue(v, x); }));
}

bool dataAllWhole(const QList<double>& data)
{
    return std::all_of(data.begin(), data.end(), [](double v) { return isNearInteger(v, 400); });
}

int dataChangeCount(const QList<double>& data)
{
    int changes = 0;
    for (int i = 1; i < data.size(); ++i) {
        if (!isApproxSameValue(data.at(i), data.at(i - 1)))
            ++changes;
    }
    return changes;
}

// ---- lists made from the data -------------------------------------------------

QList<double> sortedData(const QList<double>& data)
{
    QList<double> copy = data;
    sortData(copy);
    return copy;
}

void sortData(QList<double>& data)
{
    std::sort(data.begin(), data.end());
}

QList<double> dataModes(const QList<double>& data)
{
    if (data.isEmpty())
        return { kNoDataValue };
    const QList<double> sorted = sortedData(data);
    int longest = 0;
    forEachRun(sorted, [&](double, double, int length) { longest = std::max(longest, length); });
    QList<double> modes;
    forEachRun(sorted, [&](double, double last, int length) {
        if (length == longest)
            modes.append(last);
    });
    return modes;
}

QList<double> dataOutliers(const QList<double>& data, bool flag, double q1, double q3)
{
    QList<double> outliers;
    if (!flag || data.size() < 3)
        return outliers;
    const double spread = q3 - q1;
    const double lowerFence = q1 - kOutlierFenceFactor * spread;
    const double upperFence = q3 + kOutlierFenceFactor * spread;
    for (double x : data) {
        if (x < lowerFence || x > upperFence)
            outliers.append(x);
    }
    return outliers;
}

QList<MValueCount> dataFrequencies(const QList<double>& data)
{
    QList<MValueCount> table;
    forEachRun(sortedData(data), [&](double first, double, int length) { table.append({ first, length }); });
    return table;
}

// ---- in-place edits -----------------------------------------------------------

int removeDuplicateData(QList<double>& data)
{
    int removed = 0;
    // Each later value is compared with the value kept at i, not with its
    // neighbour, so groups do not chain.
    for (int i = 0; i < data.size() - 1; ++i)
        removed += removeSameValues(data, data.at(i), i + 1);
    return removed;
}

int removeDataFoundIn(QList<double>& data, const QList<double>& other)
{
    int removed = 0;
    for (double x : other)
        removed += removeSameValues(data, x, 0);
    return removed;
}

void roundDataToMultiple(QList<double>& data, double step)
{
    for (double& x : data)
        x = roundToMultiple(x, step);
}

void roundDataToSignificant(QList<double>& data, int digits)
{
    for (double& x : data)
        x = roundToSignificantDigits(x, digits);
}

void scaleData(QList<double>& data, double factor)
{
    for (double& x : data)
        x *= factor;
}

// ---- summaries ------------------------------------------------------------------

void dataSummary(const QList<double>& data, int& count, int& minimum, int& maximum, int& median, int& mean,
                 int& deviation)
{
    count = data.size();
    minimum = summaryValue(dataMinimum(data));
    maximum = summaryValue(dataMaximum(data));
    median = summaryValue(dataMedian(data));
    mean = summaryValue(dataMean(data));
    deviation = summaryValue(dataStandardDeviation(data));
}

void dataSummaryPacked(const QList<double>& data, int& countAndMinimum, int& maximum, int& median, int& mean,
                       int& deviation)
{
    int count = 0;
    int minimum = 0;
    dataSummary(data, count, minimum, maximum, median, mean, deviation);
    countAndMinimum = wrappedToInt(std::uint32_t(count) * 10000u + std::uint32_t(minimum));
}

int dataFingerprint(const QList<double>& data)
{
    int parts[6];
    dataSummary(data, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    std::uint32_t print = 0;
    for (int part : parts)
        print = print * 10u + std::uint32_t(part);
    return wrappedToInt(print);
}
