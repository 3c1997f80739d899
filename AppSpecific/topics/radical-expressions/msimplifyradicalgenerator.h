#pragma once

// The topic "Simplifying single radicals": one square root of an integer
// times up to three variables with exponents, optionally with an integer
// coefficient in front, to simplify by taking the square factors out. The
// answer is the engine's standard form, its absolute values dropped unless
// the options keep them. The wrong choices are the simplified forms of
// further radicals drawn the same way; after 30 draws they come from
// square-free radicands of at least 5, which always offer enough distinct
// radicals.
//
// The options live twice (msimplifyradicalfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "msimplifyradicalfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MSimplifyRadicalOptions;

// The letters under a question's root; those not drawn are 1.
struct MRadicalLetters
{
    MExpression first{ 1 };
    MExpression second{ 1 };
    MExpression third{ 1 };
};

using MSimplifyRadicalGeneratorBase = MTopicGenerator<MSimplifyRadicalFields, MSimplifyRadicalOptions,
                                                      &MSimplifyRadicalFields::useMultipleChoice>;

class MSimplifyRadicalGenerator : public MSimplifyRadicalGeneratorBase
{
    M_DECLARE_SERIAL(MSimplifyRadicalGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 149;
    static const char* const kDescription;

    MSimplifyRadicalGenerator();
    ~MSimplifyRadicalGenerator() override;

    using MSimplifyRadicalGeneratorBase::makeQuestion;

    // N of the size index (13 outside the slider's 0 ... 10).
    static int largestNumber(qint32 numberSize);
    // The three letters of a question with count variables (the rest are 1).
    static MRadicalLetters pickVariables(int count);

protected:
    MQuestion* makeQuestion(const MSimplifyRadicalFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions speak of absolute values when the radicands have letters and keep them.
    static void writeOptionTexts(const MSimplifyRadicalFields& options, MSetTexts& texts);
};
