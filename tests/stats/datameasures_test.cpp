/*
 * Runs statistics functions on short lists whose results can be worked out by hand, and compares
 * the doubles mostly for exact equality. The value -99 is the usual answer where a measure has no
 * value, and a table of named measures lets the empty list be put through many of them in one
 * loop. Small helpers split a frequency table into plain vectors and recompute the fingerprint in
 * wider arithmetic, so that the function under test has something independent to agree with. The
 * functions that change a list in place are checked both by their return value, where they have
 * one, and by the list they leave.
 */
#include "stats/datameasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datameasures_test {

namespace {

using Data = QList<double>;

struct NamedMeasure
{
    const char* name;
    std::function<double(const Data&)> measure;
};

const std::vector<NamedMeasure>& allMeasures()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The quartile entries need lambdas because dataQuartile takes a second argument that
    // the common signature lacks.
    static const std::vector<NamedMeasure> measures = {
        { "sum", dataSum },
        { "mean", dataMean },
        { "minimum", dataMinimum },
        { "maximum", dataMaximum },
        { "range", dataRange },
        { "variance", dataVariance },
        { "standard deviation", dataStandardDeviation },
        { "sample variance", dataSampleVariance },
        { "sample standard deviation", dataSampleStandardDeviation },
        { "median", dataMedian },
        { "quartile 1", [](const Data& d) { return dataQuartile(d, 1); } },
        { "quartile 2", [](const Data& d) { return dataQuartile(d, 2); } },
        { "quartile 3", [](const Data& d) { return dataQuartile(d, 3); } },
    };
    return measures;
}

std::vector<double> frequencyValues(const QList<MValueCount>& table)
{
    // Values and counts are pulled apart so that a test can compare a whole column with one
    // EXPECT_EQ, without needing an equality operator for MValueCount.
    std::vector<double> values;
    for (const MValueCount& entry : table)
        values.push_back(entry.value);
    return values;
}

std::vector<int> frequencyCounts(const QList<MValueCount>& table)
{
    std::vector<int> counts;
    for (const MValueCount& entry : table)
        counts.push_back(entry.count);
    return counts;
}

// The fingerprint formula in 64 bits, reduced to 32 bits afterwards.
int expectedFingerprint(const Data& d)
{
    int s[6];
    dataSummary(d, s[0], s[1], s[2], s[3], s[4], s[5]);
    // Each factor is widened before it is multiplied; an int product would overflow first and the
    // wider sum would come too late. For { 1, 2, 3 } the sum is 300000 + 1000000 + 300000 + 20000
    // + 2000 + 82 = 1622082.
    const std::int64_t wide = std::int64_t(s[0]) * 100000 + std::int64_t(s[1]) * 10000 + std::int64_t(s[2]) * 1000 +
                              std::int64_t(s[3]) * 100 + std::int64_t(s[4]) * 10 + s[5];
    return int(std::int32_t(std::uint32_t(std::uint64_t(wide) & 0xffffffffu)));
}

} // namespace

TEST(DataMeasuresTest, EmptyListHasNoValues)
{
    const Data empty;
    for (const NamedMeasure& m : allMeasures())
        EXPECT_EQ(m.measure(empty), -99) << m.name;
    EXPECT_EQ(dataInterquartileRange(empty), 0);
    // Counting in an empty list gives the no-value result, not 0, so a caller cannot take the
    // return as a plain count.
    EXPECT_EQ(dataCountOf(empty, 0), -99);
    EXPECT_FALSE(dataContains(empty, -99));
    EXPECT_TRUE(dataAllWhole(empty));
    EXPECT_EQ(dataChangeCount(empty), 0);
    EXPECT_EQ(dataChangeRatio(empty), 0);
    EXPECT_EQ(dataGranularity(empty), -1);
    // The modes of an empty list are a list holding the single entry -99, while frequencies and
    // outliers come back truly empty.
    EXPECT_EQ(dataModes(empty), Data({ -99 }));
    EXPECT_TRUE(dataFrequencies(empty).isEmpty());
    EXPECT_TRUE(dataOutliers(empty, true, 0, 0).isEmpty());
    // The count adds nothing and the other five parts are -9900 each: -9900 * 11111 = -109998900.
    EXPECT_EQ(dataFingerprint(empty), -109998900);

    int s[6];
    dataSummary(empty, s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_EQ(std::vector<int>(s, s + 6), std::vector<int>({ 0, -9900, -9900, -9900, -9900, -9900 }));
}

TEST(DataMeasuresTest, SingleValue)
{
    const Data one = { 4.5 };
    // The population forms divide by the number of values and give 0 here. The sample forms would
    // divide by 1 - 1 = 0, so they answer -99 instead.
    EXPECT_EQ(dataVariance(one), 0);
    EXPECT_EQ(dataStandardDeviation(one), 0);
    EXPECT_EQ(dataSampleVariance(one), -99);
    EXPECT_EQ(dataSampleStandardDeviation(one), -99);
    EXPECT_EQ(dataMedian(one), 4.5);
    // With the middle value left out, both halves of a single value are empty, so only the second
    // quartile exists. The interquartile range is nevertheless 0, not -99.
    EXPECT_EQ(dataQuartile(one, 1), -99);
    EXPECT_EQ(dataQuartile(one, 2), 4.5);
    EXPECT_EQ(dataQuartile(one, 3), -99);
    EXPECT_EQ(dataInterquartileRange(one), 0);
    EXPECT_EQ(dataModes(one), Data({ 4.5 }));
    const QList<MValueCount> table = dataFrequencies(one);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.at(0).value, 4.5);
    EXPECT_EQ(table.at(0).count, 1);
    EXPECT_EQ(dataChangeRatio(one), 0);
}

