// The time series of revenue, awards, scores, medals, launches, population
// growth and coinage: fixed tables of rows in time order, earliest first. The
// medal series steps by four years with the gaps of the cancelled Games; the
// others step by one year (the revenue by month) with no gap. Set 218 holds
// the pennies or the dimes, drawn anew on every fill.
//
// Each table names the record it follows; rows not fixed by the catalogue's
// own figures and not established from that record are marked estimated.

#include "mrealworlddata.h"

#include "util/mrandom.h"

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

// Nobel laureates (persons and organisations) per year.
constexpr MRealWorldData::YearRow kNobelLaureatesPerYear[] = {
    { 1910, 5 },
    { 1911, 6 },
    { 1912, 6 },
    { 1913, 6 }, // estimated
    { 1914, 5 }, // estimated
    { 1915, 6 }, // estimated
    { 1916, 1 }, // estimated
    { 1917, 4 }, // estimated
    { 1918, 3 }, // estimated
    { 1919, 5 }, // estimated
    { 1920, 6 }, // estimated
    { 1921, 4 }, // estimated
    { 1922, 6 }, // estimated
    { 1923, 6 }, // estimated
    { 1924, 3 }, // estimated
    { 1925, 6 }, // estimated
    { 1926, 6 }, // estimated
    { 1927, 8 }, // estimated
    { 1928, 5 }, // estimated
    { 1929, 7 }, // estimated
    { 1930, 5 }, // estimated
    { 1931, 7 }, // estimated
    { 1932, 6 }, // estimated
    { 1933, 5 }, // estimated
    { 1934, 7 }, // estimated
    { 1935, 5 }, // estimated
    { 1936, 8 }, // estimated
    { 1937, 7 }, // estimated
    { 1938, 4 }, // estimated
    { 1939, 6 }, // estimated
    { 1940, 0 },
    { 1941, 0 },
    { 1942, 0 },
    { 1943, 5 }, // estimated
    { 1944, 6 }, // estimated
    { 1945, 8 }, // estimated
    { 1946, 9 }, // estimated
    { 1947, 8 }, // estimated
    { 1948, 5 }, // estimated
    { 1949, 6 }, // estimated
    { 1950, 8 }, // estimated
    { 1951, 8 }, // estimated
    { 1952, 8 }, // estimated
    { 1953, 7 }, // estimated
    { 1954, 8 }, // estimated
    { 1955, 7 }, // estimated
    { 1956, 8 }, // estimated
    { 1957, 7 }, // estimated
    { 1958, 9 }, // estimated
    { 1959, 7 }, // estimated
    { 1960, 7 }, // estimated
    { 1961, 7 }, // estimated
    { 1962, 10 }, // estimated
    { 1963, 9 }, // estimated
    { 1964, 9 }, // estimated
    { 1965, 10 }, // estimated
    { 1966, 6 }, // estimated
    { 1967, 9 }, // estimated
    { 1968, 8 }, // estimated
    { 1969, 11 }, // estimated
    { 1970, 9 }, // estimated
    { 1971, 6 }, // estimated
    { 1972, 10 }, // estimated
    { 1973, 11 }, // estimated
    { 1974, 11 }, // estimated
    { 1975, 13 }, // estimated
    { 1976, 10 }, // estimated
    { 1977, 11 }, // estimated
    { 1978, 12 }, // estimated
    { 1979, 12 }, // estimated
    { 1980, 12 }, // estimated
    { 1981, 12 }, // estimated
    { 1982, 8 }, // estimated
    { 1983, 8 }, // estimated
    { 1984, 8 }, // estimated
    { 1985, 10 }, // estimated
    { 1986, 12 }, // estimated
    { 1987, 9 }, // estimated
    { 1988, 12 }, // estimated
    { 1989, 10 }, // estimated
    { 1990, 11 }, // estimated
    { 1991, 7 }, // estimated
    { 1992, 7 }, // estimated
    { 1993, 11 }, // estimated
    { 1994, 12 }, // estimated
    { 1995, 12 }, // estimated
    { 1996, 13 }, // estimated
    { 1997, 12 }, // estimated
    { 1998, 12 }, // estimated
    { 1999, 7 }, // estimated
    { 2000, 13 }, // estimated
    { 2001, 15 },
    { 2002, 14 }, // estimated
    { 2003, 11 }, // estimated
    { 2004, 12 }, // estimated
    { 2005, 13 }, // estimated
    { 2006, 9 }, // estimated
    { 2007, 13 }, // estimated
    { 2008, 12 }, // estimated
    { 2009, 13 }, // estimated
    { 2010, 11 }, // estimated
    { 2011, 13 }, // estimated
    { 2012, 10 },
    { 2013, 13 },
    { 2014, 13 },
};

