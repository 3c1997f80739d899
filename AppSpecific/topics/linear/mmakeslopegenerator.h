#pragma once

// The topic "More on slope": two points, one coordinate of which is the
// letter x or y, and the slope of the line through them; the answer is the
// missing value. With the special cases on, one question in ten has slope
// 0 (a missing y equal to the other point's y) or an undefined slope (a
// missing x equal to the other point's x). The wrong choices are random
// numbers of the same size, never equal in value to the answer.
//
// The options live twice (mmakeslopefields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mmakeslopefields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MMakeSlopeOptions;
class MMathList;
class MMathObject;

using MMakeSlopeGeneratorBase =
    MTopicGenerator<MMakeSlopeFields, MMakeSlopeOptions, &MMakeSlopeFields::m_nQuestionType>;

class MMakeSlopeGenerator : public MMakeSlopeGeneratorBase
{
    M_DECLARE_SERIAL(MMakeSlopeGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 137;
    // s5 of a question with an undefined slope.
    static constexpr qint32 kUndefinedSlopeSignature = -99999;

    MMakeSlopeGenerator();
    ~MMakeSlopeGenerator() override;

    using MMakeSlopeGeneratorBase::makeQuestion;

    // 3, 5, 7, 9, 11, 14, 20, 50, 100 for the slider positions 0 to 8, else 13.
    static int largestNumber(int position);

protected:
    MQuestion* makeQuestion(const MMakeSlopeFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    struct Points
    {
        MExpression x1, y1, x2, y2, slope;
    };
    static bool makePoints(Points& p, int n, int kind, int signature[6], MAttemptBudget& budget);
    static bool makeProblem(const MMakeSlopeFields& options, MMathList& body, MExpression& answer, int n, int kind,
                            int signature[6], MAttemptBudget& budget);
};
