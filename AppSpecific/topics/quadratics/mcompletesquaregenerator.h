#pragma once

// The topic "Completing the square by finding the constant": X² + b·X + c
// with the letter c standing for the constant, answered by (b/2)², the c
// that makes a perfect square. Wrong choices are b/2, b², -(b²)/4 or the
// answer of another trinomial.
//
// The options live twice (mcompletesquarefields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "mcompletesquarefields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MCompleteSquareOptions;

using MCompleteSquareGeneratorBase =
    MTopicGenerator<MCompleteSquareFields, MCompleteSquareOptions, &MCompleteSquareFields::useMultipleChoice>;

class MCompleteSquareGenerator : public MCompleteSquareGeneratorBase
{
    M_DECLARE_SERIAL(MCompleteSquareGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 117;
    static const char* const kDirections;
    static const char* const kDescription;

    MCompleteSquareGenerator();
    ~MCompleteSquareGenerator() override;

    using MCompleteSquareGeneratorBase::makeQuestion;

    // X² + b·X + c of the options' complexity; bTimes1000 is b's value times
    // 1000, truncated. False when a redraw reached its cap.
    static bool makeTrinomial(const MCompleteSquareFields& options, MExpression& trinomial, int& bTimes1000,
                              MExpression& b);

protected:
    MQuestion* makeQuestion(const MCompleteSquareFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
