// The stories of the distance, rate, time topic, one routine per scenario,
// each with a variant for finding the time or the speed and, within each,
// for stating one value of the other traveler (or leg) or only the
// difference. Each routine writes the whole story, sets the value asked for
// and, where the story shows one, the bound the wrong choices keep to.
// Every sentence but the question ends with a period and two blanks; the
// one that runs on ("... for three hours after which time ...") is
// intended. Each table lists its routine's templates in the order the
// routine uses them, repeats kept.

#include "mdistanceratetimegenerator.h"

#include "topicsupport/topicvalues.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

// The second string of a row gives its argument kinds in order, s for text and g for a number, and
// must match the placeholders of the template one for one. writeOppositeDirection picks rows by
// position, so a row inserted in the middle shifts every index after it.
const MStorySentence MDistanceRateTimeGenerator::kOppositeSentences[] = {
    // 0, 1: finding the time, the first sentence.
    { "%s left %s and %s toward %s at an average speed of %g %s.  ", "ssssgs" },
    { "%s left %s and %s %s at an average speed of %g %s.  ", "ssssgs" },
    // 2 ... 6: one value given.
    { "%s left sometime later %s in the opposite direction with an average speed of %g %s.  ", "ssgs" },
    { "Sometime later %s left %s in the opposite direction with an average speed of %g %s.  ", "ssgs" },
    { "After %s had %s for %s %s were %g %s apart.  ", "ssssgs" },
    { "Find the number of hours %s %s.", "ss" },
    { "How long did %s %s?", "ss" },
    // 7 ... 10: the difference given.
    { "%s left at the same time and %s in the opposite direction with an average speed of %g %s.  ", "ssgs" },
    { "%s left %s later and %s in the opposite direction with an average speed of %g %s.  ", "sssgs" },
    { "Find the number of hours %s needs %s before %s are %g %s apart.", "sssgs" },
    { "How long does %s need %s before %s are %g %s apart?", "sssgs" },
    // 11 ... 13: finding the speed, one value given, equal times.
    { "%s left %s at the same time as %s.  ", "sss" },
    { "%s %s in opposite directions.  %s %s at a speed of %g %s.  ", "ssssgs" },
    { "After %s they were %g %s apart.  How fast did %s %s?", "sgsss" },
    // 14 ... 19: one value given, different times.
    { "%s left %s %s before %s.  ", "ssss" },
    { "%s %s in opposite directions.  ", "ss" },
    { "%s %s at %g %s for %s.  ", "ssgss" },
    { "After this time %s were %g %s apart.  ", "sgs" },
    { "Find %s speed.", "s" },
    { "What was %s speed?", "s" },
    // 20 ... 24: the difference given, equal times.
    { "%s and %s left %s at the same time.  ", "sss" },
    { "%s %s in opposite directions.  ", "ss" },
    { "%s %s %g %s faster than %s.  ", "ssgss" },
    { "%s %s %g %s slower than %s.  ", "ssgss" },
    { "After %s they were %g %s apart.  Find %s speed.", "sgss" },
    // 25 ... 31: the difference given, different times.
    { "%s left %s %s %s %s before %s.  ", "ssssss" },
    { "%s %s in the opposite direction going %g %s faster than %s for %s ", "ssgsss" },
    { "%s %s in the opposite direction going %g %s slower than %s for %s ", "ssgsss" },
    { "after which time %s were %g %s apart.  ", "sgs" },
    { "Find %s speed.", "s" },
    { "What was %s speed?", "s" },
    { "How fast did %s %s?", "ss" },
};
// Computed from the array itself, so it follows when rows are added or removed.
const int MDistanceRateTimeGenerator::kOppositeSentenceCount =
    int(sizeof(kOppositeSentences) / sizeof(kOppositeSentences[0]));

