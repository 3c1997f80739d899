#pragma once

// The topic "Quadratic expressions": a polynomial of degree two, written
// multiplied out, to factor completely as k(pV1 + qV2)(rV1 + sV2), with V2
// a second letter or the number 1; some trinomials cannot be factored and
// are answered "Not factorable" (or k times the trinomial). Wrong choices
// change the signs, exchange or move the leading coefficients, drop k, or
// come from a new draw.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself.

#include "mfactorfields.h"

#include "topicsupport/mtopicgenerator.h"

class MFactorOptions;

using MFactorGeneratorBase = MTopicGenerator<MFactorFields, MFactorOptions, &MFactorFields::p_bMultipleChoice>;

class MFactorGenerator : public MFactorGeneratorBase
{
    M_DECLARE_SERIAL(MFactorGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 100;
    static const char* const kNotFactorable;

    // k(pV1 + qV2)(rV1 + sV2).
    struct Factors
    {
        int p = 1;
        int q = 1;
        int r = 1;
        int s = 1;
        int k = 1;
    };

    MFactorGenerator();
    ~MFactorGenerator() override;

    using MFactorGeneratorBase::makeQuestion;

    // 0 -> 5, 1 -> 7, 2 -> 10, 3 -> 12, 4 -> 14, 5 -> 16, 6 -> 20, 7 -> 50;
    // any other position -> 10.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;
    // False when a redraw reached its bound.
    static bool drawFactors(const MFactorFields& options, Factors& f);

protected:
    MQuestion* makeQuestion(const MFactorFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
