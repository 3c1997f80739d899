// "Distance, rate, time word problems": the topic kit on every preset and on
// each scenario, question, complexity and number format, and each story
// solved again from the numbers it states (distance = rate x time, the
// distances adding up or equal). Also the word and sentence tables with
// their directives, the three worked examples, the answer texts, the speed
// rules of equal distances, the version-1 record and the dialog's presets,
// labels and scenario rule.

#include "equationstopics.h"
#include "lookcues.h"

#include "topics/equations/mdistanceratetimegenerator.h"
#include "topics/equations/mdistanceratetimeoptions.h"

#include "ui_mdistanceratetimeoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace mdistanceratetime_test {

namespace {

using G = MDistanceRateTimeGenerator;

// %g drops trailing zeros, so 45 gives "45 mph" and 42.5 gives "42.5 mph". The text has to match
// the story's own spelling of the value, because checkStory looks it up as a substring.
CString printed(double value, const CString& unit)
{
    CString s;
    s.format("%g %s", value, unit.constData());
    return s;
}

// The allowance is relative to b, the expected value, and is never less than 1e-6, so the order of
// the arguments matters slightly for large values.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

// The story solved again from the numbers it states; empty when the answer
// agrees and no wrong choice does.
QString checkStory(const G::Story& g, const MExpQuestion& q)
{
    // The check goes in three stages: the scenario's givens must be found in the story, the
    // unknown is solved from them and compared with the correct choice, and then the wrong choices
    // are tested against the solved value. A mismatch marker in the text ends it at once, since
    // the values could not be trusted to stand in their places.
    const QString story = QString::fromUtf8(g.m_strProblem.constData());
    if (story.contains(QLatin1String(kFillMismatch)))
        return QStringLiteral("a template was filled with values of the wrong kind");
    // A value after a blank, or opening a sentence, so that "5 hours" is not found in "15 hours".
    const auto has = [&](const CString& text) {
        // The second search finds a quantity that opens a sentence, where its first letter is a
        // capital, as in "Five hours".
        return story.contains(QLatin1Char(' ') + QString::fromUtf8(text.constData()))
            || story.contains(QString::fromUtf8(capitalizeFirst(text).constData()));
    };
    const auto speed = [&](double v) { return has(printed(v, g.m_strSpeedUnit)); };
    const auto distance = [&](double v) { return has(printed(v, g.m_strDistanceUnit)); };
    // Times are in tenths; a difference such as 9.2 - 5.2 is the 4 it stands for.
    const auto hours = [&](double v) { return has(formatQuantity(std::round(v * 10) / 10, "hour", true)); };
    const auto says = [&](const char* words) { return story.contains(QLatin1String(words)); };
    // Traveler 1 or the trip there has r1 and t1, traveler 2 or the return trip r2 and t2. When a
    // speed is asked it is r1; when a time is asked it is t2 for opposite directions and t1 in the
    // other two scenarios.
    const double r1 = g.m_dRate1, r2 = g.m_dRate2, t1 = g.m_dTime1, t2 = g.m_dTime2;
    const double apart = g.m_dDistance1 + g.m_dDistance2;
    const bool speedAsked = g.m_bFindSpeed != 0;
    const bool difference = g.m_bGiveDifference != 0;
    bool stated = true;
    double solved = 0;
    switch (g.m_nScenario) {
    // The distances add up: r1 t1 + r2 t2 = apart, with t1 = t2 + lead. The story's own words
    // decide whether both left together, and then the lead is 0 and one time serves both
    // travelers.
    case G::kOpposite: {
        const bool together = says("at the same time");
        const double lead = together ? 0 : t1 - t2;
        if (!speedAsked && !difference) {
            // "Sometime later" needs the second traveler to have traveled less long.
            if (!(t2 < t1))
                return QStringLiteral("traveler 2 left sometime later but traveled as long");
            stated = speed(r1) && speed(r2) && hours(t1) && distance(apart) && !together;
            // What traveler 1 covered is taken off the total, and the rest is traveler 2's. At 450
            // and 500 mph, 4250 mi. apart after five hours of the first: (4250 - 2250) / 500 = 4
            // hours.
            solved = (apart - r1 * t1) / r2;
        } else if (!speedAsked) {
            stated = speed(r1) && speed(r2) && distance(apart) && (together || hours(lead));
            // Traveler 1's head start is taken off first, and the rest is covered at the sum of
            // the speeds: with a lead of 1 hour, (4250 - 450) / (450 + 500) = 4.
            solved = (apart - r1 * lead) / (r1 + r2);
        } else if (!difference) {
            stated = speed(r2) && distance(apart) && (together ? hours(t1) : hours(t2) && hours(lead));
            // With a lead, traveler 1's time is not stated as such but is t2 + lead: (4250 - 500 *
            // 4) / (4 + 1) = 450.
            solved = together ? apart / t1 - r2 : (apart - r2 * t2) / (t2 + lead);
        } else {
            const double x = std::fabs(r2 - r1);
            const double time2 = together ? t1 : t2;
            // The stated difference has no sign, so the wording must tell whether traveler 2 is
            // the faster one. Taking the sign from the working state instead would miss a story
            // that says the opposite.
            const double sign = says("faster than") ? 1 : -1;
            stated = speed(x) && distance(apart) && (together ? hours(t1) : hours(t2) && hours(lead));
            // r1 (t2 + lead) + (r1 +/- x) t2 = apart.
            solved = (apart - sign * x * time2) / (time2 + lead + time2);
        }
        break;
    }
    // Both ways are equally long, so r1 t1 = r2 t2, and the answer belongs to the trip there.
    case G::kRoundTrip:
        if (!speedAsked && !difference) {
            // The time of the trip there is the answer here, so the story must not state it.
            stated = speed(r1) && speed(r2) && hours(t2) && !hours(t1);
            solved = r2 * t2 / r1;
        } else if (!speedAsked) {
            const bool longer = says("longer to go there");
            stated = speed(r1) && speed(r2) && hours(std::fabs(t1 - t2));
            // From r1 t1 = r2 t2 with t2 = t1 - d when the way there took longer, t1 = r2 d / (r2
            // - r1): at 20 and 25 mph and 2 hours more, 25 * 2 / 5 = 10. When it took less time,
            // the divisor changes its sign so that the result stays positive.
            solved = r2 * std::fabs(t1 - t2) / (longer ? r2 - r1 : r1 - r2);
        } else if (!difference) {
            stated = hours(t1) && hours(t2) && speed(r2);
            solved = r2 * t2 / t1;
        } else {
            const double x = std::fabs(r1 - r2);
            stated = hours(t1) && hours(t2) && speed(x);
            // When the trip there was faster, the quotient is the speed of the return trip, and x
            // is added to reach the one asked for. Otherwise the quotient is already the speed
            // there: 5 * 8 / (10 - 8) = 20.
            solved = says("faster on the trip there") ? t1 * x / (t2 - t1) + x : x * t2 / (t1 - t2);
        }
        break;
    // In a catch-up both have covered the same distance when they meet, and traveler 1 has been
    // under way longer by the lead.
    default: {
        const double lead = t1 - t2;
        if (!speedAsked && !difference) {
            stated = speed(r1) && speed(r2) && hours(t2);
            solved = r2 * t2 / r1;
        } else if (!speedAsked) {
            stated = speed(r1) && speed(r2) && hours(lead);
            // Traveler 1's time, not the pursuer's: at 40 and 60 mph with a lead of 2 hours, 60 *
            // 2 / (60 - 40) = 6, while the faster one needs 4.
            solved = r2 * lead / (r2 - r1);
        } else if (!difference) {
            stated = hours(lead) && speed(r2) && hours(t2);
            solved = r2 * t2 / (t2 + lead);
        } else {
            stated = hours(lead) && speed(r2 - r1) && hours(t2);
            // The head start r1 * lead is closed at the difference of the speeds over t2 hours, so
            // r1 = 20 * 4 / 2 = 40.
            solved = (r2 - r1) * t2 / lead;
        }
        break;
    }
    }
    // The givens are tested before the answer, since a result solved from values the reader is
    // never told proves nothing. The message prints 17 digits so that a value that is slightly off
    // a tenth can be seen.
    if (!stated)
        return QStringLiteral("a value of the working state is not in the story (%1 %2 %3 %4)")
            .arg(r1, 0, 'g', 17).arg(r2, 0, 'g', 17).arg(t1, 0, 'g', 17).arg(t2, 0, 'g', 17);
    const QString answerText = q.getChoiceText(q.getCorrectIndex()).toQString();
    const double answer = leadingNumber(answerText);
    if (!near(answer, solved))
        return QStringLiteral("answer %1, the story gives %2").arg(answerText).arg(solved);
    // Answers and wrong choices lie on a grid of tenths in number format 1, and of whole numbers
    // otherwise.
    const double step = g.m_current.m_nNumberFormat == 1 ? 0.1 : 1;
    // "1 hour", but "1.0 hours" among tenths.
    const QString unit = speedAsked ? QString::fromUtf8(g.m_strSpeedUnit.constData())
                                    : QString::fromLatin1(near(answer, 1) && step == 1 ? "hour" : "hours");
    if (!answerText.endsWith(QLatin1Char(' ') + unit))
        return QStringLiteral("answer %1 is not in %2").arg(answerText, unit);
    // The quotient is compared with a tolerance because a tenth has no exact binary form, so 9.7 /
    // 0.1 need not come out as exactly 97.
    if (!near(answer / step, std::round(answer / step)))
        return QStringLiteral("answer %1 is off the step %2").arg(answerText).arg(step);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const QString wrongText = q.getChoiceText(i).toQString();
        const double wrong = leadingNumber(wrongText);
        // Half a step separates neighbors on the grid: with whole numbers, 4 beside a solved 4 is
        // caught while 5 passes.
        if (std::fabs(wrong - solved) < step / 2)
            return QStringLiteral("wrong choice %1 is right").arg(wrongText);
        if (!(wrong > 0) || !near(wrong / step, std::round(wrong / step)))
            return QStringLiteral("wrong choice %1 is not a positive multiple of %2").arg(wrongText).arg(step);
        // The slower traveler of a catch-up traveled longer than the faster one.
        if (g.m_nScenario == G::kCatchUp && !speedAsked && !difference && wrong <= t2)
            return QStringLiteral("wrong choice %1 is not above the faster traveler's time").arg(wrongText);
    }
    return QString();
}

