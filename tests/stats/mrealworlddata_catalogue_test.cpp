// The built-in categorical sets whose rows the catalogue fixes only in part:
// each is filled whole and checked against its own figures (texts, row count,
// the rows it pins by position, minimum and maximum with the rows holding
// them, precision, stored order and its ties), then the behaviours that hang
// on particular rows: mended names, exact characters, stable sorts, the
// untranslated names of set 3 and the campers' moving counts.

#include "stats/mrealworlddata.h"

#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace mrealworlddata_catalogue_test {

namespace {

// How strictly the row-by-row loop in EverySetHoldsItsOwnFigures compares each value with the one
// before. Fixed skips the comparison, NonIncreasing accepts no rise, and RisesOnlyAt demands a
// rise at exactly the listed rows.
enum class Order
{
    Fixed,          // no rule beyond the pinned rows
    NonIncreasing,  // every value at most the one before
    RisesOnlyAt,    // non-increasing except at the listed rows
};

// One data set with the figures it must show. The table fills this struct by position, so a field
// added or moved here has to be added or moved in each entry of anchoredCases() as well.
struct AnchoredCase
{
    int id;
    const char* texts[5]; // title, item, value, chart, alternate chart
    int rows;
    // A value of -1 pins the name alone and leaves the number unchecked. That marker can't clash
    // with a real figure, because every value of these sets is also required to be at least 0.
    std::vector<std::tuple<int, const char*, double>> pinned; // row (from 1), name, value
    double minimum;
    // Row numbers from 1 in ascending order, since they are compared as a whole with the list
    // rowsHolding() builds. An empty list turns the check off. Set 22 uses that, and its 38 lowest
    // rows are counted in CountedFeaturesOfParticularSets instead.
    std::vector<int> minimumRows;
    double maximum;
    // Same form as minimumRows but with no way to switch it off: some row always holds the
    // maximum, so an empty list here would fail.
    std::vector<int> maximumRows;
    // The step of which each value must be a whole multiple. Minnesota's 6.875 in set 18 needs
    // 0.001 (6875 steps), and the 1.5 years in set 11 need 0.5 (3 steps).
    double precision;
    Order order;
    // Read only for Order::RisesOnlyAt. A number names the higher, later row of the two: in set 3
    // row 33 is listed because Finland's 81.0 follows the 79.8 of row 32.
    std::vector<int> rises;
    // Equals rows except in set 13, where Grover Cleveland stands at rows 22 and 24, so 44 rows
    // give 43 names.
    int distinctNames;
};

// Decodes the expected text as UTF-8, so that names such as "São Tomé and Príncipe" or the dash in
// "Winston–Salem" are compared character by character. The source has to stay saved as UTF-8 for
// this to hold.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The table is built once, at the first call, and handed out by reference. Set 17 is left to the
// campers test because its values change from fill to fill, and sets 20, 21 and 23 are listed row
// by row in the categorical test.
const std::vector<AnchoredCase>& anchoredCases()
{
    static const std::vector<AnchoredCase> cases = {
        { 2, { "Birth Rate", "Country", "Births/woman", "Birth Rate by Country", "Births/Woman by Country" }, 192,
          { { 1, "Niger", 6.89 }, { 2, "Mali", 6.16 }, { 3, "Burundi", 6.14 }, { 9, "Afghanistan", 5.43 },
            { 10, "Angola", 5.43 }, { 11, "South Sudan", 5.43 }, { 23, "São Tomé and Príncipe", -1 },
            { 192, "Singapore", 0.8 } },
          0.8, { 192 }, 6.89, { 1 }, 0.01, Order::NonIncreasing, {}, 192 },
        { 3, { "Life Expectancy", "Country", "Years", "Life Expectancy by Country", "" }, 190,
          { { 1, "Andorra", 84.2 }, { 2, "Singapore", 84.0 }, { 3, "Japan", 83.65 }, { 32, "United States", 79.8 },
            { 33, "Finland", 81.0 }, { 50, "Algeria", 73.12 }, { 51, "Belize", 77.0 }, { 53, "Morocco", 72.51 },
            { 54, "The Bahamas", 76.5 }, { 67, "Tunisia", 74.6 }, { 68, "St. Lucia", 75.5 }, { 103, "Serbia", 74.0 },
            { 104, "Jamaica", 74.8 }, { 120, "Russia", 70.5 }, { 121, "Bhutan", 70.8 }, { 126, "Iraq", 68.5 },
            { 127, "North Korea", 69.0 }, { 132, "Ukraine", 68.25 }, { 190, "Sierra Leone", 47.5 } },
          47.5, { 190 }, 84.2, { 1 }, 0.01, Order::RisesOnlyAt, { 33, 51, 54, 68, 104, 121, 127 }, 190 },
        { 4, { "Per Capita Income", "Country", "US $", "Per Capita Income by Country", "" }, 189,
          { { 1, "Macau", 142564 }, { 2, "Qatar", 131758 }, { 3, "Luxembourg", 90790 }, { 146, "Mauritania", 3042 },
            { 147, "Cambodia", 3042 }, { 189, "Central African Rep.", 604 } },
          604, { 189 }, 142564, { 1 }, 1, Order::NonIncreasing, {}, 189 },
        { 5, { "Life Expectancy", "State", "Years", "Life Expectancy by State", "" }, 51,
          { { 1, "Hawaii", 79.7 }, { 2, "Minnesota", 80.3 }, { 3, "Connecticut", 82.7 }, { 5, "Massachusetts", 83.8 },
            { 29, "Montana", 74.1 }, { 43, "District of Columbia", 77.9 }, { 50, "West Virginia", 74.1 },
            { 51, "Mississippi", 74.2 } },
          74.1, { 29, 50 }, 83.8, { 5 }, 0.1, Order::Fixed, {}, 51 },
        { 6, { "2012 Summer Olympics", "Country", "Medals", "Olympic Medals Won", "" }, 45,
          { { 1, "United States", 104 }, { 2, "China", 88 }, { 3, "Great Britain", 65 }, { 4, "Russia", 81 },
            { 45, "Tunisia", 3 } },
          3, { 45 }, 104, { 1 }, 1, Order::Fixed, {}, 45 },
        { 7, { "Large Cities", "City", "Population", "", "Populations of Large Cities" }, 84,
          { { 1, "Shanghai", 24150000 }, { 2, "Karachi", 23500000 }, { 3, "Beijing", 21150000 },
            { 8, "São Paulo", -1 }, { 29, "Bogotá", -1 }, { 34, "Hyderabad", 6809970 }, { 35, "Hanoi", 6844100 },
            { 84, "Wenzhou", 3039439 } },
          3039439, { 84 }, 24150000, { 1 }, 1, Order::RisesOnlyAt, { 35 }, 84 },
        { 8, { "Land Area of US States/Territories", "Place", "Area (km²)", "", "Land Area of US States (km²)" }, 56,
          { { 1, "Alaska", 1477953 }, { 2, "Texas", 676587 }, { 3, "California", 403466 }, { 9, "Oregon", 248608 },
            { 10, "Wyoming", 251470 }, { 11, "Michigan", 146435 }, { 50, "Rhode Island", 2678 },
            { 51, "District of Columbia", 158 }, { 52, "Puerto Rico", 8868 }, { 53, "Northern Mariana Islands", 472 },
            { 54, "US Virgin Islands", 348 }, { 55, "American Samoa", 198 }, { 56, "Guam", 543 } },
          158, { 51 }, 1477953, { 1 }, 1, Order::Fixed, {}, 56 },
        { 9, { "Educational Attainment by US State", "State", "% Bachelor's Degree", "", "% With Bachelor's Degree by State" },
          51,
          { { 1, "District of Columbia", 48.5 }, { 2, "Massachusetts", 38.2 }, { 3, "Colorado", 35.9 },
            { 6, "New Jersey", 34.5 }, { 7, "Wyoming", 34.5 }, { 23, "Montana", 27.4 }, { 24, "Nebraska", 27.4 },
            { 33, "Florida", 25.3 }, { 34, "New Mexico", 25.3 }, { 36, "Iowa", 25.1 }, { 37, "South Dakota", 25.1 },
            { 51, "West Virginia", 17.3 } },
          17.3, { 51 }, 48.5, { 1 }, 0.1, Order::NonIncreasing, {}, 51 },
        { 10, { "Large US Cities", "City", "Population", "", "Populations of US Cities" }, 101,
          { { 1, "New York", 8175133 }, { 2, "Los Angeles", 3792621 }, { 3, "Chicago", 2695598 },
            { 11, "Austin", 790390 }, { 12, "Indianapolis", 820445 }, { 13, "Jacksonville", 821784 },
            { 23, "Washington DC", -1 }, { 86, "Winston–Salem", -1 }, { 99, "Richmond", 204214 },
            { 101, "Birmingham", 212237 } },
          204214, { 99 }, 8175133, { 1 }, 1, Order::Fixed, {}, 101 },
        { 11, { "Average Lifespan", "Animal", "Years", "Average Lifespan of Certain Animals", "" }, 150,
          { { 1, "African Grey Parrot", 50 }, { 2, "Alligator", 68 }, { 3, "Amazon Parrot", 80 },
            { 10, "Ant (Worker)", 1.5 }, { 16, "Bee (Worker)", 1.5 }, { 49, "Dog, large", -1 },
            { 64, "Galapagos Land Tortoise", 193 }, { 100, "Muskrat", -1 }, { 118, "Prairie Dog", -1 },
            { 139, "Tiger Salamander", -1 }, { 140, "Tiger", -1 }, { 150, "Zebra Finch", 17 } },
          1.5, { 10, 16 }, 193, { 64 }, 0.5, Order::Fixed, {}, 150 },
        { 12, { "Average Time to Maturity", "Plant", "Days", "Average Time Until Plants Bear Fruit", "Days Until Plants Bear Fruit" },
          68,
          { { 1, "Artichoke", 95 }, { 2, "Arugula", 35 }, { 3, "Asparagus", 730 }, { 16, "Brussels Sprouts", -1 },
            { 34, "Iceberg Lettuce", -1 }, { 48, "Cayenne Pepper", -1 }, { 55, "Radish", 22 }, { 68, "Zucchini", 50 } },
          22, { 55 }, 730, { 3 }, 1, Order::Fixed, {}, 68 },
        { 13, { "Age At Inauguration", "President", "Age", "Age of Presidents at Inauguration", "" }, 44,
          { { 1, "George Washington", 57 }, { 2, "John Adams", 61 }, { 3, "Thomas Jefferson", 57 },
            { 22, "Grover Cleveland", 47 }, { 24, "Grover Cleveland", 55 }, { 26, "Theodore Roosevelt", 42 },
            { 40, "Ronald Reagan", 69 } },
          42, { 26 }, 69, { 40 }, 1, Order::Fixed, {}, 43 },
        { 14, { "Age Assumed Office", "Senator", "Age", "US Senators When Assuming Office", "Age of Senators When Assuming Office" },
          100, { { 1, "Patrick Leahy", 34 }, { 2, "Orrin Hatch", 42 }, { 3, "Thad Cochran", 41 }, { 90, "Angus King", 68 } },
          34, { 1 }, 68, { 90 }, 1, Order::Fixed, {}, 100 },
        { 15, { "Academy Awards", "Movie", "# Awards", "Academy Awards Won by Movie", "# Academy Awards Won by Movie" }, 85,
          { { 1, "Ben-Hur", 11 }, { 2, "Lord of the Rings: Return of the King", 11 }, { 3, "Titanic", 11 },
            { 4, "West Side Story", 10 }, { 28, "Forrest Gump", 6 }, { 50, "Tom Jones", 4 }, { 64, "Annie Hall", 4 },
            { 76, "The Life of Emile Zola", 3 }, { 83, "The Broadway Melody", 1 }, { 84, "Grand Hotel", 1 },
            { 85, "Mutiny on the Bounty", 1 } },
          1, { 83, 84, 85 }, 11, { 1, 2, 3 }, 1, Order::NonIncreasing, {}, 85 },
        { 16, { "Mountain Heights", "Name", "Feet", "", "Mountain Heights (ft)" }, 109,
          { { 1, "Mount Everest", 29029 }, { 2, "K2", 28251 }, { 3, "Kangchenjunga", 28169 },
            { 35, "Saser Kangri I", -1 }, { 50, "Ismoil Somoni Peak", 24590 }, { 51, "Saser Kangri III", 24590 },
            { 52, "Noshaq", 24580 }, { 53, "Pumari Chhish", 24580 }, { 56, "Teram Kangri I", 24482 },
            { 57, "Jongsong Peak", 24482 }, { 62, "Yangra", 24350 }, { 63, "Sia Kangri", 24350 },
            { 71, "Rimo I", 24229 }, { 72, "Churen Himal", 24229 }, { 103, "Tongshanjiabu", 23645 },
            { 104, "Malangutti Sar", 23645 }, { 109, "Lupghar Sar", 23622 } },
          23622, { 109 }, 29029, { 1 }, 1, Order::NonIncreasing, {}, 109 },
        { 18, { "Sales Tax", "State", "Percent", "Sales Tax by State", "Sales Tax by State (%)" }, 51,
          { { 1, "Alabama", 4 }, { 2, "Alaska", 0 }, { 3, "Arizona", 5.6 }, { 5, "California", 7.5 },
            { 6, "Colorado", 2.9 }, { 7, "Connecticut", 6.35 }, { 8, "Delaware", 0 }, { 9, "District of Columbia", 5.75 },
            { 24, "Minnesota", 6.875 }, { 26, "Missouri", 4.23 }, { 27, "Montana", 0 }, { 30, "New Hampshire", 0 },
            { 32, "New Mexico", 5.125 }, { 38, "Oregon", 0 }, { 51, "Wyoming", 4 } },
          0, { 2, 8, 27, 30, 38 }, 7.5, { 5 }, 0.001, Order::Fixed, {}, 51 },
        { 19, { "Nobel Laureates", "Name", "Age", "", "Age of Nobel Laureates" }, 298,
          { { 1, "Maurice Allais", 77 }, { 2, "Ronald Coase", 80 }, { 3, "Werner Arber", 49 }, { 14, "Doris Lessing", 88 },
            { 292, "Malala Yousafzai", 17 } },
          17, { 292 }, 88, { 14 }, 1, Order::Fixed, {}, 298 },
        { 22, { "Basketball Tournament", "School", "Appearances", "Appearances in Basketball Tournament",
                "Appearances in Basketball Tournament by School" },
          314,
          { { 1, "Kentucky", 54 }, { 2, "North Carolina", 46 }, { 3, "UCLA", 45 }, { 99, "George Washington", 11 },
            { 117, "Iona", 9 }, { 129, "Robert Morris", 8 }, { 147, "George Mason", 6 }, { 163, "Louisiana-Lafayette", 5 },
            { 167, "Oral Roberts", 5 }, { 173, "James Madison", 5 }, { 177, "Austin Peay", 5 },
            { 216, "Fairleigh Dickinson", 4 }, { 217, "Hawaiʻi", 4 }, { 225, "Stephen F. Austin", 3 },
            { 241, "San José State", 3 }, { 254, "Sam Houston State", 2 }, { 277, "Florida Gulf Coast", 1 },
            { 314, "Springfield", 1 } },
          1, {}, 54, { 1 }, 1, Order::NonIncreasing, {}, 314 },
    };
    return cases;
}

// Collects the rows whose value is exactly equal, numbered from 1 like the pinned rows. Scanning
// upwards makes the result ascending, which the comparison with minimumRows and maximumRows relies
// on. No tolerance is applied, so the argument must be the very double that is stored.
std::vector<int> rowsHolding(const MRealWorldData& r, double value)
{
    std::vector<int> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.values().at(i) == value)
            rows.push_back(i + 1);
    }
    return rows;
}

