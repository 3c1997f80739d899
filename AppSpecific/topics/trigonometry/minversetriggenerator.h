#pragma once

// The topic "Finding angles": an angle to the nearest degree from the value
// of its sine, cosine or tangent (sin A = 0.6018 gives 37°), or from a
// right triangle with the angle marked "?" and two or three sides labelled.
// Wrong choices are the slips of a student: the wrong inverse function, the
// ratio upside down, the angle in radians, the function in place of its
// inverse, or a nearby angle.
//
// The options live twice (minversetrigfields.h). Every redraw is capped at
// 200 tries; a question that reaches a cap rejects itself.

#include "minversetrigfields.h"

#include "topicsupport/mtopicgenerator.h"

class MInverseTrigOptions;

using MInverseTrigGeneratorBase =
    MTopicGenerator<MInverseTrigFields, MInverseTrigOptions, &MInverseTrigFields::m_nQuestionType>;

class MInverseTrigGenerator : public MInverseTrigGeneratorBase
{
    M_DECLARE_SERIAL(MInverseTrigGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 207;
    static const char* const kDescription;

    MInverseTrigGenerator();
    ~MInverseTrigGenerator() override;

    using MInverseTrigGeneratorBase::makeQuestion;

protected:
    MQuestion* makeQuestion(const MInverseTrigFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // Value questions and triangle questions have directions and a title of
    // their own.
    static void writeOptionTexts(const MInverseTrigFields& options, MSetTexts& texts);
};
