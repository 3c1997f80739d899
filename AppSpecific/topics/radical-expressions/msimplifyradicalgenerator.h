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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // N of the size index (13 outside the slider's 0 ... 10).
    static int largestNumber(qint32 numberSize);
    // The three letters of a question with count variables (the rest are 1).
    void pickVariables(int count);

protected:
    void writeOptionTexts() override;

private:
    MExpression m_var1;
    MExpression m_var2;
    MExpression m_var3;
};
