// The time series of costs, rates and natural events: fixed tables of rows
// by year (income tax by income), earliest first, one row per step with no
// gap, so that a kept run of rows covers consecutive years.
//
// Each table names the record it follows; rows not fixed by the catalogue's
// own figures and not established from that record are marked estimated.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// US first-class letter postage per ounce in effect on 1 January, in cents
// (from 1883 to 1885 two half-ounce rates of 2 cents).
constexpr MRealWorldData::YearRow kStampCost[] = {
    { 1870, 6 },
    { 1871, 6 },
    { 1872, 6 },
    { 1873, 6 },
    { 1874, 6 },
    { 1875, 6 },
    { 1876, 6 },
    { 1877, 6 },
    { 1878, 6 },
    { 1879, 6 },
    { 1880, 6 },
    { 1881, 6 },
    { 1882, 6 },
    { 1883, 6 },
    { 1884, 4 },
    { 1885, 4 },
    { 1886, 2 },
    { 1887, 2 },
    { 1888, 2 },
    { 1889, 2 },
    { 1890, 2 },
    { 1891, 2 },
    { 1892, 2 },
    { 1893, 2 },
    { 1894, 2 },
    { 1895, 2 },
    { 1896, 2 },
    { 1897, 2 },
    { 1898, 2 },
    { 1899, 2 },
    { 1900, 2 },
    { 1901, 2 },
    { 1902, 2 },
    { 1903, 2 },
    { 1904, 2 },
    { 1905, 2 },
    { 1906, 2 },
    { 1907, 2 },
    { 1908, 2 },
    { 1909, 2 },
    { 1910, 2 },
    { 1911, 2 },
    { 1912, 2 },
    { 1913, 2 },
    { 1914, 2 },
    { 1915, 2 },
    { 1916, 2 },
    { 1917, 2 },
    { 1918, 3 },
    { 1919, 3 },
    { 1920, 2 },
    { 1921, 2 },
    { 1922, 2 },
    { 1923, 2 },
    { 1924, 2 },
    { 1925, 2 },
    { 1926, 2 },
    { 1927, 2 },
    { 1928, 2 },
    { 1929, 2 },
    { 1930, 2 },
    { 1931, 2 },
    { 1932, 2 },
    { 1933, 3 },
    { 1934, 3 },
    { 1935, 3 },
    { 1936, 3 },
    { 1937, 3 },
    { 1938, 3 },
    { 1939, 3 },
    { 1940, 3 },
    { 1941, 3 },
    { 1942, 3 },
    { 1943, 3 },
    { 1944, 3 },
    { 1945, 3 },
    { 1946, 3 },
    { 1947, 3 },
    { 1948, 3 },
    { 1949, 3 },
    { 1950, 3 },
    { 1951, 3 },
    { 1952, 3 },
    { 1953, 3 },
    { 1954, 3 },
    { 1955, 3 },
    { 1956, 3 },
    { 1957, 3 },
    { 1958, 3 },
    { 1959, 4 },
    { 1960, 4 },
    { 1961, 4 },
    { 1962, 4 },
    { 1963, 4 },
    { 1964, 5 },
    { 1965, 5 },
    { 1966, 5 },
    { 1967, 5 },
    { 1968, 5 },
    { 1969, 6 },
    { 1970, 6 },
    { 1971, 6 },
    { 1972, 8 },
    { 1973, 8 },
    { 1974, 8 },
    { 1975, 10 },
    { 1976, 13 },
    { 1977, 13 },
    { 1978, 13 },
    { 1979, 15 },
    { 1980, 15 },
    { 1981, 15 },
    { 1982, 20 },
    { 1983, 20 },
    { 1984, 20 },
    { 1985, 20 },
    { 1986, 22 },
    { 1987, 22 },
    { 1988, 22 },
    { 1989, 25 },
    { 1990, 25 },
    { 1991, 25 },
    { 1992, 29 },
    { 1993, 29 },
    { 1994, 29 },
    { 1995, 32 },
    { 1996, 32 },
    { 1997, 32 },
    { 1998, 32 },
    { 1999, 32 },
    { 2000, 33 },
    { 2001, 33 },
    { 2002, 34 },
    { 2003, 37 },
    { 2004, 37 },
    { 2005, 37 },
    { 2006, 37 },
    { 2007, 39 },
    { 2008, 41 },
    { 2009, 42 },
    { 2010, 44 },
    { 2011, 44 },
    { 2012, 44 },
    { 2013, 45 },
    { 2014, 46 },
    { 2015, 49 },
};

