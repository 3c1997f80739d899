// One question: two different workers and a job are drawn, then both
// workers' times in the job's range (whole units, or tenths four times in
// five with decimals, rounded to fives or tens on wide ranges), until both
// lie in [n/2, n] for the largest time n. The time together is
// t1 t2 / (t1 + t2) rounded to hundredths. Asking for one worker, the first
// worker's time is worked out again from that rounded time together, so
// that the story's numbers give the answer exactly.

#include "mworkgenerator.h"

#include "topicsupport/topicvalues.h"
#include "topicsupport/mequationtopichelpers.h"
#include "mworkoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/wordvocabulary.h"

#include <cmath>
#include "util/wronganswers.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MWorkGenerator, CObject, 1)

const char* const MWorkGenerator::kDirections = "Solve each question.  Round your answer to the nearest hundredth.";
const char* const MWorkGenerator::kDescription = "Work Problems";

// Both times are drawn from lo to hi, in the row's unit. A job is usable only where two different
// times fit both that range and the window n/2 to n: the oysters (100 to 600) can never serve n =
// 8, but can serve n = 200. The unit is singular, since formatDuration adds the s.
const MWorkGenerator::Job MWorkGenerator::kJobs[] = {
    { "paint", "a fence", "the same fence", "hour", 1, 10 },
    { "mow", "a lawn", "the same lawn", "minute", 25, 100 },
    { "harvest", "a field", "the same field", "hour", 2, 20 },
    { "weed", "a garden", "the same garden", "minute", 10, 60 },
    { "wash", "a car", "the same car", "minute", 10, 50 },
    { "sweep", "a porch", "the same porch", "minute", 1, 15 },
    { "clean", "an attic", "the same attic", "hour", 1, 20 },
    { "tar", "a roof", "the same roof", "hour", 1, 20 },
    { "install", "a new deck", "the same deck", "hour", 10, 50 },
    { "build", "a kit airplane", "the same kit airplane", "hour", 50, 200 },
    { "revarnish", "a pipe organ", "the same pipe organ", "minute", 1, 120 },
    { "wax", "a floor", "the same floor", "minute", 5, 60 },
    { "oil", "the lanes in a bowling alley", "the same lanes", "hour", 1, 10 },
    { "polish", "a set of silverware", "the same set", "minute", 30, 90 },
    { "inflate", "fifty balloons", "the same fifty balloons", "minute", 25, 80 },
    { "inflate", "twenty balloons", "the same twenty balloons", "minute", 12, 40 },
    { "dig", "a 10 ft by 10 ft hole", "the same hole", "hour", 1, 10 },
    { "clean", "the inside of a school bus", "the same bus", "minute", 30, 200 },
    { "rake", "a yard", "the same yard", "minute", 20, 300 },
    { "mop", "a warehouse", "the same warehouse", "hour", 4, 12 },
    { "pick", "forty bushels of apples", "the same amount", "hour", 6, 15 },
    { "shuck", "a bushel of oysters", "the same amount", "hour", 100, 600 },
    { "shear", "a flock of sheep", "the same flock", "hour", 30, 100 },
    { "shred", "a case of sensitive documents", "the same case", "minute", 30, 240 },
    { "build", "a home", "the same home", "week", 10, 80 },
    { "pour", "a large concrete driveway", "the same driveway", "hour", 2, 8 },
};
const int MWorkGenerator::kJobCount = int(sizeof(kJobs) / sizeof(kJobs[0]));

// makeFindCombinedProblem picks these by index: 0, 2 and 3 introduce the first worker, 1 is an
// optional opening to 0, 4 tells of the second worker, and 5 to 7 ask the question. Moving a row
// means changing the indices there.
const MStorySentence MWorkGenerator::kCombinedSentences[] = {
    { "%s can %s %s in %s.  ", "ssss" },
    { "Working alone, ", "" },
    { "It takes %s %s to %s %s.  ", "ssss" },
    { "Working alone, it takes %s %s to %s %s.  ", "ssss" },
    { "%s can %s %s in %s.  ", "ssss" },
    { "How long would it take them if they worked together?", "" },
    { "Find how long it would take them if they worked together.", "" },
    { "If they worked together how long would it take them?", "" },
};
const int MWorkGenerator::kCombinedSentenceCount = int(sizeof(kCombinedSentences) / sizeof(kCombinedSentences[0]));

