// The built-in time series, each filled whole and checked against its own
// figures: texts, row count, the years it steps through, its telling rows,
// the sum of a fully fixed series, its minimum and maximum with the rows
// that hold them, and the precision of its values.

#include "stats/mrealworlddata.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace mrealworlddata_series_test {

namespace {

// Marks a series whose anchors give only some of its rows, so no sum is checked. NaN is unequal
// even to itself, so it has to be recognised with std::isnan and not with ==.
constexpr double kNoSum = std::numeric_limits<double>::quiet_NaN();

// The expected figures of one series. Entries are filled by position, so the order of the fields
// is part of the table's format.
struct SeriesCase
{
    int id;
    const char* texts[5]; // title, item, value, chart, alternate chart
    int rows;
    // The row names as years: first year and step (0: the names are checked
    // through the anchors); gaps lists the years a stepping series skips.
    int firstYear;
    // Used only when firstYear is above 0. Sets 207 and 210 leave both at 0 because their rows are
    // named by income and by month.
    int yearStep;
    // A gap has an effect only if the stepping lands on it: 1916 is reached from 1912 by a step of
    // 4, whereas 1917 would never be met.
    std::vector<int> gaps;
    // Rows the series must hold, by name; the first and last among them.
    std::vector<std::pair<const char*, double>> anchors;
    // The total of the values when the anchors list every row, otherwise kNoSum.
    double sum;
    double minimum;
    // The number of rows holding the minimum. It is kept apart from the names so that a long run
    // needn't be spelled out: set 201 gives 45 here and no names.
    int minimumRows;
    std::vector<const char*> minimumNames; // all of them, or some when fewer than minimumRows
    double maximum;
    int maximumRows;
    std::vector<const char*> maximumNames;
    // The unit of which every value must be a whole multiple: 0.25 for the prime rate, where 3.25
    // is 13 units, and 1 for plain counts.
    double precision;
};

// Decodes UTF-8 because several labels contain the cent sign. Plain year names pass through it
// unchanged.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Covers ids 201 to 217 and is built once, on first use. Series 218 is not in the table because
// each fill draws one of two coins with different texts and figures, which
// CoinsAreDrawnWholeOnEveryFill handles.
const std::vector<SeriesCase>& seriesCases()
{
    static const std::vector<SeriesCase> cases = {
        { 201, { "Cost of a Stamp", "Year", "Cost (¢)", "", "Cost of a Stamp (¢)" }, 146, 1870, 1, {},
          { { "1870", 6 }, { "1871", 6 }, { "1872", 6 }, { "1886", 2 }, { "1917", 2 }, { "1920", 2 },
            { "1932", 2 }, { "2013", 45 }, { "2014", 46 }, { "2015", 49 } },
          kNoSum, 2, 45, {}, 49, 1, { "2015" }, 1 },
        { 202,
          { "Strongest Earthquake", "Year", "Magnitude", "Strongest Earthquake Each Year",
            "Strength of Strongest Earthquake" },
          25, 1990, 1, {},
          { { "1990", 7.7 }, { "1991", 7.6 }, { "1992", 7.8 }, { "1993", 7.8 }, { "1994", 8.3 }, { "1995", 8.0 },
            { "1996", 8.2 }, { "1997", 7.8 }, { "1998", 8.1 }, { "1999", 7.7 }, { "2000", 8.0 }, { "2001", 8.4 },
            { "2002", 7.9 }, { "2003", 8.3 }, { "2004", 9.1 }, { "2005", 8.6 }, { "2006", 8.3 }, { "2007", 8.5 },
            { "2008", 7.9 }, { "2009", 8.1 }, { "2010", 8.8 }, { "2011", 9.0 }, { "2012", 8.6 }, { "2013", 8.3 },
            { "2014", 8.2 } },
          205.0, 7.6, 1, { "1991" }, 9.1, 1, { "2004" }, 0.1 },
        { 203,
          { "7.0+ Magnitude Earthquakes", "Year", "Number", "", "Number of 7.0+ Magnitude Earthquakes by Year" },
          43, 1970, 1, {},
          { { "1970", 20 }, { "1971", 20 }, { "1972", 15 }, { "1986", 6 }, { "2010", 24 }, { "2011", 20 },
            { "2012", 14 } },
          kNoSum, 6, 1, { "1986" }, 24, 1, { "2010" }, 1 },
        { 204,
          { "Unemployment Rate", "Year", "Percent", "Unemployment Rate By Year", "Unemployment Rate By Year (%)" },
          65, 1950, 1, {},
          { { "1950", 5.2 }, { "1951", 3.3 }, { "1952", 3.0 }, { "1953", 2.9 }, { "1982", 9.7 }, { "2012", 8.1 },
            { "2013", 7.4 }, { "2014", 6.2 } },
          kNoSum, 2.9, 1, { "1953" }, 9.7, 1, { "1982" }, 0.1 },
        { 205, { "Atlantic Hurricanes", "Year", "Number", "", "# Hurricanes Each Year" }, 154, 1860, 1, {},
          { { "1860", 6 }, { "1861", 6 }, { "1862", 3 }, { "1907", 0 }, { "1914", 0 }, { "2005", 15 },
            { "2011", 7 }, { "2012", 10 }, { "2013", 2 } },
          kNoSum, 0, 2, { "1907", "1914" }, 15, 1, { "2005" }, 1 },
        { 206,
          { "Prime Interest Rate", "Year", "Percent", "Prime Interest Rate By Year",
            "Prime Interest Rate By Year (%)" },
          66, 1950, 1, {},
          { { "1950", 2 }, { "1951", 2.25 }, { "1952", 3 }, { "1981", 21.5 }, { "2009", 3.25 }, { "2010", 3.25 },
            { "2011", 3.25 }, { "2012", 3.25 }, { "2013", 3.25 }, { "2014", 3.25 }, { "2015", 3.25 } },
          kNoSum, 2, 1, { "1950" }, 21.5, 1, { "1981" }, 0.25 },
        { 207, { "Federal Income Tax", "Income", "Tax Rate (%)", "", "Federal Income Tax Rate (%)" }, 40, 0, 0, {},
          { { "$5,000", 10 },   { "$10,000", 10 },  { "$15,000", 12 },  { "$20,000", 13 },  { "$25,000", 13 },
            { "$30,000", 13 },  { "$35,000", 14 },  { "$40,000", 15 },  { "$45,000", 16 },  { "$50,000", 17 },
            { "$55,000", 17 },  { "$60,000", 18 },  { "$65,000", 19 },  { "$70,000", 19 },  { "$75,000", 19 },
            { "$80,000", 20 },  { "$85,000", 20 },  { "$90,000", 20 },  { "$95,000", 21 },  { "$100,000", 21 },
            { "$105,000", 22 }, { "$110,000", 22 }, { "$115,000", 22 }, { "$120,000", 22 }, { "$125,000", 23 },
            { "$130,000", 23 }, { "$135,000", 23 }, { "$140,000", 23 }, { "$145,000", 23 }, { "$150,000", 23 },
            { "$155,000", 24 }, { "$160,000", 24 }, { "$165,000", 24 }, { "$170,000", 24 }, { "$175,000", 24 },
            { "$180,000", 24 }, { "$185,000", 24 }, { "$190,000", 25 }, { "$195,000", 25 }, { "$200,000", 25 } },
          796, 10, 2, { "$5,000", "$10,000" }, 25, 3, { "$190,000", "$195,000", "$200,000" }, 1 },
        { 208, { "Cost of Flour, per Pound", "Year", "Cost (¢)", "", "Cost of Flour per Pound by Year (¢)" }, 35, 1980,
          1, {},
          { { "1980", 20 }, { "1981", 22 }, { "1982", 22 }, { "1983", 22 }, { "1984", 21 }, { "1985", 21 },
            { "1986", 21 }, { "1987", 20 }, { "1988", 20 }, { "1989", 23 }, { "1990", 25 }, { "1991", 24 },
            { "1992", 24 }, { "1993", 24 }, { "1994", 23 }, { "1995", 24 }, { "1996", 26 }, { "1997", 31 },
            { "1998", 30 }, { "1999", 30 }, { "2000", 29 }, { "2001", 30 }, { "2002", 32 }, { "2003", 32 },
            { "2004", 31 }, { "2005", 33 }, { "2006", 33 }, { "2007", 35 }, { "2008", 42 }, { "2009", 52 },
            { "2010", 49 }, { "2011", 48 }, { "2012", 53 }, { "2013", 52 }, { "2014", 54 } },
          1078, 20, 3, { "1980", "1987", "1988" }, 54, 1, { "2014" }, 1 },
        { 209,
          { "Cost of Electricity, per kWh", "Year", "Cost (¢)", "", "Cost of Electricity per kWh by Year (¢)" }, 35,
          1980, 1, {},
          { { "1980", 5 },  { "1981", 6 },  { "1982", 7 },  { "1983", 8 },  { "1984", 8 },  { "1985", 8 },
            { "1986", 8 },  { "1987", 8 },  { "1988", 8 },  { "1989", 8 },  { "1990", 8 },  { "1991", 8 },
            { "1992", 9 },  { "1993", 9 },  { "1994", 9 },  { "1995", 9 },  { "1996", 9 },  { "1997", 9 },
            { "1998", 9 },  { "1999", 8 },  { "2000", 8 },  { "2001", 9 },  { "2002", 9 },  { "2003", 9 },
            { "2004", 9 },  { "2005", 9 },  { "2006", 11 }, { "2007", 11 }, { "2008", 12 }, { "2009", 13 },
            { "2010", 12 }, { "2011", 13 }, { "2012", 13 }, { "2013", 13 }, { "2014", 13 } },
          325, 5, 1, { "1980" }, 13, 5, { "2009", "2011", "2012", "2013", "2014" }, 1 },
        { 210, { "Tech Company Revenue", "Month", "Revenue (Billions)", "", "Tech Company Monthly Revenue (Billions)" }, 12, 0, 0, {},
          { { "January", 10 }, { "February", 7 }, { "March", 16 }, { "April", 22 }, { "May", 21 }, { "June", 22 }, { "July", 11 }, { "August", 15 }, { "September", 17 }, { "October", 16 }, { "November", 17 }, { "December", 15 } },
          189, 7, 1, { "February" }, 22, 2, { "April", "June" }, 1 },
        { 211, { "Nobel Laureates", "Year", "Number", "Nobel Laureates per Year", "# Nobel Laureates per Year" }, 105,
          1910, 1, {}, { { "1910", 5 }, { "1911", 6 }, { "1912", 6 }, { "2012", 10 }, { "2013", 13 }, { "2014", 13 } },
          kNoSum, 0, 3, { "1940", "1941", "1942" }, 15, 1, { "2001" }, 1 },
        { 212, { "Average Math SAT Score", "Year", "Score", "Average Math SAT Score by Year", "" }, 35, 1980, 1, {},
          { { "1980", 492 }, { "1981", 492 }, { "1982", 493 }, { "1983", 494 }, { "1984", 497 }, { "1985", 500 }, { "1986", 500 }, { "1987", 501 }, { "1988", 501 }, { "1989", 502 }, { "1990", 501 }, { "1991", 500 }, { "1992", 501 }, { "1993", 503 }, { "1994", 504 }, { "1995", 506 }, { "1996", 508 }, { "1997", 511 }, { "1998", 512 }, { "1999", 511 }, { "2000", 514 }, { "2001", 514 }, { "2002", 516 }, { "2003", 519 }, { "2004", 518 }, { "2005", 520 }, { "2006", 518 }, { "2007", 515 }, { "2008", 515 }, { "2009", 515 }, { "2010", 516 }, { "2011", 514 }, { "2012", 514 }, { "2013", 514 }, { "2014", 513 } },
          17764, 492, 2, { "1980", "1981" }, 520, 1, { "2005" }, 1 },
        { 213, { "Average Reading SAT Score", "Year", "Score", "Average Reading SAT Score by Year", "" }, 35, 1980, 1, {},
          { { "1980", 502 }, { "1981", 502 }, { "1982", 504 }, { "1983", 503 }, { "1984", 504 }, { "1985", 509 }, { "1986", 509 }, { "1987", 507 }, { "1988", 505 }, { "1989", 504 }, { "1990", 500 }, { "1991", 499 }, { "1992", 500 }, { "1993", 500 }, { "1994", 499 }, { "1995", 504 }, { "1996", 505 }, { "1997", 505 }, { "1998", 505 }, { "1999", 505 }, { "2000", 505 }, { "2001", 506 }, { "2002", 504 }, { "2003", 507 }, { "2004", 508 }, { "2005", 508 }, { "2006", 503 }, { "2007", 502 }, { "2008", 502 }, { "2009", 501 }, { "2010", 501 }, { "2011", 497 }, { "2012", 496 }, { "2013", 496 }, { "2014", 497 } },
          17604, 496, 2, { "2012", "2013" }, 509, 2, { "1985", "1986" }, 1 },
        { 214, { "Olympic Medal Count", "Year", "Medals", "Olympic Medal Count by Year", "" }, 24, 1908, 4, { 1916, 1940, 1944 },
          { { "1908", 5 }, { "1912", 26 }, { "1920", 34 }, { "1924", 37 }, { "1928", 25 }, { "1932", 25 }, { "1936", 19 }, { "1948", 20 }, { "1952", 22 }, { "1956", 15 }, { "1960", 5 }, { "1964", 5 }, { "1968", 4 }, { "1972", 8 }, { "1976", 6 }, { "1980", 8 }, { "1984", 12 }, { "1988", 4 }, { "1992", 5 }, { "1996", 4 }, { "2000", 4 }, { "2004", 2 }, { "2008", 4 }, { "2012", 3 } },
          302, 2, 1, { "2004" }, 37, 1, { "1924" }, 1 },
        { 215, { "US Spacecraft Launches", "Year", "Launches", "US Spacecraft Launches per Year", "" }, 55, 1960, 1, {},
          { { "1960", 35 }, { "1961", 50 }, { "1962", 70 }, { "2012", 19 }, { "2013", 42 }, { "2014", 23 } },
          kNoSum, 10, 1, { "2004" }, 116, 1, { "1966" }, 1 },
        { 216, { "European Spacecraft Launches", "Year", "Launches", "European Spacecraft Launches per Year", "" }, 45, 1970,
          1, {}, { { "1970", 7 }, { "1971", 9 }, { "1972", 5 }, { "2012", 13 }, { "2013", 17 }, { "2014", 15 } },
          kNoSum, 2, 6, { "1976", "1979", "1982", "1983", "1986", "1987" }, 17, 3, { "2000", "2009", "2013" }, 1 },
        { 217, { "US Population Growth", "Year", "Growth Rate", "US Population Growth Rate by Year", "US Population Growth Rate by Year (%)" }, 114, 1900, 1, {},
          { { "1900", 2.0 }, { "1901", 2.0 }, { "1902", 2.0 }, { "1918", 0.0 }, { "2011", 0.7 }, { "2012", 0.8 }, { "2013", 0.7 } },
          kNoSum, 0.0, 1, { "1918" }, 2.0, 10, { "1900", "1901", "1902", "1905", "1908", "1909", "1910", "1913", "1921", "1950" }, 0.1 },
    };
    return cases;
}

// The names of the rows that hold value.
std::set<QString> rowsHolding(const MRealWorldData& r, double value)
{
    // A set holds each name once, so its size equals the number of matching rows only while the
    // row names are distinct. The main test checks that before it uses the size.
    std::set<QString> names;
    for (int i = 0; i < r.rowCount(); ++i) {
        // Exact equality is intended: the value passed in has to be the same double as the stored
        // one.
        if (r.values().at(i) == value)
            names.insert(r.rowNames().at(i));
    }
    return names;
}

} // namespace