// Questions made one at a time on a set of the options, each visited with
// the working state it was made from.
void forEachStory(const MTopicOptions& options, int count, unsigned seed,
                  const std::function<void(const G::Story&, const MExpQuestion&)>& visit)
{
    // One working state is shared by the two callbacks: the maker fills it and the visitor reads
    // it, so each visit must come before the next question is made.
    G::Story story;
    forEachWordProblem(
        "MDistanceRateTimeGenerator", options, count, seed,
        [&story](const MGenerator& set) {
            // A fresh state for each question keeps values of the one before from reaching the
            // checks.
            story = G::Story();
            return static_cast<const G&>(set).makeQuestionTold(story);
        },
        [&](const MExpQuestion& q) { visit(story, q); });
}

// The working state of a worked example, before its story is written.
struct Example
{
    // Each traveler has two names: "a jet" where the story first mentions it and "the jet" from
    // then on.
    const char* first1;
    const char* traveler1;
    const char* first2;
    const char* traveler2;
    const char* start;
    const char* destination;
    const char* direction;
    int kind;
    double rate1, rate2, time1, time2;
    // The scenario's writing method, kept as a member pointer so that one loop can run all the
    // examples. The sentence table beside it must be the one of the same scenario.
    void (G::Story::*write)();
    const MStorySentence* sentences;
    int sentenceCount;
    const char* text;
    const char* answer;
};

