// The data-set record and its selection rules, over small fake sets installed
// in the filler table: two categorical sets, two synthetic sets and three
// time series whose values are their row numbers, so that every cut can be
// read back from the values.

#include "stats/mrealworlddata.h"

#include "stats/datameasures.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace mrealworlddata_test {

namespace {

using Data = QList<double>;

// The fakes borrow real catalogue ids, because installFiller refuses others and the id decides the
// category: 5 and 6 are categorical, 101 and 103 synthetic, and those from 202 on time series.
constexpr int kStates = 5;      // 30 rows "Row 1" ... "Row 30" of values 1 ... 30
constexpr int kTies = 6;        // 5 rows with equal values
constexpr int kFixed = 101;     // 64 values without names
constexpr int kDrawn = 103;     // count random values without names
constexpr int kQuarter = 202;   // series of 25 rows
constexpr int kLong = 205;      // series of 146 rows
constexpr int kShort = 210;     // series of 12 rows

// Ignores the count and adds all 30 rows, leaving the cut to loadDataSet. Each value equals the
// number in its name, so a row whose name and value were separated shows at once.
void fillStates(MRealWorldData& r, int)
{
    r.setId(kStates);
    r.setTitle(MRealWorldData::tr("Fake States"));
    r.setItemLabel(MRealWorldData::tr("State"));
    r.setValueLabel(MRealWorldData::tr("Years"));
    for (int i = 1; i <= 30; ++i)
        r.addRow(i, QStringLiteral("Row %1").arg(i));
}

// A and C share the value 3, B and E the value 1. The sort test reads from the names whether equal
// values kept their order.
void fillTies(MRealWorldData& r, int)
{
    r.setId(kTies);
    r.setTitle(MRealWorldData::tr("Ties"));
    r.setChartTitle(MRealWorldData::tr("Ties Chart"));
    const double values[] = { 3, 1, 3, 2, 1 };
    const char* names[] = { "A", "B", "C", "D", "E" };
    for (int i = 0; i < 5; ++i)
        r.addRow(values[i], QString::fromLatin1(names[i]));
}

// Uses appendValue, so the set has no row names. Its fixed 64 values make it too short for a
// request of 70.
void fillFixed(MRealWorldData& r, int)
{
    r.setId(kFixed);
    r.setTitle(MRealWorldData::tr("Fixed"));
    for (int i = 0; i < 64; ++i)
        r.appendValue(4 + i % 4);
}

// The one fake that honours the count, so it can serve a request of a size the others cannot.
void fillDrawn(MRealWorldData& r, int count)
{
    r.setId(kDrawn);
    r.setTitle(MRealWorldData::tr("Drawn"));
    r.setAltChartTitle(MRealWorldData::tr("Drawn Values"));
    for (int i = 0; i < count; ++i)
        r.appendValue(randomInt(1, 1000));
}

// A series of rows 0 ... rows - 1: value = first year + row, name = the year.
template <int Id, int Rows>
void fillSeries(MRealWorldData& r, int)
{
    // Id and row count are template parameters because a filler receives only the record and a
    // count; each instantiation is a separate function that can be installed on its own.
    r.setId(Id);
    r.setTitle(MRealWorldData::tr("Series"));
    r.setItemLabel(MRealWorldData::tr("Year"));
    for (int row = 0; row < Rows; ++row)
        r.addRow(1900 + row, QString::number(1900 + row));
}

// The row numbers of a series cut and the stride between them; fails the test
// when they are not evenly spaced or the names left their values.
struct SeriesCut
{
    std::vector<int> rows;
    // Stays 0 when the cut has fewer than two rows and so no distance to measure.
    int stride = 0;
};

SeriesCut readSeriesCut(const MRealWorldData& r)
{
    SeriesCut cut;
    const QStringList names = r.rowNames();
    // Only EXPECT fits here, since a fatal assertion cannot be used in a function that returns a
    // value. The loop therefore reads names with value(i), which yields an empty string past the
    // end where at(i) would be out of range.
    EXPECT_EQ(names.size(), r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        const double year = r.values().at(i);
        cut.rows.push_back(int(year) - 1900);
        EXPECT_EQ(names.value(i), QString::number(year));
    }
    // The first pair sets the stride and the loop below holds each later pair to it. Rows 4, 6, 8
    // give 2; rows 4, 6, 9 fail at the last pair.
    if (cut.rows.size() >= 2)
        cut.stride = cut.rows[1] - cut.rows[0];
    for (size_t i = 1; i < cut.rows.size(); ++i)
        EXPECT_EQ(cut.rows[i] - cut.rows[i - 1], cut.stride);
    // Thinning keeps the first row and every stride-th row after it.
    if (cut.stride > 0) {
        // Rows 4, 6, 8 fit a stride of 2 because 4 is one of the rows kept from row 0 on. Rows 5,
        // 7, 9 are just as evenly spaced but fail, as 5 % 2 is 1.
        EXPECT_EQ(cut.rows.front() % cut.stride, 0);
    }
    return cut;
}

// Each categorical row still carries its own name, in stored order.
void expectStatesInStoredOrder(const MRealWorldData& r)
{
    const QStringList names = r.rowNames();
    // A failure returns from this helper only; the calling test carries on.
    ASSERT_EQ(names.size(), r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        EXPECT_EQ(names.at(i), QStringLiteral("Row %1").arg(int(r.values().at(i))));
        if (i > 0) {
            // Stored values rise from 1 to 30 without repeats, so a strict comparison catches a
            // duplicated row as well as a misplaced one.
            EXPECT_LT(r.values().at(i - 1), r.values().at(i));
        }
    }
}

// Id 0 marks a record without a set. Failed loads must reach this same state, texts included, and
// not just lose their rows.
void expectEmpty(const MRealWorldData& r)
{
    EXPECT_EQ(r.id(), 0);
    EXPECT_EQ(r.rowCount(), 0);
    EXPECT_TRUE(r.rowNames().isEmpty());
    EXPECT_TRUE(r.title().isEmpty());
    EXPECT_TRUE(r.itemLabel().isEmpty());
    EXPECT_TRUE(r.valueLabel().isEmpty());
    EXPECT_TRUE(r.chartTitle().isEmpty());
    EXPECT_TRUE(r.altChartTitle().isEmpty());
}

// Swaps the shared filler table for the fakes before each test and puts it back afterwards. The
// table is static, so a filler left behind would reach the tests that run later, including those
// outside this fixture.
class RealWorldDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the fake sets below are in the catalogue while a test runs.
        for (int id = 0; id <= 218; ++id) {
            if (MRealWorldData::isDataSetId(id) || MRealWorldData::isTimeSeriesId(id))
                install(id, nullptr);
        }
        install(kStates, fillStates);
        install(kTies, fillTies);
        install(kFixed, fillFixed);
        install(kDrawn, fillDrawn);
        install(kQuarter, fillSeries<kQuarter, 25>);
        install(kLong, fillSeries<kLong, 146>);
        install(kShort, fillSeries<kShort, 12>);
        // Gives each test the same random sequence whichever tests ran before it. Only the current
        // thread is seeded.
        threadSrand(4321);
    }
    void TearDown() override
    {
        // In reverse, so that an id installed twice gets its first filler back.
        for (auto it = m_previous.rbegin(); it != m_previous.rend(); ++it)
            MRealWorldData::installFiller(it->first, it->second);
    }
    void install(int id, MRealWorldData::Filler filler)
    {
        // installFiller hands back the filler it replaced. Id 5 is recorded twice, first with its
        // real filler and then with the null set by the loop in SetUp, and undoing the later entry
        // first ends on the real one.
        m_previous.emplace_back(id, MRealWorldData::installFiller(id, filler));
    }

    MRealWorldData record;