// The same row layout as the table above, indexed by writeRoundTrip. The row with an empty kinds
// string takes no arguments, and its text is appended as it stands.
const MStorySentence MDistanceRateTimeGenerator::kRoundTripSentences[] = {
    // 0 ... 3: finding the time, one value given.
    { "%s %s to %s and back.  ", "sss" },
    { "%s made a trip to %s and back.  ", "ss" },
    { "On the trip there %s %s %g %s and on the return trip %s went %g %s.  ", "ssgssgs" },
    { "How long did the trip there take if the return trip took %s?", "s" },
    // 4 ... 8: the difference given.
    { "%s %s to %s and back.  ", "sss" },
    { "It took %s longer to go there than it did to come back.  ", "s" },
    { "It took %s less time to get there than it did to get back.  ", "s" },
    { "The average speed on the trip there was %g %s.  The average speed on the way back was %g %s.  ", "gsgs" },
    { "How many hours did the trip there take?", "" },
    // 9 ... 11: finding the speed, the opening.
    { "%s %s to %s and back.  ", "sss" },
    { "%s made a trip to %s and back.  ", "ss" },
    { "The trip there took %s and the trip back took %s.  ", "ss" },
    // 12, 13: one value given.
    { "What was %s average speed on the trip there if %s averaged %g %s on the return trip?", "ssgs" },
    { "%s averaged %g %s on the return trip.  Find the average speed of the trip there.", "sgs" },
    // 14 ... 17: the difference given.
    { "%s averaged %g %s faster on the trip there than on the return trip.  ", "sgs" },
    { "%s averaged %g %s faster on the return trip than on the outbound trip.  ", "sgs" },
    { "Find %s average speed on the outbound trip.", "s" },
    { "What was %s average speed on the outbound trip?", "s" },
};
const int MDistanceRateTimeGenerator::kRoundTripSentenceCount =
    int(sizeof(kRoundTripSentences) / sizeof(kRoundTripSentences[0]));

// Indexed by writeCatchUp. Rows that are offered as alternatives with one shared argument list,
// such as 6 and 7 or 16 and 17, differ in wording but must keep their placeholders compatible with
// the call that fills them.
const MStorySentence MDistanceRateTimeGenerator::kCatchUpSentences[] = {
    // 0, 1: finding the time, the first sentence.
    { "%s left %s and %s toward %s at an average speed of %g %s.  ", "ssssgs" },
    { "%s left %s and %s %s at an average speed of %g %s.  ", "ssssgs" },
    // 2 ... 4: one value given.
    { "%s left sometime later %s in the same direction at an average speed of %g %s.  ", "ssgs" },
    { "Sometime later %s left %s in the same direction but at an average speed of %g %s.  ", "ssgs" },
    { "After %s for %s %s caught up with %s.  ", "ssss" },
    // 5: the difference given.
    { "%s left %s later and %s in the same direction but with an average speed of %g %s.  ", "sssgs" },
    // 6, 7: the question.
    { "Find the number of hours %s %s before %s caught up.", "sss" },
    { "How long did %s %s before %s caught up?", "sss" },
    // 8, 9: finding the speed, the first sentence.
    { "%s left %s and %s toward %s.  ", "ssss" },
    { "%s left %s and %s %s.  ", "ssss" },
    // 10 ... 12: one value given.
    { "%s later %s left %s at %g %s in an effort to catch up to %s.  ", "sssgss" },
    { "%s left %s later %s at %g %s in an effort to catch up to %s.  ", "sssgss" },
    { "After %s for %s %s finally caught up.  ", "sss" },
    // 13 ... 15: the difference given.
    { "%s later %s left %s %g %s faster in an effort to catch up to %s.  ", "sssgss" },
    { "%s left %s later %s %g %s faster in an effort to catch up to %s.  ", "sssgss" },
    { "After %s %s finally caught up.  ", "ss" },
    // 16, 17: the question.
    { "Find %s average speed.", "s" },
    { "What was %s average speed?", "s" },
};
const int MDistanceRateTimeGenerator::kCatchUpSentenceCount =
    int(sizeof(kCatchUpSentences) / sizeof(kCatchUpSentences[0]));

namespace {

// Gives three wordings nearly equal shares: 33 percent take the first, and the remaining 67 are
// halved into about 33.5 each.
constexpr int kFirstOfThreeChance = 33;

using topicvalue::approx;

// "one hour", "three hours", "2.5 hours", "12 hours".
CString hours(double x)
{
    // A difference of tenths is printed as the tenths it is.
    return formatQuantity(roundToFraction(x, 10), "hour", true);
}

// For mentions that open a sentence: "a jet" becomes "A jet". Mentions inside a sentence are
// passed without it.
CString cap(const CString& x)
{
    return capitalizeFirst(x);
}

} // namespace

