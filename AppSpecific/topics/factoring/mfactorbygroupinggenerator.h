#pragma once

// The topic "By grouping": a four-term polynomial, the product
// G(P + Q)(R + S) multiplied out, to factor completely; G is a common
// factor (1 when there is none) and P, Q, R, S are monomials p·V1, q·V2,
// r·V3, s·V4 over one to four letters. The wrong choices are 23 variants
// of the factors: signs changed, terms exchanged between the groups, G
// left out.
//
// The options live twice (mfactorbygroupingfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "mfactorbygroupingfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MFactorByGroupingOptions;

using MFactorByGroupingGeneratorBase = MTopicGenerator<MFactorByGroupingFields, MFactorByGroupingOptions,
                                                       &MFactorByGroupingFields::p_bMultipleChoice>;

class MFactorByGroupingGenerator : public MFactorByGroupingGeneratorBase
{
    M_DECLARE_SERIAL(MFactorByGroupingGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 111;
    static const char* const kDirections;
    static const char* const kDescription;
    // The wrong-choice variants, each tried once.
    static constexpr int kVariantCount = 23;

    struct Factors
    {
        MExpression V[4];
        MExpression G;
        MExpression P, Q, R, S;
        int first = 1000;
        int p = 1;
        int q = 1;
        int r = 1;
        int s = 1;
    };

    MFactorByGroupingGenerator();
    ~MFactorByGroupingGenerator() override;

    using MFactorByGroupingGeneratorBase::makeQuestion;

    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;
    // The four letter slots V1 ... V4 (1 for an empty one). False when the
    // budget ran out.
    static bool chooseVariables(const MFactorByGroupingFields& options, MExpression v[4], MAttemptBudget& budget);
    // G and the four monomials over the chosen letters; false when the
    // budget ran out.
    static bool makeFactors(const MFactorByGroupingFields& options, Factors& f, MAttemptBudget& budget);
    // Variant 0 ... 22 of the wrong-choice table, not simplified.
    static MExpression variant(int index, const Factors& f);
    // Whether two factorings are one polynomial once multiplied out, which
    // makes the second a repeat of the first among the choices. Compared by
    // value, each letter its own: the expression hash sets the letters
    // aside, so (2a - 3)(3b - 8) and (2b - 3)(3a - 8) hash alike.
    static bool sameProduct(const MExpression& a, const MExpression& b);

protected:
    MQuestion* makeQuestion(const MFactorByGroupingFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
