// Who travels in a distance, rate, time story, the words the story uses for
// them and their numbers. The kind of traveler sets the ranges of speed and
// time; the speeds are drawn in tenths and, with whole numbers, rounded to
// fives, tens or units, the times to whole hours. Round trips and
// catch-ups cover equal distances, so the second speed follows from the
// first and the two times and must come out whole (or in tenths), in range,
// and not in a whole ratio to the first; travelers going apart only need
// distances in tenths. Traveler 1 always ends up the slower one.

#include "mdistanceratetimegenerator.h"

#include "topicsupport/topicvalues.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

#include <utility>

// One row per kind, in the order of the kinds used as indexes, which kStarts and kDestinations
// follow too. A row holds four verb forms, the words for both travelers together, the lowest and
// highest speed, and the lowest and highest time in hours. Each infinitive must begin with "to ",
// which the stories cut off.
const MDistanceRateTimeGenerator::TravelerKind MDistanceRateTimeGenerator::kKinds[] = {
    { "to drive", "driving", "driven", "drove", "they", 20, 80, 0.5, 6 },
    { "to fly", "flying", "flown", "flew", "the planes", 150, 500, 2, 12 },
    { "to travel", "traveling", "traveled", "traveled", "the trains", 10, 90, 0.5, 20 },
    { "to travel", "traveling", "traveled", "traveled", "the ships", 5, 30, 0.5, 14 },
};
const int MDistanceRateTimeGenerator::kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));

namespace {

// The entry "%s house" is recognized by its exact text in chooseTravelers, which fills in an
// owner. Any other entry is copied unformatted, so a new placeholder needs a branch there.
const char* const kPeopleStarts[] = { "home",        "the mall",           "school",           "the science museum",
                                      "the movie theater", "%s house",     "the hospital",     "the White House",
                                      "the hardware store", "the airport" };
const char* const kPlaneStarts[] = { "the airport", "New York", "Los Angeles", "London", "Rome",
                                     "Nairobi",     "Sydney",   "Singapore",   "Tokyo",  "Paris" };
const char* const kTrainStarts[] = { "the station", "Washington", "Miami", "Berlin", "Seoul", "Bangalore", "Abuja" };
// The repeated "Port %i" doubles its weight to 2 draws in 6.
const char* const kShipStarts[] = { "Port %i", "Port %i", "the Dania Pier", "Hawaii", "Diego Garcia", "the Azores" };

// All of these pass through format with the possessive of person 1; entries without a placeholder
// leave the argument unused. The vehicle lists below are copied as they are.
const char* const kPeopleDestinations[] = { "the train station",   "the recycling plant", "the town hall",
                                            "the ferry office",    "%s friend's house",   "%s cabin on the lake",
                                            "the lake" };
const char* const kPlaneDestinations[] = { "Dublin",    "Moscow",     "Jakarta",
                                           "Istanbul",  "Las Vegas",  "the airshow",
                                           "the maintenance facility" };
const char* const kTrainDestinations[] = { "the repair yards", "New York",  "the outer-most station",
                                           "Johannesburg",     "Las Vegas", "the fueling station" };
const char* const kShipDestinations[] = { "dry dock", "a navigational buoy", "Madagascar", "St. Vincent", "Tahiti",
                                          "Guam" };

// Takes the array by reference, so the length is deduced at compile time and a bare pointer is
// refused. The lengths must be taken here, as the tables of pointers below no longer carry them.
template <typename T, int N>
constexpr int countOf(T (&)[N])
{
    return N;
}

// The chances are taken one after the other: 55 percent people, 33 percent of the remaining 45
// planes (about 15), and the rest halved between trains and ships, about 15 each.
constexpr int kPeopleChance = 55;
constexpr int kPlanesChance = 33;
constexpr int kShipsWordChance = 60;
constexpr int kSameTimeChance = 40;
constexpr int kShipPortLow = 20;
constexpr int kShipPortHigh = 60;
// Vehicles go in the four compass directions only.
constexpr int kCompassDirections = 4;

// A wide enough range gives fives in 60 percent of the draws, tens in 60 percent of the other 40
// (24), and units in the last 16. Ships span only 25, above the width for fives but not for tens,
// so they get fives or units.
constexpr int kFivesChance = 60;
constexpr double kFivesWidth = 20;
constexpr int kTensChance = 60;
constexpr double kTensWidth = 40;

using topicvalue::approx;

// Tolerant of binary rounding: a product such as 52.4 * 2.5 = 131 passes, 52.3 * 2.5 = 130.75 does
// not.
bool inTenths(double x)
{
    return approx(x, roundToFraction(x, 10));
}

// Approximately, so that a ratio of tenths such as 52.4 / 26.2 counts as the
// whole number it is.
bool isNearWhole(double x)
{
    // The cast cuts toward zero, so the half is added away from zero: 2.6 becomes 3.1 and then 3,
    // -2.6 becomes -3.1 and then -3.
    return approx(x, double(static_cast<long long>(x + (x < 0 ? -0.5 : 0.5))));
}

// Draws a whole count of tenths and divides afterwards: 0.5 to 6 is drawn as 5 to 60. The divisor
// is 10.0 to avoid integer division.
double tenthsBetween(double low, double high)
{
    return randomInt(roundToInt(10 * low), roundToInt(10 * high)) / 10.0;
}

// The mentions of one vehicle: "a jet" and "the jet".
void setVehicle(CString& first, CString& later, const char* article, const char* noun)
{
    first = CString(article) + " " + noun;
    later = CString("the ") + noun;
}

} // namespace

