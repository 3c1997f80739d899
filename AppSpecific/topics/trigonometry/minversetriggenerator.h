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
class MMathList;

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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;


private:
    // The sides of a triangle question; false when a redraw reached its cap.
    bool drawSides(int sidesGiven);
    double valueWrongChoice() const;
    double triangleWrongChoice() const;

    // Working fields of the current question.
    int m_kind = 0;
    int m_angle = 0;
    double m_value = 0;
    double m_opposite = 0;
    double m_adjacent = 0;
    double m_hypotenuse = 0;
    bool m_triangle = false;
    bool m_twoSides = false;
};
