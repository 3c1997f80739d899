#pragma once

// The topic "Graphing single-variable inequalities": one simple inequality
// in one variable (x > 3, -5 <= -y) and its number line. In graph mode the
// question shows the inequality and the answer is its number line (with a
// blank line to draw on when asked); in write mode the question shows the
// line and the answer is the solved inequality. Wrong choices give the
// solved inequality the other relations, then the mirrored boundary with
// random relations, now and then a new boundary; none describes the
// answer's set of numbers.
//
// The options live twice (mgraphinequalitiesfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.
//
// The wrong-choice loop is bounded; a question that reaches the bound
// rejects itself, and generation moves on.

#include "mgraphinequalitiesfields.h"

#include "topicsupport/mtopicgenerator.h"

class MGraphInequalitiesOptions;
class MInequality;

using MGraphInequalitiesGeneratorBase = MTopicGenerator<MGraphInequalitiesFields, MGraphInequalitiesOptions,
                                                        &MGraphInequalitiesFields::m_nQuestionType>;

class MGraphInequalitiesGenerator : public MGraphInequalitiesGeneratorBase
{
    M_DECLARE_SERIAL(MGraphInequalitiesGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 129;

    MGraphInequalitiesGenerator();
    ~MGraphInequalitiesGenerator() override;

    using MGraphInequalitiesGeneratorBase::makeQuestion;

    // The boundary's bound k of a number format: 6 integers, 2 fractions,
    // 3 decimals, 13 for any other value. Lines run from -(k+1) to k+1.
    static int boundaryBound(int numberFormat);

    // The given inequality from the options; signature holds S0..S3
    // (boundary x 1000, relation, negated, side; the last two 0 in write mode).
    static MInequality makeInequality(const MGraphInequalitiesFields& options, int signature[4]);

protected:
    MQuestion* makeQuestion(const MGraphInequalitiesFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The texts of the mode: graphing or writing.
    static void writeOptionTexts(const MGraphInequalitiesFields& options, MSetTexts& texts);
};
