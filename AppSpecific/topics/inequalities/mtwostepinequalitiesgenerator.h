#pragma once

// The topic "Two-step inequalities": an inequality in one variable that two
// inverse operations solve (3x + 4 > 10, 2(x - 1) <= 8, x/3 - 2 < 5,
// (x + 2)/3 >= 10), its variable side built backwards from a random solution
// with the two-step equations' steps and its other side the variable side's
// value there. The answer is the solved inequality, followed by its number
// line when the student graphs it. Wrong choices turn the relation within
// its strictness or put a random number as the boundary; a wrong choice may
// pair the right inequality with the graph of another relation, but no
// choice states the answer's set in every part, and no two show the graph
// of one set.
//
// The options live twice (mtwostepinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches the bound rejects
// itself, and generation moves on.

#include "mtwostepinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MInequality;
class MTwoStepInequalitiesOptions;

using MTwoStepInequalitiesGeneratorBase = MTopicGenerator<MTwoStepInequalitiesFields, MTwoStepInequalitiesOptions,
                                                          &MTwoStepInequalitiesFields::m_nQuestionType>;

class MTwoStepInequalitiesGenerator : public MTwoStepInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MTwoStepInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 127;

    MTwoStepInequalitiesGenerator();
    ~MTwoStepInequalitiesGenerator() override;

    using MTwoStepInequalitiesGeneratorBase::makeQuestion;

    // The two-step equations' largest number of the dialog's size position.
    int largestNumber() const;

    // The given inequality from the options; signature receives Q0..Q5 (the
    // form, the solution x 1000, the two steps' values, the relation, 0).
    // False when the budget ran out.
    static bool makeInequality(const MTwoStepInequalitiesFields& options, MAttemptBudget& budget,
                               MInequality& given, int signature[6]);

protected:
    MQuestion* makeQuestion(const MTwoStepInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow solve-only, the title the kind of numbers.
    static void writeOptionTexts(const MTwoStepInequalitiesFields& options, MSetTexts& texts);
};
