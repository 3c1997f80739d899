#pragma once

// The topic "Equations" of rational expressions: two fractions added on
// one side (the second sometimes negated) equal to a third, all over
// factors of one common denominator. The answer is the solution set with
// the excluded values removed (an extraneous root is dropped); an equation
// whose set would be empty, or whose first value is not rational, is drawn
// again. The wrong choices are sets of one or two values made from the
// true solutions by negating, repeating or replacing one of them.
//
// The options live twice (mrationalequationsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mrationalequationsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MEquation;
class MRationalEquationsOptions;
class MSolutionSet;

using MRationalEquationsGeneratorBase = MTopicGenerator<MRationalEquationsFields, MRationalEquationsOptions,
                                                        &MRationalEquationsFields::useMultipleChoice>;

class MRationalEquationsGenerator : public MRationalEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MRationalEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 157;
    static const char* const kDescription;

    MRationalEquationsGenerator();
    ~MRationalEquationsGenerator() override;

    using MRationalEquationsGeneratorBase::makeQuestion;

    // The bound M of the dialog's size index (13 outside 0 ... 10).
    int largestNumber() const;

protected:
    MQuestion* makeQuestion(const MRationalEquationsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
