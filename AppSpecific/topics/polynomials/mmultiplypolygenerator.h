#pragma once

// The topic "Multiplying polynomials": a monomial, binomial or trinomial
// times a binomial or trinomial, in one variable or two, with integer,
// fraction or decimal coefficients; the answer is the product multiplied
// out. Two binomials or two trinomials get wrong choices from the usual
// slips (a product of unlike terms left out, a sign changed in one
// factor); every other pair, and any draw for it, takes the answer of a
// fresh product, but for the last place shown, which may take a sign
// slipped in the question's own factors.
//
// The options live twice (mmultiplypolyfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mmultiplypolyfields.h"
#include "mpolynomialtopic.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MMultiplyPolyOptions;

using MMultiplyPolyGeneratorBase = MTopicGenerator<MMultiplyPolyFields, MMultiplyPolyOptions,
                                                   &MMultiplyPolyFields::p_bMultipleChoice>;

class MMultiplyPolyGenerator : public MMultiplyPolyGeneratorBase
{
    M_DECLARE_SERIAL(MMultiplyPolyGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 108;
    static constexpr int kSlots = 6;
    static constexpr qint32 kTrailingSpace = 800;
    static const char* const kDirections;
    static const char* const kDescription;

    MMultiplyPolyGenerator();
    ~MMultiplyPolyGenerator() override;

    using MMultiplyPolyGeneratorBase::makeQuestion;

    // Two binomials A1 x + B1 y and A2 x + B2 y (values times 1000) are
    // conjugates up to sign: A1 = A2 with B1 = -B2, or A1 = -A2 with B1 = B2.
    static bool areConjugates(int a1, int b1, int a2, int b2);

protected:
    MQuestion* makeQuestion(const MMultiplyPolyFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    enum FactorKind { kMonomial = 0, kBinomial = 1, kTrinomial = 2 };

    // One factor as shown, its coefficients (A, B, C) and its exact value.
    struct Factor
    {
        int kind = kBinomial;
        MExpression shown;
        polynomialtopic::MExactCoefficient coefficients[3];
        polynomialtopic::MExactPolynomial value;
    };

    struct Settings
    {
        int largest = 0;
        int kind = 0;
        bool twoVariables = false;
        bool diffOfSquares = false;
        bool perfectSquares = false;
        int factor1 = kBinomial;
        int factor2 = kBinomial;
        bool leadPositive = false;
    };

    struct Product
    {
        Factor first;
        Factor second;
        MExpression shown;
        int record[kSlots] = {};
        bool valid = false;
    };

    // The question's letters: x alone (y the number 1), or x and y.
    struct Letters
    {
        MExpression x = MExpression(1);
        MExpression y = MExpression(1);
        bool twoVariables = false;
    };

    static Settings readSettings(const MMultiplyPolyFields& o);
    static Factor drawFactor(const Settings& s, const Letters& letters, int kind, int* record);
    static Product makeProduct(const Settings& s, const Letters& letters);
    // The shape's exact value with the sign of one factor's middle
    // coefficient changed (which 1 the first factor's, 2 the second's), or
    // with one product of unlike terms left out (which 0: a term of one
    // factor times a term of the other at another place, drawn), so that
    // the choice keeps as many terms as the answer.
    static polynomialtopic::MExactPolynomial slip(const Product& p, const Letters& letters, int which);
    // The product with the sign of one term of one factor changed (factor 0
    // the first, 1 the second; term k of a binomial or trinomial is x^(w - 1
    // - k) y^k, a monomial's one term the whole factor): a sign lost while
    // distributing, for a pair of any kinds.
    static polynomialtopic::MExactPolynomial signSlip(const Product& p, const Letters& letters, int factor, int term);
    // x^i y^j as the exponents of one or two variables.
    static std::pair<int, int> exponents(const Letters& letters, int i, int j);
};
