// The synthetic data sets: every set's texts, and 10,000 values of each
// checked against the grid or value rule it is built from, its range and the
// exact count; the fixed World Series list checked value by value.

#include "stats/mrealworlddata.h"

#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <functional>
#include <set>

namespace mrealworlddata_synthetic_test {

namespace {

constexpr int kDraws = 10000;

struct SyntheticCase
{
    int id;
    const char* title;
    const char* itemLabel;
    const char* valueLabel;
    const char* chartTitle;
    const char* altChartTitle;
    double low;   // smallest value the rule allows
    double high;  // largest value the rule allows
    double step;  // every value is a whole multiple of it
    // A further rule a value must meet (null: none).
    std::function<bool(double)> also;
};

// The tolerance applies to the quotient because steps such as 0.1 and 0.2 have no exact binary
// form. 15.3 / 0.1 may land a hair beside 153 and still passes, while 15.35 gives about 153.5,
// half a step from a whole number, and fails. The step must not be zero.
bool isMultiple(double value, double step)
{
    const double units = value / step;
    return std::fabs(units - std::round(units)) < 1e-6;
}

const std::vector<SyntheticCase>& syntheticCases()
{
    // Built once, on the first call, and then shared by reference. Set 101 is left out because it
    // ignores the count and has its own test. Shoe sizes need the extra rule because 13.5 is a
    // multiple of 0.5 between 4 and 14, so range and step alone would let it through.
    static const std::vector<SyntheticCase> cases = {
        { 102, "Hours Slept", "Person", "Hours", "", "", -3, 17, 0.25, nullptr },
        { 103, "Shoe Size", "Woman", "Size", "", "", 4, 14, 0.5,
          [](double v) { return v != 13.5 && (v <= 13 || v == 14); } },
        { 104, "Adult Male Heights", "Man", "Inches", "", "Men's Heights (Inches)", 30, 110, 1, nullptr },
        { 105, "Hits in a Round of Hacky Sack", "Round", "Hits", "", "", 0, 24, 1, nullptr },
        { 106, "Test Scores", "Student", "Score", "", "", 31, 69, 1, nullptr },
        { 107, "Goals in a Hockey Game", "Game", "Goals", "", "", 1, 12, 1, nullptr },
        { 108, "Time to Run 5km", "Runner", "Minutes", "", "Minutes to Run 5km", 15.0, 49.0, 0.1, nullptr },
        { 109, "Age at First Job", "Person", "Age", "", "", 11, 23, 1, nullptr },
        { 110, "Annual Household Income", "Household", "Income ($)", "", "", 5000, 48950, 50, nullptr },
        { 111, "Annual Precipitation", "Year", "Inches", "", "Annual Precipitation (Inches)", 5, 70, 0.2,
          nullptr },
        { 112, "Monthly Revenue", "Month", "Revenue", "", "", 0, 105000, 10, nullptr },
        { 113, "Single Family Home Prices", "House", "Price", "", "", 0, 720000, 100, nullptr },
        { 114, "Car Weights", "Car", "Weight (kg)", "", "Car Weights (kg)", 800, 1995, 5, nullptr },
        { 115, "Injuries Due to Distracted Driving", "Month", "Injuries",
          "Injuries Due to Distracted Driving per Month", "", 0, 28100, 1, nullptr },
        { 116, "Length of Book Titles", "Book", "# Words", "", "# Words in Book Titles", 1, 6, 1, nullptr },
    };
    return cases;
}

void expectTexts(const MRealWorldData& r, const char* title, const char* item, const char* value,
                 const char* chart, const char* alt)
{
    EXPECT_EQ(r.title().toQString(), QString::fromUtf8(title));
    EXPECT_EQ(r.itemLabel().toQString(), QString::fromUtf8(item));
    EXPECT_EQ(r.valueLabel().toQString(), QString::fromUtf8(value));
    EXPECT_EQ(r.chartTitle().toQString(), QString::fromUtf8(chart));
    EXPECT_EQ(r.altChartTitle().toQString(), QString::fromUtf8(alt));
}

} // namespace

TEST(SyntheticDataSetsTest, WorldSeriesIsItsFixedListWhateverTheCount)
{
    // In the set's own order, since the test compares position by position and not just the
    // totals.
    const double expected[] = { 7, 6, 4, 7, 5, 6, 5, 4, 5, 4, 4, 6, 7, 7, 5, 4, 4, 7, 6, 6, 6, 6,
                                7, 4, 4, 5, 7, 7, 7, 5, 5, 7, 6, 6, 7, 6, 6, 4, 7, 5, 7, 7, 7, 5,
                                5, 7, 7, 4, 7, 7, 4, 7, 5, 7, 6, 7, 7, 7, 7, 4, 6, 7, 6, 4 };
    // Zero, fewer than, exactly and more than the 64 rows held. The filler is called directly
    // because loadDataSet would cut the list to the count, or fail where the count exceeds it.
    for (int count : { 0, 5, 64, 10000 }) {
        MRealWorldData r;
        MRealWorldData::fillerFor(101)(r, count);
        EXPECT_EQ(r.id(), 101);
        expectTexts(r, "Games per World Series", "Series", "Games", "", "");
        // Has to stop the test here, as the loop below reads 64 positions without checking the
        // size again.
        ASSERT_EQ(r.rowCount(), 64) << count;
        EXPECT_TRUE(r.rowNames().isEmpty());
        double sum = 0;
        int tally[8] = {};
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(r.values().at(i), expected[i]) << i;
            sum += r.values().at(i);
            tally[int(r.values().at(i))] += 1;
        }
        // The totals also check the expected list itself: 13 × 4 + 11 × 5 + 14 × 6 + 26 × 7 = 373,
        // and 13 + 11 + 14 + 26 = 64. An edit that changes the set and the list above in the same
        // way still fails here.
        EXPECT_EQ(sum, 373);
        EXPECT_EQ(tally[4], 13);
        EXPECT_EQ(tally[5], 11);
        EXPECT_EQ(tally[6], 14);
        EXPECT_EQ(tally[7], 26);
    }
}