// Whether the text from position at is a run of the sentences, each filled
// in: each sentence that matches there is tried in turn.
bool runOfSentences(const QString& text, int at, const QList<QRegularExpression>& sentences)
{
    // Reaching the end means that the whole text was used up, so an empty text also counts as a
    // run.
    if (at == text.size())
        return true;
    for (const QRegularExpression& sentence : sentences) {
        const QRegularExpressionMatch m =
            sentence.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        // Several sentences can match at the same place, and the first may lead to a dead end, so
        // the search goes back and tries the next. Requiring a non-empty match makes each step
        // move forward, which ends the recursion.
        if (m.hasMatch() && m.capturedLength() > 0 && runOfSentences(text, at + m.capturedLength(), sentences))
            return true;
    }
    return false;
}

// The table's sentences as patterns that match them filled in.
QList<QRegularExpression> sentencePatterns(const MStorySentence* table, int count)
{
    QList<QRegularExpression> sentences;
    for (int i = 0; i < count; ++i) {
        QString pattern = QRegularExpression::escape(QString::fromUtf8(table[i].text));
        // The escaping has put a backslash before each percent sign.
        pattern.replace(QLatin1String("\\%s"), QLatin1String(".+?"));
        // A number may be written with a point, a sign or an exponent, which are the characters %g
        // can produce for a finite value. Words get the lazy pattern above, which takes no more
        // than the rest of the sentence needs.
        pattern.replace(QLatin1String("\\%g"), QLatin1String("[0-9.e+-]+"));
        sentences << QRegularExpression(pattern);
    }
    return sentences;
}