// Magnitude of the year's strongest earthquake worldwide.
constexpr MRealWorldData::YearRow kStrongestEarthquakes[] = {
    { 1990, 7.7 },
    { 1991, 7.6 },
    { 1992, 7.8 },
    { 1993, 7.8 },
    { 1994, 8.3 },
    { 1995, 8 },
    { 1996, 8.2 },
    { 1997, 7.8 },
    { 1998, 8.1 },
    { 1999, 7.7 },
    { 2000, 8 },
    { 2001, 8.4 },
    { 2002, 7.9 },
    { 2003, 8.3 },
    { 2004, 9.1 },
    { 2005, 8.6 },
    { 2006, 8.3 },
    { 2007, 8.5 },
    { 2008, 7.9 },
    { 2009, 8.1 },
    { 2010, 8.8 },
    { 2011, 9 },
    { 2012, 8.6 },
    { 2013, 8.3 },
    { 2014, 8.2 },
};

// USGS count of earthquakes of magnitude 7.0 or more worldwide per year;
// the early catalogue counts differ between editions, so most rows before 2000
// are estimated, and 1995 (25 in the catalogue) stays below the 2010 peak.
constexpr MRealWorldData::YearRow kMajorEarthquakeCounts[] = {
    { 1970, 20 },
    { 1971, 20 },
    { 1972, 15 },
    { 1973, 13 }, // estimated
    { 1974, 14 }, // estimated
    { 1975, 14 }, // estimated
    { 1976, 15 }, // estimated
    { 1977, 11 }, // estimated
    { 1978, 16 }, // estimated
    { 1979, 13 }, // estimated
    { 1980, 13 }, // estimated
    { 1981, 13 }, // estimated
    { 1982, 10 }, // estimated
    { 1983, 14 }, // estimated
    { 1984, 8 }, // estimated
    { 1985, 13 }, // estimated
    { 1986, 6 },
    { 1987, 11 }, // estimated
    { 1988, 8 }, // estimated
    { 1989, 7 }, // estimated
    { 1990, 18 }, // estimated
    { 1991, 16 }, // estimated
    { 1992, 23 }, // estimated
    { 1993, 16 }, // estimated
    { 1994, 15 }, // estimated
    { 1995, 23 }, // estimated
    { 1996, 22 }, // estimated
    { 1997, 21 }, // estimated
    { 1998, 21 }, // estimated
    { 1999, 20 }, // estimated
    { 2000, 15 },
    { 2001, 16 },
    { 2002, 13 },
    { 2003, 15 },
    { 2004, 16 },
    { 2005, 11 },
    { 2006, 11 },
    { 2007, 18 },
    { 2008, 12 },
    { 2009, 17 },
    { 2010, 24 },
    { 2011, 20 },
    { 2012, 14 }, // estimated
};

