// The built-in categorical data sets, each filled whole and checked against
// its own figures: texts, every row in stored order, the sum, the minimum and
// maximum with their rows, distinct names and the stated order.

#include "stats/mrealworlddata.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace mrealworlddata_categorical_test {

namespace {

// Holds a set in full, unlike a case with a few pinned rows, so the expected row count is simply
// rows.size().
struct CategoricalCase
{
    int id;
    const char* texts[5]; // title, item, value, chart, alternate chart
    std::vector<std::pair<const char*, double>> rows; // every row, in stored order
    // A second, independent figure that guards the listed rows against slips. For set 23 it is 11
    // + 8 + 3*5 + 4 + 2*3 + 6*2 + 21*1 = 77.
    double sum;
    // With ties this is the first row in stored order, because std::min_element returns the first
    // of equal elements. Syracuse stands for the 21 schools with one win.
    const char* minimumRow;
    const char* maximumRow;
    // True only for set 23. The other two rise in places, as from Calcium's 1484 to Carbon's 4827
    // in set 20.
    bool nonIncreasing;
};

// The labels contain characters outside ASCII, such as the degree sign, so the expected texts are
// decoded as UTF-8 before the comparison.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Built on the first call and shared by reference afterwards. The order of the rows matters, as
// each is compared by index.
const std::vector<CategoricalCase>& categoricalCases()
{
    static const std::vector<CategoricalCase> cases = {
        { 20, { "Boiling Point", "Substance", "°C", "Boiling Point (°C)", "" },
          { { "Aluminum", 2519 }, { "Calcium", 1484 }, { "Carbon", 4827 }, { "Chloroform", 61.2 }, { "Cobalt", 2870 },
            { "Copper", 2562 }, { "Ethanol", 78.4 }, { "Gold", 2856 }, { "Glycerol", 290 }, { "Iodine", 184.3 },
            { "Iron", 2862 }, { "Lead", 1750 }, { "Magnesium", 1091 }, { "Mercury", 356.7 }, { "Methanol", 64.7 },
            { "Nickel", 2913 }, { "Nitric Acid", 83 }, { "Phosphorus", 280.5 }, { "Platinum", 3825 }, { "Plutonium", 3232 },
            { "Potassium", 758.8 }, { "Radium", 1140 }, { "Sea Water", 100.7 }, { "Silicon", 2357 }, { "Silver", 2162 },
            { "Sodium", 882.8 }, { "Sulphur", 444.7 }, { "Sulphuric Acid", 337 }, { "Tin", 2603 }, { "Titanium", 3287 },
            { "Uranium", 4131 }, { "Water", 100 }, { "Zinc", 907 } },
          53400.8, "Chloroform", "Carbon", false },
        { 21, { "Melting Point", "Substance", "°C", "Melting Point (°C)", "" },
          { { "Aluminum", 660.3 }, { "Argon", -189.2 }, { "Calcium", 842 }, { "Carbon", 3550 }, { "Cobalt", 1495 },
            { "Copper", 1085 }, { "Gold", 1064 }, { "Glycerol", 17.8 }, { "Iodine", 113.7 }, { "Iron", 1538 },
            { "Lead", 327.5 }, { "Magnesium", 650 }, { "Nickel", 1455 }, { "Phosphorus", 44.2 }, { "Platinum", 1768 },
            { "Plutonium", 639.4 }, { "Potassium", 63.4 }, { "Radium", 699.8 }, { "Silicon", 1414 }, { "Silver", 961.8 },
            { "Sodium", 97.7 }, { "Sulphur", 115.2 }, { "Sulphuric Acid", 10.3 }, { "Tin", 231.9 }, { "Titanium", 1668 },
            { "Uranium", 1132 }, { "Water", 0 }, { "Zinc", 419.5 } },
          21874.3, "Argon", "Carbon", false },
        { 23,
          { "Basketball Tournament Champions", "School", "Times Won", "Times Winning the Basketball Tournament",
            "Times Winning the Basketball Tournament by School" },
          { { "UCLA", 11 }, { "Kentucky", 8 }, { "North Carolina", 5 }, { "Duke", 5 }, { "Indiana", 5 },
            { "Connecticut", 4 }, { "Kansas", 3 }, { "Louisville", 3 }, { "Michigan State", 2 }, { "Cincinnati", 2 },
            { "Oklahoma State", 2 }, { "North Carolina State", 2 }, { "Florida", 2 }, { "San Francisco", 2 }, { "Syracuse", 1 },
            { "Villanova", 1 }, { "Marquette", 1 }, { "Arizona", 1 }, { "Arkansas", 1 }, { "Georgetown", 1 },
            { "Utah", 1 }, { "Ohio State", 1 }, { "Maryland", 1 }, { "Wisconsin", 1 }, { "Michigan", 1 },
            { "UNLV", 1 }, { "UTEP", 1 }, { "California", 1 }, { "Stanford", 1 }, { "Wyoming", 1 },
            { "Oregon", 1 }, { "La Salle", 1 }, { "Holy Cross", 1 }, { "Loyola-Chicago", 1 }, { "NY City College", 1 } },
          77, "Syracuse", "UCLA", true },
    };
    return cases;
}

} // namespace