// Uses EXPECT_TRUE because the fatal ASSERT macros of GoogleTest can't be used in a function that
// returns a value. After a failed load the caller therefore still gets an object and goes on, so a
// test that indexes rows should check the row count first.
MRealWorldData filled(int id, int rows)
{
    MRealWorldData r;
    EXPECT_TRUE(r.loadDataSet(rows, 100, id)) << id;
    return r;
}

} // namespace

// Runs the same checks over every table entry. SCOPED_TRACE adds the set's id to each failure
// message, without which a failed row number would not tell which set it belongs to.
TEST(AnchoredDataSetsTest, EverySetHoldsItsOwnFigures)
{
    for (const AnchoredCase& c : anchoredCases()) {
        SCOPED_TRACE(c.id);
        const MRealWorldData r = filled(c.id, c.rows);
        // Refusing one row more, together with the successful fill of c.rows, fixes the size of
        // the set exactly. A temporary object takes the refused request, so r keeps its rows.
        EXPECT_FALSE(MRealWorldData().loadDataSet(c.rows + 1, 100, c.id));
        EXPECT_EQ(r.id(), c.id);
        EXPECT_EQ(r.title().toQString(), u(c.texts[0]));
        EXPECT_EQ(r.itemLabel().toQString(), u(c.texts[1]));
        EXPECT_EQ(r.valueLabel().toQString(), u(c.texts[2]));
        EXPECT_EQ(r.chartTitle().toQString(), u(c.texts[3]));
        EXPECT_EQ(r.altChartTitle().toQString(), u(c.texts[4]));
        // Fatal on purpose: the lines below index up to c.rows - 1 and would run past the end of a
        // shorter set. The price is that a failure here also ends the test for the entries after
        // it.
        ASSERT_EQ(r.rowCount(), c.rows);
        // One list is kept so that begin() and end() below belong to the same container.
        const QStringList names = r.rowNames();
        ASSERT_EQ(names.size(), c.rows);
        EXPECT_EQ(int(std::set<QString>(names.begin(), names.end()).size()), c.distinctNames);

        for (const auto& [row, name, value] : c.pinned) {
            EXPECT_EQ(names.at(row - 1), u(name)) << row;
            // Skips the rows pinned by name only. Row 23 of set 2, for instance, must be São Tomé
            // and Príncipe, while its number stays open.
            if (value >= 0) {
                EXPECT_DOUBLE_EQ(r.values().at(row - 1), value) << row;
            }
        }
        EXPECT_EQ(*std::min_element(r.values().begin(), r.values().end()), c.minimum);
        EXPECT_EQ(*std::max_element(r.values().begin(), r.values().end()), c.maximum);
        if (!c.minimumRows.empty()) {
            EXPECT_EQ(rowsHolding(r, c.minimum), c.minimumRows);
        }
        EXPECT_EQ(rowsHolding(r, c.maximum), c.maximumRows);

        for (int i = 0; i < c.rows; ++i) {
            const double v = r.values().at(i);
            EXPECT_GE(v, 0) << i;
            // Dividing by a decimal step seldom gives an exact whole number, hence the tolerance.
            // 5.43 / 0.01 comes out within rounding error of 543 and passes, while 5.435 would
            // give 543.5 and miss by a half.
            EXPECT_NEAR(v / c.precision, std::round(v / c.precision), 1e-6) << v;
            // Placed after the two value checks so that they still cover the first row and the
            // sets of Order::Fixed. The first row has no predecessor, and i - 1 would be out of
            // range there.
            if (i == 0 || c.order == Order::Fixed)
                continue;
            // A strict comparison, so ties do not count as rises: rows 146 and 147 of set 4 both
            // hold 3042 and pass as non-increasing.
            const bool rises = v > r.values().at(i - 1);
            const bool allowed = c.order == Order::RisesOnlyAt
                                 && std::find(c.rises.begin(), c.rises.end(), i + 1) != c.rises.end();
            // Testing for equality catches both errors, a rise at a row that isn't listed and a
            // listed row that doesn't rise. For NonIncreasing, allowed is false throughout, so any
            // rise fails.
            EXPECT_EQ(rises, allowed) << "row " << i + 1;
        }
    }
}

