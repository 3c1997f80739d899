#pragma once

// The topic "Naming polynomials": one random polynomial in one variable
// (-3x^2 + 7, 5 + 2n^3 - n) to name by degree and number of terms
// ("quadratic binomial"). The wrong names take a random degree with the
// right count, the right degree with a random count, degree and count
// exchanged, or both at random.
//
// The options live twice (mnamingpolyfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mnamingpolyfields.h"

#include "topicsupport/mtopicgenerator.h"

class MNamingPolyOptions;

using MNamingPolyGeneratorBase = MTopicGenerator<MNamingPolyFields, MNamingPolyOptions,
                                  &MNamingPolyFields::p_bMultipleChoice>;

class MNamingPolyGenerator : public MNamingPolyGeneratorBase
{
    M_DECLARE_SERIAL(MNamingPolyGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 112;
    static const char* const kDirections;
    static const char* const kDescription;

    MNamingPolyGenerator();
    ~MNamingPolyGenerator() override;

    using MNamingPolyGeneratorBase::makeQuestion;

    // "<degree name> <term-count name>" with the set's quartic and quintic wording.
    static CString polynomialName(int degree, int terms, bool quartic, bool quintic);

protected:
    MQuestion* makeQuestion(const MNamingPolyFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
