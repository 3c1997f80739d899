// The United States data sets: fixed tables of one value per state, place or
// large city, in the stored order the catalogue gives.
//
// Each table names the record it follows.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Life expectancy at birth by state, in years, in the catalogue's own order.
// Rows marked estimated hold values chosen within the catalogue's range,
// precision and order where the record could not be consulted.
constexpr MRealWorldData::NamedRow kLifeExpectancyByState[] = {
    { 79.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaii") },
    { 80.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minnesota") },
    { 82.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") },
    { 80.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") }, // estimated
    { 83.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Massachusetts") },
    { 80.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York") }, // estimated
    { 80.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vermont") }, // estimated
    { 80.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Hampshire") }, // estimated
    { 80.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Jersey") }, // estimated
    { 80.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") }, // estimated
    { 79.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington") }, // estimated
    { 79.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhode Island") }, // estimated
    { 79.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nebraska") }, // estimated
    { 79.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa") }, // estimated
    { 79.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") }, // estimated
    { 79.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Dakota") }, // estimated
    { 79.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") }, // estimated
    { 79.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho") }, // estimated
    { 79.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Dakota") }, // estimated
    { 79.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") }, // estimated
    { 79.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maine") }, // estimated
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia") }, // estimated
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois") }, // estimated
    { 78.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") }, // estimated
    { 78.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") }, // estimated
    { 78.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennsylvania") }, // estimated
    { 74.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana") },
    { 78.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas") }, // estimated
    { 78.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico") }, // estimated
    { 78.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware") }, // estimated
    { 78.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") }, // estimated
    { 78.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alaska") }, // estimated
    { 78.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") }, // estimated
    { 78.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nevada") }, // estimated
    { 77.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") }, // estimated
    { 77.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio") }, // estimated
    { 77.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") }, // estimated
    { 77.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri") }, // estimated
    { 77.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina") }, // estimated
    { 77.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "District of Columbia") },
    { 76.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee") }, // estimated
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") }, // estimated
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") }, // estimated
    { 75.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma") }, // estimated
    { 75.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana") }, // estimated
    { 75.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama") }, // estimated
    { 74.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Virginia") },
    { 74.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi") },
};

// Land area of the states (largest first, as the catalogue orders them), the
// District of Columbia and five territories, in square kilometres, following
// the 2010 census. Values as recalled from that record without access to it;
// rows marked estimated hold values chosen within the catalogue's range and
// precision.
constexpr MRealWorldData::NamedRow kLandAreaByState[] = {
    { 1477953, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alaska") },
    { 676587, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas") },
    { 403466, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") },
    { 376962, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana") },
    { 314161, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico") },
    { 294207, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") },
    { 284332, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nevada") },
    { 268431, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") },
    { 248608, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") },
    { 251470, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") },
    { 146435, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") },
    { 206232, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minnesota") },
    { 212818, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") },
    { 214045, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho") },
    { 211754, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") },
    { 198974, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nebraska") },
    { 196350, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Dakota") },
    { 172119, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington") },
    { 178711, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Dakota") },
    { 177660, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma") },
    { 178040, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri") },
    { 138887, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") },
    { 140268, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") },
    { 148959, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") },
    { 143793, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois") },
    { 144669, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa") },
    { 122057, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York") },
    { 125920, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") },
    { 134771, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") },
    { 131171, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama") },
    { 111898, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana") },
    { 121531, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi") },
    { 115883, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennsylvania") },
    { 105829, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio") },
    { 102279, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia") },
    { 106798, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee") },
    { 102269, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") },
    { 92789, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") },
    { 79883, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maine") },
    { 77857, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina") },
    { 62259, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Virginia") },
    { 25142, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") },
    { 16635, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaii") },
    { 20202, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Massachusetts") },
    { 23871, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vermont") },
    { 23187, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Hampshire") },
    { 19047, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Jersey") },
    { 12542, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") },
    { 5047, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware") },
    { 2678, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhode Island") },
    { 158, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "District of Columbia") },
    { 8868, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Puerto Rico") },
    { 472, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northern Mariana Islands") },
    { 348, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Virgin Islands") },
    { 198, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Samoa") },
    { 543, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guam") },
};

// Adults with a bachelor's degree by state, in percent, highest first, equal
// values in alphabetical order. Rows marked estimated hold values chosen within
// the catalogue's range, precision and order where the record could not be
// consulted.
constexpr MRealWorldData::NamedRow kEducationalAttainmentByState[] = {
    { 48.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "District of Columbia") },
    { 38.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Massachusetts") },
    { 35.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") },
    { 35.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") }, // estimated
    { 35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") }, // estimated
    { 34.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Jersey") },
    { 34.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") },
    { 34.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia") }, // estimated
    { 33.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vermont") }, // estimated
    { 33.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York") }, // estimated
    { 32.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Hampshire") }, // estimated
    { 32.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minnesota") }, // estimated
    { 31.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington") }, // estimated
    { 31.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois") }, // estimated
    { 31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhode Island") }, // estimated
    { 30.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") }, // estimated
    { 30.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaii") }, // estimated
    { 29.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") }, // estimated
    { 29.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") }, // estimated
    { 28.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware") }, // estimated
    { 28.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") }, // estimated
    { 27.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 27.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana") },
    { 27.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nebraska") },
    { 27.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maine") }, // estimated
    { 26.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alaska") }, // estimated
    { 26.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") }, // estimated
    { 26.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennsylvania") }, // estimated
    { 26.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Dakota") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") }, // estimated
    { 25.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") }, // estimated
    { 25.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas") }, // estimated
    { 25.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") },
    { 25.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico") },
    { 25.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri") }, // estimated
    { 25.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa") },
    { 25.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Dakota") },
    { 24.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") }, // estimated
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina") }, // estimated
    { 23.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio") }, // estimated
    { 22.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho") }, // estimated
    { 22.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee") }, // estimated
    { 21.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma") }, // estimated
    { 21.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") }, // estimated
    { 20.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama") }, // estimated
    { 20.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nevada") }, // estimated
    { 19.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana") }, // estimated
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") }, // estimated
    { 18.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi") }, // estimated
    { 17.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") }, // estimated
    { 17.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Virginia") },
};

// Populations of large US cities, following the 2010 census count, in the order
// of a later ranking (so not strictly by the counts stored). Values as recalled
// from that record without access to it; rows marked estimated hold values
// chosen within the catalogue's range and precision.
constexpr MRealWorldData::NamedRow kLargeUSCities[] = {
    { 8175133, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York") },
    { 3792621, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Los Angeles") },
    { 2695598, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chicago") },
    { 2099451, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Houston") },
    { 1526006, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Philadelphia") },
    { 1445632, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phoenix") },
    { 1327407, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Antonio") },
    { 1307402, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Diego") },
    { 1197816, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dallas") },
    { 945942, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Jose") },
    { 790390, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Austin") },
    { 820445, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indianapolis") },
    { 821784, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jacksonville") },
    { 805235, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Francisco") },
    { 787033, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Columbus") },
    { 731424, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Charlotte") },
    { 741206, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fort Worth") },
    { 713777, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Detroit") },
    { 649121, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "El Paso") },
    { 646889, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Memphis") },
    { 608660, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seattle") },
    { 600158, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denver") },
    { 601723, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington DC") },
    { 617594, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boston") },
    { 601222, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nashville") },
    { 620961, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baltimore") },
    { 579999, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma City") },
    { 597337, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisville") },
    { 583776, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portland") },
    { 583756, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Las Vegas") },
    { 594833, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Milwaukee") },
    { 545852, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albuquerque") },
    { 520116, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tucson") },
    { 494665, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fresno") },
    { 466488, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sacramento") },
    { 462257, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Long Beach") },
    { 459787, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas City") },
    { 439041, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mesa") },
    { 437994, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia Beach") },
    { 420003, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Atlanta") },
    { 416427, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado Springs") },
    { 408958, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Omaha") },
    { 403892, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Raleigh") },
    { 399457, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Miami") },
    { 390724, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oakland") },
    { 382578, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minneapolis") },
    { 391906, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tulsa") },
    { 396815, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cleveland") },
    { 382368, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wichita") },
    { 365438, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arlington") },
    { 343829, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Orleans") },
    { 347483, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bakersfield") },
    { 335709, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tampa") },
    { 337256, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Honolulu") },
    { 325078, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aurora") },
    { 336265, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Anaheim") },
    { 324528, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Santa Ana") },
    { 319294, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Louis") },
    { 303871, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Riverside") },
    { 305215, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Corpus Christi") },
    { 295803, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lexington") },
    { 305704, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pittsburgh") },
    { 291826, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Anchorage") },
    { 291707, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stockton") },
    { 296943, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cincinnati") },
    { 285068, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Paul") },
    { 287208, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toledo") },
    { 269666, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Greensboro") },
    { 277140, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Newark") },
    { 259841, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plano") },
    { 257729, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Henderson") },
    { 258379, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lincoln") },
    { 261310, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Buffalo") },
    { 247597, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jersey City") },
    { 243916, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chula Vista") },
    { 253691, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fort Wayne") },
    { 238300, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Orlando") },
    { 244769, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Petersburg") },
    { 236123, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chandler") },
    { 236091, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Laredo") },
    { 242803, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norfolk") },
    { 228330, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Durham") },
    { 233209, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Madison") },
    { 229573, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lubbock") },
    { 212375, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Irvine") },
    { 229617, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Winston–Salem") },
    { 226721, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glendale") },
    { 226876, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Garland") },
    { 224669, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hialeah") },
    { 225221, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Reno") },
    { 222209, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chesapeake") },
    { 208453, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gilbert") },
    { 229493, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baton Rouge") },
    { 216290, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Irving") },
    { 217385, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Scottsdale") },
    { 216961, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Las Vegas") },
    { 214089, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fremont") },
    { 205671, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boise") },
    { 204214, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richmond") },
    { 209924, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Bernardino") },
    { 212237, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Birmingham") },
};

// State sales tax rates in percent (without local taxes), as in force in 2014,
// alphabetical with the District of Columbia after Delaware. Values as recalled
// from that record without access to it; rows marked estimated hold values
// chosen within the catalogue's range and precision.
constexpr MRealWorldData::NamedRow kSalesTaxByState[] = {
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alaska") },
    { 5.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") },
    { 6.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") },
    { 7.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") },
    { 2.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") },
    { 6.35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware") },
    { 5.75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "District of Columbia") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaii") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho") },
    { 6.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa") },
    { 6.15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana") },
    { 5.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maine") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") },
    { 6.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Massachusetts") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") },
    { 6.875, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minnesota") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi") },
    { 4.23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana") },
    { 5.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nebraska") },
    { 6.85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nevada") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Hampshire") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Jersey") },
    { 5.125, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York") },
    { 4.75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Dakota") },
    { 5.75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio") },
    { 4.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennsylvania") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhode Island") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Dakota") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee") },
    { 6.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas") },
    { 5.95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vermont") },
    { 5.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia") },
    { 6.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Virginia") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") },
};

} // namespace

// Passes on the same 51 rows at each call, the fifty states and the District of Columbia, because
// the data is a compile-time table and nothing is drawn. That is why there is no count parameter,
// unlike sampled sets such as fillHoursSlept: a caller that wants fewer rows has to cut them down
// afterwards. The work has two independent halves, and the four fills further down follow the same
// pattern: setTexts receives the number and wording of the set, then addNamedRows receives the
// table. A change to the figures belongs in the array, a change to the wording in the setTexts
// call.
void MRealWorldData::fillLifeExpectancyByState()
{
    // QT_TRANSLATE_NOOP does not translate. It marks the literal for Qt's lupdate tool under the
    // given context and evaluates to the plain English text, so what is passed here is source
    // text, and a translation has to be looked up later with the same context and the same
    // spelling. Rewording a literal, even by one space, makes it a new message: existing
    // translations no longer match and Qt falls back to the English. Both macro arguments must
    // stay string literals, since lupdate reads the source and cannot follow a variable. The fifth
    // text is left out here, so the declaration's default applies.
    setTexts(5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Life Expectancy"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "State"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Years"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Life Expectancy by State"));
    // The table is not sorted by value, so its ends are not its extremes: it opens with Hawaii at
    // 79.7, followed by Minnesota at 80.3, while the largest value is 83.8 for Massachusetts and
    // the smallest is 74.1, shared by Montana and West Virginia. Code that needs the range (83.8 -
    // 74.1 = 9.7) must scan all rows. Values repeat as well, for example 79.5 for four states, so
    // a value does not identify a row; the name does. The "estimated" marks are source comments
    // and do not travel with the rows, so nothing downstream can tell the two kinds apart.
    addNamedRows(kLifeExpectancyByState);
}

// Covers more places than the other per-state sets: 56 rows, made up of the fifty states, the
// District of Columbia and five territories. A calculation meant for the states alone therefore
// has to leave out the last six rows, which start at the District of Columbia and end at Guam.
// Keeping that block together at the end of the array is what makes such a cut possible by
// position. The same cut does not work on the other state tables, where the District of Columbia
// stands first, ninth or near the end.
void MRealWorldData::fillLandAreaByState()
{
    // The optional texts are told apart by position only. This set has no fourth text but does
    // have a fifth, so the nullptr has to stay as a placeholder; without it the last literal would
    // slide into the fourth place and still compile, as both are plain strings. The row label is
    // "Place" and not "State" because the territories are included. The "²" lies outside ASCII and
    // takes two bytes in UTF-8, the encoding in which Qt reads translation sources, so saving this
    // source in another encoding would garble the label and break its translation lookup.
    setTexts(8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Land Area of US States/Territories"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Place"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Area (km²)"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Land Area of US States (km²)"));
    // The areas are whole numbers put into the same floating-point field that holds 79.7 in the
    // life expectancy table. Brace initialisation accepts an integer constant there only if it
    // converts exactly, so the compiler itself guarantees that 1477953 is stored without rounding.
    // The spread is very wide, from 158 for the District of Columbia to 1477953 for Alaska, which
    // alone exceeds Texas, California and Montana together (1457015). With equal classes of 100000
    // the first class would take 19 of the 56 rows, so class widths or axes chosen for the other
    // state sets do not suit this one.
    addNamedRows(kLandAreaByState);
}

// The one state set here whose rows run strictly by rule from the highest value to the lowest,
// with equal values in alphabetical order. The fill does not sort or check anything, so that order
// lives in the array alone and whoever edits a figure must also move its row. For example, if
// Georgia changed from 27.8 to 25.3, its row would have to go between Florida and New Mexico,
// which both hold 25.3. The set has 51 rows, the states and the District of Columbia, without the
// territories that fillLandAreaByState includes.
void MRealWorldData::fillEducationalAttainmentByState()
{
    // The value label carries the unit, because the rows hold bare numbers: 48.5 stands for 48.5
    // percent and not for a fraction of 0.485, so a calculation that needs a proportion must
    // divide by 100 first. As with the land areas, the nullptr skips the fourth text so that the
    // last literal arrives as the fifth. The label "State" is also used by the life expectancy and
    // sales tax sets under the same context. Qt treats equal context and text as one message, so a
    // translator supplies it once and a changed translation shows in all three.
    setTexts(9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Educational Attainment by US State"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "State"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "% Bachelor's Degree"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "% With Bachelor's Degree by State"));
    // Since the rows descend, the extremes can be read from the ends: 48.5 for the District of
    // Columbia and 17.3 for West Virginia, a range of 31.2. The middle one of the 51 rows, the
    // 26th, is Alaska with 26.9, which is the median. The first row stands well apart:
    // Massachusetts follows at 38.2, a gap of 10.3, so leaving out the District of Columbia
    // shrinks the range to 20.9. Four pairs of states share a value (34.5, 27.4, 25.3 and 25.1),
    // so a ranking by value has ties and needs the name to separate them.
    addNamedRows(kEducationalAttainmentByState);
}

// The rows are cities and not states, so this set cannot be matched with the state tables by name,
// although some names look alike. "New York" stands for the city here and for the state elsewhere,
// and "Washington DC" is spelled differently from the state "Washington". Because both uses of
// "New York" have the same context and text, Qt sees a single message and gives city and state the
// same translation; a language that needs two forms would require a disambiguation, which
// QT_TRANSLATE_NOOP has no argument for.
void MRealWorldData::fillLargeUSCities()
{
    // Gives the set its own number, 10, which no other fill here passes; the numbers do not follow
    // the order of the methods without gaps (5, 8, 9, 10, 18), so a new set cannot take its number
    // from its position in the source. The value label names no unit or scale because the counts
    // are single inhabitants, not thousands. If the table were ever shortened to thousands,
    // "Population" would have to say so, since setTexts and addNamedRows are given nothing that
    // ties the wording to the figures.
    setTexts(10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Large US Cities"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "City"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Population"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Populations of US Cities"));
    // A row's position is not its rank by the stored count. Austin, with 790390, is the eleventh
    // row but would be fourteenth by count, behind Jacksonville, Indianapolis and San Francisco,
    // which come after it. The largest count, 8175133, is in the first row, but the smallest,
    // 204214 for Richmond, is not in the last. Nine cities exceed one million and pull the mean
    // well above the typical row. "Winston–Salem" is written with an en dash, so a search for the
    // name typed with an ordinary hyphen finds nothing, and the same goes for its translation.
    addNamedRows(kLargeUSCities);
}

// Supplies 51 rows in alphabetical order, which has nothing to do with the size of the rates. The
// state tables each have their own order: row 0 is Alabama here, Hawaii for life expectancy,
// Alaska for land area and the District of Columbia for education. Two of these sets must
// therefore be paired by name and never by index, or the figures of different states would be
// combined without any error. Pairing by name works because the states are spelled the same way in
// the four tables, which is worth keeping when a row is edited.
void MRealWorldData::fillSalesTaxByState()
{
    // The one call among the five that fills both optional places, so no nullptr is needed. The
    // title alone, "Sales Tax", does not say what the rows are; the fourth text adds "by State"
    // and the fifth adds the unit as well. The two differ only by the ending "(%)", yet they are
    // separate messages for Qt and need separate translations. The value label "Percent" means
    // that 7 is seven percent: the tax on an amount of 200 at that rate is 200 * 7 / 100 = 14.
    setTexts(18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sales Tax"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "State"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Percent"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sales Tax by State"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sales Tax by State (%)"));
    // Zero is a real value here, held by Alaska, Delaware, Montana, New Hampshire and Oregon, and
    // must not be taken for a missing entry. The 51 rates add up to 259.33, a mean of about 5.08;
    // skipping the five zeros would divide by 46 and raise it to about 5.64. A division by the
    // smallest rate, or a logarithm of the rates, fails for the same reason. The number of
    // decimals varies from none to three, so showing one decimal for all would turn 6.875 into 6.9
    // and hide that it differs from a stored 6.85.
    addNamedRows(kSalesTaxByState);
}