// Counts taken over whole sets, which notice a changed value in a row the table doesn't pin. Each
// block refills r with another set, so the order of the blocks doesn't matter.
TEST(AnchoredDataSetsTest, CountedFeaturesOfParticularSets)
{
    // Set 3: four values with two decimals, all others whole or in tenths.
    MRealWorldData r = filled(3, 190);
    // Ten times a value in tenths is whole up to rounding error, while 83.65 gives 836.5 and 73.12
    // gives 731.2. The four expected ones are the pinned values of Japan, Algeria, Morocco and
    // Ukraine.
    int hundredths = 0;
    for (const double v : r.values())
        hundredths += std::fabs(v * 10 - std::round(v * 10)) > 1e-6;
    EXPECT_EQ(hundredths, 4);

    // Set 6 is in medal-table order: its total rises at 13 places.
    r = filled(6, 45);
    // One of these rises is visible in the table: Russia's 81 at row 4 follows Great Britain's 65.
    int rises = 0;
    for (int i = 1; i < r.rowCount(); ++i)
        rises += r.values().at(i) > r.values().at(i - 1);
    EXPECT_EQ(rises, 13);

    // Set 9: its only equal values are the four pairs the catalogue names.
    r = filled(9, 51);
    // 51 rows less one for each of the four pairs leaves 47 different values. The pairs share
    // 34.5, 27.4, 25.3 and 25.1.
    EXPECT_EQ(std::set<double>(r.values().begin(), r.values().end()).size(), 47u);

    // Set 11: the two 1.5s are its only values that are not whole.
    r = filled(11, 150);
    EXPECT_EQ(std::count_if(r.values().begin(), r.values().end(), [](double v) { return v != std::floor(v); }), 2);

    // Set 16: six pairs of equal heights, 103 heights in all.
    r = filled(16, 109);
    EXPECT_EQ(std::set<double>(r.values().begin(), r.values().end()).size(), 103u);

    // Set 22: the 38 last rows hold its minimum, 1.
    r = filled(22, 314);
    // The count and the first row together prove an unbroken tail: rows 277 to 314 are exactly 38
    // rows, so none of them can hold another value.
    EXPECT_EQ(rowsHolding(r, 1).size(), 38u);
    EXPECT_EQ(rowsHolding(r, 1).front(), 277);
}

