#pragma once

// The topic "Multi-step inequalities": a linear inequality in one variable
// that takes several steps (like terms, one or two distributions, the
// variable on one or both sides), its sides made by the multi-step
// equations' builders with a random relation between them. The answer is
// the solved inequality, or, where the variable cancels, all real numbers
// or no solution; in solve and graph each choice carries its number line.
// Wrong choices turn the relation within its strictness or put a random
// boundary in; with special cases "no solution" and "all real numbers" may
// be offered too. No wrong choice states the answer's set in every part,
// and no two show the graph of one set.
//
// The options live twice (mmultistepinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches the bound rejects
// itself, and generation moves on.

#include "mmultistepinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MExpression;
class MInequality;
class MLineGraph;
class MMultiStepInequalitiesOptions;
class MSolutionSet;

using MMultiStepInequalitiesGeneratorBase
    = MTopicGenerator<MMultiStepInequalitiesFields, MMultiStepInequalitiesOptions,
                      &MMultiStepInequalitiesFields::m_nQuestionType>;

class MMultiStepInequalitiesGenerator : public MMultiStepInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MMultiStepInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 128;

    MMultiStepInequalitiesGenerator();
    ~MMultiStepInequalitiesGenerator() override;

    using MMultiStepInequalitiesGeneratorBase::makeQuestion;

    // The multi-step equations' largest number of the dialog's size position.
    int largestNumber() const;

    // The given inequality in x from the options: the builder's sides with a
    // random relation (also in relation); signature receives the builder's
    // six values. Also draws the question's decimal-place limit, the places
    // a decimal question's sides and answer may have (maxPlaces). False when
    // the budget ran out.
    static bool makeInequality(const MMultiStepInequalitiesFields& options, const MExpression& x,
                               MAttemptBudget& budget, MInequality& given, int signature[6], int& relation,
                               int& maxPlaces);

protected:
    MQuestion* makeQuestion(const MMultiStepInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow solve-only, the title the kind of numbers.
    static void writeOptionTexts(const MMultiStepInequalitiesFields& options, MSetTexts& texts);
};

// For an inequality whose variable cancels: set becomes all real numbers (the
// line filled end to end, 0.6 inch) when it always holds, else no solution
// (no interval, 1.0 inch); the line runs over d .. d + 10, d in -10 .. 10.
// False, with nothing changed, when the variable does not cancel.
bool settleConstantInequality(const MInequality& given, MSolutionSet& set, MLineGraph& line);
