#pragma once

// The topic "Compound inequalities": two linear inequalities in one variable
// joined by "and" (written as a double inequality, 9 < 2x + 1 < 21, or with
// "and") or by "or", each part a one-step, two-step or both-sides inequality
// built backwards from a chosen boundary. The answer is the compound's
// solution (a bounded interval for "and", two disjoint rays for "or"; with
// special cases one inequality, no solution or all real numbers), in solve
// and graph with its number line. Wrong choices are other compounds' answers
// and the answer's parts alone; no wrong choice describes the answer's set,
// and no two describe one set.
//
// The options live twice (mcompoundinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches the bound rejects
// itself, and generation moves on.

#include "mcompoundinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MCompoundInequalitiesOptions;
class MCompoundInequality;
class MExpression;
class MInequality;

using MCompoundInequalitiesGeneratorBase
    = MTopicGenerator<MCompoundInequalitiesFields, MCompoundInequalitiesOptions,
                      &MCompoundInequalitiesFields::m_nQuestionType>;

class MCompoundInequalitiesGenerator : public MCompoundInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MCompoundInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 130;

    MCompoundInequalitiesGenerator();
    ~MCompoundInequalitiesGenerator() override;

    using MCompoundInequalitiesGeneratorBase::makeQuestion;

    // The absolute value inequalities' largest number of the dialog's size position.
    int largestNumber() const;

    // A compound in x of the kind asked: "or", "and" with two inequalities, or
    // a double inequality; special ones reduce to one inequality, no solution
    // or all real numbers, the others do not. signature receives the parts'
    // values. False when the budget ran out.
    static bool makeOrCompound(const MCompoundInequalitiesFields& options, const MExpression& x, bool special,
                               int signature[6], MAttemptBudget& budget, MCompoundInequality& compound);
    static bool makeAndCompound(const MCompoundInequalitiesFields& options, const MExpression& x, bool special,
                                int signature[6], MAttemptBudget& budget, MCompoundInequality& compound);
    static bool makeDoubleInequality(const MCompoundInequalitiesFields& options, const MExpression& x,
                                     bool special, int signature[6], MAttemptBudget& budget,
                                     MCompoundInequality& compound);

protected:
    MQuestion* makeQuestion(const MCompoundInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow solve-only.
    static void writeOptionTexts(const MCompoundInequalitiesFields& options, MSetTexts& texts);

    static bool makeSide(const MCompoundInequalitiesFields& options, const MExpression& x, int values[2],
                         MExpression& side);
    static bool makePart(const MCompoundInequalitiesFields& options, const MExpression& x, const MExpression* given,
                         int values[3], MAttemptBudget& budget, MInequality& part);
    static bool makeCompound(const MCompoundInequalitiesFields& options, const MExpression& x, bool orKind,
                             bool special, int signature[6], MAttemptBudget& budget, MCompoundInequality& compound);
};