TEST(SyntheticDataSetsTest, EveryDrawnSetKeepsToItsRuleRangeAndCount)
{
    // One fixed seed serves the whole loop, so a failure repeats on the next run. Each set
    // continues where the one before stopped, so reordering the cases changes the values drawn.
    threadSrand(62);
    for (const SyntheticCase& c : syntheticCases()) {
        SCOPED_TRACE(c.id);
        MRealWorldData r;
        // A positive id names the set outright, so the percentage of 0 plays no part. A failed
        // ASSERT ends the whole test, leaving the later sets unchecked; the trace above tells
        // which id it was.
        ASSERT_TRUE(r.loadDataSet(kDraws, 0, c.id));
        EXPECT_EQ(r.id(), c.id);
        expectTexts(r, c.title, c.itemLabel, c.valueLabel, c.chartTitle, c.altChartTitle);
        ASSERT_EQ(r.rowCount(), kDraws);
        EXPECT_TRUE(r.rowNames().isEmpty());
        for (const double v : r.values()) {
            // The small slack keeps a value that belongs exactly on a bound, such as 49.0 minutes,
            // from failing over floating-point rounding.
            ASSERT_GE(v, c.low - 1e-9) << v;
            ASSERT_LE(v, c.high + 1e-9) << v;
            ASSERT_TRUE(isMultiple(v, c.step)) << v;
            // An empty std::function converts to false; calling it would throw
            // std::bad_function_call.
            if (c.also) {
                ASSERT_TRUE(c.also(v)) << v;
            }
        }
    }
}

