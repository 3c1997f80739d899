#pragma once

// The topic "Writing linear equations": a line given in one of ten ways (a
// graph, its slope and y-intercept, its equation in one of four forms, a
// point and the slope, two points, a point and a parallel or perpendicular
// line) whose equation is asked for in standard, slope-intercept or
// point-slope form. The wrong choices are lines changed a little at a time
// from the answer's (and, in point-slope form, a point moved about), each
// refused when it is the answer's line after all.
//
// The options live twice (mlinearequationsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads; both go through the dialog's rules for the pair of kind and form.

#include "mlinearequationsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mlinearequation.h"
#include "math/morderedpair.h"

#include <string>

class MExpQuestion;
class MLinearEquationsOptions;
class MMathList;
class MAttemptBudget;

using MLinearEquationsGeneratorBase = MTopicGenerator<MLinearEquationsFields, MLinearEquationsOptions,
    &MLinearEquationsFields::m_nQuestionType>;

class MLinearEquationsGenerator : public MLinearEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MLinearEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 140;

    MLinearEquationsGenerator();
    ~MLinearEquationsGenerator() override;

    using MLinearEquationsGeneratorBase::makeQuestion;

    // "Write the " + the form's name + the kind's tail, and the same for
    // the directions; the description is the form's title and the kind's.
    static std::string instructionText(int given, int form);
    static std::string directionsText(int given, int form);
    static std::string descriptionText(int given, int form);

    // The line of an answer: the line itself, or in point-slope form the
    // line through the point with the line's slope.
    static MLinearEquation writtenLine(const MLinearEquation& line, const MOrderedPair& point, int form);
    static MEquation writeInForm(const MLinearEquation& line, const MOrderedPair& point, int form);

protected:
    MQuestion* makeQuestion(const MLinearEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // What one question gives: the line L, its points S and T, the body.
    struct Given
    {
        MLinearEquation line;
        MOrderedPair s;
        MOrderedPair t;
        MMathList* body = nullptr;
    };

    // The directions and title follow what is given and the form asked for.
    static void writeOptionTexts(const MLinearEquationsFields& options, MSetTexts& texts);
    static bool buildLineQuestion(Given& given, int kind, int form, MAttemptBudget& budget);
};