// Puts the longer traveling time on traveler 1, then branches on what is asked and on what is
// given. The time asked for is that of traveler 2, the speed asked for that of traveler 1. In each
// branch the first sentence assigns m_strProblem and the later ones append, so their order is the
// order of the story.
void MDistanceRateTimeGenerator::Story::writeOppositeDirection()
{
    const MStorySentence* s = kOppositeSentences;
    // Traveler 1 traveled at least as long.
    if (m_dTime1 < m_dTime2) {
        // Only the numbers change places, the names stay. Times of 2 and 5 become 5 and 2, so the
        // differences printed below are not negative and "left three hours later" is true of
        // traveler 2. The swap can undo the slower-first order left by drawOppositeTrips, so
        // nothing below may assume which speed is lower.
        swapTravelerNumbers();
    }
    // The travelers move apart, so their distances add up: 60 for 3 hours and 50 for 2 hours give
    // 180 + 100 = 280.
    const double apart = m_dDistance1 + m_dDistance2;
    // Drops the leading "to " of the infinitive, "to drive" giving "drive", for questions of the
    // form "How long did ... drive?". Every infinitive in kKinds has to start with those three
    // characters.
    const CString bare = m_strInfinitive.mid(3);
    // Compared with a tolerance, because times in tenths are not exact in binary.
    const bool sameTime = approx(m_dTime1, m_dTime2);
    if (!m_bFindSpeed) {
        if (randomChance(chance::kHalf))
            m_strProblem = fillSentence(s[0], { cap(m_strFirstMention1), m_strStart, m_strPastTense,
                                                m_strDestination, m_dRate1, m_strSpeedUnit });
        else
            m_strProblem = fillSentence(s[1], { cap(m_strFirstMention1), m_strStart, m_strPastTense, m_strDirection,
                                                m_dRate1, m_strSpeedUnit });
        // With one value given the story says "sometime later" and withholds how much later;
        // drawNumbers makes the times differ for this case.
        if (!m_bGiveDifference) {
            if (randomChance(chance::kHalf))
                m_strProblem += fillSentence(s[2], { cap(m_strFirstMention2), m_strPresentParticiple, m_dRate2,
                                                     m_strSpeedUnit });
            else
                m_strProblem += fillSentence(s[3], { m_strFirstMention2, m_strPresentParticiple, m_dRate2,
                                                     m_strSpeedUnit });
            // States the longer time, from which the shorter one follows: with 280 apart, 60 for 3
            // hours leaves 100, and 100 / 50 gives 2 hours.
            m_strProblem += fillSentence(s[4], { m_strTraveler1, m_strPastParticiple, hours(m_dTime1), m_strBoth,
                                                 apart, m_strDistanceUnit });
            // Traveler 2 left later, so a choice above traveler 1's stated time would contradict
            // the story.
            m_dAnswerMax = m_dTime1;
            if (randomChance(chance::kHalf))
                m_strProblem += fillSentence(s[5], { m_strTraveler2, m_strPastTense });
            else
                m_strProblem += fillSentence(s[6], { m_strTraveler2, bare });
        } else {
            // A difference of zero cannot be told as "left ... later", so equal times get their
            // own sentence.
            if (sameTime)
                m_strProblem += fillSentence(s[7], { cap(m_strFirstMention2), m_strPastTense, m_dRate2,
                                                     m_strSpeedUnit });
            else
                m_strProblem += fillSentence(s[8], { cap(m_strFirstMention2), hours(m_dTime1 - m_dTime2),
                                                     m_strPastTense, m_dRate2, m_strSpeedUnit });
            // The head start is known and the time is not: 60(t + 1) + 50t = 280 gives t = 2.
            m_strProblem += fillSentence(randomChance(chance::kHalf) ? s[9] : s[10],
                                         { m_strTraveler2, m_strInfinitive, m_strBoth, apart, m_strDistanceUnit });
        }
        // Shared by both ways of giving the values, since each asks for the time of traveler 2.
        m_dAnswer = m_dTime2;
        return;
    }
    m_dAnswer = m_dRate1;
    const CString poss1 = possessive(m_strTraveler1);
    if (!m_bGiveDifference) {
        if (sameTime) {
            m_strProblem = fillSentence(s[11], { cap(m_strFirstMention1), m_strStart, m_strFirstMention2 });
            // This template holds two sentences, and traveler 2 opens the second one, hence the
            // second capital.
            m_strProblem += fillSentence(s[12], { cap(m_strBoth), m_strPastTense, cap(m_strTraveler2), m_strPastTense,
                                                  m_dRate2, m_strSpeedUnit });
            // The last template of this case carries the question too. With 3 hours, 330 apart and
            // a stated speed of 50, the answer is 330 / 3 - 50 = 60.
            m_strProblem += fillSentence(s[13], { hours(m_dTime1), apart, m_strDistanceUnit, m_strTraveler1, bare });
        } else {
            m_strProblem = fillSentence(s[14], { cap(m_strFirstMention1), m_strStart, hours(m_dTime1 - m_dTime2),
                                                 m_strFirstMention2 });
            m_strProblem += fillSentence(s[15], { cap(m_strBoth), m_strPastTense });
            // Gives traveler 2's own time. Traveler 1 has then been under way for that time plus
            // the head start: 280 - 50 * 2 = 180 over 2 + 1 hours gives 60.
            m_strProblem += fillSentence(s[16], { cap(m_strTraveler2), m_strPastTense, m_dRate2, m_strSpeedUnit,
                                                  hours(m_dTime2) });
            m_strProblem += fillSentence(s[17], { m_strBoth, apart, m_strDistanceUnit });
            m_strProblem += fillSentence(randomChance(chance::kHalf) ? s[18] : s[19], { poss1 });
        }
        return;
    }
    // Equal speeds keep "0 ... slower than", as intended.
    const bool slower1 = m_dRate1 < m_dRate2;
    // Kept non-negative, as the direction is told in words. The sentences describe traveler 2, so
    // a slower traveler 1 selects the "faster than" template: speeds of 50 and 60 read "10 ...
    // faster than" traveler 1.
    const double difference = slower1 ? m_dRate2 - m_dRate1 : m_dRate1 - m_dRate2;
    if (sameTime) {
        m_strProblem = fillSentence(s[20], { cap(m_strFirstMention1), m_strFirstMention2, m_strStart });
        m_strProblem += fillSentence(s[21], { cap(m_strBoth), m_strPastTense });
        m_strProblem += fillSentence(slower1 ? s[22] : s[23], { cap(m_strTraveler2), m_strPastTense, difference,
                                                                m_strSpeedUnit, m_strTraveler1 });
        // Both speeds are unknown here but tied by the difference. If traveler 2 is 10 slower and
        // they are 330 apart after 3 hours, then 2r - 10 = 110 and r = 60.
        m_strProblem += fillSentence(s[24], { hours(m_dTime1), apart, m_strDistanceUnit, poss1 });
        return;
    }
    m_strProblem = fillSentence(s[25], { cap(m_strFirstMention1), m_strStart, m_strPresentParticiple, m_strDirection,
                                         hours(m_dTime1 - m_dTime2), m_strFirstMention2 });
    // Ends in a blank without a period, because the next template starts in lower case and
    // finishes the sentence. Nothing may be appended between the two.
    m_strProblem += fillSentence(slower1 ? s[26] : s[27], { cap(m_strTraveler2), m_strPastTense, difference,
                                                            m_strSpeedUnit, m_strTraveler1, hours(m_dTime2) });
    m_strProblem += fillSentence(s[28], { m_strBoth, apart, m_strDistanceUnit });
    if (randomChance(kFirstOfThreeChance))
        m_strProblem += fillSentence(s[29], { poss1 });
    else if (randomChance(chance::kHalf))
        m_strProblem += fillSentence(s[30], { poss1 });
    else
        m_strProblem += fillSentence(s[31], { m_strTraveler1, bare });
}

