#pragma once

// The topic "Multiplying and dividing": the product or the quotient of two
// rational expressions in one letter. A problem is held in four factor
// slots, U1 and U2 above the bar of the combined result, L1 and L2 below
// it; random factors go into them, then common monomials and binomials
// into one upper and one lower slot each, so that they cancel. The answer
// is U1 U2 / (L1 L2) in lowest terms; the wrong choices are the reduced
// products of unrelated random factors.
//
// The options live twice (mmultrationalexpfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mmultrationalexpfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MMultRationalExpOptions;

using MMultRationalExpGeneratorBase
    = MTopicGenerator<MMultRationalExpFields, MMultRationalExpOptions, &MMultRationalExpFields::useMultipleChoice>;

class MMultRationalExpGenerator : public MMultRationalExpGeneratorBase
{
    M_DECLARE_SERIAL(MMultRationalExpGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 120;
    static const char* const kDescription;

    MMultRationalExpGenerator();
    ~MMultRationalExpGenerator() override;

    using MMultRationalExpGeneratorBase::makeQuestion;

    // The bound of the dialog's size index (13 outside 0 ... 8).
    int largestNumber() const;

    // The factor slots of one problem: U1, U2, L1, L2 and how many factors each holds.
    enum Slot { kU1, kU2, kL1, kL2, kSlotCount };
    struct Slots
    {
        MExpression factor[kSlotCount];
        int count[kSlotCount] = {};
        Slots();
    };

protected:
    MQuestion* makeQuestion(const MMultRationalExpFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