// sortByValue() has to sort ascending and leave rows of equal value in their stored order. A sort
// that isn't stable could still give ascending values and yet fail here on the names.
TEST(AnchoredDataSetsTest, StableSortsKeepTiesInStoredOrder)
{
    struct SortCase
    {
        int id;
        int rows;
        // Names expected from the top after sorting. Set 18 lists its five states at 0 in stored
        // order (rows 2, 8, 27, 30 and 38), followed by Colorado with the next value, 2.9.
        std::vector<const char*> first;
        std::vector<const char*> last;
        // Pairs with equal values, the one stored earlier first. The three countries at 5.43 in
        // set 2 are covered by two overlapping pairs.
        std::vector<std::pair<const char*, const char*>> before;
    };
    const std::vector<SortCase> cases = {
        { 18, 51, { "Alaska", "Delaware", "Montana", "New Hampshire", "Oregon", "Colorado" }, { "California" }, {} },
        { 9, 51, { "West Virginia" }, { "District of Columbia" },
          { { "New Jersey", "Wyoming" }, { "Montana", "Nebraska" }, { "Florida", "New Mexico" }, { "Iowa", "South Dakota" } } },
        { 2, 192, { "Singapore" }, { "Niger" }, { { "Afghanistan", "Angola" }, { "Angola", "South Sudan" } } },
        { 16, 109, { "Lupghar Sar" }, { "Mount Everest" },
          { { "Noshaq", "Pumari Chhish" }, { "Tongshanjiabu", "Malangutti Sar" }, { "Ismoil Somoni Peak", "Saser Kangri III" } } },
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Filled anew for each case because the sort reorders the object itself.
        MRealWorldData r = filled(c.id, c.rows);
        r.sortByValue();
        const QStringList names = r.rowNames();
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(names.at(int(i)), u(c.first[i]));
        // Counts back from the end: with 51 names and one expected name the index is 51 - 1 + 0 =
        // 50, the last row.
        for (size_t i = 0; i < c.last.size(); ++i)
            EXPECT_EQ(names.at(names.size() - int(c.last.size()) + int(i)), u(c.last[i]));
        for (const auto& [a, b] : c.before)
            EXPECT_LT(names.indexOf(u(a)), names.indexOf(u(b))) << a;
    }
}

