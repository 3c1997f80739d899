#pragma once

// The topic "Work word problems": two people who can each do the same job
// (paint a fence, mow a lawn ...) in their own time; the story asks how long
// the two need together, or how long the first needs alone when the time
// together is known. The answer is one duration rounded to hundredths
// ("2.45 hours"). The wrong choices are random durations near it, on a grid
// of hundredths, never above the faster worker's time (time together) or
// below the time together (one worker).
//
// Stored values no dialog makes: a size position outside 0..9 means a
// largest time of 13; a number format or complexity out of range reads as
// its default. Every redraw is bounded; a question that reaches a bound
// rejects itself.

#include "mwordproblemtext.h"
#include "mworkfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "foundation/cstring.h"

class MAttemptBudget;
class MMathList;
class MWorkOptions;

using MWorkGeneratorBase = MTopicGenerator<MWorkFields, MWorkOptions, &MWorkFields::m_bMultipleChoice>;

class MWorkGenerator : public MWorkGeneratorBase
{
    M_DECLARE_SERIAL(MWorkGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 204;
    static const char* const kDirections;
    static const char* const kDescription;

    // The jobs, in the table's order.
    struct Job
    {
        const char* verb;
        const char* object;
        const char* sameObject;
        const char* unit;
        int lo;
        int hi;
    };
    static const Job kJobs[];
    static const int kJobCount;
    // The sentences of the two stories, in the order the stories use them (repeats kept).
    static const MStorySentence kCombinedSentences[];
    static const int kCombinedSentenceCount;
    static const MStorySentence kOneWorkerSentences[];
    static const int kOneWorkerSentenceCount;

    MWorkGenerator();
    ~MWorkGenerator() override;

    using MWorkGeneratorBase::makeQuestion;

    // The largest time of the dialog's size position: 8, 10, 12, 14, 16, 18,
    // 20, 50, 100, 200; any other position 13.
    int largestNumber() const;
    static int largestNumberAt(int position);

    // The working state of one question, passed along its steps.
    struct Story
    {
        // The duration text: "1 hour", "2.45 hours"; with places >= 0
        // written to that many decimals ("6.00 hours" beside an answer of
        // "4.77 hours").
        CString formatDuration(double value, int places = -1) const;
        // The unit, as for formatDuration.
        void setUnit(const CString& unit) { m_strUnit = unit; }

        // The workers and the job, then their times (numberFormat 1: tenths
        // four times in five); false when no times were drawn.
        bool setUpJob(int numberFormat);
        bool drawTimes(int lo, int hi, int numberFormat);
        void makeFindCombinedProblem();
        void makeFindOneProblem();

        CString m_strName1;
        CString m_strName2, m_strHeShe2, m_strHisHer2, m_strHimHer2;
        CString m_strVerb, m_strObject, m_strSameObject, m_strUnit;
        double m_dTime1 = 0;
        double m_dTime2 = 0;
        double m_dCombinedTime = 0;
        double m_dAnswer = 0;
        double m_dAnswerMin = 0;
        double m_dAnswerMax = 0;
        // Which story was written: 0 the time together, 1 one worker alone.
        int m_nProblem = 0;
        CString m_strQuestion;
    };

    // One story of the options into story, the body, the answer and the
    // signature; false when a bound was reached.
    static bool buildQuestion(const MWorkFields& options, Story& story, MMathList& body, MMathList& answer,
                              qint32 signature[6]);
    // One question from the dialog's options; its story is left in story.
    MQuestion* makeQuestionTold(Story& story) const;

protected:
    MQuestion* makeQuestion(const MWorkFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    MQuestion* makeQuestion(const MWorkFields& options, Story& story) const;
};
