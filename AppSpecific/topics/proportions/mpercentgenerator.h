#pragma once

// The topic "Percents": one sentence asking for the percent, the part or
// the whole ("15 is what percent of 60?", "What is 12% of $80?", "30% of
// what is 9 minutes?"), the numbers plain, with one unit of measure, or sums
// of money. The question and every choice are plain text. The wrong choices
// are the usual slips, worked out on the question's numbers (or, now and
// then, on a new problem of the same kind): the percent from the quotient
// turned over, the part or whole from the wrong operation.
//
// The options live twice (mpercentfields.h): in the set, which stores them,
// and in its options dialog, whose copy the question maker reads.
//
// Every redraw is bounded; a question that reaches a bound rejects itself.

#include "mpercentfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "foundation/cstring.h"

class MAttemptBudget;
class MPercentOptions;

using MPercentGeneratorBase = MTopicGenerator<MPercentFields, MPercentOptions, &MPercentFields::m_nQuestionType>;

class MPercentGenerator : public MPercentGeneratorBase
{
    M_DECLARE_SERIAL(MPercentGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 134;
    static const char* const kDirections;
    static const char* const kDescription;

    enum Kind { kFindPercent = 0, kFindPart = 1, kFindWhole = 2 };

    // One problem: its texts and numbers, the kind and the unit (-1 none).
    struct Problem
    {
        int kind = -1;
        int unit = -1;
        CString question;
        CString answer;
        double percent = 0;
        double part = 0;
        double whole = 0;
    };

    MPercentGenerator();
    ~MPercentGenerator() override;

    using MPercentGeneratorBase::makeQuestion;

    // The largest quantity of a size position: 20, 50, 80, 160, 200, 500,
    // 800, 1000, 10000; any other position 13.
    static int largestQuantityOfIndex(int index);
    int largestQuantity() const;

    // A problem of the kind and unit given in the problem (-1: choose);
    // false when the budget ran out.
    static bool makePercentProblem(const MPercentFields& options, Problem& problem, MAttemptBudget& budget);
    // A wrong answer's text for the problem's kind, from its numbers.
    static CString wrongAnswerText(const MPercentFields& options, const Problem& numbers, int unit);

protected:
    MQuestion* makeQuestion(const MPercentFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static double randomPercent(const MPercentFields& options);
    static double randomQuantity(const MPercentFields& options, CString& text, int& unit);
    static bool randomPartAndWhole(const MPercentFields& options, Problem& problem, CString& partText,
                                   CString& wholeText, MAttemptBudget& budget);
    static CString quantityText(const MPercentFields& options, double x, int& unit);
};
