#pragma once

// The topic "The Distributive Property": a linear expression in one
// variable with like terms to add, or products of a factor and a binomial
// to distribute first ("Simplify: 3(x - 2) + 4x"), answered by the
// simplified expression. Wrong answers are the simplified forms of other
// expressions of the same kind, or the last such form moved by a number or
// a multiple of the variable.
//
// The options live twice (mdistributivepropfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "mdistributivepropfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MDistributivePropOptions;

using MDistributivePropGeneratorBase = MTopicGenerator<MDistributivePropFields, MDistributivePropOptions,
                                                       &MDistributivePropFields::m_bMultipleChoice>;

class MDistributivePropGenerator : public MDistributivePropGeneratorBase
{
    M_DECLARE_SERIAL(MDistributivePropGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 123;
    static const char* const kDirections;
    static const char* const kDescription;

    MDistributivePropGenerator();
    ~MDistributivePropGenerator() override;

    using MDistributivePropGeneratorBase::makeQuestion;

    // 0 -> 3, 1 -> 5, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
    // 8 -> 100; any other index -> 13.
    static int largestNumberOfIndex(int index);
    // The dialog's complexity; one that no control offers reads as like terms.
    int complexity() const;
    static int complexityOf(const MDistributivePropFields& options);

    // A new expression of the options in the variable; the drawn numbers'
    // values times 1000 go to the signature ints.
    static MExpression makeExpression(const MDistributivePropFields& options, const MExpression& variable,
                                      int signature[6]);
    // The expression distributed and with like terms combined, fractions as coefficients.
    static MExpression simplifiedForm(const MExpression& e);

protected:
    MQuestion* makeQuestion(const MDistributivePropFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
