#pragma once

// The topic "Percent of change": an old and a new quantity ("From 8 to 9",
// "From $20 to $15"), answered with the percent of change and its
// direction ("12.5% increase"). The question and every choice are plain
// text. The wrong choices are the usual slips: the change measured from
// the new value, the right percent in the other direction, the difference
// or the ratio read as a percent, now and then a random rate.
//
// The options live twice (mpercentchangefields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw is bounded; a question that reaches a bound rejects itself.

#include "mpercentchangefields.h"

#include "topicsupport/mtopicgenerator.h"

#include "foundation/cstring.h"

class MAttemptBudget;
class MPercentChangeOptions;

using MPercentChangeGeneratorBase = MTopicGenerator<MPercentChangeFields, MPercentChangeOptions,
                                                    &MPercentChangeFields::m_nQuestionType>;

class MPercentChangeGenerator : public MPercentChangeGeneratorBase
{
    M_DECLARE_SERIAL(MPercentChangeGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 135;
    static const char* const kDirections;
    static const char* const kDescription;
    static const char* const kInstruction;

    struct Problem
    {
        CString question;
        CString answer;
        double from = 0;
        double to = 0;
    };

    MPercentChangeGenerator();
    ~MPercentChangeGenerator() override;

    using MPercentChangeGeneratorBase::makeQuestion;

    // The largest quantity of a size position: 20, 50, 80, 100, 150, 200,
    // 400, 1000, 10000; any other position 13.
    static int largestQuantityOfIndex(int index);
    int largestQuantity() const;

    // The percent texts, rounded as the options' rounding says: the change
    // from a to b, with " increase" when b > a, else " decrease"; and the
    // rate x as a percent with the direction given.
    static CString changeText(const MPercentChangeFields& options, double a, double b);
    static CString rateText(const MPercentChangeFields& options, double x, bool increase);

    static bool makeChangeProblem(const MPercentChangeFields& options, Problem& problem, MAttemptBudget& budget);
    // Wrong choice number r (0 ... 15) of the problem.
    static CString wrongChoiceText(const MPercentChangeFields& options, const Problem& problem, int r);

protected:
    MQuestion* makeQuestion(const MPercentChangeFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static double roundedPercent(const MPercentChangeFields& options, double p);
    static bool pairSuits(const MPercentChangeFields& options, double a, double b);
};
