#pragma once

// The topic "Adding and subtracting radicals": a sum of two, three or four
// square-root terms, each an optional integer coefficient times the root of
// a whole number, of which at least two reduce to the same radical. The
// answer is the engine's standard form of the sum. The wrong choices are
// running sums: the answer plus a random term of the question, plus another
// random term, and so on.
//
// The options live twice (maddradicalsfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "maddradicalsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAddRadicalsOptions;

// A drawn sum of radicals: its four work terms (the first two, three or four
// are summed), the sum, its answer and the six signature values.
struct MRadicalSum
{
    static constexpr int kTermCount = 4;
    MExpression terms[kTermCount];
    MExpression sum;
    MExpression answer;
    qint32 signature[6] = { 0, 0, 0, 0, 0, 0 };
};

using MAddRadicalsGeneratorBase = MTopicGenerator<MAddRadicalsFields, MAddRadicalsOptions,
                                                  &MAddRadicalsFields::useMultipleChoice>;

class MAddRadicalsGenerator : public MAddRadicalsGeneratorBase
{
    M_DECLARE_SERIAL(MAddRadicalsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 150;
    static const char* const kDescription;
    static constexpr int kTermCount = MRadicalSum::kTermCount;

    MAddRadicalsGenerator();
    ~MAddRadicalsGenerator() override;

    using MAddRadicalsGeneratorBase::makeQuestion;

    // The largest base radicand of the size index (13 outside 0 ... 10).
    static int largestNumber(qint32 numberSize);
    // Draws a sum from the options; false when a draw failed.
    static bool makeRadicalSum(const MAddRadicalsFields& options, MRadicalSum& made);

protected:
    MQuestion* makeQuestion(const MAddRadicalsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
