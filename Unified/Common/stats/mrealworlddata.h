#pragma once

// MRealWorldData: the record of one data set for the statistics questions:
// its catalogue id, five texts, the row names and the values.
//
// A load empties the record, calls the filler of the chosen set and cuts the
// set down to the requested row count: categorical and synthetic sets by
// removing rows at random, time series by keeping a run of consecutive rows,
// possibly of every k-th row. The record can then shuffle its rows, sort them
// by value or fill the same set again at the same size.
//
// Catalogue ids: 2 to 23 real categorical sets, 101 to 116 synthetic sets
// (values without row names), 201 to 218 time series; 0 marks an empty
// record. Each id has one filler in a process-wide table; a filler is called
// only on a record that clear() has just emptied and stores its id, its
// texts and then its rows. Tests install small fake sets with installFiller.
//
// Invariant: the row names are either empty or exactly as many as the
// values, name i belonging to value i; every operation keeps it.
//
// A record is used by one thread at a time and has no lock; the filler table
// has one of its own. The random draws come from the calling thread's
// generator and, for the weighted run placing, from a Mersenne Twister seeded
// from it, so a seeded run repeats exactly.

#include "foundation/cstring.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class MRealWorldData
{
public:
    // Fills a record just emptied by clear(); count is the row count asked for
    // (only the synthetic sets 102 to 116 use it).
    using Filler = void (*)(MRealWorldData& record, int count);

    // The translation context of every data-set text.
    static constexpr const char* kTranslationContext = "MAbsValueEquationsGenerator";
    // The most fills one load makes before it gives up; a request that no set
    // can meet fails long before in practice (see loadDataSet).
    static constexpr int kMaxLoadPasses = 1000;

    MRealWorldData();
    virtual ~MRealWorldData();

    static QString tr(const char* source, const char* disambiguation = nullptr, int n = -1);

    // Texts and rows.
    int id() const { return m_id; }
    CString title() const { return m_title; }
    CString itemLabel() const { return m_itemLabel; }
    CString valueLabel() const { return m_valueLabel; }
    CString chartTitle() const { return m_chartTitle; }
    CString altChartTitle() const { return m_altChartTitle; }
    QStringList rowNames() const { return m_rowNames; }
    const QList<double>& values() const { return m_values; }
    int rowCount() const { return m_values.size(); }
    // The chart title, or the title when it is empty.
    CString getChartTitle() const;
    // The first text that is not empty of the alternate chart title, the
    // chart title and the title.
    CString getAltChartTitle() const;

    // Filling.
    void clear();
    void addRow(double value, QString name);
    void appendValue(double value) { m_values.append(value); }
    void setId(int id) { m_id = id; }
    void setTitle(const QString& text) { m_title = CString(text); }
    void setItemLabel(const QString& text) { m_itemLabel = CString(text); }
    void setValueLabel(const QString& text) { m_valueLabel = CString(text); }
    void setChartTitle(const QString& text) { m_chartTitle = CString(text); }
    void setAltChartTitle(const QString& text) { m_altChartTitle = CString(text); }

    // Selection. Each answers whether the record now holds exactly count rows
    // of a set. A request that no set can meet (a negative count, an id that
    // names no set of the operation, a set with fewer rows than count, a
    // count of 1 for a series of several rows, or a count above every set of
    // the drawn category) fails and leaves the record empty.
    //
    // The categorical set id (2 to 23) or synthetic set id (101 to 116), or
    // for an id of 0 or less one drawn at random: categorical with a chance of
    // percent percent, else synthetic. Rows are removed at random; those left
    // keep their stored order.
    bool loadDataSet(int count, int percent, int id);
    // The time series id (201 to 218), or one drawn at random for an id of 0
    // or less; a run of count consecutive rows in series order, possibly of
    // every 2nd, 5th, 10th or 20th row.
    bool loadTimeSeries(int count, int id);
    // A random order of the rows (names stay with their values).
    void shuffle();
    // Ascending by value; rows of equal value keep their order.
    void sortByValue();
    // Every value rounded to the nearest multiple of the step, halves away
    // from zero (the names stay); for charts that need whole numbers.
    void roundValuesToMultiple(double step);
    // Fills the stored set again at the current row count; false (and nothing
    // changed) for an empty record.
    bool reload();

    // The country sets (mrealworlddata_countries.cpp).
    void fillBirthRateByCountry();
    void fillLifeExpectancyByCountry();
    void fillPerCapitaIncomeByCountry();
    void fillOlympicMedals2012();
    void fillLargeCities();
    // The United States sets (mrealworlddata_unitedstates.cpp).
    void fillLifeExpectancyByState();
    void fillLandAreaByState();
    void fillEducationalAttainmentByState();
    void fillLargeUSCities();
    void fillSalesTaxByState();
    // The nature and science sets (mrealworlddata_nature.cpp); the campers'
    // counts vary a little on every fill.
    void fillAnimalLifespans();
    void fillPlantMaturity();
    void fillMountainHeights();
    void fillNationalParkCampers();
    void fillBoilingPoints();
    void fillMeltingPoints();
    // The people, awards and tournament sets (mrealworlddata_people.cpp).
    void fillAgeAtInauguration();
    void fillSenatorAges();
    void fillAcademyAwardsByMovie();
    void fillNobelLaureateAges();
    void fillTournamentAppearances();
    void fillTournamentChampions();

    // The synthetic sets (mrealworlddata_synthetic.cpp): each makes count
    // values without row names, except the fixed list of 101.
    void fillGamesPerWorldSeries();
    void fillHoursSlept(int count);
    void fillShoeSizes(int count);
    void fillAdultMaleHeights(int count);
    void fillHackySackHits(int count);
    void fillTestScores(int count);
    void fillHockeyGoals(int count);
    void fillRunTimes5km(int count);
    void fillAgeAtFirstJob(int count);
    void fillHouseholdIncome(int count);
    void fillAnnualPrecipitation(int count);
    void fillMonthlyRevenue(int count);
    void fillHomePrices(int count);
    void fillCarWeights(int count);
    void fillDistractedDrivingInjuries(int count);
    void fillBookTitleLengths(int count);

    // The time series of costs, rates and natural events
    // (mrealworlddata_costseries.cpp).
    void fillStampCost();
    void fillStrongestEarthquakes();
    void fillMajorEarthquakeCounts();
    void fillUnemploymentRate();
    void fillAtlanticHurricanes();
    void fillPrimeRate();
    void fillIncomeTaxRates();
    void fillFlourCost();
    void fillElectricityCost();

    // The time series of revenue, awards, scores, launches and coinage
    // (mrealworlddata_recordseries.cpp); the coin of 218 is drawn on every
    // fill.
    void fillTechCompanyRevenue();
    void fillNobelLaureatesPerYear();
    void fillMathSatScores();
    void fillReadingSatScores();
    void fillOlympicMedalCounts();
    void fillUSLaunches();
    void fillEuropeanLaunches();
    void fillUSPopulationGrowth();
    void fillCoinsMinted();

    // The catalogue.
    static bool isDataSetId(int id);
    static bool isTimeSeriesId(int id);
    // The filler of an id; null for an id outside the catalogue or one whose
    // set is not built in.
    static Filler fillerFor(int id);
    // Replaces the filler of a catalogue id (null removes it) and returns the
    // one it had; an id outside the catalogue is refused: nothing changes and
    // the result is null.
    static Filler installFiller(int id, Filler filler);

    // One stored row: a value and its name (a source text for tr).
    struct NamedRow
    {
        double value;
        const char* name;
    };
    // One row of a series by year; its name is the year.
    struct YearRow
    {
        int year;
        double value;
    };

private:
    // Appends the rows of a table in order, each name through tr (or as
    // written when translate is false).
    void addNamedRows(const NamedRow* rows, int count, bool translate = true);
    template <size_t N>
    void addNamedRows(const NamedRow (&rows)[N], bool translate = true)
    {
        addNamedRows(rows, int(N), translate);
    }
    void addYearRows(const YearRow* rows, int count);
    template <size_t N>
    void addYearRows(const YearRow (&rows)[N])
    {
        addYearRows(rows, int(N));
    }

    // The id and the texts of a set, each text through tr; a null text is
    // left empty.
    void setTexts(int id, const char* title, const char* itemLabel, const char* valueLabel,
                  const char* chartTitle = nullptr, const char* altChartTitle = nullptr);

    // One pass of each load: empty the record and call the filler of id;
    // false when the id has no filler.
    bool fillFromCatalogue(int id, int count);
    // The passes of a load: draw an id, fill its set, cut it (false gives up)
    // until it holds count rows or no set can.
    bool loadInPasses(int count, bool idGiven, int categorySize, const std::function<int()>& drawId,
                      const std::function<bool()>& cut);
    // Empties the record and answers false.
    bool failLoad();
    // The time-series cut after a fill: thinning, then the run.
    void cutTimeSeries(int count);
    // Keeps the rows from first on, length of them (names only when parallel).
    void keepRows(int first, int length, bool parallel);

    QList<double> m_values;
    CString m_title;
    CString m_itemLabel;
    CString m_valueLabel;
    QStringList m_rowNames;
    CString m_chartTitle;
    CString m_altChartTitle;
    int m_id = 0;
};

// The built-in filler of a catalogue id; null while its set is not built in.
// (mrealworlddata_catalogue.cpp, which lists the sets.)
MRealWorldData::Filler builtInDataSetFiller(int id);