namespace {

// Translates a single word so that a set which passes its names through Qt's translation can be
// told from one which doesn't.
class JapanTranslator : public QTranslator
{
public:
    // The context argument is ignored, so the word is recognised whichever context the lookup
    // uses. For other texts the null QString tells Qt that there is no translation, and it falls
    // back to the source text.
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QByteArray(source) == "Japan" ? QStringLiteral("Nihon") : QString();
    }
    // The base class counts a translator without a loaded file as empty. This one answers from
    // code, so it reports that it has content.
    bool isEmpty() const override { return false; }
};

} // namespace

// Needs a running QCoreApplication, since Qt installs translators on the application object.
TEST(AnchoredDataSetsTest, OnlySetThreeKeepsItsNamesUntranslated)
{
    JapanTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto nameAt = [](int id, int rows) { return filled(id, rows).rowNames(); };
    // The four sets are both filled and read while the translator is installed. It is removed
    // before the checks, so neither they nor later tests run with it.
    const QStringList birth = nameAt(2, 192), life = nameAt(3, 190), income = nameAt(4, 189), medals = nameAt(6, 45);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(life.contains(QStringLiteral("Japan")));
    for (const QStringList* names : { &birth, &income, &medals }) {
        // Both checks are needed: the first shows that the row is there in translation, the second
        // that the original name isn't kept beside it.
        EXPECT_TRUE(names->contains(QStringLiteral("Nihon")));
        EXPECT_FALSE(names->contains(QStringLiteral("Japan")));
    }
}

