#pragma once

// The topic "Writing scientific notation": one number to write in the other
// notation. Towards scientific notation the question is a decimal (0.0345,
// 34500) or, with "almost in scientific notation", a form like 17 x 10^2;
// the answer is m x 10^e with 1 <= m < 10. Towards standard notation the
// question is m x 10^e (possibly almost scientific) and the answer its
// decimal text. The wrong choices come from moving the number by typical
// slips (an exponent negated or off by one, the mantissa a place off), the
// slips adding up from one choice to the next.
//
// The options live twice (mscinotationfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mscinotationfields.h"

#include "topicsupport/mtopicgenerator.h"

class MScientificNotationOptions;

using MScientificNotationGeneratorBase = MTopicGenerator<MScientificNotationFields, MScientificNotationOptions,
                                  &MScientificNotationFields::m_bMultipleChoice>;

class MScientificNotationGenerator : public MScientificNotationGeneratorBase
{
    M_DECLARE_SERIAL(MScientificNotationGenerator)

public:
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 147;
    static const char* const kDescription;

    MScientificNotationGenerator();
    ~MScientificNotationGenerator() override;

    using MScientificNotationGeneratorBase::makeQuestion;

protected:
    MQuestion* makeQuestion(const MScientificNotationFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow the direction of writing.
    static void writeOptionTexts(const MScientificNotationFields& options, MSetTexts& texts);
};