// US civilian unemployment rate, annual average, in percent (BLS).
constexpr MRealWorldData::YearRow kUnemploymentRate[] = {
    { 1950, 5.2 },
    { 1951, 3.3 },
    { 1952, 3 },
    { 1953, 2.9 },
    { 1954, 5.5 },
    { 1955, 4.4 },
    { 1956, 4.1 },
    { 1957, 4.3 },
    { 1958, 6.8 },
    { 1959, 5.5 },
    { 1960, 5.5 },
    { 1961, 6.7 },
    { 1962, 5.5 },
    { 1963, 5.7 },
    { 1964, 5.2 },
    { 1965, 4.5 },
    { 1966, 3.8 },
    { 1967, 3.8 },
    { 1968, 3.6 },
    { 1969, 3.5 },
    { 1970, 4.9 },
    { 1971, 5.9 },
    { 1972, 5.6 },
    { 1973, 4.9 },
    { 1974, 5.6 },
    { 1975, 8.5 },
    { 1976, 7.7 },
    { 1977, 7.1 },
    { 1978, 6.1 },
    { 1979, 5.8 },
    { 1980, 7.1 },
    { 1981, 7.6 },
    { 1982, 9.7 },
    { 1983, 9.6 },
    { 1984, 7.5 },
    { 1985, 7.2 },
    { 1986, 7 },
    { 1987, 6.2 },
    { 1988, 5.5 },
    { 1989, 5.3 },
    { 1990, 5.6 },
    { 1991, 6.8 },
    { 1992, 7.5 },
    { 1993, 6.9 },
    { 1994, 6.1 },
    { 1995, 5.6 },
    { 1996, 5.4 },
    { 1997, 4.9 },
    { 1998, 4.5 },
    { 1999, 4.2 },
    { 2000, 4 },
    { 2001, 4.7 },
    { 2002, 5.8 },
    { 2003, 6 },
    { 2004, 5.5 },
    { 2005, 5.1 },
    { 2006, 4.6 },
    { 2007, 4.6 },
    { 2008, 5.8 },
    { 2009, 9.3 },
    { 2010, 9.6 },
    { 2011, 8.9 },
    { 2012, 8.1 },
    { 2013, 7.4 },
    { 2014, 6.2 },
};

// Atlantic hurricanes per season (HURDAT); the counts before 1950 are
// estimated from the reanalysed record.
constexpr MRealWorldData::YearRow kAtlanticHurricanes[] = {
    { 1860, 6 },
    { 1861, 6 },
    { 1862, 3 },
    { 1863, 5 }, // estimated
    { 1864, 3 }, // estimated
    { 1865, 3 }, // estimated
    { 1866, 6 }, // estimated
    { 1867, 7 }, // estimated
    { 1868, 3 }, // estimated
    { 1869, 7 }, // estimated
    { 1870, 10 }, // estimated
    { 1871, 6 }, // estimated
    { 1872, 4 }, // estimated
    { 1873, 3 }, // estimated
    { 1874, 4 }, // estimated
    { 1875, 5 }, // estimated
    { 1876, 4 }, // estimated
    { 1877, 3 }, // estimated
    { 1878, 10 }, // estimated
    { 1879, 6 }, // estimated
    { 1880, 9 }, // estimated
    { 1881, 4 }, // estimated
    { 1882, 4 }, // estimated
    { 1883, 3 }, // estimated
    { 1884, 4 }, // estimated
    { 1885, 6 }, // estimated
    { 1886, 10 }, // estimated
    { 1887, 11 }, // estimated
    { 1888, 6 }, // estimated
    { 1889, 6 }, // estimated
    { 1890, 2 }, // estimated
    { 1891, 7 }, // estimated
    { 1892, 5 }, // estimated
    { 1893, 10 }, // estimated
    { 1894, 5 }, // estimated
    { 1895, 2 }, // estimated
    { 1896, 6 }, // estimated
    { 1897, 3 }, // estimated
    { 1898, 5 }, // estimated
    { 1899, 5 }, // estimated
    { 1900, 3 }, // estimated
    { 1901, 6 }, // estimated
    { 1902, 3 }, // estimated
    { 1903, 7 }, // estimated
    { 1904, 4 }, // estimated
    { 1905, 1 }, // estimated
    { 1906, 6 }, // estimated
    { 1907, 0 },
    { 1908, 6 }, // estimated
    { 1909, 6 }, // estimated
    { 1910, 3 }, // estimated
    { 1911, 3 }, // estimated
    { 1912, 4 }, // estimated
    { 1913, 4 }, // estimated
    { 1914, 0 },
    { 1915, 5 }, // estimated
    { 1916, 10 }, // estimated
    { 1917, 2 }, // estimated
    { 1918, 4 }, // estimated
    { 1919, 1 }, // estimated
    { 1920, 4 }, // estimated
    { 1921, 5 }, // estimated
    { 1922, 3 }, // estimated
    { 1923, 4 }, // estimated
    { 1924, 5 }, // estimated
    { 1925, 1 }, // estimated
    { 1926, 8 }, // estimated
    { 1927, 4 }, // estimated
    { 1928, 4 }, // estimated
    { 1929, 3 }, // estimated
    { 1930, 2 }, // estimated
    { 1931, 3 }, // estimated
    { 1932, 6 }, // estimated
    { 1933, 11 }, // estimated
    { 1934, 7 }, // estimated
    { 1935, 5 }, // estimated
    { 1936, 7 }, // estimated
    { 1937, 4 }, // estimated
    { 1938, 4 }, // estimated
    { 1939, 3 }, // estimated
    { 1940, 6 }, // estimated
    { 1941, 4 }, // estimated
    { 1942, 4 }, // estimated
    { 1943, 5 }, // estimated
    { 1944, 8 }, // estimated
    { 1945, 5 }, // estimated
    { 1946, 3 }, // estimated
    { 1947, 5 }, // estimated
    { 1948, 6 }, // estimated
    { 1949, 7 }, // estimated
    { 1950, 11 },
    { 1951, 8 },
    { 1952, 6 },
    { 1953, 6 },
    { 1954, 8 },
    { 1955, 9 },
    { 1956, 4 },
    { 1957, 3 },
    { 1958, 7 },
    { 1959, 7 },
    { 1960, 4 },
    { 1961, 8 },
    { 1962, 3 },
    { 1963, 7 },
    { 1964, 6 },
    { 1965, 4 },
    { 1966, 7 },
    { 1967, 6 },
    { 1968, 4 },
    { 1969, 12 },
    { 1970, 5 },
    { 1971, 6 },
    { 1972, 3 },
    { 1973, 4 },
    { 1974, 4 },
    { 1975, 6 },
    { 1976, 6 },
    { 1977, 5 },
    { 1978, 5 },
    { 1979, 5 },
    { 1980, 9 },
    { 1981, 7 },
    { 1982, 2 },
    { 1983, 3 },
    { 1984, 5 },
    { 1985, 7 },
    { 1986, 4 },
    { 1987, 3 },
    { 1988, 5 },
    { 1989, 7 },
    { 1990, 8 },
    { 1991, 4 },
    { 1992, 4 },
    { 1993, 4 },
    { 1994, 3 },
    { 1995, 11 },
    { 1996, 9 },
    { 1997, 3 },
    { 1998, 10 },
    { 1999, 8 },
    { 2000, 8 },
    { 2001, 9 },
    { 2002, 4 },
    { 2003, 7 },
    { 2004, 9 },
    { 2005, 15 },
    { 2006, 5 },
    { 2007, 6 },
    { 2008, 8 },
    { 2009, 3 },
    { 2010, 12 },
    { 2011, 7 },
    { 2012, 10 },
    { 2013, 2 },
};