// Takes each series through the same steps: texts, size, row names, anchors, precision and sum,
// and last the extremes. SCOPED_TRACE puts the id of the series into each failure message.
TEST(TimeSeriesTest, EverySeriesHoldsItsOwnFigures)
{
    for (const SeriesCase& c : seriesCases()) {
        SCOPED_TRACE(c.id);
        MRealWorldData r;
        // Fatal, like the size checks below, because everything after it reads rows by index. A
        // failure here also ends the test for the remaining series.
        ASSERT_TRUE(r.loadTimeSeries(c.rows, c.id));
        EXPECT_EQ(r.id(), c.id);
        EXPECT_EQ(r.title().toQString(), u(c.texts[0]));
        EXPECT_EQ(r.itemLabel().toQString(), u(c.texts[1]));
        EXPECT_EQ(r.valueLabel().toQString(), u(c.texts[2]));
        EXPECT_EQ(r.chartTitle().toQString(), u(c.texts[3]));
        EXPECT_EQ(r.altChartTitle().toQString(), u(c.texts[4]));
        ASSERT_EQ(r.rowCount(), c.rows);
        ASSERT_EQ(r.rowNames().size(), c.rows);
        // One more row cannot be had: the series holds exactly its rows.
        EXPECT_FALSE(MRealWorldData().loadTimeSeries(c.rows + 1, c.id));

        // Rebuilds the expected years from the first one and the step, and compares each with the
        // row name at that index. This catches a skipped, repeated or misplaced year between the
        // anchors.
        if (c.firstYear > 0) {
            int year = c.firstYear;
            for (int i = 0; i < c.rows; ++i) {
                // A loop and not a single test, because gaps can follow each other. In set 214 the
                // year after 1936 becomes 1940, then 1944, and only 1948 is accepted.
                while (std::find(c.gaps.begin(), c.gaps.end(), year) != c.gaps.end())
                    year += c.yearStep;
                EXPECT_EQ(r.rowNames().at(i), QString::number(year)) << i;
                // Moves on from the year just matched. For set 214 the 27 steps from 1908 to 2012
                // less three gaps give the 24 rows.
                year += c.yearStep;
            }
        }
        // Here the order of the anchors counts: the first and last entries must be the ends of the
        // series. Those between are looked up by name and could stand in any order.
        EXPECT_EQ(r.rowNames().first(), u(c.anchors.front().first));
        EXPECT_EQ(r.rowNames().last(), u(c.anchors.back().first));
        for (const auto& [name, value] : c.anchors) {
            const int at = r.rowNames().indexOf(u(name));
            // indexOf() returns -1 for a name it can't find, so the test stops here before that is
            // used as an index.
            ASSERT_GE(at, 0) << name;
            EXPECT_DOUBLE_EQ(r.values().at(at), value) << name;
        }
        const QStringList names = r.rowNames();
        // Distinct names make the lookups by name unambiguous and let the sizes of low and high
        // below stand for row counts.
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(c.rows));

        double sum = 0;
        for (const double v : r.values()) {
            sum += v;
            // A value counted in units should be whole. 7.7 / 0.1 may differ from 77 by a rounding
            // error, which the tolerance absorbs, while a value of 7.75 would be off by a half.
            const double units = v / c.precision;
            EXPECT_NEAR(units, std::round(units), 1e-6) << v;
        }
        // Without this test a kNoSum entry would fail, as no number is near NaN.
        if (!std::isnan(c.sum)) {
            EXPECT_NEAR(sum, c.sum, 1e-6);
        }

        // The extremes are compared exactly, since the rows holding them are then searched with
        // the same double.
        EXPECT_EQ(*std::min_element(r.values().begin(), r.values().end()), c.minimum);
        EXPECT_EQ(*std::max_element(r.values().begin(), r.values().end()), c.maximum);
        const std::set<QString> low = rowsHolding(r, c.minimum);
        const std::set<QString> high = rowsHolding(r, c.maximum);
        // The count is checked separately from the names, because the name lists may be shorter. A
        // further row at the minimum would fail here even if all listed names were found.
        EXPECT_EQ(int(low.size()), c.minimumRows);
        EXPECT_EQ(int(high.size()), c.maximumRows);
        // Only asks that the listed names are among the rows found. When the list is as long as
        // the count, the two checks together fix the set completely.
        for (const char* name : c.minimumNames)
            EXPECT_EQ(low.count(u(name)), 1u) << name;
        for (const char* name : c.maximumNames)
            EXPECT_EQ(high.count(u(name)), 1u) << name;
    }
}