// Rows 0 and 1 form one telling, 2 and 4 the other, with 3 as an optional opening to 2; 5 and 6
// ask the question. makeFindOneProblem relies on this order.
const MStorySentence MWorkGenerator::kOneWorkerSentences[] = {
    { "Working together, %s and %s can %s %s in %s.  ", "sssss" },
    { "Had %s done it alone it would have taken %s %s.  ", "sss" },
    { "%s can %s %s in %s.  ", "ssss" },
    { "Working alone, ", "" },
    { "One day %s friend %s helped %s and it only took %s.  ", "ssss" },
    { "How long would it take %s to do it alone?", "s" },
    { "Find how long it would take %s to do it alone.", "s" },
};
const int MWorkGenerator::kOneWorkerSentenceCount = int(sizeof(kOneWorkerSentences) / sizeof(kOneWorkerSentences[0]));

namespace {

// Odd, unlike the table's values: halved as an int it gives a window of 6 to 13.
constexpr int kDefaultLargest = 13;
// Indexed by the slider's position. The slider's upper end is a separate constant in the dialog
// (kLargestSizeIndex), so a change in the table's length must be made there too.
const int kLargestNumbers[] = { 8, 10, 12, 14, 16, 18, 20, 50, 100, 200 };
constexpr int kSizeCount = int(sizeof(kLargestNumbers) / sizeof(kLargestNumbers[0]));

constexpr int kTimeAttempts = 2000;
// With decimals, one question in five still has whole times.
constexpr int kWholeTimesChance = 20;
constexpr int kFivesChance = 40;
constexpr int kFivesSpan = 20;
// Tried only when the fives were not applied, so on a span above 40 about 0.6 × 0.3, or 18 in 100,
// of the whole-unit draws go to tens.
constexpr int kTensChance = 30;
constexpr int kTensSpan = 40;
// Quantities up to ten are written in words when both times are at most this.
constexpr double kLargestTimeInWords = 10;
constexpr int kWorkingAloneChance = 40;
constexpr int kItTakesChance = 60;
// The other two questions share the remaining 67 percent evenly, so the three come up about
// equally often.
constexpr int kFirstQuestionChance = 33;

constexpr double kHundredth = 0.01;
constexpr double kWrongSpread = 0.3;
constexpr int kWrongSteps = 4;
// Draws of a wrong time before one that ends in a 0 is taken.
constexpr int kTrailingZeroRedraws = 20;
// How near a time must be to a whole number of units or tenths to be written so.
constexpr double kPlacesTolerance = 1e-6;
constexpr double kNoUpperBound = 9999999;

using topicvalue::approx;

// An option read where a damaged file may hold it out of range.
int numberFormatOf(const MWorkFields& f)
{
    return optionInRange(f.m_nNumberFormat, 0, 1, MWorkFields().m_nNumberFormat);
}

int complexityOf(const MWorkFields& f)
{
    return optionInRange(f.m_nComplexity, 0, 2, MWorkFields().m_nComplexity);
}

// Five strings are passed whatever the template; those it has no %s for are ignored by the
// formatting. They are matched by position alone, so a template with more than five directives, or
// with one for a number, cannot go through here.
CString filledSentence(const MStorySentence& sentence, const char* a = "", const char* b = "", const char* c = "",
                       const char* d = "", const char* e = "")
{
    CString s;
    s.format(sentence.text, a, b, c, d, e);
    return s;
}

} // namespace

// --- construction ------------------------------------------------------------------

MWorkGenerator::MWorkGenerator()
    : MWorkGeneratorBase(kDirections, kDescription)
{
}

MWorkGenerator::~MWorkGenerator() = default;

// --- option values ------------------------------------------------------------------

int MWorkGenerator::largestNumberAt(int position)
{
    // The dialog's label calls this too, so it shows the limit that buildQuestion draws under.
    return position >= 0 && position < kSizeCount ? kLargestNumbers[position] : kDefaultLargest;
}

int MWorkGenerator::largestNumber() const
{
    return largestNumberAt(workingOptions().m_nNumberSize);
}

// --- one question ----------------------------------------------------------------------