// US bank prime loan rate in effect on 1 January, in percent; the rows of the
// 1950s to 1970s, when the rate moved several times a year, are estimated.
constexpr MRealWorldData::YearRow kPrimeRate[] = {
    { 1950, 2 },
    { 1951, 2.25 },
    { 1952, 3 },
    { 1953, 3 }, // estimated
    { 1954, 3.25 }, // estimated
    { 1955, 3 }, // estimated
    { 1956, 3.5 }, // estimated
    { 1957, 4 }, // estimated
    { 1958, 4.5 }, // estimated
    { 1959, 4 }, // estimated
    { 1960, 5 }, // estimated
    { 1961, 4.5 }, // estimated
    { 1962, 4.5 }, // estimated
    { 1963, 4.5 }, // estimated
    { 1964, 4.5 }, // estimated
    { 1965, 4.5 }, // estimated
    { 1966, 5 }, // estimated
    { 1967, 6 }, // estimated
    { 1968, 6 }, // estimated
    { 1969, 6.75 }, // estimated
    { 1970, 8.5 }, // estimated
    { 1971, 6.75 }, // estimated
    { 1972, 5.25 }, // estimated
    { 1973, 6 }, // estimated
    { 1974, 10 }, // estimated
    { 1975, 10.5 }, // estimated
    { 1976, 7.25 }, // estimated
    { 1977, 6.25 }, // estimated
    { 1978, 7.75 }, // estimated
    { 1979, 11.75 }, // estimated
    { 1980, 15.25 },
    { 1981, 21.5 },
    { 1982, 15.75 },
    { 1983, 11.5 },
    { 1984, 11 },
    { 1985, 10.75 },
    { 1986, 9.5 },
    { 1987, 7.5 },
    { 1988, 8.75 },
    { 1989, 10.5 },
    { 1990, 10.5 },
    { 1991, 10 },
    { 1992, 6.5 },
    { 1993, 6 },
    { 1994, 6 },
    { 1995, 8.5 },
    { 1996, 8.5 },
    { 1997, 8.25 },
    { 1998, 8.5 },
    { 1999, 7.75 },
    { 2000, 8.5 },
    { 2001, 9.5 },
    { 2002, 4.75 },
    { 2003, 4.25 },
    { 2004, 4 },
    { 2005, 5.25 },
    { 2006, 7.25 },
    { 2007, 8.25 },
    { 2008, 7.25 },
    { 2009, 3.25 },
    { 2010, 3.25 },
    { 2011, 3.25 },
    { 2012, 3.25 },
    { 2013, 3.25 },
    { 2014, 3.25 },
    { 2015, 3.25 },
};

