#pragma once

// Measures, tests, sorted copies, in-place edits and summaries on data lists.
//
// A data list is a QList<double> in insertion order; nothing is sorted unless
// an operation says so, and every operation that needs order works on a
// sorted copy. A measure without a value answers kNoDataValue (-99), an
// ordinary double: a caller that must tell a real -99 from a missing value
// tests the count first. Two values are "the same value" when
// isApproxEqual(a, b, 4) holds; a value is whole when isNearInteger(v, 400)
// holds.
//
// Nothing here keeps state, so any thread may use these on lists it owns.

#include <QList>

// The result of a measure that has no value.
constexpr double kNoDataValue = -99;

// One entry of a frequency table: a value and how often it occurs (>= 1).
struct MValueCount
{
    double value = 0;
    int count = 0;
};

// Measures of centre and spread; kNoDataValue for an empty list (the sample
// variance and deviation also for a single value).
double dataSum(const QList<double>& data);
double dataMean(const QList<double>& data);
double dataMinimum(const QList<double>& data);
double dataMaximum(const QList<double>& data);
double dataRange(const QList<double>& data);
double dataVariance(const QList<double>& data);
double dataStandardDeviation(const QList<double>& data);
double dataSampleVariance(const QList<double>& data);
double dataSampleStandardDeviation(const QList<double>& data);
double dataMedian(const QList<double>& data);
// Quartile q (1, 2 or 3); the middle value is left out of both halves when the
// count is odd. kNoDataValue for another q, for q 1 and 3 with fewer than two
// values and for q 2 on an empty list.
double dataQuartile(const QList<double>& data, int q);
// Q3 - Q1; with fewer than two values both are -99, so the range is 0.
double dataInterquartileRange(const QList<double>& data);
// The quartile rule on a list the caller has already sorted. kNoDataValue
// for a q other than 1, 2 or 3 and for a list too short for the quartile.
double quartileOfSorted(int q, QList<double> sorted);
// dataChangeCount / (n - 1); 0 for fewer than two values.
double dataChangeRatio(const QList<double>& data);
// The smallest valueGranularity of the values; -1 for an empty list or as
// soon as one value has none.
double dataGranularity(const QList<double>& data);

// Tests and counts.
bool dataContains(const QList<double>& data, double x);
// How many values are the same value as x; -99 for an empty list.
int dataCountOf(const QList<double>& data, double x);
// True when every value is whole (also for an empty list).
bool dataAllWhole(const QList<double>& data);
// How many values (in list order) differ from the value just before them.
int dataChangeCount(const QList<double>& data);

// Lists made from the data.
QList<double> sortedData(const QList<double>& data);
void sortData(QList<double>& data);
// The modes in ascending order; every value when none repeats; {-99} for an
// empty list.
QList<double> dataModes(const QList<double>& data);
// The values strictly outside q1 - 1.5 IQR .. q3 + 1.5 IQR, in list order;
// empty when the flag is false or the list has fewer than three values.
QList<double> dataOutliers(const QList<double>& data, bool flag, double q1, double q3);
// One entry per distinct value, ascending.
QList<MValueCount> dataFrequencies(const QList<double>& data);

// In-place edits.
// Removes every value that is the same value as an earlier remaining one;
// returns how many went.
int removeDuplicateData(QList<double>& data);
// Removes every value that is the same value as some value of other; returns
// how many went.
int removeDataFoundIn(QList<double>& data, const QList<double>& other);
void roundDataToMultiple(QList<double>& data, double step);
// A value of 0 stays 0.
void roundDataToSignificant(QList<double>& data, int digits);
void scaleData(QList<double>& data, double factor);

// Summaries. The six values are the count and the minimum, maximum, median,
// mean and population standard deviation, each times 100 and rounded half
// away from zero (a missing measure enters as -9900).
void dataSummary(const QList<double>& data, int& count, int& minimum, int& maximum, int& median, int& mean,
                 int& deviation);
// The same six values in five: count * 10000 + minimum comes first.
void dataSummaryPacked(const QList<double>& data, int& countAndMinimum, int& maximum, int& median, int& mean,
                       int& deviation);
// ((((count 10 + min) 10 + max) 10 + median) 10 + mean) 10 + deviation over
// the summary values, wrapping silently in 32 bits: an identifier, not a
// quantity.
int dataFingerprint(const QList<double>& data);
