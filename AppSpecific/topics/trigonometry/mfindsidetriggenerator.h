#pragma once

// The topic "Find missing sides of triangles": a right triangle with one
// acute angle in degrees, one side given and another marked "x", to be
// found to the nearest tenth with the sine, cosine or tangent. The first
// wrong choice divides where the question multiplies (or the reverse); the
// others lie near the answer.
//
// The options live twice (mfindsidetrigfields.h). Every redraw is capped at
// 200 tries; a question that reaches the cap rejects itself.

#include "mfindsidetrigfields.h"

#include "topicsupport/mtopicgenerator.h"

class MFindSideTrigOptions;

using MFindSideTrigGeneratorBase =
    MTopicGenerator<MFindSideTrigFields, MFindSideTrigOptions, &MFindSideTrigFields::m_nQuestionType>;

class MFindSideTrigGenerator : public MFindSideTrigGeneratorBase
{
    M_DECLARE_SERIAL(MFindSideTrigGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 208;
    static const char* const kDirections;
    static const char* const kDescription;

    MFindSideTrigGenerator();
    ~MFindSideTrigGenerator() override;

    using MFindSideTrigGeneratorBase::makeQuestion;

    // The largest given length at the dialog's slider position.
    int largestSide() const;
    // 0 -> 8, 1 -> 12, 2 -> 16, 3 -> 20, 4 -> 30, 5 -> 40, 6 -> 50, 7 -> 80,
    // 8 -> 200, 9 -> 500; any other position -> 13.
    static int largestSideOfPosition(int position);

protected:
    MQuestion* makeQuestion(const MFindSideTrigFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