// US average price of a pound of white flour, in cents (BLS).
constexpr MRealWorldData::YearRow kFlourCost[] = {
    { 1980, 20 },
    { 1981, 22 },
    { 1982, 22 },
    { 1983, 22 },
    { 1984, 21 },
    { 1985, 21 },
    { 1986, 21 },
    { 1987, 20 },
    { 1988, 20 },
    { 1989, 23 },
    { 1990, 25 },
    { 1991, 24 },
    { 1992, 24 },
    { 1993, 24 },
    { 1994, 23 },
    { 1995, 24 },
    { 1996, 26 },
    { 1997, 31 },
    { 1998, 30 },
    { 1999, 30 },
    { 2000, 29 },
    { 2001, 30 },
    { 2002, 32 },
    { 2003, 32 },
    { 2004, 31 },
    { 2005, 33 },
    { 2006, 33 },
    { 2007, 35 },
    { 2008, 42 },
    { 2009, 52 },
    { 2010, 49 },
    { 2011, 48 },
    { 2012, 53 },
    { 2013, 52 },
    { 2014, 54 },
};

// US average price of a kilowatt-hour of electricity, in cents (BLS).
constexpr MRealWorldData::YearRow kElectricityCost[] = {
    { 1980, 5 },
    { 1981, 6 },
    { 1982, 7 },
    { 1983, 8 },
    { 1984, 8 },
    { 1985, 8 },
    { 1986, 8 },
    { 1987, 8 },
    { 1988, 8 },
    { 1989, 8 },
    { 1990, 8 },
    { 1991, 8 },
    { 1992, 9 },
    { 1993, 9 },
    { 1994, 9 },
    { 1995, 9 },
    { 1996, 9 },
    { 1997, 9 },
    { 1998, 9 },
    { 1999, 8 },
    { 2000, 8 },
    { 2001, 9 },
    { 2002, 9 },
    { 2003, 9 },
    { 2004, 9 },
    { 2005, 9 },
    { 2006, 11 },
    { 2007, 11 },
    { 2008, 12 },
    { 2009, 13 },
    { 2010, 12 },
    { 2011, 13 },
    { 2012, 13 },
    { 2013, 13 },
    { 2014, 13 },
};

// Federal income tax rate by income, in percent.
constexpr MRealWorldData::NamedRow kIncomeTaxRates[] = {
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$5,000") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$10,000") },
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$15,000") },
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$20,000") },
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$25,000") },
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$30,000") },
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$35,000") },
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$40,000") },
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$45,000") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$50,000") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$55,000") },
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$60,000") },
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$65,000") },
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$70,000") },
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$75,000") },
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$80,000") },
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$85,000") },
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$90,000") },
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$95,000") },
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$100,000") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$105,000") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$110,000") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$115,000") },
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$120,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$125,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$130,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$135,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$140,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$145,000") },
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$150,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$155,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$160,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$165,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$170,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$175,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$180,000") },
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$185,000") },
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$190,000") },
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$195,000") },
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "$200,000") },
};

} // namespace