// Indexed by the kind of traveler, in step with kStartCounts; a list added to one needs its length
// in the other.
const char* const* const MDistanceRateTimeGenerator::kStarts[] = { kPeopleStarts, kPlaneStarts, kTrainStarts,
                                                                   kShipStarts };
const int MDistanceRateTimeGenerator::kStartCounts[] = { countOf(kPeopleStarts), countOf(kPlaneStarts),
                                                         countOf(kTrainStarts), countOf(kShipStarts) };
const char* const* const MDistanceRateTimeGenerator::kDestinations[] = { kPeopleDestinations, kPlaneDestinations,
                                                                         kTrainDestinations, kShipDestinations };
const int MDistanceRateTimeGenerator::kDestinationCounts[] = { countOf(kPeopleDestinations),
                                                               countOf(kPlaneDestinations),
                                                               countOf(kTrainDestinations),
                                                               countOf(kShipDestinations) };
// The four compass directions must stay in front, because vehicles draw from the first
// kCompassDirections entries only.
const char* const MDistanceRateTimeGenerator::kDirectionWords[] = {
    "north",           "east",           "south",             "west",          "toward the mountains",
    "toward the lake", "toward the ocean", "toward the capital", "toward the dump", "toward the desert",
};
const int MDistanceRateTimeGenerator::kDirectionCount = countOf(kDirectionWords);

