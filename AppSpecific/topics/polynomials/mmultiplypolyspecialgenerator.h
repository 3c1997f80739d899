#pragma once

// The topic "Special products of polynomials": the product of conjugates
// (ax + b)(ax - b) and the square of a binomial (ax + b)^2, with integer,
// fraction or decimal coefficients, optionally in two variables, with
// higher powers of the bases and with the constant written first. The
// answer is the product multiplied out. The wrong choices are the usual
// slips: the middle term left out, a sign changed in one factor, the
// square of the second term without its base squared, or the answer of a
// fresh product.
//
// The options live twice (mmultiplypolyspecialfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.

#include "mmultiplypolyspecialfields.h"
#include "mpolynomialtopic.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include <utility>

class MMultiplyPolySpecialOptions;

using MMultiplyPolySpecialGeneratorBase
    = MTopicGenerator<MMultiplyPolySpecialFields, MMultiplyPolySpecialOptions,
                      &MMultiplyPolySpecialFields::p_bMultipleChoice>;

class MMultiplyPolySpecialGenerator : public MMultiplyPolySpecialGeneratorBase
{
    M_DECLARE_SERIAL(MMultiplyPolySpecialGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 109;
    static const char* const kDirections;
    static const char* const kDescription;

    MMultiplyPolySpecialGenerator();
    ~MMultiplyPolySpecialGenerator() override;

    using MMultiplyPolySpecialGeneratorBase::makeQuestion;

    // A base of the product: its expression and its exponents of the two letters.
    struct Base
    {
        MExpression shown;
        std::pair<int, int> exponents;
    };

    // The product (P X + Q Y)(P2 X + Q2 Y) with its values times 1000.
    struct Product
    {
        MExpression shown;
        polynomialtopic::MExactCoefficient P, Q, P2, Q2;
        int p = 0, q = 0, p2 = 0, q2 = 0;
        bool square = false;
        bool valid = false;
    };

    // Builds the product on the bases, which it may raise to powers (with
    // raiseBases: the question's own product; a wrong choice's fresh product
    // keeps the question's bases as they are) and trade (they are in and
    // out).
    static Product makeProduct(const MMultiplyPolySpecialFields& o, Base& x, Base& y, bool raiseBases = true);

    // a X^2 + b Y^2, and (a X + b Y)(c X + d Y), exactly.
    static polynomialtopic::MExactPolynomial squares(const polynomialtopic::MExactCoefficient& a,
                                                     const polynomialtopic::MExactCoefficient& b, const Base& x,
                                                     const Base& y);
    static polynomialtopic::MExactPolynomial binomialProduct(const polynomialtopic::MExactCoefficient& a,
                                                             const polynomialtopic::MExactCoefficient& b,
                                                             const polynomialtopic::MExactCoefficient& c,
                                                             const polynomialtopic::MExactCoefficient& d,
                                                             const Base& x, const Base& y);

protected:
    MQuestion* makeQuestion(const MMultiplyPolySpecialFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
