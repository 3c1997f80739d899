#pragma once

// The topic "Sets of numbers": one real number (a natural number, zero, a
// negative integer, a fraction, a square root, pi or e, at times written
// unsimplified: -12 over 4, the root of 8 over 2) whose number sets the
// student names; the answer is one of five fixed lists such as "Z, Q, R",
// and the wrong choices are the other four.
//
// The options live twice (mnumbersetsfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.
//
// The draw of an irrational number is bounded; a question that reaches the
// bound holds an invalid expression and so rejects itself.

#include "mnumbersetsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include "foundation/cstring.h"

class MExpression;
class MNumberSetsOptions;

using MNumberSetsGeneratorBase = MTopicGenerator<MNumberSetsFields, MNumberSetsOptions, &MNumberSetsFields::m_bMultipleChoice>;

class MNumberSetsGenerator : public MNumberSetsGeneratorBase
{
    M_DECLARE_SERIAL(MNumberSetsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 103;
    static const char* const kDirections;
    static const char* const kDescription;

    // The set-list codes of the number classes.
    enum SetList { kNatural = 0, kZero = 1, kNegativeInteger = 2, kFraction = 3, kIrrational = 4, kRealOnly = 5 };

    MNumberSetsGenerator();
    ~MNumberSetsGenerator() override;

    using MNumberSetsGeneratorBase::makeQuestion;

    // One number from the options, its set-list code and the two
    // values the signature keeps. False when the irrational draw reached its
    // bound (the expression is then unusable).
    static bool makeNumber(const MNumberSetsFields& options, MExpression& expression, int& code, int& value,
                           int& aux);
    // The answer text of a set-list code.
    static CString getSetNames(int code);

protected:
    MQuestion* makeQuestion(const MNumberSetsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