// US spacecraft launches per year.
constexpr MRealWorldData::YearRow kUSLaunches[] = {
    { 1960, 35 },
    { 1961, 50 },
    { 1962, 70 },
    { 1963, 60 }, // estimated
    { 1964, 70 }, // estimated
    { 1965, 95 }, // estimated
    { 1966, 116 },
    { 1967, 90 }, // estimated
    { 1968, 60 }, // estimated
    { 1969, 55 }, // estimated
    { 1970, 35 }, // estimated
    { 1971, 40 }, // estimated
    { 1972, 35 }, // estimated
    { 1973, 25 }, // estimated
    { 1974, 25 }, // estimated
    { 1975, 30 }, // estimated
    { 1976, 30 }, // estimated
    { 1977, 25 }, // estimated
    { 1978, 30 }, // estimated
    { 1979, 20 }, // estimated
    { 1980, 15 }, // estimated
    { 1981, 20 }, // estimated
    { 1982, 20 }, // estimated
    { 1983, 25 }, // estimated
    { 1984, 25 }, // estimated
    { 1985, 20 }, // estimated
    { 1986, 12 }, // estimated
    { 1987, 12 }, // estimated
    { 1988, 14 }, // estimated
    { 1989, 20 }, // estimated
    { 1990, 30 }, // estimated
    { 1991, 25 }, // estimated
    { 1992, 30 }, // estimated
    { 1993, 28 }, // estimated
    { 1994, 30 }, // estimated
    { 1995, 30 }, // estimated
    { 1996, 35 }, // estimated
    { 1997, 40 }, // estimated
    { 1998, 38 }, // estimated
    { 1999, 30 }, // estimated
    { 2000, 28 }, // estimated
    { 2001, 22 }, // estimated
    { 2002, 18 }, // estimated
    { 2003, 25 }, // estimated
    { 2004, 10 },
    { 2005, 14 }, // estimated
    { 2006, 18 }, // estimated
    { 2007, 18 }, // estimated
    { 2008, 15 }, // estimated
    { 2009, 24 }, // estimated
    { 2010, 15 }, // estimated
    { 2011, 18 }, // estimated
    { 2012, 19 },
    { 2013, 42 },
    { 2014, 23 },
};

