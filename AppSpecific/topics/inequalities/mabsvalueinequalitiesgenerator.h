#pragma once

// The topic "Absolute value inequalities": outside operations applied to
// |inside| compared with a number (2|3x - 1| + 4 < 14). The answer is the
// solution of the equivalent compound: undoing the outside operations
// leaves |inside| rel v, which a less-than relation turns into an "and"
// (one interval), a greater-than relation into an "or" (two rays); special
// right sides give no solution or all real numbers. In solve and graph each
// choice carries its number line. Wrong choices ignore the bars, take the
// complement, solve another problem or a random compound, each made from
// the question's own parts; no wrong choice describes the answer's set, and
// no two describe one set.
//
// The options live twice (mabsvalueinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches the bound rejects
// itself, and generation moves on.

#include "mabsvalueinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mcompoundinequality.h"
#include "math/minequality.h"

class MAbsValueInequalitiesOptions;
class MAttemptBudget;
class MExpression;
class MLineGraph;
class MMathObject;

using MAbsValueInequalitiesGeneratorBase
    = MTopicGenerator<MAbsValueInequalitiesFields, MAbsValueInequalitiesOptions,
                      &MAbsValueInequalitiesFields::m_nQuestionType>;

class MAbsValueInequalitiesGenerator : public MAbsValueInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MAbsValueInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 131;

    MAbsValueInequalitiesGenerator();
    ~MAbsValueInequalitiesGenerator() override;

    using MAbsValueInequalitiesGeneratorBase::makeQuestion;

    // The largest number of the dialog's size position (the compound
    // inequalities' table too).
    int largestNumber() const;
    static int largestNumberOfIndex(int index);

    // One problem in x from the options: the question inequality, its
    // compound answer, the inequality with the bars dropped and the six
    // signature values. False when the budget ran out.
    static bool buildProblem(const MAbsValueInequalitiesFields& options, const MExpression& x, MAttemptBudget& budget,
                             MInequality& given, MCompoundInequality& answer, MInequality& withoutBars,
                             int signature[6]);

    // The kinds of wrong choice, as k draws them.
    enum WrongChoiceKind { kBarsIgnored = 0, kComplement = 1, kOtherProblem = 2, kRandomCompound = 3 };
    // The parts of one question that its wrong choices are made from.
    struct Problem
    {
        MInequality given;
        MCompoundInequality answer;
        MInequality withoutBars;
        // The answer is a special set (no solution, all real numbers).
        bool special = false;
    };
    // One wrong choice of the kind for the question's problem in x: its
    // solution object and its number line (range and intervals). The
    // problem is only read, so that every kind is made from the question's
    // own parts whatever was drawn before it. False when the draw fails.
    static bool makeWrongChoice(const MAbsValueInequalitiesFields& options, int kind, const MExpression& x,
                                const Problem& problem, MAttemptBudget& budget, MMathObject& wrong,
                                MLineGraph& line);

    // side rel right, with side the outside pattern applied to |inside|, as
    // the compound of inside: the outside undone (placeholder rel v), then
    // inside rel v and inside rel' -v joined by "and" for a less-than rel,
    // by "or" otherwise. The side itself is not read; it is named for the
    // callers' sake. False (answer unchanged) when the outside cannot be
    // undone.
    static bool buildCompoundAnswer(const MExpression& side, int relation, const MExpression& right,
                                    const MExpression& inside, const MExpression& outside, MCompoundInequality& answer);

protected:
    MQuestion* makeQuestion(const MAbsValueInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow solve-only.
    static void writeOptionTexts(const MAbsValueInequalitiesFields& options, MSetTexts& texts);
};
