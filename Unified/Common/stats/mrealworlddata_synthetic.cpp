// The synthetic data sets: values without row names, drawn afresh on every
// fill so that two fills of one set differ but keep its shape.
//
// A set is either one call of a sampler (normal, skewed or uniform over a
// grid of multiples of its step) or a weight table with a value rule: each
// value picks an index k with probability proportional to its weight and
// turns it into a value, some sets adding a random amount drawn right after
// the pick. Only the fixed list of World Series lengths is the same on every
// fill, and it ignores the count (the load trims it).

#include "mrealworlddata.h"

#include "datasamples.h"
#include "mseededtwister.h"

#include "util/mrandom.h"

#include <QtGlobal>

#include <iterator>

namespace {

constexpr double kWorldSeriesGames[] = {
    7, 6, 4, 7, 5, 6, 5, 4, 5, 4, 4, 6, 7, 7, 5, 4,
    4, 7, 6, 6, 6, 6, 7, 4, 4, 5, 7, 7, 7, 5, 5, 7,
    6, 6, 7, 6, 6, 4, 7, 5, 7, 7, 7, 5, 5, 7, 7, 4,
    7, 7, 4, 7, 5, 7, 6, 7, 7, 7, 7, 4, 6, 7, 6, 4,
};

// Women's shoe sizes 4, 4.5, ... 12.5, then 13 and 14 (no 13.5).
constexpr unsigned kShoeSizeWeights[] = { 9, 2, 18, 19, 59, 58, 125, 112, 160, 118,
                                          130, 45, 93, 7, 30, 1, 8, 1, 3, 1 };
constexpr int kLastHalfSizeIndex = 17;
constexpr double kSizeThirteen = 13;
constexpr double kSizeFourteen = 14;
// Hits 0 ... 24.
constexpr unsigned kHackySackWeights[] = { 2, 6, 12, 30, 30, 45, 33, 18, 24, 9, 6, 3, 21,
                                           12, 3, 12, 1, 3, 9, 9, 3, 1, 1, 1, 2 };
// Goals 0 ... 12; a game without goals never comes out.
constexpr unsigned kHockeyGoalWeights[] = { 0, 3, 3, 17, 6, 32, 13, 21, 5, 9, 3, 4, 1 };
// Whole minutes 15 ... 48, then 0 ... 10 tenths added (10 tenths is a minute).
constexpr unsigned kRunMinuteWeights[] = { 2,   8,   11,  24,  55,  66,  80,  101, 119, 128, 204, 237,
                                           249, 247, 301, 330, 323, 372, 286, 260, 208, 181, 131, 111,
                                           100, 82,  106, 83,  64,  52,  52,  32,  29,  16 };
constexpr int kFastestMinutes = 15;
constexpr int kMostTenths = 10;
// Ages 11 ... 23.
constexpr unsigned kFirstJobAgeWeights[] = { 2, 4, 9, 7, 9, 9, 14, 10, 3, 2, 3, 3, 1 };
constexpr int kYoungestWorker = 11;
// Bands of 1000 from 5000 to 44000, then 0 ... 99 times 50 added, so
// neighbouring bands overlap.
constexpr unsigned kIncomeBandWeights[] = { 35, 41, 59, 57, 59, 55, 56, 51, 48, 41, 43, 35, 37, 32,
                                            30, 29, 25, 21, 21, 19, 21, 14, 14, 13, 13, 11, 10, 7,
                                            8,  7,  10, 6,  6,  5,  5,  4,  3,  3,  3,  2 };
constexpr int kLowestIncomeBand = 5;
constexpr int kIncomeBandWidth = 1000;
constexpr int kIncomeStep = 50;
constexpr int kIncomeSteps = 99;
// Bands of 100 kg from 800 to 1900, then 0 ... 19 times 5 kg added.
constexpr unsigned kCarBandWeights[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 1 };
constexpr int kLightestCarBand = 8;
constexpr int kCarBandWidth = 100;
constexpr int kCarStep = 5;
constexpr int kCarSteps = 19;
// Words 1 ... 6.
constexpr unsigned kTitleWordWeights[] = { 11, 32, 16, 10, 7, 4 };

// The sampler parameters of each drawn set: centre, spread, step.
constexpr double kSleepMean = 7, kSleepDeviation = 1, kSleepStep = 0.25;
constexpr double kHeightMean = 70, kHeightDeviation = 4, kHeightStep = 1;
constexpr double kScoreLocation = 50, kScoreScale = 5, kScoreStep = 1;
constexpr double kRainLow = 5, kRainHigh = 70, kRainStep = 0.2;
constexpr int kRevenueLowestThousands = 20, kRevenueHighestThousands = 60;
constexpr double kRevenueDeviation = 15000, kRevenueStep = 10;
constexpr int kPriceLowestThousands = 120, kPriceHighestThousands = 600;
constexpr double kPriceDeviation = 12000, kPriceStep = 100;
constexpr double kInjuryMean = 8100, kInjuryDeviation = 2000, kInjuryStep = 1;
constexpr double kThousand = 1000;
// Revenue and injuries are never negative: their windows start here.
constexpr double kNothing = 0;

// count picks from a weight table, each turned into a value by the rule (which
// may draw the amount it adds after the pick). The picks come from a twister
// of this fill, seeded from the thread's generator, not from the weighted
// engine: a fill then follows the generator where it starts alone, whatever
// was drawn before.
template <size_t N, typename Rule>
void appendWeightedPicks(MRealWorldData& record, int count, const unsigned (&weights)[N], Rule rule)
{
    if (count <= 0)
        return;
    MSeededTwister twister;
    for (int n = 0; n < count; ++n)
        record.appendValue(rule(twister.weightedIndex(weights, int(N))));
}

double indexItself(int k)
{
    return k;
}

} // namespace