// Compares each set with its list row by row and then checks the totals. The trace adds the set's
// id to failure messages, because a row index alone would be ambiguous.
TEST(CategoricalDataSetsTest, EverySetHoldsItsOwnRows)
{
    for (const CategoricalCase& c : categoricalCases()) {
        SCOPED_TRACE(c.id);
        const int rows = int(c.rows.size());
        MRealWorldData r;
        ASSERT_TRUE(r.loadDataSet(rows, 100, c.id));
        // Asking for one more row than listed must fail, which proves that the set has no further
        // rows beyond the list.
        EXPECT_FALSE(MRealWorldData().loadDataSet(rows + 1, 100, c.id));
        EXPECT_EQ(r.id(), c.id);
        EXPECT_EQ(r.title().toQString(), u(c.texts[0]));
        EXPECT_EQ(r.itemLabel().toQString(), u(c.texts[1]));
        EXPECT_EQ(r.valueLabel().toQString(), u(c.texts[2]));
        EXPECT_EQ(r.chartTitle().toQString(), u(c.texts[3]));
        EXPECT_EQ(r.altChartTitle().toQString(), u(c.texts[4]));
        const QStringList names = r.rowNames();
        // These two stop the test before the loop can index past the end of a shorter set.
        ASSERT_EQ(r.rowCount(), rows);
        ASSERT_EQ(names.size(), rows);
        double sum = 0;
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(names.at(i), u(c.rows[size_t(i)].first)) << i;
            EXPECT_DOUBLE_EQ(r.values().at(i), c.rows[size_t(i)].second) << i;
            sum += r.values().at(i);
            // The first row has nothing before it to compare with. Equal neighbours pass, as the
            // three schools with 5 wins in set 23 do.
            if (c.nonIncreasing && i > 0) {
                EXPECT_LE(r.values().at(i), r.values().at(i - 1)) << i;
            }
        }
        // Tenths such as 61.2 have no exact binary form, so the running sum drifts a little and
        // needs a tolerance.
        EXPECT_NEAR(sum, c.sum, 1e-6);
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(rows));
        // Subtracting begin() turns the iterator into a row index, which then looks up the name at
        // the same position.
        const auto low = std::min_element(r.values().begin(), r.values().end()) - r.values().begin();
        const auto high = std::max_element(r.values().begin(), r.values().end()) - r.values().begin();
        EXPECT_EQ(names.at(int(low)), u(c.minimumRow));
        EXPECT_EQ(names.at(int(high)), u(c.maximumRow));
    }
}

// Set 21 is the one with a negative value and a true zero, so it would show a fill that drops the
// sign or treats 0 as no value.
TEST(CategoricalDataSetsTest, ArgonMeltsBelowFreezingAndWaterIsTheOnlyZero)
{
    MRealWorldData r;
    // 28 is the full size of the set. With fewer rows Argon or Water might not be drawn, and
    // indexOf() would return -1.
    ASSERT_TRUE(r.loadDataSet(28, 100, 21));
    const QStringList names = r.rowNames();
    EXPECT_DOUBLE_EQ(r.values().at(names.indexOf(QStringLiteral("Argon"))), -189.2);
    // The count shows that there is one zero, and the next line shows that it belongs to Water.
    // Neither is enough alone.
    EXPECT_EQ(std::count(r.values().begin(), r.values().end(), 0.0), 1);
    EXPECT_EQ(r.values().at(names.indexOf(QStringLiteral("Water"))), 0.0);
}

// Loads all 35 schools, then sorts ascending, so the 21 single winners come first and UCLA with 11
// comes last.
TEST(CategoricalDataSetsTest, EveryChampionIsCountedOnce)
{
    MRealWorldData r;
    ASSERT_TRUE(r.loadDataSet(35, 100, 23));
    r.sortByValue();
    // The ties keep their stored order under the stable sort.
    const QStringList names = r.rowNames();
    EXPECT_EQ(names.first(), QStringLiteral("Syracuse"));
    EXPECT_EQ(names.last(), QStringLiteral("UCLA"));
    // Both have 5 wins and North Carolina is stored first. After 21 ones, 6 twos, 2 threes and a
    // four they stand at indexes 30 and 31.
    EXPECT_LT(names.indexOf(QStringLiteral("North Carolina")), names.indexOf(QStringLiteral("Duke")));
}

// Rounding may change the numbers but not the rows: the names are copied beforehand and must be
// identical afterwards.
TEST(CategoricalDataSetsTest, RoundingValuesKeepsEachNameWithItsValue)
{
    MRealWorldData r;
    ASSERT_TRUE(r.loadDataSet(28, 100, 21));
    const QStringList names = r.rowNames();
    r.roundValuesToMultiple(1.0);
    EXPECT_EQ(r.rowNames(), names);
    // -189.2 goes to the nearest multiple, -189. Rounding down would give -190 and fail.
    EXPECT_DOUBLE_EQ(r.values().at(names.indexOf(QStringLiteral("Argon"))), -189.0);
    // Only wholeness is asked for here. Lead's 327.5 and Zinc's 419.5 lie halfway between two
    // whole numbers, and either neighbour would pass.
    for (double v : r.values())
        EXPECT_EQ(v, std::round(v));
}

}  // namespace mrealworlddata_categorical_test