// Picks the kind, then the words, the places and at last the numbers. The persons must have been
// chosen before, since names, pronoun and possessives are read from them. The result is that of
// drawNumbers: on false the words are set but the numbers did not pass.
bool MDistanceRateTimeGenerator::Story::chooseTravelers()
{
    if (randomChance(kPeopleChance))
        m_nKind = kPeople;
    else if (randomChance(kPlanesChance))
        m_nKind = kPlanes;
    else if (randomChance(chance::kHalf))
        m_nKind = kTrains;
    else
        m_nKind = kShips;
    const TravelerKind& kind = kKinds[m_nKind];
    m_strInfinitive = kind.infinitive;
    m_strPresentParticiple = kind.presentParticiple;
    m_strPastParticiple = kind.pastParticiple;
    m_strPastTense = kind.pastTense;
    m_strBoth = kind.both;
    // Only the verb forms are replaced. The reference kind still points at the row for people, so
    // their speeds stay within 20 to 80 and their times within 0.5 to 6.
    if (m_nKind == kPeople && !randomChance(chance::kHalf)) {
        // People travel as often as they drive.
        const TravelerKind& travel = kKinds[kTrains];
        m_strInfinitive = travel.infinitive;
        m_strPresentParticiple = travel.presentParticiple;
        m_strPastParticiple = travel.pastParticiple;
        m_strPastTense = travel.pastTense;
    }
    if (m_nKind == kShips && !randomChance(kShipsWordChance))
        m_strBoth = "the vessels";

    switch (m_nKind) {
    case kPeople:
        // A name needs no article, so the first and the later mentions are the same text.
        m_strFirstMention1 = m_strTraveler1 = m_person1.name;
        m_strPronoun1 = m_person1.subject;
        m_strFirstMention2 = m_strTraveler2 = m_person2.name;
        break;
    case kPlanes:
        if (randomChance(chance::kHalf))
            setVehicle(m_strFirstMention1, m_strTraveler1, "a", "jet");
        else
            setVehicle(m_strFirstMention1, m_strTraveler1, "a", "cargo plane");
        if (randomChance(chance::kHalf))
            setVehicle(m_strFirstMention2, m_strTraveler2, "a", "passenger plane");
        else
            setVehicle(m_strFirstMention2, m_strTraveler2, "an", "Air Force plane");
        break;
    case kTrains:
        if (randomChance(chance::kHalf))
            setVehicle(m_strFirstMention1, m_strTraveler1, "a", "freight train");
        else
            setVehicle(m_strFirstMention1, m_strTraveler1, "a", "cattle train");
        if (randomChance(chance::kHalf))
            setVehicle(m_strFirstMention2, m_strTraveler2, "a", "passenger train");
        else
            setVehicle(m_strFirstMention2, m_strTraveler2, "a", "diesel train");
        break;
    default:
        if (randomChance(chance::kHalf))
            setVehicle(m_strFirstMention1, m_strTraveler1, "a", "cruise ship");
        else
            setVehicle(m_strFirstMention1, m_strTraveler1, "an", "aircraft carrier");
        // Two nested halves: a submarine and a fishing boat come up a quarter of the time each, a
        // container ship half of the time.
        if (randomChance(chance::kHalf)) {
            if (randomChance(chance::kHalf))
                setVehicle(m_strFirstMention2, m_strTraveler2, "a", "submarine");
            else
                setVehicle(m_strFirstMention2, m_strTraveler2, "a", "fishing boat");
        } else {
            setVehicle(m_strFirstMention2, m_strTraveler2, "a", "container ship");
        }
        break;
    }
    if (m_nKind != kPeople) {
        m_strPronoun1 = "it";
        // Lets either vehicle take the role of traveler 1. First and later mentions must be
        // swapped together, or "a jet" would go on as another vehicle. People are left out, as the
        // pronoun and the destination's possessive belong to person 1.
        if (randomChance(chance::kHalf)) {
            swapStrings(m_strFirstMention1, m_strFirstMention2);
            swapStrings(m_strTraveler1, m_strTraveler2);
        }
    }

    // Both forms give an index from 0 to one below the count of the list.
    const int start = m_nKind == kShips ? randomInt(0, kStartCounts[kShips] - 1)
                                        : randomInt(1, kStartCounts[m_nKind]) - 1;
    const char* startText = kStarts[m_nKind][start];
    if (m_nKind == kPeople && CString(startText) == "%s house")
        m_strStart.format(startText, possessive(m_person3.name).constData());
    else if (m_nKind == kShips && CString(startText) == "Port %i")
        m_strStart.format(startText, randomInt(kShipPortLow, kShipPortHigh));
    else
        m_strStart = startText;

    const char* destination = kDestinations[m_nKind][randomInt(1, kDestinationCounts[m_nKind]) - 1];
    if (m_nKind == kPeople)
        m_strDestination.format(destination, m_person1.possessive.constData());
    else
        m_strDestination = destination;

    const int directions = m_nKind == kPeople ? kDirectionCount : kCompassDirections;
    m_strDirection = kDirectionWords[randomInt(1, directions) - 1];

    // Uses the ranges of the chosen row, even where people borrowed the verbs of another.
    return drawNumbers(kind.rateLow, kind.rateHigh, kind.timeLow, kind.timeHigh);
}

// Round trips and catch-ups need equal distances, which tie the second speed to the other three
// numbers; travelers in opposite directions have both speeds drawn freely.
bool MDistanceRateTimeGenerator::Story::drawNumbers(double rateLow, double rateHigh, double timeLow, double timeHigh)
{
    if (m_nScenario == kOpposite) {
        bool sameTime = randomChance(kSameTimeChance);
        // "Sometime later" with equal times would contradict the answer:
        // asking for the time with one value given, the times differ.
        if (!m_bFindSpeed && !m_bGiveDifference)
            sameTime = false;
        return drawOppositeTrips(rateLow, rateHigh, timeLow, timeHigh, sameTime);
    }
    return drawEqualDistances(rateLow, rateHigh, timeLow, timeHigh);
}

// One mode is chosen for all speeds passed in, so the speeds of a story are rounded alike. For
// example 47.3 becomes 45 in fives, 50 in tens and 47 in units.
void MDistanceRateTimeGenerator::Story::roundWholeSpeeds(double width, double* rates[], int count)
{
    // The second chance is drawn whenever the first test fails.
    int mode = 0;
    // The chance stands before the width test, so it is drawn even where the range is too narrow;
    // turning the operands round would change how many random numbers are used.
    if (randomChance(kFivesChance) && width > kFivesWidth)
        mode = 5;
    else if (randomChance(kTensChance) && width > kTensWidth)
        mode = 10;
    for (int i = 0; i < count; ++i)
        *rates[i] = mode ? roundToMultiple(*rates[i], mode) : roundToInt(*rates[i]);
}

// Speed, time and distance move together, so each distance remains the product of its own speed
// and time. Names and pronouns are not touched.
void MDistanceRateTimeGenerator::Story::swapTravelerNumbers()
{
    std::swap(m_dRate1, m_dRate2);
    std::swap(m_dTime1, m_dTime2);
    std::swap(m_dDistance1, m_dDistance2);
}