// Puts a full working state in place for a writing method: a time is asked for and single values
// are given, not differences. The distances follow from speed and time, so 450 * 5 and 500 * 4
// make the 4250 mi. of the first example.
void setExample(G::Story& g, const Example& e)
{
    const G::TravelerKind& kind = G::kKinds[e.kind];
    g.m_strFirstMention1 = e.first1;
    g.m_strTraveler1 = e.traveler1;
    g.m_strFirstMention2 = e.first2;
    g.m_strTraveler2 = e.traveler2;
    g.m_strPronoun1 = "it";
    g.m_strBoth = kind.both;
    g.m_strStart = e.start;
    g.m_strDestination = e.destination;
    g.m_strDirection = e.direction;
    g.m_strInfinitive = kind.infinitive;
    g.m_strPresentParticiple = kind.presentParticiple;
    g.m_strPastParticiple = kind.pastParticiple;
    g.m_strPastTense = kind.pastTense;
    g.m_strDistanceUnit = "mi.";
    g.m_strSpeedUnit = "mph";
    g.m_bFindSpeed = 0;
    g.m_bGiveDifference = 0;
    g.m_dRate1 = e.rate1;
    g.m_dRate2 = e.rate2;
    g.m_dTime1 = e.time1;
    g.m_dTime2 = e.time2;
    g.m_dDistance1 = e.rate1 * e.time1;
    g.m_dDistance2 = e.rate2 * e.time2;
    // The answer, its bounds and the story are cleared because the same state is used again for
    // each seed and example. What the tests read afterwards must come from the writing method just
    // run.
    g.m_dAnswer = 0;
    g.m_dAnswerMin = 0;
    g.m_dAnswerMax = 999999999;
    g.m_strProblem = CString();
}

} // namespace

TEST(DistanceRateTimeKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(travelTopic(), options, 1000);
    for (const MTopicOptions& options : travelCases())
        expectSweepPasses(travelTopic(), options, 100);
}

TEST(DistanceRateTimeKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    QList<MTopicOptions> cases = topicPresets();
    // A few cases stand for the rest here, with a catch-up added by hand to the first four.
    cases << travelCases().mid(0, 4) << travelCase(G::kCatchUp, 1, 0, 1);
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(travelTopic(), options);
}

TEST(DistanceRateTimeKit, OutOfRangeValuesLoadInRangeAndNoScenarioReadsAsAll)
{
    expectOutOfRangeLoadsCleanly(travelTopic());
}

TEST(DistanceRateTimeKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(travelTopic(), options, 30);
}

TEST(DistanceRateTimeGenerator, EveryStorySolvesToItsAnswer)
{
    // Indexed by m_nScenario below, so the tables must stay in the order of the scenario values.
    // The patterns are built once, as they serve each of the cases.
    const QList<QRegularExpression> sentences[] = {
        sentencePatterns(G::kOppositeSentences, G::kOppositeSentenceCount),
        sentencePatterns(G::kRoundTripSentences, G::kRoundTripSentenceCount),
        sentencePatterns(G::kCatchUpSentences, G::kCatchUpSentenceCount),
    };
    QList<MTopicOptions> cases = topicPresets();
    cases << travelCases();
    for (const MTopicOptions& options : cases) {
        SCOPED_TRACE(options.name.toStdString());
        int failures = 0;
        forEachStory(options, 150, 31, [&](const G::Story& g, const MExpQuestion& q) {
            QString why = checkStory(g, q);
            // The wording is examined only after the numbers agree, so the first reason found is
            // the one reported.
            if (why.isEmpty() && !runOfSentences(QString::fromUtf8(g.m_strProblem.constData()), 0, sentences[g.m_nScenario]))
                why = QStringLiteral("the story is not a run of its scenario's sentences");
            // At most five failures are printed for each case. Further ones add no message, but
            // the test has failed by then.
            if (!why.isEmpty() && ++failures <= 5) {
                ADD_FAILURE() << g.m_strProblem.constData() << " -> "
                              << q.getChoiceText(q.getCorrectIndex()).constData() << ": " << why.toStdString();
            }
        });
    }
}

