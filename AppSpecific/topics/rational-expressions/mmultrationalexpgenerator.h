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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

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

private:
    void makeRandomFactors(const MExpression& x, Slots& held);
    void addCommonMonomial(const MExpression& x, Slots& held);
    void addCommonBinomial(const MExpression& x, Slots& held);
    bool makeMonomialFactors(bool divide, const MExpression& x, Slots& held, MAttemptBudget& budget);
    MExpression buildProblem(bool divide, Slots& held);
    // False when the redraws spent the budget.
    bool makeProductProblem(const MExpression& x, MExpression& problem, Slots& held, int signature[6],
                            MAttemptBudget& budget);

    MExpression monomial(const MExpression& x, int maxFactors);
    MExpression randomPiece(const MExpression& x);
};
