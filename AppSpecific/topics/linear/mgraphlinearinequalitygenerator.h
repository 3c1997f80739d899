#pragma once

// The topic "Graphing linear inequalities": a linear inequality in x and y,
// shown in standard or slope-intercept form, to be graphed as a half-plane.
// The answer and the wrong choices are small planes from -6 to 6 with the
// boundary in blue (dashed for < and >) and grey shading; with "Provide a
// graph" the question carries a blank plane and the half-plane in red as
// its answer overlay. A wrong choice changes the coefficients or the
// relation a little, or one time in twenty is a new random inequality; one
// that shows the answer's half-plane is refused.
//
// The options live twice (mgraphlinearinequalityfields.h): in the set,
// which stores them, and in its options dialog, whose copy the question
// maker reads. A stored form outside the dialog's counts as slope-intercept.

#include "mgraphlinearinequalityfields.h"

#include "topicsupport/mtopicgenerator.h"

class MGeometryGraph;
class MGraphLinearInequalityOptions;
class MLinearInequality;

using MGraphLinearInequalityGeneratorBase = MTopicGenerator<MGraphLinearInequalityFields,
    MGraphLinearInequalityOptions, &MGraphLinearInequalityFields::m_nQuestionType>;

class MGraphLinearInequalityGenerator : public MGraphLinearInequalityGeneratorBase
{
    M_DECLARE_SERIAL(MGraphLinearInequalityGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 144;
    static constexpr int kDrawingSpace = 2272;

    MGraphLinearInequalityGenerator();
    ~MGraphLinearInequalityGenerator() override;

    using MGraphLinearInequalityGeneratorBase::makeQuestion;

    // Whether the two inequalities have one solution set: the same line, and
    // the same relation once both are written with the same coefficients.
    static bool sameHalfPlane(const MLinearInequality& p, const MLinearInequality& q);

protected:
    MQuestion* makeQuestion(const MGraphLinearInequalityFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title names the form the inequalities are given in.
    static void writeOptionTexts(const MGraphLinearInequalityFields& options, MSetTexts& texts);
};