TEST(DistanceRateTimeGenerator, EqualDistancesNeverHaveEqualSpeedsOrAWholeRatio)
{
    std::set<std::pair<int, int>> pairs;
    for (int scenario : { int(G::kRoundTrip), int(G::kCatchUp) }) {
        forEachStory(travelCase(scenario, 2, 2, 0), 1000, 5, [&](const G::Story& g, const MExpQuestion&) {
            const double slow = std::min(g.m_dRate1, g.m_dRate2);
            const double fast = std::max(g.m_dRate1, g.m_dRate2);
            // With equal distances the times are in the inverse ratio of the speeds. 40 and 60
            // give 1.5 and pass; 30 and 60 give 2 and would fail, as would equal speeds with a
            // ratio of 1.
            const double ratio = fast / slow;
            EXPECT_GT(std::fabs(ratio - std::round(ratio)), 1e-9) << slow << " and " << fast;
            EXPECT_TRUE(near(g.m_dDistance1, g.m_dDistance2));
            pairs.insert({ int(std::lround(slow)), int(std::lround(fast)) });
        });
    }
    // The run must also have met an allowed pair. Without this, a generator that hardly varies its
    // speeds could pass the ratio check.
    EXPECT_TRUE(pairs.count({ 40, 60 }));
    EXPECT_FALSE(pairs.count({ 30, 60 }));
}

TEST(DistanceRateTimeGenerator, OnlyRoundTripsTellOfOneTraveler)
{
    forEachStory(travelCase(G::kRoundTrip, 2, 2, 1), 100, 9, [&](const G::Story& g, const MExpQuestion&) {
        EXPECT_EQ(g.m_nScenario, G::kRoundTrip);
        EXPECT_TRUE(QString::fromUtf8(g.m_strProblem.constData()).contains(QLatin1String(" and back.  ")));
        // For vehicles the second traveler's name must not appear, since one traveler makes both
        // trips. Stories about people are left out of this check.
        if (g.m_nKind != G::kPeople) {
            const QString story = QString::fromUtf8(g.m_strProblem.constData());
            EXPECT_FALSE(story.contains(QString::fromUtf8(g.m_strTraveler2.constData()))) << story.toStdString();
        }
    });
}

TEST(DistanceRateTimeGenerator, ACatchUpGivenTheDifferenceEndsWithTheFirstTravelersObjectPronoun)
{
    forEachStory(travelCase(G::kCatchUp, 1, 1, 0), 100, 17, [&](const G::Story& g, const MExpQuestion&) {
        // The pronoun stands for the traveler being caught, so it follows m_person1: "it" for a
        // vehicle, "him" where the subject is "he", and "her" otherwise.
        const char* object = g.m_nKind != G::kPeople ? "it" : g.m_person1.subject == "he" ? "him" : "her";
        const QString story = QString::fromUtf8(g.m_strProblem.constData());
        EXPECT_TRUE(story.contains(QStringLiteral("in an effort to catch up to %1.  ").arg(QLatin1String(object))))
            << story.toStdString();
    });
}