TEST(DataMeasuresTest, CentreAndSpread)
{
    // Unsorted on purpose: the measures sort copies and leave the list alone.
    const Data d = { 9, 4, 2, 5, 4, 7, 4, 5 };
    const Data before = d;
    // The squared distances from the mean 5 add up to 32: divided by 8 values this gives the
    // variance 4, divided by 7 the sample variance. Sorted, the two middle values are 4 and 5,
    // hence the median 4.5.
    EXPECT_EQ(dataSum(d), 40);
    EXPECT_EQ(dataMean(d), 5);
    EXPECT_EQ(dataMinimum(d), 2);
    EXPECT_EQ(dataMaximum(d), 9);
    EXPECT_EQ(dataRange(d), 7);
    EXPECT_EQ(dataVariance(d), 4);
    EXPECT_EQ(dataStandardDeviation(d), 2);
    EXPECT_DOUBLE_EQ(dataSampleVariance(d), 32.0 / 7);
    EXPECT_DOUBLE_EQ(dataSampleStandardDeviation(d), std::sqrt(32.0 / 7));
    EXPECT_EQ(dataMedian(d), 4.5);
    EXPECT_EQ(dataMedian({ 3, 1, 2 }), 2);
    EXPECT_EQ(d, before);
}

TEST(DataMeasuresTest, QuartilesLeaveTheMiddleValueOut)
{
    struct Case
    {
        Data data;
        double q1, q2, q3;
    };
    // Seven values drop the 4 and take the medians of 1, 2, 3 and 5, 6, 7. Eight values drop
    // nothing, so the halves 1 to 4 and 5 to 8 give 2.5 and 6.5. The second row is the first one
    // shuffled and must give the same.
    const Case cases[] = {
        { { 1, 2, 3, 4, 5, 6, 7 }, 2, 4, 6 },
        { { 7, 1, 6, 2, 5, 3, 4 }, 2, 4, 6 },
        { { 1, 2, 3, 4, 5, 6, 7, 8 }, 2.5, 4.5, 6.5 },
        { { 1, 2 }, 1, 1.5, 2 },
        { { 1, 2, 3 }, 1, 2, 3 },
        { { 1, 2, 3, 4, 5 }, 1.5, 3, 4.5 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataQuartile(c.data, 1), c.q1);
        EXPECT_EQ(dataQuartile(c.data, 2), c.q2);
        EXPECT_EQ(dataQuartile(c.data, 3), c.q3);
        EXPECT_EQ(dataInterquartileRange(c.data), c.q3 - c.q1);
    }
    for (int q : { 0, 4, -1 })
        EXPECT_EQ(dataQuartile({ 1, 2, 3 }, q), -99) << q;
}

