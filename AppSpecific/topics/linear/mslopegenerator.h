#pragma once

// The topic "Slope": the slope of a line given by its graph, two of its
// points, its equation, or the equation of a line parallel or perpendicular
// to it. One line in ten is vertical or horizontal, so 0 and "Undefined"
// are answers too. The wrong choices are the answer's opposite, reciprocal
// and opposite reciprocal ("Undefined" for 0, 0 for "Undefined"), then
// random slopes and their opposites.
//
// The options live twice (mslopefields.h): in the set, which stores them,
// and in its options dialog, whose copy the question maker reads. A stored
// kind outside the dialog's counts as an equation question, a form outside
// it as slope-intercept form.

#include "mslopefields.h"

#include "topicsupport/mtopicgenerator.h"

class MExpQuestion;
class MExpression;
class MSlopeOptions;

using MSlopeGeneratorBase = MTopicGenerator<MSlopeFields, MSlopeOptions, &MSlopeFields::m_nQuestionType>;

class MSlopeGenerator : public MSlopeGeneratorBase
{
    M_DECLARE_SERIAL(MSlopeGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 138;

    MSlopeGenerator();
    ~MSlopeGenerator() override;

    using MSlopeGeneratorBase::makeQuestion;

    // The kind and the form that questions follow, out-of-range values mapped.
    static int effectiveComplexity(int stored);
    static int effectiveEquationForm(int stored);

    // Choice 0 is the answer (the text "Undefined" for an invalid one), then
    // its opposite, reciprocal and opposite reciprocal, then random slopes
    // with their opposites. False when the random fill reached its cap.
    static bool fillSlopeChoices(MExpQuestion& question, const MExpression& answer);

protected:
    MQuestion* makeQuestion(const MSlopeFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions and title follow the kind, the form and the points.
    static void writeOptionTexts(const MSlopeFields& options, MSetTexts& texts);
    static bool makeFromGraph(MExpQuestion& question, int signature[6], bool drawPoints);
    static bool makeFromTwoPoints(MExpQuestion& question, int signature[6]);
    static bool makeFromEquation(MExpQuestion& question, int signature[6], int kind, int form);
};