private:
    std::vector<std::pair<int, MRealWorldData::Filler>> m_previous;
};

// Prefixes every text looked up under the data sets' context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        // Wrapping the context in a QByteArray compares the characters; two plain pointers would
        // compare addresses.
        if (QByteArray(context) == MRealWorldData::kTranslationContext)
            return QStringLiteral("T:") + QString::fromUtf8(source);
        // A null string tells Qt that this translator has no entry, so other contexts keep their
        // usual texts.
        return QString();
    }
    // The base class counts a translator without a loaded file as empty, but this one supplies its
    // texts from code.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(RealWorldDataTest, NewRecordIsEmptyAndItsOperationsDoNothing)
{
    expectEmpty(record);
    EXPECT_TRUE(record.getChartTitle().isEmpty());
    EXPECT_TRUE(record.getAltChartTitle().isEmpty());
    record.shuffle();
    record.sortByValue();
    // There is no earlier load to repeat, so reload reports failure and must leave the record as
    // it was.
    EXPECT_FALSE(record.reload());
    expectEmpty(record);
}

TEST_F(RealWorldDataTest, ChartTitlesFallBack)
{
    // The alternate title falls back in two steps, first to the chart title and then to the title.
    // The chart title falls back to the title alone and never borrows the alternate.
    struct Case
    {
        const char *title, *chart, *alternate;
        const char *chartResult, *alternateResult;
    };
    const Case cases[] = {
        { "Title", "", "", "Title", "Title" },
        { "Title", "Chart", "", "Chart", "Chart" },
        { "Title", "", "Alternate", "Title", "Alternate" },
        { "Title", "Chart", "Alternate", "Chart", "Alternate" },
        { "", "", "", "", "" },
    };
    for (const Case& c : cases) {
        record.clear();
        record.setTitle(QString::fromUtf8(c.title));
        record.setChartTitle(QString::fromUtf8(c.chart));
        record.setAltChartTitle(QString::fromUtf8(c.alternate));
        EXPECT_STREQ(record.getChartTitle().constData(), c.chartResult);
        EXPECT_STREQ(record.getAltChartTitle().constData(), c.alternateResult);
    }
}