void MRealWorldData::fillGamesPerWorldSeries()
{
    setTexts(101, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Games per World Series"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Series"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Games"));
    for (const double games : kWorldSeriesGames)
        appendValue(games);
}

void MRealWorldData::fillHoursSlept(int count)
{
    setTexts(102, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hours Slept"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Person"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hours"));
    appendNormalSample(m_values, count, kSleepMean, kSleepDeviation, kSleepStep);
}

void MRealWorldData::fillShoeSizes(int count)
{
    setTexts(103, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shoe Size"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Woman"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Size"));
    appendWeightedPicks(*this, count, kShoeSizeWeights, [](int k) {
        if (k <= kLastHalfSizeIndex)
            return 4 + k / 2.0;
        return k == kLastHalfSizeIndex + 1 ? kSizeThirteen : kSizeFourteen;
    });
}

void MRealWorldData::fillAdultMaleHeights(int count)
{
    setTexts(104, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Adult Male Heights"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Man"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Inches"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Men's Heights (Inches)"));
    appendNormalSample(m_values, count, kHeightMean, kHeightDeviation, kHeightStep);
}

void MRealWorldData::fillHackySackHits(int count)
{
    setTexts(105, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hits in a Round of Hacky Sack"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Round"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hits"));
    appendWeightedPicks(*this, count, kHackySackWeights, indexItself);
}

void MRealWorldData::fillTestScores(int count)
{
    setTexts(106, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Test Scores"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Student"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Score"));
    appendMirroredGumbelSample(m_values, count, kScoreLocation, kScoreScale, kScoreStep);
}

void MRealWorldData::fillHockeyGoals(int count)
{
    setTexts(107, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Goals in a Hockey Game"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Game"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Goals"));
    appendWeightedPicks(*this, count, kHockeyGoalWeights, indexItself);
}

void MRealWorldData::fillRunTimes5km(int count)
{
    setTexts(108, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Time to Run 5km"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Runner"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minutes"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minutes to Run 5km"));
    // The tenths are counted as integers so that the value is the nearest
    // double to its one-decimal figure.
    appendWeightedPicks(*this, count, kRunMinuteWeights, [](int k) {
        const int tenths = (k + kFastestMinutes) * 10 + randomInt(0, kMostTenths);
        return tenths / 10.0;
    });
}

void MRealWorldData::fillAgeAtFirstJob(int count)
{
    setTexts(109, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age at First Job"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Person"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age"));
    appendWeightedPicks(*this, count, kFirstJobAgeWeights, [](int k) { return double(k + kYoungestWorker); });
}

void MRealWorldData::fillHouseholdIncome(int count)
{
    setTexts(110, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annual Household Income"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Household"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Income ($)"));
    appendWeightedPicks(*this, count, kIncomeBandWeights, [](int k) {
        return double((k + kLowestIncomeBand) * kIncomeBandWidth + kIncomeStep * randomInt(0, kIncomeSteps));
    });
}

void MRealWorldData::fillAnnualPrecipitation(int count)
{
    setTexts(111, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annual Precipitation"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Inches"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annual Precipitation (Inches)"));
    appendUniformSample(m_values, count, kRainLow, kRainHigh, kRainStep);
}

void MRealWorldData::fillMonthlyRevenue(int count)
{
    setTexts(112, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Monthly Revenue"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Month"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Revenue"));
    const double location = kThousand * randomInt(kRevenueLowestThousands, kRevenueHighestThousands);
    appendGumbelSampleWithDeviation(m_values, count, location, kRevenueDeviation, kRevenueStep, kNothing);
}

void MRealWorldData::fillHomePrices(int count)
{
    setTexts(113, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Single Family Home Prices"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "House"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Price"));
    const double mean = kThousand * randomInt(kPriceLowestThousands, kPriceHighestThousands);
    appendNormalSample(m_values, count, mean, kPriceDeviation, kPriceStep);
}

void MRealWorldData::fillCarWeights(int count)
{
    setTexts(114, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Car Weights"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Car"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Weight (kg)"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Car Weights (kg)"));
    appendWeightedPicks(*this, count, kCarBandWeights, [](int k) {
        return double((k + kLightestCarBand) * kCarBandWidth + kCarStep * randomInt(0, kCarSteps));
    });
}

void MRealWorldData::fillDistractedDrivingInjuries(int count)
{
    setTexts(115, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Injuries Due to Distracted Driving"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Month"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Injuries"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Injuries Due to Distracted Driving per Month"));
    appendNormalSample(m_values, count, kInjuryMean, kInjuryDeviation, kInjuryStep, kNothing);
}

void MRealWorldData::fillBookTitleLengths(int count)
{
    setTexts(116, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Length of Book Titles"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Book"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Words"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Words in Book Titles"));
    appendWeightedPicks(*this, count, kTitleWordWeights, [](int k) { return double(k + 1); });
}
