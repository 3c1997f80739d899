#pragma once

// The topic "Absolute value equations": an equation whose left side holds an
// absolute value, with up to two operations inside the bars and up to two
// outside (|x + 4| = 7, 3|x + 2| = 12, |2x - 1| / 5 + 4 = 9), and a number
// on the right. The answer is its solution set: two values, or among the
// special cases one value (the right side at the vertex) or none (a right
// side the left never reaches). The wrong choices are the solutions of the
// equation with the bars dropped (the usual slip) or of other equations of
// the same options.
//
// All redraws of a question share one attempt budget; a question that
// spends it holds an invalid expression and so rejects itself.

#include "mabsvalueequationsfields.h"
#include "mabsvalueequationsoptions.h"
#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MEquation;
class MExpression;

using MAbsValueEquationsGeneratorBase =
    MTopicGenerator<MAbsValueEquationsFields, MAbsValueEquationsOptions, &MAbsValueEquationsFields::m_bMultipleChoice>;

class MAbsValueEquationsGenerator : public MAbsValueEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MAbsValueEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 132;
    static const char* const kDirections;
    static const char* const kDescription;

    // The number of solutions a case is built for.
    enum Case { kTwoSolutions = 0, kOneSolution = 1, kNoSolution = 2 };

    MAbsValueEquationsGenerator();
    ~MAbsValueEquationsGenerator() override;

    using MAbsValueEquationsGeneratorBase::makeQuestion;

    int largestNumber() const;
    // 0 to 12 -> 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 60; any other index -> 13.
    static int largestNumberOfIndex(int index);

    // The equation of the options, the same with the bars dropped, the six
    // signature values and the case it was built for. False when the budget
    // ran out.
    static bool makeEquation(const MAbsValueEquationsFields& options, const MExpression& variable,
                             MEquation& equation, MEquation& wrongEquation, int signature[6], int& builtCase,
                             MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MAbsValueEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