CString MWorkGenerator::Story::formatDuration(double value, int places) const
{
    CString s;
    // The singular is used only when no decimals are written: 1 gives "1 hour", but with two
    // places "1.00 hours". Without places, %g drops trailing zeros, so 2.5 gives "2.5 hours".
    if (approx(value, 1) && places <= 0)
        s.format("1 %s", m_strUnit.constData());
    else if (places >= 0)
        s.format("%.*f %ss", places, value, m_strUnit.constData());
    else
        s.format("%g %ss", value, m_strUnit.constData());
    return s;
}

// Each call replaces the people, the job and the times, so buildQuestion can call it again on the
// same story after a miss.
bool MWorkGenerator::Story::setUpJob(int numberFormat)
{
    // The first worker's pronouns are dropped: the sentences use only the second worker's.
    CString he;
    CString his;
    randomPerson(m_strName1, he, his);
    bool different = false;
    for (int draw = 0; !different && draw < kRandomRedrawCap; ++draw) {
        randomPerson(m_strName2, m_strHeShe2, m_strHisHer2);
        different = !(m_strName2 == m_strName1);
    }
    if (!different)
        return false;
    m_strHimHer2 = m_strHeShe2 == "she" ? "her" : "him";
    const Job& job = kJobs[randomInt(1, kJobCount) - 1];
    m_strVerb = job.verb;
    m_strObject = job.object;
    m_strSameObject = job.sameObject;
    m_strUnit = job.unit;
    return drawTimes(job.lo, job.hi, numberFormat);
}

bool MWorkGenerator::Story::drawTimes(int lo, int hi, int numberFormat)
{
    // Chosen once for the whole call, so both workers' times are on the same grid.
    double step = 1;
    if (numberFormat == 1 && !randomChance(kWholeTimesChance))
        step = 0.1;
    for (int attempt = 0; attempt < kTimeAttempts; ++attempt) {
        // Drawing a whole number of steps keeps the time on the grid: for 1 to 10 hours in tenths,
        // 47 out of 10 to 100 becomes 4.7. The bounds are rounded because 0.1 has no exact double.
        m_dTime1 = randomInt(roundToInt(lo / step), roundToInt(hi / step)) * step;
        m_dTime2 = randomInt(roundToInt(lo / step), roundToInt(hi / step)) * step;
        if (approx(step, 1)) {
            if (randomChance(kFivesChance) && hi - lo > kFivesSpan) {
                m_dTime1 = roundToMultiple(m_dTime1, 5);
                m_dTime2 = roundToMultiple(m_dTime2, 5);
            } else if (randomChance(kTensChance) && hi - lo > kTensSpan) {
                m_dTime1 = roundToMultiple(m_dTime1, 10);
                m_dTime2 = roundToMultiple(m_dTime2, 10);
            }
        }
        // 6 and 12 hours give 72 / 18 = 4; 7 and 12 give 84 / 19, rounded to 4.42.
        m_dCombinedTime = roundToMultiple(m_dTime1 * m_dTime2 / (m_dTime1 + m_dTime2), kHundredth);
        // Checked after the rounding, which can leave the range or make the times equal: for 12 to
        // 40 minutes a 12 rounded to fives becomes 10 and is refused, and 23 and 26 both become
        // 25.
        if (!approx(m_dTime1, m_dTime2) && m_dTime1 >= lo && m_dTime1 <= hi && m_dTime2 >= lo && m_dTime2 <= hi)
            return true;
    }
    return false;
}

