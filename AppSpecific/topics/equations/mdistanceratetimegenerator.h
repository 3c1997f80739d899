#pragma once

// The topic "Distance, rate, time word problems": a short story about two
// travelers (people in cars, planes, trains or ships) going apart in
// opposite directions, one traveler on a round trip, or a second traveler
// catching up with the first on the same road; the story states its
// numbers and asks for one time or one speed ("4 hours", "45 mph"). The
// travelers' words and numbers are drawn in mdistanceratetime_travelers.cpp,
// the stories written in mdistanceratetime_texts.cpp. The numbers are drawn
// so that every value the story states and the answer come out whole, or in
// tenths with decimals. The wrong choices are random values near the
// answer on the same step, kept inside the bounds the story sets (in a
// catch-up, no time for the slower traveler below the faster one's).
//
// Stored values no dialog makes: all three scenario flags 0 read as all
// allowed; a number format, find or complexity out of range reads as its
// default. Every redraw is bounded; a question that reaches a bound rejects
// itself.

#include "mdistanceratetimefields.h"
#include "mwordproblemtext.h"

#include "topicsupport/mtopicgenerator.h"

#include "foundation/cstring.h"

class MMathList;
class MDistanceRateTimeOptions;

using MDistanceRateTimeGeneratorBase =
    MTopicGenerator<MDistanceRateTimeFields, MDistanceRateTimeOptions, &MDistanceRateTimeFields::m_bMultipleChoice>;

class MDistanceRateTimeGenerator : public MDistanceRateTimeGeneratorBase
{
    M_DECLARE_SERIAL(MDistanceRateTimeGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    static constexpr qint32 kSignatureCode = 203;
    static const char* const kDirections;
    static const char* const kDescription;

    enum Scenario { kOpposite = 0, kRoundTrip = 1, kCatchUp = 2 };

    // One kind of traveler: its verb forms (the second set for people, taken
    // half the time), the words for both together and its ranges.
    struct TravelerKind
    {
        const char* infinitive;
        const char* presentParticiple;
        const char* pastParticiple;
        const char* pastTense;
        const char* both;
        double rateLow, rateHigh, timeLow, timeHigh;
    };
    enum Kind { kPeople = 0, kPlanes = 1, kTrains = 2, kShips = 3 };
    static const TravelerKind kKinds[];
    static const int kKindCount;
    // The word tables, by kind, in the order of their draws. A people's
    // start "%s house" takes the third person's possessive, a destination's
    // "%s" the first person's possessive pronoun, a ship's "Port %i" a number.
    static const char* const* const kStarts[];
    static const int kStartCounts[];
    static const char* const* const kDestinations[];
    static const int kDestinationCounts[];
    static const char* const kDirectionWords[];
    static const int kDirectionCount;

    // Each story's sentences, in the order the routine uses them (repeats kept).
    static const MStorySentence kOppositeSentences[];
    static const int kOppositeSentenceCount;
    static const MStorySentence kRoundTripSentences[];
    static const int kRoundTripSentenceCount;
    static const MStorySentence kCatchUpSentences[];
    static const int kCatchUpSentenceCount;

    struct Person
    {
        CString name, subject, possessive;
    };

    MDistanceRateTimeGenerator();
    ~MDistanceRateTimeGenerator() override;

    using MDistanceRateTimeGeneratorBase::makeQuestion;

    // The options as the question maker reads them.
    static MDistanceRateTimeFields effectiveFields(const MDistanceRateTimeFields& stored);

    // The working state of one question, passed along its steps.
    struct Story
    {
        // One story of the options into the working state, the body, the
        // answer and the first three signature ints; false when a bound was
        // reached.
        bool buildProblem(const MDistanceRateTimeFields& options, MMathList& body, MMathList& answer,
                          qint32 signature[3]);
        // "1 hour", "2.5 hours", "45 mph", by m_bFindSpeed.
        CString answerText(double value) const;

        // The words of one question, then its numbers; false when no numbers
        // were drawn.
        bool chooseTravelers();
        bool drawNumbers(double rateLow, double rateHigh, double timeLow, double timeHigh);
        bool drawEqualDistances(double rateLow, double rateHigh, double timeLow, double timeHigh);
        bool drawOppositeTrips(double rateLow, double rateHigh, double timeLow, double timeHigh, bool sameTime);

        // The stories, from the working state.
        void writeOppositeDirection();
        void writeRoundTrip();
        void writeCatchUp();


        Person m_person1, m_person2, m_person3;
        CString m_strDistanceUnit, m_strSpeedUnit;
        int m_bFindSpeed = 0;
        int m_bGiveDifference = 0;
        int m_nScenario = 0;
        int m_nKind = 0;
        CString m_strFirstMention1, m_strFirstMention2;
        CString m_strTraveler1, m_strTraveler2;
        CString m_strPronoun1;
        CString m_strBoth;
        CString m_strStart, m_strDestination, m_strDirection;
        CString m_strInfinitive, m_strPresentParticiple, m_strPastParticiple, m_strPastTense;
        double m_dRate1 = 0, m_dRate2 = 0, m_dTime1 = 0, m_dTime2 = 0, m_dDistance1 = 0, m_dDistance2 = 0;
        double m_dAnswer = 0;
        double m_dAnswerMin = 0, m_dAnswerMax = 0;
        CString m_strProblem;
        // Bounds the attempts of one number draw; not stored.
        int m_nMaxAttempts = 10000;
        // The options of the question being made.
        MDistanceRateTimeFields m_current;

        void swapTravelerNumbers();
        void roundWholeSpeeds(double width, double* rates[], int count);
    };

    // One question from the dialog's options; its story is left in story.
    MQuestion* makeQuestionTold(Story& story) const;

protected:
    MQuestion* makeQuestion(const MDistanceRateTimeFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    MQuestion* makeQuestion(const MDistanceRateTimeFields& options, Story& story) const;
};
