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
class MMathList;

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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;


private:
    // One wrong choice for the current question; false when the value drawn
    // cannot be shown (no finite value, or above 1000 in size).
    bool makeWrongChoice(MMathList& choice) const;

    // Working fields of the current question, read by the wrong-choice maker.
    int m_kind = 0;
    int m_angle = 0;
    int m_adjacent = 0;
    int m_opposite = 0;
    int m_hypotenuse = 0;
    bool m_triangle = false;
    bool m_exact = false;
};