TEST(DistanceRateTimeGenerator, WorkedExamplesComeOutWithTheirAnswers)
{
    const Example examples[] = {
        { "a jet", "the jet", "an Air Force plane", "the Air Force plane", "New York", "Dublin", "north", G::kPlanes,
          450, 500, 5, 4, &G::Story::writeOppositeDirection, G::kOppositeSentences, G::kOppositeSentenceCount,
          "A jet left New York and flew toward Dublin at an average speed of 450 mph.  Sometime later an Air Force "
          "plane left flying in the opposite direction with an average speed of 500 mph.  After the jet had flown for "
          "five hours the planes were 4250 mi. apart.  Find the number of hours the Air Force plane flew.",
          "4 hours" },
        { "a cruise ship", "the cruise ship", "a submarine", "the submarine", "Hawaii", "Tahiti", "north", G::kShips,
          20, 25, 10, 8, &G::Story::writeRoundTrip, G::kRoundTripSentences, G::kRoundTripSentenceCount,
          "A cruise ship traveled to Tahiti and back.  On the trip there it traveled 20 mph and on the return trip it "
          "went 25 mph.  How long did the trip there take if the return trip took eight hours?",
          "10 hours" },
        { "a freight train", "the freight train", "a passenger train", "the passenger train", "Miami", "Berlin",
          "north", G::kTrains, 40, 60, 6, 4, &G::Story::writeCatchUp, G::kCatchUpSentences, G::kCatchUpSentenceCount,
          "A freight train left Miami and traveled north at an average speed of 40 mph.  Sometime later a passenger "
          "train left traveling in the same direction but at an average speed of 60 mph.  After traveling for four "
          "hours the passenger train caught up with the freight train.  How long did the freight train travel before "
          "the passenger train caught up?",
          "6 hours" },
    };
    G::Story g;
    for (const Example& e : examples) {
        SCOPED_TRACE(e.answer);
        const QList<QRegularExpression> sentences = sentencePatterns(e.sentences, e.sentenceCount);
        int found = 0;
        // The writing method draws its sentences at random, so the exact example comes up only for
        // some seeds. Each seed's story must still be free of mismatches and be a run of the
        // table's sentences; the expected text has to appear at least once.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            // The state is set again before each seed because the writing method changes it.
            setExample(g, e);
            threadSrand(seed);
            (g.*e.write)();
            const QString story = QString::fromUtf8(g.m_strProblem.constData());
            EXPECT_FALSE(story.contains(QLatin1String(kFillMismatch))) << story.toStdString();
            EXPECT_TRUE(runOfSentences(story, 0, sentences)) << story.toStdString();
            if (g.m_strProblem == e.text) {
                ++found;
                // setExample left the answer at 0, so "4 hours" here shows that the writing method
                // worked it out.
                EXPECT_EQ(g.answerText(g.m_dAnswer), e.answer);
                // The return trip was faster: the wrong choices lie above its time.
                if (e.write == &G::Story::writeRoundTrip) {
                    EXPECT_EQ(g.m_dAnswerMin, 8);
                }
            }
        }
        EXPECT_GT(found, 0);
    }
}

TEST(DistanceRateTimeGenerator, AnswerTextsDirectionsAndRecord)
{
    SetPtr<G> set = newTopicSet<G>();
    G::Story story;
    story.m_bFindSpeed = 0;
    EXPECT_EQ(story.answerText(1), "1 hour");
    EXPECT_EQ(story.answerText(2.5), "2.5 hours");
    EXPECT_EQ(story.answerText(12), "12 hours");
    story.m_bFindSpeed = 1;
    story.m_strSpeedUnit = "mph";
    EXPECT_EQ(story.answerText(45), "45 mph");
    story.m_strSpeedUnit = "km/h";
    EXPECT_EQ(story.answerText(42.5), "42.5 km/h");
    EXPECT_EQ(set->getDirections(), "");
    EXPECT_EQ(set->getDescription(), "Distance, Rate, Time Word Problems");
    // The record opens with its version, 2, and the seven option fields follow. A changed default
    // or a changed order of storing shows up here.
    EXPECT_EQ(topicRecord(*set), storedInts({ 2, 0, 0, 2, 2, 1, 1, 1 }));
}

TEST(DistanceRateTimeGenerator, WithTenthsEveryChoiceIsWrittenToItsTenths)
{
    // A whole "6 hours" among "9.7 hours" or "28 km/h" among "22.9 km/h"
    // stood alone in its form in about one question in four.
    SetPtr<G> set = newTopicSet<G>();
    G::Story story;
    story.m_current.m_nNumberFormat = 1;
    story.m_bFindSpeed = 0;
    EXPECT_EQ(story.answerText(6), "6.0 hours");
    // The plural stays at 1.0, unlike the "1 hour" of whole numbers; checkStory expects the same
    // rule.
    EXPECT_EQ(story.answerText(1), "1.0 hours");
    EXPECT_EQ(story.answerText(4.6), "4.6 hours");
    story.m_bFindSpeed = 1;
    story.m_strSpeedUnit = "km/h";
    EXPECT_EQ(story.answerText(28), "28.0 km/h");
}

