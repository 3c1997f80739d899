#pragma once

// The topic "One-step inequalities": an inequality in one variable that one
// inverse operation solves (x + 4 > 11, 10 - x < 20, 3x <= 12, x/4 < 2), with
// integers, fractions or decimals. The answer is the solved inequality,
// followed by its number line when the student graphs it. Wrong choices come
// from the typical slips: the relation turned within its strictness, or the
// boundary worked out with the wrong operation (later a random boundary),
// now and then negated; a wrong choice may pair the right inequality with
// the graph of another relation, but no choice states the answer's set in
// every part, and no two show the graph of one set.
//
// The options live twice (monestepinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches the bound rejects
// itself, and generation moves on.

#include "monestepinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

class MExpression;
class MInequality;
class MOneStepInequalitiesOptions;

using MOneStepInequalitiesGeneratorBase = MTopicGenerator<MOneStepInequalitiesFields, MOneStepInequalitiesOptions,
                                                          &MOneStepInequalitiesFields::m_nQuestionType>;

class MOneStepInequalitiesGenerator : public MOneStepInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MOneStepInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 126;

    MOneStepInequalitiesGenerator();
    ~MOneStepInequalitiesGenerator() override;

    using MOneStepInequalitiesGeneratorBase::makeQuestion;

    // The largest number of the dialog's size-of-numbers position.
    int largestNumber() const;
    // 0 -> 5, 1 -> 10, 2 -> 15, 3 -> 20, 4 -> 30, 5 -> 40, 6 -> 50, 7 -> 100,
    // 8 -> 200; any other position -> 13.
    static int largestNumberOfIndex(int index);

    // One inequality G of the variable from the options. number is the
    // number the operation applies (N), constantSide the side without the
    // variable (R); the two values are N's and the solution boundary's times
    // 1000, truncated. False when a redraw loop reached its bound.
    static bool makeInequality(const MOneStepInequalitiesFields& options, const MExpression& variable,
                               MInequality& given, MExpression& number, MExpression& constantSide, int& operation,
                               int& numberValue, int& boundaryValue);

protected:
    MQuestion* makeQuestion(const MOneStepInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions and title of these options.
    static void writeOptionTexts(const MOneStepInequalitiesFields& options, MSetTexts& texts);
};