// Fills in what the table leaves open for set 201: which years hold the minimum. The runs have 32
// and 13 years, together the 45 rows given there.
TEST(TimeSeriesTest, StampStaysAtTwoCentsExactlyInItsTwoRuns)
{
    MRealWorldData r;
    ASSERT_TRUE(r.loadTimeSeries(146, 201));
    for (int i = 0; i < r.rowCount(); ++i) {
        // The row index gives the year directly, because this series starts at 1870 and has one
        // row for each year.
        const int year = 1870 + i;
        const bool twoCents = (year >= 1886 && year <= 1917) || (year >= 1920 && year <= 1932);
        // Comparing two truth values checks both directions: a year inside the runs must cost 2,
        // and a year outside them must not.
        EXPECT_EQ(r.values().at(i) == 2, twoCents) << year;
    }
}

// chartTitle() and altChartTitle() give the stored texts, which may be empty, while the get forms
// replace an empty text with another one. The same object is loaded four times, so a title left
// over from an earlier series would also show.
TEST(TimeSeriesTest, ChartTitlesFallBackWhereASeriesHasNone)
{
    MRealWorldData r;
    ASSERT_TRUE(r.loadTimeSeries(146, 201));
    // Series 201 has an empty chart title, so its plain title is returned. Its alternate title is
    // set and comes back as it is.
    EXPECT_EQ(r.getChartTitle().toQString(), u("Cost of a Stamp"));
    EXPECT_EQ(r.getAltChartTitle().toQString(), u("Cost of a Stamp (¢)"));
    ASSERT_TRUE(r.loadTimeSeries(66, 206));
    EXPECT_EQ(r.getChartTitle().toQString(), u("Prime Interest Rate By Year"));
    ASSERT_TRUE(r.loadTimeSeries(12, 210));
    EXPECT_EQ(r.getChartTitle().toQString(), u("Tech Company Revenue"));
    ASSERT_TRUE(r.loadTimeSeries(35, 212));
    // An empty alternate title falls back to the chart title, not to the title: the expected text
    // ends in "by Year", while the title of series 212 doesn't.
    EXPECT_EQ(r.getAltChartTitle().toQString(), u("Average Math SAT Score by Year"));
}