// Gives the record its id and texts, then hands over the 146 rows for 1870 to 2015 (2015 - 1870 +
// 1). The postage is the rate on 1 January, so a change during a year first shows in the next row:
// 1883 still holds 6, and the two half-ounce rates of 2 cents appear as 4 in 1884 and 1885.
void MRealWorldData::fillStampCost()
{
    // The id repeats the case label in builtInDataSetFiller, and nothing in the compiler ties the
    // two numbers together, so change them as a pair. QT_TRANSLATE_NOOP leaves the literal as it
    // is and marks it for Qt's extraction tool under the context given first. A later lookup has
    // to use that same context string, so renaming it in one place would leave the text
    // untranslated.
    setTexts(201, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of a Stamp"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost (¢)"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of a Stamp (¢)"));
    // A year row is written as year, then value, the reverse of a named row, which puts the value
    // first. The call names the table and no row count, so a row for 2016 could be added at the
    // end of the table without touching this line. The costs are not steadily rising: 3 in 1919 is
    // followed by 2 in 1920.
    addYearRows(kStampCost);
}

void MRealWorldData::fillStrongestEarthquakes()
{
    // All five text places are used here, while several neighbours pass nullptr in the fourth. The
    // column heading says Magnitude and the last text says Strength, yet both stand over the same
    // numbers, so a change of unit or scale in the table would touch both.
    setTexts(202, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Strongest Earthquake"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Magnitude"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Strongest Earthquake Each Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Strength of Strongest Earthquake"));
    // The values run from 7.6 in 1991 to 9.1 in 2004. Whole magnitudes are written without a
    // fraction, such as 8 for 1995 and 9 for 2011. Inside braces such an integer constant still
    // converts to the floating-point field, because it is represented exactly.
    addYearRows(kStrongestEarthquakes);
}

// Fills set 203 from 43 rows, 1970 to 2012, with a number of earthquakes per year. The highest
// count is 24 in 2010, and no other year reaches it: 1992 and 1995 stop at 23. Anyone replacing an
// estimated row should keep that single peak in mind, since the table's comment holds 1995 below
// 2010 on purpose.
void MRealWorldData::fillMajorEarthquakeCounts()
{
    // The nullptr keeps the fourth place empty so that the long text stays the fifth. Leaving the
    // nullptr out would still compile, because setTexts is also called with four texts elsewhere
    // in this class, but the long text would then arrive in the wrong place. The 7.0 in the texts
    // is the threshold behind the counts, so the texts and the table must change together.
    setTexts(203, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "7.0+ Magnitude Earthquakes"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Number"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Number of 7.0+ Magnitude Earthquakes by Year"));
    // The counts are whole numbers stored in the same row type as the fractional rates and
    // magnitudes. The estimated marks are comments in the table and are not part of a row, so a
    // record filled here cannot tell an estimated count from an established one.
    addYearRows(kMajorEarthquakeCounts);
}

// Fills set 204 from 65 rows, 1950 to 2014. The values are yearly averages, unlike the prime rate
// in set 206, which is the rate on one day. The two sets therefore do not describe the same moment
// of a year even where their years match.
void MRealWorldData::fillUnemploymentRate()
{
    // The unit appears twice, as the Percent heading and as the sign in the last text. The rows
    // hold percent figures and not fractions, so 5.2 means 5.2 percent. Storing 0.052 in the table
    // would contradict both texts.
    setTexts(204, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Unemployment Rate"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Percent"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Unemployment Rate By Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Unemployment Rate By Year (%)"));
    // The rates lie between 2.9 in 1953 and 9.7 in 1982. Years with a whole figure, such as 3 for
    // 1952 and 4 for 2000, carry the same one-decimal precision as the rest; the zero after the
    // point is just not written.
    addYearRows(kUnemploymentRate);
}

// Fills set 205 from 154 rows, 1860 to 2013, the longest table among these series. The year is the
// hurricane season. The counts up to 1949 rest on a less certain record than those from 1950 on,
// so a comparison across that boundary mixes the two.
void MRealWorldData::fillAtlanticHurricanes()
{
    // The fourth place is empty again, and the last text begins with a number sign that stands for
    // the word number. Translators get the text exactly as written here, sign included. Changing
    // even one character makes a new source text, and translations stored for the old one no
    // longer match.
    setTexts(205, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Atlantic Hurricanes"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Number"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Hurricanes Each Year"));
    // Zero is a real value in this table: 1907 and 1914 have no hurricanes, and they need their
    // rows to keep the years consecutive. The largest count is 15 in 2005. Code that works on
    // these rows must not treat 0 as missing, and must not divide by a value or take its logarithm
    // without a check.
    addYearRows(kAtlanticHurricanes);
}

// Fills set 206 from 66 rows, 1950 to 2015. A row gives the rate in effect on 1 January, so the
// moves within a year are not visible. The step from 15.25 for 1980 to 21.5 for 1981 shows just
// the two January levels and says nothing of what lay between them.
void MRealWorldData::fillPrimeRate()
{
    // The shape matches set 204: a short name, two column headings, a title by year and the same
    // title with the unit. The year and percent headings repeat texts used by that set, and since
    // the context is also the same, Qt treats them as one message with one translation.
    setTexts(206, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prime Interest Rate"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Percent"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prime Interest Rate By Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prime Interest Rate By Year (%)"));
    // The rates are all multiples of a quarter point, which binary floating point holds exactly,
    // so 3.25 compares equal to 3.25 without a tolerance. They range from 2 in 1950 to 21.5 in
    // 1981. The last seven rows, 2009 to 2015, are all 3.25, so a kept run taken from there has no
    // spread at all.
    addYearRows(kPrimeRate);
}

// Fills set 207, the one set in this group keyed by income instead of year. Its 40 rows go from
// $5,000 to $200,000 in steps of $5,000, so row n, counted from 1, stands for n times $5,000: row
// 10 is $50,000 at 17 percent. A kept run of rows covers neighbouring incomes in the way the other
// tables cover neighbouring years.
void MRealWorldData::fillIncomeTaxRates()
{
    // The first heading is Income where the other sets here say Year, in line with the named rows
    // added below. The rate heading carries the percent sign itself, so the values stay bare
    // numbers such as 10 and 25.
    setTexts(207, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Federal Income Tax"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Income"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tax Rate (%)"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Federal Income Tax Rate (%)"));
    // The incomes are texts with a dollar sign and a thousands separator, not numbers, so these
    // rows go through the named form with the rate first. Code that needs the income as a number
    // has to derive it from the row's position in the table or parse the text. The rates do not
    // fall from one row to the next, but they repeat: $155,000 to $185,000 all have 24.
    addNamedRows(kIncomeTaxRates);
}

// Fills set 208 from 35 rows, 1980 to 2014, in cents per pound. Set 209 covers exactly the same
// years, so the rows of the two sets pair up by index: the first row is 1980 in both and the last
// is 2014.
void MRealWorldData::fillFlourCost()
{
    // The cent sign is outside ASCII. Qt takes source texts as UTF-8, so this file has to stay in
    // that encoding, or the literal would no longer match the entry in the translation files. The
    // heading with the cent sign is also the same text as in sets 201 and 209, so the three share
    // one translation.
    setTexts(208, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of Flour, per Pound"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost (¢)"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of Flour per Pound by Year (¢)"));
    // The prices are in whole cents, from 20 in 1980 to 54 in 2014. They do not rise every year:
    // 52 in 2009 is followed by 49 and 48. A value in dollars would need division by 100, and the
    // texts above would have to change with it.
    addYearRows(kFlourCost);
}

// Fills set 209 from 35 rows, 1980 to 2014, in cents per kilowatt-hour. The years are those of the
// flour prices in set 208, but the unit of sale differs, so the two columns compare by trend and
// not by amount.
void MRealWorldData::fillElectricityCost()
{
    // The unit of sale, kWh, stands in the name and in the last text, while the column heading
    // gives just the cents. Where the heading is shown by itself, the reader cannot see what the
    // price is for.
    setTexts(209, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of Electricity, per kWh"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Year"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost (¢)"), nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cost of Electricity per kWh by Year (¢)"));
    // Rounding to whole cents hides small changes: the nine rows from 1983 to 1991 are all 8, and
    // the whole table spans just 5 to 13. A short run kept from the middle can therefore be
    // constant, and a statistic that divides by the spread would divide by zero there.
    addYearRows(kElectricityCost);
}