TEST(DistanceRateTimeGenerator, AWholeAnswerInTenthsHasWholeWrongTimesBesideIt)
{
    // "6.0 hours" was the one time ending in a 0 among "9.7 hours" and
    // "7.6 hours" in 28 % of the Hard questions.
    expectNoCuesInLooks(travelTopic(), topicPresets(), { QStringLiteral("trailing zeros") }, 5, 300);
}

TEST(DistanceRateTimeGenerator, AFirstVersionRecordAllowsAllScenarios)
{
    // Two scenarios are switched off first, so that finding them on after the load shows that
    // loading an old record turns them on.
    SetPtr<G> loaded = newTopicSet<G>([](G& g) { g.m_bOpposite = g.m_bCatchUp = 0; });
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        // The base part has to come first, as in a real record, before the version and the four
        // values that a first-version record holds.
        loaded->MGenerator::Serialize(ar);
        ar.writeInt32(1);
        for (qint32 v : { 1, 1, 0, 1 })
            ar.writeInt32(v);
    });
    loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(loaded->m_bMultipleChoice, 1);
    EXPECT_EQ(loaded->m_nNumberFormat, 1);
    EXPECT_EQ(loaded->m_nFind, 0);
    EXPECT_EQ(loaded->m_nComplexity, 1);
    // These read the dialog's fields, not the set's, so the load must have reached the dialog as
    // well.
    EXPECT_EQ(loaded->options()->m_bOpposite, 1);
    EXPECT_EQ(loaded->options()->m_bRoundTrip, 1);
    EXPECT_EQ(loaded->options()->m_bCatchUp, 1);
    // A short second-version record changes nothing.
    SetPtr<G> fresh = newTopicSet<G>();
    const QByteArray shortRecord = storeWith([&](CArchive& ar) {
        fresh->MGenerator::Serialize(ar);
        ar.writeInt32(2);
        // Five values where version 2 has seven. The third and the fifth are 0, against the
        // defaults of 2 for m_nFind and 1 for m_bOpposite, so a load that assigned fields before
        // it had read them all would be noticed below.
        for (qint32 v : { 1, 1, 0, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_ANY_THROW(loadWith(shortRecord, [&](CArchive& ar) { fresh->Serialize(ar); }));
    EXPECT_EQ(fresh->m_nFind, 2);
    EXPECT_EQ(fresh->m_bOpposite, 1);
}

TEST(DistanceRateTimeGenerator, TablesHoldTheWordsAndSentencesWithMatchingDirectives)
{
    EXPECT_EQ(G::kKindCount, 4);
    EXPECT_STREQ(G::kKinds[G::kPeople].infinitive, "to drive");
    EXPECT_STREQ(G::kKinds[G::kShips].both, "the ships");
    struct Table
    {
        const char* const* words;
        int count;
        int expected;
        const char* first;
        const char* last;
    };
    const Table tables[] = {
        { G::kStarts[0], G::kStartCounts[0], 10, "home", "the airport" },
        { G::kStarts[1], G::kStartCounts[1], 10, "the airport", "Paris" },
        { G::kStarts[2], G::kStartCounts[2], 7, "the station", "Abuja" },
        { G::kStarts[3], G::kStartCounts[3], 6, "Port %i", "the Azores" },
        { G::kDestinations[0], G::kDestinationCounts[0], 7, "the train station", "the lake" },
        { G::kDestinations[1], G::kDestinationCounts[1], 7, "Dublin", "the maintenance facility" },
        { G::kDestinations[2], G::kDestinationCounts[2], 6, "the repair yards", "the fueling station" },
        { G::kDestinations[3], G::kDestinationCounts[3], 6, "dry dock", "Guam" },
        { G::kDirectionWords, G::kDirectionCount, 10, "north", "toward the desert" },
    };
    for (const Table& t : tables) {
        // A wrong count stops the test here, before it is used to index the last word.
        ASSERT_EQ(t.count, t.expected) << t.first;
        EXPECT_STREQ(t.words[0], t.first);
        EXPECT_STREQ(t.words[t.count - 1], t.last);
    }
    struct Sentences
    {
        const MStorySentence* table;
        int count;
        int expected;
        const char* first;
        const char* last;
    };
    const Sentences sentences[] = {
        { G::kOppositeSentences, G::kOppositeSentenceCount, 32,
          "%s left %s and %s toward %s at an average speed of %g %s.  ", "How fast did %s %s?" },
        { G::kRoundTripSentences, G::kRoundTripSentenceCount, 18, "%s %s to %s and back.  ",
          "What was %s average speed on the outbound trip?" },
        { G::kCatchUpSentences, G::kCatchUpSentenceCount, 18,
          "%s left %s and %s toward %s at an average speed of %g %s.  ", "What was %s average speed?" },
    };
    for (const Sentences& s : sentences) {
        ASSERT_EQ(s.count, s.expected) << s.first;
        EXPECT_STREQ(s.table[0].text, s.first);
        EXPECT_STREQ(s.table[s.count - 1].text, s.last);
        // An empty result means that the table check found no fault; comparing it as text puts the
        // fault into the failure message.
        EXPECT_EQ(checkSentenceTable(s.table, s.count).toStdString(), "");
    }
}

TEST(DistanceRateTimeOptions, ScenarioRuleLabelsAndPresets)
{
    SetPtr<G> set = newTopicSet<G>();
    MDistanceRateTimeOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), "Distance, Rate, Time Word Problems");
    Ui::MDistanceRateTimeOptions& ui = *dialog.form();
    dialog.updateData(false);
    // With two scenarios off and catch-up still on, opposite directions may stay off. Only when
    // the last one goes does optionsChanged switch opposite directions back on, in the box and in
    // the field, so that a scenario is always left to draw from.
    ui.IDC_OPPOSITE->setChecked(false);
    ui.IDC_ROUNDTRIP->setChecked(false);
    EXPECT_FALSE(ui.IDC_OPPOSITE->isChecked());
    ui.IDC_CATCHUP->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(ui.IDC_OPPOSITE->isChecked());
    EXPECT_EQ(dialog.m_bOpposite, 1);

    // The two complexity labels follow what is asked for, so each choice is made and
    // optionsChanged is run before they are read.
    ui.IDC_RATE->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(ui.IDC_GIVEONE->text(), "Give one speed");
    EXPECT_EQ(ui.IDC_DIFFERENCE->text(), "Give the difference in speeds");
    ui.IDC_TIME->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(ui.IDC_GIVEONE->text(), "Give one time");
    EXPECT_EQ(ui.IDC_DIFFERENCE->text(), "Give the difference in time");
    ui.IDC_EITHER->setChecked(true);
    dialog.optionsChanged();
    EXPECT_EQ(ui.IDC_GIVEONE->text(), "Give one time/speed");
    EXPECT_EQ(ui.IDC_DIFFERENCE->text(), "Give the difference in time/speed");

    struct Preset
    {
        // The presets are held as member pointers so that one loop compares them. The first
        // expected value is not used: m_bMultipleChoice is compared with 0 directly.
        void (MDistanceRateTimeOptions::*set)();
        MDistanceRateTimeFields expected;
    };
    const Preset presets[] = {
        { &MDistanceRateTimeOptions::setEasyOptions, { 0, 0, 2, 0, 0, 1, 1 } },
        { &MDistanceRateTimeOptions::setMediumOptions, { 0, 0, 2, 2, 1, 1, 1 } },
        { &MDistanceRateTimeOptions::setHardOptions, { 0, 1, 2, 1, 1, 1, 1 } },
    };
    for (const Preset& p : presets) {
        // Set to 0 beforehand so that the last comparison shows that no preset turns multiple
        // choice on.
        dialog.m_bMultipleChoice = 0;
        (dialog.*p.set)();
        EXPECT_EQ(dialog.m_nNumberFormat, p.expected.m_nNumberFormat);
        EXPECT_EQ(dialog.m_nFind, p.expected.m_nFind);
        EXPECT_EQ(dialog.m_nComplexity, p.expected.m_nComplexity);
        EXPECT_EQ(dialog.m_bOpposite, p.expected.m_bOpposite);
        EXPECT_EQ(dialog.m_bRoundTrip, p.expected.m_bRoundTrip);
        EXPECT_EQ(dialog.m_bCatchUp, p.expected.m_bCatchUp);
        EXPECT_EQ(dialog.m_bMultipleChoice, 0);
    }
}

}  // namespace mdistanceratetime_test