// Looks at the neighbours of the gaps directly: the row after 1912 must be 1920, and the row after
// 1936 must be 1948. All 24 rows are loaded so that these years are certain to be present.
TEST(TimeSeriesTest, RunsAcrossTheCancelledGamesSkipTheirYears)
{
    MRealWorldData r;
    ASSERT_TRUE(r.loadTimeSeries(24, 214));
    const QStringList names = r.rowNames();
    EXPECT_EQ(names.at(names.indexOf(QStringLiteral("1912")) + 1), QStringLiteral("1920"));
    EXPECT_EQ(names.at(names.indexOf(QStringLiteral("1936")) + 1), QStringLiteral("1948"));
}

// Asks for 9 to 23 rows with the choice of series left open. Series 214, with 24 rows, can just
// serve the largest size, but the 12 months of series 210 fall short from 13 on.
TEST(TimeSeriesTest, RandomRequestsOfQuestionSizesAreServed)
{
    for (int n = 9; n <= 23; ++n) {
        MRealWorldData r;
        EXPECT_TRUE(r.loadTimeSeries(n, -1)) << n;
        EXPECT_EQ(r.rowCount(), n);
        EXPECT_EQ(r.rowNames().size(), n);
        // Switching the same object from a series to a categorical set must replace its rows, so
        // the count is n again and not a sum of both.
        EXPECT_TRUE(r.loadDataSet(n, 0, -1)) << n;
        EXPECT_EQ(r.rowCount(), n);
    }
    // The twelve months cannot give thirteen rows.
    for (int call = 0; call < 500; ++call) {
        MRealWorldData r;
        ASSERT_TRUE(r.loadTimeSeries(13, -1));
        ASSERT_NE(r.id(), 210);
    }
}

