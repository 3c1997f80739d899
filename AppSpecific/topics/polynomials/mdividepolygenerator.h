#pragma once

// The topic "Dividing polynomials": a polynomial divided by a monomial
// ((6x^4 + 9x^3 + 3x^2) / 3x), or a quadratic or cubic expression divided by
// a linear binomial, with or without a remainder, shown with the division
// sign. The answer is the quotient: each term over the monomial, or the
// quotient polynomial plus the remainder over the divisor. Wrong choices
// divide another dividend: a whole new division for a monomial divisor,
// otherwise the dividend grown by a multiple of the divisor and a number.
//
// The options live twice (mdividepolyfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mdividepolyfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include <vector>

class MAttemptBudget;
class MDividePolyOptions;

using MDividePolyGeneratorBase = MTopicGenerator<MDividePolyFields, MDividePolyOptions,
                                                 &MDividePolyFields::p_bMultipleChoice>;

class MDividePolyGenerator : public MDividePolyGeneratorBase
{
    M_DECLARE_SERIAL(MDividePolyGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 121;
    static constexpr qint32 kTrailingSpace = 800;
    static const char* const kDirections;
    static const char* const kDescription;

    MDividePolyGenerator();
    ~MDividePolyGenerator() override;

    using MDividePolyGeneratorBase::makeQuestion;

    // The quotient of the dividend by a monomial, as the answer writes it:
    // each term divided by the divisor.
    static MExpression quotientOf(const MExpression& dividend, const MExpression& divisor);
    // quotient + remainder / divisor as the answer writes it, the quotient's
    // integer coefficients in descending degree (the first of degree
    // size - 1).
    static MExpression quotientWithRemainder(const std::vector<int>& quotient, int remainder,
                                             const MExpression& divisor, const MExpression& x);

protected:
    MQuestion* makeQuestion(const MDividePolyFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    struct Division
    {
        MExpression dividend;
        MExpression divisor;
        int values[6] = {};
        // For a monomial divisor: the power k of the dividend's lowest term.
        int lowestPower = 0;
        // For a binomial divisor: the quotient and the remainder as drawn.
        std::vector<int> quotient;
        int remainder = 0;
        bool valid = false;
    };

    static Division makeDivision(const MDividePolyFields& o, const MExpression& x, MAttemptBudget& budget);
    // (A x^2 + B x + C) x^k with A, B, C drawn anew, the divisor and k kept.
    static void redrawMonomialDividend(const MDividePolyFields& o, const MExpression& x, Division& d);
};