// One person or vehicle makes both legs: the numbers with 1 belong to the trip there, those with 2
// to the trip back, and the words come from traveler 1 alone. Both legs have the same length, so
// rate 1 times time 1 equals rate 2 times time 2, and the question always concerns the trip there.
void MDistanceRateTimeGenerator::Story::writeRoundTrip()
{
    const MStorySentence* s = kRoundTripSentences;
    // drawEqualDistances leaves the slower speed in the first place. Without this swap the trip
    // there would be the slower leg in every story; with it, either leg can be.
    if (randomChance(chance::kHalf)) {
        swapTravelerNumbers();
    }
    const CString first1 = cap(m_strFirstMention1);
    if (!m_bFindSpeed) {
        m_dAnswer = m_dTime1;
        if (!m_bGiveDifference) {
            if (randomChance(chance::kHalf))
                m_strProblem = fillSentence(s[0], { first1, m_strPastTense, m_strDestination });
            else
                m_strProblem = fillSentence(s[1], { first1, m_strDestination });
            // Both speeds and the return time are given, so the answer is their product divided by
            // the first speed: 60 there, 40 back and 6 hours back give 240 / 60 = 4 hours.
            m_strProblem += fillSentence(s[2], { m_strPronoun1, m_strPastTense, m_dRate1, m_strSpeedUnit,
                                                 m_strPronoun1, m_dRate2, m_strSpeedUnit });
            m_strProblem += fillSentence(s[3], { hours(m_dTime2) });
            // The faster leg takes less time. Going there at 60 and back at 40 in 6 hours, the
            // answer must lie below 6; with the speeds reversed the return time is the lower bound
            // instead.
            if (m_dRate2 < m_dRate1)
                m_dAnswerMax = m_dTime2;
            else if (m_dRate2 > m_dRate1)
                m_dAnswerMin = m_dTime2;
            return;
        }
        m_strProblem = fillSentence(s[4], { first1, m_strPastTense, m_strDestination });
        // A longer trip there exceeds the stated difference, because the trip back took some time
        // as well: 6 hours there and 4 back give a difference of 2 and an answer above 2. The
        // other case sets no bound, as 2 hours there and 6 back put the answer below the
        // difference of 4.
        if (m_dTime2 < m_dTime1) {
            m_strProblem += fillSentence(s[5], { hours(m_dTime1 - m_dTime2) });
            m_dAnswerMin = m_dTime1 - m_dTime2;
        } else {
            m_strProblem += fillSentence(s[6], { hours(m_dTime2 - m_dTime1) });
        }
        m_strProblem += fillSentence(s[7], { m_dRate1, m_strSpeedUnit, m_dRate2, m_strSpeedUnit });
        // The template has no placeholders, so its text is added without fillSentence.
        m_strProblem += s[8].text;
        return;
    }
    m_dAnswer = m_dRate1;
    if (randomChance(chance::kHalf))
        m_strProblem = fillSentence(s[9], { first1, m_strPastTense, m_strDestination });
    else
        m_strProblem = fillSentence(s[10], { first1, m_strDestination });
    // Both times are stated whichever value is given next, and their ratio is the inverse of the
    // ratio of the speeds.
    m_strProblem += fillSentence(s[11], { hours(m_dTime1), hours(m_dTime2) });
    const CString poss1 = possessive(m_strTraveler1);
    if (!m_bGiveDifference) {
        if (randomChance(chance::kHalf))
            m_strProblem += fillSentence(s[12], { poss1, m_strPronoun1, m_dRate2, m_strSpeedUnit });
        else
            m_strProblem += fillSentence(s[13], { cap(m_strPronoun1), m_dRate2, m_strSpeedUnit });
        // The same reasoning on speeds: a longer trip back means a faster trip there, so 4 hours
        // there, 6 back and a return speed of 40 give 60, above 40.
        if (m_dTime2 > m_dTime1)
            m_dAnswerMin = m_dRate2;
        else if (m_dTime2 < m_dTime1)
            m_dAnswerMax = m_dRate2;
        return;
    }
    // When the trip there was faster, its speed is the return speed plus the difference and so
    // exceeds the difference: 60 against 40 gives a bound of 20. When it was slower, the
    // difference says nothing about which of the two is larger, and no bound is set.
    if (m_dRate2 < m_dRate1) {
        m_strProblem += fillSentence(s[14], { cap(m_strPronoun1), m_dRate1 - m_dRate2, m_strSpeedUnit });
        m_dAnswerMin = m_dRate1 - m_dRate2;
    } else {
        m_strProblem += fillSentence(s[15], { cap(m_strPronoun1), m_dRate2 - m_dRate1, m_strSpeedUnit });
    }
    m_strProblem += fillSentence(randomChance(chance::kHalf) ? s[16] : s[17], { poss1 });
}