// Set 17 changes its numbers on each fill, so the test bounds the distance from the stored counts
// instead of expecting fixed values. The names and their order must stay the same.
TEST(AnchoredDataSetsTest, CampersMoveByAtMostFivePercentOnEveryFill)
{
    MRealWorldData first = filled(17, 90);
    const QStringList names = first.rowNames();
    // The stored counts the movement is measured from.
    const std::vector<std::pair<int, double>> stored = { { 1, 459565 }, { 2, 181056 }, { 3, 128259 }, { 39, 13733 },
                                                         { 59, 5289 }, { 60, 5284 }, { 89, 599 }, { 90, 10 } };
    bool changed = false;
    for (int fill = 0; fill < 50; ++fill) {
        const MRealWorldData r = filled(17, 90);
        ASSERT_EQ(r.rowNames(), names);
        EXPECT_EQ(names.at(38), QStringLiteral("Theodore Roosevelt"));
        for (const double v : r.values())
            EXPECT_EQ(v, std::floor(v));
        // Five percent of the stored count, plus a half for rounding to a whole number. For row 1
        // that is 459565 * 0.05 + 0.5 = 22978.75.
        for (const auto& [row, count] : stored)
            EXPECT_LE(std::fabs(r.values().at(row - 1) - count), count * 0.05 + 0.5) << row;
        // Tighter than the bound above, which at a count of 10 allows a distance of 1 and so would
        // accept 9 too. Here only 10 and 11 pass.
        EXPECT_TRUE(r.values().at(89) == 10 || r.values().at(89) == 11);
        changed = changed || r.values() != first.values();
    }
    // Without this, a fill that simply returned the stored counts would meet all the bounds above.
    EXPECT_TRUE(changed);
}

// An id of -1 leaves the choice of set open, and the result must come from the categorical ids 2
// to 23. The largest size asked for, 23, is below the 28 rows of set 21, the smallest of these
// sets.
TEST(AnchoredDataSetsTest, EveryCategoricalIdServesQuestionSizes)
{
    for (int n = 9; n <= 23; ++n) {
        MRealWorldData r;
        EXPECT_TRUE(r.loadDataSet(n, 0, -1)) << n;
        // The second load on the same object replaces the first, which is why the row count below
        // is n and not 2n.
        EXPECT_TRUE(r.loadDataSet(n, 100, -1)) << n;
        EXPECT_EQ(r.rowCount(), n);
        EXPECT_GE(r.id(), 2);
        EXPECT_LE(r.id(), 23);
    }
    for (int id = 2; id <= 23; ++id) {
        MRealWorldData r;
        ASSERT_TRUE(r.loadDataSet(9, 100, id)) << id;
        // reload() must repeat the request with the set already chosen, so id and row count are
        // compared with the ones of the load before it.
        ASSERT_TRUE(r.reload());
        EXPECT_EQ(r.id(), id);
        EXPECT_EQ(r.rowCount(), 9);
    }
}

}  // namespace mrealworlddata_catalogue_test