// European spacecraft launches per year.
constexpr MRealWorldData::YearRow kEuropeanLaunches[] = {
    { 1970, 7 },
    { 1971, 9 },
    { 1972, 5 },
    { 1973, 4 }, // estimated
    { 1974, 6 }, // estimated
    { 1975, 5 }, // estimated
    { 1976, 2 },
    { 1977, 4 }, // estimated
    { 1978, 5 }, // estimated
    { 1979, 2 },
    { 1980, 3 }, // estimated
    { 1981, 5 }, // estimated
    { 1982, 2 },
    { 1983, 2 },
    { 1984, 6 }, // estimated
    { 1985, 5 }, // estimated
    { 1986, 2 },
    { 1987, 2 },
    { 1988, 8 }, // estimated
    { 1989, 9 }, // estimated
    { 1990, 7 }, // estimated
    { 1991, 10 }, // estimated
    { 1992, 9 }, // estimated
    { 1993, 8 }, // estimated
    { 1994, 9 }, // estimated
    { 1995, 12 }, // estimated
    { 1996, 11 }, // estimated
    { 1997, 12 }, // estimated
    { 1998, 11 }, // estimated
    { 1999, 10 }, // estimated
    { 2000, 17 },
    { 2001, 9 }, // estimated
    { 2002, 12 }, // estimated
    { 2003, 7 }, // estimated
    { 2004, 4 }, // estimated
    { 2005, 6 }, // estimated
    { 2006, 8 }, // estimated
    { 2007, 8 }, // estimated
    { 2008, 9 }, // estimated
    { 2009, 17 },
    { 2010, 10 }, // estimated
    { 2011, 12 }, // estimated
    { 2012, 13 },
    { 2013, 17 },
    { 2014, 15 },
};

// Cents minted per year by the US Mint, in millions.
constexpr MRealWorldData::YearRow kPenniesMinted[] = {
    { 1900, 67 },
    { 1901, 80 },
    { 1902, 87 },
    { 1903, 85 }, // estimated
    { 1904, 62 }, // estimated
    { 1905, 81 }, // estimated
    { 1906, 96 }, // estimated
    { 1907, 108 }, // estimated
    { 1908, 33 }, // estimated
    { 1909, 90 }, // estimated
    { 1910, 150 }, // estimated
    { 1911, 110 }, // estimated
    { 1912, 90 }, // estimated
    { 1913, 110 }, // estimated
    { 1914, 95 }, // estimated
    { 1915, 50 }, // estimated
    { 1916, 190 }, // estimated
    { 1917, 250 }, // estimated
    { 1918, 290 }, // estimated
    { 1919, 500 }, // estimated
    { 1920, 310 }, // estimated
    { 1921, 55 }, // estimated
    { 1922, 7 },
    { 1923, 75 }, // estimated
    { 1924, 90 }, // estimated
    { 1925, 150 }, // estimated
    { 1926, 160 }, // estimated
    { 1927, 145 }, // estimated
    { 1928, 180 }, // estimated
    { 1929, 230 }, // estimated
    { 1930, 200 }, // estimated
    { 1931, 20 }, // estimated
    { 1932, 12 }, // estimated
    { 1933, 22 }, // estimated
    { 1934, 240 }, // estimated
    { 1935, 340 }, // estimated
    { 1936, 400 }, // estimated
    { 1937, 380 }, // estimated
    { 1938, 200 }, // estimated
    { 1939, 380 }, // estimated
    { 1940, 710 }, // estimated
    { 1941, 1100 }, // estimated
    { 1942, 1090 }, // estimated
    { 1943, 1090 }, // estimated
    { 1944, 1440 }, // estimated
    { 1945, 1040 }, // estimated
    { 1946, 1000 }, // estimated
    { 1947, 320 }, // estimated
    { 1948, 380 }, // estimated
    { 1949, 250 }, // estimated
    { 1950, 480 }, // estimated
    { 1951, 580 }, // estimated
    { 1952, 890 }, // estimated
    { 1953, 1140 }, // estimated
    { 1954, 330 }, // estimated
    { 1955, 630 }, // estimated
    { 1956, 1120 }, // estimated
    { 1957, 1330 }, // estimated
    { 1958, 1050 }, // estimated
    { 1959, 1850 }, // estimated
    { 1960, 2580 }, // estimated
    { 1961, 3030 }, // estimated
    { 1962, 3510 }, // estimated
    { 1963, 2950 }, // estimated
    { 1964, 5890 }, // estimated
    { 1965, 1500 }, // estimated
    { 1966, 2190 }, // estimated
    { 1967, 3050 }, // estimated
    { 1968, 4680 }, // estimated
    { 1969, 5700 }, // estimated
    { 1970, 6050 }, // estimated
    { 1971, 5590 }, // estimated
    { 1972, 6180 }, // estimated
    { 1973, 7320 }, // estimated
    { 1974, 9850 }, // estimated
    { 1975, 9640 }, // estimated
    { 1976, 8870 }, // estimated
    { 1977, 8590 }, // estimated
    { 1978, 9580 }, // estimated
    { 1979, 10950 }, // estimated
    { 1980, 12550 }, // estimated
    { 1981, 12350 }, // estimated
    { 1982, 16726 },
    { 1983, 14210 }, // estimated
    { 1984, 13130 }, // estimated
    { 1985, 11610 }, // estimated
    { 1986, 8900 }, // estimated
    { 1987, 9010 }, // estimated
    { 1988, 11350 }, // estimated
    { 1989, 13000 }, // estimated
    { 1990, 11740 }, // estimated
    { 1991, 9340 }, // estimated
    { 1992, 8700 }, // estimated
    { 1993, 11750 }, // estimated
    { 1994, 13670 }, // estimated
    { 1995, 13540 }, // estimated
    { 1996, 13780 }, // estimated
    { 1997, 11230 }, // estimated
    { 1998, 10250 }, // estimated
    { 1999, 11850 }, // estimated
    { 2000, 14300 }, // estimated
    { 2001, 10160 }, // estimated
    { 2002, 7710 }, // estimated
    { 2003, 7230 }, // estimated
    { 2004, 6650 }, // estimated
    { 2005, 7020 }, // estimated
    { 2006, 8240 }, // estimated
    { 2007, 7400 }, // estimated
    { 2008, 5420 }, // estimated
    { 2009, 2350 }, // estimated
    { 2010, 4010 }, // estimated
    { 2011, 4940 }, // estimated
    { 2012, 6015 },
    { 2013, 7070 },
    { 2014, 8146 },
};