TEST(DataMeasuresTest, QuartileOfSortedTrustsTheOrderItIsGiven)
{
    // Given unsorted, the rule reads positions as they are.
    EXPECT_EQ(quartileOfSorted(1, { 3, 1, 2 }), 3);
    EXPECT_EQ(quartileOfSorted(3, { 3, 1, 2 }), 2);
    EXPECT_EQ(quartileOfSorted(2, { 1, 2, 3, 4 }), 2.5);
    EXPECT_EQ(quartileOfSorted(1, { 5 }), -99);
    EXPECT_EQ(quartileOfSorted(2, {}), -99);
    EXPECT_EQ(quartileOfSorted(5, { 1, 2, 3 }), -99);
}

TEST(DataMeasuresTest, ModesAndFrequencies)
{
    // Tied values are all modes and come out in ascending order, not in order of appearance; when
    // no value repeats, each one is a mode.
    EXPECT_EQ(dataModes({ 3, 1, 3, 2, 1 }), Data({ 1, 3 }));
    EXPECT_EQ(dataModes({ 1, 2, 3 }), Data({ 1, 2, 3 }));
    EXPECT_EQ(dataModes({ 2, 5, 5, 1 }), Data({ 5 }));

    const QList<MValueCount> table = dataFrequencies({ 3, 1, 3, 2, 1 });
    EXPECT_EQ(frequencyValues(table), std::vector<double>({ 1, 2, 3 }));
    EXPECT_EQ(frequencyCounts(table), std::vector<int>({ 2, 1, 2 }));
}

TEST(DataMeasuresTest, ValuesCloserThanTheToleranceAreOneValue)
{
    // Doubles near 1 lie about 2.2e-16 apart, so this is a distinct number, yet inside the
    // tolerance. The list comparisons below are exact and therefore show which member stands for
    // the group: the larger for modes, the smaller for frequencies.
    const double nearOne = 1 + 5e-14;
    EXPECT_EQ(dataModes({ 1, nearOne, 2 }), Data({ nearOne }));
    const QList<MValueCount> table = dataFrequencies({ nearOne, 2, 1 });
    EXPECT_EQ(frequencyValues(table), std::vector<double>({ 1, 2 }));
    EXPECT_EQ(frequencyCounts(table), std::vector<int>({ 2, 1 }));
    EXPECT_EQ(dataCountOf({ 1, nearOne, 2 }, 1), 2);
    EXPECT_TRUE(dataContains({ nearOne }, 1));
    Data d = { 1, nearOne, 2 };
    EXPECT_EQ(removeDuplicateData(d), 1);
    EXPECT_EQ(dataChangeCount({ 1, nearOne, 1 }), 0);

    // 1.0000001 is another value.
    EXPECT_EQ(dataModes({ 1, 1.0000001 }), Data({ 1, 1.0000001 }));
    EXPECT_EQ(dataCountOf({ 1, 1.0000001 }, 1), 1);
    EXPECT_FALSE(dataContains({ 1.0000001 }, 1));
    EXPECT_EQ(dataChangeCount({ 1, 1.0000001 }), 1);
}

TEST(DataMeasuresTest, ChangeCountFollowsListOrder)
{
    // A change is a neighbouring pair that differs, and the ratio divides by the number of pairs:
    // five values have four pairs, so one change gives 0.25.
    EXPECT_EQ(dataChangeCount({ 1, 1, 2, 2, 2 }), 1);
    EXPECT_EQ(dataChangeRatio({ 1, 1, 2, 2, 2 }), 0.25);
    EXPECT_EQ(dataChangeCount({ 1, 2, 1 }), 2);
    EXPECT_EQ(dataChangeRatio({ 1, 2, 1 }), 1);
}

TEST(DataMeasuresTest, OutliersLieStrictlyOutsideTheFences)
{
    // q1 = 2 and q3 = 6 put the fences at -4 and 12.
    const Data d = { 12.5, -4, 5, 12, -4.5 };
    // Values equal to a fence, -4 and 12, are not reported, and the result keeps the order of the
    // list.
    EXPECT_EQ(dataOutliers(d, true, 2, 6), Data({ 12.5, -4.5 }));
    EXPECT_TRUE(dataOutliers(d, false, 2, 6).isEmpty());
    EXPECT_TRUE(dataOutliers({ -100, 100 }, true, 2, 6).isEmpty());
}

