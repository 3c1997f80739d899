// The time series of revenue, scores, medals and population growth: fixed
// tables of rows in time order, earliest first. The medal series steps by
// four years with the gaps of the cancelled Games; the others step by one
// year (the revenue by month) with no gap.
//
// Each table names the record it follows; rows not fixed by the catalogue's
// own figures and not established from that record are marked estimated.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Monthly revenue of a technology company over a year, in billions, every row
// as the catalogue fixes it.
constexpr MRealWorldData::NamedRow kTechCompanyRevenue[] = {
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "January") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "February") },
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "March") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "April") },
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "May") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "June") },
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "July") },
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "August") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "September") },
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "October") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "November") },
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "December") },
};

// Average SAT mathematics score of college-bound seniors (College Board).
constexpr MRealWorldData::YearRow kMathSatScores[] = {
    { 1980, 492 },
    { 1981, 492 },
    { 1982, 493 },
    { 1983, 494 },
    { 1984, 497 },
    { 1985, 500 },
    { 1986, 500 },
    { 1987, 501 },
    { 1988, 501 },
    { 1989, 502 },
    { 1990, 501 },
    { 1991, 500 },
    { 1992, 501 },
    { 1993, 503 },
    { 1994, 504 },
    { 1995, 506 },
    { 1996, 508 },
    { 1997, 511 },
    { 1998, 512 },
    { 1999, 511 },
    { 2000, 514 },
    { 2001, 514 },
    { 2002, 516 },
    { 2003, 519 },
    { 2004, 518 },
    { 2005, 520 },
    { 2006, 518 },
    { 2007, 515 },
    { 2008, 515 },
    { 2009, 515 },
    { 2010, 516 },
    { 2011, 514 },
    { 2012, 514 },
    { 2013, 514 },
    { 2014, 513 },
};

// Average SAT critical reading score of college-bound seniors (College Board).
constexpr MRealWorldData::YearRow kReadingSatScores[] = {
    { 1980, 502 },
    { 1981, 502 },
    { 1982, 504 },
    { 1983, 503 },
    { 1984, 504 },
    { 1985, 509 },
    { 1986, 509 },
    { 1987, 507 },
    { 1988, 505 },
    { 1989, 504 },
    { 1990, 500 },
    { 1991, 499 },
    { 1992, 500 },
    { 1993, 500 },
    { 1994, 499 },
    { 1995, 504 },
    { 1996, 505 },
    { 1997, 505 },
    { 1998, 505 },
    { 1999, 505 },
    { 2000, 505 },
    { 2001, 506 },
    { 2002, 504 },
    { 2003, 507 },
    { 2004, 508 },
    { 2005, 508 },
    { 2006, 503 },
    { 2007, 502 },
    { 2008, 502 },
    { 2009, 501 },
    { 2010, 501 },
    { 2011, 497 },
    { 2012, 496 },
    { 2013, 496 },
    { 2014, 497 },
};

// A medal count by Summer Games, every row as the catalogue fixes it; there
// were no Games in 1916, 1940 and 1944.
constexpr MRealWorldData::YearRow kOlympicMedalCounts[] = {
    { 1908, 5 },
    { 1912, 26 },
    { 1920, 34 },
    { 1924, 37 },
    { 1928, 25 },
    { 1932, 25 },
    { 1936, 19 },
    { 1948, 20 },
    { 1952, 22 },
    { 1956, 15 },
    { 1960, 5 },
    { 1964, 5 },
    { 1968, 4 },
    { 1972, 8 },
    { 1976, 6 },
    { 1980, 8 },
    { 1984, 12 },
    { 1988, 4 },
    { 1992, 5 },
    { 1996, 4 },
    { 2000, 4 },
    { 2004, 2 },
    { 2008, 4 },
    { 2012, 3 },
};

