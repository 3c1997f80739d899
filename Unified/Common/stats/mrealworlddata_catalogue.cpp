// The built-in data sets by catalogue id. Each family of sets keeps its
// fillers in a file of its own beside this one; a set joins the catalogue
// with one case here, an adapter that calls its filler (the synthetic sets
// 102 to 116 with the row count, every other set without it).

#include "mrealworlddata.h"

// One adapter per set: a captureless lambda is the filler's function pointer.
#define OMNARO_SET(id, filler)                                                                                   \
    case id:                                                                                                     \
        return [](MRealWorldData& record, int) { record.filler(); }
// The count parameter is named here because the filler takes it, while the macro above leaves its
// int unnamed so that the unused count raises no warning. Both lambdas must keep the same
// parameter list, since one function pointer type has to hold either of them. The macro text stops
// before the semicolon, so the one after each use ends the return statement.
#define OMNARO_SIZED_SET(id, filler)                                                                             \
    case id:                                                                                                     \
        return [](MRealWorldData& record, int count) { record.filler(count); }

// Finds the filler by a switch on the id and returns a plain function pointer. Nothing is filled
// here: the caller invokes the pointer with its own record and a row count. The ids covered are 2
// to 23, 101 to 116 and 201 to 218.
MRealWorldData::Filler builtInDataSetFiller(int id)
{
    // Both macros return from inside their case, so no case runs on into the next and none needs a
    // break. An id entered twice fails to compile instead of hiding one of the two sets.
    switch (id) {
        // The first id is 2, so a request for 1 goes to the default branch.
        OMNARO_SET(2, fillBirthRateByCountry);
        OMNARO_SET(3, fillLifeExpectancyByCountry);
        OMNARO_SET(4, fillPerCapitaIncomeByCountry);
        // Ids do not follow the split into files: 2, 3, 4, 6 and 7 are filled beside the other
        // country tables, but 5 is a table by state.
        OMNARO_SET(5, fillLifeExpectancyByState);
        OMNARO_SET(6, fillOlympicMedals2012);
        OMNARO_SET(7, fillLargeCities);
        OMNARO_SET(8, fillLandAreaByState);
        OMNARO_SET(9, fillEducationalAttainmentByState);
        OMNARO_SET(10, fillLargeUSCities);
        OMNARO_SET(11, fillAnimalLifespans);
        OMNARO_SET(12, fillPlantMaturity);
        OMNARO_SET(13, fillAgeAtInauguration);
        OMNARO_SET(14, fillSenatorAges);
        OMNARO_SET(15, fillAcademyAwardsByMovie);
        OMNARO_SET(16, fillMountainHeights);
        OMNARO_SET(17, fillNationalParkCampers);
        OMNARO_SET(18, fillSalesTaxByState);
        OMNARO_SET(19, fillNobelLaureateAges);
        OMNARO_SET(20, fillBoilingPoints);
        OMNARO_SET(21, fillMeltingPoints);
        OMNARO_SET(22, fillTournamentAppearances);
        OMNARO_SET(23, fillTournamentChampions);
        // Although 101 opens the hundreds, it uses the plain macro, so a count given for it is
        // dropped.
        OMNARO_SET(101, fillGamesPerWorldSeries);
        // From here to 116 the count reaches the filler. Switching one of these to the plain macro
        // would call the filler with no argument at all.
        OMNARO_SIZED_SET(102, fillHoursSlept);
        OMNARO_SIZED_SET(103, fillShoeSizes);
        OMNARO_SIZED_SET(104, fillAdultMaleHeights);
        OMNARO_SIZED_SET(105, fillHackySackHits);
        OMNARO_SIZED_SET(106, fillTestScores);
        OMNARO_SIZED_SET(107, fillHockeyGoals);
        OMNARO_SIZED_SET(108, fillRunTimes5km);
        OMNARO_SIZED_SET(109, fillAgeAtFirstJob);
        OMNARO_SIZED_SET(110, fillHouseholdIncome);
        OMNARO_SIZED_SET(111, fillAnnualPrecipitation);
        OMNARO_SIZED_SET(112, fillMonthlyRevenue);
        OMNARO_SIZED_SET(113, fillHomePrices);
        OMNARO_SIZED_SET(114, fillCarWeights);
        OMNARO_SIZED_SET(115, fillDistractedDrivingInjuries);
        OMNARO_SIZED_SET(116, fillBookTitleLengths);
        OMNARO_SET(201, fillStampCost);
        OMNARO_SET(202, fillStrongestEarthquakes);
        OMNARO_SET(203, fillMajorEarthquakeCounts);
        OMNARO_SET(204, fillUnemploymentRate);
        OMNARO_SET(205, fillAtlanticHurricanes);
        OMNARO_SET(206, fillPrimeRate);
        // The one set from 201 to 209 whose rows are not years: its filler adds named rows, one
        // per income step.
        OMNARO_SET(207, fillIncomeTaxRates);
        OMNARO_SET(208, fillFlourCost);
        OMNARO_SET(209, fillElectricityCost);
        OMNARO_SET(210, fillTechCompanyRevenue);
        OMNARO_SET(211, fillNobelLaureatesPerYear);
        OMNARO_SET(212, fillMathSatScores);
        OMNARO_SET(213, fillReadingSatScores);
        OMNARO_SET(214, fillOlympicMedalCounts);
        OMNARO_SET(215, fillUSLaunches);
        OMNARO_SET(216, fillEuropeanLaunches);
        OMNARO_SET(217, fillUSPopulationGrowth);
        OMNARO_SET(218, fillCoinsMinted);
    default:
        // An unknown id, such as 1, 24, 117 or 219, gives a null pointer and no error. Test the
        // result before calling through it, because calling a null function pointer is undefined
        // behaviour.
        return nullptr;
    }
}