// Dimes minted per year by the US Mint, in millions.
constexpr MRealWorldData::YearRow kDimesMinted[] = {
    { 1900, 25 },
    { 1901, 25 },
    { 1902, 28 },
    { 1903, 27 }, // estimated
    { 1904, 16 }, // estimated
    { 1905, 20 }, // estimated
    { 1906, 33 }, // estimated
    { 1907, 36 }, // estimated
    { 1908, 20 }, // estimated
    { 1909, 15 }, // estimated
    { 1910, 16 }, // estimated
    { 1911, 30 }, // estimated
    { 1912, 24 }, // estimated
    { 1913, 19 }, // estimated
    { 1914, 26 }, // estimated
    { 1915, 6 }, // estimated
    { 1916, 58 }, // estimated
    { 1917, 54 }, // estimated
    { 1918, 46 }, // estimated
    { 1919, 57 }, // estimated
    { 1920, 76 }, // estimated
    { 1921, 2 }, // estimated
    { 1922, 0 },
    { 1923, 50 }, // estimated
    { 1924, 32 }, // estimated
    { 1925, 36 }, // estimated
    { 1926, 41 }, // estimated
    { 1927, 46 }, // estimated
    { 1928, 32 }, // estimated
    { 1929, 28 }, // estimated
    { 1930, 8 }, // estimated
    { 1931, 9 }, // estimated
    { 1932, 0 },
    { 1933, 0 },
    { 1934, 33 }, // estimated
    { 1935, 74 }, // estimated
    { 1936, 108 }, // estimated
    { 1937, 73 }, // estimated
    { 1938, 39 }, // estimated
    { 1939, 100 }, // estimated
    { 1940, 89 }, // estimated
    { 1941, 270 }, // estimated
    { 1942, 280 }, // estimated
    { 1943, 360 }, // estimated
    { 1944, 350 }, // estimated
    { 1945, 420 }, // estimated
    { 1946, 390 }, // estimated
    { 1947, 320 }, // estimated
    { 1948, 160 }, // estimated
    { 1949, 60 }, // estimated
    { 1950, 180 }, // estimated
    { 1951, 200 }, // estimated
    { 1952, 240 }, // estimated
    { 1953, 190 }, // estimated
    { 1954, 200 }, // estimated
    { 1955, 30 }, // estimated
    { 1956, 200 }, // estimated
    { 1957, 260 }, // estimated
    { 1958, 160 }, // estimated
    { 1959, 250 }, // estimated
    { 1960, 270 }, // estimated
    { 1961, 300 }, // estimated
    { 1962, 360 }, // estimated
    { 1963, 390 }, // estimated
    { 1964, 2000 }, // estimated
    { 1965, 1650 }, // estimated
    { 1966, 1380 }, // estimated
    { 1967, 2240 }, // estimated
    { 1968, 620 }, // estimated
    { 1969, 1290 }, // estimated
    { 1970, 1290 }, // estimated
    { 1971, 610 }, // estimated
    { 1972, 800 }, // estimated
    { 1973, 770 }, // estimated
    { 1974, 1180 }, // estimated
    { 1975, 1100 }, // estimated
    { 1976, 1260 }, // estimated
    { 1977, 1190 }, // estimated
    { 1978, 1100 }, // estimated
    { 1979, 900 }, // estimated
    { 1980, 1450 }, // estimated
    { 1981, 1440 }, // estimated
    { 1982, 1060 }, // estimated
    { 1983, 1300 }, // estimated
    { 1984, 1530 }, // estimated
    { 1985, 1290 }, // estimated
    { 1986, 1160 }, // estimated
    { 1987, 1470 }, // estimated
    { 1988, 2110 }, // estimated
    { 1989, 1430 }, // estimated
    { 1990, 1700 }, // estimated
    { 1991, 1550 }, // estimated
    { 1992, 1200 }, // estimated
    { 1993, 1520 }, // estimated
    { 1994, 2100 }, // estimated
    { 1995, 2040 }, // estimated
    { 1996, 1900 }, // estimated
    { 1997, 1100 }, // estimated
    { 1998, 2330 }, // estimated
    { 1999, 2230 }, // estimated
    { 2000, 3661 },
    { 2001, 2820 }, // estimated
    { 2002, 2560 }, // estimated
    { 2003, 1330 }, // estimated
    { 2004, 1580 }, // estimated
    { 2005, 2060 }, // estimated
    { 2006, 2450 }, // estimated
    { 2007, 2300 }, // estimated
    { 2008, 780 }, // estimated
    { 2009, 150 }, // estimated
    { 2010, 1120 }, // estimated
    { 2011, 1500 }, // estimated
    { 2012, 1676 },
    { 2013, 2112 },
    { 2014, 2303 },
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


void MRealWorldData::fillNobelLaureatesPerYear()
{
    setTexts(211, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nobel Laureates"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Number"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nobel Laureates per Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Nobel Laureates per Year"));
    addYearRows(kNobelLaureatesPerYear);
}

void MRealWorldData::fillUSLaunches()
{
    setTexts(215, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Spacecraft Launches"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Launches"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Spacecraft Launches per Year"));
    addYearRows(kUSLaunches);
}

void MRealWorldData::fillEuropeanLaunches()
{
    setTexts(216, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "European Spacecraft Launches"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Launches"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "European Spacecraft Launches per Year"));
    addYearRows(kEuropeanLaunches);
}

void MRealWorldData::fillCoinsMinted()
{
    // One coin per fill, drawn before any text so that texts and rows always
    // belong to the same coin.
    m_id = 218;
    if (randomInt(1, 2) == 1) {
        setTexts(218, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennies Minted"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Millions of Pennies"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennies Minted by Year"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Millions of Pennies Minted by Year"));
        addYearRows(kPenniesMinted);
    } else {
        setTexts(218, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dimes Minted"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Millions of Dimes"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dimes Minted by Year"),
                 QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Millions of Dimes Minted by Year"));
        addYearRows(kDimesMinted);
    }
}