// Traveler 1 starts first and is slower, traveler 2 starts later and covers the same distance in
// less time. There is no swap here: the routine depends on drawEqualDistances having put the lower
// speed, and with it the longer time, on traveler 1.
void MDistanceRateTimeGenerator::Story::writeCatchUp()
{
    const MStorySentence* s = kCatchUpSentences;
    const CString first1 = cap(m_strFirstMention1);
    const CString bare = m_strInfinitive.mid(3);
    // Positive because of that order: 40 for 6 hours and 60 for 4 hours both cover 240, a head
    // start of 2 hours.
    const double headStart = m_dTime1 - m_dTime2;
    if (!m_bFindSpeed) {
        // Traveler 1's whole time, head start included, not the time the pursuit took.
        m_dAnswer = m_dTime1;
        if (randomChance(chance::kHalf))
            m_strProblem = fillSentence(s[0], { first1, m_strStart, m_strPastTense, m_strDestination, m_dRate1,
                                                m_strSpeedUnit });
        else
            m_strProblem = fillSentence(s[1], { first1, m_strStart, m_strPastTense, m_strDirection, m_dRate1,
                                                m_strSpeedUnit });
        if (!m_bGiveDifference) {
            if (randomChance(chance::kHalf))
                m_strProblem += fillSentence(s[2], { cap(m_strFirstMention2), m_strPresentParticiple, m_dRate2,
                                                     m_strSpeedUnit });
            else
                m_strProblem += fillSentence(s[3], { m_strFirstMention2, m_strPresentParticiple, m_dRate2,
                                                     m_strSpeedUnit });
            // Tells how long traveler 2 was under way: 60 * 4 = 240, and 240 / 40 gives the answer
            // of 6 hours.
            m_strProblem += fillSentence(s[4], { m_strPresentParticiple, hours(m_dTime2), m_strTraveler2,
                                                 m_strTraveler1 });
            // Traveler 1 left earlier and was caught at the same moment, so the answer exceeds
            // traveler 2's time.
            m_dAnswerMin = m_dTime2;
        } else {
            // Here the head start replaces the pursuit time: 40t = 60(t - 2) gives t = 6.
            m_strProblem += fillSentence(s[5], { cap(m_strFirstMention2), hours(headStart), m_strPastTense, m_dRate2,
                                                 m_strSpeedUnit });
            // The answer is the head start plus the pursuit, so it lies above the head start.
            m_dAnswerMin = headStart;
        }
        if (randomChance(chance::kHalf))
            m_strProblem += fillSentence(s[6], { m_strTraveler1, m_strPastTense, m_strTraveler2 });
        else
            m_strProblem += fillSentence(s[7], { m_strTraveler1, bare, m_strTraveler2 });
        return;
    }
    m_dAnswer = m_dRate1;
    // The openings for this question carry no speed, since that is what is asked for.
    if (randomChance(chance::kHalf))
        m_strProblem = fillSentence(s[8], { first1, m_strStart, m_strPastTense, m_strDestination });
    else
        m_strProblem = fillSentence(s[9], { first1, m_strStart, m_strPastTense, m_strDirection });
    if (!m_bGiveDifference) {
        // The two templates take the first two values in opposite order, so each needs its own
        // argument list and its own capital.
        if (randomChance(chance::kHalf))
            m_strProblem += fillSentence(s[10], { cap(hours(headStart)), m_strFirstMention2, m_strPresentParticiple,
                                                  m_dRate2, m_strSpeedUnit, m_strTraveler1 });
        else
            m_strProblem += fillSentence(s[11], { cap(m_strFirstMention2), hours(headStart), m_strPresentParticiple,
                                                  m_dRate2, m_strSpeedUnit, m_strTraveler1 });
        // The distance is 60 * 4 = 240, covered by traveler 1 in 4 + 2 hours, which gives 40.
        m_strProblem += fillSentence(s[12], { m_strPresentParticiple, hours(m_dTime2), m_strTraveler2 });
        // Whoever is caught up with is slower than the pursuer, so the pursuer's speed is the
        // upper bound.
        m_dAnswerMax = m_dRate2;
    } else {
        // The sentence ends in "catch up to", which needs the object form of the pronoun. Any
        // other word, such as the "it" of a vehicle, is kept.
        CString object = m_strPronoun1;
        if (object == "he")
            object = "him";
        else if (object == "she")
            object = "her";
        // Traveler 2's surplus speed is given instead of the speed: 6r = 4(r + 20) gives r = 40.
        // The difference is not negative, as traveler 1 is the slower one.
        if (randomChance(chance::kHalf))
            m_strProblem += fillSentence(s[13], { cap(hours(headStart)), m_strFirstMention2, m_strPresentParticiple,
                                                  m_dRate2 - m_dRate1, m_strSpeedUnit, object });
        else
            m_strProblem += fillSentence(s[14], { cap(m_strFirstMention2), hours(headStart), m_strPresentParticiple,
                                                  m_dRate2 - m_dRate1, m_strSpeedUnit, object });
        m_strProblem += fillSentence(s[15], { hours(m_dTime2), m_strTraveler2 });
    }
    // The closing question is shared by both ways of giving the values.
    m_strProblem += fillSentence(randomChance(chance::kHalf) ? s[16] : s[17], { possessive(m_strTraveler1) });
}