// Draws one speed and two times, derives the second speed and repeats until all tests hold or the
// attempts run out. For example 60 for 4 hours is 240, and over 6 hours this gives 40; the ratios
// 1.5 and 0.67 are not whole, so the draw is accepted and then swapped to 40 for 6 hours and 60
// for 4.
bool MDistanceRateTimeGenerator::Story::drawEqualDistances(double rateLow, double rateHigh, double timeLow,
                                                    double timeHigh)
{
    const bool decimals = m_current.m_nNumberFormat == 1;
    bool accepted = false;
    for (int attempt = 0; !accepted && attempt < m_nMaxAttempts; ++attempt) {
        m_dRate1 = tenthsBetween(rateLow, rateHigh);
        m_dTime1 = tenthsBetween(timeLow, timeHigh);
        m_dTime2 = tenthsBetween(timeLow, timeHigh);
        if (!decimals) {
            // Only the first speed is rounded; the second must come from the distance, or the
            // distances would differ.
            double* rates[] = { &m_dRate1 };
            roundWholeSpeeds(rateHigh - rateLow, rates, 1);
            m_dTime1 = roundToInt(m_dTime1);
            m_dTime2 = roundToInt(m_dTime2);
        }
        const double d = m_dTime1 * m_dRate1;
        m_dDistance1 = m_dDistance2 = d;
        // A short time can round to 0 hours. The speed is then set to 0 instead of dividing, and
        // the range test rejects it.
        m_dRate2 = m_dTime2 > 0 ? d / m_dTime2 : 0;
        // The order matters: a positive distance rules out a first speed of 0, and the lower limit
        // rules out a second one of 0, before either is used as a divisor. A speed of 30 with
        // times of 4 and 2 hours gives 60 and is refused, since 60 / 30 is a whole ratio.
        accepted = d > 0 && (!decimals || inTenths(d)) && !approx(m_dTime1, m_dTime2)
            && (decimals ? inTenths(m_dRate2) : isNearWhole(m_dRate2)) && m_dRate2 >= rateLow
            && m_dRate2 <= rateHigh && !isNearWhole(m_dRate2 / m_dRate1) && !isNearWhole(m_dRate1 / m_dRate2);
    }
    if (decimals && accepted) {
        // The speed stated in tenths is the one computed with.
        m_dRate2 = roundToFraction(m_dRate2, 10);
    }
    // Writers of equal-distance stories count on this order: over the same distance the lower
    // speed also has the longer time, which gives the catch-up its head start.
    if (m_dRate2 < m_dRate1)
        swapTravelerNumbers();
    return accepted;
}

// The distances need not match, so both speeds and both times are drawn, and whole or equal ratios
// of the speeds are allowed. With sameTime the second time is a copy of the first.
bool MDistanceRateTimeGenerator::Story::drawOppositeTrips(double rateLow, double rateHigh, double timeLow, double timeHigh,
                                                   bool sameTime)
{
    const bool decimals = m_current.m_nNumberFormat == 1;
    bool accepted = false;
    for (int attempt = 0; !accepted && attempt < m_nMaxAttempts; ++attempt) {
        m_dRate1 = tenthsBetween(rateLow, rateHigh);
        m_dRate2 = tenthsBetween(rateLow, rateHigh);
        m_dTime1 = tenthsBetween(timeLow, timeHigh);
        m_dTime2 = tenthsBetween(timeLow, timeHigh);
        // Copied before rounding, so both times round to the same hour.
        if (sameTime)
            m_dTime2 = m_dTime1;
        if (!decimals) {
            // Both speeds go into one call so that they share one rounding mode.
            double* rates[] = { &m_dRate1, &m_dRate2 };
            roundWholeSpeeds(rateHigh - rateLow, rates, 2);
            m_dTime1 = roundToInt(m_dTime1);
            m_dTime2 = roundToInt(m_dTime2);
        }
        m_dDistance1 = m_dTime1 * m_dRate1;
        m_dDistance2 = m_dTime2 * m_dRate2;
        // A time rounded to 0 hours makes its distance 0 and is rejected here. Unless equal times
        // were asked for, equal ones are refused too, since the stories would speak of a later
        // start.
        accepted = m_dDistance1 > 0 && m_dDistance2 > 0
            && (!decimals || (inTenths(m_dDistance1) && inTenths(m_dDistance2)))
            && (sameTime || !approx(m_dTime1, m_dTime2));
    }
    // Orders by speed only; writeOppositeDirection may swap again to order by time.
    if (m_dRate2 < m_dRate1)
        swapTravelerNumbers();
    return accepted;
}