void MWorkGenerator::Story::makeFindCombinedProblem()
{
    // One decision for both times, so a story with 6 and 12 hours writes neither in words.
    const bool words = m_dTime1 <= kLargestTimeInWords && m_dTime2 <= kLargestTimeInWords;
    const CString time1 = formatQuantity(m_dTime1, m_strUnit, words);
    const CString time2 = formatQuantity(m_dTime2, m_strUnit, words);
    const MStorySentence* s = kCombinedSentences;
    if (randomChance(chance::kHalf)) {
        m_strQuestion = filledSentence(s[0], m_strName1.constData(), m_strVerb.constData(), m_strObject.constData(),
                                       time1.constData());
        if (randomChance(kWorkingAloneChance))
            m_strQuestion = CString(s[1].text) + m_strQuestion;
    } else {
        // These templates take the time second, before verb and object, while s[0] takes it last.
        // All the arguments are strings, so a wrong order would compile and only garble the story.
        m_strQuestion = filledSentence(randomChance(kItTakesChance) ? s[2] : s[3], m_strName1.constData(),
                                       time1.constData(), m_strVerb.constData(), m_strObject.constData());
    }
    m_strQuestion += filledSentence(s[4], m_strName2.constData(), m_strVerb.constData(), m_strSameObject.constData(),
                                    time2.constData());
    if (randomChance(kFirstQuestionChance))
        m_strQuestion += s[5].text;
    else if (randomChance(chance::kHalf))
        m_strQuestion += s[6].text;
    else
        m_strQuestion += s[7].text;
    // The lower bound stays at the 0 that buildQuestion set.
    m_dAnswer = m_dCombinedTime;
    // No wrong choice above the faster worker's time.
    m_dAnswerMax = std::min(m_dTime1, m_dTime2);
}

// From 1/c = 1/t1 + 1/t2 follows t1 = c t2 / (t2 - c). Times of 14 and 7 give 4.67 together, and
// working back gives 4.67 × 7 / 2.33 = 14.03, which replaces the 14 as the answer. The divisor is
// positive because the time together is shorter than either worker's own.
void MWorkGenerator::Story::makeFindOneProblem()
{
    // Settled from the drawn times, before m_dTime1 is replaced: 10 and 7 give 4.12 together and
    // then 10.01, yet the story still uses words.
    const bool words = m_dTime1 <= kLargestTimeInWords && m_dTime2 <= kLargestTimeInWords;
    // From the rounded time together, so that the story's numbers give it.
    m_dTime1 = roundToMultiple(m_dCombinedTime * m_dTime2 / (m_dTime2 - m_dCombinedTime), kHundredth);
    const CString together = formatQuantity(m_dCombinedTime, m_strUnit, words);
    const CString time2 = formatQuantity(m_dTime2, m_strUnit, words);
    const MStorySentence* s = kOneWorkerSentences;
    if (randomChance(chance::kHalf)) {
        m_strQuestion = filledSentence(s[0], m_strName1.constData(), m_strName2.constData(), m_strVerb.constData(),
                                       m_strObject.constData(), together.constData());
        m_strQuestion += filledSentence(s[1], m_strHeShe2.constData(), m_strName2.constData(), time2.constData());
    } else {
        m_strQuestion = filledSentence(s[2], m_strName2.constData(), m_strVerb.constData(), m_strObject.constData(),
                                       time2.constData());
        if (randomChance(chance::kHalf))
            m_strQuestion = CString(s[3].text) + m_strQuestion;
        // Reads like "One day his friend Ann helped him": possessive and object pronoun differ for
        // a man, hence the two separate fields.
        m_strQuestion += filledSentence(s[4], m_strHisHer2.constData(), m_strName1.constData(), m_strHimHer2.constData(),
                                        together.constData());
    }
    m_strQuestion += filledSentence(randomChance(chance::kHalf) ? s[5] : s[6], m_strName1.constData());
    m_dAnswer = m_dTime1;
    // No wrong choice below the time together.
    m_dAnswerMin = m_dCombinedTime;
}

// On false, body, answer and signature are left as they came in; makeQuestion passes the false on,
// and the question is marked as rejected.
bool MWorkGenerator::buildQuestion(const MWorkFields& options, Story& story, MMathList& body, MMathList& answer,
                                   qint32 signature[6])
{
    const int n = largestNumberAt(options.m_nNumberSize);
    // Each kind of story narrows only one of the two bounds, so both are opened here first, even
    // when the caller hands in a used story.
    story.m_dAnswerMin = 0;
    story.m_dAnswerMax = kNoUpperBound;
    story.m_strQuestion = CString();
    MAttemptBudget budget;
    bool ready = false;
    // A failed round draws new people and a new job, not just new times, because a job's range may
    // miss the window altogether. With n = 16, times of 9 and 12 pass, while 7 and 12 are drawn
    // again.
    while (!ready && budget.spend())
        ready = story.setUpJob(numberFormatOf(options)) && story.m_dTime1 >= n / 2 && story.m_dTime1 <= n && story.m_dTime2 >= n / 2 && story.m_dTime2 <= n;
    if (!ready)
        return false;
    const int complexity = complexityOf(options);
    // With option 2 each question tosses for its story; 0 and 1 are already the story's number.
    story.m_nProblem = complexity == 2 ? (randomChance(chance::kHalf) ? 0 : 1) : complexity;
    if (story.m_nProblem == 0)
        story.makeFindCombinedProblem();
    else
        story.makeFindOneProblem();
    body = storyBody(story.m_strQuestion);
    answer.append(answerText(story.formatDuration(story.m_dAnswer)));
    // The option as set, followed by values that stay the same when the two workers swap times: 6
    // and 12 hours give 72, 18 and 400 in either order.
    signature[0] = complexity;
    signature[1] = roundToInt(story.m_dTime2 * story.m_dTime1);
    signature[2] = roundToInt(story.m_dTime2 + story.m_dTime1);
    signature[3] = roundToInt(story.m_dCombinedTime * 100);
    signature[4] = 0;
    signature[5] = 0;
    return true;
}