TEST(DataMeasuresTest, Granularity)
{
    struct Case
    {
        Data data;
        double granularity;
    };
    // This is no common divisor, as 20 and 25 give 20. A value such as 2.35 makes the result -1
    // even beside a 3, while a 0 beside 2.5 has no influence; zeros alone give 1e7.
    const Case cases[] = {
        { { 20, 25 }, 20 }, { { 2.5, 3 }, 0.5 }, { { 0.3 }, 0.1 },  { { 2.35 }, -1 },
        { { 0, 0 }, 1e7 },  { { 0, 2.5 }, 0.5 }, { { 3, 2.35 }, -1 }, { { 40, 0.25 }, 0.25 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataGranularity(c.data), c.granularity) << c.data.size();
}

TEST(DataMeasuresTest, WholeNumbers)
{
    EXPECT_TRUE(dataAllWhole({ 1, -3, 2.0000000000001 }));
    EXPECT_FALSE(dataAllWhole({ 1, 1.5 }));
}

TEST(DataMeasuresTest, RemovingDuplicatesKeepsTheFirstOfEachGroup)
{
    Data d = { 2, 1, 2, 3, 1 };
    // The return value is the number of entries removed, and the survivors keep their order.
    EXPECT_EQ(removeDuplicateData(d), 2);
    EXPECT_EQ(d, Data({ 2, 1, 3 }));

    // Each value is compared with the kept one, not with its neighbour: the
    // third value is too far from the first to go, though close to the second.
    const double step = 0.6e-13;
    Data chain = { 1, 1 + step, 1 + 2 * step };
    EXPECT_EQ(removeDuplicateData(chain), 1);
    EXPECT_EQ(chain, Data({ 1, 1 + 2 * step }));

    Data other = { 1, 2, 3, 1 };
    EXPECT_EQ(removeDataFoundIn(other, { 1, 3 }), 3);
    EXPECT_EQ(other, Data({ 2 }));
}

TEST(DataMeasuresTest, InPlaceRounding)
{
    // Halves go away from zero: -1.25 / 0.5 = -2.5 becomes -3 and so -1.5, and 0.75 / 0.5 = 1.5
    // becomes 2 and so 1.
    Data d = { 1.24, -1.25, 2.5, 0.75 };
    roundDataToMultiple(d, 0.5);
    EXPECT_EQ(d, Data({ 1, -1.5, 2.5, 1 }));

    // Zero has no leading digit to count from and must come through as 0.
    Data s = { 1234.5, 0, -0.012345 };
    roundDataToSignificant(s, 2);
    ASSERT_EQ(s.size(), 3);
    EXPECT_DOUBLE_EQ(s.at(0), 1200);
    EXPECT_EQ(s.at(1), 0);
    EXPECT_DOUBLE_EQ(s.at(2), -0.012);

    Data k = { 1, -2 };
    scaleData(k, 2.5);
    EXPECT_EQ(k, Data({ 2.5, -5 }));
}

TEST(DataMeasuresTest, SummariesAndFingerprint)
{
    const Data d = { 1, 2, 3 };
    int s[6];
    dataSummary(d, s[0], s[1], s[2], s[3], s[4], s[5]);
    // Apart from the count, the parts are in hundredths. The last is the population deviation,
    // sqrt(2 / 3) = 0.816, hence 82; the sample form would give 100.
    EXPECT_EQ(std::vector<int>(s, s + 6), std::vector<int>({ 3, 100, 300, 200, 200, 82 }));
    int p[5];
    dataSummaryPacked(d, p[0], p[1], p[2], p[3], p[4]);
    // The packed form joins count and minimum in one number: 3 * 10000 + 100 = 30100.
    EXPECT_EQ(std::vector<int>(p, p + 5), std::vector<int>({ 30100, 300, 200, 200, 82 }));
    EXPECT_EQ(dataFingerprint(d), 1622082);

    // Halves round away from zero, also below zero.
    dataSummary({ -0.125, -0.375 }, s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_EQ(s[1], -38);
    EXPECT_EQ(s[2], -13);
}

TEST(DataMeasuresTest, FingerprintWrapsInThirtyTwoBits)
{
    // {1e6}: 100000 + 1e8 * 11110 = 1111000100000, far outside the int range.
    EXPECT_EQ(dataFingerprint({ 1e6 }), -1396429664);
    // The first two lists push the sum beyond the int range, below and above zero; the last keeps
    // a negative sum inside it.
    for (const Data& d : { Data{ -3e5, 7e5, 12 }, Data{ 21474.83, 0.01 }, Data{ -5, -1 } })
        EXPECT_EQ(dataFingerprint(d), expectedFingerprint(d));
}

}  // namespace datameasures_test