TEST_F(RealWorldDataTest, TextsAreTranslatedUnderOneContext)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The lookup happens during the call, so the marked text survives the removal of the
    // translator below.
    const QString text = MRealWorldData::tr("Fake States");
    // Removed before the checks, because the last one looks the same text up again and must get
    // the plain source.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QStringLiteral("T:Fake States"));
    EXPECT_EQ(MRealWorldData::tr("Fake States"), QStringLiteral("Fake States"));
}

TEST_F(RealWorldDataTest, WholeSetStaysInStoredOrder)
{
    // Percentage 0 would mean a synthetic set, yet the categorical one is loaded: a given id
    // overrides the percentage.
    ASSERT_TRUE(record.loadDataSet(30, 0, kStates));
    EXPECT_EQ(record.id(), kStates);
    ASSERT_EQ(record.rowCount(), 30);
    expectStatesInStoredOrder(record);
    EXPECT_STREQ(record.title().constData(), "Fake States");
    EXPECT_STREQ(record.itemLabel().constData(), "State");
    EXPECT_STREQ(record.valueLabel().constData(), "Years");
}

TEST_F(RealWorldDataTest, TrimmedSetKeepsNamesWithValuesInStoredOrder)
{
    std::set<double> seen;
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(record.loadDataSet(10, 0, kStates));
        ASSERT_EQ(record.rowCount(), 10);
        expectStatesInStoredOrder(record);
        seen.insert(record.values().begin(), record.values().end());
    }
    // Rows are removed at random, not from one end.
    EXPECT_GT(seen.size(), 20u);
}

TEST_F(RealWorldDataTest, CountZeroKeepsTheIdAndTexts)
{
    ASSERT_TRUE(record.loadDataSet(0, 0, kStates));
    EXPECT_EQ(record.id(), kStates);
    EXPECT_EQ(record.rowCount(), 0);
    EXPECT_TRUE(record.rowNames().isEmpty());
    EXPECT_STREQ(record.title().constData(), "Fake States");

    // Zero rows of a series succeed, although a request for one row of the same series is refused
    // in the failure test.
    ASSERT_TRUE(record.loadTimeSeries(0, kQuarter));
    EXPECT_EQ(record.id(), kQuarter);
    EXPECT_EQ(record.rowCount(), 0);
    EXPECT_TRUE(record.rowNames().isEmpty());
    EXPECT_STREQ(record.title().constData(), "Series");
}