MQuestion* MWorkGenerator::makeQuestion(const MWorkFields& options) const
{
    Story story;
    return makeQuestion(options, story);
}

MQuestion* MWorkGenerator::makeQuestionTold(Story& story) const
{
    return makeQuestion(workingOptions(), story);
}

// The other overloads end here; they differ only in whose options are used and whether the caller
// keeps the story.
MQuestion* MWorkGenerator::makeQuestion(const MWorkFields& options, Story& story) const
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {};
    const bool sound = buildQuestion(options, story, body, answer, signature);
    // Choices are compared in hundredths, the finest step ever written: 4.42 becomes 442. The
    // answer and the wrong times must use the same key.
    const auto key = [](double value) { return roundToInt(value * 100); };
    // Wrong times are written to the answer's places: a whole "6 hours"
    // among "4.77 hours" would give itself away.
    const int answerPlaces = std::fabs(story.m_dAnswer - std::round(story.m_dAnswer)) < kPlacesTolerance ? 0
        : std::fabs(story.m_dAnswer * 10 - std::round(story.m_dAnswer * 10)) < kPlacesTolerance          ? 1
                                                                                              : 2;
    // One unit of the last decimal written, so that formatting does not round a wrong time to
    // another value: an answer of 4 steps by 1, 4.5 by 0.1 and 4.42 by 0.01.
    const double answerStep = answerPlaces == 0 ? 1.0 : answerPlaces == 1 ? 0.1 : kHundredth;
    return newWordProblemQuestion(options.m_bMultipleChoice != 0, answersRevealed != 0, kSignatureCode, signature,
                                  body, answer, sound, key(story.m_dAnswer), [&](int& k, bool& drawn) {
                                      bool exhausted = false;
                                      double x = 0;
                                      // The answer's places are the fewest that show it, so it never
                                      // ends in a 0: a wrong time that would ("6.70 hours") is drawn
                                      // again, for a while.
                                      for (int redraw = 0; redraw < kTrailingZeroRedraws; ++redraw) {
                                          x = randomWrongAnswer(story.m_dAnswer, answerStep, kWrongSpread,
                                                                story.m_dAnswerMin, story.m_dAnswerMax, false, 0.0,
                                                                kWrongSteps, &exhausted);
                                          // With two places 6.70 becomes 670 and is drawn again,
                                          // while 673 is kept; rounding comes first because the
                                          // product may fall just short of a whole number. Whole
                                          // answers skip the test, since 10 or 20 is a natural
                                          // time there. If the redraws run out, the last time is
                                          // used as it is.
                                          if (exhausted || answerPlaces == 0
                                              || roundToInt(x * std::pow(10.0, answerPlaces)) % 10 != 0)
                                              break;
                                      }
                                      // A failed draw rejects the whole question, so the time
                                      // returned with it is never offered in a valid one.
                                      drawn = !exhausted;
                                      k = key(x);
                                      return answerText(story.formatDuration(x, answerPlaces));
                                  });
}

// --- archive --------------------------------------------------------------------------------

void MWorkGenerator::serializeOptions(CArchive& ar)
{
    // The array's order is the stored order, so moving an entry would make saved sets load values
    // into the wrong options.
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nNumberFormat, &m_nComplexity };
    serializeOptionInts(ar, kStoredVersion, fields);
}