// A fill of series 218 must take its texts and its numbers from the same coin. The title tells
// which coin was drawn, and everything else is then held against that coin.
TEST(TimeSeriesTest, CoinsAreDrawnWholeOnEveryFill)
{
    // The figures that differ between the two coins. minimumYears lists every year at the minimum,
    // and the maximum belongs to one year only.
    struct Coin
    {
        const char* texts[5];
        std::vector<std::pair<const char*, double>> anchors;
        double minimum;
        std::vector<const char*> minimumYears;
        double maximum;
        const char* maximumYear;
    };
    const Coin pennies = { { "Pennies Minted", "Year", "Millions of Pennies", "Pennies Minted by Year",
                             "Millions of Pennies Minted by Year" },
                           { { "1900", 67 }, { "1901", 80 }, { "1902", 87 }, { "2012", 6015 }, { "2013", 7070 }, { "2014", 8146 } },
                           7, { "1922" }, 16726, "1982" };
    const Coin dimes = { { "Dimes Minted", "Year", "Millions of Dimes", "Dimes Minted by Year", "Millions of Dimes Minted by Year" },
                         { { "1900", 25 }, { "1901", 25 }, { "1902", 28 }, { "2012", 1676 }, { "2013", 2112 }, { "2014", 2303 } },
                         0, { "1922", "1932", "1933" }, 3661, "2000" };
    int seen[2] = { 0, 0 };
    for (int fill = 0; fill < 200; ++fill) {
        MRealWorldData r;
        // 1900 to 2014 is 115 years, so the whole series is loaded and each anchor year can be
        // found.
        ASSERT_TRUE(r.loadTimeSeries(115, 218));
        ASSERT_EQ(r.id(), 218);
        // Any title other than the pennies' is taken as dimes. An unexpected title therefore fails
        // in the comparison of texts below.
        const bool penny = r.title().toQString() == u("Pennies Minted");
        ++seen[penny ? 0 : 1];
        const Coin& coin = penny ? pennies : dimes;
        for (int t = 0; t < 5; ++t) {
            // Picks the accessor in the order used by texts: title, item, value, chart, alternate
            // chart. A text added to Coin would need its own branch, as every t above 3 ends at
            // the last one.
            const CString& text = t == 0   ? r.title()
                                  : t == 1 ? r.itemLabel()
                                  : t == 2 ? r.valueLabel()
                                  : t == 3 ? r.chartTitle()
                                           : r.altChartTitle();
            ASSERT_EQ(text.toQString(), u(coin.texts[t]));
        }
        ASSERT_EQ(r.rowNames().first(), QStringLiteral("1900"));
        ASSERT_EQ(r.rowNames().last(), QStringLiteral("2014"));
        for (const auto& [year, value] : coin.anchors)
            ASSERT_EQ(r.values().at(r.rowNames().indexOf(u(year))), value) << year;
        ASSERT_EQ(*std::min_element(r.values().begin(), r.values().end()), coin.minimum);
        ASSERT_EQ(*std::max_element(r.values().begin(), r.values().end()), coin.maximum);
        const std::set<QString> low = rowsHolding(r, coin.minimum);
        // Equal sizes plus the presence of each listed year mean that the two sets of years are
        // the same. The dimes have three years at 0, the pennies a single year at 7.
        ASSERT_EQ(low.size(), coin.minimumYears.size());
        for (const char* year : coin.minimumYears)
            ASSERT_EQ(low.count(u(year)), 1u);
        ASSERT_EQ(rowsHolding(r, coin.maximum), std::set<QString>{ u(coin.maximumYear) });
    }
    // Makes sure that both coins were really met in the 200 fills. Otherwise the loop could pass
    // while checking one of them alone.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// Every series must be reachable by a random request. Nine rows are asked for because the shortest
// series has 12, so none is ruled out by its size.
TEST(TimeSeriesTest, RandomSeriesReachEveryId)
{
    std::set<int> ids;
    // Stops as soon as 18 different ids have been seen, and the 5000 calls are only an upper
    // limit. With equal chances about 63 calls would do on average.
    for (int call = 0; call < 5000 && ids.size() < 18; ++call) {
        MRealWorldData r;
        ASSERT_TRUE(r.loadTimeSeries(9, -1));
        ids.insert(r.id());
    }
    EXPECT_EQ(ids.size(), 18u);
    // std::set is sorted, so its ends are the lowest and highest id. As 201 to 218 spans exactly
    // 18 numbers, 18 distinct ids between these ends leave no id out.
    EXPECT_EQ(*ids.begin(), 201);
    EXPECT_EQ(*ids.rbegin(), 218);
}

}  // namespace mrealworlddata_series_test