TEST_F(RealWorldDataTest, PercentChoosesTheCategory)
{
    std::set<int> synthetic;
    std::set<int> categorical;
    for (int n = 0; n < 60; ++n) {
        // Ids -1 and 0 both ask for a random set. The percentage is the chance of a categorical
        // one, so 0 and 100 make the category certain. Four rows are few enough for each fake,
        // including the 5-row one, so both sets of a category can turn up.
        ASSERT_TRUE(record.loadDataSet(4, 0, -1));
        synthetic.insert(record.id());
        EXPECT_TRUE(record.rowNames().isEmpty());
        ASSERT_TRUE(record.loadDataSet(4, 100, 0));
        categorical.insert(record.id());
        EXPECT_EQ(record.rowNames().size(), 4);
    }
    EXPECT_EQ(synthetic, std::set<int>({ kFixed, kDrawn }));
    EXPECT_EQ(categorical, std::set<int>({ kStates, kTies }));
}

TEST_F(RealWorldDataTest, TooShortDrawsAreDrawnAgain)
{
    // 64 values are too few: only the drawn set can serve 70 rows.
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(record.loadDataSet(70, 0, -1));
        EXPECT_EQ(record.id(), kDrawn);
        EXPECT_EQ(record.rowCount(), 70);
    }
    // Only the 30-row set can serve 10 categorical rows.
    for (int n = 0; n < 20; ++n) {
        // kTies has 5 rows, so a draw that lands on it is repeated. The repeat must stay within
        // the category: kDrawn could serve 10 rows but is synthetic.
        ASSERT_TRUE(record.loadDataSet(10, 100, -1));
        EXPECT_EQ(record.id(), kStates);
    }
}

TEST_F(RealWorldDataTest, RequestsThatCannotBeMetFailAndLeaveTheRecordEmpty)
{
    struct Case
    {
        const char* what;
        bool series;
        int count, percent, id;
    };
    // Most entries sit just past a limit: 24, 117 and 219 are the first ids beyond their ranges,
    // and 31, 13 and 147 ask for one row more than the 30, 12 and 146 available. Id 7 is a
    // catalogue id whose filler SetUp has set to null.
    const Case cases[] = {
        { "id beyond the categorical sets", false, 5, 0, 24 },
        { "id beyond the synthetic sets", false, 5, 0, 117 },
        { "time series id for a data set", false, 5, 0, kQuarter },
        { "catalogue id without a set", false, 5, 0, 7 },
        { "set too short", false, 31, 0, kStates },
        { "negative count", false, -1, 0, kStates },
        { "more rows than any categorical set", false, 31, 100, -1 },
        { "data-set id for a time series", true, 5, 0, kStates },
        { "id beyond the time series", true, 5, 0, 219 },
        { "series too short", true, 13, 0, kShort },
        { "more rows than any series", true, 147, 0, -1 },
        { "one row of a longer series", true, 1, 0, kQuarter },
        { "one row of a random series", true, 1, 0, -1 },
        { "negative count of a series", true, -2, 0, kQuarter },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fills the record before each bad request, so the check below proves that the failed load
        // cleared it. A record that was empty all along would pass without proving anything.
        ASSERT_TRUE(record.loadDataSet(5, 0, kStates));
        const bool loaded = c.series ? record.loadTimeSeries(c.count, c.id)
                                     : record.loadDataSet(c.count, c.percent, c.id);
        EXPECT_FALSE(loaded);
        expectEmpty(record);
    }
}

TEST(RealWorldDataEmptyCatalogueTest, RandomLoadsWithoutAnySetEnd)
{
    // With no set in a whole category the draw gives up instead of drawing
    // for ever.
    std::vector<std::pair<int, MRealWorldData::Filler>> previous;
    // Runs without the fixture, so it has to save the catalogue and put it back itself.
    for (int id = 0; id <= 218; ++id) {
        if (MRealWorldData::isDataSetId(id) || MRealWorldData::isTimeSeriesId(id))
            previous.emplace_back(id, MRealWorldData::installFiller(id, nullptr));
    }
    MRealWorldData r;
    // At 50 percent either category may be drawn, and both are empty. The call must return false;
    // if it kept drawing, the test would hang.
    EXPECT_FALSE(r.loadDataSet(5, 50, -1));
    // A request for no rows still needs a set to supply the id and texts, so it fails as well.
    EXPECT_FALSE(r.loadDataSet(0, 50, -1));
    EXPECT_FALSE(r.loadTimeSeries(5, -1));
    expectEmpty(r);
    // Forward order is enough because each id was replaced just once. The checks above are
    // EXPECTs, so a failure does not skip this step.
    for (const auto& [id, filler] : previous)
        MRealWorldData::installFiller(id, filler);
}

