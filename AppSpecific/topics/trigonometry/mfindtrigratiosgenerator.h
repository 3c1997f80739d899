#pragma once

// The topic "Finding sine, cosine, tangent": the sine, cosine or tangent of
// a whole-degree angle to the nearest ten-thousandth (sin 37° = 0.6018), or
// of an acute angle of a lettered right triangle with whole sides, as an
// exact fraction or rounded (sin A = 4/5). Wrong choices are the other
// ratios of the same angle, their reciprocals, or other quotients of the
// triangle's sides.
//
// The options live twice (mfindtrigratiosfields.h): in the set, which
// stores them, and in its dialog, whose copy the question maker reads.
// Every redraw is capped; a question that reaches a cap rejects itself.

#include "mfindtrigratiosfields.h"

#include "topicsupport/mtopicgenerator.h"

class MFindTrigRatiosOptions;

using MFindTrigRatiosGeneratorBase =
    MTopicGenerator<MFindTrigRatiosFields, MFindTrigRatiosOptions, &MFindTrigRatiosFields::m_nQuestionType>;

class MFindTrigRatiosGenerator : public MFindTrigRatiosGeneratorBase
{
    M_DECLARE_SERIAL(MFindTrigRatiosGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 206;
    static const char* const kDescription;

    MFindTrigRatiosGenerator();
    ~MFindTrigRatiosGenerator() override;

    using MFindTrigRatiosGeneratorBase::makeQuestion;

protected:
    MQuestion* makeQuestion(const MFindTrigRatiosFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions name the rounding; the title, angles or triangles.
    static void writeOptionTexts(const MFindTrigRatiosFields& options, MSetTexts& texts);
};