// Annual growth of the US resident population, in percent (Census Bureau
// estimates); the rows not fixed by the catalogue are estimated from the
// record's course, which is known to a tenth only roughly.
constexpr MRealWorldData::YearRow kUSPopulationGrowth[] = {
    { 1900, 2 },
    { 1901, 2 },
    { 1902, 2 },
    { 1903, 1.9 }, // estimated
    { 1904, 1.9 }, // estimated
    { 1905, 2 },
    { 1906, 1.9 }, // estimated
    { 1907, 1.8 }, // estimated
    { 1908, 2 },
    { 1909, 2 },
    { 1910, 2 },
    { 1911, 1.6 }, // estimated
    { 1912, 1.5 }, // estimated
    { 1913, 2 },
    { 1914, 1.8 }, // estimated
    { 1915, 1.3 }, // estimated
    { 1916, 1.2 }, // estimated
    { 1917, 1.2 }, // estimated
    { 1918, 0 },
    { 1919, 1 }, // estimated
    { 1920, 1.9 }, // estimated
    { 1921, 2 },
    { 1922, 1.4 }, // estimated
    { 1923, 1.7 }, // estimated
    { 1924, 1.8 }, // estimated
    { 1925, 1.4 }, // estimated
    { 1926, 1.2 }, // estimated
    { 1927, 1.3 }, // estimated
    { 1928, 1.1 }, // estimated
    { 1929, 1 }, // estimated
    { 1930, 1.1 }, // estimated
    { 1931, 0.7 }, // estimated
    { 1932, 0.6 }, // estimated
    { 1933, 0.6 }, // estimated
    { 1934, 0.7 }, // estimated
    { 1935, 0.7 }, // estimated
    { 1936, 0.6 }, // estimated
    { 1937, 0.6 }, // estimated
    { 1938, 0.8 }, // estimated
    { 1939, 0.8 }, // estimated
    { 1940, 0.9 }, // estimated
    { 1941, 1 }, // estimated
    { 1942, 1.5 }, // estimated
    { 1943, 1.4 }, // estimated
    { 1944, 1 }, // estimated
    { 1945, 0.8 }, // estimated
    { 1946, 1.3 }, // estimated
    { 1947, 1.9 }, // estimated
    { 1948, 1.7 }, // estimated
    { 1949, 1.7 }, // estimated
    { 1950, 2 },
    { 1951, 1.6 }, // estimated
    { 1952, 1.7 }, // estimated
    { 1953, 1.6 }, // estimated
    { 1954, 1.8 }, // estimated
    { 1955, 1.8 }, // estimated
    { 1956, 1.8 }, // estimated
    { 1957, 1.8 }, // estimated
    { 1958, 1.7 }, // estimated
    { 1959, 1.7 }, // estimated
    { 1960, 1.7 }, // estimated
    { 1961, 1.7 }, // estimated
    { 1962, 1.5 }, // estimated
    { 1963, 1.4 }, // estimated
    { 1964, 1.4 }, // estimated
    { 1965, 1.3 }, // estimated
    { 1966, 1.1 }, // estimated
    { 1967, 1.1 }, // estimated
    { 1968, 1 }, // estimated
    { 1969, 1 }, // estimated
    { 1970, 1.2 }, // estimated
    { 1971, 1.3 }, // estimated
    { 1972, 1.1 }, // estimated
    { 1973, 1 }, // estimated
    { 1974, 0.9 }, // estimated
    { 1975, 1 }, // estimated
    { 1976, 1 }, // estimated
    { 1977, 1 }, // estimated
    { 1978, 1.1 }, // estimated
    { 1979, 1.1 }, // estimated
    { 1980, 1 }, // estimated
    { 1981, 1 }, // estimated
    { 1982, 1 }, // estimated
    { 1983, 1 }, // estimated
    { 1984, 0.9 }, // estimated
    { 1985, 0.9 }, // estimated
    { 1986, 0.9 }, // estimated
    { 1987, 0.9 }, // estimated
    { 1988, 0.9 }, // estimated
    { 1989, 0.9 }, // estimated
    { 1990, 1.1 }, // estimated
    { 1991, 1.3 }, // estimated
    { 1992, 1.4 }, // estimated
    { 1993, 1.3 }, // estimated
    { 1994, 1.2 }, // estimated
    { 1995, 1.2 }, // estimated
    { 1996, 1.2 }, // estimated
    { 1997, 1.2 }, // estimated
    { 1998, 1.2 }, // estimated
    { 1999, 1.1 }, // estimated
    { 2000, 1.1 }, // estimated
    { 2001, 1 }, // estimated
    { 2002, 0.9 }, // estimated
    { 2003, 0.9 }, // estimated
    { 2004, 0.9 }, // estimated
    { 2005, 0.9 }, // estimated
    { 2006, 1 }, // estimated
    { 2007, 1 }, // estimated
    { 2008, 1 }, // estimated
    { 2009, 0.9 }, // estimated
    { 2010, 0.8 }, // estimated
    { 2011, 0.7 },
    { 2012, 0.8 },
    { 2013, 0.7 },
};

} // namespace

void MRealWorldData::fillTechCompanyRevenue()
{
    setTexts(210, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tech Company Revenue"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Month"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Revenue (Billions)"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tech Company Monthly Revenue (Billions)"));
    addNamedRows(kTechCompanyRevenue);
}

void MRealWorldData::fillMathSatScores()
{
    setTexts(212, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Math SAT Score"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Score"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Math SAT Score by Year"));
    addYearRows(kMathSatScores);
}

void MRealWorldData::fillReadingSatScores()
{
    setTexts(213, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Reading SAT Score"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Score"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Reading SAT Score by Year"));
    addYearRows(kReadingSatScores);
}

void MRealWorldData::fillOlympicMedalCounts()
{
    setTexts(214, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Olympic Medal Count"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Medals"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Olympic Medal Count by Year"));
    addYearRows(kOlympicMedalCounts);
}

void MRealWorldData::fillUSPopulationGrowth()
{
    setTexts(217, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Population Growth"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Growth Rate"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Population Growth Rate by Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Population Growth Rate by Year (%)"));
    addYearRows(kUSPopulationGrowth);
}