TEST(RealWorldDataCatalogueTest, OnlyCatalogueIdsTakeFillers)
{
    for (int id : { -1, 0, 1, 24, 100, 117, 200, 219, 1000 }) {
        // A null result alone could also mean that the id had no filler before, so the next line
        // confirms that nothing was stored.
        EXPECT_EQ(MRealWorldData::installFiller(id, fillStates), nullptr) << id;
        EXPECT_EQ(MRealWorldData::fillerFor(id), nullptr) << id;
    }
    const MRealWorldData::Filler previous = MRealWorldData::installFiller(12, fillStates);
    EXPECT_EQ(MRealWorldData::fillerFor(12), fillStates);
    // This is both a check and the clean-up. Without it, id 12 would keep the fake filler for the
    // tests that follow.
    EXPECT_EQ(MRealWorldData::installFiller(12, previous), fillStates);
    EXPECT_EQ(MRealWorldData::fillerFor(12), previous);
}

TEST_F(RealWorldDataTest, WholeSeriesIsNeverThinned)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // About half of the loads that may be thinned are, so 30 different seeds would expose a
        // stride other than 1.
        threadSrand(seed);
        ASSERT_TRUE(record.loadTimeSeries(25, kQuarter));
        const SeriesCut cut = readSeriesCut(record);
        EXPECT_EQ(cut.rows.front(), 0);
        EXPECT_EQ(cut.stride, 1);
    }
}

TEST_F(RealWorldDataTest, ShortRatioIsNeverThinnedAndLaterRunsAreLikelier)
{
    // 12 rows for 11: ratio 1; the run starts at row 0 (weight 1) or 1 (weight 2).
    int laterStarts = 0;
    constexpr int kLoads = 3000;
    for (int n = 0; n < kLoads; ++n) {
        ASSERT_TRUE(record.loadTimeSeries(11, kShort));
        const SeriesCut cut = readSeriesCut(record);
        ASSERT_EQ(cut.stride, 1);
        ASSERT_LE(cut.rows.front(), 1);
        // The first row is 0 or 1, so adding it up counts the runs that start at row 1.
        laterStarts += cut.rows.front();
    }
    // Weights 1 and 2 give the later start a chance of 2 / 3. Over 3000 loads the standard
    // deviation is about 0.009, so 0.04 leaves more than four of them on each side.
    EXPECT_NEAR(double(laterStarts) / kLoads, 2.0 / 3, 0.04);
}

TEST_F(RealWorldDataTest, ThinningStridesFollowTheRatio)
{
    // The ratios quoted below agree with whole-number division of the gaps between rows: 24 / 8 =
    // 3 for 25 rows cut to 9, and 145 / 9 = 16 for 146 cut to 10.
    struct Case
    {
        int id, count;
        std::set<int> strides;
        // The latest start of an unthinned run, rows minus count: 25 - 9 = 16 and 146 - 10 = 136.
        int lastStart;
    };
    // 25 rows for 9: ratio 3, stride 2 only, and a thinned run starts at one
    // of the first five kept rows. 146 rows for 10: ratio 16, strides 2, 5
    // and 10.
    const Case cases[] = { { kQuarter, 9, { 1, 2 }, 16 }, { kLong, 10, { 1, 2, 5, 10 }, 136 } };
    for (const Case& c : cases) {
        std::map<int, int> strides;
        for (int n = 0; n < 400; ++n) {
            ASSERT_TRUE(record.loadTimeSeries(c.count, c.id));
            ASSERT_EQ(record.rowCount(), c.count);
            const SeriesCut cut = readSeriesCut(record);
            ++strides[cut.stride];
            EXPECT_LE(cut.rows.front(), c.lastStart);
            // Stride 2 keeps rows 0, 2, ... 24, which are 13. A run of 9 can start at the first to
            // the fifth of them, and the fifth is row 8.
            if (c.id == kQuarter && cut.stride == 2) {
                EXPECT_LE(cut.rows.front(), 8);
            }
        }
        // Collected before strides[1] is read below, because operator[] would add a missing stride
        // 1 to the map and hide that it never occurred.
        std::set<int> seen;
        for (const auto& entry : strides)
            seen.insert(entry.first);
        EXPECT_EQ(seen, c.strides) << c.id;
        // Half the loads are not thinned.
        EXPECT_NEAR(strides[1] / 400.0, 0.5, 0.1) << c.id;
    }
}