TEST(SyntheticDataSetsTest, ACountOfZeroOrLessAppendsNothing)
{
    for (const SyntheticCase& c : syntheticCases()) {
        for (int count : { 0, -3 }) {
            MRealWorldData r;
            // Goes straight to the filler, because loadDataSet turns a negative count down before
            // any set could be seen. The id must be set even when no value follows.
            MRealWorldData::fillerFor(c.id)(r, count);
            EXPECT_EQ(r.id(), c.id);
            EXPECT_EQ(r.rowCount(), 0) << c.id;
        }
    }
}

TEST(SyntheticDataSetsTest, WeightedSetsReachTheirEndsAndOnlyTheirValues)
{
    threadSrand(7);
    // The value set a weight table allows, and the ends that must come out.
    struct Reach
    {
        int id;
        std::set<double> required;
    };
    // For shoe sizes, 13 and 14 are the neighbours of the excluded 13.5. Only the presence of
    // these values is checked here; that nothing outside the rule is drawn is the job of the range
    // and rule test.
    const Reach reaches[] = {
        { 103, { 4, 12.5, 13, 14 } },
        { 105, { 0, 24 } },
        { 107, { 1, 12 } },
        { 109, { 11, 23 } },
        { 116, { 1, 2, 3, 4, 5, 6 } },
    };
    for (const Reach& reach : reaches) {
        MRealWorldData r;
        ASSERT_TRUE(r.loadDataSet(20000, 0, reach.id));
        // Looking up exact doubles works because the required values are whole numbers or halves,
        // which binary floating point holds exactly.
        const std::set<double> seen(r.values().begin(), r.values().end());
        for (const double v : reach.required)
            EXPECT_EQ(seen.count(v), 1u) << reach.id << " " << v;
    }
    // Tenths of a minute and 50 dollars come from the amount drawn after the
    // pick: both ends of it appear.
    MRealWorldData run;
    ASSERT_TRUE(run.loadDataSet(kDraws, 0, 108));
    bool wholeMinute = false;
    bool nineTenths = false;
    for (const double v : run.values()) {
        // Rounding has to come before the remainder: 15.9 × 10 could fall just under 159, and
        // plain truncation would then yield 8 in place of 9.
        const int tenths = int(std::lround(v * 10)) % 10;
        wholeMinute = wholeMinute || tenths == 0;
        nineTenths = nineTenths || tenths == 9;
    }
    EXPECT_TRUE(wholeMinute);
    EXPECT_TRUE(nineTenths);
}

TEST(SyntheticDataSetsTest, SampledLocationsAreDrawnAnewOnEveryFill)
{
    // Seeded once, outside the loop. Seeding before each fill would repeat the same price 20
    // times.
    threadSrand(11);
    std::set<double> firstPrices;
    for (int fill = 0; fill < 20; ++fill) {
        MRealWorldData r;
        ASSERT_TRUE(r.loadDataSet(1, 0, 113));
        firstPrices.insert(r.values().at(0));
    }
    // Asks for more than 10 different prices out of 20, which leaves room for chance repeats but
    // not for a single sample kept from one fill to the next.
    EXPECT_GT(firstPrices.size(), 10u);
}

TEST(SyntheticDataSetsTest, ASeededFillRepeatsWhateverTheSharedEngineDrewBefore)
{
    // The weighted picks once came from the process-wide weighted engine, so
    // a question drawn after threadSrand still followed whatever ran before.
    const auto fill = [](int id) {
        // Seeding inside the lambda gives each call the same starting point, so any difference
        // between two results must come from state that threadSrand does not reset.
        threadSrand(23);
        MRealWorldData r;
        MRealWorldData::fillerFor(id)(r, 30);
        return r.values();
    };
    const unsigned weights[] = { 1, 2, 3 };
    for (const SyntheticCase& c : syntheticCases()) {
        const auto first = fill(c.id);
        // Draws made between the two fills. A set whose picks depended on state moved by these
        // calls could return a different list the second time.
        for (int i = 0; i < 5; ++i)
            weightedRandomIndex(weights, 3);
        EXPECT_EQ(fill(c.id), first) << c.id;
    }
}

}  // namespace mrealworlddata_synthetic_test