TEST_F(RealWorldDataTest, SeededLoadsRepeatOnEveryThread)
{
    // Seeds inside the lambda because each thread has its own generator: the seed set in SetUp
    // does not reach the worker. The series load covers the choice of stride and start, the second
    // load the choice of category, set and rows.
    const auto load = [](unsigned seed) {
        threadSrand(seed);
        MRealWorldData r;
        r.loadTimeSeries(10, kLong);
        Data values = r.values();
        r.loadDataSet(8, 50, -1);
        values.append(r.values());
        return values;
    };
    const Data here = load(55);
    Data there;
    std::thread worker([&] { there = load(55); });
    // The worker writes to a local by reference, so it must have finished before the comparison
    // reads it.
    worker.join();
    EXPECT_EQ(there, here);
}

TEST_F(RealWorldDataTest, ShuffleMovesNamesWithTheirValues)
{
    ASSERT_TRUE(record.loadDataSet(30, 0, kStates));
    record.shuffle();
    const QStringList names = record.rowNames();
    ASSERT_EQ(names.size(), 30);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(names.at(i), QStringLiteral("Row %1").arg(int(record.values().at(i))));
        moved |= record.values().at(i) != i + 1;
    }
    // In stored order position i holds i + 1, so one value out of place proves that the shuffle
    // did something.
    EXPECT_TRUE(moved);
    EXPECT_EQ(sortedData(record.values()).first(), 1);

    ASSERT_TRUE(record.loadDataSet(20, 0, kDrawn));
    const Data before = record.values();
    record.shuffle();
    EXPECT_TRUE(record.rowNames().isEmpty());
    // Comparing sorted copies ignores the order, so this fails only if the shuffle lost, doubled
    // or changed a value.
    EXPECT_EQ(sortedData(record.values()), sortedData(before));
    EXPECT_NE(record.values(), before);
}

TEST_F(RealWorldDataTest, SortByValueIsStable)
{
    ASSERT_TRUE(record.loadDataSet(5, 0, kTies));
    record.sortByValue();
    // The stored rows are A 3, B 1, C 3, D 2, E 1. A stable sort keeps B before E and A before C;
    // the values alone would look the same if either pair were swapped.
    EXPECT_EQ(record.values(), Data({ 1, 1, 2, 3, 3 }));
    EXPECT_EQ(record.rowNames(), QStringList({ "B", "E", "D", "A", "C" }));

    // Covers the branch of a set without names: sorting must neither need them nor create them.
    ASSERT_TRUE(record.loadDataSet(15, 0, kDrawn));
    const Data before = record.values();
    record.sortByValue();
    EXPECT_EQ(record.values(), sortedData(before));
    EXPECT_TRUE(record.rowNames().isEmpty());
}

TEST_F(RealWorldDataTest, ReloadRefillsTheSameSet)
{
    ASSERT_TRUE(record.loadDataSet(10, 50, -1));
    const int id = record.id();
    // A copy taken before the reload, since the record's own title is written again by it.
    const CString title = record.title();
    // The first load was random in category and set. The reload must return to the set that was
    // picked and to the same count, not draw a new one.
    ASSERT_TRUE(record.reload());
    EXPECT_EQ(record.id(), id);
    EXPECT_EQ(record.title(), title);
    EXPECT_EQ(record.rowCount(), 10);

    ASSERT_TRUE(record.loadTimeSeries(9, kQuarter));
    std::set<std::vector<int>> runs;
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(record.reload());
        EXPECT_EQ(record.id(), kQuarter);
        ASSERT_EQ(record.rowCount(), 9);
        runs.insert(readSeriesCut(record).rows);
    }
    // The set and count stay fixed, but the stretch of rows is drawn anew, so 20 reloads must give
    // more than one run.
    EXPECT_GT(runs.size(), 1u);
}

}  // namespace mrealworlddata_test
